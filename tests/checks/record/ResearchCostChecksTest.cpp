// The checks of the research and human-resources development costs: the costs of the year
// (83A181) and their increase and the tax credit (84A181), which follows the corporation kind
// of the return.
#include "tests/checks/record/KindChecksFixture.h"

namespace {

// Message tail shared by the 84A181 rules that compare an item with the sum of its parts; each
// expected row lists the parts and ends with it.
const std::string NotEqualGwa = "과 일치하지 않습니다.";
// Message tail put after an item and its value when a rule refuses a negative amount; both records
// tested here use it.
const std::string Negative = "은(는) 음수를 입력할 수 없는 항목이므로 '0'보다 크거나 같아야 합니다.";

using ResearchCostChecks = OneKindChecksTest;

TEST_F(ResearchCostChecks, CostsOfTheYear) {
    use("83A181");
    // The sums hold: item 14 is 5 + 7 + 9 + 16 + 12 = 100 + 200 + 300 + 50 + 400 = 1050, and item
    // 13 is 14 + 15 = 1050 + 500 = 1550, so any row a case expects comes from the items it
    // changes.
    const Items clean{{2, "000001"}, {3, "개발비"}, {5, "100"},  {7, "200"},  {9, "300"},
                      {12, "400"},   {13, "1550"}, {14, "1050"}, {15, "500"}, {16, "50"}};
    // Tail for an item that may no longer be given; it is used once for each dropped item that is
    // filled in.
    const std::string dropped = "은 삭제된 항목이므로 입력할 수 없습니다.";
    // In the subtotal case, 1051 misses 1050 and 1552 misses 1051 + 500 = 1551, so both sum rows
    // appear. In the negative case the new values still add up (14 = -5, 13 = -5 + -1 = -6), so
    // only the negative rows appear, listed in item order and not in the order given. The fraction
    // case passes its value of 1.5 through the last argument and expects only the exception row.
    runItemCases(K, UDF_RecSum_83A181, {
        {"clean", clean, true, {}},
        {"totals line without account", with(clean, {{2, "999999"}, {3, ""}}), true, {}},
        {"account missing", with(clean, {{3, ""}}), false, {P + C(K, 3) + "이 입력되지 않았습니다."}},
        // A dropped amount gets the row of its own and the row of the dropped items.
        {"dropped items given", with(clean, {{4, "a"}, {6, "b"}, {8, "c"}, {10, "d"}, {11, "5"}}), false,
         {P + C(K, 4) + "항목(a)" + dropped, P + C(K, 6) + "항목(b)" + dropped, P + C(K, 8) + "항목(c)" + dropped,
          P + C(K, 10) + "항목(d)" + dropped, P + C(K, 11) + "항목(5)" + dropped,
          P + cv(11, "5") + "는 삭제된 항목들이므로 입력할 수 없습니다."}},
        {"subtotal and total", with(clean, {{14, "1051"}, {13, "1552"}}), false,
         {P + cv(14, "1,051") + "가 " + cv(5, "100") + " + " + cv(7, "200") + " + " + cv(9, "300") + " + " +
              cv(16, "50") + " + " + cv(12, "400") + "와 일치하지 않습니다.",
          P + cv(13, "1,552") + "가 " + cv(14, "1,051") + " + " + cv(15, "500") + "와 일치하지 않습니다."}},
        {"negative amounts, one row each",
         with(clean, {{5, "-1"}, {7, "-1"}, {9, "-1"}, {12, "-1"}, {16, "-1"}, {14, "-5"}, {15, "-1"}, {13, "-6"}}), false,
         {P + cv(5, "-1") + Negative, P + cv(7, "-1") + Negative, P + cv(9, "-1") + Negative,
          P + cv(12, "-1") + Negative, P + cv(13, "-6") + Negative, P + cv(14, "-5") + Negative,
          P + cv(15, "-1") + Negative, P + cv(16, "-1") + Negative}},
        {"an amount with a fraction ends the check", clean, false, {exceptionRow(P)}, {}, {{5, "1.5"}}},
    });
}

// Fixture for record 84A181. Its three item sets are built from the general one with with(), so
// each set differs from it only in the items listed.
class IncreaseAndCredit : public OneKindChecksTest {
protected:
    // The base SetUp runs before the record is chosen, so every test of this fixture checks
    // 84A181.
    void SetUp() override {
        OneKindChecksTest::SetUp();
        use("84A181");
    }

    // A general enterprise: one preceding year of 1,000 (600 general, 400 entrusted) over 12
    // months, increases of 100 and 50 credited at 40 % and 50 %, and the credit on the
    // year's costs of 5,000 at 3 % + 1 %.
    const Items general{
        {2, "20190101"}, {3, "20191231"}, {4, "1000"},  {14, "1000"}, {15, "1000"}, {16, "12"},   {17, "12"},
        {18, "150"},     {20, "1500"},    {23, "150"},  {25, "65"},   {27, "200"},  {29, "600"},  {33, "400"},
        {37, "600"},     {38, "400"},     {39, "600"},  {40, "400"},  {41, "100"},  {42, "50"},   {43, "100"},
        {44, "4000"},    {45, "40"},      {46, "50"},   {47, "5000"}, {48, "25"},   {49, "5000"}, {50, "100000"},
        {51, "5000"},    {52, "300"},     {53, "100"},  {54, "400"},  {55, "200"}};
    // A small or medium enterprise: the credit on the year's costs of 5,000 at 15 %.
    const Items sme = with(general, {{19, "5000"}, {21, "750"}, {27, "750"}, {49, "0"}, {55, "0"}});
    // No preceding years at all.
    const Items none = with(general, {{2, ""}, {3, ""}, {4, "0"}, {14, "0"}, {15, "0"}, {16, "0"}, {17, "0"},
                                      {29, "0"}, {33, "0"}, {37, "0"}, {38, "0"}, {39, "0"}, {40, "0"}});
    // A second preceding year of 500 (general), for the rules of a period.
    const Items twoYears = with(general, {{5, "20180101"}, {6, "20181231"}, {7, "500"}, {30, "500"}, {14, "1500"},
                                          {37, "1100"}, {39, "1100"}, {15, "1500"}});

    // Builds the part of a message that names the start and end items 5 and 6 of the second
    // preceding year; empty strings stand for blank dates.
    std::string periodDates(const std::string& s, const std::string& e) {
        return cv(5, s) + "과 " + cv(6, e);
    }
};

// In the general set, item 14 is 4 + 7 + 10 + 13 = 1000. In twoYears it is 1000 + 500 = 1500, and
// the general part 37 becomes 600 + 500 = 1100 while 38 stays 400, so the parts still add up to
// 14. A blank end date breaks two rules at once and gives two rows. Dates on a year of 0 are
// refused only when nothing at all was spent.
TEST_F(IncreaseAndCredit, PrecedingYears) {
    // Kind 10 is the general enterprise, as the messages of the Credits test show; the item checks
    // of this record depend on it.
    corpKind("10");
    runItemCases(K, UDF_RecSum_84A181, {
        {"clean", general, true, {}},
        {"no preceding years", none, true, {}},
        {"a year of 0 with dates while the total is not 0", with(general, {{5, "20180101"}, {6, "20181231"}}), true, {}},
        {"two years", twoYears, true, {}},
        {"amount without dates", with(twoYears, {{5, ""}, {6, ""}}), false,
         {P + cv(7, "500") + " 이 '0'이 아닐 경우 " + periodDates("", "") + "을 입력해야 합니다."}},
        {"dates that are no dates", with(twoYears, {{5, "20180132"}, {6, "20181232"}}), false,
         {P + cv(5, "20180132") + "이 올바르지 않습니다.", P + cv(6, "20181232") + "이 올바르지 않습니다."}},
        {"start after end", with(twoYears, {{5, "20190101"}}), false,
         {P + cv(5, "20190101") + " => " + cv(6, "20181231") + " 의 기간 범위가 잘못 되었습니다."}},
        {"start without end", with(twoYears, {{6, ""}}), false,
         {P + cv(7, "500") + " 이 '0'이 아닐 경우 " + periodDates("20180101", "") + "을 입력해야 합니다.",
          P + cv(5, "20180101") + " => " + cv(6, "") + " 의 기간 범위가 잘못 되었습니다."}},
        {"dates of a year of 0 when nothing was spent", with(none, {{5, "20180101"}}), false,
         {P + cv(7, "0") + "이 '0'일 때 " + periodDates("20180101", "") + "을 입력할 수 없습니다."}},
        {"months of the year when nothing was spent", with(none, {{17, "12"}}), false,
         {P + cv(14, "0") + "가 '0' 이면  " + cv(17, "12") + "가 '0' 이어야 합니다.  "}},
        {"general and entrusted parts", with(general, {{33, "401"}}), false,
         {P + "직전4년간발생합계액_기간별(1~4)의 각각의 합계는 직전4년간발생합계액_기간별(1~4) 일반비용 + " +
          "직전4년간발생합계액_기간별(1~4) 중소위탁과 같아야 합니다."}},
        {"total of the years", with(general, {{14, "1001"}}), false,
         {P + cv(14, "1,001") + "가 " + cv(4, "1,000") + " + " + cv(7, "0") + " + " + cv(10, "0") + " + " +
          cv(13, "0") + NotEqualGwa}},
    });
}

// The average is the part times 48 over item 16 times 1/4 times item 17 over 12. In the general
// set this gives 600 x 48 / 12 x 1/4 x 12 / 12 = 600, so with the tolerance of 1, 601 passes and
// 602 fails. The case without months expects the values quoted as stored, zero padded ("00" and
// fifteen digits), not formatted.
TEST_F(IncreaseAndCredit, Averages) {
    corpKind("10");
    // Shared tail of the average rows, filled with the general values of items 16 and 17; the
    // one-month cases spell out their own tail because they change those items.
    const std::string band = " x ( 48 /" + cv(16, "12") + " ) x ( 1 / 4 ) x ( " + cv(17, "12") + " / 12 )±1(허용오차)와 일치하지 않습니다.";
    runItemCases(K, UDF_RecSum_84A181, {
        // 600 x 48 / 49 / 4 is 146.9: 146.
        {"49 months", with(general, {{16, "49"}, {39, "146"}, {40, "97"}, {15, "243"}}), false,
         {P + cv(16, "49") + "는 '0' ~ '48'개월입니다."}},
        {"13 months in the year", with(general, {{17, "13"}, {39, "650"}, {40, "433"}, {15, "1083"}}), false,
         {P + cv(17, "13") + "는'1' ~ '12'개월입니다."}},
        // The rule lets 0 months through although its message names 1 to 12.
        {"0 months in the year", with(general, {{17, "0"}, {39, "0"}, {40, "0"}, {15, "0"}}), true, {}},
        {"average 1 above", with(general, {{39, "601"}, {15, "1001"}}), true, {}},
        {"average 2 above", with(general, {{39, "602"}, {15, "1002"}}), false, {P + cv(39, "602") + "이 " + cv(37, "600") + band}},
        {"entrusted average 2 below", with(general, {{40, "398"}, {15, "998"}}), false,
         {P + cv(40, "398") + "이 " + cv(38, "400") + band}},
        // 9 x (48 / 1) x 0.25 x (7 / 12) is just below 63 in extended: T is 62, the band 61 to 63.
        {"a year of one month: 61 lies in the band", with(general, {{16, "1"}, {17, "7"}, {37, "9"}, {38, "0"}, {39, "61"},
                                                                     {40, "0"}, {15, "61"}}),
         true, {}},
        {"a year of one month: 64 lies above the band", with(general, {{16, "1"}, {17, "7"}, {37, "9"}, {38, "0"},
                                                                        {39, "64"}, {40, "0"}, {15, "64"}}),
         false, {P + cv(39, "64") + "이 " + cv(37, "9") + " x ( 48 /" + cv(16, "1") + " ) x ( 1 / 4 ) x ( " + cv(17, "7") +
                 " / 12 )±1(허용오차)와 일치하지 않습니다."}},
        {"an average without months", with(general, {{16, "0"}}), false,
         {P + cv(16, "00") + "가 '0' 인 경우 " + cv(15, "000000000001000") + "은 '0'이어야 합니다."}},
        {"total of the averages", with(general, {{15, "999"}}), false,
         {P + cv(15, "999") + "가 " + cv(39, "600") + " + " + cv(40, "400") + NotEqualGwa}},
    });
}

// Rates are stored in hundredths, so 4000 reads as 40% and 100 as 1%. The general credits are 100
// x 40% = 40 and 50 x 50% = 25, adding up to 65, and the credit on the year's costs is 5000 x (3%
// + 1%) = 200. The tolerance is 10000: 40 + 10000 = 10040 passes and 10041 fails. Item 25 is
// raised along with them (10041 + 10026 = 20067) so that only the credit rows appear. In the
// revenue case the negative row for item 51 comes after the rate rows.
TEST_F(IncreaseAndCredit, Credits) {
    corpKind("10");
    // Shared tail of the credit rows; the rate itself is put before it as the digits before "%".
    const std::string tolerance = "%) ±10000(허용오차)과 일치하지 않습니다.";
    runItemCases(K, UDF_RecSum_84A181, {
        {"rate of the small and medium enterprises", with(general, {{20, "1400"}}), false,
         {P + cv(20, "14%") + "의 값은 15% 이어야 합니다."}},
        {"former rate", with(general, {{24, "100"}}), false, {P + cv(24, "00100") + "의 값은 '0' 이 아니면 오류입니다."}},
        {"increase credits beyond the tolerance", with(general, {{45, "10041"}, {48, "10026"}, {25, "20067"}}),
         false,
         {P + cv(45, "10,041") + "이 " + cv(43, "100") + " x " + C(K, 44) + "(40" + tolerance,
          P + cv(48, "10,026") + "이 " + cv(46, "50") + " x " + C(K, 47) + "(50" + tolerance}},
        {"increase credits at the tolerance", with(general, {{45, "10040"}, {48, "10025"}, {25, "20065"}}), true, {}},
        {"total of the increase credits", with(general, {{25, "66"}}), false,
         {P + cv(25, "66") + "이 " + cv(45, "40") + " + " + cv(48, "25") + NotEqualGwa}},
        {"credit taken", with(general, {{27, "201"}}), false,
         {P + cv(27, "201") + "은 일반기업(법인구분:10)일 경우 " + cv(25, "65") + ", " + cv(55, "200") +
          " 중 하나와 일치해야 합니다."}},
        {"revenue, costs and rates", with(general, {{50, "0"}, {51, "-1"}, {52, "400"}, {53, "301"}}), false,
         {P + cv(50, "000000000000000") + " 0보다  커야 합니다.", P + cv(51, "-00000000000001") + " 0 이상이어야 합니다.",
          P + cv(52, "4%") + "의 값은 3% 이어야 합니다.", P + cv(53, "3.01%") + "의 값은 3%를 초과할 수 없습니다.",
          P + cv(52, "4%") + " +" + cv(53, "3.01%") + "의 값은 6%를 초과할 수 없습니다.", P + cv(51, "-1") + Negative}},
        {"credit on the year's costs", with(general, {{55, "10201"}, {27, "10201"}}), false,
         {P + cv(55, "10,201") + "이 " + cv(49, "5,000") + " x " + C(K, 54) + "(4" + tolerance}},
        {"negative increases with targets", with(general, {{41, "-10"}, {43, "5"}, {42, "-10"}, {46, "5"}}), false,
         {P + cv(43, "5") + "은 " + cv(41, "-10") + "이 '0'보다 작을 경우 '0'이어야 합니다.",
          P + cv(46, "5") + "은 " + cv(42, "-10") + "이 '0'보다 작을 경우 '0'이어야 합니다."}},
        {"increase rates", with(general, {{44, "4500"}, {47, "4000"}}), false,
         {P + cv(44, "45%") + "의 값은 40%이거나 중소기업인 경우 50% 이여야 합니다.",
          P + cv(47, "40%") + "의 값은 중소기업인 경우 50% 이여야 합니다."}},
        {"increase target", with(general, {{23, "151"}}), false,
         {P + cv(23, "151") + "은 " + cv(41, "100") + "과 " + cv(42, "50") + "이 둘 다 0보다 크거나 같을 때" +
          cv(18, "150") + "와 같지 않으면 오류입니다."}},
        {"neither credit base", with(general, {{49, "0"}}), false,
         {P + cv(19, "0") + ", " + cv(49, "0") + " 중 1개 항목은 반드시 입력되어야 합니다."}},
        {"a negative rate", with(general, {{54, "-1"}}), false, {P + cv(54, "-1") + Negative}},
        // Read as a whole number by the last rule, a rate with a fraction ends the check there.
        {"a rate with a fraction", with(general, {{27, "201"}}), false,
         {P + cv(27, "201") + "은 일반기업(법인구분:10)일 경우 " + cv(25, "65") + ", " + cv(55, "200") +
              " 중 하나와 일치해야 합니다.",
          exceptionRow(P)},
         {}, {{54, "4.00"}}},
    });
}

// Kind 21 is the small or medium enterprise. Its set credits 5000 x 15% = 750 and takes 750, with
// both general amounts at 0. The test then clears the kind table, which makes the return count as
// a general enterprise, and finally drops that table, which ends the check. Dropping has to come
// last, because no case after it could read a kind.
TEST_F(IncreaseAndCredit, CorporationKind) {
    const std::string smeOnly = "이 입력되면 오류입니다.(중소기업만 입력가능합니다.)";
    const std::string generalOnly = "이 입력되면 오류입니다.(중소기업외의 기업만 입력가능합니다.)";
    // From here on the sme set is the clean one, and the general rules on items 50 and 52 are not
    // applied.
    corpKind("21");
    runItemCases(K, UDF_RecSum_84A181, {
        {"clean", sme, true, {}},
        {"credit beyond the tolerance", with(sme, {{21, "10751"}, {27, "10751"}}), false,
         {P + cv(21, "10,751") + "이 " + cv(19, "5,000") + " x " + C(K, 20) + "(15" + "%) ±10000(허용오차)과 일치하지 않습니다."}},
        // Both amounts of the other kind give one row; both credit bases another.
        {"amounts of a general enterprise", with(sme, {{49, "1000"}, {55, "1000"}}), false,
         {P + "중소기업(법인구분:21)일 경우 " + cv(49, "1,000") + " 또는 " + cv(55, "1,000") + generalOnly,
          P + cv(19, "5,000") + ", " + cv(49, "1,000") + " 중 1개 항목만 입력 가능합니다."}},
        {"one amount of a general enterprise", with(sme, {{49, "1000"}}), false,
         {P + "중소기업(법인구분:21)일 경우 " + cv(49, "1,000") + " 또는 " + cv(55, "0") + generalOnly,
          P + cv(19, "5,000") + ", " + cv(49, "1,000") + " 중 1개 항목만 입력 가능합니다."}},
        {"credit taken", with(sme, {{27, "751"}}), false,
         {P + cv(27, "751") + "은 중소기업(법인구분:21)일 경우 " + cv(21, "750") + ", " + cv(25, "65") +
          " 중 하나와 일치해야 합니다."}},
        {"rules of a general enterprise are not tested", with(sme, {{50, "0"}, {52, "0"}}), true, {}},
    });

    // Without a corporation kind the return counts as a general enterprise.
    clearTable("bnak1751");
    // With the kind table empty, the general set with an amount of 10 in item 19 gives one row,
    // and the message names an empty kind.
    runItemCases(K, UDF_RecSum_84A181, {
        {"amount of a small or medium enterprise", with(general, {{19, "10"}, {49, "0"}}), false,
         {P + "일반기업(법인구분:)일 경우 " + cv(19, "10") + " 또는 " + cv(21, "0") + smeOnly}},
    });

    // A kind that cannot be read ends the check instead of counting as a general enterprise.
    DataModule1.DB_dIver.exec("drop table bnak1751");
    // Once the table is gone, even the clean sme set expects only the exception row.
    runItemCases(K, UDF_RecSum_84A181, {{"kind unreadable", sme, false, {exceptionRow(P)}}});
}

}  // namespace
