// The record checks of the two interim returns: the header shared by both (81A250, 81A350),
// the computation on each basis (83A250, 83A350), the credit application of the previous-year
// return (83A165) and the tax computation of the own-computation return (83A101).
#include <cstdint>

#include "base/TaxRates.h"
#include "tests/interim/InterimKindFixture.h"

namespace {

// Items hold amounts as plain decimal digits, such as 13000000; the expected rows spell them with
// commas.
std::string amt(int64_t v) { return std::to_string(v); }


class InterimHeaderChecks : public InterimKindTest {
protected:
    // A complete valid header shared by both kinds: business year 2024, tax month 202412 equal to
    // the year's end month, filing kind 3 and taxpayer kind 8. Cases change only the fields they
    // test.
    const Values clean{{"txtp_cd", "31"},           {"ass_yymm_fr", "202412"},        {"resid_busnid", "1248100998"},
                       {"rtn_tp", "3"},             {"rtn_serial_no", "1"},           {"serial_no", "1"},
                       {"txpayer_tp", "8"},         {"user_id", "tester"},            {"submit_yymm", "202408"},
                       {"trade_nm1", "주식회사 다온"}, {"rprsnt_nm", "홍길동"},         {"busn_addr", "서울시 중구"},
                       {"busn_telno", "02-123-4567"}, {"email_addr", "tax@daon.kr"},  {"busn_cond_nm", "제조"},
                       {"busn_item_nm", "기계부품"},  {"main_busntp_cd", "292100"},   {"busn_year_fr_dt", "20240101"},
                       {"busn_year_to_dt", "20241231"}, {"write_dt", "20240825"},     {"tax_prog_cd", "1001"}};
};

TEST_F(InterimHeaderChecks, PreviousYearHeader) {
    use("81A250");
    // Ending shared by the agent-number and agent-code rows; the number's row comes first in the
    // expected list.
    const std::string digitsOnly = "가 올바르게 입력되지 않았습니다. \"-\" 기호나 특수문자는 허용하지 않습니다.";
    // Case fields: name, values, whether the check passes, expected rows, and an optional map for
    // values such as the invalid dates 20240230 and 20240001. In "a year and a day" and "six
    // months" the tax month moves with the end date, since it must equal the end month, so only
    // the period row appears. An end before the start also breaks the six-month minimum, giving
    // two rows. Business code 999999 does not excuse an empty item name.
    runCases(K, UDF_RecSum_81A250, {
        {"clean", clean, true, {}},
        {"tax code", with(clean, {{"txtp_cd", "32"}}), false, {P() + "세목구분(32)은 '31'이어야 합니다."}},
        {"tax month not the end of the business year", with(clean, {{"ass_yymm_fr", "202406"}}), false,
         {P() + "과세년월(202406)은 현 사업년도의 사업년도 종료년월 (202412) 이어야 합니다."}},
        {"registration number", with(clean, {{"resid_busnid", "1231000998"}}), false,
         {P() + "사업자등록번호(1231000998)의 4번째부터 2개의 번호는 81,82,84,86,87,88 중 하나 이어야 합니다."}},
        {"a regular filing kind", with(clean, {{"rtn_tp", "1"}}), false, {P() + "신고구분(1)은 '3(중간예납)'이어야 합니다."}},
        {"return serial", with(clean, {{"rtn_serial_no", "2"}}), false, {P() + "신고서일련번호(0002)는 '1'이어야 합니다."}},
        {"taxpayer kind", with(clean, {{"txpayer_tp", "1"}}), false, {P() + "납세자구분(1)는 '8'이어야 합니다."}},
        {"name missing", with(clean, {{"trade_nm1", ""}}), false, {P() + "법인명(상호)가 입력되지 않았습니다."}},
        {"short e-mail", with(clean, {{"email_addr", "a@b.kr"}}), false,
         {P() + "전자우편주소가 형식에 맞지 않습니다. .와@,-,_이외의 특수문자는 입력불가하고 7자 이상이어야 합니다."}},
        {"item name missing also with business code 999999",
         with(clean, {{"busn_item_nm", ""}, {"main_busntp_cd", "999999"}}), false, {P() + "종목명이 입력되지 않았습니다."}},
        {"a year and a day",
         with(clean, {{"busn_year_to_dt", "20250101"}, {"ass_yymm_fr", "202501"}}), false,
         {P() + "사업연도종료일자(20250101)은 사업연도시작일자(20240101)로부터 1년을 초과할수 없습니다."}},
        {"a day short of six months",
         with(clean, {{"busn_year_to_dt", "20240629"}, {"ass_yymm_fr", "202406"}}), false,
         {P() + "사업연도종료일자(20240629)은 사업연도시작일자(20240101)로부터 6개월 미만일 수 없습니다."}},
        {"six months", with(clean, {{"busn_year_to_dt", "20240630"}, {"ass_yymm_fr", "202406"}}), true, {}},
        {"end before start",
         with(clean, {{"busn_year_to_dt", "20231231"}, {"ass_yymm_fr", "202312"}}), false,
         {P() + "사업연도종료일자(20231231)은 사업연도시작일자(20240101) 이후이어야 합니다.",
          P() + "사업연도종료일자(20231231)은 사업연도시작일자(20240101)로부터 6개월 미만일 수 없습니다."}},
        {"period of an occasional assessment", with(clean, {{"occa_ass_fr", "20240101"}}), false,
         {P() + "수시부과기간시작일자은 Space(공백)을 입력하셔야 합니다."}},
        {"date of writing missing", with(clean, {{"write_dt", ""}}), false, {P() + "작성일자가 입력되지 않았습니다."}},
        {"date of writing no date", clean, false, {P() + "작성일자(20240230)가 올바르지 않습니다."},
         {{"write_dt", "20240230"}}},
        {"agent code without number", with(clean, {{"agent_cd", "AB12"}}), false,
         {P() + "세무대리인관리번호(AB12)에 대한 세무대리인사업자번호가 입력되지 않았습니다."}},
        {"agent number without code", with(clean, {{"agent_busnid", "1234567890"}}), false,
         {P() + "세무대리인사업자번호(1234567890)에 대한 세무대리인관리번호가 입력되지 않았습니다."}},
        {"agent code with small letters and agent number with a hyphen",
         with(clean, {{"agent_cd", "ab-1"}, {"agent_busnid", "123-45"}}), false,
         {P() + "세무대리인사업자번호(123-45)" + digitsOnly, P() + "세무대리인관리번호(ab-1)" + digitsOnly}},
        {"program code", with(clean, {{"tax_prog_cd", "1011"}}), false, {P() + "세무프로그램코드(1011)는 없는 코드입니다."}},
        {"the twentieth program code", with(clean, {{"tax_prog_cd", "1035"}}), true, {}},
        {"business year start that is no date",
         with(clean, {{"txtp_cd", "32"}}), false,
         {P() + "세목구분(32)은 '31'이어야 합니다.", P() + "사업연도시작일자(20240001)가 올바르지 않습니다.",
          plainExceptionRow(P())},
         {{"busn_year_fr_dt", "20240001"}}},
    });
}

TEST_F(InterimHeaderChecks, OwnComputationHeaderLooksTheBusinessCodeUp) {
    use("81A350");
    // 81A350 keeps the previous-year rules, as the filing-kind case shows, and adds a
    // business-code lookup: 000000 is unknown, 999999 passes and an empty code is reported as
    // missing.
    runCases(K, UDF_RecSum_81A350, {
        {"clean", clean, true, {}},
        {"unknown business code", with(clean, {{"main_busntp_cd", "000000"}}), false,
         {P() + "주업종코드(000000)는 없는 코드입니다."}},
        {"no business of its own", with(clean, {{"main_busntp_cd", "999999"}}), true, {}},
        {"code missing", with(clean, {{"main_busntp_cd", ""}}), false, {P() + "주업종코드가 입력되지 않았습니다."}},
        {"the rules of the previous-year header", with(clean, {{"rtn_tp", "1"}}), false,
         {P() + "신고구분(1)은 '3(중간예납)'이어야 합니다."}},
    });
}

// The computation line on the previous-year basis, its amounts consistent from item 19 on:
// the previous year's tax less what was paid, six twelfths of it, and the tax to pay.
Items previousYear(int64_t previous, int64_t interim, int64_t instalment, int64_t credit = 0) {
    // Interim tax less credit, floored at 0, so a credit above the interim tax leaves nothing:
    // 13,000,000 - 13,000,001 gives 0.
    const int64_t net = interim - credit > 0 ? interim - credit : 0;
    // Item 13 is previous + 2,000,000 and item 14 is 2,000,000, so item 16 = 13 - 14 + 15 and item
    // 19 = 16 - 17 - 18 both equal previous. Items 22 and 24 carry the net, and 26 the net less
    // the instalment: for 26,000,000, 13,000,000 and 3,000,000 that is 10,000,000.
    return {{2, "1"},  {3, "30"}, {4, "12"}, {5, "20240101"}, {6, "20240630"}, {7, "500000000"}, {8, "20240825"},
            {9, "1"},  {10, "1"}, {11, "0"}, {13, amt(previous + 2'000'000)}, {14, "2000000"},
            {16, amt(previous)}, {19, amt(previous)}, {20, amt(interim)}, {21, amt(credit)}, {22, amt(net)},
            {24, amt(net)}, {25, amt(instalment)}, {26, amt(net - instalment)}};
}

class InterimComputationChecks : public InterimKindTest {};

// Item 20 must be item 19 × 6 / item 4 within 10 won. Months of 0 skip that rule. Thirteen months
// fail the range and change the expected tax. -3 passes the range but divides by a negative. For
// 26,000,001 the half is cut to 13,000,000, so 12,999,990 and 13,000,010 pass and 12,999,989
// fails.
TEST_F(InterimComputationChecks, PreviousYearBasis) {
    use("83A250");
    // 26,000,000 × 6 / 12 = 13,000,000, leaving 10,000,000 to pay after the 3,000,000 instalment.
    const Items clean = previousYear(26'000'000, 13'000'000, 3'000'000);
    // Only codes, dates and flags are set, so every amount is blank or 0, which breaks the rule
    // that item 13 be above 0 on this basis.
    const Items zeros = {{2, "1"}, {3, "30"}, {4, "12"}, {5, "20240101"}, {6, "20240630"}, {8, "20240825"},
                         {9, "1"}, {10, "1"}};
    // The fifth field lists items left blank and the sixth sets raw values. Instalment limits: a
    // tax to pay up to 10,000,000 allows none; up to 20,000,000 allows at most tax - 10,000,000;
    // above that, half cut down, so 20,000,001 allows 10,000,000. A rate of 1 gives two rows, one
    // padded and one not.
    runItemCases(K, UDF_RecSum_83A250, {
        {"clean", clean, true, {}},
        {"codes", with(clean, {{2, "4"}, {3, "20"}}), false,
         {row(2, "4", "은 1,2,3 중 하나 이어야 합니다."), row(3, "20", "은 30,40,50,60,70 중 하나 이어야 합니다.")}},
        {"no months: the six months are not computed", with(clean, {{4, "0"}}), false, {row(4, "00", "를 확인하십시오.")}},
        {"thirteen months", with(clean, {{4, "13"}}), false,
         {row(4, "13", "를 확인하십시오."),
          row(20, "13,000,000", "이 " + cv(19, "26,000,000") + " x 6 / " + cv(4, "13") + "±10(허용오차)와 일치하지 않습니다.")}},
        {"negative months divide by a negative number", with(clean, {{4, "-3"}}), false,
         {row(20, "13,000,000", "이 " + cv(19, "26,000,000") + " x 6 / " + cv(4, "-3") + "±10(허용오차)와 일치하지 않습니다.")}},
        {"interim period start no date", clean, false,
         {row(5, "20240230", "가 올바르지 않습니다."), exceptionRow(P())}, {}, {{5, "20240230"}}},
        {"interim period end missing", with(clean, {{6, ""}}), false,
         {P() + C(K, 6) + "가 입력되지 않았습니다.", row(6, "", "은 " + cv(5, "20240101") + "로부터 6개월이어야 합니다.")}},
        {"a day short of six months", with(clean, {{6, "20240629"}}), false,
         {row(6, "20240629", "은 " + cv(5, "20240101") + "로부터 6개월이어야 합니다.")}},
        {"six months from the last day of a month", with(clean, {{5, "20240131"}, {6, "20240730"}}), true, {}},
        {"date of filing missing", with(clean, {{8, ""}}), false, {P() + C(K, 8) + "이 입력되지 않았습니다."}},
        {"own computation basis", with(clean, {{9, "2"}}), false, {row(9, "2", "은 '1(직전사업년도)' 이어야 합니다.")}},
        {"an amended filing", with(clean, {{10, "2"}}), false, {row(10, "2", "은 '1-정기신고' 이어야 합니다.")}},
        {"a rate gives two rows", with(clean, {{11, "1"}}), false,
         {row(11, "00001", "은 '0'이어야 합니다."), row(11, "1", "은 '0'이어야 합니다.")}},
        {"no previous tax", zeros, false, {row(13, "0", "은 직전년도 기준으로 신고하실 경우 '0'보다 커야 합니다.")}},
        {"decided tax", with(clean, {{16, "1"}}), false,
         {row(16, "1", "이 " + cv(13, "28,000,000") + " - " + cv(14, "2,000,000") + " + " + cv(15, "0") + "과 일치하지 않습니다."),
          row(19, "26,000,000", "이 " + cv(16, "1") + " - " + cv(17, "0") + " - " + cv(18, "0") + "과 일치하지 않습니다.")}},
        {"half of an odd tax, 10 won below", previousYear(26'000'001, 12'999'990, 0), true, {}},
        {"half of an odd tax, 10 won above", previousYear(26'000'001, 13'000'010, 0), true, {}},
        {"half of an odd tax, 11 won below", previousYear(26'000'001, 12'999'989, 0), false,
         {row(20, "12,999,989", "이 " + cv(19, "26,000,001") + " x 6 / " + cv(4, "12") + "±10(허용오차)와 일치하지 않습니다.")}},
        {"interim tax 0 for a tax within the tolerance", previousYear(10, 0, 0), false,
         {row(19, "10", "이 '0'보다 큽니다. " + cv(20, "0") + "을 확인하십시오.")}},
        {"interim tax without a previous tax", with(zeros, {{13, "1000"}, {14, "1000"}, {20, "5"}, {22, "5"}, {24, "5"}, {26, "5"}}),
         false, {row(19, "0", "이 '0'보다 작거나 같으면, " + cv(20, "5") + "은 '0'이어야 합니다.")}},
        {"credit above the interim tax", previousYear(26'000'000, 13'000'000, 0, 13'000'001), true, {}},
        {"credit above the interim tax with a balance", with(previousYear(26'000'000, 13'000'000, 0, 13'000'001), {{22, "5"}, {24, "5"}, {26, "5"}}),
         false, {row(20, "13,000,000", " - " + cv(21, "13,000,001") + "이 '0'보다 작으면, " + cv(22, "5") + "은 '0'이어야 합니다.")}},
        {"negative penalty tax beyond the balance", with(clean, {{23, "-20000000"}}), false,
         {row(23, "-20,000,000", "은 '0'보다 크거나 같아야 합니다."),
          row(22, "13,000,000", " + " + cv(23, "-20,000,000") + "이 음수이면, " + cv(24, "13,000,000") + "는 '0'이어야 합니다.")}},
        {"tax to pay", with(clean, {{24, "13000001"}}), false,
         {row(24, "13,000,001", "가 " + cv(22, "13,000,000") + " + " + cv(23, "0") + "과 일치하지 않습니다."),
          row(26, "10,000,000", "이 " + cv(24, "13,000,001") + " - " + cv(25, "3,000,000") + "과 일치하지 않습니다.")}},
        {"instalment at 20,000,000: up to 10,000,000", previousYear(40'000'000, 20'000'000, 10'000'000), true, {}},
        {"instalment at 20,000,000: above 10,000,000", previousYear(40'000'000, 20'000'000, 10'000'001), false,
         {row(24, "20,000,000", "이 1000만원보다 크고, 2000만원보다 작거나 같으면, " + cv(25, "10,000,001") + "은 " +
                                    cv(24, "20,000,000") + " - 10,000,000보다 작거나 같아야 합니다.")}},
        {"instalment at 20,000,001: half, cut", previousYear(40'000'002, 20'000'001, 10'000'000), true, {}},
        {"instalment at 20,000,001: above half", previousYear(40'000'002, 20'000'001, 10'000'001), false,
         {row(24, "20,000,001", "이 2000만원보다 크면, " + cv(25, "10,000,001") + "은 " + cv(24, "20,000,001") +
                                    " x 50%보다 작거나 같아야 합니다.")}},
        {"instalment at 10,000,000", previousYear(20'000'000, 10'000'000, 1), false,
         {row(24, "10,000,000", "이 1000만원보다 작거나 같으면, " + cv(25, "1") + "은 '0'이어야 합니다.")}},
        {"amount blank", clean, false, {exceptionRow(P())}, {13}},
    });
}

// The computation line on own computation for a business year of 2024 (10 and 20 %).
Items ownComputation(int64_t base, int64_t rate, int64_t tax) {
    // Item 9 is 2 for own computation. Item 13 is tax + 1,000,000 and items 14 and 18 are 500,000
    // each, so item 20 = 13 - 14 - 17 - 18 equals the tax, which items 24 and 26 carry on. Item 11
    // is the rate in hundredths of a percent.
    return {{2, "1"},  {3, "30"}, {4, "12"},  {5, "20240101"}, {6, "20240630"}, {7, "500000000"}, {8, "20240825"},
            {9, "2"},  {10, "1"}, {11, amt(rate)}, {12, amt(base)}, {13, amt(tax + 1'000'000)}, {14, "500000"},
            {18, "500000"}, {20, amt(tax)}, {24, amt(tax)}, {26, amt(tax)}};
}

TEST_F(InterimComputationChecks, OwnComputationRatesByBusinessYear) {
    use("83A350");
    const Items clean = ownComputation(100'000'000, 1000, 9'000'000);
    // Start of the rate message: 12 % is allowed for any positive base, then the year's two rates
    // follow.
    const std::string base = cv(12, "100,000,000") + "이 '0'보다 큰 경우 12%, ";
    // One business year and the rows expected for the items under it.
    struct YearCase {
        std::string name, from, to;
        Items items;
        std::vector<std::string> rows;
    };
    const std::vector<YearCase> years = {
        {"2024: the lower rate", "20240101", "20241231", clean, {}},
        {"2024: the upper rate", "20240101", "20241231", with(clean, {{11, "2000"}}), {}},
        {"2024: 12 %", "20240101", "20241231", with(clean, {{11, "1200"}}), {}},
        {"2024: a rate of 2009", "20240101", "20241231", with(clean, {{11, "2200"}}),
         {row(11, "22%", "은 " + base + "10% 또는 20% 입니다.")}},
        {"2009: its upper rate", "20090401", "20100331", with(clean, {{11, "2200"}}), {}},
        {"2009: a rate of 2010", "20090401", "20100331", with(clean, {{11, "2000"}}),
         {row(11, "20%", "은 " + base + "11% 또는 22% 입니다.")}},
        {"2004: 15 %", "20040701", "20050630", with(clean, {{11, "1500"}}), {}},
        {"2004: a rate of 2024", "20040701", "20050630", clean, {row(11, "10%", "은 " + base + "15% 또는 27% 입니다.")}},
        {"no tax base: no rate is tested", "20240101", "20241231",
         with(ownComputation(0, 3333, 0), {{13, "0"}, {14, "0"}, {18, "0"}}), {}},
        {"a tax without a base", "20240101", "20241231",
         with(ownComputation(0, 0, 9'000'000), {{11, "0"}}),
         {row(13, "10,000,000", "이 '0' 보다 클 경우 " + cv(12, "0") + "은 '0' 보다 작거나 같을 수 없습니다.")}},
    };
    // The years run in order against the same stored data, each replacing the business year first.
    // Allowed rates: 2024 10 or 20 %, 2009 11 or 22 %, 2004 15 or 27 %, and 12 % in every year.
    // With a base of 0 the rate 3333 is not tested, while a tax without a base is reported on item
    // 13.
    for (const auto& y : years) {
        SCOPED_TRACE(y.name);
        businessYear(y.from, y.to);
        expectCheck(K, UDF_RecSum_83A350, cut(K, valuesOf(K, y.items)), y.rows.empty(), y.rows);
    }
    // No header: the row that blames it, and the rates of a year before the change of 2008.
    clearTable("bnak1750");
    // A rate of 13 % passes here; the only row is the one blaming the missing header.
    expectCheck(K, UDF_RecSum_83A350, cut(K, valuesOf(K, with(clean, {{11, "1300"}}))), false,
                {"81A350(법인세중간예납신고공통)의 다른 오류로 인해 사업연도(시작일자)가 입력되지 않았습니다."});
    // The rates left in force after the check equal those of a business year starting 20050101.
    EXPECT_EQ(UDF_TaxRatesInForce(), UDF_TaxRatesOfYear("20050101", ""));
}

TEST_F(InterimComputationChecks, OwnComputationLines) {
    use("83A350");
    // A fixed 2024 year for every case, so the 10 % rate of clean stays valid.
    businessYear("20240101", "20241231");
    const Items clean = ownComputation(100'000'000, 1000, 9'000'000);
    // On this basis items 15, 16, 19, 21 and 22 must be 0, each giving its own row. Item 17 or 23
    // of 1 breaks item 20 or 24, and the row names every term. A blank base gives the exception
    // row.
    runItemCases(K, UDF_RecSum_83A350, {
        {"clean", clean, true, {}},
        {"previous-year basis", with(clean, {{9, "1"}}), false, {row(9, "1", "은 '2(자기계산)' 이어야 합니다.")}},
        {"previous-year lines", with(clean, {{15, "5"}, {16, "6"}, {19, "7"}, {21, "8"}, {22, "9"}}), false,
         {row(15, "5", "은 '0'이어야 합니다."), row(16, "6", "은 '0'이어야 합니다."), row(19, "7", "은 '0'이어야 합니다."),
          row(21, "8", "은 '0'이어야 합니다."), row(22, "9", "은 '0'이어야 합니다.")}},
        {"interim tax", with(clean, {{17, "1"}}), false,
         {row(20, "9,000,000", "이 " + cv(13, "10,000,000") + " - " + cv(14, "500,000") + " - " + cv(17, "1") + " - " +
                                   cv(18, "500,000") + "과 일치하지 않습니다.")}},
        {"tax to pay from the interim tax", with(clean, {{23, "1"}}), false,
         {row(24, "9,000,000", "가 " + cv(20, "9,000,000") + " + " + cv(23, "1") + "과 일치하지 않습니다.")}},
        {"tax base blank", clean, false, {exceptionRow(P())}, {12}},
    });
}

TEST_F(InterimComputationChecks, CreditsOfAPreviousYearReturn) {
    use("83A165");
    // Reported once, however many other credits are filled.
    const std::string onlyCode37 =
        "83A165(세액공제신청서) 서식은 중간예납_직전년도일 경우 코드37.임시투자세액공제 항목만 입력하셔야 합니다.";
    // Expected total expression: items 3, 5 and 7 and every even item from 10 to 38, 18 terms in
    // all, each shown as 0 when empty.
    std::string terms = cv(3, "0") + " + " + cv(5, "0") + " + " + cv(7, "0");
    for (int n = 10; n <= 38; n += 2) terms += " + " + cv(n, "0");
    // Only items 25, 26 and 39 may be filled. Any other amount, or text in item 8, gives
    // onlyCode37 once. The check stops at the first other credit, so a raw 'x' in item 9 after
    // item 4 raises no exception, while a blank item 5 alone gives the plain exception row.
    runItemCases(K, UDF_RecSum101_83A165, {
        {"no credits", {}, true, {}},
        {"the temporary investment credit", {{25, "7000000"}, {26, "700000"}, {39, "700000"}}, true, {}},
        {"another credit, in the total", {{3, "5"}, {39, "5"}}, false, {onlyCode37}},
        {"text of item 8", {{8, "기타"}}, false, {onlyCode37}},
        {"two other credits give one row", {{4, "1"}, {9, "2"}}, false, {onlyCode37}},
        {"total", {{39, "1"}}, false, {row(39, "1", "가 " + terms + "과 일치하지 않습니다.")}},
        {"an amount after the first other credit is not read", {{4, "1"}}, false, {onlyCode37}, {}, {{9, "x"}}},
        {"an amount blank", {}, false, {plainExceptionRow(P())}, {5}},
    });
}

// The tax computation of the half year for a base of 100,000,000 at 10 %, with tax withheld
// and an instalment, every line consistent.
Items halfYear(int64_t tax, int64_t withheld, int64_t instalment) {
    // Tax less withheld: 10,000,000 - 1,000,000 = 9,000,000, carried in items 32, 48 and 50. Items
    // 54 and 56 hold it less the instalment.
    const int64_t payable = tax - withheld;
    // Items 2, 5, 8, 12 and 58 carry the base (58 = 12 + 57), item 13 the 10 % rate, and items 14,
    // 18, 20 and 23 the tax.
    return {{2, "100000000"},  {5, "100000000"}, {8, "100000000"},  {12, "100000000"}, {13, "1000"},
            {14, amt(tax)},    {18, amt(tax)},   {20, amt(tax)},    {23, amt(tax)},     {26, amt(withheld)},
            {28, amt(withheld)}, {30, amt(withheld)}, {32, amt(payable)}, {48, amt(payable)}, {50, amt(payable)},
            {51, amt(instalment)}, {53, amt(instalment)}, {54, amt(payable - instalment)},
            {56, amt(payable - instalment)}, {58, "100000000"}};
}

class InterimTaxComputationCheck : public InterimKindTest {
protected:
    // Base setup first, then the kind, the 2024 year and a domestic interim header in bnak1852,
    // which the check reads to decide whether it recomputes the tax to pay.
    void SetUp() override {
        InterimKindTest::SetUp();
        use("83A101");
        businessYear("20240101", "20241231");
        replaceRow("bnak1852", {{"corp_tp_cd", "1"}});
    }
};

TEST_F(InterimTaxComputationCheck, ChainRatesAndForbiddenAmounts) {
    const Items clean = halfYear(10'000'000, 1'000'000, 0);
    // Income of -100 with 10 of losses carried forward: base -110 = -100 - 10, and item 58 follows
    // it.
    const Items lossOfYear = with(clean, {{2, "-100"}, {5, "-100"}, {8, "-100"}, {9, "10"}, {12, "-110"}, {58, "-110"}});
    // Losses plus deductions may not exceed the income: 60,000,000 + 40,000,001 over 100,000,000
    // fails. A negative deduction is flagged by two rules. With a range of 20,000,000 in item 47
    // the instalment may be at most 10,000,000. A negative base is accepted when a ship profit of
    // 7 in item 57 makes item 58 equal 7. A land tax in item 40 breaks two chains and is forbidden
    // on own computation, giving three rows.
    runItemCases(K, UDF_RecSum201_83A101, {
        {"clean", clean, true, {}},
        {"loss of the year with losses carried forward", lossOfYear, false,
         {row(9, "10", "은 " + cv(8, "-100") + "이 음수이면 '0'이어야 합니다.")}},
        {"no income with losses carried forward",
         with(clean, {{2, "0"}, {5, "0"}, {8, "0"}, {9, "5"}, {12, "-5"}, {58, "-5"}}), true, {}},
        {"losses above the income", with(clean, {{9, "100000001"}, {12, "-1"}, {58, "-1"}}), false,
         {row(9, "100,000,001", "은 " + cv(8, "100,000,000") + "보다 작거나 같아야 합니다.")}},
        {"deduction above what is left", with(clean, {{9, "60000000"}, {10, "40000001"}, {12, "-1"}, {58, "-1"}}), false,
         {row(10, "40,000,001", "은 " + cv(8, "100,000,000") + " - " + cv(9, "60,000,000") + "보다 작거나 같아야 합니다.")}},
        {"negative deduction: two rows", with(clean, {{10, "-1"}, {12, "100000001"}, {58, "100000001"}}), false,
         {row(10, "-1", "은 '0'보다 크거나 같아야 합니다."), row(10, "-1", "은(는) '0'보다 크거나 같아야 합니다.")}},
        {"a rate of 2009", with(clean, {{13, "2200"}}), false,
         {row(13, "22%", "은 과세표준금액(10)이 '0'보다 큰 경우 12%, 10% 또는 20% 입니다.")}},
        {"tax to pay after what was paid", with(clean, {{32, "1"}, {48, "1"}, {50, "1"}, {54, "1"}, {56, "1"}}),
         false, {row(32, "1", "이 " + cv(23, "10,000,000") + " - " + cv(30, "1,000,000") + " + " + cv(31, "0") + "와 일치하지 않습니다.")}},
        {"instalment range of exactly 20,000,000", halfYear(21'000'000, 1'000'000, 10'000'001), false,
         {row(53, "10,000,001", "는 분납세액계산범위액(20,000,000)(47)이 2천만원 이하이고, 1,000만원 초과 일때 "
                                "(분납세액계산범위액(47) - 1,000만원)보다 작거나 같아야 합니다.")}},
        {"instalment range of exactly 20,000,000, half of it", halfYear(21'000'000, 1'000'000, 10'000'000), true, {}},
        {"negative base with the ship profit",
         with(clean, {{2, "0"}, {5, "0"}, {8, "0"}, {9, "5"}, {12, "-5"}, {57, "7"}, {58, "7"}}), true, {}},
        {"no ship profit, bases apart", with(clean, {{58, "99999999"}}), false,
         {row(58, "99,999,999", "가 " + cv(12, "100,000,000") + " + " + cv(57, "0") + "과 일치하지 않습니다."),
          row(57, "0", "일때 " + cv(12, "100,000,000") + "과  " + cv(58, "99,999,999") + "가 일치하지 않습니다.")}},
        {"a tax on the transfer of land", with(clean, {{40, "5"}}), false,
         {row(40, "5", "이 " + cv(38, "0") + " - " + cv(39, "0") + "과 일치하지 않습니다."),
          row(43, "0", "가 " + cv(40, "5") + " - " + cv(41, "0") + " + " + cv(42, "0") + "와 일치하지 않습니다."),
          row(40, "5", "은(는) 중간예납 자기계산방식으로 제출시 입력할 수 없는 값입니다.")}},
        {"an amount blank", clean, false, {exceptionRow(P())}, {59}},
    });
}

TEST_F(InterimTaxComputationCheck, InterimHeaderRows) {
    const Items clean = halfYear(10'000'000, 1'000'000, 0);
    // A tax to pay of 1 instead of 9,000,000, which raises only the payable row when the check
    // recomputes it.
    const Items wrongPayable = with(clean, {{32, "1"}, {48, "1"}, {50, "1"}, {54, "1"}, {56, "1"}});
    const std::string payableRow =
        row(32, "1", "이 " + cv(23, "10,000,000") + " - " + cv(30, "1,000,000") + " + " + cv(31, "0") + "와 일치하지 않습니다.");
    // No interim header: the row that blames it, and the corporation taken as domestic.
    clearTable("bnak1852");
    expectCheck(K, UDF_RecSum201_83A101, cut(K, valuesOf(K, wrongPayable)), false,
                {"81A350(법인세중간예납신고공통)의 다른 오류로 인해 법인구분코드가 입력되지 않았습니다.", payableRow});
    // A foreign corporation: the tax to pay is not recomputed.
    replaceRow("bnak1852", {{"corp_tp_cd", "2"}});
    // With corp_tp_cd 2 the same wrong amount passes.
    expectCheck(K, UDF_RecSum201_83A101, cut(K, valuesOf(K, wrongPayable)), true, {});
    // A header whose type is empty: the conversion fails where the rule reads it.
    replaceRow("bnak1852", {{"corp_tp_cd", ""}});
    expectCheck(K, UDF_RecSum201_83A101, cut(K, valuesOf(K, clean)), false, {exceptionRow(P())});
    // No return header: its row, and the rates of a year before the change of 2008.
    clearTable("bnak1750");
    // Restores a domestic interim header so that only the missing return header is reported.
    replaceRow("bnak1852", {{"corp_tp_cd", "1"}});
    // A rate of 25 % passes, with no rate row.
    expectCheck(K, UDF_RecSum201_83A101, cut(K, valuesOf(K, with(clean, {{13, "2500"}}))), false,
                {"81A350(법인세중간예납신고공통)의 다른 오류로 인해 사업연도(시작일자)가 입력되지 않았습니다."});
    // The upper rate left in force after the check is 25.
    EXPECT_EQ(TaxRateUpper, 25);
}

}  // namespace
