// Relation check of form A101, second half: its amounts against the schedules that feed them
// (withholding, income adjustments, losses, deductions, credits, penalty tax, correction
// credit, branch income, ship standard profit) and its own tax payable.
#include "checks/relation/unCheckRepRel001.h"

namespace rel {

// An A101 amount of 0 or less skips the comparison. The counterpart select is sql +
// ReturnKeyCondition + sqlTail, and its first row is used. No row gives the missing message;
// otherwise "amt" must equal the amount, with NULL read as 0. Example: 1,000 against 900 gives
// "소득공제(1,000)가 A109(...) 서식의 법인_합계-소득공제액(900)과 일치하지 않습니다.".
void agreement(TRelCheck& c, const TRow& a, const TAgreement& t) {
    const int64_t x = a.amount(t.a101);
    if (x <= 0) return;
    const TRow r = c.read(std::string(t.sql) + ReturnKeyCondition + t.sqlTail);
    if (!r.found())
        c.fail("83", A101 + t.missing);
    else if (x != r.amount("amt"))
        c.fail("83", A101 + t.a101Item + "(" + num(x) + t.particle + t.counterpart + num(r.amount("amt")) + t.ending);
}

// The A102 totals line (seqno 999999) of the added side, gubun '1'; AdjustmentDeducted reads gubun
// '2'.
const TAgreement AdjustmentAdded = {
    "incm_adj_prof", " select amt from bnak1753 where", " and gubun = '1' and seqno = '999999' ",
    "소득조정금액_익금산입과 일치하는 A102(소득금액조정합계표) 서식의 익금산입 및 손금불산입 합계금액이 없거나, 서식이 없습니다.",
    "소득조정금액_익금산입", ")이 ", "A102(소득금액조정합계표) 서식의 익금산입및손금불산입_합계금액(", ")과 일치하지 않습니다."};
const TAgreement AdjustmentDeducted = {
    "incm_adj_loss", " select amt from bnak1753 where", " and gubun = '2' and seqno = '999999' ",
    "소득조정금액_손금산입과 일치하는 A102(소득금액조정합계표) 서식의 손금산입 및 익금불산입 합계금액이 없거나, 서식이 없습니다.",
    "소득조정금액_손금산입", ")이 ", "A102(소득금액조정합계표) 서식의 손금산입및익금불산입_합계금액(", ")과 일치하지 않습니다."};
// Only the gb_cd '21' row of bnak1787 holds the penalty tax compared here.
const TAgreement PenaltyTax = {
    "bepay_pnlt_tx", " select calcul_tx as amt from bnak1787 where", " and gb_cd = '21' ",
    "납부할세액가산세액과 일치하는 A133(가산세액계산서)) 서식의 가산세액이 없거나, 서식이 없습니다.",
    "납부할세액가산세액", ")이 ", "A133(가산세액계산서) 서식의 가산세액(", ")과 일치하지 않습니다."};
// The totals line (seqno 999999) of bnak1996.
const TAgreement ShipProfit = {
    "ship_std_prof", " select ship_std_prof as amt from bnak1996 where", " and seqno = '999999' ",
    "선박표준이익과 일치하는 A231(선박표준이익 산출명세서)) 서식의 항목(7)선박표준이익이 없거나, 서식이 없습니다.",
    "선박표준이익", ")이 ", "A231(선박표준이익 산출명세서) 서식의 항목(7)선박표준이익(", ")과 일치하지 않습니다."};

// With OnlyWhenWithheld, an amount of 0 returns at once, and a missing statement gives one row and
// stops. Without it, the totals are always compared. Example: 500 withheld with no statement gives
// the missing row and then "원천납부세액(500)이 ...(0) + ...(0) 와 일치하지 않습니다.". An amount of 0 requires
// totals that also add to 0.
void withholdingRules(TRelCheck& c, const TRow& a, bool OnlyWhenWithheld) {
    const int64_t withheld = a.amount("prpaid_withhd");
    if (OnlyWhenWithheld && withheld == 0) return;
    // Found when either A159 (bnak1828) or A160 (bnak1829) holds any row of the return. It is
    // tested for any amount other than 0, negative ones included.
    if (withheld != 0 &&
        !c.read(" select   3  where  exists( select 'Y' from bnak1828 where" + ReturnKeyCondition + ") or  exists(  " +
                " select 'Y' from bnak1829 where" + ReturnKeyCondition + ") ")
             .found()) {
        c.fail("83", A101 + "원천납부세액 이 '0' 보다 클 경우 A159(원천납부세액명세서(갑)), A160(원천납부세액명세서(을)) 서식 중 "
                            "하나 이상 존재 해야합니다.");
        if (OnlyWhenWithheld) return;
    }
    // A missing totals line (seqno 999999) counts as 0 in the sum.
    const int64_t a159 = c.read(" select corptx from bnak1828 where" + ReturnKeyCondition + " and seqno = '999999' ").amount("corptx");
    const int64_t a160 = c.read(" select corptx from bnak1829 where" + ReturnKeyCondition + " and seqno = '999999' ").amount("corptx");
    if (a159 + a160 != withheld)
        c.fail("83", A101 + "원천납부세액(" + num(withheld) + ")이 " + "A159(원천납부세액명세서(갑)) 서식의 법인세 합계(" + num(a159) +
                         ") + " + "A160(원천납부세액명세서(을)) 서식의 법인세 합계(" + num(a160) + ") 와 일치하지 않습니다.");
}

namespace {

// The empty tail makes the first row of bnak1760 the counterpart.
const TAgreement IncomeDeduction = {
    "ass_incm_ddct", " select corp_tot_income_ddct as amt from bnak1760 where", "",
    "소득공제와 일치하는 A109(소득공제조정명세서(A109)) 서식의 법인_합계-소득공제액이 없거나, 서식이 없습니다.",
    "소득공제", ")가 ", "A109(소득공제조정명세서) 서식의 법인_합계-소득공제액(",
    ")과 일치하지 않습니다. 세액조정계산서의 코드09 소득공제 값과 일치하도록 소득공제조정명세서를 작성합니다."};
// The first row of bnak1758; the tail is empty here too.
const TAgreement ReductionPayment = {
    "exmpt_add_pay", " select B_K2AMT90 as amt from bnak1758 where", "",
    "납부할세액감면분추가납부와 일치하는 A107(공제감면세액및추가납부세액합계표(을)) 서식의 추가납부세액합계가 없거나, 서식이 없습니다.",
    "납부할세액감면분추가납부", ")가 ", "A107(공제감면세액및추가납부세액합계표(을)) 서식의 추가납부세액합계(",
    ")와 일치하지 않습니다."};
const TAgreement CorrectionCredit = {
    "over_ass_rvs_ddct", " select rfnd_pnlt as amt from bnak1981 where", " and seqno = '999998' ",
    "사실과다른회계처리경정세액공제와 일치하는 A220(사실과다른회계처리세액공제명세서) 서식의 환급할세액이 없거나, 서식이 없습니다.",
    "사실과다른회계처리경정세액공제", ")가 ", "A220(사실과다른회계처리세액공제명세서) 서식의 환급할세액(",
    ")와 일치하지 않습니다."};

// Credits and reductions (ㄱ) and (ㄴ) against the one row of A106.
void creditRules(TRelCheck& c, const TRow& a) {
    // When neither amount is above 0, A106 is not read. A missing A106 gives one row naming both
    // amounts and ends the rule. Each amount is then compared only when it is above 0.
    const int64_t ga = a.amount("bepay_ddcttx_ga"), na = a.amount("bepay_ddcttx_na");
    if (ga <= 0 && na <= 0) return;
    const TRow r = c.read(" select B_K1AMT50_TOT, B_K1AMT10_TOT from bnak1757 where" + ReturnKeyCondition);
    const std::string a106 = "A106(공제감면세액및추가납부세액합계표(갑)) 서식의 ";
    if (!r.found()) {
        c.fail("83", A101 + "납부할세액공제감면세액(ㄱ)(" + num(ga) + ") 또는, 납부할세액공제감면세액(ㄴ)(" + num(na) +
                         ")과 일치하는 " + a106 + "세액공제_합계 또는, 법인세법등_소계가 없거나, 서식이 없습니다.");
        return;
    }
    if (ga > 0 && ga != r.amount("B_K1AMT50_TOT"))
        c.fail("83", A101 + "납부할세액공제감면세액(ㄱ)(" + num(ga) + ")이 " + a106 + "세액공제_합계(" +
                         num(r.amount("B_K1AMT50_TOT")) + ")과 일치하지 않습니다.");
    if (na > 0 && na != r.amount("B_K1AMT10_TOT"))
        c.fail("83", A101 + "납부할세액공제감면세액(ㄴ)(" + num(na) + ")이 " + a106 + "코드(10)법인세등_소계의 항목(4)감면세액(" +
                         num(r.amount("B_K1AMT10_TOT")) + ")과 일치하지 않습니다.");
}

// A corporation registered as foreign ("84" in the registration number).
void foreignRules(TRelCheck& c, const TRow& a, const std::string& CorpTp) {
    // Applies only to registration numbers with "84" in characters 4 and 5.
    if (part(c.keys().value("resid_busnid"), 4, 2) != "84") return;
    const int64_t branch = a.amount("over_incm");
    // A foreign corporation with no branch income skips A162. Otherwise A162 must exist, and both
    // the business-year income and the branch income must match it.
    if (CorpTp == "2") {
        if (branch == 0) return;
        const TRow r = c.read(" select busn_income_amt_corp, ass_income_amt from bnak1831 where" + ReturnKeyCondition);
        const std::string a162 = "A162(지점유보소득금액계산서) 서식의 ";
        if (!r.found()) {
            c.fail("83", A101 + "각사업년도소득금액 또는, 지점유보소득과 일치하는 " + a162 +
                             "각사업년도소득금액 또는, 과세대상소득금액이 없거나, 서식이 없습니다.");
            return;
        }
        if (a.amount("incm") != r.amount("busn_income_amt_corp"))
            c.fail("83", A101 + "각사업년도소득금액(" + num(a.amount("incm")) + ")이 " + a162 + "각사업년도소득금액(" +
                             num(r.amount("busn_income_amt_corp")) + ")과 일치하지 않습니다.");
        if (branch != r.amount("ass_income_amt"))
            c.fail("83", A101 + "산출세액지점유보소득(" + num(branch) + ")이 " + a162 + "과세대상소득금액(" +
                             num(r.amount("ass_income_amt")) + ")과 일치하지 않습니다.");
        return;
    }
    // For any type other than "2", both rows can come together. Example: type "1" with branch
    // income 100 gives the branch row and the type row.
    if (branch > 0)
        c.fail("83", A101 + "법인구분이 '2.외국'이 아닐경우 지점유보소득금액(" + num(branch) + ")" + "을 입력할 수 없습니다.");
    if (CorpTp != "3")
        c.fail("83", A101 + "사업자등록번호(4번째 2자리)가 외국인 법인(84)이면 법인구분은 '2:외국법인' 이어야 합니다.");
}

}  // namespace

// The order of the rules is the order of the rows written. All of them run; none ends the others
// early.
void A101CrossFormRules(TRelCheck& c, const TRow& a, const std::string& CorpTp) {
    withholdingRules(c, a, false);
    // A return with the ship standard profit of A231 skips both comparisons with A102.
    if (!c.shipProfit()) {
        agreement(c, a, AdjustmentAdded);
        agreement(c, a, AdjustmentDeducted);
    }
    // Compared even when both sides are 0. A missing A144 totals line counts as 0, so any carried
    // loss then gives a row.
    const int64_t carried = a.amount("carried_wroff");
    const int64_t used = c.read(" select curr_ddct_amt from bnak1804 where" + ReturnKeyCondition + " and seqno = '999999' ")
                             .amount("curr_ddct_amt");
    if (carried != used)
        c.fail("83", A101 + "이월결손금(" + num(carried) + ")이 " + "A144(자본금과적립금조정명세서(갑)) 서식의 이월결손금 감소내역당기공제액의 합계금액(" +
                         num(used) + ")과 일치하지 않습니다.");
    // An income deduction above 0 must agree with A109. Without one, any A109 row is refused.
    if (a.amount("ass_incm_ddct") > 0)
        agreement(c, a, IncomeDeduction);
    else if (c.exists("bnak1760"))
        c.fail("83", A101 + "소득공제 금액이 '0'일 경우A109(소득공제조정명세서(A109)) 서식을 입력하실 수 없습니다.");
    creditRules(c, a);
    agreement(c, a, PenaltyTax);
    agreement(c, a, ReductionPayment);
    agreement(c, a, CorrectionCredit);
    foreignRules(c, a, CorpTp);
    // Only for types other than "2". Example: a total of 1,000, 300 prepaid and 50 added require
    // 750 payable.
    if (CorpTp != "2") {
        const int64_t total = a.amount("bepay_tx_tot"), prepaid = a.amount("prpaid_tot"),
                      added = a.amount("exmpt_add_pay"), payable = a.amount("bal_bepay_tx");
        if (total - prepaid + added != payable)
            c.fail("83", "A101(법인세과세표준및세액조정계산서) 납부할세액차감납부할세액(" + num(payable) + ")이 " + "납부할세액가감계(" +
                             num(total) + ") - " + "납부할세액기납부합계(" + num(prepaid) + ") + " + "납부할세액감면분추가납부(" +
                             num(added) + ")와 " + "일치하지 않습니다.");
    }
    // Runs last and, like the others, only for an A101 amount above 0.
    agreement(c, a, ShipProfit);
}

}  // namespace rel
