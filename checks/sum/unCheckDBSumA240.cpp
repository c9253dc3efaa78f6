// Sum checks of forms A240 to A242: the totals of the income adjustments by account, and the
// statement of dividends received: the paying corporations against the dividend lines, the
// totals of the lines and the amounts every line computes.
#include <vector>

#include "checks/DBChecks.h"
#include "checks/sum/SumFrame.h"
#include "base/StrictNum.h"
#include "platform/Query.h"
#include "platform/Text.h"

namespace {

// Shared by A240 and A241. It sums amt over the lines of Table and compares the result with the
// table's '999999' line. Label opens every message, and First names the summed amount. No Close is
// passed, so the message ends with whatever totalRule adds after the totals amount.
bool adjustmentTotal(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys, const char* DocumCd,
                     const std::string& Form, const char* Table, const std::string& Label,
                     const std::string& First) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", DocumCd, Form, 1, true});
    return c.run([&] {
        sum::totalRule(
            c, {.Table = Table,
                .Columns = {{"amt", Label + First}},
                .MissingTotal =
                    Label + " 익금산입및손금불산입 또는 손금산입및익금불산입 계('999999') 금액이 없습니다.",
                .Join = ")과 계('999999')금액("});
    });
}

}  // namespace

bool UDF_DBSum_A240(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    // bnak2473 holds the 익금산입및손금불산입 side. The frame is named after the form, "과목별 소득금액조정명세서(1)",
    // while the messages use the label "소득금액조정 합계표(1)".
    return adjustmentTotal(ErrSeq, ErrInsertSQL, Keys, "A240", "A240(과목별 소득금액조정명세서(1))",
                           "bnak2473", "A240(소득금액조정 합계표(1)) 서식의",
                           "  익금산입및손금불산입 합계금액(");
}

// Same routine over bnak2492 for the opposite side, 손금산입및익금불산입.
bool UDF_DBSum_A241(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return adjustmentTotal(ErrSeq, ErrInsertSQL, Keys, "A241", "A241(과목별 소득금액조정명세서(2))",
                           "bnak2492", "A241(소득금액조정 합계표(2)) 서식의",
                           " 손금산입및익금불산입 합계금액(");
}

namespace {

const std::string A242 = "A242(수입배당금액명세서)";

// A paying corporation (part 2) and a dividend line (part 3). Serials are digit texts that the
// two parts match and the messages show as numbers; one that is no number ends the check.
struct TPayer {
    std::string seqno, name;
};

struct TDividend {
    std::string seqno;
    // serial and subSerial are seqno and add_seqno read as numbers, so "000003" and "3" compare
    // equal. The raw seqno is kept so the '999999' totals line can be skipped by its text.
    int64_t serial, subSerial;
    std::string name;
    // rate comes from out_rt read as an amount, a whole number of per cent, for example 30 for
    // 30%.
    int64_t divd, rate, target, excluded, excludedInterest, excludedAffiliates, exempt;
};

// Reads part 2 (bnak2474) in rowid order. The query is closed before returning, so both A242
// checks can reuse c.q2() right afterwards.
std::vector<TPayer> readPayers(sum::TSumCheck& c) {
    std::vector<TPayer> payers;
    zur::Query& q = c.q2();
    c.open(q, " select seqno, trade_nm from bnak2474 where" + ReturnKeyCondition + " order by rowid ");
    for (; !q.eof(); q.next()) payers.push_back({stored::text(q, "seqno"), stored::text(q, "trade_nm")});
    q.close();
    return payers;
}

// A count of the rows of Table whose trade_nm is Name.
int32_t rowsNamed(sum::TSumCheck& c, const char* Table, const std::string& Name) {
    return sum::countRows(c, Table, " and trade_nm = :trade_nm ", {{"trade_nm", Name}});
}

}  // namespace

// For each payer row, reports a name that occurs more than once in part 2 and a name that no
// part-3 row carries. Both counts run over whole tables, so if two rows are named X, each of them
// reports the duplicate, giving two messages.
bool UDF_DBSum_A242(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A242", A242, 1, true});
    return c.run([&] {
        for (const TPayer& p : readPayers(c)) {
            const std::string head = A242 + "서식의 일련번호(" + std::to_string(zur::StrToInt64(p.seqno)) +
                                     ")의 " + "항목(7)법인명(" + p.name + ")";
            if (rowsNamed(c, "bnak2474", p.name) > 1) c.fail(head + "은 중복될 수 없습니다.");
            if (rowsNamed(c, "bnak2475", p.name) == 0)
                c.fail(head + "이 " + "항목(14)자회사또는배당금지급법인명 에 존재하지 않습니다. ");
        }
    });
}

bool UDF_DBSum_A242_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"84", "A242", A242, 1, true});
    return c.run([&] {
        // The totals line of each column; the dividends leave out the lines of sub-serial
        // "9999", the other columns those of serial "999999".
        const struct {
            const char *column, *label;
        } totals[] = {{"divd_amt", " 배당금액"},
                      {"out_tagt_amt", "익금불산입대상금액"},
                      {"out_excpt_tot", "익금불산입배제금액_소계"},
                      {"out_excpt_int", "익금불산입배제금액_지급이자관련"},
                      {"out_excpt_series", "익금불산입배제금액_계열회사출자관련"},
                      {"out_amt", "익금불산입액"}};
        // Each column gets its own total rule, so one column's failure does not hide another's.
        // The label is trimmed only for the missing-total message: " 배당금액" appears as "배당금액"
        // there, but with its leading space in the sum message.
        for (const auto& t : totals) {
            const std::string label = zur::trim(t.label);
            sum::totalRule(c,
                           {.Table = "bnak2475",
                            .Columns = {{t.column, A242 + " 서식의 " + t.label + " 합계금액("}},
                            .MissingTotal = A242 + " 서식의 " + label + " 계('999999') 금액이 없습니다.",
                            .Join = ")과 계('999999')금액(",
                            .DetailWhere = t.column == std::string("divd_amt") ? " and add_seqno <> '9999' "
                                                                               : " and seqno <> '999999' "});
        }

        struct TNumberedPayer {
            int64_t serial;
            std::string name;
        };
        std::vector<TNumberedPayer> payers;
        // Payers are re-keyed by numeric serial so they can be compared with the numeric serials
        // of the dividend lines.
        for (const TPayer& p : readPayers(c)) payers.push_back({zur::StrToInt64(p.seqno), p.name});
        std::vector<TDividend> lines;
        zur::Query& q = c.q2();
        c.open(
            q,
            " select seqno, add_seqno, trade_nm, divd_amt, out_rt, out_tagt_amt, out_excpt_tot, out_excpt_int, "
            "        out_excpt_series, out_amt "
            "   from bnak2475 where" +
                ReturnKeyCondition + " order by rowid ");
        for (; !q.eof(); q.next()) {
            const std::string seqno = stored::text(q, "seqno");
            lines.push_back({seqno, zur::StrToInt64(seqno), zur::StrToInt64(stored::text(q, "add_seqno")),
                             stored::text(q, "trade_nm"), stored::amount(q, "divd_amt"),
                             stored::amount(q, "out_rt"), stored::amount(q, "out_tagt_amt"),
                             stored::amount(q, "out_excpt_tot"), stored::amount(q, "out_excpt_int"),
                             stored::amount(q, "out_excpt_series"), stored::amount(q, "out_amt")});
        }
        q.close();
        const auto n = [](int64_t v) { return std::to_string(v); };
        const auto amt = [](int64_t v) { return stored::amountText(v); };

        for (const TNumberedPayer& p : payers)
            for (const TDividend& d : lines)
                if (d.serial == p.serial && d.name != p.name)
                    c.fail(A242 + "서식 [2.자회사 또는 배당금 지급법인 현황]의 일련번호(" + n(p.serial) +
                           ")의 " + "항목(7)법인명(" + p.name + ")이 " + "부일련번호(" + n(d.subSerial) +
                           ")의 " + "항목(14)법인명(" + d.name + ")" + "과 일치 하지 않습니다.");

        const std::string part3 = A242 + "서식 [3.수입배당금 및 익금불산입 금액명세]의 ";
        // Checks every line, the '999999' totals line included, since only the computations below
        // skip it.
        for (const TDividend& d : lines) {
            std::string lastName;
            for (const TNumberedPayer& p : payers) {
                if (p.serial != d.serial) continue;
                if (p.name != d.name)
                    c.fail(part3 + "일련번호(" + n(d.serial) + ")의 " + "항목(14)법인명(" + d.name + ")이 " +
                           "항목(7)법인명 일련번호(" + n(p.serial) + ")의 " + "항목(7)법인명(" + p.name +
                           ")" + "과 일치 하지 않습니다.");
                // When several payers share a serial, only the last one in rowid order decides the
                // list check below.
                lastName = p.name;
            }
            // Also fires when no payer has the line's serial, because lastName then stays as it
            // was initialised.
            if (lastName != d.name)
                c.fail(part3 + " 일련번호(" + n(d.serial) + ") " + "부일련번호(" + n(d.subSerial) + ")의 " +
                       "항목(14)법인명('" + d.name + "')이 " + "항목(7)법인명 리스트에 존재하지 않습니다.");
        }

        for (const TDividend& d : lines) {
            // The totals line is checked against its lines by the rules above, not by the per-line
            // formulas.
            if (d.seqno == "999999") continue;
            const std::string head =
                A242 + "서식의 일련번호(" + n(d.serial) + "), " + "부일련번호(" + n(d.subSerial) + ")일때 ";
            // Dividend x rate / 100 in exact decimals (not floating point), cut to whole won.
            const int64_t target = zur::mulDivTrunc(d.divd, d.rate, 100);
            if (d.target != target)
                c.fail(head + "항목(17)익금불산입대상금액(" + amt(d.target) + ")" + "은 " +
                       "항목(15)배당금액(" + amt(d.divd) + ")" + " * { " + "항목(16)익급불산입비율(" +
                       amt(d.rate) + ")" + " / 100 }" + "계산금액(" + amt(target) + ")과 일치하지 않습니다.");
            // The exclusion subtotal must equal the interest part plus the affiliate part. For
            // example, 30,000 + 20,000 must be 50,000.
            sum::computedRule(c, head, "항목(18)익금불산입 배제금액 소계(", d.excluded, "는 ",
                              {{"항목(19)지급이자관련(", d.excludedInterest},
                               {"항목(20)계열회사출자관련(", d.excludedAffiliates}},
                              zur::checkedAdd(d.excludedInterest, d.excludedAffiliates));
            // The " - " on the second operand shows the subtraction in the message. For example, a
            // target of 300,000 less an exclusion of 50,000 must give an exempt amount of 250,000.
            sum::computedRule(c, head, "항목(21)익급불산입액(", d.exempt, "은 ",
                              {{"항목(17)익금불산입대상금액(", d.target},
                               {"항목(18)익금불산입배제금액 소계(", d.excluded, " - "}},
                              zur::checkedSub(d.target, d.excluded));
        }
    });
}
