// Relation check of the minimum-tax adjustment A140: the columns after reductions, the forms
// behind the adjustments, the rules that hold only while the minimum tax binds, the
// corporation kinds and the large-base bound, the tolerance of the computed tax, the ship
// standard profit, the pass's own walk over the forms and the fallback row.
#include "tests/relation/RelationFixture.h"

namespace {

// Prefixes of the expected rows. AsA101 rows are filed under A101 even though their text names
// A140, while AsA140 rows are filed under A140.
const std::string A140 = "A140(최저한세조정계산서) 서식의 ";
const std::string A101 = "A101(법인세과세표준및세액조정계산서) 서식의 ";
const std::string AsA101 = "83|A101|" + A140;
const std::string AsA140 = "83|A140|" + A140;
const std::string Tail = "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// A binding minimum tax (100 after reductions below 150) of a corporation of kind 30, every
// column agreeing with A101 and A106 carrying reductions.
std::vector<TRec> minimumTax(const Values& a140 = {}, const std::vector<TRec>& More = {}, const Values& a101 = {},
                             const char* kind = "30", bool withA106 = true) {
    // The minimum tax binds: the tax after reductions of 100 is below the minimum of 150. The
    // computed tax of 150 is 10 above A101's 140, which is within the ±10 tolerance, and both
    // base-2 columns hold 1500.
    std::vector<TRec> r = {
        {"83A140", with({{"liquidt_netpl_exmpt_aft", "1000"}, {"profamt_exmpt_aft", "200"}, {"loss_exmpt_aft", "100"},
                         {"donate_exmpt_aft", "50"}, {"donate_lowest_bound", "50"}, {"donate_adj_aft", "50"},
                         {"bal_tx_exmpt_aft", "100"}, {"calcul_lowest_bound", "150"}, {"bal_tx_adj_aft", "150"},
                         {"calcul_adj_aft", "150"}, {"ass_std_adj_aft2", "1500"}},
                        a140)},
        {"83A101", with({{"netpl", "1000"}, {"incm_adj_prof", "200"}, {"incm_adj_loss", "100"}, {"donor_exlimit", "50"},
                         {"tot_calcul_tx", "140"}, {"ass_stdamt2", "1500"}},
                        a101)},
        {"83A100", {{"corp_kd_cd", kind}}},
    };
    // A106 with a reduction subtotal of 5. Without it the floor rule applies, and the adjusted
    // balance must reach the minimum tax, e.g. 149 against 150.
    if (withA106) r.push_back({"83A106", {{"b_k1amt10_tot", "5"}}});
    r.insert(r.end(), More.begin(), More.end());
    return r;
}

// Raising the after-reduction tax to 150, equal to the minimum of 150, makes the minimum tax not
// binding, so the rules tied to a binding minimum tax stay silent (NotBindingAtEquality).
const Values NotBinding = {{"bal_tx_exmpt_aft", "150"}};
// 151 against 140 differs by 11, one beyond the tolerance; the clean 150 differs by exactly 10 and
// passes.
const std::string ComputedTaxOff = AsA101 + "산출세액-조정후세액(151)이 " + A101 + "산출세액_합계(140)±10(허용오차)와 일치하지 않습니다.";
// Quotes the default after-reduction tax of 100 against the minimum of 150, so it fits cases that
// leave out A106 and keep bal_tx_adj_aft at 100.
const std::string NoReductionFloor = "83|A101|A106(공제감면세액및추가납부세액합계표(갑)) 서식의 법인세 공제감면세액_감면세액 소계가 '0'이면, " +
                                     A140 + "차감세액_조정후세액(100)이 산출세액_최저한세(150) 이상이어야 합니다.";

class A140Relation : public RelationTest {};

TEST_P(A140Relation, AgainstTheComputationAndTheSchedules) { expectRows(UDF_RepRel_A140, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, A140Relation,
    ::testing::Values(
        RelCase{"Clean", minimumTax(), {}, {}},
        RelCase{"AfterReductionsAgainstA101",
                minimumTax({}, {}, {{"netpl", "1234567"}, {"incm_adj_prof", "201"}, {"incm_adj_loss", "0"}, {"donor_exlimit", "51"},
                                    {"donor_exlimit_inc", "1"}}),
                {},
                {AsA101 + "결산상당순이익-감면후세액(1,000)이 " + A101 + "결산서상당기순손익(1,234,567)과 일치하지 않습니다.",
                 AsA101 + "익금산입-감면후세액(200)이 " + A101 + "소득조정_익금산입(201)과 일치하지 않습니다.",
                 AsA101 + "손금산입-감면후세액(100)이 " + A101 + "소득조정_손금산입(0)과 일치하지 않습니다.",
                 AsA101 + "기부금한도초과-감면후세액(50) 또는, 기부금한도초과-최저한세(50)가 " + A101 + "기부금한도초과금액(51)과 일치하지 않습니다.",
                 AsA101 + "기부금한도초과이월액-감면후세액(0) 또는, 기부금한도초과이월액-최저한세(0)가 " + A101 +
                     "기부금한도초과이월액손금산입(1)과 일치하지 않습니다.",
                 AsA101 + "기부금한도초과-조정후세액(50)이 " + A101 + "기부금한도초과금액(51)과 일치하지 않습니다.",
                 AsA101 + "기부금한도초과이월액-조정후세액(0)이 " + A101 + "기부금한도초과이월액손금산입(1)과 일치하지 않습니다."}},
        RelCase{"AdjustmentsWithoutTheirForms",
                minimumTax(with(NotBinding, {{"resv_adj", "5"}, {"spcl_depr_adj", "6"}, {"resv_lowest_bound", "500"},
                                             {"lowest_ddct_lowest_bound", "7"}, {"profamt_exmpt_aft", "1"}})),
                {},
                {AsA140 + "(코드05)준비금_조정감(5)이 '0' 보다 큰 경우 A108(특별비용조정명세서) 서식이 있어야 합니다.",
                 AsA140 + "(코드06)특별상각_조정감(6)이 '0' 보다 큰 경우 A108(특별비용조정명세서) 서식이 있어야 합니다.",
                 AsA140 + "준비금-최저한세, 특별상각-최저한세와 일치하는 A108(특별비용조정명세서) 서식의 준비금계-차감액, "
                          "특별감가상각비 계_최저한세적용 손금부인액 + 특례자산감가상각비 계_최저한세적용 손금부인액이 없거나, 서식이 없습니다.",
                 AsA101 + "최저한세적용소득-최저한세와 일치하는 A109(소득공제조정명세서) 서식의 축산업소득공제-소득공제대상금액 + "
                          "국민주택임대소득공제-소득공제대상금액이 없거나, 서식이 없습니다."}},
        RelCase{"BindingColumnsAgainstTheSchedules",
                minimumTax({{"resv_adj", "7"}, {"spcl_depr_adj", "10"}, {"ddct_adj_aft", "9"}, {"lowest_ddct_adj", "1"},
                            {"ass_std_adj_aft2", "1499"}, {"bal_tx_adj_aft", "149"}},
                           {{"83A108", {{"tot_lowest_tx_apply", "6"}, {"spec_depr_tot_lowest_tx_apply", "3"}, {"spcl_asset_lowest_tx_apply", "4"}}},
                            {"83A109", {{"spec_trade_tot_income_ddct_ass", "2"}, {"corp_trade_tot_income_ddct_ass", "3"}}}},
                           {}, "30", false),
                {},
                {AsA101 + "준비금-조정감(7)이 A108(특별비용조정명세서) 서식의 준비금 계-최저한세적용 손금부인액(6)과 일치하지 않습니다.",
                 AsA101 + "특별상각-조정감(10)이 A108(특별비용조정명세서) 서식의 특별감가상각비 계-최저한세적용 손금부인액(3) + "
                          "특례자산감가상각비 계-최저한세적용 손금부인액(4)과 일치하지 않습니다.",
                 AsA101 + "소득공제-조정후세액(9)이 A109(소득공제조정명세서) 서식의 조세특례제한법 계-소득공제대상금액(2) + "
                          "법인세법 계-소득공제대상금액(3)과 일치하지 않습니다.",
                 AsA101 + "최저한세적용대상 소득공제-조정감(1)이 A109(소득공제조정명세서) 서식의 합계-최저한세적용 감면배제금액(0)과 일치하지 않습니다.",
                 "83|A101|A106(공제감면세액및추가납부세액합계표(갑)) 서식의 법인세 공제감면세액_감면세액 소계가 '0'이면, " + A140 +
                     "차감세액_조정후세액(149)이 산출세액_최저한세(150) 이상이어야 합니다.",
                 AsA101 + "산출세액-최저한세(150)가 차감세액-감면후세액(100)보다 클 경우 과세표준2-조정후세액(1,499)이 " + A101 +
                     "과세표준금액2(1,500)와 일치해야 합니다."}},
        RelCase{"NotBindingAtEquality",
                minimumTax(with(NotBinding, {{"donate_adj_aft", "49"}, {"resv_adj", "1"}, {"ass_std_adj_aft2", "0"}}), {{"83A108", {}}}),
                {},
                {}},
        RelCase{"KindFiftyOnlyTheSchedules",
                minimumTax({{"donate_adj_aft", "49"}, {"calcul_adj_aft", "999"}, {"ass_std_adj_aft2", "0"}, {"ddct_adj_aft", "1"}}, {}, {},
                           "50"),
                {},
                {AsA101 + "소득공제-조정후세액(1)이 A109(소득공제조정명세서) 서식의 조세특례제한법 계-소득공제대상금액(0) + "
                          "법인세법 계-소득공제대상금액(0)과 일치하지 않습니다."}},
        RelCase{"KindFortyAtTheLargeBaseBound",
                minimumTax({{"ass_std_lowest_bound", "100000000000"}, {"calcul_adj_aft", "151"}, {"bal_tx_adj_aft", "100"}}, {}, {}, "40",
                           false),
                {},
                {}},
        RelCase{"KindFortyAboveTheBound",
                minimumTax({{"ass_std_lowest_bound", "100000000001"}, {"calcul_adj_aft", "151"}, {"bal_tx_adj_aft", "100"}}, {}, {}, "40",
                           false),
                {},
                {NoReductionFloor, ComputedTaxOff}},
        RelCase{"ComputedTaxZeroNotCompared", minimumTax({{"calcul_adj_aft", "0"}}), {}, {}},
        RelCase{"ShipProfitWithoutA231", minimumTax({{"ship_std_adj_aft", "5"}}), {},
                {AsA101 + "선박표준이익-조정후세액과 일치하는 A231(선박표준이익 산출명세서)) 서식의 항목(7)선박표준이익이 없거나, 서식이 없습니다."}},
        RelCase{"ShipProfitDiffers",
                minimumTax({{"ship_std_adj_aft", "5"}}, {{"83A231", {{"seqno", "000001"}, {"ship_std_prof", "5"}}},
                                                        {"83A231", {{"seqno", "999999"}, {"ship_std_prof", "4"}}}}),
                {},
                {AsA101 + "선박표준이익-조정후세액(5)이 A231(선박표준이익 산출명세서) 서식의 항목(7)선박표준이익(4)과 일치하지 않습니다."}},
        RelCase{"Fallback", minimumTax(), {}, {AsA140 + Tail}, "update bnak1752 set netpl = 'x'"}),
    relCaseName);

// The database pass walks the return's forms on its own query while the relation checks run:
// the checks read on statements of their own and leave that walk where it stands.
class A140PassWalk : public RelationTest {};

// The A156 record gives the A156 check something to read on the same return.
TEST_F(A140PassWalk, LeavesTheFormListAlone) {
    const TKeys keys = store(minimumTax({}, {{"83A156", {{"seqno", "000001"}, {"title", "가"}}}}));
    // Opens the shared select query over the form list and reads the first form before the checks
    // run.
    zur::Query& forms = DataModule1.Qry_Select;
    forms.setSql("select docum_cd from tabsum01 order by docum_cd");
    forms.open();
    forms.next();
    const std::string before = forms.fieldStr("docum_cd");
    // Both checks run while that query stays open on its first row.
    check(UDF_RepRel_A140, keys);
    check(UDF_RepRel_A156, keys);
    // The query must still be on the same row and able to advance, so neither check may
    // reposition, reopen or close it.
    ASSERT_FALSE(forms.eof());
    EXPECT_EQ(forms.fieldStr("docum_cd"), before);
    forms.next();
    EXPECT_FALSE(forms.eof());
    forms.close();
}

}  // namespace
