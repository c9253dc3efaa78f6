// The checks of the statement of adjusted revenue (83A111, 84A111, 85A111), the related-party
// transactions (83A124, 84A124) and the statement of overseas subsidiaries (83A125, 84A125,
// 85A125).
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

// Fixture for the revenue and overseas forms; its only addition is cv, which builds the
// caption-and-value text that the expected messages embed.
class RevenueOverseasChecks : public RecordChecksTest {
protected:
    // Joins caption n of C with the value in parentheses, so cv(C, 5, "999999") yields C[5] +
    // "(999999)". C[n] is read without a bounds check, so n must lie inside the captions of the
    // form.
    static std::string cv(const std::vector<std::string>& C, int n, const std::string& v) { return C[n] + "(" + v + ")"; }
};

// A detail line needs a six-digit serial and item 6 equal to items 7 + 8 + 9, with absent items
// shown as 0 in the message. Texts 3 to 5 are demanded only when a detail serial carries revenue.
// The 999999 totals line is tested for serial and sum alone, so its code ABC passes.
TEST_F(RevenueOverseasChecks, RevenueByIndustry) {
    const std::string P = prefix("83A111");
    const auto C = captions("83A111");
    // Item 6 (100) equals item 7 (100) plus the absent items 8 and 9, so this line meets every
    // rule of the form.
    const Items detail{{2, "000001"}, {3, "제조업"}, {4, "식품"}, {5, "011000"}, {6, "100"}, {7, "100"}};
    // Named once because the first batch expects it for code 999999. The second batch, run after
    // kind 70 is stored, expects the same wording only for 123456.
    const std::string unknown = P + cv(C, 5, "999999") + "는 없는 코드입니다.";
    // In the fraction case item 2 is "1", so the serial message comes first and the exception row
    // follows it. The messages raised before the exception stay in the expected list.
    runItemCases("83A111", UDF_RecSum_83A111, {
        {"clean detail line", detail, true, {}},
        {"serial of five digits", with(detail, {{2, "00001"}}), false, {P + cv(C, 2, "00001") + "를 확인하십시오."}},
        {"serial with a letter", with(detail, {{2, "00000A"}}), false, {P + cv(C, 2, "00000A") + "를 확인하십시오."}},
        {"revenue off its parts", with(detail, {{7, "99"}}), false,
         {P + cv(C, 6, "100") + "가 " + cv(C, 7, "99") + " + " + cv(C, 8, "0") + " + " + cv(C, 9, "0") +
          "과 일치하지 않습니다."}},
        {"line of other amounts needs no texts", {{2, "000011"}, {6, "100"}, {7, "100"}}, true, {}},
        {"detail line with revenue and no texts", {{2, "000001"}, {6, "100"}, {9, "100"}}, false,
         {P + C[3] + "가 입력되지 않았습니다.", P + C[4] + "이 입력되지 않았습니다.", P + C[5] + "가 입력되지 않았습니다."}},
        {"detail line without revenue needs no texts", {{2, "000001"}}, true, {}},
        {"code 999999 for an ordinary corporation", with(detail, {{5, "999999"}}), false, {unknown}},
        {"totals line is tested for serial and sum only", {{2, "999999"}, {5, "ABC"}, {6, "100"}, {8, "100"}}, true, {}},
        {"amount with a fraction keeps the rows before it", with(detail, {{2, "1"}}), false,
         {P + cv(C, 2, "1") + "를 확인하십시오.", plainExceptionRow(P)}, {}, {{9, "1.5"}}},
    });
    // Stored only after the first batch, so that batch runs without kind 70 and refuses 999999.
    // From here on 999999 passes, while any other unknown code is still refused.
    store("bnak1751", {{"corp_kd_cd", "70"}});
    runItemCases("83A111", UDF_RecSum_83A111, {
        {"code 999999 for a corporation of kind 70", with(detail, {{5, "999999"}}), true, {}},
        {"unknown code for a corporation of kind 70", with(detail, {{5, "123456"}}), false,
         {P + cv(C, 5, "123456") + "는 없는 코드입니다."}},
    });
}

// Item 5 must equal items 2 + 3 + 4, and item 7 must equal item 5 - item 6. The clean line gives
// 70 + 20 + 10 = 100 and 100 - 90 = 10.
TEST_F(RevenueOverseasChecks, VatBaseReview) {
    const std::string P = prefix("84A111");
    const auto C = captions("84A111");
    // "both sums off" expects both messages, so the second sum is still checked after the first
    // fails. There, item 5 is 0 against 1 + 0 + 0, and item 7 is 5 against 0 - 0.
    runItemCases("84A111", UDF_RecSum_84A111, {
        {"clean", {{2, "70"}, {3, "20"}, {4, "10"}, {5, "100"}, {6, "90"}, {7, "10"}}, true, {}},
        {"both sums off", {{2, "1"}, {7, "5"}}, false,
         {P + cv(C, 5, "0") + "가 " + cv(C, 2, "1") + " + " + cv(C, 3, "0") + " + " + cv(C, 4, "0") +
              "과 일치하지 않습니다.",
          P + cv(C, 7, "5") + "이 " + cv(C, 5, "0") + " - " + cv(C, 6, "0") + "과 일치하지 않습니다."}},
        {"amount with a fraction", {}, false, {plainExceptionRow(P)}, {}, {{2, "1.5"}}},
    });
}

// Kind 4 must be 21 to 37 or 50, and the values 20 and 38 sit just outside that range. A detail
// serial without text and kind gets two messages, the kind one with an empty value, while the
// 999999 totals line needs neither.
TEST_F(RevenueOverseasChecks, RevenueDifferences) {
    const std::string P = prefix("85A111");
    const auto C = captions("85A111");
    const Items detail{{2, "000001"}, {3, "매출누락"}, {4, "21"}};
    // Captures P and C by reference; both outlive every call within this test.
    const auto badKind = [&](const std::string& v) { return P + cv(C, 4, v) + "은 '21' ~ '37','50'이 아닙니다."; };
    runItemCases("85A111", UDF_RecSum_85A111, {
        {"clean detail line", detail, true, {}},
        {"kind 50", with(detail, {{4, "50"}}), true, {}},
        {"kind 38", with(detail, {{4, "38"}}), false, {badKind("38")}},
        {"kind 20", with(detail, {{4, "20"}}), false, {badKind("20")}},
        {"detail line without text and kind", {{2, "000002"}}, false, {P + C[3] + "이 입력되지 않았습니다.", badKind("")}},
        {"totals line", {{2, "999999"}}, true, {}},
        {"empty serial", with(detail, {{2, ""}}), false, {P + cv(C, 2, "") + "를 확인하십시오."}},
    });
}

// Number 4 passes at 9, 10 and 13 characters and fails at 8, and 1248100998 is refused as the
// filer's own number. A totals line whose amounts are all 0 asks for sales or purchases. Purchases
// in item 12 must equal items 13 to 18.
TEST_F(RevenueOverseasChecks, RelatedPartyTransactions) {
    const std::string P = prefix("83A124");
    const auto C = captions("83A124");
    // Item 12 is absent here, so setting it to 5 in a later case breaks the purchases sum against
    // items 13 to 18, which are all 0.
    const Items detail{{2, "000001"}, {3, "관계회사"}, {4, "1234567890"}, {5, "100"}, {6, "100"}};
    runItemCases("83A124", UDF_RecSum_83A124, {
        {"clean detail line", detail, true, {}},
        {"numbers of 9 and 13 characters and the unknown number",
         with(detail, {{4, "123456789"}}), true, {}},
        {"13 characters", with(detail, {{4, "1234567890123"}}), true, {}},
        {"the filer's own number", with(detail, {{4, "1248100998"}}), false,
         {P + cv(C, 4, "1248100998") + "가 " + "신고 사업자의 사업자등록번호와 같으면 오류입니다."}},
        {"number of 8 characters", with(detail, {{4, "12345678"}}), false,
         {P + cv(C, 4, "12345678") + "가 올바르지 않습니다."}},
        {"party and number missing", with(detail, {{3, ""}, {4, ""}}), false,
         {P + C[3] + "이 입력되지 않았습니다.", P + C[4] + "가 입력되지 않았습니다."}},
        {"totals line with every amount 0", {{2, "999999"}}, false,
         {P + " 1.매출거래등 내역 또는 2.매입거래등 내역을 입력하여 주십시오."}},
        {"purchases off their parts", with(detail, {{12, "5"}}), false,
         {P + cv(C, 12, "5") + "가 " + cv(C, 13, "0") + " + " + cv(C, 14, "0") + " + " + cv(C, 15, "0") + " + " +
          cv(C, 16, "0") + " + " + cv(C, 17, "0") + " + " + cv(C, 18, "0") + "와 일치하지 않습니다."}},
        {"amount with a fraction", detail, false, {plainExceptionRow(P)}, {}, {{18, "1.5"}}},
    });
}

// With an empty field set, the 84A124 check returns true and reports nothing.
TEST_F(RevenueOverseasChecks, RelatedPartyAnnexIsNotTested) {
    // Declared before the call so that rows.rows can be read after it; the test expects it to stay
    // empty.
    RowCapture rows;
    int seq = 0;
    // Called directly rather than through runItemCases, with page 1 and no field values.
    EXPECT_TRUE(UDF_RecSum_84A124(1, seq, "p", "insert", TTransField{}, keys()));
    EXPECT_TRUE(rows.rows.empty());
}

// The fourth character of item 10 must be 1 to 4. With 123900001 (a 9) the message points to the
// branch statement. 123500001 (a 5) and the eight-digit 12310000 get the other-kind text. 99999999
// gets the advice to ask the tax office. A blank inside "1 2" fails the count rule of item 6 just
// as 3 does.
TEST_F(RevenueOverseasChecks, SubsidiaryBasicData) {
    const std::string P = prefix("83A125");
    const auto C = captions("83A125");
    // "operating count off" changes only item 6, from 2 to 3, so 2 is the count the rule accepts
    // for this line. Staff of 12 with 3 sent also passes.
    const Items clean{{2, "000001"}, {3, "2"},        {4, "1"},         {5, "1"},        {6, "2"},
                      {8, "US"},     {9, "ABC Inc"},  {10, "123100001"}, {11, "뉴욕"},    {12, "20200101"},
                      {13, "20200101"}, {14, "20200115"}, {15, "011000"}, {16, "12"},      {17, "3"}};
    // A liquidation date in item 18 needs type 22 from 01 to 04 and an amount collected (item 19)
    // of at least 0. A positive amount needs the date, and a type without a date is refused, with
    // its message showing "01" as 1.
    const std::string liq = "20230101";
    // Item 17 may equal item 16 (12 and 12) but not exceed it (13). The missing-text message for
    // item 9 ends in a space without a full stop. Staff that is not a number adds the exception
    // row after the staff message.
    runItemCases("83A125", UDF_RecSum_83A125, {
        {"clean", clean, true, {}},
        {"number of a branch", with(clean, {{10, "123900001"}}), false,
         {P + cv(C, 10, "123900001") + "는 해외지사명세서 작성대상 번호입니다. " +
          "해외현지법인명세서는 구분자 '1','2','3','4'(4번째자리코드) 만 가능합니다."}},
        {"number of another kind", with(clean, {{10, "123500001"}}), false,
         {P + cv(C, 10, "123500001") + "는 해외현지법인명세서 작성대상 번호가 아닙니다. " +
          "해외현지법인명세서 구분자 '1','2','3','4'(4번째자리코드) 만 가능합니다."}},
        {"number of 8 digits", with(clean, {{10, "12310000"}}), false,
         {P + cv(C, 10, "12310000") + "는 해외현지법인명세서 작성대상 번호가 아닙니다. " +
          "해외현지법인명세서 구분자 '1','2','3','4'(4번째자리코드) 만 가능합니다."}},
        {"number not known to the filer", with(clean, {{10, "99999999"}}), false,
         {P + cv(C, 10, "99999999") +
          " 누리로 홈페이지의 [조회/계산] 또는 [세무대리정보조회] 서비스를 이용하거나 관할세무서 법인계로 문의 하십시오."}},
        {"operating count off", with(clean, {{6, "3"}}), false,
         {P + cv(C, 6, "3") + "가 전기말가동법인수 + 당기신설법인수 - 당기청산(폐업)법인수와 일치하지 않습니다."}},
        {"operating count with a blank inside", with(clean, {{6, "1 2"}}), false,
         {P + cv(C, 6, "1 2") + "가 전기말가동법인수 + 당기신설법인수 - 당기청산(폐업)법인수와 일치하지 않습니다."}},
        {"unknown country", with(clean, {{8, "ZZ"}}), false, {P + cv(C, 8, "ZZ") + "를 확인하십시오."}},
        {"invalid investment date", with(clean, {{12, "20201301"}}), false,
         {P + cv(C, 12, "20201301") + "를 확인하십시오."}},
        {"more staff sent than employed", with(clean, {{17, "13"}}), false,
         {P + "직원수(12)는 현지채용직원과 모법인파견직원수(13)를 포함한 인원이므로, " +
          "직원수가 모법인파견직원수보다 크거나 같아야 합니다."}},
        {"equal staff numbers", with(clean, {{17, "12"}}), true, {}},
        {"amount collected without liquidation", with(clean, {{19, "1"}}), false,
         {P + "회수금액(1)이 0 보다 클 때 청산일()이 없으면 오류 입니다."}},
        {"negative amount collected after liquidation", with(clean, {{19, "-5"}, {18, liq}, {22, "01"}}), false,
         {P + "청산일(20230101)이 있을 때 회수금액(-5)이 0보다 크거나 같아야 합니다."}},
        {"liquidation without its type", with(clean, {{18, liq}}), false,
         {P + "청산일(20230101)이 있을 때 청산유형()이 있어야 합니다."}},
        {"liquidation type 05", with(clean, {{18, liq}, {22, "05"}}), false,
         {P + C[22] + "은 '01','02','03','04' 있어야 합니다."}},
        {"liquidation type without a date", with(clean, {{22, "01"}}), false,
         {P + C[18] + "이 없는 경우 " + cv(C, 22, "1") + "은 기재할 수 없습니다."}},
        {"missing texts and dates", with(clean, {{8, ""}, {9, ""}, {11, ""}, {13, ""}, {14, ""}}), false,
         {P + C[8] + "이 입력되지 않았습니다.", P + C[9] + "이 입력되지 않았습니다 ", P + C[11] + "가 입력되지 않았습니다.",
          P + C[13] + "가 입력되지 않았습니다.", P + C[14] + "가 입력되지 않았습니다."}},
        {"staff that is not a number", with(clean, {{16, "열둘"}}), false,
         {P + C[16] + " 직원수는 숫자이어야 합니다 ", plainExceptionRow(P)}},
    });
}

// Item 6 holds tenths of a percent and is shown divided by ten: 99 is 9.9 and 1001 is 100.1.
// Serials 000002 to 999997 need at least 10 % and a country. Serial 000001 is the filer's line,
// which must have country KR and is the only line allowed loans in item 8. The 999998 subtotal
// passes at 5.0 % with no country.
TEST_F(RevenueOverseasChecks, SubsidiaryShareholders) {
    const std::string P = prefix("84A125");
    const auto C = captions("84A125");
    // Item 6 of 600 is 60.0 %. Loans of 5 in item 8 pass only because the serial is 000001.
    const Items own{{2, "1"}, {3, "000001"}, {4, "본사"}, {5, "1000"}, {6, "600"}, {8, "5"}, {9, "1"}, {10, "KR"}};
    // Item 6 of 400 is 40.0 %, above the 10 % floor. Serial 000002 is the first serial the floor
    // applies to.
    const Items other{{2, "1"}, {3, "000002"}, {4, "주주"}, {5, "500"}, {6, "400"}, {10, "US"}};
    // The fraction case on item 8 expects the exception row alone, without the loans message that
    // a whole 1 there raises.
    runItemCases("84A125", UDF_RecSum_84A125, {
        {"the filer's own line", own, true, {}},
        {"another shareholder", other, true, {}},
        {"another shareholder below 10 %", with(other, {{6, "99"}}), false,
         {P + cv(C, 6, "9.9") + " 일련번호가 000002 ~ 999997일 경우 10%보다 작으면 오류"}},
        {"ratio above 100 %", with(own, {{6, "1001"}}), false, {P + cv(C, 6, "100.1") + "은 100(%)보다 클 수 없습니다."}},
        {"subtotal line below 10 % and without country", {{2, "1"}, {3, "999998"}, {5, "10"}, {6, "50"}}, true, {}},
        {"own line with a foreign country", with(own, {{10, "US"}}), false,
         {P + cv(C, 10, "US") + "을 확인하십시오." + "일련번호가 000001인 경우 국가코드는 KR 이어야 합니다."}},
        {"unknown country", with(other, {{10, "ZZ"}}), false, {P + cv(C, 10, "ZZ") + "을 확인하십시오."}},
        {"loans on another shareholder's line", with(other, {{3, "000003"}, {8, "1"}}), false,
         {P + cv(C, 3, "000003") + " 000001이 아닐 경우 대여금,대부수입이자 > 0 이면 오류 입니다."}},
        {"no country on a shareholder's line", with(other, {{10, ""}}), false,
         {P + "페이지번호(1), 일련번호(000002), 현지법인주주명(주주)의 " + C[10] + "가 입력되지 않았습니다."}},
        {"no investment amount", with(other, {{5, ""}}), false,
         {P + C[5] + "합계레코드가 아닌경우 출자금액()이 될수 없습니다."}},
        {"serial 000000", with(own, {{3, "000000"}}), false, {P + cv(C, 3, "000000") + "를 확인하십시오."}},
        {"loans with a fraction on another shareholder's line", other, false, {plainExceptionRow(P)}, {},
         {{8, "1.5"}}},
    });
}

// Item 8 is again in tenths, so 1000 (100.0 %) passes and 1001 fails. Date 10 may not be empty,
// code 000000 in item 5 is unknown, and texts 4 and 6 are required.
TEST_F(RevenueOverseasChecks, SubsidiarysSubsidiaries) {
    const std::string P = prefix("85A125");
    const auto C = captions("85A125");
    const Items clean{{3, "000001"}, {4, "자회사"}, {5, "011000"}, {6, "런던"}, {8, "1000"}, {10, "20200101"}};
    runItemCases("85A125", UDF_RecSum_85A125, {
        {"clean", clean, true, {}},
        {"empty date", with(clean, {{10, ""}}), false, {P + cv(C, 10, "") + "이 올바르지 않습니다."}},
        {"ratio above 100 %", with(clean, {{8, "1001"}}), false, {P + cv(C, 8, "100.1") + "은 100(%)보다 클 수 없습니다."}},
        {"unknown business type and missing texts", with(clean, {{4, ""}, {5, "000000"}, {6, ""}}), false,
         {P + C[4] + "이 입력되지 않았습니다.", P + cv(C, 5, "000000") + "가 없는 코드입니다.",
          P + C[6] + "가 입력되지 않았습니다."}},
        {"serial 000000", with(clean, {{3, "000000"}}), false, {P + cv(C, 3, "000000") + "를 확인하십시오."}},
    });
}

}  // namespace
