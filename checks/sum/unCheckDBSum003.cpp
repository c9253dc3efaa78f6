// Sum checks of forms A135 to A154: depreciation summary, income classification, income
// data, loss carry-forward, physical division, asset exchange, tax credit carry-forward,
// additional tax payment, reductions and the tax exemption on technology imports.
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <vector>

#include "checks/DBChecks.h"
#include "checks/sum/SumFrame.h"
#include "base/StrictNum.h"
#include "platform/Query.h"

// Both A153 checks pass at once without reading any table.
bool UDF_DBSum_A153(int&, const std::string&, const TKeys&) { return true; }
bool UDF_DBSum_A153_2(int&, const std::string&, const TKeys&) { return true; }

namespace {

// The total row of a part against its detail rows, as every total of these forms reads:
// a missing total row has its own message, and some parts are not tested at all while every
// detail sum is 0.
sum::TTotalRule partTotal(const char* DataGb, const char* Table, std::vector<sum::TTotalColumn> Columns,
                          std::string MissingTotal, bool SkipWhenAllZero) {
    // All of these totals share the same joining text. The closing text is left as TTotalRule's
    // default.
    return {.DataGb = DataGb,
            .Table = Table,
            .Columns = std::move(Columns),
            .MissingTotal = std::move(MissingTotal),
            .Join = ")과 계('999999') 금액(",
            .SkipWhenAllZero = SkipWhenAllZero};
}

}  // namespace

bool UDF_DBSum_A135(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A135", "A135(감가상각비조정명세서합계표)", 1});
    return c.run([&] {
        zur::Query& q = c.q2();
        // count(asst_tp_cd) counts the rows whose code is not NULL. The aggregate without group by
        // yields one row, which is read at once.
        c.open(q, " select count(asst_tp_cd) asst_tp_cd_cnt from bnak1792 where" + ReturnKeyCondition);
        const int32_t kinds = stored::integer(q, "asst_tp_cd_cnt");
        q.close();
        // Seven rows with a code pass, whatever the codes.
        if (kinds != 7) c.fail("A135(감가상각비조정명세서합계표) 서식의 자산구분코드는 '01' ~ '07' 7개가 입력되어야 합니다.");
    });
}

namespace {

const std::string A136 = "A136(소득구분계산서) ";

// A line amount that must be the sum of two others: head + total + "가 개별분(" ...
void addsUp(sum::TSumCheck& c, const std::string& Head, int64_t Total, int64_t Own, int64_t Common) {
    if (zur::checkedAdd(Own, Common) != Total)
        c.fail(Head + stored::amountText(Total) + ")가 개별분(" + stored::amountText(Own) + ") + 공통분(" +
               stored::amountText(Common) + ")과 일치하지 않습니다.");
}

}  // namespace

bool UDF_DBSum_A136(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A136", "A136(소득구분계산서)", 1});
    return c.run([&] {
        struct TLine {
            // Both fields accumulate over every row with the same code text, so two rows coded
            // "03" are tested as one line.
            int64_t tot = 0, parts = 0;
        };
        // Lines by their code as written, in the order of the code padded to two characters.
        std::map<std::string, TLine> lines;
        zur::Query& q = c.q2();
        c.open(q, " select subject_type_cd, tot, exmpt_amt1, exmpt_amt2, exmpt_amt3, other_amt from bnak1793 where" +
                      ReturnKeyCondition + " order by rowid ");
        for (; !q.eof(); q.next()) {
            // The map is keyed by the code as written, so "1" and "01" are separate lines, each
            // tested against its own breakdown.
            TLine& l = lines[stored::text(q, "subject_type_cd")];
            l.tot = zur::checkedAdd(l.tot, stored::amount(q, "tot"));
            for (const char* part : {"exmpt_amt1", "exmpt_amt2", "exmpt_amt3", "other_amt"})
                l.parts = zur::checkedAdd(l.parts, stored::amount(q, part));
        }
        q.close();
        const auto padded = [](const std::string& code) {
            return code.size() < 2 ? std::string(2 - code.size(), '0') + code : code;
        };
        std::vector<std::pair<std::string, TLine>> ordered(lines.begin(), lines.end());
        // stable_sort keeps the map order among equal padded codes. Both "01" and "1" pad to "01",
        // and "01" sorts before "1" in the map, so "1" comes later and its total is the one left
        // in C[1].
        std::stable_sort(ordered.begin(), ordered.end(),
                         [&](const auto& a, const auto& b) { return padded(a.first) < padded(b.first); });

        // The amounts of the lines 01 to 25; a line without a row is 0. A code outside them
        // is tested against its own breakdown only.
        std::array<int64_t, 26> C{};
        for (const auto& [code, line] : ordered) {
            // Codes outside 1 to 25 are never stored in C. Their lines still get the breakdown
            // test below.
            const int32_t n = zur::StrToInt(code);
            if (n >= 1 && n <= 25) C[static_cast<size_t>(n)] = line.tot;
            if (line.tot != line.parts) {
                char shown[16];
                // %.2d pads to two digits, so code 3 is shown as "<03>". The buffer holds any
                // int32 with the brackets.
                std::snprintf(shown, sizeof shown, "<%.2d>", n);
                c.fail(A136 + "서식의 코드(" + shown + ")의 합계액(" + stored::amountText(line.tot) +
                       ")이  감면분등(금액_1 + 감면분등금액_2 + 감면분등금액_3 기타분금액 값(" +
                       stored::amountText(line.parts) + ")과 일치하지 않습니다.");
            }
        }

        using zur::checkedAdd, zur::checkedSub;
        const auto amt = [](int64_t v) { return stored::amountText(v); };
        // For example, sales 1000 less cost 600 requires a gross profit of 400 in code 03.
        if (checkedSub(C[1], C[2]) != C[3])
            c.fail(A136 + "서식의  매출 총손익(" + amt(C[3]) + ")이 매출액(" + amt(C[1]) + ") - 매출원가(" + amt(C[2]) +
                   ")와 일치하지 않습니다.");
        addsUp(c, A136 + "서식의  판매비 와 관리비계(", C[6], C[4], C[5]);
        // For example, a gross profit of 400 less 150 of selling and administrative costs requires
        // an operating profit of 250 in code 07.
        if (checkedSub(C[3], C[6]) != C[7])
            c.fail(A136 + "서식의 영업이익(" + amt(C[7]) + ")이 매출총이익(" + amt(C[3]) + ") - 판매비와 관리비계(" +
                   amt(C[6]) + ")와 일치하지 않습니다.");
        addsUp(c, A136 + "서식의  영업외수익 계(", C[10], C[8], C[9]);
        addsUp(c, A136 + "서삭의  영업외비용계(", C[13], C[11], C[12]);
        // For example, 250 + 30 - 20 requires 260 in code 21.
        if (checkedSub(checkedAdd(C[7], C[10]), C[13]) != C[21])
            c.fail(A136 + "서식의  각사업연도소득또는설정전소득(" + amt(C[21]) + ")가 영업손익(코드:07)(" + amt(C[7]) +
                   ") + " + "영업외수익_계(코드(10)(" + amt(C[10]) + ") - " + "영업외비용_계(코드:13)(" + amt(C[13]) +
                   ")" + "과 일치하지 않습니다.");
        // For example, 260 - 60 - 0 - 0 requires a tax base of 200 in code 25. A missing line
        // counts as 0.
        if (checkedSub(checkedSub(checkedSub(C[21], C[22]), C[23]), C[24]) != C[25])
            c.fail(A136 + "서식의  과세표준(" + amt(C[25]) + ")이 각사업년도소득(" + amt(C[21]) + ") - 이월결손금(" +
                   amt(C[22]) + ") - 비과세소득(" + amt(C[23]) + ") - 소득공제액(" + amt(C[24]) + ")과 일치하지 않습니다.");
    });
}

// SkipWhenAllZero is false here, so the total row is required even when every detail amount is 0.
bool UDF_DBSum_A137(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A137", "A137(소득자료명세서)", 1});
    return c.run([&] {
        sum::totalRule(c, partTotal("83", "bnak1794",
                                    {{"income_amt", "A137(소득자료명세서) 서식의  배당.상여 및 기타소득금액의 합계금액("},
                                     {"income_tx", "A137(소득자료명세서) 서식의  원천징수할소득금액의 합계금액("}},
                                    "A137(소득자료명세서) 서식의 계('999999') 금액이 없습니다.", false));
    });
}

bool UDF_DBSum_A144(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    // The fallback row stands under the base part, the rules under the part they test.
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A144", "A144(자본금과적립금조정명세서(갑)_이월결손금계산서", 1});
    return c.run([&] {
        const std::string head = "A144(자본금과적립금조정명세서(갑)_이월결손금계산서) 서식의 ";
        // Tested under data kind 84, and skipped while every detail sum is 0.
        sum::totalRule(c, partTotal("84", "bnak1804",
                                    {{"bal_tot", head + " 이월결손금-차감계의 합계금액("},
                                     {"de_content_tot", head + " 감소내역-계의 합계금액("},
                                     {"remaind_tot", head + " 잔액-계의 합계금액("},
                                     {"curr_ddct_amt", head + " 당기공제액 합계금액("}},
                                    head + "계('999999') 금액이 없습니다.", true));
    });
}

bool UDF_DBSum_A146(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A146", "A146(물적분할명세서)", 1});
    return c.run([&] {
        // The basic item of each page; a page of transfers without a basic row is compared
        // with 0, a page with several basic rows with the first.
        std::vector<std::pair<std::string, int64_t>> basics;
        zur::Query& q = c.q2();
        c.open(q, " select page, loss_lim_trns_gain from bnak1806 where" + ReturnKeyCondition + " order by rowid ");
        for (; !q.eof(); q.next()) basics.emplace_back(stored::text(q, "page"), stored::amount(q, "loss_lim_trns_gain"));
        q.close();

        const std::string head = "A146(물적분할명세서) 서식의 [";
        // AfterPage gets a page's totals in column order. totals[0] is therefore the trns_gain
        // total, and it is compared with that page's basic amount under data kind 84.
        sum::pageTotalRule(
            c, {.DataGb = "84",
                .Table = "bnak1807",
                .Columns = {{"trns_gain", "양도차익의 합계 금액("}},
                .Head = head,
                .MissingClose = "]페이지의 계('999999') 금액이 없습니다.",
                .SkipZeroPages = true,
                .PagesAsStored = true,
                .AfterPage = [&](const std::string& page, const std::vector<int64_t>& totals) {
                    const auto basic = std::find_if(basics.begin(), basics.end(),
                                                    [&](const auto& b) { return b.first == page; });
                    const int64_t b = basic == basics.end() ? 0 : basic->second;
                    if (b != totals[0])
                        c.fail("84", head + page + "]페이지의 " + "기본사항_자산양도차익 금액(" + stored::amountText(b) +
                                         ")과 계('999999') 금액(" + stored::amountText(totals[0]) +
                                         ")이 일치하지 않습니다.");
                }});
    });
}

bool UDF_DBSum_A148(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys,
                     {"83", "A148", "A148(자산교환에따른양도차익의 손금산입조정명세서_자산교환에따른양도차익)", 1});
    return c.run([&] {
        const std::string head = "A148(자산교환에따른양도차익의 손금산입조정명세서_자산교환에따른양도차익) 서식의  ";
        // This part and the next use the same rule shape on different tables and data kinds, and
        // each is skipped while its detail sums are 0.
        sum::totalRule(c, partTotal("83", "bnak1810", {{"exchange_trns_gain", head + "교환에따른 양도차익의 합계금액("}},
                                    head + "계('999999') 금액이 없습니다.", true));
    });
}

bool UDF_DBSum_A148_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys,
                     {"84", "A148", "A148(자산교환에따른양도차익의 손금산입조정명세서_손금산입액조정)", 1});
    return c.run([&] {
        const std::string head = "A148(자산교환에따른양도차익의 손금산입조정명세서_손금산입액조정) 서식의 ";
        sum::totalRule(c, partTotal("84", "bnak1811", {{"lim_over_amt", head + "한도초과액의 합계금액("}},
                                    head + " 계('999999') 금액이 없습니다.", true));
    });
}

bool UDF_DBSum_A149(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"84", "A149", "A149(세액공제조정명세서(3)_당기및이월액계산)", 1});
    return c.run([&] {
        zur::Query& q = c.q2();
        c.open(q, " select tot_ddct from bnak1812 where" + ReturnKeyCondition + " order by rowid ");
        // Only the first bnak1812 row by rowid is read.
        const int64_t eligible = stored::amount(q, "tot_ddct");
        q.close();
        c.open(q, " select curr from bnak1813 where" + ReturnKeyCondition + " and seqno = '999999' order by rowid ");
        // hasRow is taken before the amount is read, so a missing total row suppresses the
        // comparison instead of comparing against whatever amount() gives.
        const bool hasTotal = stored::hasRow(q);
        const int64_t current = stored::amount(q, "curr");
        q.close();
        // The credit of the year against the tax eligible for it, before the column rules and
        // only beside an existing total row; the total rule reports a missing one.
        if (hasTotal && eligible != current)
            c.fail("83", "A149(세액공제조정명세서(3)_공제세액계산) 서식의 공제대상세액 합계(" + stored::amountText(eligible) +
                             ")와 A149(세액공제조정명세서(3)_당기및이월액의계산) 서식의 당기분의 합계(" +
                             stored::amountText(current) + ")가 일치하지 않습니다.");
        const std::string head = "A149(세액공제조정명세서(3)_당기및이월액계산) 서식의 ";
        // SkipWhenAllZero is false, so the part needs its total row even with all-zero details.
        sum::totalRule(c, partTotal("84", "bnak1813",
                                    {{"curr", head + "당기분의 합계금액("},
                                     {"carrying_forward", head + "이월분의 합계금액("},
                                     {"ddct_tx", head + "공제세액의 합계금액("},
                                     {"forward_amt", head + "이월액의 합계금액("}},
                                    head + "계('999999') 금액이 없습니다.", false));
    });
}

bool UDF_DBSum_A150(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A150", "A150(추가납부세액계산서(6)_준비금환입납부액)", 1});
    return c.run([&] {
        const std::string head = "A150(추가납부세액계산서(6)_준비금환입납부액) 서식의 ";
        // Part 1 of A150. The next check applies the same rule to part 2, and each is skipped
        // while its detail sums are 0.
        sum::totalRule(c, partTotal("83", "bnak1814", {{"addpay_tx", head + " 법인세추가납부액의 합계금액("}},
                                    head + "계('999999') 금액이 없습니다.", true));
    });
}

bool UDF_DBSum_A150_2(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"84", "A150", "A150(추가납부세액계산서(6)_소득공제액)", 1});
    return c.run([&] {
        const std::string head = "A150(추가납부세액계산서(6)_소득공제액) 서식의 ";
        sum::totalRule(c, partTotal("84", "bnak1815", {{"addpay_tx", head + " 법인세추가납부액의 합계금액("}},
                                    head + " 계('999999') 금액이 없습니다.", true));
    });
}

namespace {

// The rows that carry the totals of the three parts of A150: the totals of parts 1 and 2,
// the subtotal of part 3 and the grand total, which stands in the total row of part 3.
struct TA150Total {
    const char* Table;
    const char* Seqno;
};

// V[0] and V[1] are the totals of parts 1 and 2, V[2] the subtotal of part 3, and V[3] the grand
// total row of part 3.
constexpr std::array<TA150Total, 4> A150Totals = {{
    {"bnak1814", "999999"},
    {"bnak1815", "999999"},
    {"bnak1816", "999998"},
    {"bnak1816", "999999"},
}};

}  // namespace

bool UDF_DBSum_A150_3(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"85", "A150", "A150(추가납부세액계산서(6)_공제감면납부액)", 1});
    return c.run([&] {
        const std::string head = "A150(추가납부세액계산서(6)_공제감면납부액) 서식의 ";
        zur::Query& q = c.q2();
        // Sums only the detail rows of part 3, leaving out both total rows.
        c.open(q, " select sum(addpay_tx) addpay_tx from bnak1816 where" + ReturnKeyCondition +
                      " and seqno not in ('999998', '999999') ");
        const int64_t S = stored::amount(q, "addpay_tx");
        q.close();

        std::array<int64_t, A150Totals.size()> V{};
        for (size_t k = 0; k < A150Totals.size(); ++k) {
            c.open(q, " select addpay_tx from " + std::string(A150Totals[k].Table) + " where" + ReturnKeyCondition +
                          " and seqno = :seqno order by rowid ",
                   {{"seqno", std::string(A150Totals[k].Seqno)}});
            const bool found = stored::hasRow(q);
            V[k] = stored::amount(q, "addpay_tx");
            q.close();
            // Only a missing part 3 subtotal is reported, and only when the part 3 details sum to
            // a non-zero amount.
            if (!found && k == 2 && S != 0) c.fail(head + "계('" + A150Totals[k].Seqno + "') 금액 이 없습니다.");
        }
        // With all part 3 details at 0, the subtotal is not compared.
        if (S != V[2] && S != 0)
            c.fail(head + "공제감면세액에 대한 법인세추가납부액의 합계금액(" + stored::amountText(S) +
                   ")과 계('999998') 금액(" + stored::amountText(V[2]) + ")이 일치하지 않습니다.");
        // For example, 100 + 200 + 50 requires a grand total of 350. A grand total of 0 or a
        // missing one skips the test.
        if (zur::checkedAdd(zur::checkedAdd(V[0], V[1]), V[2]) != V[3] && V[3] != 0)
            c.fail(head + "법인세 추가납부세액 총합계액(" + stored::amountText(V[3]) + ")이 준비금환입 추가납부세액(" +
                   stored::amountText(V[0]) + ") + 소득공제액 추가납부세액(" + stored::amountText(V[1]) +
                   ") + 공제감면세액 추가납부세액(" + stored::amountText(V[2]) + ")과 일치하지 않습니다.");
    });
}

bool UDF_DBSum_A154(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"83", "A154", "A154(기술도입대가에 대한 조세면제 명세서)", 1});
    return c.run([&] {
        const std::string head = "A154(기술도입대가에 대한 조세면제 명세서) 서식의 ";
        // SkipWhenAllZero is false, so a missing total row fails even when both detail columns sum
        // to 0.
        sum::totalRule(c, partTotal("83", "bnak1822",
                                    {{"pay_amt", head + "지급금액의 합계 금액("}, {"exmpt_tx", head + "면제세액의 합계 금액("}},
                                    head + "계('999999') 금액이 없습니다.", false));
    });
}
