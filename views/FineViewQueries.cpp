// Statements of the correct-data view, the return detail and their print forms.
#include "views/ViewQueries.h"

#include "platform/Text.h"
#include "widgets/ReportMask.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace zur::views {
namespace {

// SQL that splits the ten-digit id into 3, 2 and 5 characters joined by dashes, e.g. 1234567890
// gives 123-45-67890; busnidDigits turns that text back into 1234567890 for the refund lookup.
constexpr const char* DashedBusnid =
    "substr(a.resid_busnid,1,3)||'-'||substr(a.resid_busnid,4,2)||'-'||substr(a.resid_busnid,6,6)";

// The columns of a table in lower case; empty when there is no such table.
std::set<std::string> columnsOf(Database& db, const std::string& table) {
    std::set<std::string> out;
    Query q(db);
    q.setSql("select name from pragma_table_info(:t)");
    q.setText("t", table);
    for (q.open(); !q.eof(); q.next()) out.insert(lowerAscii(q.fieldStr("name")));
    q.close();
    return out;
}

// Every key column must exist, because keyJoin joins on all of them and a missing one would make
// the statement fail.
bool hasKeyColumns(const std::set<std::string>& cols) {
    for (const char* k : ReturnKeyNames)
        if (!cols.count(k)) return false;
    return true;
}

bool identChar(char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; }

// What the tables of one kind of return can give: a form whose layout is not complete yet
// keeps its line as one text column, so its amounts and conditions cannot be read.
struct Readable {
    std::set<std::string> c;   // columns of the kind's table
    std::set<std::string> d;   // columns of bnak1755, when the kind joins it
    bool joinD = false;

    // Every "c.col" and "d.col" the expression names is a column of its table.
    bool has(std::string_view expr) const {
        // Finds each c. or d. that starts a name, not one that ends another identifier such as
        // abc.x, and reads the column after it. In coalesce(c.ass_stdamt+c.spclvat_ass_stdamt, 0)
        // it checks ass_stdamt and spclvat_ass_stdamt; an expression naming no column, such as 0,
        // always passes.
        for (size_t i = 0; i + 1 < expr.size(); ++i) {
            const char t = static_cast<char>(std::tolower(static_cast<unsigned char>(expr[i])));
            if ((t != 'c' && t != 'd') || expr[i + 1] != '.' || (i > 0 && identChar(expr[i - 1]))) continue;
            size_t end = i + 2;
            while (end < expr.size() && identChar(expr[end])) ++end;
            const std::string col = lowerAscii(expr.substr(i + 2, end - i - 2));
            // A d column only counts when the refund table can be joined, even if bnak1755 has it.
            if (t == 'd' ? !joinD || !d.count(col) : !c.count(col)) return false;
            // Skips past the column just read; the loop's increment then steps over the character
            // after it.
            i = end;
        }
        return true;
    }
};

// bnak1755 is read only for kinds that join it, and joinD needs all its key columns because the
// join is made on them.
Readable readableOf(Database& db, const char* table, bool refundJoin) {
    Readable r;
    r.c = columnsOf(db, table);
    if (refundJoin) {
        r.d = columnsOf(db, "bnak1755");
        r.joinD = hasKeyColumns(r.d);
    }
    return r;
}

// A kind is listed only when its table carries the return key and the column its condition reads.
bool kindReadable(const Readable& r, const char* condition) { return hasKeyColumns(r.c) && r.has(condition); }

// The default also catches any unknown index, naming it as the interim return on own computation.
const char* kindName(int indx) {
    switch (indx) {
        case KindGeneral: return "정기신고(일반법인)";
        case KindNonProfit: return "정기신고(비영리법인)";
        case KindSmallMedium: return "정기신고(성실중소법인)";
        case KindInterimPrev: return "중간예납(직전년도)";
        default: return "중간예납(자기계산)";
    }
}

// The amounts of one kind of return in the list or the detail: the kind, its table, an
// optional extra condition, whether it joins the refund table and the amount expressions.
template <size_t N>
struct KindPart {
    int indx;
    const char* table;
    const char* condition;
    bool refundJoin;
    std::array<const char*, N> amounts;
};

using ListPart = KindPart<3>;

// Each condition starts with " and" because it is appended right after the where clause's first
// test. The amounts follow the order of ListAliases; both interim kinds share bnak1852 and differ
// only in interm_cal_base.
constexpr ListPart ListParts[] = {
    {KindGeneral, "bnak1751", "", true, {"c.ass_stdamt_tot", "c.bal_bepay_tx_tot", "coalesce(d.bal_bepay_tx, 0)"}},
    {KindNonProfit, "bnak1795", "", false,
     {"coalesce(c.corp_ass_stdamt, 0)", "coalesce(c.corp_bal_pay_1, 0)", "coalesce(c.spcl_bal_pay_1, 0)"}},
    {KindSmallMedium, "bnak2161", "", false,
     {"coalesce(c.ass_stdamt+c.spclvat_ass_stdamt, 0)", "coalesce(c.tx_bal_bepay_tx, 0)", "0"}},
    {KindInterimPrev, "bnak1852", " and c.interm_cal_base = '1'", false,
     {"c.interm_tx_corp", "c.bepay_tx_corp", "c.instpay_tx"}},
    {KindInterimOwn, "bnak1852", " and c.interm_cal_base = '2'", false,
     {"c.interm_tx_corp", "c.bepay_tx_corp", "c.instpay_tx"}},
};

// ", expr" for the grouping; nothing for a constant, which SQLite would read as a column number.
std::string groupTerm(const char* expr) {
    // Only all-digit expressions are dropped: "0" gives nothing, while coalesce(d.bal_bepay_tx, 0)
    // gives ", coalesce(d.bal_bepay_tx, 0)".
    const std::string e(expr);
    return e.find_first_not_of("0123456789") == std::string::npos ? std::string() : ", " + e;
}

// The amount columns ", expr alias" of a statement, with null for an amount whose columns
// are missing (unread marks which); groups gets the grouping terms of the others.
template <size_t N>
std::string amountColumns(const Readable& r, const std::array<const char*, N>& exprs,
                          const std::array<const char*, N>& aliases, std::array<bool, N>& unread,
                          std::string& groups) {
    // An unreadable amount is selected as null, so the statement names no missing column, and it
    // is left out of the grouping; groups is appended to, so callers start it empty.
    std::string s;
    for (size_t i = 0; i < N; ++i) {
        unread[i] = !r.has(exprs[i]);
        s += std::string(", ") + (unread[i] ? "null" : exprs[i]) + " " + aliases[i];
        if (!unread[i]) groups += groupTerm(exprs[i]);
    }
    return s;
}

// The aliases are read back in this order into assStdamtTot, balBepayTxTot and balBepayTx.
constexpr std::array<const char*, 3> ListAliases = {"ass_stdamt_tot", "bal_bepay_tx_tot", "bal_bepay_tx"};

// One part of the list statement. Rows are grouped per return (the full key), so two
// returns of one business stay two rows and their forms are counted apart.
std::string listPartSql(const ListPart& p, const Readable& rd, std::array<bool, 3>& unread) {
    // Each part is its own select in the union, so row_number restarts at 1 for each kind, ordered
    // by the dashed id; doc_count is the number of tabsum01 rows less one, with a suffix.
    std::string groups;
    std::string s = "select " + std::to_string(p.indx) + " indx, row_number() over (order by " + DashedBusnid +
                    ") number, a.trade_nm1, " + DashedBusnid +
                    " resid_busnid, a.busn_year_to_dt, a.rtn_tp, (count(b.docum_cd)-1)||'종' doc_count" +
                    amountColumns(rd, p.amounts, ListAliases, unread, groups) +
                    ", a.txtp_cd, a.ass_yymm_fr, a.rtn_serial_no, a.serial_no, a.txpayer_tp,"
                    " a.user_id from bnak1750 a join tabsum01 b" + keyJoin("a", "b") + " join " + p.table +
                    " c" + keyJoin("a", "c");
    // Without the refund join, has reports every d. amount as unread, so none of them is selected.
    if (p.refundJoin && rd.joinD) s += " left join bnak1755 d" + keyJoin("a", "d");
    // The kind's condition comes right after data_flag, the period bounds are bound by
    // loadFineList, and the readable amounts are grouped between rtn_tp and txtp_cd.
    s += " where a.data_flag = '2'" + std::string(p.condition) +
         " and a.cfile_trans_dt >= :p_from and a.cfile_trans_dt <= :p_to"
         " group by a.trade_nm1, a.resid_busnid, a.busn_year_to_dt, a.rtn_tp" + groups +
         ", a.txtp_cd, a.ass_yymm_fr, a.rtn_serial_no, a.serial_no, a.txpayer_tp, a.user_id";
    return s;
}

// Falls back to the first part for an index that no part has; listKinds only gives indexes that
// the table has.
const ListPart& listPart(int indx) {
    for (const ListPart& p : ListParts)
        if (p.indx == indx) return p;
    return ListParts[0];
}

// Mode 1 is the interim return on the previous year, mode 2 the one on own computation, and any
// other mode lists the three regular kinds together.
std::vector<int> listKinds(int mode) {
    if (mode == 1) return {KindInterimPrev};
    if (mode == 2) return {KindInterimOwn};
    return {KindGeneral, KindNonProfit, KindSmallMedium};
}

// An empty string counts as no digits, so an empty serial number is bound as text.
bool isDigits(const std::string& s) {
    if (s.empty()) return false;
    for (unsigned char c : s)
        if (!std::isdigit(c)) return false;
    return true;
}

// Binds the return key: the serial numbers as numbers when they are digits.
void bindKey(Query& q, const std::string& busnid, const SelReturnKey& k) {
    // The key's positions are rtn_tp, txtp_cd, ass_yymm_fr, rtn_serial_no, serial_no, txpayer_tp
    // and user_id; the eighth entry, the kind, is not bound.
    q.setText("resid_busnid", busnid);
    q.setText("txtp_cd", k[1]);
    q.setText("ass_yymm_fr", k[2]);
    q.setText("rtn_tp", k[0]);
    for (auto [name, value] : {std::pair{"rtn_serial_no", &k[3]}, std::pair{"serial_no", &k[4]}}) {
        // A serial of 7 is bound as the integer 7, while 07a stays text.
        if (isDigits(*value)) q.setInt(name, std::stoll(*value));
        else q.setText(name, *value);
    }
    q.setText("txpayer_tp", k[5]);
    q.setText("user_id", k[6]);
}

// Built once, before main runs, for the alias a; loadRefund, loadReturnDetail and
// loadAttachedForms append it to their where clauses.
const std::string KeyCondition = " and" + UDF_ReturnKeyCondition("a");

// rfnd_corptx and offset_aft_pay_tx of the return; 0 and 0 without a row, as also when
// the table cannot give them.
void loadRefund(Database& db, const std::string& busnid, const SelReturnKey& key, int64_t& refund,
                int64_t& offset) {
    // Zeroed first, so each early return below leaves both amounts at 0.
    refund = offset = 0;
    const std::set<std::string> cols = columnsOf(db, "bnak1755");
    if (!hasKeyColumns(cols) || !cols.count("rfnd_corptx") || !cols.count("offset_aft_pay_tx")) return;
    Query q(db);
    q.setSql(std::string(" select a.rfnd_corptx, a.offset_aft_pay_tx from bnak1755 a where 1 = 1") + KeyCondition);
    bindKey(q, busnid, key);
    q.open();
    refund = q.fieldInt64("rfnd_corptx");
    offset = q.fieldInt64("offset_aft_pay_tx");
    q.close();
}

// Names of the given kinds joined by commas, in their order, for the notices.
std::string joinNames(const std::vector<int>& kinds) {
    std::string s;
    for (int k : kinds) s += (s.empty() ? "" : ", ") + std::string(kindName(k));
    return s;
}

// The return's heading columns, which the list and the detail select under the same names.
template <typename Row>
void readHeading(const Query& q, Row& r) {
    // The resid_busnid alias holds the dashed form in both statements, so it goes into
    // busnidDashed.
    r.tradeName = q.fieldStr("trade_nm1");
    r.busnidDashed = q.fieldStr("resid_busnid");
    r.busnYearToDt = q.fieldStr("busn_year_to_dt");
    r.rtnTp = q.fieldStr("rtn_tp");
    r.docCount = q.fieldStr("doc_count");
}

// An amount column; empty when its form's table could not give it.
Amount amountOf(const Query& q, const char* alias, bool unread) {
    return unread ? Amount() : Amount(q.fieldInt64(alias));
}

}  // namespace

// An empty amount prints as nothing; otherwise the digits are grouped by the mask, e.g. 1234567 as
// 1,234,567.
std::string formatAmount(const Amount& a) { return a ? report::applyMask(std::to_string(*a), "#,##0") : std::string(); }

// Any rtnTp but 1 is keyed as 3; the eighth entry is the kind index as text, which detailPart
// reads back.
SelReturnKey selReturnKeyOf(const FineRow& r) {
    return {r.rtnTp == "1" ? "1" : "3", r.txtpCd, r.assYymmFr, r.rtnSerialNo, r.serialNo, r.txpayerTp, r.userId,
            std::to_string(r.indx)};
}

// Builds one union of the readable kinds of the mode, reads its rows, then fetches each row's
// refund and writes notices for kinds skipped whole or in part.
FineList loadFineList(Database& db, int mode, const std::string& from, const std::string& to) {
    FineList out;
    std::string sql;
    std::vector<int> listed, unlisted, partial;
    // Kept parallel to listed, so a row's kind index in listed picks its unread flags.
    std::vector<std::array<bool, 3>> unreadOf;   // per listed kind
    for (int indx : listKinds(mode)) {
        const ListPart& p = listPart(indx);
        const Readable rd = readableOf(db, p.table, p.refundJoin);
        // A kind whose table lacks the key or its condition's column is left out of the statement
        // and named in the first notice.
        if (!kindReadable(rd, p.condition)) {
            unlisted.push_back(indx);
            continue;
        }
        std::array<bool, 3> unread{};
        sql += (sql.empty() ? "" : "  union all  ") + listPartSql(p, rd, unread);
        listed.push_back(indx);
        unreadOf.push_back(unread);
    }
    if (!sql.empty()) {
        // Only the regular modes union several kinds, and their rows are sorted by column 1, the
        // kind index, then column 4, the dashed id.
        if (mode != 1 && mode != 2) sql += "  order  by  1 , 4   ";
        Query q(db);
        q.setSql(sql);
        q.setText("p_from", from);
        q.setText("p_to", to);
        for (q.open(); !q.eof(); q.next()) {
            FineRow r;
            r.indx = q.fieldInt("indx");
            r.number = q.fieldInt64("number");
            readHeading(q, r);
            // listKinds never repeats a kind, so the first match is the row's own part.
            const auto kind = std::find(listed.begin(), listed.end(), r.indx) - listed.begin();
            const std::array<bool, 3>& unread = unreadOf[static_cast<size_t>(kind)];
            Amount* amounts[] = {&r.assStdamtTot, &r.balBepayTxTot, &r.balBepayTx};
            for (size_t i = 0; i < 3; ++i) *amounts[i] = amountOf(q, ListAliases[i], unread[i]);
            // A kind is added to partial once, on its first row with an empty amount.
            if (std::find(unread.begin(), unread.end(), true) != unread.end() &&
                std::find(partial.begin(), partial.end(), r.indx) == partial.end())
                partial.push_back(r.indx);
            r.txtpCd = q.fieldStr("txtp_cd");
            r.assYymmFr = q.fieldStr("ass_yymm_fr");
            r.rtnSerialNo = q.fieldStr("rtn_serial_no");
            r.serialNo = q.fieldStr("serial_no");
            r.txpayerTp = q.fieldStr("txpayer_tp");
            r.userId = q.fieldStr("user_id");
            out.rows.push_back(std::move(r));
        }
        q.close();
    }
    // Rows for which labelRow() is true get no refund; each other row costs one refund query,
    // keyed by the id turned back into digits.
    for (FineRow& r : out.rows)
        if (!r.labelRow())
            loadRefund(db, busnidDigits(r.busnidDashed), selReturnKeyOf(r), r.refund, r.offset);

    if (!unlisted.empty())
        out.notice = "※ " + joinNames(unlisted) + " 신고서는 서식 자료 항목이 아직 준비되지 않아 조회할 수 없습니다.";
    // The second notice goes on its own line when the first exists.
    if (!partial.empty())
        out.notice += (out.notice.empty() ? "" : "\n") + std::string("※ ") + joinNames(partial) +
                      " 신고서의 일부 금액은 서식 자료 항목이 아직 준비되지 않아 빈칸으로 표시합니다.";
    return out;
}

namespace {

// The detail's eight amounts of one kind, revn .. bal_pay_tx.
using DetailPart = KindPart<8>;

// Eight amounts per kind in DetailAliases order; a kind that has no such amount selects the
// constant 0, which is not grouped. The mixed-case column names still match, because has lowers
// them.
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

// Compares against the decimal text of each index, e.g. a key[7] of 2 matches the part whose indx
// is 2.
const DetailPart& detailPart(const std::string& indx) {
    for (const DetailPart& p : DetailParts)
        if (std::to_string(p.indx) == indx) return p;
    return DetailParts[4];   // any other value: the interim return on own computation
}

}  // namespace

ReturnDetail loadReturnDetail(Database& db, const std::string& busnid, const SelReturnKey& key) {
    ReturnDetail d;
    const DetailPart& p = detailPart(key[7]);
    const Readable rd = readableOf(db, p.table, p.refundJoin);
    // When the kind cannot be read, every amount is emptied and the heading and refund stay
    // unread.
    if (!kindReadable(rd, p.condition)) {
        d.revn = d.assStdamtTot = d.calculTxTot = d.totDetrmTxTot = d.prpaidTxTot = d.balBepayTxTot = d.instpayTx =
            d.balPayTx = std::nullopt;
        return d;
    }
    std::string groups;
    std::array<bool, 8> unread{};
    // The grouping terms gathered here are appended after rtn_tp in the group by below.
    const std::string amounts = amountColumns(rd, p.amounts, DetailAliases, unread, groups);
    // Unlike the list, rtn_tp is shown here as the return kind's name and doc_count is put in
    // parentheses.
    std::string sql = std::string("select a.trade_nm1, ") + DashedBusnid +
                      " resid_busnid, a.busn_year_to_dt,"
                      " case when a.rtn_tp = '1' then '정기' when a.rtn_tp = '3' then '중간예납' end rtn_tp,"
                      " '('||(count(b.docum_cd)-1)||'종)' doc_count" + amounts +
                      " from bnak1750 a join tabsum01 b" + keyJoin("a", "b") + " join " + p.table + " c" +
                      keyJoin("a", "c");
    if (p.refundJoin && rd.joinD) sql += " left join bnak1755 d" + keyJoin("a", "d");
    sql += std::string(" where a.data_flag = '2'") + p.condition + KeyCondition +
           " group by a.trade_nm1, a.resid_busnid, a.busn_year_to_dt, a.rtn_tp" + groups;

    Query q(db);
    q.setSql(sql);
    bindKey(q, busnid, key);
    q.open();
    // found is false when the statement gives no row for the key.
    d.found = !q.eof();
    readHeading(q, d);
    Amount* amountsOut[] = {&d.revn, &d.assStdamtTot, &d.calculTxTot, &d.totDetrmTxTot,
                            &d.prpaidTxTot, &d.balBepayTxTot, &d.instpayTx, &d.balPayTx};
    for (size_t i = 0; i < DetailAliases.size(); ++i) *amountsOut[i] = amountOf(q, DetailAliases[i], unread[i]);
    q.close();
    // The refund is read by its own query, whether or not the return was found.
    loadRefund(db, busnid, key, d.refund, d.offset);
    return d;
}

std::vector<AttachedForm> loadAttachedForms(Database& db, const std::string& busnid, const SelReturnKey& key,
                                            bool forPrint) {
    // The table descriptions may spell the key column in either case.
    const std::string from = std::string(" from tabsum01 a join dcltables b on a.docum_cd = b.docum_cd"
                                         " where upper(b.table_pk) = 'USER_ID' and b.data_gb = '83'") +
                             KeyCondition;
    // For print, one row per form name, numbered and ordered by its lowest docum_cd; otherwise one
    // row per name and docum_cd pair.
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

// Modes as in listKinds: 1 and 2 get the interim captions, any other the regular ones.
std::array<std::string, 7> detailAmountCaptions(int mode) {
    if (mode == 1)
        return {"중간예납세액", "임시투자세액공제액", "차감중간예납세액", "가산세액", "납부할세액계", "분납세액", "납부세액"};
    if (mode == 2) return {"과세표준", "산출세액", "중간예납세액", "가산세액", "납부할세액계", "분납세액", "납부세액"};
    return {"과세표준", "산출세액", "총부담세액", "기납부세액", "차감납부할세액", "분납할세액", "농어촌특별세"};
}

// Only mode 0 gets the regular captions; every other mode gets the interim ones.
std::array<std::string, 3> listAmountCaptions(int mode) {
    if (mode == 0) return {"과세표준", "차감납부할세액", "농어촌특별세"};
    return {"중간예납세액", "납부할세액계", "분납세액"};
}

}  // namespace zur::views
