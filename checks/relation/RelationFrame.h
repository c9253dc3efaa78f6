// The shape every relation check shares: one call over a stored return with its fallback row,
// reads of one row or of all rows of a statement, the rule kinds of form against form, the
// return kind and the amounts and rates as the messages show them.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "checks/StoredReturn.h"

namespace zur {
class Query;
class FieldNames;
}  // namespace zur

namespace rel {

// What follows the form label in every fallback row.
extern const std::string FallbackTail;
// The tails of the forms whose fallback rows name the totals or the form instead.
extern const std::string TotalsFallbackTail;   // "합계관련 오류점검 중 ..."
extern const std::string FormFallbackTail;     // "서식관련 오류점검 중 ..."

// One row of a read, kept after its query was closed. A read that returned no row, and a
// NULL column, give 0 or "".
class TRow {
public:
    TRow() = default;
    // The current row of an open query (no row when the query is at its end).
    explicit TRow(const zur::Query& q);

    bool found() const { return found_; }
    std::string text(std::string_view column) const;
    // True for a NULL column and for no row.
    bool isNull(std::string_view column) const { return !cell(column).has_value(); }
    // An amount in whole won; a stored value that is not a whole number raises EConvertError.
    int64_t amount(std::string_view column) const;
    // The column's text converted strictly: the empty text, and so NULL and no row, raise.
    int64_t whole(std::string_view column) const;

private:
    size_t at(std::string_view column) const;  // the column's position; raises for no such column
    const std::optional<std::string>& cell(std::string_view column) const { return values_[at(column)]; }
    // The column's whole number: the integer the engine held, else read from its text (a
    // NULL is 0 when NullIsZero, else raises as the empty text does).
    int64_t number(std::string_view column, bool NullIsZero) const;
    bool found_ = false;
    std::shared_ptr<const zur::FieldNames> names_;  // of the statement, shared
    std::vector<std::optional<std::string>> values_;
    // A value the engine held as an integer, taken as it is (its text reads back as itself).
    std::vector<std::optional<int64_t>> wholes_;
};

// One call of a relation check. Every statement holds ReturnKeyCondition (the eight key
// values are bound) and names only tables of the program's own text.
class TRelCheck : public stored::TStoredCheck {
public:
    // Label: the form literal that opens the fallback row, up to and with the blank(s) after
    // "서식의" ("A102(소득금액조정합계표) 서식의 ").
    // Tail: what follows the label in the fallback row.
    TRelCheck(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys, std::string DocumCd,
              std::string Label, const std::string& Tail = FallbackTail)
        : TStoredCheck(ErrSeq, ErrInsertSQL, Keys), documCd_(std::move(DocumCd)), label_(std::move(Label)), tail_(Tail) {}

    // The rules inside the protected block; an exception ends them with the one fallback row
    // (record code "83", the routine's form code, Label + Tail).
    template <typename Rules>
    bool run(Rules&& rules) {
        return TStoredCheck::run({"83", documCd_, label_ + tail_}, std::forward<Rules>(rules));
    }

    using TStoredCheck::fail;
    // A row under the routine's own form code.
    void fail(const std::string& DataGb, const std::string& Msg) { fail(DataGb, documCd_, Msg); }
    // A warning under the routine's own form code: error type "3", which leaves the return's
    // state and the routine's result alone.
    void warn(const std::string& DataGb, const std::string& Msg);

    // The first row of a statement (a deterministic order by where several can match), on
    // Qry_Select2 unless another query is given; the query is closed again.
    TRow read(const std::string& Sql, std::initializer_list<stored::TBind> Extra = {});
    TRow read(zur::Query& Q, const std::string& Sql, std::initializer_list<stored::TBind> Extra = {});
    // Every row of a statement on Qry_Select3, in its order; Each may read on Qry_Select2.
    void walk(const std::string& Sql, const std::function<void(const TRow&)>& Each);
    // The same with extra values bound.
    void walk(const std::string& Sql, std::initializer_list<stored::TBind> Extra, const std::function<void(const TRow&)>& Each);

    // True when Table holds a row of the return ("select 1 where exists ( select 'Y' ... )").
    bool exists(std::string_view Table);
    // A form that a flag or an amount makes mandatory: its row when Table has no row of the
    // return.
    void mustFile(std::string_view Table, const std::string& DataGb, const std::string& Msg);

    // True for a return whose bnak1750.docum_cd is "A260" (read on Qry_Select4); any other
    // kind and no row mean a regular return.
    bool isA260();
    // True when the return has the ship standard profit of form A231 (bnak1996).
    bool shipProfit();

    const std::string& documCd() const { return documCd_; }

private:
    std::string documCd_;
    std::string label_;
    std::string tail_;
};

// One amount of the checking form that a counterpart form repeats: the counterpart's column
// (or the sum of two, Plus, each NULL counting as 0) and the message of a difference, Before +
// the amount + Middle + the counterpart's amount + After (amounts as num).
struct TRepeat {
    int64_t own;
    const char* column;
    std::string before;
    std::string middle;
    std::string after;
    const char* plus = nullptr;
};

// Amounts that one row of a counterpart form repeats: the first row of Sql must exist, else
// the one row Missing and nothing more; then one row per amount that differs, in order.
void repeatedOn(TRelCheck& c, const std::string& Sql, const std::string& Missing, const std::vector<TRepeat>& Amounts);

// True when any of the amounts is above 0 (the rules that test only a form that carries one).
bool anyAbove0(std::initializer_list<int64_t> Amounts);

// A reserve statement whose five amounts (booked, over the limit, disallowed by the minimum
// tax, not deductible, deductible) A108 repeats in the reserve's own columns: the statement's
// table, A108's five columns in that order, the statement's label ("A180(...) 서식의 "),
// A108's caption of the reserve before each amount's caption, and the message of a missing A108.
struct TReserve {
    const char* table;
    const char* columns[5];
    std::string own;
    std::string theirs;
    std::string missing;
};

// When the statement (its first row) carries any amount above 0, A108 must carry the same five.
void reserveOnA108(TRelCheck& c, const TReserve& Reserve);

// The rates of one regime of a corporate-tax computation: the rates below and above the
// bracket in percent and the bracket in won; Flat taxes the whole base at the lower rate.
struct TTaxRegime {
    enum Kind { Flat, Year2003, RateValues } kind;
    double lower, upper;
    int64_t bracket;
};

// The regime of a business year from S (yyyymmdd): from 20050101 the rate values in force
// (UDP_SetTaxRates applied for the return just before), from 20030101 15 and 27 % at
// 100,000,000 won, before that none (the computation is not tested).
std::optional<TTaxRegime> taxRegimeOfYear(const std::string& S);

// How a form names its tax computation: its label ("A101(...) 서식의 ") and the captions of
// the base, the rate and the computed tax ("과세표준금액", "산출세액계산_세율(코드:11)", ...).
struct TTaxCaptions {
    std::string head, base, rate, tax;
};

// The base B over M months annualised, B x 12 / M in extended floating point cut toward
// zero; a count of 0 months raises.
int64_t annualisedBase(int64_t B, int64_t M);

// The stated rate (percent x 100) and computed tax against the regime for the base B over M
// months, A being B annualised: for a base of 0 or below both must be 0; above it the rate
// must be the bracket's, and only then the tax within 1,000 won of the months' share of the
// annual tax. The annual tax is computed in extended floating point as the return's form
// writes it: A x 0.15, (A - 100,000,000) x 0.27 + 15,000,000 and A x 0.12 with the extended
// constants; A x rate / 100, or, where RateFirst, rate / 100 x A, up to the bracket; above
// it (A - bracket) x upper / 100 cut, + bracket x lower / 100; then M x annual / 12, cut.
void taxComputationRules(TRelCheck& c, const TTaxCaptions& t, const TTaxRegime& g, int64_t B, int64_t A, int64_t M,
                         int64_t Rate, int64_t Tax, bool RateFirst = false);

// The share-change statement A131 against the return's flags. With changes ("1") not filed
// on media its three parts must be filed (84, 83, 85; Head, the form's label, before each
// message); with none ("2") its capital-change part must not be: the person is told at once
// in an information box and the notice is the row. True when that last row was written.
bool shareChangeRules(TRelCheck& c, const std::string& Head, const std::string& Changes, const std::string& OnMedia);

// The start of the return's business year (UDF_GetBusnYearFrDt) as a number, for the rules
// that apply from a given year on; a start that is no number raises.
int64_t businessYearStart(const TRelCheck& c);

// An amount as the messages show it through UDF_FormatNum: "1,234,567", "-5,000".
std::string num(int64_t v);
// An amount written as plain text and passed through UDF_FormatAmt.
std::string amt(int64_t v);
// Characters From to From+Count-1 (1-based) of Text, shorter or empty past its end.
std::string part(const std::string& Text, size_t From, size_t Count);

}  // namespace rel
