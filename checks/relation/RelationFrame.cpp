// The shape every relation check shares.
#include "checks/relation/RelationFrame.h"

#include <cmath>

#include "checks/record/RuleRates.h"
#include "base/ExtNum.h"
#include "base/StrictNum.h"
#include "base/TaxRates.h"
#include "base/UserInterface.h"
#include "base/comlib.h"
#include "base/comvar.h"
#include "base/diverDB.h"
#include "platform/Errors.h"
#include "platform/Query.h"
#include "platform/Text.h"

namespace rel {

// Message ending for an exceptional error during the cross-form checks; the two constants after it
// give the same ending for totals checks and for form checks.
const std::string FallbackTail =
    "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";
const std::string TotalsFallbackTail =
    "합계관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";
const std::string FormFallbackTail =
    "서식관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";


// Copies the query's current record, so the row outlives the query that read and walk close right
// after. At eof found_ is false and every cell stays nullopt. Otherwise each column keeps the
// stored integer the query offers, and its text unless the field is null.
TRow::TRow(const zur::Query& q) : found_(!q.eof()), names_(q.fieldNames()) {
    const int n = static_cast<int>(names_->list().size());
    values_.reserve(static_cast<size_t>(n));
    wholes_.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // wholes_ and values_ get one entry per column in column order, so the index from at()
        // serves both.
        wholes_.push_back(found_ ? q.fieldStoredInt(i) : std::nullopt);
        if (found_ && !q.fieldIsNull(i))
            values_.emplace_back(q.fieldStr(i));
        else
            values_.emplace_back(std::nullopt);
    }
}

// A name that is not found, or a row without names, throws EDatabaseError instead of giving a
// position.
size_t TRow::at(std::string_view column) const {
    if (names_)
        if (const int i = names_->find(column); i >= 0) return static_cast<size_t>(i);
    throw zur::EDatabaseError(std::string(column) + ": Field not found");
}

// A null cell, or any cell of a row read at eof, reads as empty text.
std::string TRow::text(std::string_view column) const { return cell(column).value_or(""); }

// The stored integer wins when present. Otherwise a null cell is 0 only with NullIsZero; without
// it the empty text goes to StrToInt64, whose own rule decides the result.
int64_t TRow::number(std::string_view column, bool NullIsZero) const {
    const size_t i = at(column);
    if (wholes_[i]) return *wholes_[i];
    if (!values_[i] && NullIsZero) return 0;
    return zur::StrToInt64(values_[i].value_or(""));
}

// Treats null as 0, so a missing row also sums as 0.
int64_t TRow::amount(std::string_view column) const { return number(column, true); }

// Leaves null to StrToInt64 instead of forcing 0.
int64_t TRow::whole(std::string_view column) const { return number(column, false); }

TRow TRelCheck::read(const std::string& Sql, std::initializer_list<stored::TBind> Extra) {
    return read(DataModule1.Qry_Select2, Sql, Extra);
}

// Binds the return keys plus Extra and copies the first row. Closing before returning frees Q for
// the next read; a query with no rows gives a row built at eof.
TRow TRelCheck::read(zur::Query& Q, const std::string& Sql, std::initializer_list<stored::TBind> Extra) {
    stored::openForReturn(Q, Sql, keys(), Extra);
    TRow row(Q);
    Q.close();
    return row;
}

void TRelCheck::walk(const std::string& Sql, const std::function<void(const TRow&)>& Each) { walk(Sql, {}, Each); }

// Every row is copied and Qry_Select3 is closed before Each runs, so Each can issue its own reads,
// even another walk, without moving this cursor.
void TRelCheck::walk(const std::string& Sql, std::initializer_list<stored::TBind> Extra, const std::function<void(const TRow&)>& Each) {
    zur::Query& q = DataModule1.Qry_Select3;
    stored::openForReturn(q, Sql, keys(), Extra);
    std::vector<TRow> rows;
    for (; !q.eof(); q.next())
        rows.emplace_back(q);
    q.close();
    for (const TRow& r : rows)
        Each(r);
}

void TRelCheck::warn(const std::string& DataGb, const std::string& Msg) {
    DataModule1.UDF_InsertErrSum(errSeq(), "bnak1750", DataGb, documCd_, errInsertSQL(), "3", Msg, keys());
}

// The table name is spliced into the SQL, so it goes through checkedIdentifier first. The exists
// form returns at most one row, and found() answers directly.
bool TRelCheck::exists(std::string_view Table) {
    return read(" select 1 as found where exists ( select 'Y' from " + zur::checkedIdentifier(Table) + " where" +
                ReturnKeyCondition + " ) ")
        .found();
}

void TRelCheck::mustFile(std::string_view Table, const std::string& DataGb, const std::string& Msg) {
    if (!exists(Table)) fail(DataGb, Msg);
}

// Uses Qry_Select4 rather than the default query. A missing bnak1750 row reads docum_cd as empty
// text and gives false.
bool TRelCheck::isA260() {
    return read(DataModule1.Qry_Select4, " select docum_cd from bnak1750 where" + ReturnKeyCondition)
               .text("docum_cd") == "A260";
}

bool TRelCheck::shipProfit() { return DataModule1.UDF_ExistsBnak1996(keys()); }

// A missing row gives one failure with Missing and skips every comparison. Otherwise each pair is
// compared on its own, and with plus set their side is two columns added; own 500 against 300 +
// 200 passes.
void repeatedOn(TRelCheck& c, const std::string& Sql, const std::string& Missing, const std::vector<TRepeat>& Amounts) {
    const TRow r = c.read(Sql);
    if (!r.found()) {
        c.fail("83", Missing);
        return;
    }
    for (const TRepeat& a : Amounts) {
        const int64_t theirs = a.plus ? zur::checkedAdd(r.amount(a.column), r.amount(a.plus)) : r.amount(a.column);
        if (a.own != theirs) c.fail("83", a.before + num(a.own) + a.middle + num(theirs) + a.after);
    }
}

// Stops at the first amount above 0; an empty list gives false.
bool anyAbove0(std::initializer_list<int64_t> Amounts) {
    for (const int64_t a : Amounts)
        if (a > 0) return true;
    return false;
}

namespace {

// The amounts of a reserve statement in pair order, the captions of each side and the
// particles after each amount.
constexpr const char* ReserveAmounts[5] = {"comp_addup_amt", "lim_over_amt", "lowest_tx_apply", "loss_no_tot", "incm_adj_loss"};
// All four tables are indexed by pair position 0 to 4, aligned with ReserveAmounts and
// Reserve.columns.
constexpr const char* ReserveCaptions[5] = {"회사계상액(", "한도초과액(", "최저한세적용에 따른 손금부인액(", "손금불산입계(", "손금산입액("};
constexpr const char* A108Captions[5] = {"회사계상액(", "한도초과액(", "최저한세적용손금부인액(", "손금불산입계(", "손금산입계("};
constexpr const char* ReserveJoins[5] = {")이 ", ")이 ", ")이 ", ")가 ", ")이 "};
constexpr const char* A108Joins[5] = {")과 ", ")과 ", ")과 ", ")와 ", ")와 "};

}  // namespace

// Only the first own row by rowid counts. A missing own row reads all five amounts as 0, so
// bnak1759 is then never read or compared.
void reserveOnA108(TRelCheck& c, const TReserve& Reserve) {
    const TRow own = c.read(std::string(" select comp_addup_amt, lim_over_amt, lowest_tx_apply, loss_no_tot, incm_adj_loss from ") +
                            zur::checkedIdentifier(Reserve.table) + " where" + ReturnKeyCondition + " order by rowid ");
    std::vector<TRepeat> pairs;
    bool any = false;
    std::string sql = " select ";
    for (size_t i = 0; i < 5; ++i) {
        const int64_t v = own.amount(ReserveAmounts[i]);
        any = any || v > 0;
        pairs.push_back({v, Reserve.columns[i], Reserve.own + ReserveCaptions[i],
                         ReserveJoins[i] + std::string("A108(특별비용조정명세서) 서식의 ") + Reserve.theirs + A108Captions[i],
                         A108Joins[i] + std::string("일치하지 않습니다.")});
        sql += zur::checkedIdentifier(Reserve.columns[i]) + (i < 4 ? ", " : " ");
    }
    if (any) repeatedOn(c, sql + "from bnak1759 where" + ReturnKeyCondition + " order by rowid ", Reserve.missing, pairs);
}

// Compares eight-digit yyyymmdd text as strings. From the later threshold on it gives RateValues
// with the configured rates, before the earlier one no regime, and between them Year2003.
std::optional<TTaxRegime> taxRegimeOfYear(const std::string& S) {
    if (S >= "20050101") return TTaxRegime{TTaxRegime::RateValues, TaxRateLower, TaxRateUpper, TaxBracketAmt};
    if (S < "20030101") return std::nullopt;
    const TRegimeRates r = UDF_RegimeRates(TRateRegime::Before2005);
    return TTaxRegime{TTaxRegime::Year2003, r.lower, r.upper, r.bracket};
}

namespace {

// A rate in percent as basis points (11 % is 1100).
int64_t basisPoints(double percent) { return std::llround(percent * 100); }

// The annual tax Y of the annualised base A under the regime, in extended floating point.
zur::Ext annualTax(const TTaxRegime& g, int64_t A, bool above, bool RateFirst) {
    using zur::Ext;
    // Year2003 above the bracket with A = 200,000,000 gives (100,000,000 x 0.27) + 15,000,000 =
    // 42,000,000. RateFirst only changes the order of multiplying before the cut, which can move
    // the truncated result.
    const Ext lower(static_cast<long double>(g.lower)), upper(static_cast<long double>(g.upper)), bracket(g.bracket);
    switch (g.kind) {
    case TTaxRegime::Flat:
        return Ext((Ext(A) * 0.12L).trunc());
    case TTaxRegime::Year2003:
        return above ? Ext(((Ext(A) - 100'000'000) * 0.27L).trunc()) + 15'000'000 : Ext((Ext(A) * 0.15L).trunc());
    case TTaxRegime::RateValues:
        break;
    }
    if (above) return Ext(((Ext(A) - bracket) * upper / 100).trunc()) + bracket * lower / 100;
    return Ext((RateFirst ? lower / 100 * Ext(A) : Ext(A) * lower / 100).trunc());
}

}  // namespace

// Cuts toward zero: B = 30,000,000 over M = 6 months gives 60,000,000.
int64_t annualisedBase(int64_t B, int64_t M) { return (zur::Ext(B) * 12 / zur::Ext(M)).trunc(); }

void taxComputationRules(TRelCheck& c, const TTaxCaptions& t, const TTaxRegime& g, int64_t B, int64_t A, int64_t M,
                         int64_t Rate, int64_t Tax, bool RateFirst) {
    const std::string baseHead = t.head + t.base + "(" + amt(B) + ")이 ";
    const std::string rateIs = t.rate + "(" + rec::scaledText(Rate, 2) + "%)은 '";
    // A base of 0 or less demands a zero rate and zero tax, and nothing more is tested.
    if (B <= 0) {
        if (Rate != 0) c.fail("83", baseHead + "'0'이하인 경우 " + rateIs + "0%'이어야 합니다.");
        if (Tax != 0) c.fail("83", baseHead + "'0'이하인 경우 " + t.tax + "(" + amt(Tax) + ")은 " + "'0'이어야 합니다.");
        return;
    }
    // A Flat regime never counts as above the bracket.
    const bool above = g.kind != TTaxRegime::Flat && A > g.bracket;
    const double r = above ? g.upper : g.lower;
    // Rate is held in hundredths of a percent, so 11 % must arrive as 1100. A wrong rate gives a
    // single message and skips the tax range test.
    if (zur::Ext(Rate) != zur::Ext(static_cast<long double>(r)) * 100) {
        if (g.kind == TTaxRegime::Flat) {
            c.fail("83", baseHead + "'0'보다 큰 경우 " + rateIs + "12%'이어야 합니다.");
            return;
        }
        const std::string annual = t.head + t.base + "(" + amt(B) + ") x " + "12 / 월수(" + std::to_string(M) + ") 의 금액(" + amt(A) + ")이 ";
        const std::string side = above ? "억 초과인 경우 " : "억 이하인 경우 ";
        if (g.kind == TTaxRegime::Year2003)
            c.fail("83", annual + "1" + side + rateIs + (above ? "27" : "15") + "%'이어야 합니다.");
        else
            c.fail("83", annual + rec::scaledText(g.bracket, 8) + side + rateIs + rec::scaledText(basisPoints(r), 2) + "%'이어야 합니다.");
        return;
    }
    // The tax is accepted within 1000 either side: M = 6 and an annual tax of 9,000,000 give T =
    // 4,500,000, accepting 4,499,000 to 4,501,000.
    const int64_t T = (zur::Ext(M) * annualTax(g, A, above, RateFirst) / 12).trunc();
    const int64_t low = zur::checkedSub(T, 1000), high = zur::checkedAdd(T, 1000);
    if (Tax < low || Tax > high)
        c.fail("83", t.head + t.tax + "(" + amt(Tax) + ")은 " + "사업년도월수, " + t.base + " 및 세율에 따라 계산된 금액(" + amt(low) + " ~ " +
                         amt(high) + ")의 " + "범위내에 있어야 합니다.");
}

namespace {

// The notice of a return that denies share changes but files their capital-change part:
// lines padded to 81 bytes, joined by a carriage return alone.
const std::string ShareChangeNotice =
    "신고서상「주식변동여부」를 ‘부’로 체크하시면 ‘주식변동이 없다’는" + std::string(13, ' ') + "\r" +
    "의미로 ‘주식등변동상황명세서’를 제출할 필요가 없습니다." + std::string(24, ' ') + "\r" +
    "주식변동이 한 주라도 있다면「주식변동 여부」를 ‘여’로 체크하시고" + std::string(15, ' ') + "\r" +
    "제출하시기 바랍니다." + std::string(61, ' ') + "\r" + "\r" + "미제출시 가산세 등 불이익을 받을 수 있습니다." +
    std::string(36, ' ');

}  // namespace

// With Changes "1" and no media filing, each of the three missing tables gives its own failure.
bool shareChangeRules(TRelCheck& c, const std::string& Head, const std::string& Changes, const std::string& OnMedia) {
    if (Changes == "1" && OnMedia != "Y") {
        const std::string head = Head + "주식변동여부가 '1(여)'이고, 주식변동자료 매체로 제출여부가 'N(부)'이면 ";
        c.mustFile("bnak1784", "83", head + "84A131(주식등변동상황명세서_자본금변동상황) 서식을 신고해야 합니다.");
        c.mustFile("bnak1783", "83", head + "83A131(주식등변동상황명세서_기본사항) 서식을 신고해야 합니다.");
        c.mustFile("bnak1982", "83", head + "85A131(주식등변동상황명세서_주식수변동상황) 서식을 신고해야 합니다.");
    }
    // Returns true only when Changes is "2" and bnak1784 exists; the notice is then shown in a
    // dialog and also recorded as a failure.
    if (Changes != "2" || !c.exists("bnak1784")) return false;
    ui().information(ShareChangeNotice, "");
    c.fail("83", ShareChangeNotice);
    return true;
}

int64_t businessYearStart(const TRelCheck& c) { return zur::StrToInt64(DataModule1.UDF_GetBusnYearFrDt(c.keys())); }

std::string num(int64_t v) { return stored::amountText(v); }

std::string amt(int64_t v) { return UDF_FormatAmt(std::to_string(v)); }

// From is 1-based. From 0 wraps to the largest size_t and, like any From past the end, gives empty
// text, while substr clips Count, so part("ABCDE", 2, 3) is "BCD".
std::string part(const std::string& Text, size_t From, size_t Count) {
    return From - 1 < Text.size() ? Text.substr(From - 1, Count) : std::string();
}

}  // namespace rel
