// Relation checks of the reductions and exemptions A206 to A209 (each on its column of A166),
// of the treasury-share reserve A210 (its five amounts on A108), of the special depreciation
// statements A211 and A212 (together on A108's special-asset disallowance) and of the
// arm's-length pricing report A215 (its related parties among its transactions and on A157).
#include "checks/DBChecks.h"
#include "checks/relation/RelationFrame.h"
#include "base/StrictNum.h"

namespace {

using rel::num;
using rel::TRow;

const std::string A166 = "A166(세액감면(면제)신청서) 서식의 ";
const std::string A215 = "A215(정상가격산출방법신고서) 서식의 ";

// A reduction or exemption computed on its own form and repeated on A166: the form's table
// and amount (of its first row, or added up over all its pages), A166's column and the two
// messages' pieces.
struct TReduction {
    const char* documCd;
    const char* label;
    const char* table;
    const char* amount;
    bool allPages;
    const char* column;
    const char* missingPiece;   // the form's caption and A166's in the missing message
    const char* ownCaption;     // in the message of a difference
    const char* theirCaption;
};

const TReduction Relocation = {
    "A206", "A206(수도권외의지역이전중소기업감면세액계산서) 서식의 ",
    "bnak1960", "exmpt_tagt_tx", true, "remv_med_entpri_amt",
    "감면대상세액과 일치하는 A166(세액감면(면제)신청서) 서식의 지방이전중소기업공장감면_대상세액", "감면대상세액(",
    "지방이전중소기업공장감면_대상세액("};
const TReduction FactoryMove = {
    "A207", "A207(공장및본사이전감면세액계산서) 서식의 ",
    "bnak1961", "fact_ho_remv_bef_exmpt_tx", true, "capi_except_remv_amt",
    "감면세액과 일치하는 A166(세액감면(면제)신청서) 서식의 수도권외지역이전공장.본사에대한임시특별세액감면_대상세액",
    "공장이전의경우_감면세액(", "수도권외지역이전공장.본사에대한임시특별세액감면_대상세액("};
const TReduction Farming = {
    "A208", "A208(영농조합법인면제세액계산서) 서식의 ",
    "bnak1963", "exmpt_tx", false, "agric_associ_corp_amt",
    "감면세액과 일치하는 A166(세액감면(면제)신청서) 서식의 영농조합법인감면_대상세액", "감면세액(", "영농조합법인감면_대상세액("};
const TReduction Fishing = {
    "A209", "A209(영어조합법인면제세액계산서) 서식의 ",
    "bnak1964", "exmpt_tx_amt", false, "fishery_associ_corp_amt",
    "감면세액과 일치하는 A166(세액감면(면제)신청서) 서식의 영어조합법인감면_대상세액", "감면세액(", "영어조합법인감면_대상세액("};

// A reduction above 0 must stand on A166.
bool reductionCheck(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys, const TReduction& r) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, r.documCd, r.label);
    return c.run([&] {
        const std::string sql = " select " + std::string(r.amount) + " as amt from " + r.table + " where" + ReturnKeyCondition + " order by rowid ";
        // The pages are added up here, exactly and refusing a stored value that is no amount.
        int64_t amount = 0;
        if (r.allPages)
            c.walk(sql, [&](const TRow& p) { amount = zur::checkedAdd(amount, p.amount("amt")); });
        else
            amount = c.read(sql).amount("amt");
        if (amount <= 0) return;
        const std::string label = r.label;
        rel::repeatedOn(c, " select " + std::string(r.column) + " from bnak1837 where" + ReturnKeyCondition + " order by rowid ",
                        label + r.missingPiece + "이 없거나, 서식이 없습니다.",
                        {{amount, r.column, label + r.ownCaption, ")이 " + A166 + r.theirCaption, ")과 일치하지 않습니다."}});
    });
}

// A special depreciation statement seen from one of the two: own and other label and table.
struct TDepreciation {
    const char* documCd;
    std::string label;
    const char* table;
    std::string otherLabel;
    const char* otherTable;
};

const std::string A211 = "A211(감가상각특례자산감가상각비조정명세서(정률법)) 서식의 ";
const std::string A212 = "A212(감가상각특례자산감가상각비조정명세서(정액법)) 서식의 ";

// The two statements' disallowances together, when above 0, must stand on A108.
bool depreciationCheck(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys, const TDepreciation& d) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, d.documCd, d.label);
    return c.run([&] {
        auto disallowed = [&](const char* table) {
            return c.read(" select lowest_tx_apply_defr from " + std::string(table) + " where" + ReturnKeyCondition + " order by rowid ")
                .amount("lowest_tx_apply_defr");
        };
        const int64_t own = disallowed(d.table), other = disallowed(d.otherTable);
        const int64_t both = zur::checkedAdd(own, other);
        if (both <= 0) return;
        const TRow a = c.read(" select spcl_asset_lowest_tx_apply from bnak1759 where" + ReturnKeyCondition + " order by rowid ");
        const std::string caption = "최저한세적용에따른감가상각부인액";
        const std::string a108 = "A108(특별비용조정명세서) 서식의 특례자산감가계-최저한세적용손금부인액";
        if (!a.found())
            c.fail("83", d.label + caption + " + " + d.otherLabel + caption + "과 일치하는 " + a108 + "이 없거나, 서식이 없습니다.");
        else if (both != a.amount("spcl_asset_lowest_tx_apply"))
            c.fail("83", d.label + caption + "(" + num(own) + ") + " + d.otherLabel + caption + "(" + num(other) + ")의 값이 " + a108 + "(" +
                             num(a.amount("spcl_asset_lowest_tx_apply")) + ")과 " + "일치하지 않습니다.");
    });
}

}  // namespace

bool UDF_RepRel_A206(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return reductionCheck(ErrSeq, ErrInsertSQL, Keys, Relocation);
}

bool UDF_RepRel_A207(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return reductionCheck(ErrSeq, ErrInsertSQL, Keys, FactoryMove);
}

bool UDF_RepRel_A208(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return reductionCheck(ErrSeq, ErrInsertSQL, Keys, Farming);
}

bool UDF_RepRel_A209(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return reductionCheck(ErrSeq, ErrInsertSQL, Keys, Fishing);
}

bool UDF_RepRel_A210(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    static const rel::TReserve OwnShares = {
        "bnak1965",
        {"list_corp_corp_cal", "list_corp_lim_over", "list_corp_lowest_tx_apply", "list_corp_loss_no_tot", "list_corp_loss_tot"},
        "A210(자사주처분손실준비금명세서) 서식의 ",
        "주권상장중소기업등의 자사주처분손실준비금_",
        "A210(자사주처분손실준비금명세서) 서식의 회사계상액, 한도초과액, 최저한세적용에따른손금부인액, 손금불산입계, 손금산입액과 일치하는 "
        "A108(특별비용조정명세서) 서식의 주권상장중소기업등의 자사주처분손실준비금의 회사계상액, 한도초과액, 최저한세적용손금부인액, "
        "손금불산입계, 손금산입계가 없거나, 서식이 없습니다."};
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A210", "A210(자사주처분손실준비금명세서) 서식의 ");
    return c.run([&] { rel::reserveOnA108(c, OwnShares); });
}

bool UDF_RepRel_A211(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return depreciationCheck(ErrSeq, ErrInsertSQL, Keys, {"A211", A211, "bnak1967", A212, "bnak1968"});
}

bool UDF_RepRel_A212(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return depreciationCheck(ErrSeq, ErrInsertSQL, Keys, {"A212", A212, "bnak1968", A211, "bnak1967"});
}

bool UDF_RepRel_A215(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A215", A215);
    return c.run([&] {
        std::vector<std::string> serials;
        c.walk(" select seqno from bnak1972 where" + ReturnKeyCondition + " order by seqno, rowid ",
               [&](const TRow& r) { serials.push_back(r.text("seqno")); });
        // 1 as many related parties as serials among the transactions
        const int64_t transactions =
            c.read(" select count(distinct seqno) as cnt from bnak1973 where" + ReturnKeyCondition).amount("cnt");
        if (static_cast<int64_t>(serials.size()) != transactions)
            c.fail("83", A215 + "국외특수관계자의 일련번호와 대상거래 내역의 일련번호가 일치하지 않는 건이 존재합니다.");
        // 2, 3 each related party among the transactions and on A157
        for (const std::string& s : serials) {
            const std::string head = A215 + "일련번호 : " + s + "에 대해 ";
            if (!c.read(" select 1 as found from bnak1973 where" + ReturnKeyCondition + " and seqno = :seqno ", {{"seqno", s}}).found())
                c.fail("83", head + "대상거래 내역의 일련번호가 일치하지 않거나, 입력되지 않았습니다.");
            if (!c.read(" select 1 as found from bnak1826 where" + ReturnKeyCondition + " and seqno = :seqno ", {{"seqno", s}}).found())
                c.fail("83", head + "A157(국제거래명세서) 서식의 일련번호가 일치하지 않거나, 입력되지 않았습니다.");
        }
        // 4 the same name on A157
        for (const std::string& s : serials) {
            const std::string own = c.read(" select extern_nor_trade_nm from bnak1972 where" + ReturnKeyCondition +
                                               " and seqno = :seqno order by rowid ",
                                           {{"seqno", s}})
                                        .text("extern_nor_trade_nm");
            const std::string theirs =
                c.read(" select trade_nm1 from bnak1826 where" + ReturnKeyCondition + " and seqno = :seqno order by rowid ", {{"seqno", s}})
                    .text("trade_nm1");
            if (own != theirs)
                c.fail("83", A215 + "일련번호 '" + s + "'(" + own + ")의 자료가 " + "A157(국제거래명세서) 서식의 같은 일련번호 자료의 법인명(상호)(" +
                                 theirs + ")가 일치해야 합니다.");
        }
    });
}
