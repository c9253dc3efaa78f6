// Relation checks of the promissory-note credit A179 and the research credit A181 (their
// credits on A165, and A179's total of target amounts against its own line of kind 7) and of
// the business-loss reserve A180 and the social-overhead-capital reserve A183 (their five
// amounts on the reserve's columns of A108).
#include "checks/DBChecks.h"
#include "checks/relation/RelationFrame.h"

namespace {

using rel::TRow;

// Prefixes; A179's is also the head of the messages passed to repeatedOn.
const std::string A179 = "A179(기업의 어음제도개선을 위한 공제세액계산서) 서식의 ";
const std::string A181 = "A181(연구 및 인력개발비명세서) 서식의 ";
// The two reserves of this group as A108 repeats them.
const rel::TReserve BusinessLoss = {
    "bnak1862",
    {"list_med_ent_corp_cal", "list_med_ent_lim_over", "list_med_ent_lowest_tx_apply", "list_med_ent_incm_loss_no_tot",
     "list_med_ent_incm_loss_tot"},
    "A180(사업손실준비금명세서) 서식의 ",
    "주권상장중소기업등의 사업손실준비금_",
    "A180(사업손실준비금명세서) 서식의 회사계상액, 한도초과액, 최저한세적용에따른손금부인액, 손금불산입계, 손금산입액과 일치하는 "
    "A108(특별비용조정명세서) 서식의 주권상장중소기업등의 사업손실준비금의 회사계상액, 한도초과액, 최저한세적용손금부인액, "
    "손금불산입계, 손금산입계가 없거나, 서식이 없습니다."};

// Same layout as BusinessLoss: the reserve's table, its five amount columns in the order the
// missing-form message names them, the form prefix, the A108 item name and that message.
const rel::TReserve SocialOverhead = {
    "bnak1868",
    {"indir_invest_corp_cal", "indir_invest_lim_over", "indir_invest_lowest_tx_apply", "indir_invest_loss_no_tot",
     "indir_invest_loss_tot"},
    "A183(사회간접자본투자준비금명세서) 서식의 ",
    "사회간접자본투자준비금의 ",
    "A183(사회간접자본투자준비금명세서) 서식의 회사계상액, 한도초과액, 최저한세적용에따른손금부인액, 손금불산입계, 손금산입액과 일치하는 "
    "A108(특별비용조정명세서) 서식의 사회간접자본투자준비금의 회사계상액, 한도초과액, 최저한세적용손금부인액, 손금불산입계, "
    "손금산입계가 없거나, 서식이 없습니다."};

}  // namespace

// The two rules are independent, so both can fail in one run.
bool UDF_RepRel_A179(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A179", A179);
    return c.run([&] {
        // One row yields both the credit of rules 1 and 2 and the total of rule 3.
        const TRow a = c.read(" select ddct_tx, sum_ass_amt from bnak1861 where" + ReturnKeyCondition + " order by rowid ");
        // A credit of 0 or below skips only the A165 comparison; rule 3 runs regardless.
        const int64_t credit = a.amount("ddct_tx");
        // 1, 2 the credit on A165
        if (credit > 0)
            rel::repeatedOn(c, " select entpri_drft_impr_amt from bnak1836 where" + ReturnKeyCondition + " order by rowid ",
                            A179 + "공제세액과 일치하는 A165(세액공제신청서) 서식의 기업의어음제도개선을위한 세액공제_대상세액이 없거나, "
                                   "서식이 없습니다.",
                            {{credit, "entpri_drft_impr_amt", A179 + "공제세액(",
                              ")이 A165(세액공제신청서) 서식의 기업의어음제도개선을위한 세액공제_대상세액(", ")과 일치하지 않습니다."}});
        // 3 the total of the target amounts against the line of kind 7
        const int64_t total = a.amount("sum_ass_amt");
        // The kind-7 line of bnak2139; its ass_amt is what the A179 total must equal.
        const int64_t line7 = c.read(" select ass_amt from bnak2139 where" + ReturnKeyCondition + " and ASS_TP_CD = '7' order by rowid ")
                                  .amount("ass_amt");
        // Exact equality: a total of 1,200 against a kind-7 amount of 1,000 fails, and both at 0
        // passes.
        if (total != line7)
            c.fail("83", "83A179(기업의 어음제도개선을 위한 공제세액계산서) 서식의 대상금액_합계(" + rel::num(total) + ")와 " +
                             "84A179(기업의 어음제도개선을 위한 공제세액계산서_대상금액) 서식의 대상금액_합계(" + rel::num(line7) +
                             ")가 일치하지 않습니다.");
    });
}

// The check is only reserveOnA108 applied to BusinessLoss.
bool UDF_RepRel_A180(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A180", "A180(사업손실준비금명세서) 서식의 ");
    return c.run([&] { rel::reserveOnA108(c, BusinessLoss); });
}

bool UDF_RepRel_A181(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A181", A181);
    return c.run([&] {
        // A positive credit is compared with invst_dvp_amt on bnak1836, the same A165 table A179
        // reads for its own column. A credit of 0 or below passes.
        const int64_t credit = c.read(" select af_ddct_tx from bnak1865 where" + ReturnKeyCondition + " order by rowid ").amount("af_ddct_tx");
        if (credit > 0)
            rel::repeatedOn(c, " select invst_dvp_amt from bnak1836 where" + ReturnKeyCondition + " order by rowid ",
                            A181 + "당해연도에공제받을세액_공제세액과 일치하는 A165(세액공제신청서) 서식의 연구 및 인력개발비 "
                                   "세액공제_대상세액이 없거나, 서식이 없습니다.",
                            {{credit, "invst_dvp_amt", A181 + "당해연도에공제받을세액_공제세액(",
                              ")이 A165(세액공제신청서) 서식의 연구 및 인력개발비 세액공제_대상세액(", ")과 일치하지 않습니다."}});
    });
}

// Same as A180, using SocialOverhead's table, columns and messages.
bool UDF_RepRel_A183(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A183", "A183(사회간접자본투자준비금명세서) 서식의 ");
    return c.run([&] { rel::reserveOnA108(c, SocialOverhead); });
}
