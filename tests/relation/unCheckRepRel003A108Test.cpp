// Relation check of the special expense statement A108: the minimum-tax disallowances against
// A140, the reserve families against their statements, the special-rule assets against the
// grand total rows of A211 and A212, and the fallback row.
#include "tests/relation/RelationFixture.h"

namespace {

// The form code and label are joined here because every A108 row in this file is filed under
// 83|A108.
const std::string A108 = "83|A108|A108(특별비용조정명세서) 서식의 ";
const std::string Tail = "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// By default, the 100 in reserves equals minimumTax()'s reserve adjustment, and 30 + 70 special
// depreciation equals its depreciation adjustment. The balances of 1000 and 500 are positive, so
// the guarded comparisons run.
TRec expenses(const Values& over = {}) {
    return {"83A108", with({{"tot_lowest_tx_apply", "100"}, {"spec_depr_tot_bal", "1000"}, {"spcl_asset_bal", "500"},
                            {"spec_depr_tot_lowest_tx_apply", "30"}, {"spcl_asset_lowest_tx_apply", "70"}},
                           over)};
}
// Both defaults are 100, matching expenses(). Lowering either one reports its rule, as
// MinimumTaxDisallowancesDiffer shows with 99 and 0.
TRec minimumTax(const char* reserves = "100", const char* depreciation = "100") {
    return {"83A140", {{"resv_adj", reserves}, {"spcl_depr_adj", depreciation}}};
}
// The seqno decides which row of A211 or A212 the special-asset rule reads.
TRec depreciation(const char* kind, const char* seqno, const char* amount) {
    return {kind, {{"seqno", seqno}, {"lowest_tx_apply_defr", amount}}};
}
// A reserve statement with the five amounts 1 to 5 unless given.
TRec reserve(const char* kind, const Values& over = {}) {
    // The defaults 1 to 5 follow the same column order as family(), so a reserve statement and its
    // family agree pair by pair unless overridden.
    return {kind, with({{"comp_addup_amt", "1"}, {"lim_over_amt", "2"}, {"lowest_tx_apply", "3"}, {"loss_no_tot", "4"},
                        {"incm_adj_loss", "5"}},
                       over)};
}
// The five names receive 1 to 5 in argument order: booked, over-limit, minimum-tax, not-deductible
// and deductible amounts.
Values family(const char* a, const char* b, const char* c, const char* d, const char* e) {
    return {{a, "1"}, {b, "2"}, {c, "3"}, {d, "4"}, {e, "5"}};
}
// In clean(), BusinessLoss is merged into A108 and matched by reserve("83A180").
const Values BusinessLoss = family("list_med_ent_corp_cal", "list_med_ent_lim_over", "list_med_ent_lowest_tx_apply",
                                   "list_med_ent_incm_loss_no_tot", "list_med_ent_incm_loss_tot");

// A108 with its A140, both A211 grand total and a detail row, A212 and the business loss
// reserve with A180, all agreeing.
std::vector<TRec> clean(const Values& over = {}, const std::vector<TRec>& More = {}) {
    // In CulturalReserveAfterTheAssets, a lone A211 row 000001 of 40 is reported as 40 against 70.
    // Here, A211 000001 of 40 plus A212 of 30 make the 70 that A108 carries.
    std::vector<TRec> r = {expenses(with(BusinessLoss, over)), minimumTax(),
                           depreciation("83A211", "000002", "70"), depreciation("83A211", "000001", "40"),
                           depreciation("83A212", "000001", "30"), reserve("83A180")};
    // Extra statements follow the base records, for instance a differing A210 reserve.
    r.insert(r.end(), More.begin(), More.end());
    return r;
}

class A108Relation : public RelationTest {};

TEST_P(A108Relation, AgainstTheStatementsBehindIt) { expectRows(UDF_RepRel_A108, GetParam()); }

// NotTestedAtZeroOrBelow omits A140: a reserve total of -5 and balances of 1000 - 1000 = 0 leave
// both guards false. FamilyWithoutItsStatement yields one combined row when A183 is missing.
// FamilyDiffersInEveryPair reports each of the five pairs separately. The cultural case expects
// the asset row before the A223 row. Fallback sets spcl_asset_bal to '5x'.
INSTANTIATE_TEST_SUITE_P(
    Cases, A108Relation,
    ::testing::Values(
        RelCase{"Clean", clean(), {}, {}},
        RelCase{"MinimumTaxDisallowancesDiffer",
                {expenses(), minimumTax("99", "0"), depreciation("83A211", "000001", "70")},
                {},
                {A108 + "준비금계_최저한세적용 손금부인액(100)이 '0'보다 큰 경우 A140(최저한세조정계산서) 서식의 준비금-조정감(99)과 일치해야 합니다.",
                 A108 + "(코드40)특별감가상각비계_차감액(1,000) + (코드46)특례자산감가상각비계_차감액(500)이 '0' 보다 큰 경우 "
                        "A108(특별비용조정명세서) 서식의 특별감가상각비 계_최저한세적용 손금부인액(30) + "
                        "특례자산감가상각비 계_최저한세적용 손금부인액(70)은 A140(최저한세조정계산서) 서식의 특별상각-조정감(0)과 일치해야 합니다."}},
        RelCase{"NotTestedAtZeroOrBelow",
                {expenses({{"tot_lowest_tx_apply", "-5"}, {"spcl_asset_bal", "-1000"}, {"spcl_asset_lowest_tx_apply", "0"}})},
                {},
                {}},
        RelCase{"FamilyWithoutItsStatement",
                clean(family("indir_invest_corp_cal", "indir_invest_lim_over", "indir_invest_lowest_tx_apply",
                             "indir_invest_loss_no_tot", "indir_invest_loss_tot")),
                {},
                {A108 + "사회간접자본투자준비금(회사계상액, 한도초과액, 최저한세적용손금부인액, 손금불산입계, 손금산입계)과 일치하는 "
                        "A183(사회간접자본투자준비금명세서) 서식의 회사계상액, 한도초과액, 최저한세적용에따른손금부인액, 손금불산입계, "
                        "손금산입액이 없거나, 서식이 없습니다."}},
        RelCase{"FamilyDiffersInEveryPair",
                clean(family("list_corp_corp_cal", "list_corp_lim_over", "list_corp_lowest_tx_apply", "list_corp_loss_no_tot",
                             "list_corp_loss_tot"),
                      {reserve("83A210", {{"comp_addup_amt", "6"}, {"lim_over_amt", "7"}, {"lowest_tx_apply", "8"},
                                          {"loss_no_tot", "9"}, {"incm_adj_loss", "10"}})}),
                {},
                {A108 + "주권상장기업등의자사주처분손실준비금_회사계상액(1)이 A210(자사주처분손실준비금명세서) 서식의 회사계상액(6)과 일치하지 않습니다.",
                 A108 + "주권상장기업등의자사주처분손실준비금_한도초과액(2)이 A210(자사주처분손실준비금명세서) 서식의 한도초과액(7)과 일치하지 않습니다.",
                 A108 + "주권상장기업등의자사주처분손실준비금_최저한세적용손금부인액(3)이 A210(자사주처분손실준비금명세서) 서식의 "
                        "최저한세적용에따른손금부인액(8)과 일치하지 않습니다.",
                 A108 + "주권상장기업등의자사주처분손실준비금_손금불산입계(4)가 A210(자사주처분손실준비금명세서) 서식의 손금불산입계(9)와 일치하지 않습니다.",
                 A108 + "주권상장기업등의자사주처분손실준비금_손금산입계(5)가 A210(자사주처분손실준비금명세서) 서식의 손금산입액(10)과 일치하지 않습니다."}},
        RelCase{"CulturalReserveAfterTheAssets",
                {expenses({{"oth_loss_tot", "5"}}), minimumTax(), depreciation("83A211", "000001", "40"),
                 reserve("83A223", {{"comp_addup_amt", "0"}, {"lim_over_amt", "0"}, {"lowest_tx_apply", "0"}, {"loss_no_tot", "0"},
                                    {"incm_adj_loss", "6"}})},
                {},
                {A108 + "특례자산감가상각비 계(70)가 A211(감가상각특례자산감가상각비조정명세서(정률법)) 서식의 "
                        "최저한세적용에따른특례자산감가상각부인액(40) + A212(감가상각특례자산감가상각비조정명세서(정액법)) 서식의 "
                        "최저한세적용에따른특례자산감가상각부인액(0)과 일치하지 않습니다.",
                 A108 + "코드(44)문화사업준비금의 항목(8)손금산입계(5)가 문화사업준비금명세서(A223)의 항목(10) 손금산입액(6)과 일치하지 않습니다."}},
        RelCase{"Fallback", clean(), {}, {A108 + Tail}, "update bnak1759 set spcl_asset_bal = '5x'"}),
    relCaseName);

}  // namespace
