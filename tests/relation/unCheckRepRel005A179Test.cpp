// Relation checks of A179 and A181 (their credits on A165, A179's total against its line of
// kind 7) and of the reserves A180 and A183 (five amounts on A108): agreeing, each rule
// failing, the missing counterparts, amounts that are not above 0 and the fallback rows.
#include "tests/relation/RelationFixture.h"

namespace {

// Appended to a procedure's prefix, this is the whole expected row when a case's statement breaks
// a column so the check cannot finish; each Fallback case below expects just that one row.
const std::string Tail = "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";
// Every expected row of a procedure begins with a prefix such as this one, and the message text
// follows directly after it with no separator.
const std::string A179 = "83|A179|A179(기업의 어음제도개선을 위한 공제세액계산서) 서식의 ";
const std::string A181 = "83|A181|A181(연구 및 인력개발비명세서) 서식의 ";
const std::string A180 = "83|A180|A180(사업손실준비금명세서) 서식의 ";
const std::string A183 = "83|A183|A183(사회간접자본투자준비금명세서) 서식의 ";
// Lead of the A108 side of A180's messages; each of the five mismatch rows adds the column's label
// and its amount after it.
const std::string Loss = "A108(특별비용조정명세서) 서식의 주권상장중소기업등의 사업손실준비금_";

// A credit of 100 with target amounts of 5,000, the line of kind 7 and A165 agreeing.
std::vector<TRec> notes(const char* credit = "100", const char* total = "5000", bool a165 = true) {
    // Of the two 84A179 lines, only the one of kind 7 holds the 5,000 that the default total
    // agrees with; the kind 1 line with 1 shows that a line of another kind is not added to it.
    std::vector<TRec> r = {{"83A179", {{"ddct_tx", credit}, {"sum_ass_amt", total}}},
                           {"84A179", {{"ass_tp_cd", "1"}, {"ass_amt", "1"}}},
                           {"84A179", {{"ass_tp_cd", "7"}, {"ass_amt", "5000"}}}};
    // Passing false leaves out A165, which is how the cases reach the row for a missing
    // counterpart.
    if (a165) r.push_back({"83A165", {{"entpri_drft_impr_amt", "100"}}});
    return r;
}
// The A181 credit is compared with A165's fixed 300, so 300 agrees and any other amount above 0
// gives the mismatch row.
std::vector<TRec> research(const char* credit, bool a165 = true) {
    std::vector<TRec> r = {{"84A181", {{"af_ddct_tx", credit}}}};
    if (a165) r.push_back({"83A165", {{"invst_dvp_amt", "300"}}});
    return r;
}
// A reserve statement with the amounts 1 to 5 and A108 with the same in the reserve's columns.
TRec reserve(const char* kind, const Values& over = {}) {
    return {kind, with({{"comp_addup_amt", "1"}, {"lim_over_amt", "2"}, {"lowest_tx_apply", "3"}, {"loss_no_tot", "4"},
                        {"incm_adj_loss", "5"}},
                       over)};
}
// Builds A108 from a column prefix; the last two column names are passed in because the two
// reserves spell them differently (incm_loss_no_tot and incm_loss_tot against loss_no_tot and
// loss_tot).
TRec a108(const std::string& prefix, const char* noTot, const char* tot, const Values& over = {}) {
    return {"83A108", with({{prefix + "corp_cal", "1"}, {prefix + "lim_over", "2"}, {prefix + "lowest_tx_apply", "3"},
                            {prefix + noTot, "4"}, {prefix + tot, "5"}},
                           over)};
}
TRec lossA108(const Values& over = {}) { return a108("list_med_ent_", "incm_loss_no_tot", "incm_loss_tot", over); }
TRec overheadA108(const Values& over = {}) { return a108("indir_invest_", "loss_no_tot", "loss_tot", over); }

// One empty fixture per procedure gives each procedure its own parameterized suite and its own
// table of cases.
class A179Relation : public RelationTest {};
class A181Relation : public RelationTest {};
class A180Relation : public RelationTest {};
class A183Relation : public RelationTest {};

TEST_P(A179Relation, CreditAndTargetTotal) { expectRows(UDF_RepRel_A179, GetParam()); }
TEST_P(A181Relation, CreditOnA165) { expectRows(UDF_RepRel_A181, GetParam()); }
TEST_P(A180Relation, FiveAmountsOnA108) { expectRows(UDF_RepRel_A180, GetParam()); }
TEST_P(A183Relation, FiveAmountsOnA108) { expectRows(UDF_RepRel_A183, GetParam()); }

// Shared by two cases: 500,000 shows the amount printed with thousands separators, and 0 is what
// the kind-7 line reads once every 84A179 line is removed.
const std::string TotalDiffers = "83|A179|83A179(기업의 어음제도개선을 위한 공제세액계산서) 서식의 대상금액_합계(500,000)와 "
                                                     "84A179(기업의 어음제도개선을 위한 공제세액계산서_대상금액) 서식의 대상금액_합계(0)가 일치하지 않습니다.";

// With a credit of 150 against A165's 100, only the credit row appears. With a credit of 0 and no
// A165, the missing-A165 row is skipped, yet the total of 500,000 is still compared and reported.
// The Fallback statement makes ass_amt non-numeric, which ends in the Tail row.
INSTANTIATE_TEST_SUITE_P(
    Cases, A179Relation,
    ::testing::Values(
        RelCase{"Clean", notes(), {}, {}},
        RelCase{"CreditDiffers", notes("150"), {},
                {A179 + "공제세액(150)이 A165(세액공제신청서) 서식의 기업의어음제도개선을위한 세액공제_대상세액(100)과 일치하지 않습니다."}},
        // Without A165 the credit's row, and the total is tested all the same.
        RelCase{"WithoutA165AndNoLine7", without(notes("100", "500000", false), {"84A179"}), {},
                {A179 + "공제세액과 일치하는 A165(세액공제신청서) 서식의 기업의어음제도개선을위한 세액공제_대상세액이 없거나, 서식이 없습니다.",
                 TotalDiffers}},
        RelCase{"ZeroCreditTestsOnlyTheTotal", without(notes("0", "500000", false), {"84A179"}), {}, {TotalDiffers}},
        RelCase{"Fallback", notes(), {}, {A179 + Tail}, "update bnak2139 set ass_amt = 'x'"}),
    relCaseName);

// A credit of -300 with no A165 gives no row at all, so a credit that is not above 0 is neither
// compared nor reported as missing its counterpart.
INSTANTIATE_TEST_SUITE_P(
    Cases, A181Relation,
    ::testing::Values(
        RelCase{"Clean", research("300"), {}, {}},
        RelCase{"Differs", research("200"), {},
                {A181 + "당해연도에공제받을세액_공제세액(200)이 A165(세액공제신청서) 서식의 연구 및 인력개발비 세액공제_대상세액(300)과 "
                        "일치하지 않습니다."}},
        RelCase{"WithoutA165", research("300", false), {},
                {A181 + "당해연도에공제받을세액_공제세액과 일치하는 A165(세액공제신청서) 서식의 연구 및 인력개발비 세액공제_대상세액이 없거나, "
                        "서식이 없습니다."}},
        RelCase{"NegativeNotTested", research("-300", false), {}, {}},
        RelCase{"Fallback", research("300"), {}, {A181 + Tail}, "update bnak1836 set invst_dvp_amt = 'x'"}),
    relCaseName);

// In OnlyDeductibleAbove0, only incm_adj_loss stays at 5. A108 gets -2, 0 and 0 to match the
// reserve, but its corp_cal keeps 1, so the single row is 0 against 1. NothingAbove0NotTested
// leaves A108 at its defaults of 1 to 5, and it still gives no rows once every reserve amount is 0
// or below.
INSTANTIATE_TEST_SUITE_P(
    Cases, A180Relation,
    ::testing::Values(
        RelCase{"Clean", {reserve("83A180"), lossA108()}, {}, {}},
        RelCase{"AllFiveDiffer", {reserve("83A180"), lossA108({{"list_med_ent_corp_cal", "9"}, {"list_med_ent_lim_over", "9"},
                                                               {"list_med_ent_lowest_tx_apply", "9"}, {"list_med_ent_incm_loss_no_tot", "9"},
                                                               {"list_med_ent_incm_loss_tot", "9"}})},
                {},
                {A180 + "회사계상액(1)이 " + Loss + "회사계상액(9)과 일치하지 않습니다.", A180 + "한도초과액(2)이 " + Loss + "한도초과액(9)과 일치하지 않습니다.",
                 A180 + "최저한세적용에 따른 손금부인액(3)이 " + Loss + "최저한세적용손금부인액(9)과 일치하지 않습니다.",
                 A180 + "손금불산입계(4)가 " + Loss + "손금불산입계(9)와 일치하지 않습니다.", A180 + "손금산입액(5)이 " + Loss + "손금산입계(9)와 일치하지 않습니다."}},
        // Only the amount deductible above 0: all five pairs are compared.
        RelCase{"OnlyDeductibleAbove0",
                {reserve("83A180", {{"comp_addup_amt", "0"}, {"lim_over_amt", "-2"}, {"lowest_tx_apply", "0"}, {"loss_no_tot", "0"}}),
                 lossA108({{"list_med_ent_lim_over", "-2"}, {"list_med_ent_lowest_tx_apply", "0"}, {"list_med_ent_incm_loss_no_tot", "0"}})},
                {},
                {A180 + "회사계상액(0)이 " + Loss + "회사계상액(1)과 일치하지 않습니다."}},
        RelCase{"NothingAbove0NotTested", {reserve("83A180", {{"comp_addup_amt", "0"}, {"lim_over_amt", "0"}, {"lowest_tx_apply", "-3"},
                                                              {"loss_no_tot", "0"}, {"incm_adj_loss", "0"}}),
                                           lossA108()},
                {}, {}},
        RelCase{"WithoutA108", {reserve("83A180")}, {},
                {A180 + "회사계상액, 한도초과액, 최저한세적용에따른손금부인액, 손금불산입계, 손금산입액과 일치하는 A108(특별비용조정명세서) 서식의 "
                        "주권상장중소기업등의 사업손실준비금의 회사계상액, 한도초과액, 최저한세적용손금부인액, 손금불산입계, 손금산입계가 없거나, "
                        "서식이 없습니다."}},
        RelCase{"Fallback", {reserve("83A180"), lossA108()}, {}, {A180 + Tail}, "update bnak1862 set loss_no_tot = 'x'"}),
    relCaseName);

// Only indir_invest_loss_tot is changed, to 6, so exactly one row appears (5 against 6), while the
// other four pairs keep agreeing.
INSTANTIATE_TEST_SUITE_P(
    Cases, A183Relation,
    ::testing::Values(
        RelCase{"Clean", {reserve("83A183"), overheadA108()}, {}, {}},
        RelCase{"DeductibleDiffers", {reserve("83A183"), overheadA108({{"indir_invest_loss_tot", "6"}})}, {},
                {A183 + "손금산입액(5)이 A108(특별비용조정명세서) 서식의 사회간접자본투자준비금의 손금산입계(6)와 일치하지 않습니다."}},
        RelCase{"WithoutA108", {reserve("83A183")}, {},
                {A183 + "회사계상액, 한도초과액, 최저한세적용에따른손금부인액, 손금불산입계, 손금산입액과 일치하는 A108(특별비용조정명세서) 서식의 "
                        "사회간접자본투자준비금의 회사계상액, 한도초과액, 최저한세적용손금부인액, 손금불산입계, 손금산입계가 없거나, 서식이 없습니다."}},
        RelCase{"Fallback", {reserve("83A183"), overheadA108()}, {}, {A183 + Tail}, "update bnak1759 set indir_invest_loss_tot = 'x'"}),
    relCaseName);

}  // namespace
