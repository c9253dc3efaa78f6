// Relation check of the statement of capital and reserves A144: its totals against the totals
// line of A103, the loss deducted in the year within the income of A101, and the closing
// balances of the equity items against the balance sheet of a general (A113) or a financial
// (A114) corporation.
#include <optional>

#include "checks/DBChecks.h"
#include "checks/relation/RelationFrame.h"
#include "base/StrictNum.h"

namespace {

using rel::num;
using rel::TRow;

const std::string A144 = "A144(자본금과적립금조정명세서(갑)) 서식의 ";
const std::string A103 = "A103(자본금과적립금조정명세서(을)) 서식의 ";

// A balance of the equity rule: no value when its form has no row or the column is NULL.
// Absent balances agree with each other and with no amount; a message shows one as -1.
using TBalance = std::optional<int64_t>;

TBalance balance(const TRow& r, const char* Column) {
    if (r.isNull(Column)) return std::nullopt;
    return r.amount(Column);
}

std::string shown(const TBalance& b) { return num(b.value_or(-1)); }

struct TEquity {
    const char* item;
    const char* a144;
    const char* a113;
    const char* a114;
    bool fromYear2007;   // tested only for a business year from 2007
};
constexpr TEquity Equity[] = {
    {"자본금", "CAPT_EPRD_REMAIND", "B_D2AMT41", "B_D3AMT68", false},
    {"자본잉여금", "CAPTSURP1_EPRD_REMAIND", "B_D2AMT44", "B_D3AMT69", false},
    {"이익잉여금", "PROFSURF_EPRD_REMAIND", "B_D2AMT50", "B_D3AMT73", false},
    {"자본조정", "CAPT_ADJ_EPRD_REMAIND", "B_D2AMT57", "B_D3AMT79", false},
    {"기타포괄손익누계액", "OTH_ALL_PROF_EPRD_REMAIND", "B_D2AMT68", "B_D3AMT103", true},
};

}  // namespace

bool UDF_RepRel_A144(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A144", "A144(자본금과 적립금조정명세서(갑)) 서식의 ");
    return c.run([&] {
        // 1 the totals against the totals line of A103
        if (!c.shipProfit()) {
            const TRow g = c.read(" select details_tot_basic_remaind, details_tot_curr_de, details_tot_curr_incr, details_tot_eprd_remaind "
                                  "   from bnak2463 where" + ReturnKeyCondition + " order by rowid ");
            const int64_t t1 = g.amount("details_tot_basic_remaind"), t2 = g.amount("details_tot_curr_de"),
                          t3 = g.amount("details_tot_curr_incr"), t4 = g.amount("details_tot_eprd_remaind");
            if (t1 != 0 || t2 != 0 || t3 != 0 || t4 != 0) {
                const TRow b = c.read(" select basic_bal, curr_middle_de, curr_middle_inc, remain_amt from bnak1754 where" +
                                      ReturnKeyCondition + " and seqno = '999999' order by rowid ");
                if (!b.found()) {
                    c.fail("83", A144 + "기초잔액(" + num(t1) + "), 당기중감소(" + num(t2) + "), 당기중증가(" + num(t3) + "), 기말잔액(" + num(t4) +
                                     ")과 일치하는 " + A103 + "계(기초잔액, 당기중감소, 당기중증가, 기말잔액)" + "이 없거나, 서식이 없습니다.");
                } else {
                    const struct {
                        int64_t total;
                        const char* column;
                        const char* item;
                        const char* particle;
                        const char* ending;
                    } pairs[] = {
                        {t1, "basic_bal", "기초잔액", ")이 ", ")과 일치하지 않습니다."},
                        {t2, "curr_middle_de", "당기중감소", ")가 ", ")와 일치하지 않습니다."},
                        {t3, "curr_middle_inc", "당기중증가", ")가 ", ")와 일치하지 않습니다."},
                        {t4, "remain_amt", "기말잔액", ")이 ", ")과 일치하지 않습니다."},
                    };
                    for (const auto& p : pairs)
                        if (p.total != b.amount(p.column))
                            c.fail("83", A144 + p.item + "(" + num(p.total) + p.particle + A103 + "계-" + p.item + "(" +
                                             num(b.amount(p.column)) + p.ending);
                }
            }
        }
        // 2 the loss deducted in the year within the year's income
        const int64_t deducted = c.read(" select curr_ddct_amt from bnak1804 where" + ReturnKeyCondition +
                                        " and seqno = '999999' order by rowid ")
                                     .amount("curr_ddct_amt");
        if (!c.shipProfit()) {
            const TRow i = c.read(" select incm from bnak1752 where" + ReturnKeyCondition + " and incm > 0 ");
            if (i.found() && deducted > i.amount("incm"))
                c.fail("83", A144 + "감소내역_당기공제액(" + num(deducted) + ")은 " + "A101(법인세과세표준및세액조정계산서) 서식의 각사업연도소득금액(" +
                                 num(i.amount("incm")) + ") 한도 내 이어야 합니다.");
        }
        // 3 the closing balances against the balance sheets
        // Each form's first row, read once with the columns of every item.
        const auto rowOf = [&](const char* Table, const char* TEquity::*Column) {
            std::string columns;
            for (const TEquity& e : Equity) columns += std::string(columns.empty() ? "" : ", ") + e.*Column;
            return c.read(" select " + columns + " from " + Table + " where" + ReturnKeyCondition + " order by rowid ");
        };
        const TRow a144 = rowOf("bnak2463", &TEquity::a144), a113 = rowOf("bnak1765", &TEquity::a113),
                   a114 = rowOf("bnak1766", &TEquity::a114);
        for (const TEquity& e : Equity) {
            if (e.fromYear2007 && rel::businessYearStart(c) < 20070101) continue;
            const TBalance b = balance(a144, e.a144), g = balance(a113, e.a113), f = balance(a114, e.a114);
            if (b != g && b != f)
                c.fail("83", "A144(자본금과 적립금조정명세서(갑)) 서식의 " + std::string(e.item) + "_기말잔액(" + shown(b) + ")과 " +
                                 "A113(표준대차대조표(일반법인_부채자본)) 서식의 " + e.item + "(" + shown(g) + ")과 일치하지 않거나 " +
                                 "A114(표준대차대조표(금융법인)) 서식의 " + e.item + "(" + shown(f) + ")이 일치하지 않습니다.");
        }
    });
}
