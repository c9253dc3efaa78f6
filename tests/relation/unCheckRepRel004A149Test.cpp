// Relation checks of the credit statement A149, the additional-tax computation A150, the
// credit computation A153 of a foreign-invested corporation and the technology-import
// exemption A154: each rule failing once, the amounts that open no rule, a sum whose operand
// is NULL, and the fallback rows.
#include "tests/relation/RelationFixture.h"

namespace {

const std::string Tail = "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";
const std::string A150 = "83|A150|A150(추가납부세액계산서(6)) 서식의 ";
const std::string A107 = "A107(공제감면세액및추가납부세액합계표(을)) 서식의 ";
// The A153 rows carry A101 in their second field, while the A153 fallback row carries A153, so
// this prefix serves only the comparison rows.
const std::string A153 = "83|A101|A153(공제감면세액계산서(4)) 서식의 ";

// A credit above zero asks for A181 and a deducted tax asks for A106. "0" and "0" open neither, as
// NothingAboveZero expects.
std::vector<TRec> creditStatement(const char* credit = "100", const char* deducted = "50") {
    return {{"83A149", {{"invst_dvp_ddct", credit}}}, {"84A149", {{"seqno", "000001"}, {"ddct_tx", deducted}}}};
}

// Additional taxes of 500 (over two part-1 lines), 200 and 300 with codes 71 to 73 of A107.
std::vector<TRec> additionalTaxes(const char* part2 = "200", bool withA107 = true) {
    // The two part-1 lines add to 400 + 100 = 500, compared with code 71. The 84 line is compared
    // with code 72, and the 85 line (seqno 999998) of 300 with code 73.
    std::vector<TRec> r = {{"83A150", {{"seqno", "999999"}, {"addpay_tx", "400"}}},
                           {"83A150", {{"seqno", "999999"}, {"addpay_tx", "100"}}},
                           {"84A150", {{"seqno", "999999"}, {"addpay_tx", part2}}},
                           {"85A150", {{"seqno", "999998"}, {"addpay_tx", "300"}}}};
    // Without A107, one row reports the missing form, then each of codes 71 to 73 is shown as 0
    // against 500, 200 and 300.
    if (withA107) r.push_back({"83A107", {{"b_k2amt71_tx", "500"}, {"b_k2amt72_tx", "200"}, {"b_k2amt73_tx", "300"}}});
    return r;
}

// Type "3" is the only one the cases test; "1" with both amounts off gives no row. The defaults
// agree: base 900 + 100 = 1000, tax 90 + 10 = 100.
std::vector<TRec> foreignInvested(const char* type = "3", const char* base = "1000", const char* tax = "100") {
    return {{"83A100", {{"corp_tp_cd", type}}},
            {"83A101", {{"ass_stdamt2", base}, {"calcul_tx1", tax}}},
            {"83A153", {{"tot_ass_std_amt", "900"}, {"ass_sum", "100"}, {"calcul_tx", "90"}, {"incr_calcul_tx", "10"}}}};
}

std::vector<TRec> exemption(const char* total, const std::vector<TRec>& More = {}) {
    // The 999999 line holds the total compared with A106 code 83. The 000001 line of 5 is not
    // added in, since a total of 70 matches 70.
    std::vector<TRec> r = {{"83A154", {{"seqno", "000001"}, {"exmpt_tx", "5"}}}, {"83A154", {{"seqno", "999999"}, {"exmpt_tx", total}}}};
    r.insert(r.end(), More.begin(), More.end());
    return r;
}

class A149Relation : public RelationTest {};
class A150Relation : public RelationTest {};
class A153Relation : public RelationTest {};
class A154Relation : public RelationTest {};

TEST_P(A149Relation, AgainstA181AndA106) { expectRows(UDF_RepRel_A149, GetParam()); }
TEST_P(A150Relation, AgainstA107) { expectRows(UDF_RepRel_A150, GetParam()); }
TEST_P(A153Relation, AgainstA101) { expectRows(UDF_RepRel_A153, GetParam()); }
TEST_P(A154Relation, AgainstA106) { expectRows(UDF_RepRel_A154, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, A149Relation,
    ::testing::Values(
        RelCase{"Clean",
                [] {
                    // Empty A181 and A106 records are enough here; having them gives no row.
                    std::vector<TRec> r = creditStatement();
                    r.push_back({"83A181", {}});
                    r.push_back({"83A106", {}});
                    return r;
                }(),
                {},
                {}},
        RelCase{"WithoutA181AndA106", creditStatement(), {},
                {"83|A100|A149(세액공제조정명세서(3)) 서식의 연구인력개발비세액공제_공제대상세액(100)이 0보다 큰 경우 "
                 "A181(연구및인력개발비명세서) 서식을 신고해야 합니다.",
                 "83|A149|A149(세액공제조정명세서(3)_당기공제세액 및 이월액계산) 서식의 공제세액과 일치하는 "
                 "A106(공제감면세액및추가납부세액합계표(갑)) 서식의 세액공제_소계-공제세액이 없거나, 서식이 없습니다."}},
        RelCase{"NothingAboveZero", creditStatement("0", "0"), {}, {}},
        RelCase{"Fallback", creditStatement(), {},
                {"83|A149|A149(세액공제조정명세서(3)_당기공제세액 및 이월액계산) 서식의 " + Tail},
                "update bnak1812 set invst_dvp_ddct = 'x'"}),
    relCaseName);

// -200 on the 84 line gives no row though A107 code 72 is 200, so a negative amount is not
// compared. A non-numeric amount gives the fallback row.
INSTANTIATE_TEST_SUITE_P(
    Cases, A150Relation,
    ::testing::Values(
        RelCase{"Clean", additionalTaxes(), {}, {}},
        RelCase{"WithoutA107", additionalTaxes("200", false), {},
                {A150 + "법인세추가납부액(준비금환입)과 일치하는 " + A107 + "준비금환입에 대한 법인세 추가납부-세액이 없거나, 서식이 없습니다.",
                 A150 + "항목(9)법인세추가납부액(준비금환입)(500)과 " + A107 + "준비금환입에 대한 법인세 추가납부(코드71)-세액(0)은 일치해야 합니다.",
                 A150 + "항목(18)법인세추가납부액(소득공제액)(200)과 " + A107 + "소득공제액에 대한 법인세 추가납부(코드72)-세액(0)은 일치해야 합니다.",
                 A150 + "항목(26)법인세추가납부액(공제감면세액)(300)과 " + A107 +
                     "공제감면세액에 대한 법인세 추가납부(코드73)-세액(0)은 일치해야 합니다."}},
        RelCase{"NegativeAmountNotCompared", additionalTaxes("-200"), {}, {}},
        RelCase{"Fallback", additionalTaxes(), {}, {A150 + Tail}, "update bnak1815 set addpay_tx = 'x'"}),
    relCaseName);

// A null ass_sum makes the base 900 + 0 = 900 against 1,000, one row, while the tax 90 + 10 still
// agrees. A calcul_tx of 1.5 gives the fallback row rather than a comparison.
INSTANTIATE_TEST_SUITE_P(
    Cases, A153Relation,
    ::testing::Values(
        RelCase{"Clean", foreignInvested(), {}, {}},
        RelCase{"BothDiffer", foreignInvested("3", "999", "101"), {},
                {A153 + "일반적인_과세표준금액-계+증자분_과세표준금액-계(1,000)가 A101(법인세과세표준및세액조정계산서) 서식의 과세표준금액(999)과 "
                        "일치하지 않습니다.",
                 A153 + "일반적인_산출세액+증자분_산출세액(100)이 A101(법인세과세표준및세액조정계산서) 서식의 산출세액(101)과 일치하지 않습니다."}},
        RelCase{"OtherCorporationTypeNotTested", foreignInvested("1", "999", "101"), {}, {}},
        // A NULL operand no longer blanks its sum: the other one is still compared.
        RelCase{"NullOperandKeepsTheSum", foreignInvested(), {},
                {A153 + "일반적인_과세표준금액-계+증자분_과세표준금액-계(900)가 A101(법인세과세표준및세액조정계산서) 서식의 과세표준금액(1,000)과 "
                        "일치하지 않습니다."},
                "update bnak1819 set ass_sum = null"},
        RelCase{"Fallback", foreignInvested(), {}, {"83|A153|A153(공제감면세액계산서(4)) 서식의 " + Tail},
                "update bnak1819 set calcul_tx = '1.5'"}),
    relCaseName);

// Without the 999999 line no row is written, so only the total opens the rule. A null total gives
// the fallback row instead of counting as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, A154Relation,
    ::testing::Values(
        RelCase{"Clean", exemption("70", {{"83A106", {{"b_k1amt83_ddct", "70"}}}}), {}, {}},
        RelCase{"WithoutA106", exemption("70"), {},
                {"83|A154|A154(기술도입대가에 대한 조세면제 명세서) 서식의 항목(8)면제세액_합계(70)가 '0'보다 큰 경우 "
                 "A106(공제감면세액및추가납부세액합계표(갑)) 서식의 코드(83)기술도입대가에대한조세면세의 항목(7)공제세액(0)과 같아야 합니다."}},
        RelCase{"WithoutTotalsLine", {{"83A154", {{"seqno", "000001"}, {"exmpt_tx", "5"}}}}, {}, {}},
        RelCase{"EmptyTotalEndsIt", exemption("70"), {}, {"83|A154|A154(기술도입대가에대한조세면제명세서) 서식의 " + Tail},
                "update bnak1822 set exmpt_tx = null where seqno = '999999'"}),
    relCaseName);

}  // namespace
