// The database checks of the interim returns: the sum check of an own-computation return,
// the relation check of a previous-year return (A250) and those of an own-computation return
// (A350, A101 with its three tax paths, A112, A115, A116, A140).
#include "tests/relation/RelationFixture.h"

namespace {

// Closing words of the row a check reports when it fails while reading stored records. Cases
// append it to a form's prefix. It is expected wherever a stored amount cannot be converted or a
// statement the check reads is absent.
const std::string Tail = "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// The computation part of an interim return for the half year 2025-01-01 to 2025-06-30.
TRec part(const Values& over = {}) {
    // Overrides are merged over the defaults by `with`, so a case names only the fields it
    // changes. The default period is the first half of the header's business year, 20250101 to
    // 20251231, as the PeriodStartsLater and PeriodIsTheWholeYear rows show.
    return {"83A250", with({{"corp_tp_cd", "1"}, {"corp_kd_cd", "30"}, {"interm_ass_fr_dt", "20250101"},
                            {"interm_ass_to_dt", "20250630"}}, over)};
}
// The credit and the total deduction carry the same amount, so the only comparison a case can
// break is the one with temp_ivst_txddct of the computation part. credit("0") still writes an A165
// record, which ApplicationWithoutCredit needs.
TRec credit(const char* amount) { return {"83A165", {{"temp_ivst_tx", amount}, {"tot_ddct_amt", amount}}}; }

// Prefix of every row raised against the computation part: record kind 83, form code and title,
// with the message body appended after it.
const std::string A250 = "83|A250|A250(법인세중간예납신고납부계산서) 서식의 ";

class A250Relation : public RelationTest {};
// Each case stores its records and header, then compares the rows UDF_RepRel_A250 reports with the
// listed ones under the header kind given last.
TEST_P(A250Relation, AgainstTheHeaderAndTheCredit) { expectRows(UDF_RepRel_A250, GetParam()); }

// RelCase fields as used here: name, records, header overrides, expected rows, an SQL statement
// run after storing, header kind, and optionally a registration number. Digits four and five
// decide the foreign checks: 84 with type 1 is reported, 84 with type 3 is not, and the default
// number (81) with type 2 is reported. Kind 60 may use business code 999999, kind 30 may not. A
// credit of -1 still demands A165, a zero credit forbids it, and with no computation part the
// start date reads empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, A250Relation,
    ::testing::Values(
        RelCase{"Clean", {part()}, {}, {}, "", "81A250"},
        RelCase{"ForeignTypeWithoutItsNumber", {part({{"corp_tp_cd", "2"}})}, {},
                {"83|A100|A100(법인세신고공통) 서식의 사업자등록번호 4번째의 2자리(81)가 '84'가 아닌 경우 "
                 "A100(법인세 신고공통)의 법인구분(2)은 '2:외국법인'이면 오류입니다."},
                "", "81A250"},
        RelCase{"ForeignNumberOfADomesticType", {part()}, {},
                {"83|A100|A100(법인세신고공통) 서식의 사업자등록번호 4번째의 2자리(84)가 '84'일 경우 "
                 "A100(법인세 신고공통)의 법인구분(1)은 '2:외국법인' 또는 '3:외투법인'입니다."},
                "", "81A250", "1018412345"},
        RelCase{"ForeignNumberOfAForeignInvestedType", {part({{"corp_tp_cd", "3"}})}, {}, {}, "", "81A250", "1018412345"},
        RelCase{"NoBusinessOfItsOwn", {part({{"corp_kd_cd", "60"}})}, {{"main_busntp_cd", "999999"}}, {}, "", "81A250"},
        RelCase{"NoBusinessCodeForAnOtherKind", {part()}, {{"main_busntp_cd", "999999"}},
                {"81|A250|A250(법인세신고공통) 서식의 주업종코드(999999)는 없는 코드입니다."}, "", "81A250"},
        RelCase{"PeriodStartsLater", {part({{"interm_ass_fr_dt", "20250201"}, {"interm_ass_to_dt", "20251231"}})}, {},
                {A250 + "중간예납기간(시작일자)(20250201)가 A250(법인세신고공통) 서식의 사업년도(시작일자)(20250101)와 일치하지 않습니다."},
                "", "81A250"},
        RelCase{"PeriodIsTheWholeYear", {part({{"interm_ass_to_dt", "20251231"}})}, {},
                {A250 + "중간예납기간(종료일자)(20251231)와 A250(법인세신고공통) 서식의 사업년도(종료일자)(20251231)는 일치할 수 없습니다."},
                "", "81A250"},
        RelCase{"CreditClaimed", {part({{"temp_ivst_txddct", "500000"}}), credit("500000")}, {}, {}, "", "81A250"},
        RelCase{"CreditOtherThanClaimed", {part({{"temp_ivst_txddct", "1500000"}}), credit("400000")}, {},
                {A250 + "임시투자세액공제액(1,500,000)이 A165(세액공제신청서) 서식의 임시투자세액공제_공제세액(400,000)과 일치하지 않습니다."},
                "", "81A250"},
        RelCase{"NegativeCreditWithoutApplication", {part({{"temp_ivst_txddct", "-1"}})}, {},
                {A250 + "임시투자세액공제액(-1)이 입력되면 A165(세액공제신청서) 서식을 작성하셔야 합니다."}, "", "81A250"},
        RelCase{"ApplicationWithoutCredit", {part(), credit("0")}, {},
                {A250 + "임시투자세액공제액이 '0'이면 A165(세액공제신청서) 서식을 작성하지 않아야 합니다."}, "", "81A250"},
        RelCase{"NoComputationPart", {}, {},
                {A250 + "중간예납기간(시작일자)()가 A250(법인세신고공통) 서식의 사업년도(시작일자)(20250101)와 일치하지 않습니다."},
                "", "81A250"},
        RelCase{"CreditThatIsNoNumber", {part()}, {}, {A250 + Tail},
                "update bnak1852 set temp_ivst_txddct = 'x'", "81A250"}),
    relCaseName);

// An own-computation return whose computation part agrees with A101: a base of 100,000,000,
// 10,000,000 of tax less 300 of reductions and 200 withheld, 100 of penalty tax.
TRec ownPart(const Values& over = {}) {
    // The amounts satisfy 10,000,000 - 300 - 200 + 100 = 9,999,600, which is both the amount
    // payable and the tax paid, with no instalment. Base, reductions, withheld and penalty mirror
    // a101(), so the clean case raises nothing.
    return {"83A350", with({{"corp_tp_cd", "1"}, {"corp_kd_cd", "30"}, {"interm_ass_fr_dt", "20250101"},
                            {"interm_ass_to_dt", "20250630"}, {"ass_stdamt", "100000000"}, {"bf_calcul_tx", "10000000"},
                            {"bf_ddct_tx", "300"}, {"bf_prpaid_withhd", "200"}, {"pnlt_tx_corp", "100"},
                            {"bepay_tx_corp", "9999600"}, {"instpay_tx", "0"}, {"pay_tx", "9999600"}}, over)};
}
// The reductions are split into two parts, 200 + 100, whose sum must equal ownPart's bf_ddct_tx of
// 300. The other amounts match ownPart one for one.
TRec a101(const Values& over = {}) {
    return {"83A101", with({{"ass_stdamt2", "100000000"}, {"tot_calcul_tx", "10000000"}, {"bepay_ddcttx_ga", "200"},
                            {"bepay_ddcttx_na", "100"}, {"prpaid_withhd", "200"}, {"bepay_pnlt_tx", "100"},
                            {"bal_bepay_tx_tot", "9999600"}, {"bal_pay_tx", "9999600"}}, over)};
}

const std::string A350 = "83|A350|A350(법인세중간예납신고납부계산서) 서식의 ";
// Middle part of a comparison row, placed between the A350 amount and the A101 amount it is held
// against.
const std::string OfA101 = "A101(법인세과세표준 및 세액조정계산서) 서식의 ";

class A350Relation : public RelationTest {};
// Runs UDF_RepRel_A350 and compares its rows with each case's list.
TEST_P(A350Relation, AgainstTheHeaderAndA101) { expectRows(UDF_RepRel_A350, GetParam()); }

// Both payable lines are compared with A101, so Payables gives two rows. When A101's balance is a
// refund of -300,000, both payable comparisons are skipped, but the instalment of 5 is still held
// against A101's instalment total of 0. Without A101 the base is compared with 0; the other
// amounts are zeroed so that only this row appears. Setting ass_stdamt2 to '1.5' makes the read of
// A101 fail and gives the exception row.
INSTANTIATE_TEST_SUITE_P(
    Cases, A350Relation,
    ::testing::Values(
        RelCase{"Clean", {ownPart(), a101()}, {}, {}, "", "81A350"},
        RelCase{"UnknownBusinessCode", {ownPart(), a101()}, {{"main_busntp_cd", "000000"}},
                {"81|A350|A350(법인세신고공통) 서식의 주업종코드(000000)는 없는 코드입니다."}, "", "81A350"},
        RelCase{"TaxBase", {ownPart({{"ass_stdamt", "99999999"}}), a101()}, {},
                {A350 + "과세표준(99,999,999)이 " + OfA101 + "과세표준2(100,000,000)와 일치하지 않습니다."}, "", "81A350"},
        RelCase{"ReductionsOfTwoParts", {ownPart({{"bf_ddct_tx", "301"}}), a101()}, {},
                {A350 + "공제감면세액(301)이 " + OfA101 + "공제감면세액(ㄱ)(200) + 공제감면세액(ㄴ)(100)과 일치하지 않습니다."}, "",
                "81A350"},
        RelCase{"Payables", {ownPart({{"bepay_tx_corp", "1"}, {"pay_tx", "1"}}), a101()}, {},
                {A350 + "납부할세액계(1)가 " + OfA101 + "차감납부할세액(9,999,600)과 일치하지 않습니다.",
                 A350 + "납부세액(1)이 " + OfA101 + "차감납부세액_계(9,999,600)와 일치하지 않습니다."},
                "", "81A350"},
        RelCase{"RefundSkipsThePayablesButNotTheInstalment",
                {ownPart({{"bepay_tx_corp", "0"}, {"pay_tx", "0"}, {"instpay_tx", "5"}}),
                 a101({{"bal_bepay_tx_tot", "-300000"}, {"bal_pay_tx", "-300000"}})},
                {}, {A350 + "분납세액(5)이 " + OfA101 + "분납할세액_계(0)와 일치하지 않습니다."}, "", "81A350"},
        RelCase{"WithoutA101", {ownPart({{"bf_calcul_tx", "0"}, {"bf_ddct_tx", "0"}, {"bf_prpaid_withhd", "0"},
                                          {"pnlt_tx_corp", "0"}, {"bepay_tx_corp", "0"}, {"pay_tx", "0"}})},
                {}, {A350 + "과세표준(100,000,000)이 " + OfA101 + "과세표준2(0)와 일치하지 않습니다."}, "", "81A350"},
        RelCase{"A101AmountThatIsNoNumber", {ownPart(), a101()}, {}, {A350 + Tail},
                "update bnak1752 set ass_stdamt2 = '1.5'", "81A350"}),
    relCaseName);

// A101 of an own-computation return for the three tax paths: K (a corporation taxed on its
// net income), P (business years from 2003 to 2004) and G (from 2005, at the rates of the
// business year). The income statement shows A101's net profit (0).
RelCase taxCase(const char* name, const char* kind, const char* start, const char* base, const char* rate,
                const char* tax, Rows rows) {
    // The business year ends on 31 December of the start's year: "20090401" gives "20091231".
    // Withheld tax and penalty are zeroed so the other A101 rules stay quiet, and an empty A115
    // record supplies the income statement.
    return RelCase{name,
                   {a101({{"ass_stdamt2", base}, {"calcul_tx_rt1_t", rate}, {"calcul_tx1", tax}, {"prpaid_withhd", "0"},
                         {"bepay_pnlt_tx", "0"}}),
                    ownPart({{"corp_kd_cd", kind}}), {"83A115", {}}},
                   {{"busn_year_fr_dt", start}, {"busn_year_to_dt", std::string(start).substr(0, 4) + "1231"}},
                   std::move(rows), "", "81A350"};
}

// Prefix of rows raised against A101 itself, used by the tax paths and the statement checks below.
const std::string A101 = "83|A101|A101(법인세과세표준및세액조정계산서) 서식의 ";
// Row expected when the computed tax falls outside the allowed range. The check allows 1,000 won
// on either side of the half-year tax: 5,000,000 gives 4,999,000 to 5,001,000. The bounds are
// passed already formatted with separators.
std::string taxRange(const char* tax, const char* low, const char* high) {
    return A101 + "산출세액계산_산출세액(코드:12)(" + tax + ")은 사업년도월수, 과세표준금액 및 세율에 따라 계산된 금액(" + low +
           " ~ " + high + ")의 범위내에 있어야 합니다.";
}

class A101TaxPaths : public RelationTest {};
// Rates are given in hundredths of a percent: "1000" is 10 % and "2000" is 20 %, as the expected
// rows print them.
TEST_P(A101TaxPaths, RateAndTaxOfTheAnnualisedBase) { expectRows(UDF_RepRel201_A101, GetParam()); }

// The base is annualised as base × 12 / 6 months, taxed by brackets and halved. G 2010 above the
// bracket: 150,000,000 becomes 300,000,000; 20,000,000 + 20 % of 100,000,000 = 40,000,000, half
// 20,000,000. G 2009 at 11 % and 22 % likewise gives 22,000,000. P 2004 above: 120,000,000 gives
// 15,000,000 + 27 % of 20,000,000 = 20,400,000, half 10,200,000. K: 20,000,000 × 12 % = 2,400,000,
// half 1,200,000. A wrong rate gives only its rate row, even with a tax of 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, A101TaxPaths,
    ::testing::Values(
        // G, 2010: 10 % up to 200,000,000, 20 % above; half a year of a quarter of the bracket
        taxCase("G_BelowTheBracket", "30", "20100101", "50000000", "1000", "5000000", {}),
        taxCase("G_TaxAtTheUpperBound", "30", "20100101", "50000000", "1000", "5001000", {}),
        taxCase("G_TaxBeyondTheBound", "30", "20100101", "50000000", "1000", "5001001",
                {taxRange("5,001,001", "4,999,000", "5,001,000")}),
        taxCase("G_AtTheBracket", "30", "20100101", "100000000", "1000", "10000000", {}),
        taxCase("G_AboveTheBracket", "30", "20100101", "150000000", "2000", "20000000", {}),
        taxCase("G_WrongRateOnly", "30", "20100101", "50000000", "2000", "1",
                {A101 + "과세표준금액(50,000,000) x 12 / 월수(6) 의 금액(100,000,000)이 2억 이하인 경우 "
                        "산출세액계산_세율(코드:11)(20%)은 '10%'이어야 합니다."}),
        taxCase("G_ZeroBase", "30", "20100101", "0", "0", "0", {}),
        taxCase("G_ZeroBaseWithARate", "30", "20100101", "0", "1000", "0",
                {A101 + "과세표준금액(0)이 '0'이하인 경우 사업년도 시작년월이 '2005년1월1일' 이후 부터 "
                        "산출세액계산_세율(코드:11)(10%)은 '0%'이어야 합니다."}),
        taxCase("G_2009", "30", "20090401", "150000000", "2200", "22000000", {}),
        // 2007: 13 % up to 100,000,000. 13 / 100 is taken first and comes out just below 0.13 in
        // extended precision, so 13 % of 1,800 is cut to 233 and its half to 116.
        taxCase("G_RateOverAHundredFirst", "30", "20070101", "900", "1300", "1116", {}),
        taxCase("G_RateOverAHundredFirstOneWonMore", "30", "20070101", "900", "1300", "1117",
                {taxRange("1,117", "-884", "1,116")}),
        // P, 2004: 15 % up to 100,000,000, 27 % above
        taxCase("P_BelowTheBracket", "30", "20040101", "40000000", "1500", "6000000", {}),
        taxCase("P_AboveTheBracket", "30", "20040101", "60000000", "2700", "10200000", {}),
        taxCase("P_UpperRateBelowTheBracket", "30", "20040101", "40000000", "2700", "6000000",
                {A101 + "과세표준금액(40,000,000) x 12 / 월수(6) 의 금액(80,000,000)이 1억 이하인 경우 "
                        "산출세액계산_세율(코드:11)(27%)은 '15%'이어야 합니다."}),
        taxCase("P_ZeroBaseWithATax", "30", "20040101", "0", "0", "5",
                {A101 + "과세표준금액(0)이 '0'이하인 경우 산출세액계산_산출세액(코드:12)(5)은 '0'이어야 합니다."}),
        // K: 12 % of the annualised base
        taxCase("K_NetIncomeCorporation", "50", "20100101", "10000000", "1200", "1200000", {}),
        taxCase("K_OtherRate", "50", "20100101", "10000000", "1000", "1200000",
                {A101 + "과세표준금액(10,000,000)이 '0'보다 큰 경우 산출세액계산_세율(코드:11)(10%)은 '12%'이어야 합니다."}),
        // before 2003 nothing is tested
        taxCase("Before2003", "30", "20020101", "10000000", "3333", "1", {})),
    relCaseName);

class A101Relation : public RelationTest {};
// Same check function as A101TaxPaths, but the cases come from netProfit, where the base is 0 and
// no rate or tax is set, so the tax rules have nothing to report.
TEST_P(A101Relation, AgainstTheStatementsAndTheSchedules) { expectRows(UDF_RepRel201_A101, GetParam()); }

// A101 with a net profit of 70 and no tax base, the statement showing the same profit.
std::vector<TRec> netProfit(const Values& over = {}, std::vector<TRec> more = {{"83A115", {{"b_s1amt82", "70"}}}},
                            const char* kind = "30") {
    // Overrides are merged over netProfit's own settings, so a case can change the profit or
    // restore the withheld and penalty amounts that are zeroed here.
    std::vector<TRec> r = {a101(with({{"netpl", "70"}, {"ass_stdamt2", "0"}, {"prpaid_withhd", "0"}, {"bepay_pnlt_tx", "0"}}, over)),
                           ownPart({{"corp_kd_cd", kind}})};
    // Extra records follow the two parts. Passing an empty list drops the A115 statement, which
    // StatementMissing uses to provoke the exception row.
    r.insert(r.end(), more.begin(), more.end());
    return r;
}

// A profit of 71 against the statement's 70 gives one row. With business code 651100 the profit is
// compared with A116's b_s2amt73 instead. Kind 60 with code 999999 needs no statement. Withheld
// 200 against A159's 150 plus A160's 0, and penalty 100 against A133's 90 for gb_cd 21, each give
// one row. Additions of 5 without A102 give the A102 row.
INSTANTIATE_TEST_SUITE_P(
    Cases, A101Relation,
    ::testing::Values(
        RelCase{"NetProfitAgrees", netProfit(), {}, {}, "", "81A350"},
        RelCase{"NetProfitOfTheGeneralStatement", netProfit({{"netpl", "71"}}), {},
                {A101 + "결산서상당기순손익(71)이 A115(표준손익계산서) 서식의 당기순이익(70)과 일치하지 않습니다."}, "", "81A350"},
        RelCase{"NetProfitOfTheFinancialStatement", netProfit({}, {{"83A116", {{"b_s2amt73", "69"}}}}),
                {{"main_busntp_cd", "651100"}},
                {A101 + "결산서상당기순손익(70)이 A116(표준손익계산서) 서식의 당기순이익(69)과 일치하지 않습니다."}, "", "81A350"},
        RelCase{"NoBusinessOfItsOwnWithoutStatement", netProfit({}, {}, "60"), {{"main_busntp_cd", "999999"}}, {}, "",
                "81A350"},
        RelCase{"StatementMissing", netProfit({}, {}), {}, {A101 + Tail}, "", "81A350"},
        RelCase{"AdditionsWithoutA102", netProfit({{"incm_adj_prof", "5"}}), {},
                {A101 + "소득조정금액_익금산입과 일치하는 A102(소득금액조정합계표) 서식의 익금산입 및 손금불산입 합계금액이 없거나, "
                        "서식이 없습니다."},
                "", "81A350"},
        RelCase{"WithheldWithoutStatements", netProfit({{"prpaid_withhd", "-200"}}), {},
                {A101 + "원천납부세액 이 '0' 보다 클 경우 A159(원천납부세액명세서(갑)), A160(원천납부세액명세서(을)) 서식 중 "
                        "하나 이상 존재 해야합니다."},
                "", "81A350"},
        RelCase{"WithheldOtherThanTheStatements",
                netProfit({{"prpaid_withhd", "200"}}, {{"83A115", {{"b_s1amt82", "70"}}}, {"83A159", {{"seqno", "999999"}, {"corptx", "150"}}}}),
                {},
                {A101 + "원천납부세액(200)이 A159(원천납부세액명세서(갑)) 서식의 법인세 합계(150) + "
                        "A160(원천납부세액명세서(을)) 서식의 법인세 합계(0) 와 일치하지 않습니다."},
                "", "81A350"},
        RelCase{"PenaltyTaxOfA133", netProfit({{"bepay_pnlt_tx", "100"}}, {{"83A115", {{"b_s1amt82", "70"}}}, {"83A133", {{"gb_cd", "21"}, {"calcul_tx", "90"}}}}),
                {}, {A101 + "납부할세액가산세액(100)이 A133(가산세액계산서) 서식의 가산세액(90)과 일치하지 않습니다."}, "", "81A350"}),
    relCaseName);

// Statements of an own-computation return.
TRec kindOf(const char* kind) { return ownPart({{"corp_kd_cd", kind}}); }
// An A102 record of gubun 1 and seqno 999999 carries the additions total that the tax expense
// rules of A115 and A116 use as their ceiling.
TRec additions(const char* amount) { return {"83A102", {{"gubun", "1"}, {"seqno", "999999"}, {"amt", amount}}}; }

// These classes only give each suite a name; each reuses RelationTest and differs only in the
// check function its TEST_P calls.
class A112Relation : public RelationTest {};
class A115Relation : public RelationTest {};
class A116Relation : public RelationTest {};
class A140Relation : public RelationTest {};
TEST_P(A112Relation, AssetsAgainstLiabilitiesAndEquity) { expectRows(UDF_RepRel201_A112, GetParam()); }
TEST_P(A115Relation, CostsAndTaxExpense) { expectRows(UDF_RepRel201_A115, GetParam()); }
TEST_P(A116Relation, TaxExpense) { expectRows(UDF_RepRel201_A116, GetParam()); }
TEST_P(A140Relation, AgainstA101AndA231) { expectRows(UDF_RepRel201_A140, GetParam()); }

// Total assets b_d1amt72 must equal A113's liabilities and equity b_d2amt66; one won off gives a
// row. Without A113 the check fails while reading and reports the exception row under A112's
// prefix.
INSTANTIATE_TEST_SUITE_P(
    Cases, A112Relation,
    ::testing::Values(
        RelCase{"Balanced", {{"83A112", {{"b_d1amt72", "1000000"}}}, {"83A113", {{"b_d2amt66", "1000000"}}}}, {}, {}, "", "81A350"},
        RelCase{"OffByOne", {{"83A112", {{"b_d1amt72", "1000000"}}}, {"83A113", {{"b_d2amt66", "999999"}}}}, {},
                {"83|A112|A112(표준대차대조표(일반법인_자산)) 서식의 자산총계(1,000,000)와 A113(표준대차대조표(일반법인_부채자본)) "
                 "서식의 부채와 자본총계(999,999)가 일치하지 않습니다."},
                "", "81A350"},
        RelCase{"WithoutA113", {{"83A112", {{"b_d1amt72", "1000000"}}}}, {},
                {"83|A112|A112(표준대차대조표(일반법인_자산)) 서식의 " + Tail}, "", "81A350"}),
    relCaseName);

// A115 rows carry a rule code in brackets after the form. This prefix belongs to rule 83A115305,
// the tax expense rule; the cost rule's row writes 83A115301 in full.
const std::string A115 = "83|A115|[83A115305]A115(표준손익계산서(일반법인)) 서식의 ";
// Cost b_s1amt16 must equal the sum of six cost statements, A117 to A122, with absent ones
// counting 0, so 60 in A117 alone balances it. Tax expense b_s1amt81 may not exceed A102's
// additions: 51 over 50 fails. Kind 50, or any A231 record, lifts that rule.
INSTANTIATE_TEST_SUITE_P(
    Cases, A115Relation,
    ::testing::Values(
        RelCase{"CostOfA117Alone", {{"83A115", {{"b_s1amt16", "60"}, {"b_s1amt81", "50"}}}, {"83A117", {{"b_b1amt34", "60"}}},
                                    kindOf("30"), additions("50")}, {}, {}, "", "81A350"},
        RelCase{"CostDiffers", {{"83A115", {{"b_s1amt16", "61"}}}, {"83A117", {{"b_b1amt34", "60"}}}, kindOf("30")}, {},
                {"83|A115|[83A115301]A115(표준손익계산서(일반법인)) 서식의 당기총원가(61)가 A117(제조원가명세서)의 당기제품제조원가(60) + "
                 "A118(공사원가명세서)의 당기공사원가(0) + A119(임대원가명세서)의 임대원가(0) + A120(분양원가명세서)의 당기완성주택등공사비(0) + "
                 "A121(운송원가명세서)의 당기총운송원가(0) + A122(기타원가명세서)의 당기총원가(0)와 일치하지 않습니다."},
                "", "81A350"},
        RelCase{"TaxExpenseAboveTheAdditions", {{"83A115", {{"b_s1amt81", "51"}}}, kindOf("30"), additions("50")}, {},
                {A115 + "코드81.법인세비용(51)은 A102(소득금액조정합계표) 서식의 익금산입및손금불산입의 합계금액(50)보다 작거나 같아야 합니다."},
                "", "81A350"},
        RelCase{"TaxExpenseOfANetIncomeCorporation", {{"83A115", {{"b_s1amt81", "51"}}}, kindOf("50")}, {}, {}, "", "81A350"},
        RelCase{"TaxExpenseWithAShipProfit", {{"83A115", {{"b_s1amt81", "51"}}}, kindOf("30"), {"83A231", {{"seqno", "999999"}}}},
                {}, {}, "", "81A350"}),
    relCaseName);

// A116's tax expense b_s2amt72 is held to the same ceiling. With no A102 the ceiling is 0, so even
// 1 fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, A116Relation,
    ::testing::Values(
        RelCase{"TaxExpenseWithinTheAdditions", {{"83A116", {{"b_s2amt72", "50"}}}, kindOf("30"), additions("50")}, {}, {}, "",
                "81A350"},
        RelCase{"TaxExpenseWithoutA102", {{"83A116", {{"b_s2amt72", "1"}}}}, {},
                {"83|A116|A116(표준손익계산서(금융법인)) 서식의 코드72.법인세비용(1)은 A102(소득금액조정합계표) 서식의 "
                 "익금산입및손금불산입의 합계금액(0)보다 작거나 같아야 합니다."},
                "", "81A350"}),
    relCaseName);

// A140 whose columns agree with A101: donations over the limit of 5,000,000 and a computed
// tax of 1,000,000.
TRec a140(const Values& over = {}) {
    // The excess donation is set in both the post-reduction and the minimum-tax columns, and each
    // is compared with A101's donor_exlimit. calcul_adj_aft is compared with A101's tot_calcul_tx.
    return {"83A140", with({{"donate_exmpt_aft", "5000000"}, {"donate_lowest_bound", "5000000"},
                            {"calcul_adj_aft", "1000000"}, {"ass_std_lowest_bound", "100000000000"}}, over)};
}
const std::string A140 = "83|A101|A140(최저한세조정계산서) 서식의 ";
const std::string A101Of = "A101(법인세과세표준및세액조정계산서) 서식의 ";

// The computed tax may differ by 10 won either way: 1,000,010 passes and 1,000,011 fails. For kind
// 40 the same gap raises nothing. Setting donate_exmpt_aft to 'x' by SQL makes the read fail, and
// that exception row names A140 under its own code.
INSTANTIATE_TEST_SUITE_P(
    Cases, A140Relation,
    ::testing::Values(
        RelCase{"Agrees", {a140(), a101({{"donor_exlimit", "5000000"}, {"tot_calcul_tx", "1000000"}}), kindOf("30")}, {}, {},
                "", "81A350"},
        RelCase{"DonationOfTheMinimumTaxColumn",
                {a140({{"donate_lowest_bound", "4000000"}}), a101({{"donor_exlimit", "5000000"}, {"tot_calcul_tx", "1000000"}}),
                 kindOf("30")},
                {},
                {A140 + "기부금한도초과-감면후세액(5,000,000) 또는, 기부금한도초과-최저한세(4,000,000)가 " + A101Of +
                 "기부금한도초과금액(5,000,000)과 일치하지 않습니다."},
                "", "81A350"},
        RelCase{"ComputedTaxTenWonOff",
                {a140(), a101({{"donor_exlimit", "5000000"}, {"tot_calcul_tx", "1000010"}}), kindOf("30")}, {}, {}, "", "81A350"},
        RelCase{"ComputedTaxElevenWonOff",
                {a140(), a101({{"donor_exlimit", "5000000"}, {"tot_calcul_tx", "1000011"}}), kindOf("30")}, {},
                {A140 + "산출세액-조정후세액(1,000,000)이 " + A101Of + "산출세액_합계(1,000,011)±10(허용오차)와 일치하지 않습니다."},
                "", "81A350"},
        RelCase{"KindFortyWithASmallBase",
                {a140(), a101({{"donor_exlimit", "5000000"}, {"tot_calcul_tx", "1000011"}}), kindOf("40")}, {}, {}, "", "81A350"},
        RelCase{"AmountThatIsNoNumber", {a140(), a101({{"donor_exlimit", "5000000"}}), kindOf("30")}, {},
                {"83|A140|A140(최저한세조정계산서) 서식의 " + Tail}, "update bnak1799 set donate_exmpt_aft = 'x'", "81A350"}),
    relCaseName);

// The sum check of an own-computation return.
class A350Sum : public RelationTest {};
// Runs the sum check, which covers A133's penalty parts and the header's business year.
TEST_P(A350Sum, PenaltyPartsAndBusinessYear) { expectRows(UDF_DBSum201_A350, GetParam()); }

// Expected when 84A133 rows exist but there is no 83A133 row. Two such rows still give one row.
const std::string A133Rel = "81|A100|A133(가산세액계산서) 서식의 테이블관계 점검중 오류가 발생했습니다.  각 사업연도 소득에 대한 "
                            "법인세분 또는 토지 등 양도소득에 대한 법인세분의 항목이 한 건도 없이  과소신고 산출세액 및 "
                            "초과환급 신고세액 계산란에 자료가 입력될 수 없습니다.";

// The year rule applies only when an 83A100 record carries busn_year_fg 2; without it the same
// short year passes. A year running into 2010 passes. An end date with letters makes the
// conversion fail and gives the sum exception row.
INSTANTIATE_TEST_SUITE_P(
    Cases, A350Sum,
    ::testing::Values(
        RelCase{"NoPenalty", {ownPart()}, {}, {}, "", "81A350"},
        RelCase{"BothPartsOfA133", {ownPart(), {"83A133", {{"gb_cd", "21"}}}, {"84A133", {}}}, {}, {}, "", "81A350"},
        RelCase{"UnderReportedWithoutPenaltyRows", {ownPart(), {"84A133", {}}, {"84A133", {}}}, {}, {A133Rel}, "", "81A350"},
        RelCase{"YearEndingBeforeDecemberIsNotReadOnAnInterimReturn", {ownPart()},
                {{"busn_year_fr_dt", "20090701"}, {"busn_year_to_dt", "20091130"}}, {}, "", "81A350"},
        RelCase{"YearEndingBeforeDecemberWithTheRegularFlag", {ownPart(), {"83A100", {{"busn_year_fg", "2"}}}},
                {{"busn_year_fr_dt", "20090701"}, {"busn_year_to_dt", "20091130"}},
                {"81|A100|A100(법인세 신고공통)서식의 사업연도종료년월(200911)이 사업연도시작년월(200907)보다 커야 합니다."}, "",
                "81A350"},
        RelCase{"YearIntoTheNextYear", {ownPart(), {"83A100", {{"busn_year_fg", "2"}}}},
                {{"busn_year_fr_dt", "20090701"}, {"busn_year_to_dt", "20100630"}}, {}, "", "81A350"},
        RelCase{"DatesThatAreNoNumbers", {ownPart(), {"83A100", {{"busn_year_fg", "2"}}}}, {{"busn_year_to_dt", "2009AB30"}},
                {"81|A100|A100(법인세 신고공통) 서식의 합계관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다."},
                "", "81A350"}),
    relCaseName);

TEST_F(A350Sum, LeavesTheDateSeparatorADash) {
    // Setting '/' first means the final expectation proves the check itself sets '-', not merely
    // that nothing changed it.
    DateSeparator = '/';
    const TKeys keys = storeCase(RelCase{"", {ownPart()}, {}, {}, "", "81A350"});
    // The clean own-computation part must pass the sum check whatever separator was set before.
    EXPECT_TRUE(check(UDF_DBSum201_A350, keys, "A350"));
    EXPECT_EQ(DateSeparator, '-');
}

}  // namespace
