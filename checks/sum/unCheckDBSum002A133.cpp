// Sum checks of the statement of penalty tax (A133: subtotal and total codes, base amounts
// against the computation row, day counts) and of the revenue adjustment statement (A134:
// the total rows of its three parts).
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "checks/DBChecks.h"
#include "checks/sum/SumFrame.h"
#include "base/StrictNum.h"
#include "platform/Query.h"
#include "platform/Text.h"

namespace {

const std::string A133 = "A133(가산세액계산서) 서식의 ";

// A penalty row of bnak1787. Codes are text: "3" and "03" are two codes except where a rule
// pads them to two characters.
struct TPenaltyRow {
    // A NULL gb_cd leaves the code empty. An empty code never equals any code in rowOf or in the
    // subtotal test, and padded() keeps it empty, so the row is also outside every pair and single
    // of the totals.
    std::optional<std::string> code;
    int64_t base = 0;
    std::optional<int64_t> tax;  // calcul_tx; NULL takes part in no sum and in no largest value
    // Kept as text and tested with daysNull, because the day check skips a NULL day count and a
    // blank one alike.
    std::string days;
    bool daysNull = false;
};

// Reads every penalty row of the return in rowid order. The order matters because rowOf and taxOf
// take the first row with a code, so a later duplicate row is seen only by the sums.
std::vector<TPenaltyRow> penaltyRows(sum::TSumCheck& c) {
    zur::Query& q = c.q2();
    std::vector<TPenaltyRow> rows;
    c.open(q, " select gb_cd, base_amt, calcul_tx, nopay_day_cnt from bnak1787 where" + ReturnKeyCondition +
                  " order by rowid ");
    for (; !q.eof(); q.next()) {
        TPenaltyRow r;
        if (!q.fieldIsNull("gb_cd")) r.code = stored::text(q, "gb_cd");
        r.base = stored::amount(q, "base_amt");
        if (!q.fieldIsNull("calcul_tx")) r.tax = stored::amount(q, "calcul_tx");
        r.days = stored::text(q, "nopay_day_cnt");
        r.daysNull = q.fieldIsNull("nopay_day_cnt");
        rows.push_back(std::move(r));
    }
    q.close();
    return rows;
}

// The code padded on the left with "0" to two characters ("3" is "03").
std::optional<std::string> padded(const std::optional<std::string>& Code) {
    if (!Code) return std::nullopt;
    return Code->size() < 2 ? std::string(2 - Code->size(), '0') + *Code : *Code;
}

// The first row whose code is exactly Code.
const TPenaltyRow* rowOf(const std::vector<TPenaltyRow>& Rows, std::string_view Code) {
    const auto r = std::find_if(Rows.begin(), Rows.end(), [&](const TPenaltyRow& p) { return p.code == Code; });
    return r == Rows.end() ? nullptr : &*r;
}

// A missing row and a row with a NULL tax both give 0, so a missing subtotal or total row is
// compared as 0 against its parts.
int64_t taxOf(const std::vector<TPenaltyRow>& Rows, std::string_view Code) {
    const TPenaltyRow* r = rowOf(Rows, Code);
    return r ? r->tax.value_or(0) : 0;
}

// Parts are matched against the code as written, without padding, which is why rule 11 lists both
// "9" and "09".
struct TSubtotalRule {
    const char* Code;
    std::vector<std::string_view> Parts;
    const char* First;
    const char* Second;
};

// Rows 12 (tax 100), 13 (tax 50) and 14 (tax 0) sum to 150, so the first row coded "15" must carry
// a tax of 150.
const std::array<TSubtotalRule, 5> SubtotalRules = {{
    {"11", {"9", "09", "10", "61", "62"}, "지급명세서 소계(코드:11)의 가산세액(",
     "미제출지급금액(코드:9), 불명금액(코드:10)의 가산세액, 상증법지급금액(코드:61), 상증법불명금액(코드:62) 합("},
    {"15", {"12", "13", "14"}, "주식등변동상황명세서 소계(코드:15)의 가산세액(",
     "미제출액면(출자)금액(코드:12), 누락제출액면(출자)금액(코드:13), 불명액면(출자)금액(코드:14)의 가산세액 합("},
    {"20", {"16", "17", "18", "19"}, "계산서및계산서합계표 소계(코드:20)의 가산세액(",
     "계산서미교부공급가액(코드:16), 계산서불명공급가액(코드:17), "
     "합계표미제출공급가액(코드:18), 합계표불명공급가액(코드:19)의 가산세액 합("},
    {"26", {"24", "25"}, "기부금 소계(코드:26)의 가산세액(",
     "불성실_발급금액(코드:24), 미작성(미보관)대상금액(코드:25)의 가산세액 합("},
    {"40", {"38", "39"}, "신용카드및현금영수증_발급거부(불성실) 소계(코드:40)의 가산세액(",
     "거부(발급)금액(코드:38), 발급거부(불성실)_건수(코드:39)의 가산세액 합("},
}};

// A total code: of each pair of alternative codes the larger tax counts, of each single code
// every row. Both compare the padded code.
struct TTotalCodeRule {
    const char* Code;
    std::vector<std::array<std::string_view, 2>> Pairs;
    std::vector<std::string_view> Singles;
    const char* First;
    const char* Second;
};

// Total 21 counts the subtotal codes 11, 15, 20, 26 and 40 as singles. The subtotal rows
// themselves enter the total, not their parts.
const std::array<TTotalCodeRule, 2> TotalRules = {{
    {"21",
     {{"27", "28"}, {"29", "30"}, {"31", "32"}, {"22", "23"}},
     {"03", "33", "34", "04", "35", "08", "11", "15", "20", "26", "40", "41"},
     "합계(코드:21)의 가산세액(",
     "코드(3) ~ 코드(41)의 가산세액 합("},
    {"53",
     {{"42", "43"}, {"44", "45"}, {"47", "48"}},
     {"46", "49", "50", "51", "52"},
     "합계(코드:53)의 가산세액(",
     "코드(42) ~ 코드(52)의 가산세액 합("},
}};

// Rows 27 (tax 30), 28 (tax 50) and 28 (tax 40) add 50 for the pair 27/28. A pair with no non-NULL
// tax adds nothing. For the singles, the rows "3" and "03" both match "03", and both are added.
int64_t totalOf(const std::vector<TPenaltyRow>& Rows, const TTotalCodeRule& Rule) {
    int64_t total = 0;
    for (const auto& pair : Rule.Pairs) {
        std::optional<int64_t> largest;
        for (const TPenaltyRow& r : Rows)
            if (r.tax && (padded(r.code) == pair[0] || padded(r.code) == pair[1]))
                largest = std::max(largest.value_or(*r.tax), *r.tax);
        if (largest) total = zur::checkedAdd(total, *largest);
    }
    for (std::string_view single : Rule.Singles)
        for (const TPenaltyRow& r : Rows)
            if (r.tax && padded(r.code) == single) total = zur::checkedAdd(total, *r.tax);
    return total;
}

struct TBaseRule {
    const char* Code;
    const char* Column;  // of the computation row, bnak1788
    const char* First;
    const char* Second;
};

// The base amount is taken from the first row whose code equals Code exactly. It is compared with
// the named column of the computation row.
constexpr std::array<TBaseRule, 8> BaseRules = {{
    {"03", "g_rtn_cal_gen", "과소신고_일반_산출세액(코드:3)의 기준금액(",
     "하단의 [과소신고 산출세액 및 초과환급 신고세액계산] 란의 각사업연도소득_과소신고_항목(14)("},
    {"22", "g_rtn_cal_no", "과소신고_부당_산출세액(코드:22)의 기준금액(",
     "하단의 [과소신고 산출세액 및 초과환급 신고세액계산] 란의 각사업연도소득_과소신고_항목(15)("},
    {"33", "g_over_cal_gen", "초과환급신고_일반_초과환급세액(코드:33)의 기준금액(",
     "하단의 [과소신고 산출세액 및 초과환급 신고세액계산] 란의 각사업연도소득_초과환급_항목(14)("},
    {"34", "g_over_cal_no", "초과환급신고_부당_초과환급세액(코드:34)의 기준금액(",
     "하단의 [과소신고 산출세액 및 초과환급 신고세액계산] 란의 각사업연도소득_초과환급_항목(15)("},
    {"46", "t_rtn_cal_gen", "토지등양도소득_과소신고_일반_산출세액(코드:46)의 기준금액(",
     "하단의 [과소신고 산출세액 및 초과환급 신고세액계산] 란의 토지등양도소득_과소신고_항목(14)("},
    {"47", "t_rtn_cal_no", "토지등양도소득_과소신고_부당_산출세액(코드:47)의 기준금액(",
     "하단의 [과소신고 산출세액 및 초과환급 신고세액계산] 란의 토지등양도소득_과소신고_항목(15)("},
    {"49", "t_over_cal_gen", "토지등양도소득_초과환급신고_일반_초과환급세액(코드:49)의 기준금액(",
     "하단의 [과소신고 산출세액 및 초과환급 신고세액계산] 란의 토지등양도소득_초과환급_항목(14)("},
    {"50", "t_over_cal_no", "토지등양도소득_초과환급신고_부당_초과환급세액(코드:50)의 기준금액(",
     "하단의 [과소신고 산출세액 및 초과환급 신고세액계산] 란의 토지등양도소득_초과환급_항목(15)("},
}};

// S is the amount of the form and T the amount it must equal; they appear in the message in that
// order.
void mismatch(sum::TSumCheck& c, int64_t S, int64_t T, const char* First, const char* Second) {
    if (S != T)
        c.fail(A133 + First + stored::amountText(S) + ")이 " + Second + stored::amountText(T) + ")과 일치하지 않습니다.");
}

}  // namespace

bool UDF_DBSum_A133(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A133", "A133(가산세액계산서)", 1});
    return c.run([&] {
        const std::vector<TPenaltyRow> rows = penaltyRows(c);
        // Every subtotal rule is tested even when none of its rows exist; then 0 is compared with
        // 0.
        for (const TSubtotalRule& rule : SubtotalRules) {
            int64_t parts = 0;
            for (const TPenaltyRow& r : rows)
                if (r.tax && r.code && std::find(rule.Parts.begin(), rule.Parts.end(), *r.code) != rule.Parts.end())
                    parts = zur::checkedAdd(parts, *r.tax);
            mismatch(c, taxOf(rows, rule.Code), parts, rule.First, rule.Second);
        }
        for (const TTotalCodeRule& rule : TotalRules)
            mismatch(c, taxOf(rows, rule.Code), totalOf(rows, rule), rule.First, rule.Second);

        zur::Query& q = c.q2();
        std::string columns;
        // Builds " g_rtn_cal_gen, g_rtn_cal_no, ..." with the leading space the select needs and a
        // comma before each later column.
        for (const TBaseRule& rule : BaseRules) columns += std::string(columns.empty() ? " " : ", ") + rule.Column;
        c.open(q, " select" + columns + " from bnak1788 where" + ReturnKeyCondition + " order by rowid ");
        std::array<int64_t, BaseRules.size()> computed{};
        // Reads only the current row, the first by rowid, without stepping the cursor.
        for (size_t i = 0; i < BaseRules.size(); ++i) computed[i] = stored::amount(q, BaseRules[i].Column);
        q.close();
        for (size_t i = 0; i < BaseRules.size(); ++i) {
            // A code with no penalty row is compared as base 0 against the computation column.
            const TPenaltyRow* r = rowOf(rows, BaseRules[i].Code);
            mismatch(c, r ? r->base : 0, computed[i], BaseRules[i].First, BaseRules[i].Second);
        }
    });
}

bool UDF_DBSum_A133_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A133", "A133(가산세액계산서)", 1});
    return c.run([&] {
        // The largest day count of the late-payment and over-refund codes, as a number.
        std::optional<int64_t> days;
        for (const TPenaltyRow& r : penaltyRows(c)) {
            // NULL or blank day counts are skipped before the code test. Codes compare exactly, so
            // a row coded "4" does not count as "04".
            if (r.daysNull || zur::trim(r.days).empty()) continue;
            if (r.code == "04" || r.code == "35" || r.code == "51" || r.code == "52") {
                const int64_t d = zur::StrToInt64(zur::trim(r.days));
                // Only whether any day count was found is used below; the largest value itself is
                // not compared with anything.
                days = std::max(days.value_or(d), d);
            }
        }
        zur::Query& q = c.q2();
        c.open(q, " select self_pay_duedt, pay_dt from bnak1788 where" + ReturnKeyCondition + " order by rowid ");
        // Both dates are trimmed and come from the first computation row only.
        const std::string due = zur::trim(stored::text(q, "self_pay_duedt"));
        const std::string paid = zur::trim(stored::text(q, "pay_dt"));
        q.close();
        // Fails when either date is entered and no day count of codes 04, 35, 51 or 52 exists.
        // With no dates entered, the check passes.
        if ((!due.empty() || !paid.empty()) && !days)
            c.fail(A133 + "자진납부기한 및 고지일 또는 납부일 입력시 납부_미납세액_일수(항목4, 항목51), "
                          "환급_초과환급세액_일수(항목35, 항목52) 중 최소 1개 항목에 일수가 입력되어야 합니다.");
    });
}

bool UDF_DBSum_A134(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A134", "A134(수입금액조정명세서)", 1});
    return c.run([&] {
        const std::string head = "A134(수입금액조정명세서) 서식 ";
        // Builds one total rule per part. Every column reports under its own caption, and each
        // part is skipped while all of its detail sums are 0.
        const auto part = [&](const char* DataGb, const char* Table, const std::string& Part,
                              std::vector<std::pair<const char*, const char*>> Columns) {
            sum::TTotalRule rule{.DataGb = DataGb,
                                 .Table = Table,
                                 .MissingTotal = head + Part + "의 계('999999')가 입력되지 않았습니다.",
                                 .Join = ")가 계(999999) 금액(",
                                 .Close = ")과 일치하지 않습니다.",
                                 .SkipWhenAllZero = true};
            for (const auto& [column, item] : Columns)
                rule.Columns.push_back({column, head + Part + "의 " + item + "의 일련번호별 합계("});
            sum::totalRule(c, rule);
        };
        part("83", "bnak1789", "수입금액조정계산",
             {{"liquidt_revn", "결산서상 수입금액"},
              {"adj_pnlt", "조정 가산"},
              {"adj_bal", "조정 차감"},
              {"adj_aft_revn_amt", "조정후 수입금액"}});
        part("84", "bnak1790", "작업진행률에의한수입금액",
             {{"contract_amt", "도급금액"},
              {"busnyear_end_const_agg", "당해사업말공사비누적"},
              {"tot_const_exrtn", "총공사예정비"},
              {"revn_inc_amt", "익금산입액"},
              {"pre_end_revn_addup", "전기말수입계상액"},
              {"curr_revn_addup", "당기회사수입계상액"},
              {"adj_amt", "조정액"}});
        part("85", "bnak1791", "기타수입금액", {{"revn", "수입금액"}, {"counterpart_cost", "대응원가"}});
    });
}
