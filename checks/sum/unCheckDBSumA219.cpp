// Sum checks of forms A219 to A223: remitted expenses, the credit for tax overpaid through
// accounting inconsistent with the facts (deductions by year and refund interest), the
// expenditure codes of the proper-purpose reserve, the electronic-filing credit with its
// ceiling, and the cultural business reserve.
#include <array>
#include <optional>
#include <vector>

#include "checks/DBChecks.h"
#include "checks/sum/SumFrame.h"
#include "base/StrictNum.h"
#include "platform/Query.h"
#include "platform/Text.h"

bool UDF_DBSum_A219(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    const std::string form = "A219(경비등의 송금명세서)";
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A219", form, 1});
    return c.run([&] {
        // Checks a single column: the sum of trns_amt over the line rows of bnak1979 against its
        // "999999" row, with a message of its own when that row is missing.
        sum::totalRule(c, {.Table = "bnak1979",
                           .Columns = {{"trns_amt", form + " 서식의  거래금액의 합계금액("}},
                           .MissingTotal = form + " 서식의 계('999999') 금액이 없습니다.",
                           .Join = ")과 계('999999') 금액("});
    });
}

bool UDF_DBSum_A220(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(
        ErrSeq, ErrInsertSQL, Keys,
        {"83", "A220",
         "A220(사실과 다른 회계처리로 인한 세액공제 명세서_환급제한대상세액계산,연도별공제내역)", 1});
    return c.run([&] {
        zur::Query& q = c.q2();
        // Builds a column name from its index; for example, n = 3 gives year_adj_yymm_3. The same
        // builder is used by both year-month loops below.
        const auto yearMonth = [](int n) {
            return zur::checkedIdentifier("year_adj_yymm_" + std::to_string(n));
        };

        // Each column of yearly deductions falls in one year-month, the same on the lines of
        // every business year; a line without a year-month is left to the rule below.
        for (int n = 1; n <= 8; ++n) {
            const std::string ym = yearMonth(n);
            // count(distinct) skips the rows whose year-month is blank after trimming, so only two
            // or more different filled-in values make this column fail.
            c.open(q, " select count(distinct " + ym + ") cnt from bnak1980 where" + ReturnKeyCondition +
                          " and seqno <> '999999' and trim(coalesce(" + ym + ", '')) <> '' ");
            const int32_t yearMonths = stored::integer(q, "cnt");
            q.close();
            if (yearMonths > 1)
                c.fail(
                    "84",
                    "A220(사실과 다른 회계처리로 인한 세액공제명세서_환급가산금계산) 서식의 항목(9)연도별 공제금액의 "
                    "공제금액_년월은 항목(1)사업연도에 대해 모두 동일해야 합니다.");
        }

        const std::string form = "A220(사실과 다른 회계처리로 인한 세액공제명세서_환급가산금 계산) 서식의 ";
        // Reads the "999999" rows so that their number can be checked; the selected value itself
        // is not used.
        c.open(q, " select rfnd_tx_busn_yymm from bnak1980 where" + ReturnKeyCondition +
                      " and seqno = '999999' ");
        const int totalRows = q.recordCount();
        q.close();
        // The message speaks of a missing row, but it is raised whenever the count is not exactly
        // one, so two "999999" rows also trigger it.
        if (totalRows != 1) c.fail("84", form + " 일련번호가 '999999' 인 자료가 존재하지 않습니다.");

        std::string sums;
        // Builds one select list for all eight amounts, giving, for example, " sum(year_adj_amt_1)
        // year_adj_amt_1, sum(year_adj_amt_2) year_adj_amt_2" for the first two columns, so each
        // sum can be read back under its own column name.
        for (int n = 1; n <= 8; ++n) {
            const std::string amt = zur::checkedIdentifier("year_adj_amt_" + std::to_string(n));
            sums += (n == 1 ? " sum(" : ", sum(") + amt + ") " + amt;
        }
        // seqno is compared as text, so for six-digit numbers this takes every line below "999998"
        // and leaves out both the "999998" and "999999" rows.
        c.open(q, " select" + sums + " from bnak1980 where" + ReturnKeyCondition + " and seqno < '999998' ");
        // The array is indexed by column number from 1 to 8, so slot 0 stays zero and unused.
        std::array<int64_t, 9> sum{};
        for (int n = 1; n <= 8; ++n)
            sum[static_cast<size_t>(n)] = stored::amount(q, "year_adj_amt_" + std::to_string(n));
        q.close();

        for (int n = 1; n <= 8; ++n) {
            // Only a column whose summed amount is positive requires a year-month; a zero or
            // negative sum skips the test.
            if (sum[static_cast<size_t>(n)] <= 0) continue;
            const std::string ym = yearMonth(n);
            // Scans every row under the return key, total rows included, and reports once for each
            // row with a blank year-month, so one column can produce several identical messages.
            c.open(q, " select " + ym + " from bnak1980 where" + ReturnKeyCondition + " order by rowid ");
            for (; !q.eof(); q.next())
                if (zur::trim(stored::text(q, ym)).empty())
                    c.fail("84",
                           form + "연도별공제금액_금액(1~8)이 하나라도 입력되었을 경우 연도별공제금액_년월_" +
                               std::to_string(n) + "은 반드시 입력하여야 합니다.");
            q.close();
        }
    });
}

// A "999998" line is not part of the sum.
bool UDF_DBSum_A220_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    const std::string form = "A220(사실과 다른 회계처리로 인하여 과다납부한 금액의 세액공제 명세서)";
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"84", "A220", form, 1});
    return c.run([&] {
        // The detail filter is a text comparison on seqno, which keeps every six-digit line below
        // "999998" and so also leaves out the "999999" total row it is compared against.
        sum::totalRule(c, {.Table = "bnak1981",
                           .Columns = {{"rfnd_pnlt", form + " 서식의 환급가산금 금액("}},
                           .MissingTotal = form + " 서식의 환급가산금 계('999999') 금액이 없습니다.",
                           .Join = ")의 계와 환급가산금의 계('999999')금액(",
                           .DetailWhere = " and seqno < '999998' "});
    });
}

namespace {

}  // namespace

bool UDF_DBSum_A221(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    const std::string form = "A221(고유목적사업준비금조정명세서(을))";
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"84", "A221", form, 1});
    return c.run([&] {
        zur::Query& q = c.q2();
        // Grouping by code yields one row per distinct expenditure code, so recordCount is the
        // number of distinct codes; duplicates of a code do not raise it.
        c.open(q, " select 1 from bnak1984 where" + ReturnKeyCondition + " group by type_tp_cd ");
        const int codes = q.recordCount();
        q.close();
        if (codes != 17) {
            c.fail(form + " 서식 지출내역코드가 레코드 별로 17개와 일치하지 않습니다.");
            return;
        }

        // The amount of each code is the first row of that code; codes are compared as numbers
        // ("0111" is 111), and a code that is no number ends the check.
        struct TRow {
            int64_t code, amt;
        };
        std::vector<TRow> rows;
        // Rows are kept in rowid order so that amountOf's linear search returns the first row of a
        // code, as the comment above requires.
        c.open(q, " select type_tp_cd, amt from bnak1984 where" + ReturnKeyCondition + " order by rowid ");
        for (; !q.eof(); q.next())
            rows.push_back(
                {zur::StrToInt64(zur::trim(stored::text(q, "type_tp_cd"))), stored::amount(q, "amt")});
        q.close();
        const auto amountOf = [&](int64_t Code) -> std::optional<int64_t> {
            for (const TRow& r : rows)
                if (r.code == Code) return r.amt;
            return std::nullopt;
        };
        // Tests only whether a 9999 row exists; a 9999 row holding 0 passes here and is then
        // compared like any other total.
        if (!amountOf(9999)) {
            c.fail(form + " 서식의 값이 없습니다.");
            return;
        }
        // A code with no row counts as 0 in every sum and message below.
        const auto amt = [&](int64_t Code) { return amountOf(Code).value_or(0); };
        const auto txt = [&](int64_t Code) { return stored::amountText(amt(Code)); };
        const auto sumOf = [&](std::initializer_list<int64_t> Codes) {
            int64_t s = 0;
            // The sums use checkedAdd rather than plain +, so additions of large amounts go
            // through the library's checked path.
            for (int64_t code : Codes) s = zur::checkedAdd(s, amt(code));
            return s;
        };

        // Category II must equal the sum of its four sub-codes; for example, 1121 to 1124 holding
        // 10, 20, 30 and 40 require 112 to hold 100.
        const int64_t ii = sumOf({1121, 1122, 1123, 1124});
        if (ii != amt(112))
            c.fail(form + " 서식의  II.고유목적사업비의 금액(" + txt(112) + ")이 고유목적사업비(장학금등)(" +
                   txt(1121) + ",고유목적사업비(부동산구입)(" + txt(1122) +
                   ",고유목적사업비(부동산제외구입)(" + txt(1123) + ",의료기기취득(" + txt(1124) +
                   ") 금액의 합(" + "(" + stored::amountText(ii) + " + " + ")과 일치하지 않습니다.");
        // Category III is compared with the sum of its three sub-codes 1131 to 1133.
        const int64_t iii = sumOf({1131, 1132, 1133});
        if (iii != amt(113))
            c.fail(form + " 서식의  III.고유목적사업관련 운영경비의 금액(" + txt(113) + ")이 인건비(" +
                   txt(1131) + ")," + "임차료(" + txt(1132) + ")," + "기타 경비(전기료,전화료등)(" +
                   txt(1133) + ")," + ")의 금액의 합(" + stored::amountText(iii) + ")과 일치하지 않습니다.");
        // Category IV is compared with the sum of its five sub-codes 1141 to 1145.
        const int64_t iv = sumOf({1141, 1142, 1143, 1144, 1145});
        if (iv != amt(114))
            c.fail(form + " 서식의 IV.기타의 금액(" + txt(114) + ")이 비영리사업회계 전입(" + txt(1141) +
                   ")," + "기금 또는 준비금 전입(" + txt(1142) + ")," + "예금자보호기금출연 출연(" +
                   txt(1143) + ")," + "고유목적자산전용(" + txt(1144) + ")," + "기타(" + txt(1145) + ")," +
                   "의 합(" + stored::amountText(iv) + ")과 일치하지 않습니다.");
        // The grand total 9999 is compared with the four category codes 111 to 114 only, not with
        // their sub-codes.
        const int64_t total = sumOf({111, 112, 113, 114});
        if (total != amt(9999))
            c.fail(form + " 서식의  (9999)계 금액(" + txt(9999) + ")" + ")이 I.지정기부금(" + txt(111) + ")" +
                   ",II.고유목적사업비(" + txt(112) + ")" + ",III.고유목적사업 운용경비(" + txt(113) + ")" +
                   ",IV.기타 금액(" + txt(114) + ")" + "의 합(" + stored::amountText(total) +
                   ")과 일치하지 않습니다.");
    });
}

// The credit is capped by the filing date of the latest statement: 1,000,000 won before
// 22 February 2008, 3,000,000 won from then on. A credit below 10,000 won is not tested.
bool UDF_DBSum_A222(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A222", "A222(지급조서전자제출공제세액명세서)", 1});
    return c.run([&] {
        zur::Query& q = c.q2();
        c.open(
            q,
            " select sum(tx_ddct_rqst_amt) tx_ddct_rqst_amt, max(submit_dt) submit_dt from bnak1986 where" +
                ReturnKeyCondition + " and seqno <> '999999' ");
        // Both the credit sum and the latest filing date come from the line rows, so the date test
        // below uses the latest filing among them.
        const int64_t sum = stored::amount(q, "tx_ddct_rqst_amt");
        const std::string latest = stored::text(q, "submit_dt");
        q.close();
        c.open(q, " select tx_ddct_rqst_amt from bnak1986 where" + ReturnKeyCondition +
                      " and seqno = '999999' order by rowid ");
        const int64_t total = stored::amount(q, "tx_ddct_rqst_amt");
        q.close();
        // The total row is read before this early return but is not used when the line sum is
        // below 10,000, so in that case no comparison takes place at all.
        if (sum < 10'000) return;

        const std::string head =
            "A222(지급조서전자제출공제세액명세서 명세서) 서식 세액공제신청금액의  합계(" +
            stored::amountText(sum);
        // The comparison is lexicographic on the stored text, which orders dates correctly only
        // when submit_dt holds eight-digit year-month-day text.
        const bool early = latest < "20080222";
        // Once the total reaches a branch's threshold, only the ceiling is tested and the sum is
        // not compared with the total. For example, a filing dated 20090101 with a total of
        // 2,500,000 takes the second branch and reports nothing.
        if (early && total >= 1'000'000) {
            if (total > 1'000'000)
                c.fail(head + ")는 1,000,000원 초과 " + "불가능 합니다.(제출일자 2008.02.22 이전자료)");
        } else if (!early && total >= 2'000'000) {
            if (total > 3'000'000) c.fail(head + ")는 3,000,000원 초과 " + "불가능 합니다.");
        } else if (sum != total) {
            // This branch is reached for an early total below 1,000,000 or a later total below
            // 2,000,000; only then must the line sum equal the "999999" total.
            c.fail(head + ")가 " + "계(999999) 금액(" + stored::amountText(total) + ")과 일치하지 않습니다.");
        }
    });
}

bool UDF_DBSum_A223(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A223", "A223(문화사업준비금명세서)", 1});
    return c.run([&] {
        // The rule carries DataGb "84", while the check itself is built with "83".
        sum::totalRule(c, {.DataGb = "84",
                           .Table = "bnak1988",
                           .Columns = sum::labelledColumns(
                               "A223(문화사업준비금명세서 명세서) 서식 ",
                               {{"setup_amt", "설정액"},
                                {"book_resv_basic_remaind", "장부상준비금기초잔액"},
                                {"resv_returned", "기중준비금환입액"},
                                {"resv_denial_tot", "준비금부인누계액"},
                                {"adj_tagt_amt", "상계대상액"},
                                {"defic_adj_amt", "결손금상계누계액"},
                                {"af_defic_amt", "당기결손금상당액"},
                                {"bal_duedt_in_invest_amt", "투자금액상당액_3년미경과분"},
                                {"bal_duedt_in_use_not", "미상계잔액_3년미경과분"},
                                {"bal_duedt_after_invest_amt", "손금산입연도"},
                                {"bal_duedt_after_resv", "기타준비금_3년경과분"},
                                {"invest_amt_returned_1", "투자금액상당액중 환입할금액_1차연도"},
                                {"invest_amt_returned_2", "투자금액상당액중 환입할금액_2차연도"},
                                {"invest_amt_returned_3", "투자금액상당액중 환입할금액_3차연도"},
                                {"invest_amt_returned_tot", "투자금액상당액중 환입할금액_계"},
                                {"returned_tot", "환입할금액계"},
                                {"corp_returned", "회사환입액"},
                                {"little_over_returned", "과소환입액과다환입액"}},
                               "의  합계("),
                           .Join = ")가 계(999999) 금액(",
                           .Close = ")과 일치하지 않습니다."});
    });
}
