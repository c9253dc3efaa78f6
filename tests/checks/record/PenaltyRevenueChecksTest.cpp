// The checks of the computation of penalty taxes (83A133, 84A133) and the statement of revenue
// adjustment (83A134, 84A134, 85A134).
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

class PenaltyRevenueChecks : public RecordChecksTest {};

TEST_F(PenaltyRevenueChecks, PenaltyCodes) {
    const std::string kind = "83A133";
    const std::string P = prefix(kind);
    const auto C = captions(kind);
    // Messages show base item 3 as it stands in the cut record, padded to 15 digits: "100" appears
    // as "000000000000100". Late days (item 5) appear unpadded, and as "" when not given.
    const std::string zero = "000000000000000", hundred = "000000000000100";
    // A code that is no number writes its own row and then the exception row. A base of
    // 3,000,000,000, more than a 32-bit int holds, writes only the exception row.
    runItemCases(kind, UDF_RecSum_83A133, {
        {"code 03", {{2, "03"}}, true, {}},
        {"code of one digit", {{2, "5"}}, false, {P + cv(C, 2, "5") + "값은 '01','02','03'...,'26'과 같이 2자리여야 합니다."}},
        {"code 05 does not exist", {{2, "05"}}, false, {P + cv(C, 2, "05") + "은 존재하지 않는 코드입니다."}},
        {"code 63 does not exist", {{2, "63"}}, false, {P + cv(C, 2, "63") + "은 존재하지 않는 코드입니다."}},
        {"code 41 with late days", {{2, "41"}, {5, "30"}}, true, {}},
        {"code 10 with late days", {{2, "10"}, {5, "30"}}, false,
         {P + cv(C, 2, "10") + "가 '4','35','41','51','52'가 아닐 경우 " + cv(C, 5, "30") + "를 입력할 수 없습니다."}},
        {"code 04 without a base and with late days", {{2, "04"}, {5, "30"}}, false,
         {P + cv(C, 2, "04") + "가 '4'이고 " + cv(C, 3, zero) + "가 0인 경우 " + cv(C, 5, "30") + "는 입력할 수 없습니다."}},
        {"code 04 with a base and without late days", {{2, "04"}, {3, "100"}}, false,
         {P + cv(C, 2, "04") + "가 '4'이고 " + cv(C, 3, hundred) + "가 0이 아닐경우 " + cv(C, 5, "") + "를 입력하여야 합니다."}},
        {"code 35 with a base and without late days", {{2, "35"}, {3, "100"}}, false,
         {P + cv(C, 2, "35") + "가 '35'이고 " + cv(C, 3, hundred) + "가 0이 아닐경우 " + cv(C, 5, "") + "를 입력하여야 합니다."}},
        {"code 52 with a base and late days", {{2, "52"}, {3, "100"}, {5, "30"}}, true, {}},
        {"code that is no number", {{2, "A1"}}, false, {P + cv(C, 2, "A1") + "이 올바르지 않습니다.", plainExceptionRow(P)}},
        {"base beyond 32 bits for code 51", {{2, "51"}, {3, "3000000000"}}, false, {plainExceptionRow(P)}},
    });
}

// Items that the stored-return checks of the forms read back from the kinds' tables: the days
// of late payment of the penalty lines, and the three revenue figures of the completion lines
// (included in income, recognised up to last year, recognised by the company this year).
TEST_F(PenaltyRevenueChecks, ItemsStoredInTheColumnsTheReturnChecksRead) {
    // Pairs a kind and an item number with the column name expected as that item's field_id in the
    // kind's layout.
    const struct {
        std::string kind;
        int item;
        std::string column;
    } cases[] = {{"83A133", 5, "nopay_day_cnt"},
                 {"84A134", 9, "revn_inc_amt"},
                 {"84A134", 10, "pre_end_revn_addup"},
                 {"84A134", 11, "curr_revn_addup"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind + " item " + std::to_string(c.item));
        // at() throws if the layout has fewer fields than the item number, which fails the case.
        EXPECT_EQ(zur::linebuilder::Layout::load(root_.dbPath(), c.kind).fields().at(size_t(c.item)).field_id, c.column);
    }
    // The select must open without throwing, which ties the late-days column to table bnak1787.
    // The shared query is closed again so that later users find it closed.
    zur::Query& q = DataModule1.Qry_Select;
    q.setSql("select nopay_day_cnt from bnak1787");
    EXPECT_NO_THROW(q.open());
    q.close();
}

TEST_F(PenaltyRevenueChecks, UnderReportedIncome) {
    const std::string kind = "84A133";
    const std::string P = prefix(kind);
    const auto C = captions(kind);
    // Block 1: bases 3 and 4, multiplier 5, divisor 6, results 8 and 9.
    const Items share{{6, "300"}, {5, "30"}, {3, "100"}, {8, "10"}};
    // 30 * 100 / 300 = 10 passes, and 11 fails. For 2 * 1000 / 3 = 666.67, 666 passes and 667
    // fails, because the share is cut, not rounded. Divisor 14 at 0 with multiplier 13 at 30
    // writes one row per base (11 and 12), each shown as 0. With due date 34 blank, only payment
    // date 35 (month 13) is reported. Amounts from 1,000 up appear with separators.
    runItemCases(kind, UDF_RecSum_84A133, {
        {"all amounts 0", {}, true, {}},
        {"share of the base", share, true, {}},
        {"share one won off", with(share, {{8, "11"}}), false,
         {P + cv(C, 8, "11") + " 은 " + cv(C, 5, "30") + " * " + cv(C, 3, "100") + " / " + cv(C, 6, "300") +
          " 값과 일치하지 않습니다."}},
        {"share is cut, not rounded", {{30, "3"}, {29, "2"}, {27, "1000"}, {32, "666"}}, true, {}},
        {"share rounded up", {{30, "3"}, {29, "2"}, {27, "1000"}, {32, "667"}}, false,
         {P + cv(C, 32, "667") + " 은 " + cv(C, 29, "2") + " * " + cv(C, 27, "1,000") + " / " + cv(C, 30, "3") +
          " 값과 일치하지 않습니다."}},
        {"zero divisor with a multiplier fails both bases", {{14, "0"}, {13, "30"}}, false,
         {P + cv(C, 14, "0") + " '0'이면 " + cv(C, 13, "30") + " , " + cv(C, 11, "0") + " 도 '0'이어야 합니다. ",
          P + cv(C, 14, "0") + " '0'이면 " + cv(C, 13, "30") + " , " + cv(C, 12, "0") + " 도 '0'이어야 합니다. "}},
        {"blank due date and impossible payment date", {{34, "   "}, {35, "20231301"}}, false,
         {P + cv(C, 35, "20231301") + "을 확인하십시오."}},
    });
}

TEST_F(PenaltyRevenueChecks, RevenueAdjustment) {
    const std::string kind = "83A134";
    const std::string P = prefix(kind);
    const auto C = captions(kind);
    // Booked revenue 5 = 1000 and total 8 = 1000 = 5 + 6 - 7, with both texts 3 and 4 present.
    const Items line{{2, "000001"}, {3, "매출"}, {4, "제품매출"}, {5, "1000"}, {8, "1000"}};
    // Without texts, two "not entered" rows come before the sum row, where item 8 shows as 0. An
    // adjusted line (1000 + 200 - 100 = 1100) and a 999999 totals line pass without texts. The
    // totals line is still held to its sum.
    runItemCases(kind, UDF_RecSum_83A134, {
        {"booked revenue only", line, true, {}},
        {"booked revenue without texts or total", {{2, "000001"}, {5, "1000"}}, false,
         {P + C[3] + "이 입력되지 않았습니다.", P + C[4] + "이 입력되지 않았습니다.",
          P + cv(C, 8, "0") + "이 " + cv(C, 5, "1,000") + " + " + cv(C, 6, "0") + " - " + cv(C, 7, "0") +
              "과 일치하지 않습니다."}},
        {"adjusted line needs no texts", {{2, "000001"}, {5, "1000"}, {6, "200"}, {7, "100"}, {8, "1100"}}, true, {}},
        {"totals line needs no texts", {{2, "999999"}, {5, "1000"}, {8, "1000"}}, true, {}},
        {"totals line off its sum", {{2, "999999"}, {5, "1000"}}, false,
         {P + cv(C, 8, "0") + "이 " + cv(C, 5, "1,000") + " + " + cv(C, 6, "0") + " - " + cv(C, 7, "0") +
          "과 일치하지 않습니다."}},
        {"serial of five digits", with(line, {{2, "12345"}}), false, {P + cv(C, 2, "12345") + "를 확인하십시오."}},
    });
}

TEST_F(PenaltyRevenueChecks, RevenueByCompletion) {
    const std::string kind = "84A134";
    const std::string P = prefix(kind);
    const auto C = captions(kind);
    // Item 12 = 50000 - 20000 - 10000 = 20000 (items 9 - 10 - 11), with both texts present.
    const Items line{{2, "000001"}, {3, "본사신축"}, {4, "주식회사 가나"}, {9, "50000"}, {10, "20000"}, {11, "10000"}, {12, "20000"}};
    // Builds the row for item 12 outside the band around the computed value. For this line the
    // band is 10,000 ~ 30,000.
    auto band = [&](const std::string& v12, const std::string& range) {
        return P + cv(C, 12, v12) + "은 " + cv(C, 9, "50,000") + " - " + cv(C, 10, "20,000") + " - " + cv(C, 11, "10,000") +
               " 의 계산값이 (" + range + ") 범위 이내 이어야 합니다. ";
    };
    // The bounds 30000 and 10000 pass, and 30001 and 9999 fail. A line with contract revenue but
    // no texts writes two "not entered" rows and no band row.
    runItemCases(kind, UDF_RecSum_84A134, {
        {"revenue as computed", line, true, {}},
        {"10,000 above passes", with(line, {{12, "30000"}}), true, {}},
        {"10,000 below passes", with(line, {{12, "10000"}}), true, {}},
        {"10,001 above fails", with(line, {{12, "30001"}}), false, {band("30,001", "10,000 ~ 30,000")}},
        {"10,001 below fails", with(line, {{12, "9999"}}), false, {band("9,999", "10,000 ~ 30,000")}},
        {"contract revenue only without texts", {{2, "000001"}, {9, "5000"}}, false,
         {P + C[3] + "이 입력되지 않았습니다.", P + C[4] + "가 입력되지 않았습니다."}},
    });
}

TEST_F(PenaltyRevenueChecks, OtherRevenue) {
    const std::string kind = "85A134";
    const std::string P = prefix(kind);
    const auto C = captions(kind);
    // Revenue with its cost needs no texts. Without cost or text only item 3 is reported. A 999999
    // totals line passes with item 5 alone, and a serial holding a letter fails.
    runItemCases(kind, UDF_RecSum_85A134, {
        {"revenue with its cost", {{2, "000001"}, {5, "100"}, {6, "50"}}, true, {}},
        {"revenue without cost or text", {{2, "000001"}, {5, "100"}}, false, {P + C[3] + "이 입력되지 않았습니다."}},
        {"totals line", {{2, "999999"}, {5, "100"}}, true, {}},
        {"serial with a letter", {{2, "00000A"}}, false, {P + cv(C, 2, "00000A") + "를 확인하십시오."}},
    });
}

}  // namespace
