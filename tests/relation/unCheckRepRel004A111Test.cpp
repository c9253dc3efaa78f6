// Relation checks of the revenue statements A111 and A134 and of the penalty-tax computation
// A133: the VAT difference against its details (also on a return without that part), the
// adjusted revenue against A111, penalties compared to the ten-thousandth of a won, the A260
// return, the fallback rows, and the checks that always pass.
#include "tests/relation/RelationFixture.h"

namespace {

const std::string Tail = "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";
const std::string A133 = "83|A133|A133(가산세액계산서) 서식의 ";
const std::string A134 = "83|A134|A134(수입금액조정명세서) 서식의 ";

TRec revenue(const char* total) { return {"83A111", {{"seqno", "999999"}, {"revn_tot_b", total}}}; }
TRec vatDifference(const char* amount) { return {"84A111", {{"vat_deduce", amount}}}; }
TRec differenceDetails(const char* amount) { return {"85A111", {{"seqno", "999999"}, {"revn_deduce_amt", amount}}}; }
TRec adjusted(const char* amount) { return {"83A134", {{"seqno", "999999"}, {"adj_aft_revn_amt", amount}}}; }

// Penalties of 10,000 (code 21) and 300 (code 53) on A133 and on A101.
std::vector<TRec> penalties(const std::vector<TRec>& More = {}) {
    std::vector<TRec> r = {{"83A133", {{"gb_cd", "21"}, {"calcul_tx", "10000"}}},
                           {"83A133", {{"gb_cd", "53"}, {"calcul_tx", "300"}}},
                           {"83A101", {{"bepay_pnlt_tx", "10000"}, {"spclvat_pnlt", "300"}}}};
    r.insert(r.end(), More.begin(), More.end());
    return r;
}

class A111Relation : public RelationTest {};
class A133Relation : public RelationTest {};
class A134Relation : public RelationTest {};

TEST_P(A111Relation, DifferenceAgainstItsDetails) { expectRows(UDF_RepRel_A111, GetParam()); }
TEST_P(A133Relation, PenaltiesAgainstA101) { expectRows(UDF_RepRel_A133, GetParam()); }
TEST_P(A134Relation, AdjustedRevenueAgainstA111) { expectRows(UDF_RepRel_A134, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, A111Relation,
    ::testing::Values(
        RelCase{"Clean", {revenue("5000"), vatDifference("1000"), differenceDetails("1000")}, {}, {}},
        // Without its part on the VAT base the difference total does not convert.
        RelCase{"WithoutTheVatPartEndsIt", {revenue("5000")}, {}, {"83|A111|A111(조정후수입금액명세서) 서식의 " + Tail}},
        RelCase{"NoPositiveDifference", {revenue("5000"), vatDifference("-5")}, {}, {}},
        RelCase{"DetailsWithoutTheirTotal", {revenue("5000"), vatDifference("1000")}, {},
                {"83|A111|84A111(조정후수입금액명세서_부가가치세 과세표준과 수입금액 차액검토) 서식의 차액계(1,000)와 "
                 "85A111(조정후수입금액명세서_수입금액과의차액내역) 서식의 차액금액_계(0)가 일치하지 않습니다."}},
        RelCase{"EmptyDifferenceEndsIt", {revenue("5000"), vatDifference("1000")}, {},
                {"83|A111|A111(조정후수입금액명세서) 서식의 " + Tail}, "update bnak1763 set vat_deduce = null"}),
    relCaseName);

INSTANTIATE_TEST_SUITE_P(
    Cases, A133Relation,
    ::testing::Values(
        RelCase{"Clean", penalties(), {}, {}},
        RelCase{"FractionsAgree", penalties(), {}, {},
                "update bnak1787 set calcul_tx = 10000.4 where gb_cd = '21'; update bnak1752 set bepay_pnlt_tx = 10000.4"},
        // 0.03125 is 312.5 ten-thousandths: held to the nearest, a tie goes to the even 312,
        // the amount of 0.0312.
        RelCase{"HalfATenThousandthToEven", penalties(), {}, {},
                "update bnak1787 set calcul_tx = 0.03125 where gb_cd = '21'; update bnak1752 set bepay_pnlt_tx = 0.0312"},
        RelCase{"FractionsDiffer", penalties(), {},
                {A133 + "각사업연도소득_합계(10,000)이 A101(법인세과세표준및세액조정계산서) 서식의 납부할세액계산_가산세액(코드:20)(10,000)과 "
                        "일치하지 않습니다."},
                "update bnak1787 set calcul_tx = 10000.4 where gb_cd = '21'; update bnak1752 set bepay_pnlt_tx = 10000.3"},
        RelCase{"OnlyTheLinesFiled", {{"83A133", {{"gb_cd", "53"}, {"calcul_tx", "301"}}}, {"83A101", {{"bepay_pnlt_tx", "7"}}}}, {},
                {A133 + "토지등양도소득_계(301)이 A101(법인세과세표준및세액조정계산서) 서식의 토지등양도소득_가산세액(코드:40)(0)과 일치하지 않습니다."}},
        RelCase{"A260ReturnTestsNothing", {{"83A133", {{"gb_cd", "21"}, {"calcul_tx", "5"}}}, {"83A260", {}}}, {}, {}, "", "81A260"},
        RelCase{"Fallback", penalties(), {}, {A133 + Tail}, "update bnak1787 set calcul_tx = 'x' where gb_cd = '53'"}),
    relCaseName);

INSTANTIATE_TEST_SUITE_P(
    Cases, A134Relation,
    ::testing::Values(
        RelCase{"Clean", {adjusted("5000"), revenue("5000")}, {}, {}},
        RelCase{"NoAdjustedRevenueNothingRead", {adjusted("0")}, {}, {}},
        RelCase{"WithoutA111", {adjusted("5000")}, {},
                {A134 + "조정후수입금액_계와 일치하는 A111(조정후수입금액명세서) 서식의 수입금액-합계가 없거나, 서식이 없습니다."}},
        RelCase{"Differs", {adjusted("5000"), revenue("4999")}, {},
                {A134 + "조정후수입금액_계(5,000)가 A111(조정후수입금액명세서) 서식의 수입금액-합계(4,999)와 일치하지 않습니다."}},
        RelCase{"Fallback", {adjusted("5000"), revenue("5000")}, {}, {A134 + Tail}, "update bnak1762 set revn_tot_b = 'x'"}),
    relCaseName);

// The checks that always pass read and write nothing and leave the counter alone.
class AlwaysPass : public RelationTest {};

TEST_F(AlwaysPass, WritesNothing) {
    const TKeys keys = store({{"83A101", {}}});
    for (const Check routine : {UDF_RepRel_A125, UDF_RepRel_A129, UDF_RepRel_A136, UDF_RepRel_A137, UDF_RepRel_A143,
                                UDF_RepRel_A157, UDF_RepRel_A159, UDF_RepRel_A161})
        EXPECT_TRUE(check(routine, keys));
    EXPECT_EQ(seq(), 0);
    EXPECT_EQ(errorRows(), Rows{});
}

}  // namespace
