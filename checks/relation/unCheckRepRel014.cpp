// Relation checks of forms A240 to A249: the income adjustments by account A240 and A241
// against the totals of A102, the non-business borrowing interest A244 against A110, the
// transfer-price adjustment A245 (a pricing method report filed, both parts on every page)
// and the retained income of specified foreign corporations A248 and their surplus A249 (page
// by page against each other and A216); the checks of A242, A243, A246 and A247 always pass.
#include <algorithm>
#include <map>

#include "checks/DBChecks.h"
#include "checks/relation/RelationFrame.h"
#include "base/StrictNum.h"

namespace {

using rel::num;
using rel::TRow;

// One sheet of the income adjustments by account: its table, A102's kind of total, its
// fallback label, its label in the messages and the caption of the total in both forms.
struct TAdjustments {
    const char* documCd;
    const char* table;
    const char* gubun;
    const char* fallback;
    std::string head;
    std::string caption;
};

// The sheet's total line against A102's total of the same kind.
bool adjustmentsCheck(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys, const TAdjustments& a) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, a.documCd, a.fallback, rel::TotalsFallbackTail);
    return c.run([&] {
        bool found = false;
        int64_t total = 0;
        c.walk(" select AMT from " + std::string(a.table) + " where" + ReturnKeyCondition + " and seqno = '999999' order by rowid ",
               [&](const TRow& r) {
                   found = true;
                   total = zur::checkedAdd(total, r.amount("AMT"));
               });
        if (!found) {
            c.fail("83", a.head + a.caption + " 합계금액 계('999999') 금액이 없습니다.");
            return;
        }
        const int64_t a102 = c.read(" select amt from bnak1753 where" + ReturnKeyCondition +
                                        " and gubun = :gubun and seqno = '999999' order by rowid ",
                                    {{"gubun", std::string(a.gubun)}})
                                 .amount("amt");
        if (total != a102)
            c.fail("83", a.head + " " + a.caption + " 합계금액(" + num(total) + ")과 A102(소득금액조정합계표) 서식의 " + a.caption + " 합계금액(" +
                             num(a102) + ")이 일치하지 않습니다.");
    });
}

// The rows of one page of a form, added up: their number, the greatest name and the sums
// of the amount columns, exactly (a stored value that is no amount raises).
struct TPage {
    int64_t count = 0;
    std::string name;
    std::vector<int64_t> sums;
};

void addRow(TPage& p, const TRow& r, const char* NameColumn, const std::vector<const char*>& Amounts) {
    if (p.sums.empty()) p.sums.assign(Amounts.size(), 0);
    ++p.count;
    p.name = std::max(p.name, r.text(NameColumn));
    for (size_t i = 0; i < Amounts.size(); ++i) p.sums[i] = zur::checkedAdd(p.sums[i], r.amount(Amounts[i]));
}

// The page Page of Table (its page column PageColumn) added up.
TPage pageOf(rel::TRelCheck& c, const char* Table, const char* PageColumn, int64_t Page, const char* NameColumn,
             const std::vector<const char*>& Amounts) {
    std::string columns = NameColumn;
    for (const char* a : Amounts) columns += std::string(", ") + a;
    TPage p;
    p.sums.assign(Amounts.size(), 0);
    c.walk(" select " + columns + " from " + Table + " where" + ReturnKeyCondition + " and " + PageColumn + " = :page order by rowid ",
           {{"page", Page}}, [&](const TRow& r) { addRow(p, r, NameColumn, Amounts); });
    return p;
}

const std::string A248 = "83A248(특정외국법인의 유보소득금액계산명세서) 서식";
const std::string A249Of = "83A249(특정외국법인의 잉여금(결손금)명세서)";
const std::string A216Of = "83A216(조세피난처과세조정판정명세서(갑))";

}  // namespace

bool UDF_RepRel_A240(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return adjustmentsCheck(ErrSeq, ErrInsertSQL, Keys,
                            {"A240", "bnak2473", "1", "83A240(과목별 소득금액조정명세서(1)) 서식의 ", "A240(소득금액조정 합계표(1)) 서식의 ",
                             "익금산입및손금불산입"});
}

bool UDF_RepRel_A241(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return adjustmentsCheck(ErrSeq, ErrInsertSQL, Keys,
                            {"A241", "bnak2492", "2", "83A241(과목별 소득금액조정명세서(2)) 서식의 ", "A241(소득금액조정 합계표(2)) 서식의 ",
                             "손금산입및익금불산입"});
}

bool UDF_RepRel_A242(int&, const std::string&, const TKeys&) { return true; }

bool UDF_RepRel_A243(int&, const std::string&, const TKeys&) { return true; }

bool UDF_RepRel_A244(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A244", "83A244(업무무관부동산등에관련한차입금이자조정명세서(갑)) 서식의 ", rel::TotalsFallbackTail);
    return c.run([&] {
        const int64_t interest = c.read(" select LOSS_NO_INT_RT from bnak2481 where" + ReturnKeyCondition + " order by rowid ").amount("LOSS_NO_INT_RT");
        const int64_t net = c.read(" select NO_ESTATE_BAL_AMT from bnak1761 where" + ReturnKeyCondition + " order by rowid ").amount("NO_ESTATE_BAL_AMT");
        if (interest != net)
            c.fail("83", "A244(업무무관부동산등에관련한차입금이자조정명세서(갑))서식의 손금불산입지급이자(" + num(interest) + ")" + "는 " +
                             "A110(주요계정명세서(갑))의 코드(76),항목(5) 차가감금액(" + num(net) + ")" + "금액과 일치하지 않습니다.");
    });
}

bool UDF_RepRel_A245(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A245", "83A245(거래가격조정신고서) 서식의 ", rel::TotalsFallbackTail);
    return c.run([&] {
        // 1 one of the pricing method reports filed
        auto status = [&](const char* table) {
            return c.read(" select count(1) as cnt from " + std::string(table) + " where" + ReturnKeyCondition).amount("cnt") >= 1 ? "제출"
                                                                                                                                   : "미제출";
        };
        const std::string a215 = status("bnak1972"), a238 = status("bnak2469"), a239 = status("bnak2471");
        if (a215 == "미제출" && a238 == "미제출" && a239 == "미제출")
            c.fail("83", "A245(거래가격조정신고서)서식 제출시에는 정상가격산출방법신고서(A215)[" + a215 + "]," +
                             "무형자산에 대한 정상각격산출방법신고서(A238)[" + a238 + "]," + "용역거래에 대한 정상가격산출방법신고서(A239)[" + a239 +
                             "]중 어느 하나 서식을 제출해야 합니다.");
        // 2, 3 both parts on every page; pages are compared as numbers
        auto eachPageIn = [&](const char* own, const char* other, const char* dataGb, const char* missing) {
            c.walk(" select page_no from " + std::string(own) + " where" + ReturnKeyCondition + " order by rowid ", [&](const TRow& r) {
                const int64_t page = r.whole("page_no");
                if (!c.read(" select 1 as found from " + std::string(other) + " where" + ReturnKeyCondition + " and page_no = :page ",
                            {{"page", page}})
                         .found())
                    c.fail(dataGb, "A245(거래가격조정신고서)서식 페이지번호(" + std::to_string(page) + ")의 " + missing);
            });
        };
        eachPageIn("bnak2483", "bnak2484", "84", "[국외특수관계자간 거래의 조정내용]이 존재하지 않습니다.");
        eachPageIn("bnak2484", "bnak2483", "83", "[국외특수관계자] 내용이 존재하지 않습니다.");
    });
}

bool UDF_RepRel_A246(int&, const std::string&, const TKeys&) { return true; }

bool UDF_RepRel_A247(int&, const std::string&, const TKeys&) { return true; }

bool UDF_RepRel_A248(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A248", "83A248(특정외국법인의 유보소득금액계산명세서) 서식의 ", rel::TotalsFallbackTail);
    return c.run([&] {
        // The pages of A248, each with its carried-forward earnings, shares, equity and paid-in
        // capital added up and its greatest name.
        static const std::vector<const char*> Own = {"forword_surp_frn", "spcl_frn_stk_qty", "spcl_frn_own_capt", "spcl_frn_pay_capt"};
        std::map<int64_t, TPage> pages;
        c.walk(" select page_no, spcl_frn_trade_nm, forword_surp_frn, spcl_frn_stk_qty, spcl_frn_own_capt, spcl_frn_pay_capt from bnak2488 where" +
                   ReturnKeyCondition + " order by page_no, rowid ",
               [&](const TRow& r) { addRow(pages[r.whole("page_no")], r, "spcl_frn_trade_nm", Own); });
        // 1 to 4 a page with carried-forward earnings above 0 against its page of A249
        for (const auto& [page, p] : pages) {
            const int64_t earnings = p.sums[0];
            if (earnings <= 0) continue;
            const TPage s = pageOf(c, "bnak2489", "page_no", page, "trade_nm", {"forword_surp"});
            const std::string at = "의 페이지(" + std::to_string(page) + ")에 ";
            if (s.count == 0)
                c.fail("83", A248 + at + "조정이월이익잉여금(항목(6))이 0보다 클 경우 " + A249Of + " 서식이 있어야 합니다.");
            if (s.count != 1)
                c.fail("83", A248 + "의 페이지 수(1)와 " + A249Of + " 페이지 수(" + std::to_string(s.count) + ")가 일치하지 않습니다.");
            if (s.name != p.name)
                c.fail("83", A248 + at + "법인명(" + p.name + ")과 " + A249Of + " 서식의 법인명(" + s.name + ")가 일치하지 않습니다.");
            if (s.sums[0] != earnings)
                c.fail("83", A248 + at + "조정이월이익잉여금(항목6)(" + num(earnings) + ")과 " + A249Of + " 서식의 조정이월이익잉여금(항목19)(" +
                                 (s.count == 0 ? "" : num(s.sums[0])) + ")가 일치하지 않습니다.");
        }
        // 5 to 10 every page against its page of A216
        for (const auto& [page, p] : pages) {
            const TPage h = pageOf(c, "bnak1974", "page", page, "trade_nm", {"issue_stk_qty", "frn_own_capt", "frn_pay_capt"});
            // Sums over no row of A216 are shown empty.
            auto shown = [&](size_t i, bool formatted) { return h.count == 0 ? "" : formatted ? num(h.sums[i]) : std::to_string(h.sums[i]); };
            if (h.count == 0) c.fail("83", A248 + "이 있는 경우" + A216Of + " 서식이 있어야 합니다.");
            if (h.count != 1)
                c.fail("83", A248 + "의 페이지 수(1)와 " + A216Of + " 페이지 수(" + std::to_string(h.count) + ")가 일치하지 않습니다.");
            if (h.name != p.name) c.fail("83", A248 + "의 법인명(" + p.name + ")과 " + A216Of + " 서식의 법인명(" + h.name + ")가 일치하지 않습니다.");
            if (h.sums[0] != p.sums[1])
                c.fail("83", A248 + "의 발행주식수(항목 2)(" + std::to_string(p.sums[1]) + ")과 " + A216Of + " 서식의 발행주식수(항목7)(" +
                                 shown(0, false) + ")가 일치하지 않습니다.");
            if (h.sums[1] != p.sums[2])
                c.fail("83", A248 + "의 자본금_자기자본(항목 1)(" + num(p.sums[2]) + ")과 " + A216Of + " 서식의 자본금_자기자본(" + shown(1, true) +
                                 ")이 일치하지 않습니다.");
            if (h.sums[2] != p.sums[3])
                c.fail("83", A248 + "의 자본금_납입자본(항목 2)(" + num(p.sums[3]) + ")과 " + A216Of + " 서식의 자본금_납입자본(" + shown(2, true) +
                                 ")이 일치하지 않습니다.");
        }
    });
}

bool UDF_RepRel_A249(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A249", "83A249(특정외국법인의 잉여금(결손금) 명세서) 서식의 ", rel::TotalsFallbackTail);
    return c.run([&] {
        std::vector<int64_t> pages;
        c.walk(" select page_no from bnak2489 where" + ReturnKeyCondition + " order by rowid ",
               [&](const TRow& r) { pages.push_back(r.whole("page_no")); });
        for (const int64_t page : pages)
            if (c.read(" select count(1) as cnt from bnak2488 where" + ReturnKeyCondition + " and page_no = :page ", {{"page", page}})
                    .amount("cnt") < 1)
                c.fail("83", A248 + "이 있어야 합니다. 페이지번호(" + std::to_string(page) + ")");
    });
}
