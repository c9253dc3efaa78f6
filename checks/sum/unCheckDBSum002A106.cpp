// Sum checks of forms A106 to A129: the schedules that test nothing, the statement of
// adjusted revenue (A111), the overseas subsidiaries and branches (A125, A126, A128) and the
// statement of donations (A129).
#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "checks/DBChecks.h"
#include "checks/sum/SumFrame.h"
#include "base/StrictNum.h"
#include "platform/Query.h"
#include "platform/Text.h"

// Each of these routines has nothing to test: it returns true without opening a query or writing
// an error row.
bool UDF_DBSum_A106(int&, const std::string&, const TKeys&) { return true; }
bool UDF_DBSum_A107(int&, const std::string&, const TKeys&) { return true; }
bool UDF_DBSum_A108(int&, const std::string&, const TKeys&) { return true; }
bool UDF_DBSum_A109(int&, const std::string&, const TKeys&) { return true; }
bool UDF_DBSum_A110(int&, const std::string&, const TKeys&) { return true; }
bool UDF_DBSum_A125_3(int&, const std::string&, const TKeys&) { return true; }

namespace {

// Head of every A111 message; the pieces that follow name the column or the rule.
const std::string A111 = "A111(조정후수입금액명세서) 서식의 ";

// A revenue column of bnak1762 with its two message pieces. First comes before the sum of the code
// rows. Second comes before the total row's amount.
struct TRevenueColumn {
    const char* Column;
    const char* First;
    const char* Second;
};

// readRevenue fills TRevenue by index in this order, and A111 compares index by index. Index 0
// (revn_tot_b) is the revenue total, which is also compared on its own against the other-amount
// row and the VAT form.
constexpr std::array<TRevenueColumn, 4> RevenueColumns = {{
    {"revn_tot_b", "코드별 수입금액 계(", "수입금액 계 합계(999999)금액("},
    {"revn_country_in_goods_b", "코드별 국내생산품 계(", "국내생산품 계 합계(999999)금액("},
    {"revn_revn_goods_b", "코드별 수입상품 계(", "수입상품 계 합계(999999)금액("},
    {"revn_exp_b", "코드별 수출 계(", "수출 계 합계(999999)금액("},
}};

using TRevenue = std::array<int64_t, 4>;

// The four revenue columns of bnak1762 over the rows that Where selects, summed or as the
// first row; nullopt when a plain read finds no row.
std::optional<TRevenue> readRevenue(sum::TSumCheck& c, const std::string& Where, bool Summed) {
    // Builds " sum(revn_tot_b) revn_tot_b, sum(revn_country_in_goods_b) revn_country_in_goods_b,
    // ..." when Summed, else " revn_tot_b, revn_country_in_goods_b, ...". The leading blank is
    // needed because " select" is joined without one.
    std::string list;
    for (const TRevenueColumn& col : RevenueColumns)
        list += std::string(list.empty() ? " " : ", ") +
                (Summed ? std::string("sum(") + col.Column + ") " + col.Column : col.Column);
    zur::Query& q = c.q2();
    // A plain read is ordered by rowid so that its first row is the first one stored. An aggregate
    // gets no order clause.
    c.open(q, " select" + list + " from bnak1762 where" + ReturnKeyCondition + Where +
                  (Summed ? "" : " order by rowid "));
    std::optional<TRevenue> values;
    // An aggregate always returns one row, so a Summed read never yields nullopt. Only a plain
    // read that finds no row does.
    if (Summed || stored::hasRow(q)) {
        values.emplace();
        for (size_t i = 0; i < RevenueColumns.size(); ++i) (*values)[i] = stored::amount(q, RevenueColumns[i].Column);
    }
    q.close();
    return values;
}

}  // namespace

// Runs four rules in order: repeated rate numbers, an other-amount without code revenue, code rows
// plus the other row against the total row, and the total row against the VAT form's revenue.
bool UDF_DBSum_A111(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A111", "A111(조정후수입금액명세서)", 1});
    return c.run([&] {
        zur::Query& q = c.q2();
        // The code rows are those whose seqno is below '000011'. Blank numbers are left out so
        // that empty rows never count as repeats. Grouping gives one result row per number held
        // more than once, in number order.
        c.open(q, " select std_incm_rt_no_b, count(1) cnt from bnak1762 where" + ReturnKeyCondition +
                      " and seqno < '000011' and trim(std_incm_rt_no_b) <> '' "
                      " group by std_incm_rt_no_b having count(1) > 1 order by std_incm_rt_no_b ");
        // One message per repeated number: three rows holding the same number form one group with
        // count 3 and give a single message.
        std::vector<std::string> repeated;
        for (; !q.eof(); q.next()) repeated.push_back(stored::text(q, "std_incm_rt_no_b"));
        q.close();
        for (const std::string& no : repeated) c.fail(A111 + "기준(단순)경비율번호(" + no + ")가 중복되었습니다.");

        // Dereferenced without a check because a summed read always returns a row.
        const TRevenue codes = *readRevenue(c, " and seqno < '000011' ", true);
        // The other-amount row is the one with seqno '000011'. When it is missing it reads as all
        // zeros, so it adds nothing to the sums compared with the total below.
        const TRevenue other = readRevenue(c, " and seqno = '000011' ", false).value_or(TRevenue{});
        // Only the total column decides this rule. Code revenue 0 with other 500 writes the
        // message; code revenue 0 with other 0 passes.
        if (codes[0] == 0 && other[0] != 0)
            c.fail(A111 + "업종에 대한 수입금액 없이 기타금액(" + stored::amountText(other[0]) + ")만 " +
                   "입력할 수 없습니다.");

        // When there is no total row, one message is written and no column is compared.
        const std::optional<TRevenue> total = readRevenue(c, " and seqno = '999999' ", false);
        if (!total) {
            c.fail(A111 + "합계(999999)금액이 입력되지 않았습니다.");
        } else {
            for (size_t i = 0; i < RevenueColumns.size(); ++i) {
                // Example: code rows 1,000 plus other 200 against a total of 1,200 passes. A total
                // of 1,100 writes a message showing 1,200 and 1,100.
                const int64_t sum = zur::checkedAdd(codes[i], other[i]);
                if (sum != (*total)[i])
                    c.fail(A111 + RevenueColumns[i].First + stored::amountText(sum) + ")가 " +
                           RevenueColumns[i].Second + stored::amountText((*total)[i]) + ")과 일치하지 않습니다.");
            }
        }

        // The VAT form's revenue is read from bnak1763, taking its first stored row.
        c.open(q, " select vat_revn from bnak1763 where" + ReturnKeyCondition + " order by rowid ");
        const bool hasVat = stored::hasRow(q);
        const int64_t vat = stored::amount(q, "vat_revn");
        q.close();
        // With no total row, the revenue compared here is 0. A VAT revenue of 0 then passes, and
        // any other VAT revenue writes the mismatch message.
        const int64_t revenue = total ? (*total)[0] : 0;
        // A missing VAT row reports only the missing form; no amounts are compared.
        if (!hasVat)
            c.fail("83A111(조정후수입금액명세서) 서식의 수입금액_계(코드99)의 비교를 위한 84A111(조정후수입금액명세서_"
                   "부가가치세 과세표준과 수입금액 차액) 서식이 입력되지 않았습니다.");
        else if (revenue != vat)
            c.fail("83A111(조정후수입금액명세서) 서식의 수입금액_계(코드99)의 금액(" + stored::amountText(revenue) +
                   ")과 " + "84A111(조정후수입금액명세서_부가가치세 과세표준과 수입금액 차액) 서식의 (12)수입금액(" +
                   stored::amountText(vat) + ")이 일치하지 않습니다. ");
    });
}

// Record code 85, with the record code placed before the form code in the fallback label. Join and
// Close of the rule make the message read "...계(sum)가 ...합계(999999)금액(total)과 일치하지 않습니다.". The
// rule has no MissingTotal, so a missing total row reads 0.
bool UDF_DBSum_A111_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"85", "A111", "A111(조정후수입금액명세서_수입금액차액내역)", 1, true});
    return c.run([&] {
        sum::totalRule(c, {.Table = "bnak2138",
                           .Columns = {{"revn_deduce_amt",
                                        "A111(조정후수입금액명세서_수입금액차액내역) 서식의 코드별 수입금액차액금액 계("}},
                           .Join = ")가 수입금액차액금액 계 합계(999999)금액(",
                           .Close = ")과 일치하지 않습니다."});
    });
}

namespace {

// A count that every page of the form repeats.
struct TRepeatedCount {
    // Column holds a count that every row of the form must repeat with the same value.
    const char* Column;
    const char* First;   // after the page number
    const char* Second;  // after the value
};

// The sheets of a form of overseas subsidiaries or branches: one row per page, the counts
// repeated on every page, and the last page number that the operating and the closed ones
// add up to.
struct TSheetCounts {
    // Table and the column names are passed through checkedIdentifier before they enter SQL text.
    const char* Table;
    std::string Head;  // "A125(해외현지법인명세서) 서식의 "
    std::vector<TRepeatedCount> Counts;
    // The two count columns whose values must add up to the last page number.
    const char* OperColumn;
    const char* CloseColumn;
    // Example message: Head + LastPage + "3" + LastOper + "2" + LastClose + "1" + LastEnd.
    std::string LastPage;   // Head + this + the last page
    std::string LastOper;   // + this + the operating ones
    std::string LastClose;  // + this + the closed ones
    std::string LastEnd;
};

// True when another row of the return holds a value other than Value in Column. The value
// is bound as text, as the column read it; an integer column compares it as a number.
bool otherValueExists(sum::TSumCheck& c, const char* Table, const char* Column, const std::string& Value) {
    // Runs on q3, so the caller's work on q2 is left alone.
    zur::Query& q = c.q3();
    // Only tests whether such a row exists; txtp_cd is selected just to get a row. A row whose
    // Column is NULL never satisfies the inequality, so it does not count as different.
    c.open(q, " select txtp_cd from " + zur::checkedIdentifier(Table) + " where " +
                  zur::checkedIdentifier(Column) + " <> :value and" + ReturnKeyCondition,
           {{"value", Value}});
    const bool found = stored::hasRow(q);
    q.close();
    return found;
}

// Reads the last page, then every row into memory, and only then runs the tests, each of which
// opens its own query.
void sheetCounts(sum::TSumCheck& c, const TSheetCounts& Rule) {
    const std::string table = zur::checkedIdentifier(Rule.Table);
    zur::Query& q = c.q2();

    // Page numbers are numbers: "000010" is page 10 and comes after page 9.
    c.open(q, " select page_no from " + table + " where" + ReturnKeyCondition + " order by rowid ");
    // Starting at 0 means a table with no rows gives last page 0. It also has no sheets, so
    // nothing is reported.
    int32_t lastPage = 0;
    // The largest page number by value, which need not be the last row stored.
    for (; !q.eof(); q.next()) lastPage = std::max(lastPage, stored::integer(q, "page_no"));
    q.close();

    // A count as the last-page rule reads it: NULL is 0, a text must be a whole number. It
    // is converted when its row is tested, so the rows of the pages before stay written.
    struct TCount {
        std::string text;
        bool null;
        int64_t value() const { return null ? 0 : zur::StrToInt(text); }
    };
    // Reads the current row of q; it is called only while the loop below stands on a row.
    const auto countOf = [&](const char* Column) { return TCount{stored::text(q, Column), q.fieldIsNull(Column)}; };
    struct TSheet {
        std::string page;
        std::vector<std::string> counts;
        TCount oper, close;
    };
    std::vector<TSheet> sheets;
    // Selects every column because the count columns differ from form to form.
    c.open(q, " select * from " + table + " where" + ReturnKeyCondition + " order by rowid ");
    for (; !q.eof(); q.next()) {
        // The page is kept as stored text, only for the messages.
        TSheet s{stored::text(q, "page_no"), {}, countOf(Rule.OperColumn), countOf(Rule.CloseColumn)};
        for (const TRepeatedCount& count : Rule.Counts) s.counts.push_back(stored::text(q, count.Column));
        sheets.push_back(std::move(s));
    }
    q.close();

    // Each sheet is tested against all other rows. With pages holding 5, 5 and 6, every sheet
    // reports: each one sees at least one different value.
    for (const TSheet& s : sheets) {
        for (size_t i = 0; i < Rule.Counts.size(); ++i)
            if (otherValueExists(c, Rule.Table, Rule.Counts[i].Column, s.counts[i]))
                c.fail(Rule.Head + "(" + s.page + Rule.Counts[i].First + s.counts[i] + Rule.Counts[i].Second);
        // Example: last page 3 with operating 2 and closed 1 passes; operating 2 and closed 0
        // fails. Every sheet is tested, so the message repeats once per failing sheet.
        if (zur::checkedAdd(s.oper.value(), s.close.value()) != lastPage)
            c.fail(Rule.Head + Rule.LastPage + std::to_string(lastPage) + Rule.LastOper + s.oper.text +
                   Rule.LastClose + s.close.text + Rule.LastEnd);
    }
}

}  // namespace

// Checks that at least one page's country code is listed in bnak1850, then runs the repeated-count
// and last-page rules over bnak2458.
bool UDF_DBSum_A125(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A125", "A125(해외현지법인명세서)", 1});
    return c.run([&] {
        zur::Query& q = c.q2();
        // One page with a listed country satisfies the rule for the whole form.
        c.open(q, " select a.nation_country_cd from bnak2458 a, bnak1850 b where" + UDF_ReturnKeyCondition("a") +
                      " and a.nation_country_cd = trim(b.country_cd_corp) limit 1 ");
        // False also when bnak2458 has no rows for the return, so an empty form writes the country
        // message.
        const bool known = stored::hasRow(q);
        q.close();
        if (!known) c.fail("A125(해외현지법인명세서) 서식의 국가코드가 지정된코드가 아닙니다 ");

        // Five counts must repeat on every page. Operating plus closed companies must equal the
        // last page number.
        sheetCounts(c, {"bnak2458",
                        "A125(해외현지법인명세서) 서식의 ",
                        {{"pre_oper_corp_cnt", ")페이지의 전기말가동법인수(",
                          ") 는 다른 페이지의 전기말가동법인수와 일치 해야 합니다."},
                         {"curr_new_corp_cnt", ")페이지의 당기신설법인수 (",
                          ") 는 다른 페이지의 당기신설법인수와 일치 해야 합니다."},
                         {"curr_close_corp_cnt", ")페이지의 당기청산(폐업)법인수 (",
                          ") 는 다른 페이지의 당기청산(폐업)법인수와 일치 해야 합니다."},
                         {"curr_oper_corp_cnt", ")페이지의 당기말가동법인수 (",
                          ") 는 다른 페이지의 당기말가동법인수와 일치 해야 합니다."},
                         {"finaff_submit_corp_cnt", ")페이지의 재무상황표제출법인수(",
                          ") 는 다른 페이지의 재무상황표제출법인수와 일치 해야 합니다."}},
                        "curr_oper_corp_cnt",
                        "curr_close_corp_cnt",
                        "마지막 페이지번호(",
                        ")와 당기말가동법인수(",
                        ")+당기청산(폐업)법인수(",
                        ") 의 합과 일치 하여야 합니다."});
    });
}

namespace {

// An amount of a text column: nullopt for NULL and for a blank text, any other text a whole
// number.
std::optional<int64_t> givenAmount(const zur::Query& q, std::string_view Column) {
    // Trimming makes a text of blanks count as not given, the same as NULL.
    const std::string t = zur::trim(stored::text(q, Column));
    if (t.empty()) return std::nullopt;
    return zur::StrToInt64(t);
}

}  // namespace

// Sets the investors' subtotal and total names, then compares, per page, the sum of the given
// investment amounts with the amount on the page's total row.
bool UDF_DBSum_A125_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A125", "A125(해외현지법인명세서)", 1});
    return c.run([&] {
        zur::Query& q = c.q2();
        // The subtotal and total rows of the investors take their fixed names. One statement
        // sets both, so the rows never hold one changed name without the other; it runs
        // inside the return's own transaction of the database pass, and a second run finds
        // the names already set.
        stored::execForReturn(q,
                              " update bnak2459 set stkh_nm = case seqno when '999998' then :subtotal else '' end "
                              "  where seqno in ('999998', '999999') and dat_tp = '84' and docum_cd = 'A125' and" +
                                  ReturnKeyCondition,
                              c.keys(), {{"subtotal", std::string("소액주주소계")}});

        // sum stays empty until a detail row gives an amount; total is the amount of the page's
        // first total row.
        struct TPage {
            std::optional<int64_t> sum, total;
            bool totalRow = false;
        };
        // Pages by their number: "000002" and "2" are one page.
        std::map<int32_t, TPage> pages;
        c.open(q, " select page_no, seqno, ivst_amt from bnak2459 where" + ReturnKeyCondition + " order by rowid ");
        for (; !q.eof(); q.next()) {
            // Keying pages by page number as a number merges texts that differ only in leading
            // zeros.
            TPage& p = pages[stored::integer(q, "page_no")];
            const std::optional<int64_t> amount = givenAmount(q, "ivst_amt");
            if (stored::text(q, "seqno") != "999999") {
                // Blank amounts add nothing. A page whose detail amounts are all blank keeps sum
                // empty.
                if (amount) p.sum = zur::checkedAdd(p.sum.value_or(0), *amount);
            } else if (!p.totalRow) {
                p.totalRow = true;
                p.total = amount;
            }
        }
        q.close();

        const std::string head = "A125(해외현지법인명세서) 서식의 ";
        // Pages come in ascending order, and the messages do not carry the page number. A page
        // holding only a total row of 100 writes the NULL-sum message and the mismatch message (0
        // against 100).
        for (const auto& [page, p] : pages) {
            if (!p.sum) c.fail(head + "합계금액이 NULL 입니다.");
            if (!p.total) c.fail(head + "페이지에 금액이 없습니다.");
            // A missing sum or total compares as 0. A page with neither gets both missing messages
            // but no mismatch.
            if (p.sum.value_or(0) != p.total.value_or(0)) c.fail(head + "합계금액이 출자금액과 일치 하지 않으면 오류입니다.");
        }
    });
}

// Compares the company name of each A126 statement with the name on the A125 page whose number
// equals the statement's seqno.
bool UDF_DBSum_A126(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A126", "A126(해외현지법인재무상황표)", 1});
    return c.run([&] {
        zur::Query& q = c.q2();
        struct TNamed {
            int32_t no;
            std::string name;
        };
        std::vector<TNamed> statements, pages;
        c.open(q, " select seqno, loc_corp_nm from bnak2461 where" + ReturnKeyCondition + " order by rowid ");
        // Both seqno and page number are converted to numbers, so "000002" matches "2".
        for (; !q.eof(); q.next())
            statements.push_back({zur::StrToInt(stored::text(q, "seqno")), stored::text(q, "loc_corp_nm")});
        q.close();
        // Without statements there is nothing to compare, so bnak2458 is not read.
        if (statements.empty()) return;

        c.open(q, " select page_no, loc_corp_nm from bnak2458 where" + ReturnKeyCondition + " order by rowid ");
        for (; !q.eof(); q.next())
            pages.push_back({zur::StrToInt(stored::text(q, "page_no")), stored::text(q, "loc_corp_nm")});
        q.close();

        for (const TNamed& s : statements) {
            // Takes the first page in stored order with that number. When no page matches, the
            // page number and name are both empty. A statement with an empty name and no page
            // therefore passes.
            const auto page = std::find_if(pages.begin(), pages.end(), [&](const TNamed& p) { return p.no == s.no; });
            const std::string pageNo = page == pages.end() ? "" : std::to_string(page->no);
            const std::string pageName = page == pages.end() ? "" : page->name;
            if (s.name != pageName)
                c.fail("A126(해외현지법인재무상황표)서식의 일련번호(" + std::to_string(s.no) + ")의 법인명(" + s.name +
                       ")은 83A125(해외현지법인명세서) 서식의 해당페이지(" + pageNo + ")의 법인명(" + pageName +
                       ")과 일치하지 않습니다.");
        }
    });
}

// Runs the same repeated-count and last-page rules as A125, on bnak2462 with the branch counts.
bool UDF_DBSum_A128(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A128", "A128(해외지사명세서)", 1});
    return c.run([&] {
        sheetCounts(c, {"bnak2462",
                        "A128(해외지사 명세서) 서식의 ",
                        {{"pre_oper_br_cnt", ")페이지의 전기말가동지사수(",
                          ") 는 다른 페이지의 전기말가동지사수와 일치 해야 합니다."},
                         {"curr_new_br_cnt", ")페이지의 당기신설지사수(",
                          ") 는 다른 페이지의 당기신설지사수와 일치 해야 합니다."},
                         {"curr_close_br_cnt", ")페이지의 당기폐쇄지사수(",
                          ") 는 다른 페이지의 당기폐쇄지사수와 일치 해야 합니다."},
                         {"curr_oper_br_cnt", ")페이지의 당기말가동지사수(",
                          ") 는 다른 페이지의 당기말가동지사수와 일치 해야 합니다."}},
                        "curr_oper_br_cnt",
                        "curr_close_br_cnt",
                        "마지막 페이지번호(",
                        ")는  당기말가동지사수(",
                        ") + 당당기폐쇄지사수(",
                        ") 의 합과 일치 하여야 합니다."});
    });
}

namespace {

// A kind of donation: its code, the seqno of its subtotal row, and the name used in messages.
struct TDonationKind {
    const char* KindCd;    // gb_cd_corp of its donations
    const char* TotalSeq;  // seqno of its subtotal row
    const char* KindNm;
};

// Detail rows are those with seqno below '999990'. Codes not listed here are not summed by any
// kind.
constexpr std::array<TDonationKind, 4> DonationKinds = {{
    {"10", "999990", "법정기부금"},
    {"30", "999993", "조세특례제한법 제73조 제1항 기부금"},
    {"40", "999994", "지정기부금"},
    {"50", "999996", "기타기부금"},
}};

}  // namespace

bool UDF_DBSum_A129(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A129", "A129(기부금명세서)", 1});
    return c.run([&] {
        const std::string head = "A129(기부금명세서) 서식의 ";
        zur::Query& q = c.q2();
        int64_t sums = 0, subtotals = 0;
        for (const TDonationKind& kind : DonationKinds) {
            // Sums the kind's detail rows with the kind code bound, not pasted into the SQL text.
            c.open(q, " select sum(amt_1) amt from bnak1781 where" + ReturnKeyCondition +
                          " and gb_cd_corp = :kind and seqno < '999990' ",
                   {{"kind", std::string(kind.KindCd)}});
            const int64_t sum = stored::amount(q, "amt");
            q.close();
            // Reads the first stored subtotal row of the kind.
            c.open(q, " select amt_1 from bnak1781 where" + ReturnKeyCondition + " and seqno = :seqno order by rowid ",
                   {{"seqno", std::string(kind.TotalSeq)}});
            const bool hasSubtotal = stored::hasRow(q);
            const int64_t subtotal = stored::amount(q, "amt_1");
            q.close();
            // A missing subtotal writes only its own message. The kind's sum is not compared.
            if (!hasSubtotal)
                c.fail(head + kind.KindNm + " 총합(일련번호 : " + kind.TotalSeq + ")가 입력되지 않았습니다.");
            else if (sum != subtotal)
                c.fail(head + kind.KindNm + " 구분코드(" + kind.KindCd + ")의 금액 합계(" + stored::amountText(sum) +
                       ")가 " + "일련번호(" + kind.TotalSeq + ")의 금액(" + stored::amountText(subtotal) +
                       ")과 일치하지 않습니다.");
            // Both running totals take in every kind, including a kind whose subtotal row is
            // missing.
            sums = zur::checkedAdd(sums, sum);
            subtotals = zur::checkedAdd(subtotals, subtotal);
        }

        // The grand total row, taken as its first stored row.
        c.open(q, " select amt_1 from bnak1781 where" + ReturnKeyCondition + " and seqno = '999999' order by rowid ");
        const bool hasTotal = stored::hasRow(q);
        const int64_t total = stored::amount(q, "amt_1");
        q.close();
        if (!hasTotal) {
            c.fail(head + "계(일련번호:999999) 금액이 입력되지 않았습니다.");
        } else {
            // Two comparisons against the grand total. Example: kind sums 300 and 200 with
            // matching subtotals and a total of 500 pass both. A subtotal of 250 in place of 200
            // fails only the second.
            if (total != sums)
                c.fail(head + "계(일련번호:999999) 금액(" + stored::amountText(total) + ")이 " + "구분코드별 합계금액(" +
                       stored::amountText(sums) + ")과 일치하지 않습니다.");
            if (total != subtotals)
                c.fail(head + "계(일련번호:999999) 금액(" + stored::amountText(total) + ")이 " + "일련번호별 합계금액(" +
                       stored::amountText(subtotals) + ")과 일치하지 않습니다.");
        }

        // Adds " and b.<key> = a.<key>" for each return key name, so the bnak1781 rows are joined
        // to the same return's bnak1750 row.
        std::string sameReturn;
        for (const char* k : ReturnKeyNames) sameReturn += std::string(" and b.") + k + " = a." + k;
        // Kinds 20 and 50 are exempt. year_mon is compared as text against the first six
        // characters of the business year's start and end dates.
        c.open(q, " select b.seqno, b.year_mon, a.busn_year_fr_dt, a.busn_year_to_dt from bnak1750 a, bnak1781 b "
                  " where" + UDF_ReturnKeyCondition("a") + sameReturn +
                      " and b.seqno < '999990' and b.gb_cd_corp not in ('20', '50') "
                      " and (b.year_mon < substr(a.busn_year_fr_dt, 1, 6) or b.year_mon > substr(a.busn_year_to_dt, 1, 6)) "
                      " order by b.rowid ");
        // The messages are built while walking the rows and written only once q2 is closed.
        std::vector<std::string> outside;
        for (; !q.eof(); q.next())
            outside.push_back(head + "일련번호[" + stored::text(q, "seqno") + "]의 " + "기부년월(" +
                              stored::text(q, "year_mon") + ")이 " + "사업년도(" + stored::text(q, "busn_year_fr_dt") +
                              " ~ " + stored::text(q, "busn_year_to_dt") + ")기간 내에 있지 않습니다.");
        q.close();
        for (const std::string& msg : outside) c.fail(msg);
    });
}
