// Relation checks of the standard income statements A115 (general corporation) and A116
// (financial corporation): the total cost against the cost statements A117 to A122, large
// donations against the donation statement A129, entertainment expenses against the main
// accounts statement A110, and the corporate tax expense against the income adjustments A102.
#include <array>

#include "checks/DBChecks.h"
#include "checks/relation/RelationFrame.h"
#include "checks/relation/unCheckRepRel003.h"
#include "base/StrictNum.h"
#include "base/comlib.h"

namespace {

using rel::TRow;

// A cost statement: its table, its cost column and its entertainment column, and the label of
// its cost in the message of the cost rule.
struct TCostForm {
    const char* table;
    const char* cost;
    const char* entertainment;
    const char* label;
};
constexpr std::array<TCostForm, 6> CostForms = {{
    {"bnak1769", "b_b1amt34", "b_b1amt27", "A117(제조원가명세서)의 당기제품제조원가("},
    {"bnak1770", "b_b2amt32", "b_b2amt22", "A118(공사원가명세서)의 당기공사원가("},
    {"bnak1771", "b_b3amt17", "b_b3amt14", "A119(임대원가명세서)의 임대원가("},
    {"bnak1772", "b_b4amt34", "b_b4amt24", "A120(분양원가명세서)의 당기완성주택등공사비("},
    {"bnak1773", "b_b5amt30", "b_b5amt27", "A121(운송원가명세서)의 당기총운송원가("},
    {"bnak1774", "b_b6amt32", "b_b6amt25", "A122(기타원가명세서)의 당기총원가("},
}};

// What differs between the two income statements.
struct TStatement {
    const char* donation;
    const char* entertainment;
    const char* taxExpense;
    const char* donationHead;
    const char* noA110;
    const char* noBooked;
    const char* taxHead;
};

constexpr TStatement General = {
    "b_s1amt65", "b_s1amt25", "b_s1amt81",
    "[83A115302]A115(표준손익계산서(일반법인)) 서식의 기부금이 500만원 이상(",
    "[83A115304]A115(표준손익계산서(일반법인)) 서식 또는, 부속명세서 서식의 접대비가 '0'보다 크면서, A110(주요계정명세서(갑)) 서식이 입력되지 않았습니다.",
    "[83A115303]A115(표준손익계산서(일반법인)) 서식 또는, 부속명세서 서식의 접대비가 '0'보다 크면서, A110(주요계정명세서(갑)) 서식의 접대비(5만원초과접대비포함)_회사계상금액이 입력되지 않았습니다.",
    "[83A115305]A115(표준손익계산서(일반법인)) 서식의 코드81.법인세비용("};

constexpr TStatement Financial = {
    "b_s2amt60", "b_s2amt37", "b_s2amt72",
    "A116(표준손익계산서(금융법인)) 서식의 기부금이 500만원 이상(",
    "A116(표준손익계산서(금융법인)) 서식 또는, 부속명세서 서식의 접대비가 '0'보다 크면서, A110(주요계정명세서(갑)) 서식이 입력되지 않았습니다.",
    "A116(표준손익계산서(금융법인)) 서식 또는, 부속명세서 서식의 접대비가 '0'보다 크면서, A110(주요계정명세서(갑)) 서식의 접대비(5만원초과접대비포함)_회사계상금액이 입력되지 않았습니다.",
    "A116(표준손익계산서(금융법인)) 서식의 코드72.법인세비용("};

// An amount of a cost statement as text: "0" for a statement without a row.
std::string costText(const TRow& r, const char* column) { return r.found() ? r.text(column) : "0"; }

// The rules that follow the cost rule: the corporation kind and the return kind, then the
// donations, the entertainment expenses and the corporate tax expense. CostRows gives the
// rows of the cost statements, read where the form reads them.
template <typename CostRows>
void statementRules(rel::TRelCheck& c, const TStatement& s, const TRow& own, CostRows&& costs) {
    const std::string kind = c.read(" select corp_kd_cd from bnak1751 where" + ReturnKeyCondition).text("corp_kd_cd");
    const bool a260 = c.isA260();
    // donations of 5,000,000 won or more need the total of A129
    if (kind != "50" && kind != "60" && kind != "70" && !c.shipProfit() && !a260 && own.whole(s.donation) > 4999999 &&
        c.read(" select count(resid_busnid) cnt from bnak1781 where" + ReturnKeyCondition +
               " and seqno = '999999' and amt_1 > 0 ")
                .amount("cnt") == 0)
        c.fail("83", s.donationHead + UDF_FormatAmt(own.text(s.donation)) + ")인 경우, " +
                         "A129(기부금명세서) 서식의 계(999999) 금액이 '0'보다 크지 않거나, 서식이 없습니다.");
    // entertainment expenses must be booked on A110
    const std::array<TRow, 6> cost = costs();
    bool any = own.whole(s.entertainment) != 0;
    for (size_t i = 0; i < cost.size(); ++i)
        any = zur::StrToInt64(costText(cost[i], CostForms[i].entertainment)) != 0 || any;
    if (any && !c.shipProfit() && !a260) {
        const TRow a = c.read(" select entermt_corp_cal_amt from bnak1761 where" + ReturnKeyCondition);
        if (!a.found())
            c.fail("83", s.noA110);
        else if (a.amount("entermt_corp_cal_amt") == 0)
            c.fail("83", s.noBooked);
    }
    // the corporate tax expense within the additions of A102
    rel::taxExpenseRule(c, &s == &General, own, kind);
}

}  // namespace

namespace rel {

std::array<TRow, 6> costRows(TRelCheck& c) {
    std::array<TRow, 6> out;
    for (size_t i = 0; i < CostForms.size(); ++i)
        out[i] = c.read(std::string(" select ") + CostForms[i].cost + ", " + CostForms[i].entertainment + " from " +
                        CostForms[i].table + " where" + ReturnKeyCondition + " order by rowid ");
    return out;
}

void totalCostRule(TRelCheck& c, const TRow& Own, const std::array<TRow, 6>& Cost) {
    const int64_t total = Own.whole("b_s1amt16");
    int64_t sum = 0;
    for (size_t i = 0; i < Cost.size(); ++i)
        sum = zur::checkedAdd(sum, zur::StrToInt64(costText(Cost[i], CostForms[i].cost)));
    if (total == sum) return;
    std::string msg = "[83A115301]A115(표준손익계산서(일반법인)) 서식의 당기총원가(" + UDF_FormatAmt(Own.text("b_s1amt16")) + ")가 ";
    for (size_t i = 0; i < Cost.size(); ++i)
        msg += CostForms[i].label + UDF_FormatAmt(costText(Cost[i], CostForms[i].cost)) +
               (i + 1 < Cost.size() ? ") + " : ")와 일치하지 않습니다.");
    c.fail("83", "A115", msg);
}

void taxExpenseRule(TRelCheck& c, bool GeneralStatement, const TRow& Own, const std::string& Kind) {
    if (Kind == "50" || c.shipProfit()) return;
    const TStatement& s = GeneralStatement ? General : Financial;
    const int64_t added = c.read(" select amt from bnak1753 where" + ReturnKeyCondition +
                                 " and gubun = '1' and seqno = '999999' order by rowid ")
                              .amount("amt");
    if (Own.whole(s.taxExpense) > added)
        c.fail("83", GeneralStatement ? "A115" : "A116",
               s.taxHead + UDF_FormatAmt(Own.text(s.taxExpense)) + ")은 " +
                   "A102(소득금액조정합계표) 서식의 익금산입및손금불산입의 합계금액(" + num(added) + ")보다 " +
                   "작거나 같아야 합니다.");
}

}  // namespace rel

bool UDF_RepRel_A115(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A115", "[83A115306]A115(표준손익계산서(일반법인)) 서식의 ");
    return c.run([&] {
        const TRow own = c.read(" select b_s1amt16, b_s1amt25, b_s1amt65, b_s1amt01, b_s1amt81 from bnak1767 where" +
                                ReturnKeyCondition);
        const std::array<TRow, 6> cost = rel::costRows(c);
        rel::totalCostRule(c, own, cost);
        statementRules(c, General, own, [&] { return cost; });
    });
}

bool UDF_RepRel_A116(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    rel::TRelCheck c(ErrSeq, ErrInsertSQL, Keys, "A116", "A116(표준손익계산서(금융법인)) 서식의 ");
    return c.run([&] {
        const TRow own = c.read(" select b_s2amt60, b_s2amt01, b_s2amt37, b_s2amt72 from bnak1768 where" + ReturnKeyCondition);
        statementRules(c, Financial, own, [&] { return rel::costRows(c); });
    });
}
