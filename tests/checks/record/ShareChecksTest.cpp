// The checks of the statement of changes in shareholdings (83A131, 84A131, 85A131) and the
// statement of share transfers (83A132, 84A132, 85A132), with the media refusal.
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

// Adds nothing to RecordChecksTest; the tests below use its helpers as they are.
class ShareChecks : public RecordChecksTest {};

// Items of entry k (1 to 10) of the capital changes: date, cause, kind, shares, face value,
// issue price and capital change.
Items entry(Items base, int k, const std::string& d, const std::string& c, const std::string& s,
            const std::string& q, const std::string& f, const std::string& p, const std::string& a) {
    // Entry k takes seven items from 7 × k + 11 onwards: entry 1 covers items 18 to 24, entry 2
    // covers 25 to 31 and entry 10 covers 81 to 87.
    const int first = 7 * k + 11;
    // The order must match the items: date, cause, kind, shares, face value, issue price, capital
    // change.
    const std::string v[7] = {d, c, s, q, f, p, a};
    // base is a by-value parameter, so the caller's Items stay unchanged and entries are stacked
    // by nesting calls.
    for (int i = 0; i < 7; ++i) base[first + i] = v[i];
    return base;
}

// Expected when the main form marks share data for separate media. It names form 83A131 even for
// 84A131 and 85A131.
const std::string Media131 =
    "83A100(법인세과세표준및세액신고서) 서식의 주식변동자료매체로제출여부가 'Y'인 경우 83A131(주식등변동상황명세서) 서식을 입력할 수 없습니다.";
// The same refusal for the forms 83A132, 84A132 and 85A132.
const std::string Media132 =
    "83A100(법인세과세표준및세액신고서) 서식의 주식변동자료매체로제출여부가 'Y'인 경우 83A132(주식,출자지분양도명세서) 서식을 입력할 수 없습니다.";

// The basic data of both forms share their rules, messages and captions.
TEST_F(ShareChecks, BasicDataOfBothForms) {
    // Preparer kind 4 is 2 (taxpayer), so item 6 must be busnid() and item 5 must stay empty.
    const Items taxpayer{{3, "20240301"}, {4, "2"}, {6, busnid()}, {7, "홍길동"}, {8, "주식회사 다온"}, {9, "서울 중구"}, {11, "101"}};
    // Kind 1 (agent) needs a management number in item 5 made only of capital letters and digits,
    // and a number in item 6 without a dash. Here 1234567890 need not match the filer.
    const Items agent = with(taxpayer, {{4, "1"}, {5, "A12345"}, {6, "1234567890"}});
    // kind is a std::string, so == compares text, and one case list runs for both forms, each with
    // its own check.
    for (const std::string kind : {"83A131", "83A132"}) {
        const std::string P = prefix(kind);
        const auto C = captions(kind);
        runItemCases(kind, kind == "83A131" ? UDF_RecSum_83A131 : UDF_RecSum_83A132, {
            {"taxpayer files itself", taxpayer, true, {}},
            {"tax agent files", agent, true, {}},
            {"number with a letter", with(taxpayer, {{2, "12A"}}), false, {P + cv(C, 2, "12A") + "을 확인하십시오."}},
            {"no date", with(taxpayer, {{3, ""}}), false, {P + C[3] + "이 입력되지 않았습니다."}},
            {"impossible date", with(taxpayer, {{3, "20240230"}}), false, {P + cv(C, 3, "20240230") + "을 확인하십시오."}},
            {"preparer kind 3", with(taxpayer, {{4, "3"}, {6, "1111111111"}}), false, {P + cv(C, 4, "3") + "을 확인하십시오."}},
            {"agent without management number", with(agent, {{5, ""}}), false,
             {P + C[4] + "이 '1:세무대리인'인 경우 " + C[5] + "를 반드시 입력하여야 합니다."}},
            {"management number with a dash", with(agent, {{5, "A1-23"}}), false,
             {P + cv(C, 5, "A1-23") + "가 올바르게 입력되지 않았습니다. \"-\" 기호나 특수문자는 허용하지 않습니다."}},
            {"management number in small letters", with(agent, {{5, "a123"}}), false,
             {P + cv(C, 5, "a123") + "가 올바르게 입력되지 않았습니다. \"-\" 기호나 특수문자는 허용하지 않습니다."}},
            {"agent without number", with(agent, {{6, ""}}), false, {P + C[6] + "가 입력되지 않았습니다."}},
            {"agent number with a dash", with(agent, {{6, "123-45"}}), false, {P + cv(C, 6, "123-45") + "를 확인하십시오."}},
            {"taxpayer with a management number", with(taxpayer, {{5, "A1"}}), false,
             {P + C[4] + "이 '2:납세자'인 경우 " + C[5] + "는 공란이어야 합니다."}},
            {"taxpayer number of another corporation", with(taxpayer, {{6, "1111111111"}}), false,
             {P + cv(C, 6, "1111111111") + "가 A100(법인세신고공통)의 납세자 사업자등록번호(" + busnid() +
              ")와 일치하지 않습니다."}},
            {"three texts missing", with(taxpayer, {{7, ""}, {8, ""}, {9, ""}}), false,
             {P + C[7] + "가 입력되지 않았습니다.", P + C[8] + "이 입력되지 않았습니다.", P + C[9] + "가 입력되지 않았습니다."}},
            {"form code other than 101", with(taxpayer, {{11, "102"}}), false, {P + cv(C, 11, "102") + "을 확인하십시오."}},
        });
    }
}

// Entry face values are compared with a running face value that starts at item 14. An increase at
// another face value sets a new running value, which item 15 must then equal. Changes move the
// common count from item 10 towards item 12, and the preferred count from item 11 towards item 13.
TEST_F(ShareChecks, CapitalChanges) {
    const std::string kind = "84A131";
    const auto C = captions(kind);
    // Every message of this form carries this prefix, which names the year end of item 9.
    const std::string P = prefix(kind) + "사업연도_종료일자가 (20231231) 일때의 ";
    // The year runs from 20230101 to 20231231, with 1000 common shares at 5000 each at both ends
    // and no preferred shares.
    const Items base{{3, busnid()}, {4, "주식회사 다온"}, {5, "홍길동"}, {8, "20230101"}, {9, "20231231"},
                     {10, "1000"}, {12, "1000"}, {14, "5000"}, {15, "5000"}};
    // Entry 1 items: 18 date, 19 cause, 20 kind, 21 shares, 22 face value, 23 price, 24 capital.
    const Items increase = with(entry(base, 1, "20230601", "01", "1", "100", "5000", "6000", "500000"), {{12, "1100"}});
    // A split keeps the capital, since 1000 × 5000 = 10000 × 500, so items 23 and 24 are 0 and the
    // year end becomes 10000 shares at 500. One share short, 9999 falls below 1000 × 5000 / 500 =
    // 10000 and leaves item 12 off 1000 + 8999.
    const Items split = with(entry(base, 1, "20230601", "07", "1", "10000", "500", "0", "0"), {{12, "10000"}, {15, "500"}});
    // On one date the common split (kind 1) must come before the preferred split (kind 2), which
    // takes the 100 preferred shares to 1000 at 500. The case with the two entries swapped is
    // refused.
    const Items bothSplit = with(entry(entry(base, 1, "20230601", "07", "1", "10000", "500", "0", "0"), 2, "20230601",
                                       "07", "2", "1000", "500", "0", "0"),
                                 {{11, "100"}, {13, "1000"}, {12, "10000"}, {15, "500"}});
    // Two common splits on one date, 1000 to 10000 at 500 and then 20000 at 250, pass only while
    // the preferred counts in items 11 and 13 are absent.
    const Items commonTwice = with(entry(entry(base, 1, "20230601", "07", "1", "10000", "500", "0", "0"), 2, "20230601",
                                         "07", "1", "20000", "250", "0", "0"),
                                   {{12, "20000"}, {15, "250"}});
    // Raised when entry 2 is filled while entry 1 is blank, because entries must be filled from
    // the first onward.
    const std::string E1 = "변동_일자1()가 없으면 변동_일자2(20230601)는 입력할 수 없습니다.(변동_일자1 부터 순서대로 입력하셔야 합니다.)";
    // A split of 1666 at 3000 gives 4,998,000 against 1000 × 5000 = 5,000,000. Reduction cause 15
    // must cover the whole count of 1000 and leave item 15 above 0. A preferred increase of 50
    // needs item 13 at 150. 999999999999999 squared passes 64 bits, leaving only the exception
    // row. In the header case, item 7 of 00000000 draws no message while item 6 of 20231399 does.
    runItemCases(kind, UDF_RecSum_84A131, {
        {"no changes", base, true, {}},
        {"paid-in increase", increase, true, {}},
        {"increase at another face value becomes the running face value",
         with(entry(base, 1, "20230601", "01", "1", "100", "1000", "1000", "100000"), {{12, "1100"}}), false,
         {P + cv(C, 15, "5,000") + "이 최종 발행주식수 주당액면가액(1,000)와 일치하지 않습니다."}},
        {"unknown cause compared with the running face value",
         with(entry(base, 1, "20230601", "12", "1", "100", "4000", "0", "400000"), {{12, "1000"}}), false,
         {P + cv(C, 19, "12") + "는 없는 코드입니다.",
          P + "변동_주당액면가액1(4,000)이 당기초 또는 액면분할(주식병합) 후의 액면가액(5,000)과 일치하지 않습니다."}},
        {"second entry without the first",
         with(entry(base, 2, "20230601", "01", "1", "100", "5000", "6000", "500000"), {{12, "1100"}}), false, {P + E1}},
        {"blank date with a cause", with(base, {{19, "01"}}), false,
         {P + cv(C, 18, "") + "가 공백인 경우원인코드(01), 종류()는 공백이어야 하고, 주식수(0), 주당액면가액(0), " +
          "주당발행(인수)가액(0), 증가(감소)자본금(0)은 0이어야 합니다."}},
        {"impossible change date", with(increase, {{18, "20231301"}}), false, {P + cv(C, 18, "20231301") + "를 확인하십시오."}},
        {"change before the business year", with(increase, {{18, "20221231"}}), false,
         {P + cv(C, 18, "20221231") + "는 " + cv(C, 8, "20230101") + "보다 작거나" + cv(C, 9, "20231231") +
          "보다 클 수 없습니다."}},
        {"changes out of order",
         with(entry(increase, 2, "20230501", "01", "1", "100", "5000", "6000", "500000"), {{12, "1200"}}), false,
         {P + "변동_일자1(20230601)가 변동_일자2(20230501)보다 이후일 수 없습니다."}},
        {"paid-in increase without a price, zero shares and face value",
         entry(base, 1, "20230601", "01", "3", "0", "0", "0", "0"), false,
         {P + cv(C, 20, "3") + "는 없는 코드입니다.", P + cv(C, 21, "0") + "는 0보다 커야 합니다.",
          P + cv(C, 22, "0") + "는 0보다 커야 합니다.",
          P + "변동_원인코드가 유상증자(01), 출자전환(03), 유상감자(05)인 경우" + cv(C, 23, "0") + "는 반드시 입력해야 합니다."}},
        {"capital change other than shares x face value", with(increase, {{24, "400000"}}), false,
         {P + cv(C, 24, "400,000") + "이 ( " + cv(C, 21, "100") + " ) x " + cv(C, 22, "5,000") + "와 일치하지 않습니다."}},
        {"split of the face value", split, true, {}},
        {"split one share short keeps the short count", with(split, {{21, "9999"}}), false,
         {P + cv(C, 21, "9,999") + "가 ( 보통주 누적수량(1,000) x  액면분할, 주식병합 이전의 주당액면가액(5,000) ) / " +
              cv(C, 22, "500") + "과 일치하지 않습니다.",
          P + cv(C, 12, "10,000") + "가 (" + cv(C, 10, "1,000") +
              "와 당기초로부터 원인코드별로 증가(감소)한 발행주식수_보통주 합계(8,999))이 일치하지 않습니다."}},
        {"split that does not divide the capital",
         with(entry(base, 1, "20230601", "07", "1", "1666", "3000", "0", "0"), {{12, "1666"}, {15, "3000"}}), false,
         {P + cv(C, 21, "1,666") + " x " + cv(C, 22, "3,000") +
          "가 액면분할, 주식병합 이전의 보통주 누적수량(1,000) x  주당액면가액(5,000) 과 일치하지 않습니다."}},
        {"split changing the capital", with(split, {{24, "1"}}), false,
         {P + "변동_원인코드가 액면분할(07), 주식병합(08)일 경우 자본금의 변동이 없으므로 " + cv(C, 24, "1") +
          "는 '0'이어야 합니다."}},
        {"split of both kinds on one date in order", bothSplit, true, {}},
        {"split of both kinds in the wrong order",
         with(entry(entry(base, 1, "20230601", "07", "2", "1000", "500", "0", "0"), 2, "20230601", "07", "1", "10000",
                    "500", "0", "0"),
              {{11, "100"}, {13, "1000"}, {12, "10000"}, {15, "500"}}),
         false,
         {P + "액면분할, 주식병합일 경우 변동_주식종류('2','1')는 '1:보통주','2:우선주'가 순서대로 입력되어야 합니다. "}},
        {"two common splits on one date without preferred shares", commonTwice, true, {}},
        {"two common splits on one date with preferred shares", with(commonTwice, {{11, "100"}, {13, "100"}}), false,
         {P + "액면분할, 주식병합일 경우 변동_주식종류('1','1')는 '1:보통주','2:우선주'가 순서대로 입력되어야 합니다. "}},
        {"reduction by the face value over the whole count",
         with(entry(base, 1, "20230601", "15", "1", "1000", "2500", "0", "2500000"), {{15, "0"}}), false,
         {P + cv(C, 12, "1,000") + " + " + cv(C, 13, "0") + "가 '0'이 아닐 때 " + cv(C, 15, "0") +
          "은 '0'보다 커야 합니다."}},
        {"reduction by the face value over part of the count",
         entry(base, 1, "20230601", "15", "1", "900", "2500", "0", "2250000"), false,
         {P + cv(C, 21, "900") + "가 보통주 누적수량(1,000)과 일치하지 않습니다."}},
        {"preferred increase missing from the year-end count",
         with(entry(base, 1, "20230601", "02", "2", "50", "5000", "0", "250000"), {{11, "100"}, {13, "100"}}), false,
         {P + cv(C, 13, "100") + "가 (" + cv(C, 11, "100") +
          " + 당기초로부터 원인코드별로 증가(감소)한 발행주식수_우선주 합계(50))와 일치하지 않습니다."}},
        // The running counts are held as doubles: 2^53 + 1 shares at the start are held as 2^53.
        {"a count beyond the precision of a double", base, false,
         {P + cv(C, 12, "9,007,199,254,740,993") + "가 (" + cv(C, 10, "9,007,199,254,740,993") +
          "와 당기초로부터 원인코드별로 증가(감소)한 발행주식수_보통주 합계(-1))이 일치하지 않습니다."},
         {},
         {{10, "9007199254740993"}, {12, "9007199254740993"}}},
        {"shares without face values", with(base, {{14, "0"}, {15, "0"}}), false,
         {P + cv(C, 10, "1,000") + " + " + cv(C, 11, "0") + "가 '0'이 아닐 때 " + cv(C, 14, "0") + "은 '0'보다 커야 합니다.",
          P + cv(C, 12, "1,000") + " + " + cv(C, 13, "0") + "가 '0'이 아닐 때 " + cv(C, 15, "0") +
              "은 '0'보다 커야 합니다."}},
        {"header texts and dates", with(base, {{3, ""}, {4, ""}, {6, "20231399"}, {7, "00000000"}}), false,
         {P + C[3] + "가 입력되지 않았습니다.", P + C[4] + "이 입력되지 않았습니다.", P + cv(C, 6, "20231399") + "를 확인하십시오."}},
        {"number of another corporation", with(base, {{3, "1111111111"}}), false,
         {P + cv(C, 3, "1111111111") + "가 A100(법인세신고공통)의 납세자 사업자등록번호(" + busnid() + ")와 일치하지 않습니다."}},
        {"capital beyond 64 bits ends in the exception row",
         entry(base, 1, "20230601", "02", "1", "999999999999999", "999999999999999", "0", "0"), false,
         {plainExceptionRow(P)}},
    });
}

// Item 23 must equal item 9, plus items 11 to 17, less items 18 to 22: the holder gives 100 + 10 -
// 5 = 105, and 106 is refused. Line kind 5 fixes the serial: kind 1 (totals) uses 000001, kind 2
// (minors) uses 000002, and kind 3 (shareholders) starts at 000003.
TEST_F(ShareChecks, ShareCountsPerShareholder) {
    const std::string kind = "85A131";
    const auto C = captions(kind);
    const std::string P = prefix(kind) + "사업연도_종료일자가 (20231231) 일때의 ";
    // Line kind 3 with shareholder kind 1 and relation 01. The name and number in items 7 and 8
    // open the relation messages.
    const Items holder{{3, "000003"}, {4, busnid()}, {5, "3"}, {6, "1"}, {7, "김주주"}, {8, "8001011234567"},
                       {9, "100"}, {11, "10"}, {18, "5"}, {23, "105"}, {25, "01"}, {26, "20231231"}};
    // The totals line passes with item 23 absent against 7 in item 9. Yet line kind 4 on the same
    // items draws the unknown-code message, the number message, the minors serial rule and the
    // end-count message.
    const Items totals{{3, "000001"}, {4, busnid()}, {5, "1"}, {8, "AAAAAAAAAAAAA"}, {9, "7"}, {26, "20231231"}};
    // The minors line starts and ends with 9 shares, so the end-count rule holds.
    const Items minors{{3, "000002"}, {4, busnid()}, {5, "2"}, {8, "BBBBBBBBBBBBB"}, {9, "9"}, {23, "9"}, {26, "20231231"}};
    // Relation code 10 is unknown and an empty relation is missing. Shareholder kinds 2, 3, 4 and
    // 6 need relation 09, and kind 7 is unknown. A number starting with DDDDDDDDDD needs kind 4,
    // while FFFFFFFFFF passes for kind 6 with relation 09. A year end of 00000000 raises nothing.
    runItemCases(kind, UDF_RecSum_85A131, {
        {"shareholder", holder, true, {}},
        {"totals line", totals, true, {}},
        {"minor shareholders line", minors, true, {}},
        {"shareholder on the minors serial", with(holder, {{3, "000002"}}), false,
         {P + cv(C, 5, "3") + "이 '3:주주(개별)'인 경우 " + cv(C, 3, "000002") + "는 '000003'부터입니다."}},
        {"line kind 4", with(totals, {{5, "4"}}), false,
         {P + cv(C, 5, "4") + "는 없는 코드입니다.", P + cv(C, 8, "AAAAAAAAAAAAA") + "를 확인하십시오",
          P + cv(C, 5, "4") + "이 '2:소액주주소계'인 경우 " + cv(C, 3, "000001") + "는 '000002'입니다.",
          P + cv(C, 23, "0") + "가 " + cv(C, 9, "7") + " + 변동(증가)주식{ " + cv(C, 11, "0") + " + " + cv(C, 12, "0") +
              " + " + cv(C, 13, "0") + " + " + cv(C, 14, "0") + " + " + cv(C, 15, "0") + " + " + cv(C, 16, "0") + " + " +
              cv(C, 17, "0") + " } - 변동(감소)주식{ " + cv(C, 18, "0") + " + " + cv(C, 19, "0") + " + " +
              cv(C, 20, "0") + " + " + cv(C, 21, "0") + " + " + cv(C, 22, "0") + " } 와 일치하지 않습니다."}},
        {"line kind that is no number", with(holder, {{5, "x"}}), false, {plainExceptionRow(P)}},
        {"shareholder kind 7 and no name", with(holder, {{6, "7"}, {7, ""}}), false,
         {P + C[7] + "가 입력되지 않았습니다.", P + cv(C, 6, "7") + "는 없는 코드입니다."}},
        {"group of individuals of another kind", with(holder, {{8, "DDDDDDDDDD001"}}), false,
         {P + cv(C, 8, "DDDDDDDDDD001") + "가 'DDDDDDDDDD'로 시작하는 경우는 " + cv(C, 6, "1") + "이 '4:개인단체'이어야 합니다."}},
        {"foreign corporation of its kind", with(holder, {{8, "FFFFFFFFFF"}, {6, "6"}, {25, "09"}}), true, {}},
        {"number of two characters", with(holder, {{8, "AB"}}), false, {P + cv(C, 8, "AB") + "를 확인하십시오"}},
        // The length counts CP949 bytes: two Hangul characters are four.
        {"number of two Hangul characters", with(holder, {{8, "가나"}}), true, {}},
        {"number of one Hangul character and a letter", with(holder, {{8, "가A"}}), false, {P + cv(C, 8, "가A") + "를 확인하십시오"}},
        {"no relation code", with(holder, {{25, ""}}), false,
         {P + "김주주(8001011234567)의 " + C[25] + "가 입력되지 않았습니다."}},
        {"relation code 10", with(holder, {{25, "10"}}), false,
         {P + "김주주(8001011234567)의 " + cv(C, 25, "10") + "는 없는 코드입니다."}},
        {"domestic corporation related by code 01", with(holder, {{6, "2"}}), false,
         {P + cv(C, 6, "2") + "이 '2:영리내국법인','3:비영리내국법인','4:개인단체','6:외국법인'인 경우 " + cv(C, 25, "01") +
          "는 '09:기타'입니다."}},
        {"totals line with a name", with(totals, {{7, "합계"}, {3, "000009"}}), false,
         {P + cv(C, 5, "1") + "이 '3:주주(개별)'이 아닌 경우, " + cv(C, 7, "합계") + "은 공란이어야 합니다.",
          P + cv(C, 5, "1") + "이 '1:합계'인 경우 " + cv(C, 3, "000009") + "는 '000001'입니다."}},
        {"end count off the changes", with(holder, {{23, "106"}}), false,
         {P + cv(C, 23, "106") + "가 " + cv(C, 9, "100") + " + 변동(증가)주식{ " + cv(C, 11, "10") + " + " +
          cv(C, 12, "0") + " + " + cv(C, 13, "0") + " + " + cv(C, 14, "0") + " + " + cv(C, 15, "0") + " + " +
          cv(C, 16, "0") + " + " + cv(C, 17, "0") + " } - 변동(감소)주식{ " + cv(C, 18, "5") + " + " + cv(C, 19, "0") +
          " + " + cv(C, 20, "0") + " + " + cv(C, 21, "0") + " + " + cv(C, 22, "0") + " } 와 일치하지 않습니다."}},
        {"year end not given", with(holder, {{26, "00000000"}}), true, {}},
    });
    // With item 26 empty, the prefix carries empty parentheses, so that case needs its own prefix
    // and batch.
    const std::string P0 = prefix(kind) + "사업연도_종료일자가 () 일때의 ";
    runItemCases(kind, UDF_RecSum_85A131, {
        {"year end empty", with(holder, {{26, ""}}), false, {P0 + C[26] + "이 입력되지 않았습니다."}},
    });
}

// Item 3 must be busnid(), and share kind 1 in item 8 passes while 8 is unknown.
TEST_F(ShareChecks, TransferredCorporation) {
    const std::string kind = "84A132";
    const auto C = captions(kind);
    const std::string P = prefix(kind) + "사업연도_종료일자(20231231) 일때 ";
    const Items corp{{3, busnid()}, {4, "주식회사 다온"}, {5, "홍길동"}, {6, "20230101"}, {7, "20231231"}, {8, "1"}};
    runItemCases(kind, UDF_RecSum_84A132, {
        {"corporation", corp, true, {}},
        {"share kind 8", with(corp, {{8, "8"}}), false, {P + cv(C, 8, "8") + "는 없는 코드입니다."}},
        {"no start date", with(corp, {{6, ""}}), false, {P + C[6] + "이 입력되지 않았습니다."}},
        {"impossible start date", with(corp, {{6, "20230230"}}), false, {P + cv(C, 6, "20230230") + "를 확인하십시오."}},
        {"missing names", with(corp, {{4, ""}, {5, ""}}), false,
         {P + C[4] + "이 입력되지 않았습니다.", P + C[5] + "이 입력되지 않았습니다."}},
        {"another corporation", with(corp, {{3, "1111111111"}}), false,
         {P + cv(C, 3, "1111111111") + "가 A100(법인세신고공통)의 납세자 사업자등록번호(" + busnid() + ")와 일치하지 않습니다."}},
    });
}

// Transfer date 7 may not precede acquisition date 8, and 00000000 there counts both as missing
// and as earlier than 20200101. A number 5 of AAAAAAAAAAAAA, or an empty one, marks a totals line,
// which must use serial 000001. DDDDDDDDDD passes at ten characters while a two-character number
// fails.
TEST_F(ShareChecks, Transfers) {
    const std::string kind = "85A132";
    const auto C = captions(kind);
    const std::string P = prefix(kind) + "사업연도_종료일자(20231231) 일때 ";
    const Items line{{3, "000002"}, {4, busnid()}, {5, "8001011234567"}, {6, "김양도"}, {7, "20230601"},
                     {8, "20200101"}, {9, "100"}, {10, "20231231"}};
    // Zero shares in item 9 appear padded as 000000000000000 in the message.
    runItemCases(kind, UDF_RecSum_85A132, {
        {"transfer", line, true, {}},
        {"transfer date not given", with(line, {{7, "00000000"}}), false,
         {P + C[7] + "가 입력되지 않았습니다. 자료를 확인하시기 바랍니다.",
          P + cv(C, 7, "00000000") + "는 " + cv(C, 8, "20200101") + " 이전일 수 없습니다."}},
        {"acquired after the transfer", with(line, {{8, "20230701"}}), false,
         {P + cv(C, 7, "20230601") + "는 " + cv(C, 8, "20230701") + " 이전일 수 없습니다."}},
        {"impossible acquisition date", with(line, {{8, "20230231"}}), false, {P + cv(C, 8, "20230231") + "를 확인하십시오."}},
        {"group of individuals of any length", with(line, {{5, "DDDDDDDDDD"}}), true, {}},
        {"number of two characters", with(line, {{5, "AB"}}), false, {P + cv(C, 5, "AB") + "를 확인하십시오."}},
        {"no shares and no name", with(line, {{9, "0"}, {6, ""}}), false,
         {P + C[6] + "가 입력되지 않았습니다.", P + cv(C, 9, "000000000000000") + "는 '0'보다 커야 합니다."}},
        {"totals line on the wrong serial", {{3, "000002"}, {4, busnid()}, {7, "2023"}, {10, "20231231"}}, false,
         {P + cv(C, 5, "") + "가 'AAAAAAAAAAAAA' 또는 공백인 경우는 합계 자료로서 " + cv(C, 3, "000002") +
          "가 '000001'이어야 합니다."}},
        {"totals line", {{3, "000001"}, {4, busnid()}, {5, "AAAAAAAAAAAAA"}, {10, "20231231"}}, true, {}},
        {"serial of five digits", with(line, {{3, "00002"}}), false, {P + cv(C, 3, "00002") + "를 확인하십시오."}},
    });
    // An empty year end in item 10 leaves the prefix with empty parentheses, hence this separate
    // batch.
    const std::string P0 = prefix(kind) + "사업연도_종료일자() 일때 ";
    runItemCases(kind, UDF_RecSum_85A132, {
        {"year end empty", with(line, {{10, ""}}), false, {P0 + C[10] + "이 입력되지 않았습니다."}},
    });
}

// A return whose main form says the share changes go on separate media: form A131 is refused
// whole, form A132 gets the refusal and is still checked.
TEST_F(ShareChecks, SharesFiledOnMedia) {
    // With file_fg N, a clean 83A131 passes without the refusal.
    store("bnak1751", {{"file_fg", "N"}});
    runItemCases("83A131", UDF_RecSum_83A131,
                 {{"media not marked", {{3, "20240301"}, {4, "2"}, {6, busnid()}, {7, "a"}, {8, "b"}, {9, "c"}, {11, "101"}},
                   true, {}}});
    // Emptied first so that the N row stored above does not stay beside the Y row.
    clearTable("bnak1751");
    store("bnak1751", {{"file_fg", "Y"}});
    // With Y, each A131 form gives the refusal alone, even with a preparer kind of 9, a cause of
    // 99 or a line kind of x, which would otherwise raise their own messages.
    runItemCases("83A131", UDF_RecSum_83A131, {{"basic data", {{4, "9"}}, false, {Media131}}});
    runItemCases("84A131", UDF_RecSum_84A131, {{"capital", {{19, "99"}}, false, {Media131}}});
    runItemCases("85A131", UDF_RecSum_85A131, {{"share counts", {{5, "x"}}, false, {Media131}}});
    runItemCases("83A132", UDF_RecSum_83A132,
                 {{"clean basic data", {{3, "20240301"}, {4, "2"}, {6, busnid()}, {7, "a"}, {8, "b"}, {9, "c"}, {11, "101"}},
                   false, {Media132}}});
    const auto C = captions("84A132");
    // The refusal comes first, and the unknown share kind 9 still draws its ordinary message after
    // it.
    runItemCases("84A132", UDF_RecSum_84A132,
                 {{"corporation with an unknown share kind",
                   {{3, busnid()}, {4, "a"}, {5, "b"}, {6, "20230101"}, {7, "20231231"}, {8, "9"}}, false,
                   {Media132, prefix("84A132") + "사업연도_종료일자(20231231) 일때 " + cv(C, 8, "9") + "는 없는 코드입니다."}}});
}

}  // namespace
