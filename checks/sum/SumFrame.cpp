// The sum-check frame and its recurring rule kinds.
#include "checks/sum/SumFrame.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "base/StrictNum.h"
#include "base/comlib.h"
#include "base/diverDB.h"
#include "platform/Query.h"
#include "platform/Text.h"

namespace sum {

// The data code leads the text only when CodeFirst is set. FormWord appends " 서식의" followed by
// Blanks spaces before the fixed sentence. With Blanks 2, two spaces separate that word from the
// sentence.
std::string fallbackText(const TSumDef& Def) {
    return (Def.CodeFirst ? Def.DataGb : std::string()) + Def.FormText +
           (Def.FormWord ? " 서식의" + std::string(static_cast<size_t>(Def.Blanks), ' ') : std::string()) +
           "합계관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";
}

// Def is moved in and kept for the check's whole life; rowCode and the fallback text read from it.
TSumCheck::TSumCheck(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys, TSumDef Def)
    : TStoredCheck(ErrSeq, ErrInsertSQL, Keys), def_(std::move(Def)) {}

// These return the shared queries of DataModule1. Every helper below opens and closes q2 itself,
// so a caller must not hold q2 open across a call to them.
zur::Query& TSumCheck::q2() { return DataModule1.Qry_Select2; }
zur::Query& TSumCheck::q3() { return DataModule1.Qry_Select3; }
zur::Query& TSumCheck::q4() { return DataModule1.Qry_Select4; }

// The return's key binds are always applied, followed by any Extra binds the statement needs.
void TSumCheck::open(zur::Query& q, const std::string& Sql, std::initializer_list<stored::TBind> Extra) {
    stored::openForReturn(q, Sql, keys(), Extra);
}

// With Summed set, each column becomes "sum(col) col", so the result keeps the column's name.
// Columns {a, b} summed give " sum(a) a, sum(b) b ". Each name passes checkedIdentifier before it
// is placed in the SQL.
std::string columnList(const std::vector<TTotalColumn>& Columns, bool Summed) {
    std::string list;
    for (const TTotalColumn& col : Columns) {
        const std::string name = zur::checkedIdentifier(col.Column);
        list += (list.empty() ? " " : ", ") + (Summed ? "sum(" + name + ") " + name : name);
    }
    return list + " ";
}

// The message head of each column is Head + Label + Tail, in the same order as Columns.
std::vector<TTotalColumn> labelledColumns(const std::string& Head, const std::vector<TLabelledColumn>& Columns,
                                          const std::string& Tail) {
    std::vector<TTotalColumn> columns;
    for (const TLabelledColumn& col : Columns) columns.push_back({col.Column, Head + col.Label + Tail});
    return columns;
}

namespace {

// An empty code in a rule means the check's own data code.
std::string rowCode(const TSumCheck& c, const std::string& DataGb) {
    return DataGb.empty() ? c.def().DataGb : DataGb;
}

// A column's own join text takes precedence over the rule's.
const std::string& joinOf(const TTotalColumn& Column, const std::string& RuleJoin) {
    return Column.Join.empty() ? RuleJoin : Column.Join;
}

}  // namespace

// Summed reads are aggregates and need no order. Plain reads take rows in rowid order. Found
// records whether any row came back, and Values follow the order of Columns.
TAmountsRead readAmounts(TSumCheck& c, const std::string& Table, const std::vector<TTotalColumn>& Columns,
                         bool Summed, const std::string& Where, bool TextFirst,
                         std::initializer_list<stored::TBind> Extra) {
    zur::Query& q = c.q2();
    c.open(q,
           " select" + columnList(Columns, Summed) + " from " + zur::checkedIdentifier(Table) + " where" +
               ReturnKeyCondition + Where + (Summed ? "" : " order by rowid "),
           Extra);
    TAmountsRead read{{}, stored::hasRow(q)};
    for (const TTotalColumn& col : Columns)
        read.Values.push_back(TextFirst ? stored::amountTextFirst(q, col.Column) : stored::amount(q, col.Column));
    q.close();
    return read;
}

// Detail rows are always summed. The total side is summed only when SumTotalRows is set; otherwise
// its rows are read one by one.
void totalRule(TSumCheck& c, const TTotalRule& Rule) {
    const std::vector<int64_t> sums =
        readAmounts(c, Rule.Table, Rule.Columns, true, Rule.DetailWhere, Rule.TextFirst).Values;
    // Example: sums {0, 0} with SkipWhenAllZero set ends here, and no total read is made.
    if (Rule.SkipWhenAllZero && std::all_of(sums.begin(), sums.end(), [](int64_t s) { return s == 0; })) return;

    const TAmountsRead total =
        readAmounts(c, Rule.Table, Rule.Columns, Rule.SumTotalRows, Rule.TotalWhere, Rule.TextFirst);
    // When a total is required but absent, one row is written and the column comparisons are
    // skipped.
    if (Rule.MissingTotal && !total.Found) {
        c.fail(rowCode(c, Rule.DataGb), *Rule.MissingTotal);
        return;
    }
    const std::vector<int64_t>& totals = total.Values;

    for (size_t i = 0; i < Rule.Columns.size(); ++i) {
        // Example: sums {100, 0} against totals {100, 5} with OnlyNonZeroSum set writes no row,
        // because the second column is skipped.
        if (Rule.OnlyNonZeroSum && sums[i] == 0) continue;
        if (sums[i] != totals[i])
            c.fail(rowCode(c, Rule.DataGb), Rule.Columns[i].First + stored::amountText(sums[i]) +
                                                joinOf(Rule.Columns[i], Rule.Join) + stored::amountText(totals[i]) +
                                                Rule.Close);
    }
}

// The message shows the stored amount and then the terms in order. The sign of the first term is
// dropped, so terms A +10 and B -5 read "A10)-B5)". The row is written under the check's own code.
void computedRule(TSumCheck& c, const std::string& Head, const std::string& Label, int64_t Stored,
                  const std::string& Verb, const std::vector<TTerm>& Terms, int64_t Computed) {
    if (Stored == Computed) return;
    std::string msg = Head + Label + stored::amountText(Stored) + ")" + Verb;
    for (size_t i = 0; i < Terms.size(); ++i)
        msg += (i == 0 ? std::string() : Terms[i].Sign) + Terms[i].Label + stored::amountText(Terms[i].Value) + ")";
    c.fail(msg + " 계산금액(" + stored::amountText(Computed) + ")과 일치하지 않습니다.");
}

// Trimmed text that is not a number is returned unchanged. Leading zeros are dropped from numbers:
// "007" becomes "7", and "000" becomes "0".
std::string pageNumber(const zur::Query& q, const std::string& Column) {
    const std::string t = zur::trim(stored::text(q, Column));
    if (!UDF_IsNumber(t)) return t;
    const size_t nz = t.find_first_not_of('0');
    return nz == std::string::npos ? "0" : t.substr(nz);
}

namespace {

// Page keys in page order: numbers by their value.
bool pageBefore(const std::string& a, const std::string& b) {
    // A shorter key comes first, so "9" sorts before "10". This holds only for keys already
    // stripped of zeros by pageNumber.
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

}  // namespace

// Detail rows (seqno other than '999999') are summed per page. Total rows are those with seqno
// '999999'. Pages are matched by their text, and the first total row found for a page is the one
// used.
void pageTotalRule(TSumCheck& c, const TPageTotalRule& Rule) {
    const std::string table = zur::checkedIdentifier(Rule.Table);
    const std::string page = zur::checkedIdentifier(Rule.PageColumn);
    zur::Query& q = c.q2();

    struct Page {
        std::string no;
        std::vector<int64_t> amounts;
    };
    auto readPages = [&](const std::string& Sql) {
        std::vector<Page> pages;
        c.open(q, Sql);
        for (; !q.eof(); q.next()) {
            Page p{Rule.PagesAsStored ? stored::text(q, page) : pageNumber(q, page), {}};
            for (const TTotalColumn& col : Rule.Columns) p.amounts.push_back(stored::amount(q, col.Column));
            pages.push_back(std::move(p));
        }
        q.close();
        return pages;
    };
    std::vector<Page> sums =
        readPages(" select " + page + "," + columnList(Rule.Columns, true) + " from " + table + " where" +
                  ReturnKeyCondition + " and seqno <> '999999' group by " + page);
    // group by gives no order, so the pages are sorted into page order here.
    std::stable_sort(sums.begin(), sums.end(),
                     [](const Page& a, const Page& b) { return pageBefore(a.no, b.no); });
    const std::vector<Page> totals =
        readPages(" select " + page + "," + columnList(Rule.Columns, false) + " from " + table + " where" +
                  ReturnKeyCondition + " and seqno = '999999' order by rowid ");

    for (const Page& p : sums) {
        if (Rule.SkipZeroPages && std::all_of(p.amounts.begin(), p.amounts.end(), [](int64_t a) { return a == 0; }))
            continue;
        const auto total =
            std::find_if(totals.begin(), totals.end(), [&](const Page& t) { return t.no == p.no; });
        // A page with no total row writes one row and moves on, and AfterPage is not called for
        // it.
        if (total == totals.end()) {
            c.fail(rowCode(c, Rule.DataGb),
                   (Rule.MissingHead.empty() ? Rule.Head : Rule.MissingHead) + p.no + Rule.MissingClose);
            continue;
        }
        for (size_t i = 0; i < Rule.Columns.size(); ++i)
            if (p.amounts[i] != total->amounts[i])
                c.fail(rowCode(c, Rule.DataGb), Rule.Head + p.no + Rule.PageClose + Rule.Columns[i].First +
                                                    stored::amountText(p.amounts[i]) +
                                                    joinOf(Rule.Columns[i], Rule.Join) +
                                                    stored::amountText(total->amounts[i]) + Rule.Close);
        // AfterPage receives the total row's amounts even when some of its columns differed from
        // the sums.
        if (Rule.AfterPage) Rule.AfterPage(p.no, total->amounts);
    }
}

int32_t countRows(TSumCheck& c, const std::string& Table, const std::string& Where,
                  std::initializer_list<stored::TBind> Extra) {
    zur::Query& q = c.q2();
    c.open(
        q,
        " select count(1) cnt from " + zur::checkedIdentifier(Table) + " where" + ReturnKeyCondition + Where,
        Extra);
    const int32_t n = stored::integer(q, "cnt");
    q.close();
    return n;
}

// Counts every row, with no grouping, so repeated pages are each counted.
int sheetRows(TSumCheck& c, const std::string& Table) {
    zur::Query& q = c.q2();
    c.open(q, " select page from " + zur::checkedIdentifier(Table) + " where" + ReturnKeyCondition);
    const int rows = q.recordCount();
    q.close();
    return rows;
}

// Counts distinct page numbers after normalising, so "01" and "1" count as one page.
int sheetPages(TSumCheck& c, const std::string& Table) {
    zur::Query& q = c.q2();
    std::set<std::string> pages;
    c.open(q, " select page from " + zur::checkedIdentifier(Table) + " where" + ReturnKeyCondition);
    for (; !q.eof(); q.next()) pages.insert(pageNumber(q, "page"));
    q.close();
    return static_cast<int>(pages.size());
}

// Example: 3 rows against 2 pages fails under the not-equal test but passes when only a larger
// second count fails.
void pageCountRule(TSumCheck& c, const TPageCountRule& Rule) {
    const int first = sheetRows(c, Rule.FirstTable);
    const int second = sheetPages(c, Rule.SecondTable);
    if (Rule.OnlySecondGreater ? second > first : second != first)
        c.fail(rowCode(c, Rule.DataGb), Rule.First + std::to_string(first) + ")와 " + Rule.Second +
                                            std::to_string(second) + ")가 일치하지 않습니다.");
}

bool pageCountCheck(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys, const char* DataGb,
                    const char* DocumCd, const std::string& Label, const char* FirstTable, const char* SecondTable,
                    const std::string& First, const std::string& Second, bool OnlySecondGreater) {
    TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {DataGb, DocumCd, Label, 2});
    return c.run([&] {
        pageCountRule(c, {.FirstTable = FirstTable,
                          .SecondTable = SecondTable,
                          .First = Label + " 서식의 " + First,
                          .Second = Second,
                          .OnlySecondGreater = OnlySecondGreater});
    });
}

// Groups are keyed by the integers (page, gubun). Detail rows are summed with checkedAdd. Each
// group takes the first total row with its key, and total rows whose key has no detail group are
// ignored. Groups come back in key order.
std::vector<TKindGroup> kindGroups(TSumCheck& c, const std::string& Table, const std::vector<std::string>& Columns) {
    std::string list;
    for (const std::string& col : Columns) list += ", " + zur::checkedIdentifier(col);
    const std::string select =
        " select page, gubun" + list + " from " + zur::checkedIdentifier(Table) + " where" + ReturnKeyCondition;
    using TKey = std::pair<int32_t, int32_t>;
    zur::Query& q = c.q2();
    auto readRows = [&](const std::string& Where, const std::function<void(TKey, std::vector<int64_t>)>& take) {
        c.open(q, select + Where + " order by rowid ");
        for (; !q.eof(); q.next()) {
            std::vector<int64_t> amounts;
            for (const std::string& col : Columns) amounts.push_back(stored::amount(q, col));
            take({stored::integer(q, "page"), stored::integer(q, "gubun")}, std::move(amounts));
        }
        q.close();
    };

    std::map<TKey, TKindGroup> groups;
    readRows(" and seqno <> '999999' ", [&](TKey key, std::vector<int64_t> amounts) {
        TKindGroup& g = groups.try_emplace(key, TKindGroup{key.first, key.second, std::vector<int64_t>(Columns.size()), {}})
                            .first->second;
        for (size_t i = 0; i < amounts.size(); ++i) g.Sums[i] = zur::checkedAdd(g.Sums[i], amounts[i]);
    });
    readRows(" and seqno = '999999' ", [&](TKey key, std::vector<int64_t> amounts) {
        const auto g = groups.find(key);
        if (g != groups.end() && !g->second.Totals) g->second.Totals = std::move(amounts);
    });

    std::vector<TKindGroup> ordered;
    for (auto& [key, group] : groups) ordered.push_back(std::move(group));
    return ordered;
}

}  // namespace sum
