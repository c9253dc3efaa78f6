// Sum checks of forms A155 to A168: the allocation of common expenses of a foreign head
// office with its currencies and exchange rates, the taxes paid at source, the statement of
// asset exchange and the deferral of tax on share-exchange gains.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "checks/DBChecks.h"
#include "checks/record/RuleRates.h"
#include "checks/sum/SumFrame.h"
#include "base/ExtNum.h"
#include "base/StrictNum.h"
#include "base/comlib.h"
#include "platform/Query.h"

bool UDF_DBSum_A158(int&, const std::string&, const TKeys&) { return true; }

namespace {

const std::string A155 = "A155(외국기업본점등의 공통경비배분계산서) 서식의 페이지(";

// How far a won total may lie from the foreign total at the exchange rate, either way.
constexpr int64_t Tolerance = 10'000'000;

// A row of the common expenses (83A155).
struct TExpenseRow {
    int32_t page;
    std::string seqno;
    int64_t form, excluded, cost, rate;
    std::string unit;

    bool detail() const { return seqno != "999998" && seqno != "999999"; }
};

// A row of the allocation (84A155).
struct TAllocationRow {
    int32_t page;
    int64_t total;
    std::string unit, hqUnit;
};

// The currency table knows the code; each code is looked up once per check.
class TCurrencies {
public:
    explicit TCurrencies(zur::Query& q) : q_(q) {}
    bool known(const std::string& Unit) {
        const auto found = known_.find(Unit);
        if (found != known_.end()) return found->second;
        q_.setSql(" select count(1) cnt from bnak1850 where curr_cd_corp = :unit ");
        q_.setText("unit", Unit);
        q_.open();
        const bool k = stored::integer(q_, "cnt") > 0;
        q_.close();
        return known_[Unit] = k;
    }

private:
    zur::Query& q_;
    std::map<std::string, bool> known_;
};

// A rate stored with two implied decimals as messages show it: 130050 is "1,300.50".
std::string rateText(int64_t Rate) { return UDF_FormatNum(0, 2, rec::scaledText(Rate, 2)); }

// The won total W against the foreign total X at the rate R (two implied decimals): P = X x R
// / 100 in extended floating point. ShiftThenCut takes the tolerance before P is cut to whole
// won.
bool withinTolerance(int64_t X, int64_t R, int64_t W, bool ShiftThenCut) {
    const zur::Ext P = zur::Ext(X) * zur::Ext(R) / 100;
    int64_t lower, upper;
    if (ShiftThenCut) {
        lower = (P - Tolerance).trunc();
        upper = (P + Tolerance).trunc();
    } else {
        const int64_t cut = P.trunc();
        lower = zur::checkedSub(cut, Tolerance);
        upper = zur::checkedAdd(cut, Tolerance);
    }
    return lower <= W && W <= upper;
}

}  // namespace

bool UDF_DBSum_A155(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A155", "A155(외국기업본점등의 공통경비배분계산서)", 1});
    return c.run([&] {
        zur::Query& q = c.q2();
        std::vector<TExpenseRow> rows;
        c.open(q, " select page, seqno, form_amt, apprt_excpt_amt, apprt_cost_amt, exch_rate_t, money_unit "
                  "   from bnak1823 where" + ReturnKeyCondition + " order by rowid ");
        for (; !q.eof(); q.next())
            rows.push_back({stored::integer(q, "page"), stored::text(q, "seqno"), stored::amount(q, "form_amt"),
                            stored::amount(q, "apprt_excpt_amt"), stored::amount(q, "apprt_cost_amt"),
                            stored::amount(q, "exch_rate_t"), stored::text(q, "money_unit")});
        q.close();
        std::vector<TAllocationRow> allocations;
        c.open(q, " select page, apprt_cost_tot_amt, money_unit, hq_money_unit from bnak1824 where" +
                      ReturnKeyCondition + " order by rowid ");
        for (; !q.eof(); q.next())
            allocations.push_back({stored::integer(q, "page"), stored::amount(q, "apprt_cost_tot_amt"),
                                   stored::text(q, "money_unit"), stored::text(q, "hq_money_unit")});
        q.close();

        std::set<int32_t> pages;
        for (const TExpenseRow& r : rows)
            if (r.detail()) pages.insert(r.page);

        TCurrencies currencies(q);
        for (const int32_t page : pages) {
            const std::string p = A155 + std::to_string(page);
            // The page's detail sums, its foreign totals ("999998") and its won totals with
            // the rate ("999999"); a missing row reads 0.
            TExpenseRow sum{page, "", 0, 0, 0, 0, ""}, foreign = sum, won = sum;
            bool hasForeign = false, hasWon = false;
            std::vector<const TExpenseRow*> details;
            for (const TExpenseRow& r : rows) {
                if (r.page != page) continue;
                if (r.detail()) {
                    details.push_back(&r);
                    sum.form = zur::checkedAdd(sum.form, r.form);
                    sum.excluded = zur::checkedAdd(sum.excluded, r.excluded);
                    sum.cost = zur::checkedAdd(sum.cost, r.cost);
                } else if (r.seqno == "999998" && !hasForeign) {
                    foreign = r;
                    hasForeign = true;
                } else if (r.seqno == "999999" && !hasWon) {
                    won = r;
                    hasWon = true;
                }
            }
            const auto allocation = std::find_if(allocations.begin(), allocations.end(),
                                                 [&](const TAllocationRow& a) { return a.page == page; });
            const TAllocationRow alloc = allocation == allocations.end() ? TAllocationRow{page, 0, "", ""} : *allocation;

            // The currency of every detail row with a foreign amount, as the first row of its
            // serial with an amount gives it.
            for (const TExpenseRow* d : details) {
                const auto priced = std::find_if(rows.begin(), rows.end(), [&](const TExpenseRow& r) {
                    return r.page == page && r.seqno == d->seqno && r.form != 0;
                });
                if (priced != rows.end() && !currencies.known(priced->unit))
                    c.fail(p + ")의 일련번호[" + d->seqno + "]의 화폐단위(" + priced->unit + ")를 확인하십시오.");
            }
            if (!currencies.known(alloc.unit)) c.fail("84", p + ")의 국내지점_화폐단위(" + alloc.unit + ")를 확인하십시오.");
            if (!currencies.known(alloc.hqUnit))
                c.fail("84", p + ")의 본점(통할점)및산하각지점-화폐단위(" + alloc.hqUnit + ")를 확인하십시오.");

            struct TAmount {
                const char* Middle;
                int64_t sum, foreign, won;
                bool shiftThenCut;
            };
            const TAmount amounts[] = {{")의 외화금액 ", sum.form, foreign.form, won.form, true},
                                       {")의 배분제외금액 ", sum.excluded, foreign.excluded, won.excluded, false},
                                       {")의 배분대상공통경비 ", sum.cost, foreign.cost, won.cost, false}};
            for (const TAmount& a : amounts)
                if (a.sum != a.foreign)
                    c.fail(p + a.Middle + "합계(" + stored::amountText(a.sum) + ")와 " + "외화 계('999998') 금액(" +
                           stored::amountText(a.foreign) + ")이 일치하지 않습니다.");
            for (const TAmount& a : amounts)
                if (!withinTolerance(a.foreign, won.rate, a.won, a.shiftThenCut))
                    c.fail(p + a.Middle + "합계_원화환산액(" + stored::amountText(a.won) + ")이 " + "합계_외화(" +
                           stored::amountText(a.foreign) + ") x " + "환율(" + rateText(won.rate) +
                           ") ±10,000,000(허용오차) 과 " + "일치하지 않습니다.");
            if (won.cost != alloc.total)
                c.fail(p + ")의 배분대상공통경비 " + "합계_원화환산액(" + stored::amountText(won.cost) + ")이 " +
                       "배분대상공통경비 합계액(" + stored::amountText(alloc.total) + ")과 " + "일치하지 않습니다.");
        }
    });
}

bool UDF_DBSum_A159(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A159", "A159(원천납부세액명세서(갑))", 1});
    return c.run([&] {
        sum::totalRule(c, {.Table = "bnak1828",
                           .Columns = {{"corptx", "A159(원천납부세액명세서(갑)) 서식의 법인세의 금액합계("}},
                           .Join = ")가 합계('999999')(",
                           .Close = ")와 일치하지 않습니다."});
    });
}

bool UDF_DBSum_A160(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A160", "A160(원천납부세액명세서(을))", 1});
    return c.run([&] {
        sum::totalRule(c, {.Table = "bnak1829",
                           .Columns = {{"own_prd_intamt_corp", "A160(원천납부세액명세서(을))서식의 보유기간이자상당액의 금액합계("},
                                       {"corptx", "A160(원천납부세액명세서(을))서식의 법인세의 금액합계("}},
                           .Join = ")가 합계('999999')(",
                           .Close = ")와 일치하지 않습니다."});
    });
}

namespace {

// The total row of each page of a part of A163 against the page's detail rows; a page whose
// detail rows add up to 0 is not tested.
bool exchangedAssets(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys, const char* DataGb,
                     const std::string& Form, const char* Table, const char* Column, const std::string& Item) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {DataGb, "A163", Form, 1});
    return c.run([&] {
        sum::pageTotalRule(c, {.Table = Table,
                               .Columns = {{Column, Item}},
                               .Head = Form + " 서식 [",
                               .MissingClose = "]페이지의 계('999999') 금액이 없습니다.",
                               .SkipZeroPages = true});
    });
}

}  // namespace

bool UDF_DBSum_A163(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return exchangedAssets(ErrSeq, ErrInsertSQL, Keys, "84", "A163(자산교환명세서_양도한사업용고정자산)", "bnak1833",
                           "negt_ledger_ass_tx", "장부가액의 금액합계(");
}

bool UDF_DBSum_A163_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return exchangedAssets(ErrSeq, ErrInsertSQL, Keys, "85", "A163(자산교환명세서_교환취득자산)", "bnak1834",
                           "exchange_ledger_ass_tx", " 상대방장부가액의 금액합계(");
}

bool UDF_DBSum_A168(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A168", "A168(주식양도차익과세이연신청서_교환현황)", 1});
    return c.run([&] {
        struct TSheet {
            int32_t page;
            int64_t deferred, value;
        };
        std::vector<TSheet> sheets;
        zur::Query& q = c.q2();
        c.open(q, " select page, stk_def_amt, bank_amt from bnak1841 where" + ReturnKeyCondition +
                      " order by page, rowid ");
        for (; !q.eof(); q.next())
            sheets.push_back({stored::integer(q, "page"), stored::amount(q, "stk_def_amt"), stored::amount(q, "bank_amt")});
        q.close();

        for (const TSheet& s : sheets) {
            // A sheet of the exchanges is missing when the part has no row of that page at all;
            // a page with its total row alone is there and has nothing to add up.
            c.open(q, " select count(1) cnt, sum(case when seqno <> '999999' then take_price end) take_price "
                      "   from bnak1842 where" + ReturnKeyCondition + " and page = :page ",
                   {{"page", int64_t{s.page}}});
            const bool present = stored::integer(q, "cnt") > 0;
            const int64_t prices = stored::amount(q, "take_price");
            q.close();
            const std::string page = std::to_string(s.page);
            if (!present) {
                c.fail("A168(주식양도차익과세이연신청서_교환현황) 서식의 [" + page + "]페이지가 없습니다.");
                continue;
            }
            if (prices != 0 && zur::checkedSub(s.value, prices) != s.deferred)
                c.fail("A168(주식양도차익과세이연신청서) 서식 [" + page + "]페이지의 " + "주식과세이연금액(" +
                       stored::amountText(s.deferred) + ")이 " + "주식가액(" + stored::amountText(s.value) + ") - " +
                       "취득가액합계(" + stored::amountText(prices) + ")와 " + "일치하지 않습니다.");
        }
    });
}
