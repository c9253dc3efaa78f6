// Statements of the correct-data view, the return detail and their print forms.
#include "views/ViewQueries.h"

#include <cctype>

namespace zur::views {
namespace {

constexpr const char* DashedBusnid =
    "substr(a.resid_busnid,1,3)||'-'||substr(a.resid_busnid,4,2)||'-'||substr(a.resid_busnid,6,6)";

std::string keyJoin(const char* left, const char* right) {
    std::string s;
    for (const char* k : ReturnKeyColumns)
        s += std::string(s.empty() ? " on " : " and ") + left + "." + k + " = " + right + "." + k;
    return s;
}

// The amounts of one kind of return in the list: the kind, its table, an optional extra
// condition and the three amount expressions.
struct ListPart {
    int indx;
    const char* table;
    const char* condition;
    bool refundJoin;
    const char* amt1;
    const char* amt2;
    const char* amt3;
};

constexpr ListPart ListParts[] = {
    {KindGeneral, "bnak1751", "", true, "c.ass_stdamt_tot", "c.bal_bepay_tx_tot", "coalesce(d.bal_bepay_tx, 0)"},
    {KindNonProfit, "bnak1795", "", false, "coalesce(c.corp_ass_stdamt, 0)", "coalesce(c.corp_bal_pay_1, 0)",
     "coalesce(c.spcl_bal_pay_1, 0)"},
    {KindSmallMedium, "bnak2161", "", false, "coalesce(c.ass_stdamt+c.spclvat_ass_stdamt, 0)",
     "coalesce(c.tx_bal_bepay_tx, 0)", "0"},
    {KindInterimPrev, "bnak1852", " and c.interm_cal_base = '1'", false, "c.interm_tx_corp", "c.bepay_tx_corp",
     "c.instpay_tx"},
    {KindInterimOwn, "bnak1852", " and c.interm_cal_base = '2'", false, "c.interm_tx_corp", "c.bepay_tx_corp",
     "c.instpay_tx"},
};

// ", expr" for the grouping; nothing for a constant, which SQLite would read as a column number.
std::string groupTerm(const char* expr) {
    const std::string e(expr);
    return e.find_first_not_of("0123456789") == std::string::npos ? std::string() : ", " + e;
}

// One part of the list statement. Rows are grouped per return (the full key), so two
// returns of one business stay two rows and their forms are counted apart.
std::string listPartSql(const ListPart& p) {
    std::string s = "select " + std::to_string(p.indx) + " indx, row_number() over (order by " + DashedBusnid +
                    ") number, a.trade_nm1, " + DashedBusnid +
                    " resid_busnid, a.busn_year_to_dt, a.rtn_tp, (count(b.docum_cd)-1)||'종' doc_count, " +
                    p.amt1 + " ass_stdamt_tot, " + p.amt2 + " bal_bepay_tx_tot, " + p.amt3 +
                    " bal_bepay_tx, a.txtp_cd, a.ass_yymm_fr, a.rtn_serial_no, a.serial_no, a.txpayer_tp,"
                    " a.user_id from bnak1750 a join tabsum01 b" + keyJoin("a", "b") + " join " + p.table +
                    " c" + keyJoin("a", "c");
    if (p.refundJoin) s += " left join bnak1755 d" + keyJoin("a", "d");
    s += " where a.data_flag = '2'" + std::string(p.condition) +
         " and a.cfile_trans_dt >= :p_from and a.cfile_trans_dt <= :p_to"
         " group by a.trade_nm1, a.resid_busnid, a.busn_year_to_dt, a.rtn_tp" + groupTerm(p.amt1) +
         groupTerm(p.amt2) + groupTerm(p.amt3) + ", a.txtp_cd, a.ass_yymm_fr, a.rtn_serial_no, a.serial_no, a.txpayer_tp, a.user_id";
    return s;
}

std::string listSql(int mode) {
    auto part = [](int indx) {
        for (const ListPart& p : ListParts)
            if (p.indx == indx) return listPartSql(p);
        return std::string();
    };
    if (mode == 1) return part(KindInterimPrev);
    if (mode == 2) return part(KindInterimOwn);
    return part(KindGeneral) + "  union all  " + part(KindNonProfit) + "  union all  " + part(KindSmallMedium) +
           "  order  by  1 , 4   ";
}

bool isDigits(const std::string& s) {
    if (s.empty()) return false;
    for (unsigned char c : s)
        if (!std::isdigit(c)) return false;
    return true;
}

// Binds the return key: the serial numbers as numbers when they are digits.
void bindKey(Query& q, const std::string& busnid, const SelReturnKey& k) {
    q.setText("resid_busnid", busnid);
    q.setText("txtp_cd", k[1]);
    q.setText("ass_yymm_fr", k[2]);
    q.setText("rtn_tp", k[0]);
    for (auto [name, value] : {std::pair{"rtn_serial_no", &k[3]}, std::pair{"serial_no", &k[4]}}) {
        if (isDigits(*value)) q.setInt(name, std::stoll(*value));
        else q.setText(name, *value);
    }
    q.setText("txpayer_tp", k[5]);
    q.setText("user_id", k[6]);
}

constexpr const char* KeyCondition =
    " and a.resid_busnid = :resid_busnid and a.txtp_cd = :txtp_cd and a.ass_yymm_fr = :ass_yymm_fr"
    " and a.rtn_tp = :rtn_tp and a.rtn_serial_no = :rtn_serial_no and a.serial_no = :serial_no"
    " and a.txpayer_tp = :txpayer_tp and a.user_id = :user_id";

// rfnd_corptx and offset_aft_pay_tx of the return; 0 and 0 without a row.
void loadRefund(Database& db, const std::string& busnid, const SelReturnKey& key, int64_t& refund,
                int64_t& offset) {
    Query q(db);
    q.setSql(std::string(" select a.rfnd_corptx, a.offset_aft_pay_tx from bnak1755 a where 1 = 1") + KeyCondition);
    bindKey(q, busnid, key);
    q.open();
    refund = q.fieldInt64("rfnd_corptx");
    offset = q.fieldInt64("offset_aft_pay_tx");
    q.close();
}

}  // namespace

SelReturnKey selReturnKeyOf(const FineRow& r) {
    return {r.rtnTp == "1" ? "1" : "3", r.txtpCd, r.assYymmFr, r.rtnSerialNo, r.serialNo, r.txpayerTp, r.userId,
            std::to_string(r.indx)};
}

std::vector<FineRow> loadFineList(Database& db, int mode, const std::string& from, const std::string& to) {
    std::vector<FineRow> out;
    Query q(db);
    q.setSql(listSql(mode));
    q.setText("p_from", from);
    q.setText("p_to", to);
    for (q.open(); !q.eof(); q.next()) {
        FineRow r;
        r.indx = q.fieldInt("indx");
        r.number = q.fieldInt64("number");
        r.tradeName = q.fieldStr("trade_nm1");
        r.busnidDashed = q.fieldStr("resid_busnid");
        r.busnYearToDt = q.fieldStr("busn_year_to_dt");
        r.rtnTp = q.fieldStr("rtn_tp");
        r.docCount = q.fieldStr("doc_count");
        r.assStdamtTot = q.fieldInt64("ass_stdamt_tot");
        r.balBepayTxTot = q.fieldInt64("bal_bepay_tx_tot");
        r.balBepayTx = q.fieldInt64("bal_bepay_tx");
        r.txtpCd = q.fieldStr("txtp_cd");
        r.assYymmFr = q.fieldStr("ass_yymm_fr");
        r.rtnSerialNo = q.fieldStr("rtn_serial_no");
        r.serialNo = q.fieldStr("serial_no");
        r.txpayerTp = q.fieldStr("txpayer_tp");
        r.userId = q.fieldStr("user_id");
        out.push_back(std::move(r));
    }
    q.close();
    for (FineRow& r : out)
        if (!r.labelRow())
            loadRefund(db, busnidDigits(r.busnidDashed), selReturnKeyOf(r), r.refund, r.offset);
    return out;
}

namespace {

// The detail's amounts of one kind: table, condition and the eight amount expressions.
struct DetailPart {
    int indx;
    const char* table;
    const char* condition;
    bool refundJoin;
    std::array<const char*, 8> amounts;   // revn .. bal_pay_tx
};

constexpr DetailPart DetailParts[] = {
    {KindGeneral, "bnak1751", "", true,
     {"c.revn", "c.ass_stdamt_tot", "c.calcul_tx_tot", "c.tot_detrm_tx_tot", "c.prpaid_tx_tot",
      "c.bal_bepay_tx_tot", "c.instpay_tx", "coalesce(d.bal_bepay_tx, 0)"}},
    {KindNonProfit, "bnak1795", "", false,
     {"0", "coalesce( c.CORP_ASS_STDAMT  , 0)", "coalesce( c.CORP_CALCUL_TX   , 0)", "0",
      "coalesce( c.CORP_PRPAID_TOT  , 0)", "coalesce( c.CORP_BAL_PAY_1   , 0)", "coalesce( c.CORP_INSTPAY_TX  , 0)",
      "coalesce( c.SPCL_BAL_PAY_1   , 0)"}},
    {KindSmallMedium, "bnak2161", "", false,
     {"c.revn", "coalesce( c.ass_stdamt+c.spclvat_ass_stdamt  , 0)", "coalesce( c.CALCUL_TX+c.spclvat_CALCUL_TX   , 0)",
      "0", "coalesce( c.PRPAID_tx_subTOT+c.spclvat_PRPAID_tx, 0)", "coalesce( c.tx_bal_bepay_tx   , 0)",
      "coalesce( c.TX_INSTPAY_TX  , 0)", "0"}},
    {KindInterimPrev, "bnak1852", " and c.interm_cal_base = '1'", false,
     {"c.revn", "c.interm_tx_corp", "c.temp_ivst_txddct", "c.bal_interm_tx", "c.pnlt_tx_corp", "c.bepay_tx_corp",
      "c.instpay_tx", "c.pay_tx"}},
    {KindInterimOwn, "bnak1852", " and c.interm_cal_base = '2'", false,
     {"c.revn", "c.ass_stdamt", "c.bf_calcul_tx", "c.interm_tx_corp", "c.pnlt_tx_corp", "c.bepay_tx_corp",
      "c.instpay_tx", "c.pay_tx"}},
};

constexpr std::array<const char*, 8> DetailAliases = {"revn", "ass_stdamt_tot", "calcul_tx_tot", "tot_detrm_tx_tot",
                                                      "prpaid_tx_tot", "bal_bepay_tx_tot", "instpay_tx",
                                                      "bal_pay_tx"};

const DetailPart& detailPart(const std::string& indx) {
    for (const DetailPart& p : DetailParts)
        if (std::to_string(p.indx) == indx) return p;
    return DetailParts[4];   // any other value: the interim return on own computation
}

}  // namespace

ReturnDetail loadReturnDetail(Database& db, const std::string& busnid, const SelReturnKey& key) {
    const DetailPart& p = detailPart(key[7]);
    std::string amounts, groups;
    for (size_t i = 0; i < DetailAliases.size(); ++i) {
        amounts += std::string(", ") + p.amounts[i] + " " + DetailAliases[i];
        groups += groupTerm(p.amounts[i]);
    }
    std::string sql = std::string("select a.trade_nm1, ") + DashedBusnid +
                      " resid_busnid, a.busn_year_to_dt,"
                      " case when a.rtn_tp = '1' then '정기' when a.rtn_tp = '3' then '중간예납' end rtn_tp,"
                      " '('||(count(b.docum_cd)-1)||'종)' doc_count" + amounts +
                      " from bnak1750 a join tabsum01 b" + keyJoin("a", "b") + " join " + p.table + " c" +
                      keyJoin("a", "c");
    if (p.refundJoin) sql += " left join bnak1755 d" + keyJoin("a", "d");
    sql += std::string(" where a.data_flag = '2'") + p.condition + KeyCondition +
           " group by a.trade_nm1, a.resid_busnid, a.busn_year_to_dt, a.rtn_tp" + groups;

    ReturnDetail d;
    Query q(db);
    q.setSql(sql);
    bindKey(q, busnid, key);
    q.open();
    d.found = !q.eof();
    d.tradeName = q.fieldStr("trade_nm1");
    d.busnidDashed = q.fieldStr("resid_busnid");
    d.busnYearToDt = q.fieldStr("busn_year_to_dt");
    d.rtnTp = q.fieldStr("rtn_tp");
    d.docCount = q.fieldStr("doc_count");
    int64_t* amountsOut[] = {&d.revn, &d.assStdamtTot, &d.calculTxTot, &d.totDetrmTxTot,
                             &d.prpaidTxTot, &d.balBepayTxTot, &d.instpayTx, &d.balPayTx};
    for (size_t i = 0; i < DetailAliases.size(); ++i) *amountsOut[i] = q.fieldInt64(DetailAliases[i]);
    q.close();
    loadRefund(db, busnid, key, d.refund, d.offset);
    return d;
}

std::vector<AttachedForm> loadAttachedForms(Database& db, const std::string& busnid, const SelReturnKey& key,
                                            bool forPrint) {
    // The table descriptions may spell the key column in either case.
    const std::string from = std::string(" from tabsum01 a join dcltables b on a.docum_cd = b.docum_cd"
                                         " where upper(b.table_pk) = 'USER_ID' and b.data_gb = '83'") +
                             KeyCondition;
    const std::string sql =
        forPrint ? "select row_number() over (order by min(a.docum_cd)) number, b.table_nm" + from +
                       " group by b.table_nm order by min(a.docum_cd)"
                 : "select row_number() over (order by a.docum_cd) number, b.table_nm, a.docum_cd" + from +
                       " group by b.table_nm, a.docum_cd order by a.docum_cd";
    std::vector<AttachedForm> out;
    Query q(db);
    q.setSql(sql);
    bindKey(q, busnid, key);
    for (q.open(); !q.eof(); q.next()) out.push_back({q.fieldInt64("number"), q.fieldStr("table_nm")});
    q.close();
    return out;
}

std::array<std::string, 7> detailAmountCaptions(int mode) {
    if (mode == 1)
        return {"중간예납세액", "임시투자세액공제액", "차감중간예납세액", "가산세액", "납부할세액계", "분납세액", "납부세액"};
    if (mode == 2) return {"과세표준", "산출세액", "중간예납세액", "가산세액", "납부할세액계", "분납세액", "납부세액"};
    return {"과세표준", "산출세액", "총부담세액", "기납부세액", "차감납부할세액", "분납할세액", "농어촌특별세"};
}

std::array<std::string, 3> listAmountCaptions(int mode) {
    if (mode == 0) return {"과세표준", "차감납부할세액", "농어촌특별세"};
    return {"중간예납세액", "납부할세액계", "분납세액"};
}

}  // namespace zur::views
