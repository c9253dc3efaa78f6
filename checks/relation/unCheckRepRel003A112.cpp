// Relation checks of the standard balance sheets A112 (assets) and A113 (liabilities and
// capital) of a general corporation and A114 of a financial corporation: each item against
// the debit and credit totals of the combined balance sheet A172, total assets against
// total liabilities and capital, and the capital against the closing capital of A144.
#include <optional>
#include <span>

#include "checks/DBChecks.h"
#include "checks/record/RuleRates.h"
#include "checks/relation/RelationFrame.h"
#include "checks/relation/unCheckRepRel003.h"
#include "base/ExtNum.h"
#include "base/StrictNum.h"
#include "base/comlib.h"

namespace {

using rel::TRow;

const std::string A112 = "A112(표준대차대조표(일반법인_자산)) 서식의 ";
const std::string A113 = "A113(표준대차대조표(일반법인_부채자본)) 서식의 ";
const std::string A114 = "A114(표준대차대조표(금융법인)) 서식의 ";

// One item of a balance sheet against A172: its own column and the two A172 totals in the
// order the message names them (debit first for assets, credit first for the others).
struct TItem {
    // Name of the item as it appears in the message.
    const char* caption;
    // The sheet's own column for the item, which must equal first minus second from A172.
    const char* column;
    const char* first;
    const char* second;
    // Only selects the message wording that names the debit or the credit total first; the
    // arithmetic is always first minus second.
    bool debitFirst;
    bool fromYear2007;   // tested only for a business year from 2007
    // Join text and closing text are paired per item (IJoin with GwaEnd, GaJoin with WaEnd) so the
    // message reads correctly after each caption.
    const char* join;
    const char* closing;
};

constexpr const char* IJoin = ")이 ";
constexpr const char* GaJoin = ")가 ";
constexpr const char* GwaEnd = "))과 일치하지 않습니다.";
constexpr const char* WaEnd = "))와 일치하지 않습니다.";

// Assets list the A172 debit column first, so each asset equals debit minus credit. For example,
// own 700 with debit 1,000 and credit 300 passes.
constexpr TItem A112Items[] = {
    {"당좌자산", "b_d1amt02", "b_h1amt04", "b_h1amt05", true, false, IJoin, GwaEnd},
    {"재고자산", "b_d1amt16", "b_h1amt46", "b_h1amt47", true, false, IJoin, GwaEnd},
    {"투자자산", "b_d1amt37", "b_h1amt91", "b_h1amt92", true, false, IJoin, GwaEnd},
    {"유형자산", "b_d1amt50", "b_h1amt130", "b_h1amt131", true, false, IJoin, GwaEnd},
    {"무형자산", "b_d1amt60", "b_h1amt160", "b_h1amt161", true, false, IJoin, GwaEnd},
    {"자산총계", "b_d1amt72", "b_h1amt196", "b_h1amt197", true, false, GaJoin, WaEnd},
};

// Liability and capital items list the credit column first, so each equals credit minus debit.
// Only the accumulated other comprehensive income item is limited to business years from 2007.
constexpr TItem A113Items[] = {
    {"유동부채", "b_d2amt01", "b_h2amt02", "b_h2amt01", false, false, GaJoin, WaEnd},
    {"비유동부채[구:고정부채]", "b_d2amt15", "b_h2amt44", "b_h2amt43", false, false, GaJoin, WaEnd},
    {"부채총계", "b_d2amt29", "b_h2amt86", "b_h2amt85", false, false, GaJoin, WaEnd},
    {"자본금", "b_d2amt41", "b_h2amt89", "b_h2amt88", false, false, IJoin, GwaEnd},
    {"자본잉여금", "b_d2amt44", "b_h2amt98", "b_h2amt97", false, false, IJoin, GwaEnd},
    {"이익잉여금", "b_d2amt50", "b_h2amt116", "b_h2amt115", false, false, IJoin, GwaEnd},
    {"자본조정", "b_d2amt57", "b_h2amt137", "b_h2amt136", false, false, IJoin, GwaEnd},
    {"기타포괄손익누계", "b_d2amt68", "b_h2amt173", "b_h2amt172", false, true, GaJoin, WaEnd},
    {"자본총계", "b_d2amt65", "b_h2amt161", "b_h2amt160", false, false, GaJoin, WaEnd},
    {"부채와자본총계", "b_d2amt66", "b_h2amt164", "b_h2amt163", false, false, GaJoin, WaEnd},
};

// Items up to total assets are debit-first; from the credit liabilities item on they are
// credit-first. The four securities items are tested only from 2007.
constexpr TItem A114Items[] = {
    {"현금및예치금", "b_d3amt01", "b_h4amt01", "b_h4amt02", true, false, IJoin, GwaEnd},
    {"상품유가증권", "b_d3amt05", "b_h4amt13", "b_h4amt14", true, false, IJoin, GwaEnd},
    {"투자유가증권", "b_d3amt10", "b_h4amt28", "b_h4amt29", true, false, IJoin, GwaEnd},
    {"유가증권", "b_d3amt85", "b_h4amt252", "b_h4amt253", true, true, IJoin, GwaEnd},
    {"단기매매증권", "b_d3amt86", "b_h4amt254", "b_h4amt255", true, true, IJoin, GwaEnd},
    {"매도가능증권", "b_d3amt90", "b_h4amt262", "b_h4amt263", true, true, IJoin, GwaEnd},
    {"만기보유증권", "b_d3amt94", "b_h4amt270", "b_h4amt271", true, true, IJoin, GwaEnd},
    {"대출채권", "b_d3amt15", "b_h4amt43", "b_h4amt44", true, false, IJoin, GwaEnd},
    {"어음관리계좌자산", "b_d3amt22", "b_h4amt64", "b_h4amt65", true, false, IJoin, GwaEnd},
    {"리스자산", "b_d3amt23", "b_h4amt67", "b_h4amt68", true, false, IJoin, GwaEnd},
    {"고정자산", "b_d3amt28", "b_h4amt82", "b_h4amt83", true, false, IJoin, GwaEnd},
    {"기타자산", "b_d3amt37", "b_h4amt109", "b_h4amt110", true, false, IJoin, GwaEnd},
    {"자산총계", "b_d3amt43", "b_h4amt127", "b_h4amt128", true, false, GaJoin, WaEnd},
    {"신용부채", "b_d3amt44", "b_h4amt131", "b_h4amt130", false, false, GaJoin, WaEnd},
    {"차입금", "b_d3amt47", "b_h4amt140", "b_h4amt139", false, false, IJoin, GwaEnd},
    {"사채", "b_d3amt53", "b_h4amt158", "b_h4amt157", false, false, GaJoin, WaEnd},
    {"기타부채", "b_d3amt54", "b_h4amt161", "b_h4amt160", false, false, GaJoin, WaEnd},
    {"보험사 제준비금", "b_d3amt63", "b_h4amt188", "b_h4amt187", false, false, IJoin, GwaEnd},
    {"부채총계", "b_d3amt67", "b_h4amt200", "b_h4amt199", false, false, GaJoin, WaEnd},
    {"자본금", "b_d3amt68", "b_h4amt203", "b_h4amt202", false, false, IJoin, GwaEnd},
    {"자본잉여금", "b_d3amt69", "b_h4amt206", "b_h4amt205", false, false, IJoin, GwaEnd},
    {"이익잉여금", "b_d3amt73", "b_h4amt218", "b_h4amt217", false, false, IJoin, GwaEnd},
    {"자본조정", "b_d3amt79", "b_h4amt236", "b_h4amt235", false, false, IJoin, GwaEnd},
    {"자본총계", "b_d3amt83", "b_h4amt248", "b_h4amt247", false, false, GaJoin, WaEnd},
    {"부채와자본총계", "b_d3amt84", "b_h4amt251", "b_h4amt250", false, false, GaJoin, WaEnd},
};

// A balance sheet: its table and label, and its part of A172.
struct TSheet {
    const char* table;
    // Refers to the prefix constants above, which also open every message of the sheet.
    const std::string& label;
    const char* a172Table;
    const char* a172Label;
    // Message used when A172 has no row; it replaces all item comparisons of the sheet.
    const char* a172Missing;
    std::span<const TItem> items;
};

// Each sheet pairs its own table with its A172 table and item list. Financial's missing-row
// message names only total assets even though it stands for all of its items.
const TSheet General{"bnak1764", A112, "bnak1846", "A172(합계표준대차대조표_일반법인_자산) 서식의 ",
                     "각 항목 금액과 일치하는 A172(합계표준대차대조표_일반법인_자산) 서식의 각 항목 금액(차변, 대변)이 없거나, 서식이 없습니다.",
                     A112Items};
const TSheet Liabilities{"bnak1765", A113, "bnak1847", "A172(합계표준대차대조표_일반법인_부채자본) 서식의 ",
                         "각 항목 금액과 일치하는 A172(합계표준대차대조표_일반법인_부채자본) 서식의 각 항목 금액(차변, 대변)이 없거나, 서식이 없습니다.",
                         A113Items};
const TSheet Financial{"bnak1766", A114, "bnak1848", "A172(합계표준대차대조표_금융법인) 서식의 ",
                       "자산총계와 일치하는 A172(합계표준대차대조표_금융법인) 서식의 자산총계(차변_합계- 대변_합계)가 없거나, 서식이 없습니다.",
                       A114Items};

// A total of A172 as an extended-precision number, from its text: the empty text (NULL)
// and a text that is no number raise.
zur::Ext total(const TRow& r, const char* column) { return zur::StrToExt(r.text(column)); }

// With a172 true, lists two columns per item ("first, second"); otherwise lists the item's own
// column. For A112Items the own list begins "b_d1amt02, b_d1amt16".
std::string selectList(std::span<const TItem> items, bool a172) {
    std::string list;
    for (const TItem& i : items) {
        if (!list.empty()) list += ", ";
        list += a172 ? std::string(i.first) + ", " + i.second : i.column;
    }
    return list;
}

// Every item of the sheet against A172, when A172 has the sheet's row.
void itemRules(rel::TRelCheck& c, const TSheet& s, const TRow& own) {
    // Reads one A172 row ordered by rowid, containing the two totals of every item in the sheet's
    // item order.
    const TRow t = c.read(" select " + selectList(s.items, true) + " from " + s.a172Table + " where" + ReturnKeyCondition +
                          " order by rowid ");
    if (!t.found()) {
        c.fail("83", s.label + s.a172Missing);
        return;
    }
    // The business-year test is computed at most once, and only when some item needs it. A start
    // date before 20070101 (a yyyymmdd number) skips every flagged item.
    std::optional<bool> from2007;
    for (const TItem& i : s.items) {
        if (i.fromYear2007) {
            if (!from2007) from2007 = rel::businessYearStart(c) >= 20070101;
            if (!*from2007) continue;
        }
        const int64_t mine = own.whole(i.column);
        // The own whole amount is compared in extended precision with the difference of the two
        // A172 totals. The message quotes all three amounts as text, in the order debitFirst
        // selects.
        if (zur::Ext(mine) != total(t, i.first) - total(t, i.second))
            c.fail("83", s.label + i.caption + "(" + UDF_FormatAmt(own.text(i.column)) + i.join + s.a172Label + i.caption +
                             (i.debitFirst ? "(차변_합계(" : "(대변_합계(") + UDF_FormatAmt(t.text(i.first)) + ") - " +
                             (i.debitFirst ? "대변합계(" : "차변합계(") + UDF_FormatAmt(t.text(i.second)) + i.closing);
    }
}

// The capital of the sheet against the closing capital of A144, without ship standard profit.
void capitalRule(rel::TRelCheck& c, const TSheet& s, const TRow& own, const char* column) {
    // Ship standard profit skips the capital rule entirely.
    if (c.shipProfit()) return;
    const TRow g = c.read(" select capt_eprd_remaind from bnak2463 where" + ReturnKeyCondition + " order by rowid ");
    // Failures of this rule are filed under A144 rather than under the sheet's own form.
    if (!g.found()) {
        c.fail("83", "A144", s.label + "자본금과 일치하는 A144(자본금과 적립금조정명세서(갑)) 서식의 자본금_기말잔액이 없거나, 서식이 없습니다.");
        return;
    }
    const int64_t capital = own.whole(column);
    const std::string t = g.text("capt_eprd_remaind");
    // Empty text counts as 0; otherwise the text is parsed as a double and compared in extended
    // precision with the whole capital. For example, 5,000,000 against "5000000.0" passes.
    const double closing = t.empty() ? 0 : zur::StrToFloat(t);
    if (zur::Ext(capital) != zur::Ext(static_cast<long double>(closing)))
        c.fail("83", "A144", s.label + "자본금(" + rel::num(capital) + ")과 " + "A144(자본금과 적립금조정명세서(갑)) 서식의 자본금_기말잔액(" +
                                 UDF_FormatAmt(rec::shortestText(closing)) + ")이 일치하지 않습니다.");
}

// Reads only the sheet's own item columns, so any column later read with whole() must belong to
// its item list.
TRow ownRow(rel::TRelCheck& c, const TSheet& s) {
    return c.read(" select " + selectList(s.items, false) + " from " + s.table + " where" + ReturnKeyCondition);
}

}  // namespace

namespace rel {

// Compares total assets of A112 with total liabilities and capital read from A113's table, filing
// any failure under A112. Own must contain b_d1amt72, which ownRow of General provides.
void balanceRule(TRelCheck& c, const TRow& Own) {
    const TRow l = c.read(" select b_d2amt66 from bnak1765 where" + ReturnKeyCondition);
    if (Own.whole("b_d1amt72") != l.whole("b_d2amt66"))
        c.fail("83", "A112", A112 + "자산총계(" + UDF_FormatAmt(Own.text("b_d1amt72")) + ")와 " +
                                 "A113(표준대차대조표(일반법인_부채자본)) 서식의 부채와 자본총계(" +
                                 UDF_FormatAmt(l.text("b_d2amt66")) + ")가 일치하지 않습니다.");
}

}  // namespace rel

// The balance rule runs before the item rules, and both run even when the first fails.
bool UDF_RepRel_A112(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A112", A112);
    return c.run([&] {
        const TRow own = ownRow(c, General);
        rel::balanceRule(c, own);
        itemRules(c, General, own);
    });
}

bool UDF_RepRel_A113(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A113", A113 + " ");
    return c.run([&] {
        const TRow own = ownRow(c, Liabilities);
        itemRules(c, Liabilities, own);
        // b_d2amt41 is the capital column in A113Items, so it is present in the row from ownRow.
        capitalRule(c, Liabilities, own, "b_d2amt41");
    });
}

bool UDF_RepRel_A114(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A114", A114);
    return c.run([&] {
        const TRow own = ownRow(c, Financial);
        itemRules(c, Financial, own);
        // b_d3amt68 is the capital item in A114Items; the A114 check has no total-balance rule.
        capitalRule(c, Financial, own, "b_d3amt68");
    });
}
