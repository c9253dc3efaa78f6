// The checks of the reduction computation (83A153, 84A153, 85A153), the exemption on fees
// for imported technology (83A154) and the combined standard balance sheets (83A172, 84A172,
// 85A172).
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

// Adds listed() to the fixture for the row that names every item of a block.
class ReductionBalanceChecks : public RecordChecksTest {
protected:
    // Cn(An) of runs of items, joined by ", "; items not in shown hold 0.
    std::string listed(const std::string& kind, std::initializer_list<std::pair<int, int>> runs,
                       const std::map<int, std::string>& shown = {}) {
        // Each run is inclusive. For example, runs {{84, 85}} with shown {{84, "-1,234"}} give
        // "C84(-1,234), C85(0)". The shown values are written as messages print them, with
        // separators.
        std::string s;
        for (const auto& [from, to] : runs)
            for (int n = from; n <= to; ++n) {
                if (!s.empty()) s += ", ";
                const auto it = shown.find(n);
                s += CV(kind, n, it == shown.end() ? "0" : it->second);
            }
        return s;
    }
};

TEST_F(ReductionBalanceChecks, ReductionComputation) {
    const std::string K = "83A153";
    const std::string P = prefix(K);
    // Block 1: 300 of 400 reduced (75 %), tax 10,000,000, full reduction: 7,500,000.
    const Items clean{{2, "제조업"}, {3, "300"}, {4, "100"}, {5, "400"}, {6, "10000000"},
                      {7, "075000"}, {8, "100000"}, {9, "7500000"}, {10, "증자분"}};
    // Builds the row for reduction 9 outside its band. Tax 10,000,000 and reduction ratio 1 are
    // fixed in the text.
    const auto band = [&](const std::string& x, const std::string& ratio, const std::string& lo, const std::string& hi) {
        return P + CV(K, 9, x) + "은 산출세액(10,000,000)" + " * 감면대상사업소득비율(" + ratio + ")" +
               " * 감면비율(1)의 계산 값이 (" + lo + " ~ " + hi + ")" + "범위 이내 이어야 합니다. ";
    };
    // 200 / 400 gives 0.5 and a reduction of 5,000,000, whose band is 4,000,000 ~ 6,000,000.
    const Items half = with(clean, {{3, "200"}, {4, "200"}, {7, "050000"}});
    // For 401, the stated ratio 074810 is 300 / 401, so only the total row appears. When income
    // 500 exceeds total 400, the ratio must be 100000 and the reduction the full tax. A zero total
    // skips the ratio but keeps 7,500,000. In the last case item 6 is blanked after cutting: the
    // ratio row is written, then the exception row, and nothing after.
    runItemCases(K, UDF_RecSum_83A153, {
        {"clean", clean, true, {}},
        {"texts missing", with(clean, {{2, ""}, {10, ""}}), false,
         {P + C(K, 2) + "이 입력되지 않았습니다.", P + C(K, 10) + "이 입력되지 않았습니다."}},
        {"total off its parts, ratio taken from the stated total",
         with(clean, {{5, "401"}, {7, "074810"}}), false,
         {P + CV(K, 5, "401") + "가 " + CV(K, 3, "300") + " + " + CV(K, 4, "100") + "과 일치하지 않습니다."}},
        {"ratio off the computed one", with(clean, {{7, "070000"}}), false,
         {P + CV(K, 7, "70") + "이 " + CV(K, 3, "300") + " / " + CV(K, 5, "400") + "과 " +
          "일치하지 않습니다.(단, 100% 를 초과하는 경우는 100%)"}},
        {"income above the total needs 100 %", with(clean, {{3, "500"}, {4, "-100"}, {7, "100000"}, {9, "10000000"}}),
         true, {}},
        {"income above the total with 75 %", with(clean, {{3, "500"}, {4, "-100"}}), false,
         {P + CV(K, 3, "500") + " / " + CV(K, 5, "400") + "의 계산값이 100%을 초과할 경우 " + CV(K, 7, "75") + "은 " +
          "100%와 일치해야 합니다."}},
        {"zero total skips the ratio, not the reduction", with(clean, {{3, "0"}, {4, "0"}, {5, "0"}}), true, {}},
        {"reduction at the lower bound", with(half, {{9, "4000000"}}), true, {}},
        {"reduction at the upper bound", with(half, {{9, "6000000"}}), true, {}},
        {"reduction one won below", with(half, {{9, "3999999"}}), false,
         {band("3,999,999", "0.5", "4,000,000", "6,000,000")}},
        {"tax that does not convert ends the check after the ratio", with(clean, {{7, "070000"}}), false,
         {P + CV(K, 7, "70") + "이 " + CV(K, 3, "300") + " / " + CV(K, 5, "400") + "과 " +
              "일치하지 않습니다.(단, 100% 를 초과하는 경우는 100%)",
          plainExceptionRow(P)},
         {6}},
    });
}

TEST_F(ReductionBalanceChecks, CapitalIncreaseRatios) {
    // Both kinds share the detail-line cases. The text of item 14 differs between them only in its
    // quoting.
    for (const std::string K : {"84A153", "85A153"}) {
        const std::string P = prefix(K);
        const std::string seqText = P + C(K, 3) + " 입력값은 '0'-당초, '1'-1차, '2'-2차, '3'-3차, '4'-4차 " +
                                    " ,'5'-5차, '6'-6차, '7'-7차, '8'-8차 입니다.";
        const std::string payText =
            P + C(K, 4) + " 입력값은 '1'-현금, '2'-현물, '3'-배당금, '4'-이익준비금, '5'-재평가적립금, '6'-기타 입니다.";
        const std::string classText =
            P + C(K, 14) + (K == "84A153" ? " 입력값은 '1:-100%', '2-50%', '3-0%'(감면기간 종료) 입니다."
                                          : " 입력값은 '1'-100%, '2'-50%, '3'-0%(감면기간 종료) 입니다.");
        const auto notZero = [&](int n, const std::string& v) { return P + CV(K, n, v) + "은 '0' 이어야 합니다."; };
        const Items detail{{2, "000001"}, {3, "0"}, {4, "1"}, {14, "1"}, {15, "1000"}};
        // Out-of-range and empty codes give the rows of items 3, 4 and 14, in that order. A line
        // without amount 15 skips the code tests but needs total 16 to be 0, shown padded to 15
        // digits. Blanking item 15 gives only the exception row.
        runItemCases(K, K == "84A153" ? UDF_RecSum_84A153 : UDF_RecSum_85A153, {
            {"clean detail line", detail, true, {}},
            {"codes out of range", with(detail, {{3, "9"}, {4, "7"}, {14, "4"}}), false, {seqText, payText, classText}},
            {"codes empty", with(detail, {{3, ""}, {4, ""}, {14, ""}}), false, {seqText, payText, classText}},
            {"line without amount is not tested for codes, but for totals",
             {{2, "000002"}, {3, "9"}, {16, "5"}}, false, {notZero(16, "000000000000005")}},
            {"serial of five characters", with(detail, {{2, "12345"}}), false,
             {P + CV(K, 2, "12345") + "를 확인하십시오."}},
            {"amount that does not convert", detail, false, {plainExceptionRow(P)}, {15}},
        });
    }
    const std::string K = "85A153";
    const std::string P = prefix(K);
    // 300 of 1,000 at a foreign ratio of 50 %: 0.15, held in four decimals and tenths as 15000 to 15009.
    const Items totals{{2, "999999"}, {15, "300"}, {16, "1000"}, {17, "050000"}, {18, "15009"}};
    // A totals line with total 16 at 0 skips the ratio. A detail line needs item 18 to be 0, shown
    // as 7 digits.
    runItemCases(K, UDF_RecSum_85A153, {
        {"totals line ratio", totals, true, {}},
        {"totals line ratio off", with(totals, {{18, "15010"}}), false,
         {P + C(K, 18) + "이 감면대상외국투자가자본금 / 총감면대상외국투자가자본금 * 외국인투자비율 과 일치하지 않습니다."}},
        {"totals line without a total skips the ratio", with(totals, {{16, "0"}, {18, "7"}}), true, {}},
        {"detail line with a ratio", {{2, "000001"}, {18, "7"}}, false,
         {P + CV(K, 18, "0000007") + "은 '0' 이어야 합니다."}},
    });
}

TEST_F(ReductionBalanceChecks, TechnologyFeeExemption) {
    const std::string K = "83A154";
    const std::string P = prefix(K);
    const Items clean{{2, "000001"}, {3, "기술회사"}, {4, "20230105"}, {5, "20230110"}, {6, "20230201"},
                      {8, "US"}, {9, "20230301"}, {10, "20280131"}};
    const auto badDate = [&](int n, const std::string& v) { return P + CV(K, n, v) + "이 올바르지 않습니다."; };
    // The detail-line case gives its rows in item order. Empty date 10 is reported as not valid,
    // not as not entered. An empty country gives only the "not entered" row, and a quote in the
    // country gives the code row, not the exception row.
    runItemCases(K, UDF_RecSum_83A154, {
        {"clean", clean, true, {}},
        {"every rule of a detail line",
         {{2, "000001"}, {4, "20230230"}, {5, "2023011"}, {6, "abc"}, {8, "ZZ"}, {9, "20231301"}}, false,
         {P + C(K, 3) + "이 입력되지 않았습니다.", badDate(4, "20230230"), badDate(5, "2023011"), badDate(6, "abc"),
          P + CV(K, 8, "ZZ") + "를 확인하십시오.", badDate(9, "20231301"), badDate(10, "")}},
        {"empty country: not entered, not read", with(clean, {{8, ""}}), false, {P + C(K, 8) + "이 입력되지 않았습니다."}},
        {"country code that quotes", with(clean, {{8, "'"}}), false, {P + CV(K, 8, "'") + "를 확인하십시오."}},
        {"totals line is tested for its serial only", {{2, "999999"}}, true, {}},
        {"serial with a letter", with(clean, {{2, "00000A"}}), false, {P + CV(K, 2, "00000A") + "를 확인하십시오."}},
    });
}

TEST_F(ReductionBalanceChecks, CombinedBalanceSheets) {
    const std::string OldForm = " 는 입력할 수 없는 항목입니다.(정기신고시에는 구서식으로 신고하셔야 합니다.)";
    const std::string Deleted = " 는 삭제된 항목이므로 '0' 이 아니면 오류입니다.";
    const std::string P3 = prefix("83A172"), P4 = prefix("84A172"), P5 = prefix("85A172");

    // Start 20060701 takes the old form and 20070101 the new. In the old form, any non-zero new
    // item gives one row that lists its whole run: 134–145, 114–123 or 170–211.
    businessYearFrom("20060701");
    runItemCases("83A172", UDF_RecSum_83A172, {
        {"old form with a new item", {{140, "1"}, {84, "5"}}, false,
         {P3 + listed("83A172", {{134, 145}}, {{140, "1"}}) + ", " + OldForm}},
        {"old form without new items", {{84, "5"}}, true, {}},
    });
    runItemCases("84A172", UDF_RecSum_84A172, {
        {"old form with a new item", {{123, "-1234"}}, false,
         {P4 + listed("84A172", {{114, 123}}, {{123, "-1,234"}}) + ", " + OldForm}},
    });
    runItemCases("85A172", UDF_RecSum_85A172, {
        {"old form with a new item", {{211, "7"}, {10, "3"}}, false,
         {P5 + listed("85A172", {{170, 211}}, {{211, "7"}}) + ", " + OldForm}},
        {"a new item that does not convert", {{170, "1"}}, false, {plainExceptionRow(P5)}, {170}},
    });

    // In the new form, deleted items must be 0: 84–85 for 83A172, and 10–29, 56–57 and 72–73 for
    // 85A172. Only 83A172's row has no ", " before its ending. 84A172 tests nothing, not even a
    // blanked item 114.
    businessYearFrom("20070101");
    runItemCases("83A172", UDF_RecSum_83A172, {
        {"new form with new items", {{140, "1"}}, true, {}},
        {"new form with a deleted item", {{84, "-1234"}}, false,
         {P3 + listed("83A172", {{84, 85}}, {{84, "-1,234"}}) + Deleted}},
    });
    runItemCases("84A172", UDF_RecSum_84A172, {
        {"new form: nothing is tested", {{114, "5"}}, true, {}},
        {"new form: not even a value that does not convert", {}, true, {}, {114}},
    });
    runItemCases("85A172", UDF_RecSum_85A172, {
        {"new form with a deleted item", {{73, "2"}, {170, "9"}}, false,
         {P5 + listed("85A172", {{10, 29}, {56, 57}, {72, 73}}, {{73, "2"}}) + ", " + Deleted}},
    });

    // With no header row the check takes the old form.
    clearTable("bnak1750");
    runItemCases("83A172", UDF_RecSum_83A172, {
        {"no header counts as the old form", {{145, "1"}}, false,
         {P3 + listed("83A172", {{134, 145}}, {{145, "1"}}) + ", " + OldForm}},
    });
    // A start that is no number gives only the exception row.
    businessYearFrom("2007010A");
    runItemCases("84A172", UDF_RecSum_84A172, {
        {"business-year start that is no number", {}, false, {plainExceptionRow(P4)}},
    });
}

}  // namespace
