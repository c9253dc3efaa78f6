// Sum checks of form A244, interest on borrowings related to non-business property: the
// derived amounts of the base record, and the computation lines with their totals, their
// remainders and the two totals against the base record. Every amount is read as text and
// converted whole: an empty text, a NULL and a missing row end the check in its fallback row.
#include <algorithm>
#include <array>
#include <vector>

#include "checks/DBChecks.h"
#include "checks/sum/SumFrame.h"
#include "base/ExtNum.h"
#include "base/StrictNum.h"
#include "platform/Query.h"

namespace {

// Two sum checks of form A244 share this form name. UDF_DBSum_A244 reads the amounts of the base
// record in bnak2481 once and compares its derived fields. UDF_DBSum_A244_2 loads every line of
// bnak2482 and splits the lines into detail lines and totals lines of serial "999999". It then
// compares their sums item by item, checks each line's remainders, and compares the two remainder
// totals with the base record through againstBase. Both take their query from c.q2(), close it
// before the next open, and report each mismatch through c.fail inside c.run.
const std::string Form = "A244(업무무관부동산등에관련한차입금이자조정명세서(갑))";

std::string amt(int64_t v) { return stored::amountText(v); }

}  // namespace

bool UDF_DBSum_A244(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A244", Form, 1, true});
    return c.run([&] {
        zur::Query& q = c.q2();
        // The base record is read once. All eight amounts are taken before the query is closed,
        // and the rules below use only these locals.
        c.open(q,
               " select tempor_tot, tempor_no_work_est, tempor_no_work_noest, tempor_prepaid_pay, dept_amt, "
               "        less_amt_5_6, pay_int, loss_no_int_rt "
               "   from bnak2481 where" +
                   ReturnKeyCondition + " order by rowid ");
        const int64_t total = stored::wholeFromText(q, "tempor_tot"),
                      estate = stored::wholeFromText(q, "tempor_no_work_est"),
                      movables = stored::wholeFromText(q, "tempor_no_work_noest"),
                      payments = stored::wholeFromText(q, "tempor_prepaid_pay"),
                      borrowings = stored::wholeFromText(q, "dept_amt"),
                      smaller = stored::wholeFromText(q, "less_amt_5_6"),
                      interest = stored::wholeFromText(q, "pay_int"),
                      denied = stored::wholeFromText(q, "loss_no_int_rt");
        q.close();

        // The total balance must equal the three balances added. For example, balances of 300, 150
        // and 50 give an expected total of 500.
        sum::computedRule(
            c, Form + "서식의 ", "적수_계(", total, "는 ",
            {{"업무무관부동산(", estate}, {"업무무관동산(", movables}, {"가지급금등(", payments}},
            zur::checkedAdd(zur::checkedAdd(estate, movables), payments));
        // The expected amount is the smaller of borrowings and the total balance. With a total of
        // 500 and borrowings of 800, the stored amount must be 500.
        const int64_t lesser = std::min(borrowings, total);
        if (smaller != lesser)
            c.fail(Form + "서식의 (5)와(6)중 적은금액(" + amt(smaller) + ")" + "은 " + "적수_계(" +
                   amt(total) + ")" + "와 " + "차입금(" + amt(borrowings) + ")" + " " + "중 적은금액(" +
                   amt(lesser) + ")과 일치하지 않습니다.");
        // Interest x smaller balance, then / borrowings, in extended floating point and cut
        // towards zero; 9 won either way pass.
        const int64_t computed =
            borrowings == 0 ? 0 : (zur::Ext(interest) * zur::Ext(smaller) / zur::Ext(borrowings)).trunc();
        // Worked case: interest 1,000,000 × smaller 300 / borrowings 700 gives 428,571.43, which
        // is cut to 428,571. A denied amount from 428,562 to 428,580 then passes. With zero
        // borrowings the division is skipped and the computed amount is 0, so only -9 to 9 passes.
        if (denied < zur::checkedSub(computed, 9) || denied > zur::checkedAdd(computed, 9))
            c.fail(Form + "서식의 손금불산입지급이자(" + amt(denied) + ")" + "는 " + "지급이자(" +
                   amt(interest) + ")" + " * " + "5와6중적은금액(" + amt(smaller) + ")" + " / " + "차입금(" +
                   amt(borrowings) + ")" + "(오차범위±9) " + "계산금액(" + amt(computed) +
                   ")과 일치하지 않습니다.");
    });
}

namespace {

// The twelve amounts of a computation line, in the order of the items they belong to.
enum TColumn : size_t {
    // The order carries meaning. Each _2 member directly follows its _1 member, so remainders and
    // the pair items reach the second half of a pair as index + 1. Each member also indexes
    // Columns, whose names must stay in the same order.
    Pay,
    Dept,
    BondPay1,
    BondPay2,
    BondDept1,
    BondDept2,
    BuildPay1,
    BuildPay2,
    BuildDept1,
    BuildDept2,
    BalPay,
    BalDept,
    ColumnCount
};
// Column names of bnak2482, indexed by TColumn. UDF_DBSum_A244_2 builds its select list from this
// array and reads each row's amounts through it.
constexpr const char* Columns[ColumnCount] = {"pay_int",
                                              "dept_tempor",
                                              "loan_no_bond_pay_int_1",
                                              "loan_no_bond_pay_int_2",
                                              "loan_no_bond_dept_tempor_1",
                                              "loan_no_bond_dept_tempor_2",
                                              "estbl_int_pay_int_1",
                                              "estbl_int_pay_int_2",
                                              "estbl_int_dept_tempor_1",
                                              "estbl_int_dept_tempor_2",
                                              "bal_pay_int",
                                              "bal_dept_tempor"};

using TAmounts = std::array<int64_t, ColumnCount>;

// One line of bnak2482: its serial as stored text, which decides whether it is a totals line, and
// its twelve amounts.
struct TLine {
    std::string seqno;
    TAmounts amounts;
};

// Adds two amount sets member by member. The check uses it to accumulate the detail lines and the
// totals lines separately.
TAmounts add(const TAmounts& a, const TAmounts& b) {
    TAmounts s{};
    for (size_t i = 0; i < ColumnCount; ++i) s[i] = zur::checkedAdd(a[i], b[i]);
    return s;
}

// A total of the lines against one amount of the base record, read only now: a missing base
// record ends the check here.
void againstBase(sum::TSumCheck& c, int64_t Total, const char* Column, const std::string& Item,
                 const std::string& BaseItem) {
    zur::Query& q = c.q2();
    c.open(q, " select " + std::string(Column) + " from bnak2481 where" + ReturnKeyCondition +
                  " order by rowid ");
    const int64_t base = stored::wholeFromText(q, Column);
    q.close();
    if (Total != base)
        c.fail(Form + "서식의 " + Item + amt(Total) + ")" + "은 " + BaseItem + amt(base) + ")" +
               "와 일치하지 않습니다.");
}

// The remainder of every line (the totals line included): Whole less two pairs of parts.
// Items names the remainder, the whole and the two parts ("항목(18)차감 지급이자(" ...).
void remainders(sum::TSumCheck& c, const std::vector<TLine>& Lines, TColumn Remainder, TColumn Whole,
                TColumn FirstPair, TColumn SecondPair, const std::array<const char*, 4>& Items) {
    for (const TLine& l : Lines) {
        const TAmounts& a = l.amounts;
        // Each pair is its _1 amount plus its _2 amount. For interest with Pay 1,000, bond
        // interest 100 + 50 and construction interest 200 + 0, the expected remainder is 1,000 -
        // 150 - 200 = 650.
        const int64_t first = zur::checkedAdd(a[FirstPair], a[FirstPair + 1]);
        const int64_t second = zur::checkedAdd(a[SecondPair], a[SecondPair + 1]);
        // The serial is shown as a number, so "000003" appears as 3 in the message.
        sum::computedRule(c, Form + "서식의 일련번호(" + std::to_string(zur::StrToInt64(l.seqno)) + ")의 ",
                          Items[0], a[Remainder], "는 ",
                          {{Items[1], a[Whole]}, {Items[2], first, " - "}, {Items[3], second, " - "}},
                          zur::checkedSub(zur::checkedSub(a[Whole], first), second));
    }
}

}  // namespace

bool UDF_DBSum_A244_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"84", "A244", Form, 1, true});
    return c.run([&] {
        std::vector<TLine> lines;
        zur::Query& q = c.q2();
        std::string list;
        // Builds ", pay_int, dept_tempor, ..." in Columns order, so each row carries seqno and all
        // twelve amounts.
        for (const char* col : Columns) list += std::string(", ") + col;
        c.open(q, " select seqno" + list + " from bnak2482 where" + ReturnKeyCondition + " order by rowid ");
        // All lines are loaded before any rule runs, because the sums, the remainders and the
        // totals passed to againstBase each come from the whole list.
        for (; !q.eof(); q.next()) {
            TLine l{stored::text(q, "seqno"), {}};
            for (size_t i = 0; i < ColumnCount; ++i) l.amounts[i] = stored::wholeFromText(q, Columns[i]);
            lines.push_back(std::move(l));
        }
        q.close();

        TAmounts sums{}, totals{};
        bool hasTotal = false;
        for (const TLine& l : lines) {
            // Only the exact text "999999" marks a totals line; every other serial counts as a
            // detail line. Several totals lines are added together.
            if (l.seqno != "999999") {
                sums = add(sums, l.amounts);
            } else {
                totals = add(totals, l.amounts);
                hasTotal = true;
            }
        }
        const std::string head = "A244(업무무관부동산등에관련 차입금이자조정명세서(갑)) 서식의 ";
        // Without a totals line the item comparisons are skipped. The remainder and base rules
        // below still run, with totals left at zero.
        if (!hasTotal) {
            c.fail(head + "계('999999') 금액이 없습니다.");
        } else {
            // Pair items compare the two halves added. Item 13, for example, compares BondPay1 +
            // BondPay2 of the detail sums with the same sum taken from the totals.
            const struct {
                TColumn column;
                bool pair;
                const char* item;
            } items[] = {{Pay, false, "항목(10)지급이자"},
                         {Dept, false, "항목(11)차입금적수"},
                         {BondPay1, true, "항목(13)채권자불분명 사채이자 지급이자"},
                         {BondDept1, true, "항목(14)채권자불분명 사채이자 차입금적수"},
                         {BuildPay1, true, "항목(16)건설자금이자 지급이자"},
                         {BuildDept1, true, "항목(17)건설자금이자 차입금적수"},
                         {BalPay, false, "항목(18)차감 지급이자"},
                         {BalDept, false, "항목(19)차감 차입금적수"}};
            for (const auto& i : items) {
                const auto value = [&](const TAmounts& a) {
                    return i.pair ? zur::checkedAdd(a[i.column], a[i.column + 1]) : a[i.column];
                };
                if (value(sums) != value(totals))
                    c.fail(head + i.item + " 합계금액(" + amt(value(sums)) + ")과 계('999999')금액(" +
                           amt(value(totals)) + ")이 일치하지 않습니다.");
            }
        }

        // Interest is checked in full before borrowings. A missing base record ends the check
        // inside againstBase, and the borrowing remainders are then not checked.
        remainders(c, lines, BalPay, Pay, BondPay1, BuildPay1,
                   {"항목(18)차감 지급이자(", "항목(10)지급이자(", "항목(13)채권자불분명 사채이자 지급이자(",
                    "항목(16)건설자금이자 지급이자("});
        againstBase(c, totals[BalPay], "pay_int", "항목(18)지급이자 합계금액(", "항목(1)지급이자(");
        remainders(c, lines, BalDept, Dept, BondDept1, BuildDept1,
                   {"항목(19)차입금적수(", "항목(11)차입금적수(", "항목(14)채권자불분명 사채이자 차입금적수(",
                    "항목(17)건설자금이자 차입금적수("});
        // The summed borrowing remainder of the totals lines must equal dept_amt, the borrowings
        // the first check also reads.
        againstBase(c, totals[BalDept], "dept_amt", "항목(19)차입금적수 합계금액(", "항목(6)차입금적수금액(");
    });
}
