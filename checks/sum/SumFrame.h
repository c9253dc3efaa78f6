// The frame every sum check runs in: the routine's own record code, form code and fallback
// label, error rows through the data module, the shared queries it may use, and the rule
// kinds that recur across the forms (total row against detail rows, per page, page counts).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "checks/StoredReturn.h"

namespace zur {
class Query;
}

namespace sum {

// What a routine states about itself.
struct TSumDef {
    std::string DataGb{};   // record code of its rows unless a rule names another one
    std::string DocumCd{};  // form code of its rows
    std::string
        FormText{};  // form code and name as its fallback label gives them: "A102(소득금액조정 합계표)"
    int Blanks = 1;          // blanks after " 서식의" in the fallback label: 0, 1 or 2
    bool CodeFirst = false;  // the record code stands before the form code in the label (forms A235 to A262)
    bool FormWord = true;    // " 서식의" and the blanks follow the form text; false: the form text alone
};

// The fallback message of a routine: its label and the fixed request to report the failure.
std::string fallbackText(const TSumDef& Def);

// One call of a sum check. Rows go to "bnak1750" with error type "2", so that the return
// leaves state "3". The data module's Qry_Select belongs to the database pass and is never
// handed out.
class TSumCheck : public stored::TStoredCheck {
public:
    TSumCheck(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys, TSumDef Def);

    const TSumDef& def() const { return def_; }

    // One error row under the routine's record code and form code, or under the given ones.
    void fail(const std::string& Msg) { TStoredCheck::fail(def_.DataGb, def_.DocumCd, Msg); }
    void fail(const std::string& DataGb, const std::string& Msg) {
        TStoredCheck::fail(DataGb, def_.DocumCd, Msg);
    }
    using TStoredCheck::fail;

    // Runs the rules in the protected block; an exception writes the routine's fallback row.
    template <typename Rules>
    bool run(Rules&& rules) {
        return TStoredCheck::run({def_.DataGb, def_.DocumCd, fallbackText(def_)}, std::forward<Rules>(rules));
    }

    // The shared queries: single reads on q2, a walk over rows on q3 while single reads run
    // on q2, a third result on q4 where a rule holds two besides.
    zur::Query& q2();
    zur::Query& q3();
    zur::Query& q4();

    // Opens Sql on q with the return key bound (Sql holds ReturnKeyCondition).
    void open(zur::Query& q, const std::string& Sql, std::initializer_list<stored::TBind> Extra = {});

private:
    TSumDef def_;
};

// Total row against detail rows: one column compared, with the piece that names it.
struct TTotalColumn {
    std::string Column{};  // amount column of the table
    std::string First{};   // form and column, ending in "(": "A103(...) 서식의 기초잔액합계금액("
    std::string Join{};    // between sum and total where this column's differs from the rule's
};

// The columns of a rule whose first pieces differ only in the column's label: each first
// piece is Head + label + Tail.
struct TLabelledColumn {
    const char* Column;
    const char* Label;
};

std::vector<TTotalColumn> labelledColumns(const std::string& Head,
                                          const std::vector<TLabelledColumn>& Columns,
                                          const std::string& Tail);

struct TTotalRule {
    std::string DataGb{};  // record code of the rows; "" for the routine's
    std::string Table{};
    std::vector<TTotalColumn> Columns{};  // compared in this order
    // With a message: a missing total row writes it alone and nothing is compared. Without
    // one, a missing total row reads 0 in every column.
    std::optional<std::string> MissingTotal{};
    std::string Join = ")과 계('999999')금액(";  // between the detail sum and the total
    std::string Close = ")이 일치하지 않습니다.";
    std::string DetailWhere = " and seqno <> '999999' ";
    std::string TotalWhere = " and seqno = '999999' ";
    bool OnlyNonZeroSum = false;   // compare a column only when its detail sum is not 0
    bool SkipWhenAllZero = false;  // nothing at all, not even a missing total, when every sum is 0
    bool TextFirst = false;        // amounts read text first: an empty text reads 0 like NULL
    bool SumTotalRows = false;     // the total is the sum over every total row, not the first one
};

// Sums each column over the detail rows, reads the total row as a plain row (its first row,
// in stored order), and reports every column whose sum and total differ.
void totalRule(TSumCheck& c, const TTotalRule& Rule);

// The amounts of Columns of Table under the return key and Where (" and seqno = '999999' ",
// its values bound from Extra): the sums over the rows when Summed, else the first row in
// stored order. Found tells whether the statement returned a row (a sum always returns one);
// a missing row reads 0.
struct TAmountsRead {
    std::vector<int64_t> Values{};
    bool Found = false;
};
TAmountsRead readAmounts(TSumCheck& c, const std::string& Table, const std::vector<TTotalColumn>& Columns,
                         bool Summed, const std::string& Where, bool TextFirst = false,
                         std::initializer_list<stored::TBind> Extra = {});

// The number of the return's rows of Table under Where (" and seqno = '999999' ", its values
// bound from Extra), counted on q2.
int32_t countRows(TSumCheck& c, const std::string& Table, const std::string& Where = "",
                  std::initializer_list<stored::TBind> Extra = {});

// The same comparison for every page of a part whose sheets each carry their own total row.
struct TPageTotalRule {
    std::string DataGb{};  // "" for the routine's
    std::string Table{};
    std::string PageColumn = "page";
    std::vector<TTotalColumn> Columns{};  // First is the column's label, ending in "("
    std::string Head{};  // form text ending in "[": "A193(현물출자명세서) 서식의 ["
    std::string PageClose = "]페이지의 ";  // after the page number, before the column label
    std::string MissingClose{};            // after the page number when the page has no total row
    std::string MissingHead{};  // before the page number of a missing total row where it is not Head
    std::string Join = ")과 계('999999') 금액(";
    std::string Close = ")이 일치하지 않습니다.";
    bool SkipZeroPages = false;  // a page whose sums are all 0 is not tested, not even for its total row
    bool PagesAsStored = false;  // pages are texts: "001" and "1" are two pages, shown as stored
    // Runs after the comparison of a page that has its total row, with the page as shown and
    // the total row's amounts (a rule that tests the page further).
    std::function<void(const std::string& Page, const std::vector<int64_t>& Totals)> AfterPage{};
};

// Pages are the page numbers of the detail rows in ascending order; a page whose rows are
// all total rows is not visited. Page numbers compare as numbers also in a text column
// ("000003" is page 3).
void pageTotalRule(TSumCheck& c, const TPageTotalRule& Rule);

// Two parts of a form must have the same number of sheets: every row of the first part is
// one sheet; the second part counts its distinct page numbers (as numbers, like the above).
struct TPageCountRule {
    std::string DataGb{};  // "" for the routine's
    std::string FirstTable{};
    std::string SecondTable{};
    std::string First{};             // "A193(현물출자명세서) 서식의 법인사항 페이지 수("
    std::string Second{};            // "현물출자내역 페이지 수("
    bool OnlySecondGreater = false;  // report only when the second part has more sheets
};

void pageCountRule(TSumCheck& c, const TPageCountRule& Rule);

// A routine that is one page-count rule and nothing else. Label is the form text: the first
// piece is Label + " 서식의 " + First, the fallback label Label + " 서식의" and two blanks.
bool pageCountCheck(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys, const char* DataGb,
                    const char* DocumCd, const std::string& Label, const char* FirstTable,
                    const char* SecondTable, const std::string& First, const std::string& Second,
                    bool OnlySecondGreater = false);

// The sheets of a part as the page-count rule counts them: every row of Table (total rows
// included), or the distinct page numbers of Table.
int sheetRows(TSumCheck& c, const std::string& Table);
int sheetPages(TSumCheck& c, const std::string& Table);

// The detail rows of a part whose sheets carry one total row per kind (a "gubun" column with
// numbers: 1 and 2 the two sides of a pair): the sums of Columns per page and kind, pages and
// kinds compared as numbers, in the order of page then kind, each with the amounts of its
// first total row ("999999" of the same page and kind) when it has one.
struct TKindGroup {
    int32_t Page = 0;
    int32_t Kind = 0;
    std::vector<int64_t> Sums{};
    std::optional<std::vector<int64_t>> Totals{};
};

std::vector<TKindGroup> kindGroups(TSumCheck& c, const std::string& Table,
                                   const std::vector<std::string>& Columns);

// Computed-amount rule: a stored amount against the amount computed from others of the same
// return. When they differ: Head + Label + stored + ")" + Verb, the terms each as Label +
// value + ")" joined by their Sign, then " 계산금액(" + computed + ")과 일치하지 않습니다."
struct TTerm {
    std::string Label{};  // "항목(19)지급이자관련("
    int64_t Value = 0;
    std::string Sign = " + ";  // before the term; not written before the first
};
void computedRule(TSumCheck& c, const std::string& Head, const std::string& Label, int64_t Stored,
                  const std::string& Verb, const std::vector<TTerm>& Terms, int64_t Computed);

// A page number as the rules compare it: a number, also when the column is text ("000003"
// is page 3, shown as 3). A value that is no number stays as it is, so it still counts as a
// page of its own.
std::string pageNumber(const zur::Query& q, const std::string& Column);

// "sum(a) a, sum(b) b" or "a, b" over checked column names.
std::string columnList(const std::vector<TTotalColumn>& Columns, bool Summed);

}  // namespace sum
