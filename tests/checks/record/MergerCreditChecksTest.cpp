// The checks of the valuation-gain adjustment (83A145), the physical division (83A146,
// 84A146), the merger (83A147, 84A147), the asset exchange (83A148, 84A148) and the statement
// of tax-credit adjustment (3) (83A149, 84A149).
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

// Shares the RecordChecksTest setup for the merger and credit checks.
class MergerCreditChecks : public RecordChecksTest {};

// Item 6 must equal 3 × 4 / 5 with the fraction cut off: 1000 × 1 / 3 = 333.33 gives 333, so 334
// fails. Items 4 and 5 are also compared with items 12 and 18.
TEST_F(MergerCreditChecks, ValuationGain) {
    const std::string kind = "83A145";
    const std::string P = prefix(kind);
    const auto C = captions(kind);
    // Items 7 and 8 carry the same 333, so 9 = 8 - 7 = 0 holds. Items 11–18 come in equal pairs,
    // so the pair rules pass.
    const Items base{{2, "1"},   {3, "1000"}, {4, "1"},  {5, "3"},  {6, "333"},  {7, "333"}, {8, "333"},
                     {11, "1"}, {12, "1"},   {14, "2"}, {15, "2"}, {17, "3"},   {18, "3"}};
    // In "zero divisor", item 5 = 0 skips the proportion, and item 6 = 7 is not tested; only 5
    // against 18 reports. In "product beyond 64 bits", the two 15-digit factors multiply to about
    // 10^30, far above the 64-bit range. Their messages come first and the exception row ends the
    // check. Amounts in messages carry thousands separators.
    runItemCases(kind, UDF_RecSum_83A145, {
        {"proportion cut to 333", base, true, {}},
        {"proportion rounded to 334", with(base, {{6, "334"}, {7, "334"}, {8, "334"}}), false,
         {P + cv(C, 6, "334") + "이 " + cv(C, 3, "1,000") + " * " + cv(C, 4, "1") + " / " + cv(C, 5, "3") +
          "과 일치하지 않습니다."}},
        {"zero divisor skips the proportion", with(base, {{5, "0"}, {6, "7"}, {7, "7"}, {8, "7"}}), false,
         {P + cv(C, 5, "0") + "이 " + cv(C, 18, "3") + "과 일치하지 않습니다."}},
        {"kind left empty", with(base, {{2, ""}}), false, {P + C[2] + "을 확인하십시오."}},
        {"column totals off", with(base, {{16, "5"}, {9, "1"}}), false,
         {P + cv(C, 9, "1") + "이 " + cv(C, 8, "333") + " - " + cv(C, 7, "333") + "과 일치하지 않습니다.",
          P + cv(C, 16, "5") + "가 " + cv(C, 10, "0") + " + " + cv(C, 13, "0") + "과 일치하지 않습니다."}},
        {"product beyond 64 bits ends in the exception row",
         with(base, {{3, "999999999999999"}, {4, "999999999999999"}, {5, "1"}}), false,
         {P + cv(C, 4, "999,999,999,999,999") + "이 " + cv(C, 12, "1") + "과 일치하지 않습니다.",
          P + cv(C, 5, "1") + "이 " + cv(C, 18, "3") + "과 일치하지 않습니다.", plainExceptionRow(P)}},
    });
}

// Item 21 must be the smaller of items 19 and 20, and item 19 must equal item 17.
TEST_F(MergerCreditChecks, PhysicalDivision) {
    const std::string P = prefix("83A146");
    const auto C = captions("83A146");
    // The first corporation fills items 2–7 and the second items 9–13; item 15 is the division
    // date.
    const Items base{{2, "000001"}, {3, "주식회사 다온"}, {4, busnid()}, {5, "홍길동"}, {6, "1101111234567"}, {7, "서울"},
                     {9, "다온신설"},   {10, "1234567890"},  {11, "김대표"}, {12, "1101112345678"}, {13, "부산"},
                     {15, "20230701"}, {17, "500"}, {19, "500"}, {20, "300"}, {21, "300"}, {22, "1000"}, {23, "700"}};
    // In "smaller of the two", item 23 moves with item 21 so that 22 - 21 still holds: 1000 - 500
    // = 500. Item 4 made only of blanks appears empty in its message. A date of 20230231 fails
    // because February has no 31st.
    runItemCases("83A146", UDF_RecSum_83A146, {
        {"basic particulars", base, true, {}},
        {"smaller of the two is the gain", with(base, {{20, "700"}, {21, "500"}, {23, "500"}}), true, {}},
        {"larger of the two taken", with(base, {{20, "700"}}), false,
         {P + cv(C, 21, "300") + "이 " + cv(C, 19, "500") + "과 " + cv(C, 20, "700") +
          " 중 작은금액과 일치하지 않습니다."}},
        {"number of blanks only", with(base, {{4, "   "}}), false, {P + cv(C, 4, "") + "가 올바르지 않습니다."}},
        {"second corporation incomplete", with(base, {{9, ""}, {12, "11011-12"}, {13, ""}}), false,
         {P + C[9] + "이 입력되지 않았습니다.", P + cv(C, 12, "11011-12") + "를 확인하십시오.",
          P + C[13] + "이 입력되지 않았습니다."}},
        {"impossible division date and letter in the number", with(base, {{2, "A1"}, {15, "20230231"}}), false,
         {P + cv(C, 2, "A1") + "를 확인하십시오.", P + cv(C, 15, "20230231") + "가 올바르지 않습니다."}},
        {"transfer gain unlike the shares", with(base, {{19, "400"}}), false,
         {P + cv(C, 19, "400") + "이 " + cv(C, 17, "500") + "과 일치하지 않습니다."}},
    });
}

// Item 9 must be the signed difference of items 7 and 8: 100 - 300 = -200 passes and 200 fails.
// Serial 999999 skips that rule.
TEST_F(MergerCreditChecks, DivisionTransferGains) {
    const std::string P = prefix("84A146");
    const auto C = captions("84A146");
    // A detail line of zeros needs no texts. Once any amount is given, items 4 and 5 must be
    // entered, and serials must have six digits.
    runItemCases("84A146", UDF_RecSum_84A146, {
        {"detail line of zeros without texts", {{2, "1"}, {3, "000001"}}, true, {}},
        {"gain is the signed difference", {{2, "1"}, {3, "000001"}, {4, "토지"}, {5, "유형자산"}, {7, "100"}, {8, "300"},
                                           {9, "-200"}}, true, {}},
        {"gain given as the absolute value", {{2, "1"}, {3, "000001"}, {4, "토지"}, {5, "유형자산"}, {7, "100"}, {8, "300"},
                                              {9, "200"}}, false,
         {P + cv(C, 9, "200") + "이 {" + cv(C, 7, "100") + " - " + cv(C, 8, "300") + "}의 절대값과 일치하지 않습니다."}},
        {"amounts without texts", {{2, "1"}, {3, "000001"}, {7, "100"}, {9, "100"}}, false,
         {P + C[4] + " 이 입력되지 않았습니다.", P + C[5] + " 이 입력되지 않았습니다."}},
        {"totals line off its difference", {{2, "1"}, {3, "999999"}, {7, "100"}}, true, {}},
        {"serial of five digits", {{2, "1"}, {3, "00001"}}, false, {P + cv(C, 3, "00001") + "를 확인하십시오."}},
    });
}

// The first corporation is items 2–7 and the other is items 9–13. Item 25 must equal 22 × 23 / 24
// cut down: 1000 × 1 / 3 = 333.
TEST_F(MergerCreditChecks, Merger) {
    const std::string P = prefix("83A147");
    const auto C = captions("83A147");
    const Items base{{2, "000001"}, {3, "주식회사 다온"}, {4, busnid()}, {5, "홍길동"}, {6, "1101111234567"}, {7, "서울"},
                     {9, "피합병"},     {10, "1234567890"},  {11, "김대표"}, {12, "1101112345678"}, {13, "부산"},
                     {21, "20230701"}, {22, "1000"}, {23, "1"}, {24, "3"}, {25, "333"}};
    // The proportion message names the formula in words instead of the case values.
    const std::string proportion =
        P + C[25] + " 이 압축기장충당금 잔액상당액 X 합병대가중주식가액 / 합병대가총액 과 일치하지 않습니다.";
    // With item 24 = 0 the proportion is skipped and 334 passes. With items 9–13 blank, item 17
    // alone is enough to avoid the message that one of the two corporations is required, and items
    // 9–13 are then not tested.
    runItemCases("83A147", UDF_RecSum_83A147, {
        {"merger", base, true, {}},
        {"amount rounded up", with(base, {{25, "334"}}), false, {proportion}},
        {"zero total skips the proportion", with(base, {{24, "0"}, {25, "334"}}), true, {}},
        {"neither other corporation", with(base, {{9, ""}, {10, ""}, {11, ""}, {12, ""}, {13, ""}}), false,
         {P + "분할법인 또는 합병법인 둘 중 하나는 필수 입력사항입니다."}},
        {"block with its name only", with(base, {{10, ""}, {11, ""}, {12, ""}, {13, ""}}), false,
         {P + cv(C, 10, "") + "가 올바르지 않습니다.", P + C[11] + "이 입력되지 않았습니다.", P + cv(C, 12, "") + "를 확인하십시오.",
          P + C[13] + "가 입력되지 않았습니다."}},
        {"block given by its later items only is not tested",
         with(base, {{9, ""}, {10, ""}, {11, ""}, {12, ""}, {13, ""}, {17, "김"}}), true, {}},
        {"first corporation incomplete and impossible date", with(base, {{3, ""}, {7, ""}, {21, "2023"}}), false,
         {P + C[3] + "이 입력되지 않았습니다.", P + C[7] + "가 입력되지 않았습니다.", P + cv(C, 21, "2023") + "이 올바르지 않습니다."}},
    });
    // Detail lines of 84A147 need a valid date in item 4 and a name in item 5. The totals serial
    // 999999 skips both.
    const std::string P4 = prefix("84A147");
    const auto C4 = captions("84A147");
    runItemCases("84A147", UDF_RecSum_84A147, {
        {"shares acquired", {{2, "1"}, {3, "000001"}, {4, "20230701"}, {5, "피합병"}}, true, {}},
        {"totals line is not tested", {{2, "1"}, {3, "999999"}, {4, "2023"}}, true, {}},
        {"detail line without date or name", {{2, "1"}, {3, "000001"}, {4, "2023"}}, false,
         {P4 + cv(C4, 4, "2023") + "이 올바르지 않습니다.", P4 + C4[5] + "이 입력되지 않았습니다."}},
        {"serial of four digits", {{2, "1"}, {3, "0001"}, {4, "20230701"}, {5, "피합병"}}, false,
         {P4 + cv(C4, 3, "0001") + "를 확인하십시오."}},
    });
}

// Transfer gain item 6 = 3 - 4 - 5 = 1000 - 400 - 100 = 500, so 600 fails. A totals line is tested
// only for its serial.
TEST_F(MergerCreditChecks, AssetExchange) {
    const std::string P3 = prefix("83A148");
    const auto C3 = captions("83A148");
    const std::string gainText =
        P3 + C3[6] + " 이 교환취득자산의 시가 - 사업용고용자산의 장부가액 - 현금지급액 과 일치하지 않습니다.";
    runItemCases("83A148", UDF_RecSum_83A148, {
        {"transfer gain", {{2, "000001"}, {3, "1000"}, {4, "400"}, {5, "100"}, {6, "500"}}, true, {}},
        {"transfer gain off", {{2, "000001"}, {3, "1000"}, {4, "400"}, {5, "100"}, {6, "600"}}, false, {gainText}},
        {"totals line gets the serial rule only", {{2, "999999"}, {6, "600"}}, true, {}},
        {"serial of one digit", {{2, "1"}}, false, {P3 + cv(C3, 2, "1") + "를 확인하십시오."}},
    });

    // These rows must be stored before the 84A148 cases run, which compare against them by serial.
    // Serials 000001, 000003 and 00005 are stored and 000002 is left out on purpose.
    store("bnak1810", {{"seqno", "000001"}, {"busn_asst_tot_amt", "400"}, {"exchange_trns_gain", "500"}});
    store("bnak1810", {{"seqno", "000003"}, {"busn_asst_tot_amt", "400"}, {"exchange_trns_gain", "700"}});
    store("bnak1810", {{"seqno", "00005"}, {"busn_asst_tot_amt", "400"}, {"exchange_trns_gain", "500"}});
    const std::string P = prefix("84A148");
    const auto C = captions("84A148");
    // With stored book value 400 and stored gain 500: item 4 = 1000 - 400 = 600, item 5 = min(600,
    // 500) = 500, and item 7 = 800 - 500 = 300.
    const Items line{{2, "000001"}, {3, "1000"}, {4, "600"}, {5, "500"}, {6, "800"}, {7, "300"}};
    // For serial 000003 the stored gain of 700 exceeds item 4, so item 5 = min(600, 700) = 600.
    // Serial 000002 has no stored row, so item 4 = 1 passes. The five-digit serial 00005 fails its
    // format yet still finds its row: 1000 - 400 = 600 ≠ 500 and 800 - 500 = 300 ≠ 301. A serial
    // containing a quote matches no row and gives only the serial message.
    runItemCases("84A148", UDF_RecSum_84A148, {
        {"adjustment against the stored gain", line, true, {}},
        {"valuation gain unlike the stored book value", with(line, {{4, "500"}}), false,
         {P + cv(C, 4, "500") + "이 " + cv(C, 3, "1,000") + " - 사업용고용자산의 장부가액(400)과 일치하지 않습니다."}},
        {"deductible amount above the stored gain", with(line, {{5, "600"}, {7, "200"}}), false,
         {P + cv(C, 5, "600") + "이 " + cv(C, 4, "600") + "과 사업용 고정자산의 평가차익(500) 중 적은금액 과 일치하지 않습니다."}},
        {"stored gain above the valuation gain", {{2, "000003"}, {3, "1000"}, {4, "600"}, {5, "600"}, {6, "600"}}, true, {}},
        {"no stored line skips the comparisons", {{2, "000002"}, {3, "1000"}, {4, "1"}, {5, "999"}, {6, "999"}}, true, {}},
        {"serial of five digits is read and not shown", {{2, "00001"}, {6, "5"}, {7, "5"}}, false,
         {P + C[2] + "를 확인하십시오."}},
        {"serial of five digits is still no totals line: read by that serial and compared",
         {{2, "00005"}, {3, "1000"}, {4, "500"}, {5, "500"}, {6, "800"}, {7, "301"}}, false,
         {P + C[2] + "를 확인하십시오.",
          P + cv(C, 4, "500") + "이 " + cv(C, 3, "1,000") + " - 사업용고용자산의 장부가액(400)과 일치하지 않습니다.",
          P + cv(C, 7, "301") + "이 " + cv(C, 6, "800") + " - " + cv(C, 5, "500") + "과 일치하지 않습니다."}},
        {"serial with a quote finds nothing", {{2, "1' or"}, {6, "5"}, {7, "5"}}, false, {P + C[2] + "를 확인하십시오."}},
        {"limit excess off", with(line, {{7, "301"}}), false,
         {P + cv(C, 7, "301") + "이 " + cv(C, 6, "800") + " - " + cv(C, 5, "500") + "과 일치하지 않습니다."}},
    });
}

// Item 35 must equal the sum of the credit items. The "credits" case gives 100 + 5 + 7 = 112, and
// items 33 and 36 between the credits count for nothing, so 16 fails against 0.
TEST_F(MergerCreditChecks, CreditComputation) {
    const std::string P = prefix("83A149");
    const auto C = captions("83A149");
    // Expected message for item 35, with base as the computed sum already formatted.
    auto total = [&](const std::string& v35, const std::string& base) {
        return P + cv(C, 35, v35) + "가 공제대상세액(코드 (01) + … + (29) + (1A) + (1B) + (1C) ) 계산값(" + base +
               ")과 일치하지 않습니다.";
    };
    // Thirty credit items at 999,999,999,999,999 each sum to 29,999,999,999,999,970, which still
    // fits in 64 bits, so the sum appears exactly. Item 32 is named because item 34 is among them.
    Items thirty;
    for (int n : {3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 34, 37, 39, 41, 43, 45, 47, 49, 51, 53, 55, 57,
                  59, 61, 63})
        thirty[n] = "999999999999999";
    thirty[32] = "기타공제";
    runItemCases("83A149", UDF_RecSum_83A149, {
        {"no credits", {}, true, {}},
        {"credits and their base", {{3, "100"}, {63, "5"}, {34, "7"}, {32, "기타공제"}, {35, "112"}}, true, {}},
        {"other credit without its name", {{34, "7"}, {35, "7"}}, false, {P + C[32] + "이 입력되지 않았습니다."}},
        {"items between the credits are not summed", {{33, "7"}, {36, "9"}, {35, "16"}}, false, {total("16", "0")}},
        {"thirty amounts of fifteen digits", with(thirty, {{35, "999999999999999"}}), false,
         {total("999,999,999,999,999", "29,999,999,999,999,970")}},
    });
    const std::string P4 = prefix("84A149");
    const auto C4 = captions("84A149");
    // Item 12 = 7 + 8 + 9 + 10 + 11 = 100, and carried-forward item 16 = 5 + 6 - 14 - 15 = 100 +
    // 50 - 100 - 0 = 50. Code 1A is accepted and 03 is not.
    const Items line{{2, "000001"}, {3, "1A"}, {4, "20230101"}, {5, "100"}, {6, "50"}, {7, "100"}, {12, "100"},
                     {14, "100"},   {16, "50"}};
    // In "credit total off", items 14 and 16 move too: 150 - 101 = 49 keeps item 16 right, so only
    // item 12 reports. Serial 999999 skips the code and sums.
    runItemCases("84A149", UDF_RecSum_84A149, {
        {"credit line", line, true, {}},
        {"code 03 is not a credit", with(line, {{3, "03"}}), false, {P4 + cv(C4, 3, "03") + "는 없는 코드입니다."}},
        {"impossible date", with(line, {{4, "20231232"}}), false, {P4 + cv(C4, 4, "20231232") + "가 올바르지 않습니다."}},
        {"credit total off its years", with(line, {{12, "101"}, {14, "101"}, {16, "49"}}), false,
         {P4 + cv(C4, 12, "101") + "가 " + cv(C4, 7, "100") + " + " + cv(C4, 8, "0") + " + " + cv(C4, 9, "0") + " + " +
          cv(C4, 10, "0") + " + " + cv(C4, 11, "0") + "과 일치하지 않습니다."}},
        {"carried forward off", with(line, {{16, "51"}}), false,
         {P4 + cv(C4, 16, "51") + "이 " + cv(C4, 5, "100") + " + " + cv(C4, 6, "50") + " - " + cv(C4, 14, "100") + " - " +
          cv(C4, 15, "0") + "과 일치하지 않습니다."}},
        {"totals line gets the serial rule only", {{2, "999999"}, {3, "ZZ"}, {12, "5"}}, true, {}},
        {"serial of five digits", with(line, {{2, "12345"}}), false, {P4 + cv(C4, 2, "12345") + "를 확인하십시오."}},
    });
}

}  // namespace
