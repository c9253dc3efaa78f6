// Relation checks of forms A240 to A249: the adjustment sheets against A102's totals, A244
// against A110, A245's pricing reports and its two parts page by page (pages as numbers),
// A248 against A249 and A216 page by page (full amounts beyond 32 bits) and A249 against A248,
// with their fallback rows and the checks that pass.
#include "tests/relation/RelationFixture.h"

namespace {

// This tail opens with different wording from the other relation tests' tails, so it is kept per
// file.
const std::string Tail = "합계관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// Only the line with seqno 999999 counts as the sheet's total. In A240Clean the 000001 line adds
// nothing, and A240WithoutTotalLine, which lacks the total, is reported even though it has another
// line.
TRec line(const char* kind, const char* seqno, const char* amount) { return {kind, {{"seqno", seqno}, {"amt", amount}}}; }
// seqno is always 999999, and gubun picks the total. A240 compares gubun 1: A240Differs reports
// 600, and gubun 2's 700 is left out. A241Differs reports 0 with only gubun 1 present, so A241
// reads another gubun.
TRec a102Total(const char* gubun, const char* amount) { return {"83A102", {{"gubun", gubun}, {"seqno", "999999"}, {"amt", amount}}}; }

// The Differs rows put a space right after this lead and after A241's, and the expected strings
// keep it.
const std::string A240 = "83|A240|A240(소득금액조정 합계표(1)) 서식의 ";
const std::string A241 = "83|A241|A241(소득금액조정 합계표(2)) 서식의 ";

class AdjustmentSheets : public SumCaseTest {};
TEST_P(AdjustmentSheets, AgainstA102) { runCase(); }

// A zero total with no A102 passes. With no records at all, A241 still reports its missing total.
// The fallback row's header differs from the A240 lead. The last case calls only UDF_RepRel_A242.
INSTANTIATE_TEST_SUITE_P(
    Cases, AdjustmentSheets,
    ::testing::Values(
        TSumCase{"A240Clean", UDF_RepRel_A240, {line("83A240", "000001", "700"), line("83A240", "999999", "700"), a102Total("1", "700")}, {}},
        TSumCase{"A240ZeroWithoutA102", UDF_RepRel_A240, {line("83A240", "999999", "0")}, {}},
        TSumCase{"A240WithoutTotalLine", UDF_RepRel_A240, {line("83A240", "000001", "700"), a102Total("1", "1")},
                 {A240 + "익금산입및손금불산입 합계금액 계('999999') 금액이 없습니다."}},
        TSumCase{"A240Differs", UDF_RepRel_A240, {line("83A240", "999999", "700"), a102Total("1", "600"), a102Total("2", "700")},
                 {A240 + " 익금산입및손금불산입 합계금액(700)과 A102(소득금액조정합계표) 서식의 익금산입및손금불산입 합계금액(600)이 일치하지 않습니다."}},
        TSumCase{"A241Differs", UDF_RepRel_A241, {line("83A241", "999999", "50"), a102Total("1", "50")},
                 {A241 + " 손금산입및익금불산입 합계금액(50)과 A102(소득금액조정합계표) 서식의 손금산입및익금불산입 합계금액(0)이 일치하지 않습니다."}},
        TSumCase{"A241WithoutTotalLine", UDF_RepRel_A241, {}, {A241 + "손금산입및익금불산입 합계금액 계('999999') 금액이 없습니다."}},
        TSumCase{"A240Fallback", UDF_RepRel_A240, {line("83A240", "999999", "700")},
                 {"83|A240|83A240(과목별 소득금액조정명세서(1)) 서식의 " + Tail}, "update bnak2473 set amt = 'x'"},
        TSumCase{"A242A243A246A247Pass", UDF_RepRel_A242, {}, {}}),
    sumCaseName);

class A244Relation : public RelationTest {};
TEST_P(A244Relation, AgainstA110) { expectRows(UDF_RepRel_A244, GetParam()); }

// loss_no_int_rt is compared with A110's no_estate_bal_amt; without A110 that side reads 0.
TRec interest(const char* amount) { return {"83A244", {{"loss_no_int_rt", amount}}}; }
TRec a110(const char* amount) { return {"83A110", {{"no_estate_bal_amt", amount}}}; }

INSTANTIATE_TEST_SUITE_P(
    Cases, A244Relation,
    ::testing::Values(RelCase{"Clean", {interest("300"), a110("300")}, {}, {}},
                      RelCase{"WithoutA110", {interest("300")}, {},
                              {"83|A244|A244(업무무관부동산등에관련한차입금이자조정명세서(갑))서식의 손금불산입지급이자(300)는 "
                               "A110(주요계정명세서(갑))의 코드(76),항목(5) 차가감금액(0)금액과 일치하지 않습니다."}},
                      RelCase{"Fallback", {interest("300"), a110("300")}, {},
                              {"83|A244|83A244(업무무관부동산등에관련한차입금이자조정명세서(갑)) 서식의 " + Tail},
                              "update bnak1761 set no_estate_bal_amt = 'x'"}),
    relCaseName);

class A245Relation : public RelationTest {};
TEST_P(A245Relation, ReportsAndPages) { expectRows(UDF_RepRel_A245, GetParam()); }

// Page numbers are compared as numbers between the 83 and 84 parts, so "000003" matches "3".
TRec party(const char* page) { return {"83A245", {{"page_no", page}}}; }
TRec adjustment(const char* page) { return {"84A245", {{"page_no", page}, {"seqno", "000001"}}}; }
// The part number is left off, so each row puts "83" or "84" in front.
const std::string A245 = "|A245|A245(거래가격조정신고서)서식 ";

// Clean counts the A239 record as the pricing report, and Fallback counts an A215 record. In
// NoReportAndPagesAlone, page 2 exists only in part 83 and gets an 84 row, while page 5 exists
// only in part 84 and gets an 83 row: the lead names the part that lacks the page.
INSTANTIATE_TEST_SUITE_P(
    Cases, A245Relation,
    ::testing::Values(
        // Pages stored as "000003" and "3" are the same page.
        RelCase{"Clean", {{"83A239", {{"seqno", "000001"}}}, party("000003"), adjustment("3")}, {}, {}},
        RelCase{"NoReportAndPagesAlone", {party("1"), party("2"), adjustment("1"), adjustment("5")}, {},
                {"83" + A245 + "제출시에는 정상가격산출방법신고서(A215)[미제출],무형자산에 대한 정상각격산출방법신고서(A238)[미제출],"
                               "용역거래에 대한 정상가격산출방법신고서(A239)[미제출]중 어느 하나 서식을 제출해야 합니다.",
                 "84" + A245 + "페이지번호(2)의 [국외특수관계자간 거래의 조정내용]이 존재하지 않습니다.",
                 "83" + A245 + "페이지번호(5)의 [국외특수관계자] 내용이 존재하지 않습니다."}},
        RelCase{"Fallback", {{"83A215", {{"seqno", "000001"}}}, party("1")}, {}, {"83|A245|83A245(거래가격조정신고서) 서식의 " + Tail},
                "update bnak2483 set page_no = 'x'"}),
    relCaseName);

// A248 page 1 with 1,000 carried forward, 10 shares and capital beyond 32 bits.
TRec retained(const char* page = "1", const char* earnings = "1000", const char* name = "Alpha") {
    // Both capital amounts are above 2,147,483,647, so they match A216 only if they are carried at
    // full width. The rows print them whole, as 3,000,000,000.
    return {"83A248", {{"page_no", page}, {"spcl_frn_trade_nm", name}, {"forword_surp_frn", earnings}, {"spcl_frn_stk_qty", "10"},
                       {"spcl_frn_own_capt", "3000000000"}, {"spcl_frn_pay_capt", "2500000000"}}};
}
TRec surplus(const char* page = "1", const char* earnings = "1000", const char* name = "Alpha") {
    return {"83A249", {{"page_no", page}, {"trade_nm", name}, {"forword_surp", earnings}}};
}
// Shares and capital equal retained's defaults, so the default trio passes.
TRec haven(const char* page = "1", const char* name = "Alpha", const char* shares = "10") {
    return {"83A216", {{"page", page}, {"trade_nm", name}, {"issue_stk_qty", shares}, {"frn_own_capt", "3000000000"}, {"frn_pay_capt", "2500000000"}}};
}
// No "의" at the end, so each row adds "의 ..." or "이 있는 경우" after it.
const std::string A248 = "83|A248|83A248(특정외국법인의 유보소득금액계산명세서) 서식";
const std::string A249Of = "83A249(특정외국법인의 잉여금(결손금)명세서)";
const std::string A216Of = "83A216(조세피난처과세조정판정명세서(갑))";

class A248Relation : public RelationTest {};
class A249Relation : public RelationTest {};
TEST_P(A248Relation, PagesAgainstA249AndA216) { expectRows(UDF_RepRel_A248, GetParam()); }
TEST_P(A249Relation, PagesOnA248) { expectRows(UDF_RepRel_A249, GetParam()); }

// PageAlone writes all ten rows of the page, with empty values for the missing forms. In
// NoEarningsAndSecondPage, page 1 has zero earnings and is not compared with A249. Page 2's two
// A249 rows, 600 and 400, give no earnings row, only the page count 1 against 2. A216's 12 shares
// on page 1 are reported. In Fallback, the update stores '1.5', a value with a fraction.
INSTANTIATE_TEST_SUITE_P(
    Cases, A248Relation,
    ::testing::Values(
        RelCase{"Clean", {retained(), surplus(), haven()}, {}, {}},
        // A page without A249 and A216: every rule of the page is tested.
        RelCase{"PageAlone", {retained("2")}, {},
                {A248 + "의 페이지(2)에 조정이월이익잉여금(항목(6))이 0보다 클 경우 " + A249Of + " 서식이 있어야 합니다.",
                 A248 + "의 페이지 수(1)와 " + A249Of + " 페이지 수(0)가 일치하지 않습니다.",
                 A248 + "의 페이지(2)에 법인명(Alpha)과 " + A249Of + " 서식의 법인명()가 일치하지 않습니다.",
                 A248 + "의 페이지(2)에 조정이월이익잉여금(항목6)(1,000)과 " + A249Of + " 서식의 조정이월이익잉여금(항목19)()가 일치하지 않습니다.",
                 A248 + "이 있는 경우" + A216Of + " 서식이 있어야 합니다.",
                 A248 + "의 페이지 수(1)와 " + A216Of + " 페이지 수(0)가 일치하지 않습니다.",
                 A248 + "의 법인명(Alpha)과 " + A216Of + " 서식의 법인명()가 일치하지 않습니다.",
                 A248 + "의 발행주식수(항목 2)(10)과 " + A216Of + " 서식의 발행주식수(항목7)()가 일치하지 않습니다.",
                 A248 + "의 자본금_자기자본(항목 1)(3,000,000,000)과 " + A216Of + " 서식의 자본금_자기자본()이 일치하지 않습니다.",
                 A248 + "의 자본금_납입자본(항목 2)(2,500,000,000)과 " + A216Of + " 서식의 자본금_납입자본()이 일치하지 않습니다."}},
        // No earnings: not tested against A249; two A249 rows and other shares otherwise.
        RelCase{"NoEarningsAndSecondPage", {retained("1", "0"), retained("2"), surplus("2", "600"), surplus("2", "400"), haven("1", "Alpha", "12"),
                                            haven("2")},
                {},
                {A248 + "의 페이지 수(1)와 " + A249Of + " 페이지 수(2)가 일치하지 않습니다.",
                 A248 + "의 발행주식수(항목 2)(10)과 " + A216Of + " 서식의 발행주식수(항목7)(12)가 일치하지 않습니다."}},
        RelCase{"Fallback", {retained(), surplus(), haven()}, {}, {"83|A248|83A248(특정외국법인의 유보소득금액계산명세서) 서식의 " + Tail},
                "update bnak2489 set forword_surp = '1.5'"}),
    relCaseName);

// In TwoRowsWithoutA248, A248 exists only for page 2, so each of the two A249 rows on page 1
// writes its own identical row.
INSTANTIATE_TEST_SUITE_P(
    Cases, A249Relation,
    ::testing::Values(RelCase{"Clean", {retained(), surplus()}, {}, {}},
                      RelCase{"TwoRowsWithoutA248", {retained("2"), surplus("1"), surplus("1")}, {},
                              {"83|A249|83A248(특정외국법인의 유보소득금액계산명세서) 서식이 있어야 합니다. 페이지번호(1)",
                               "83|A249|83A248(특정외국법인의 유보소득금액계산명세서) 서식이 있어야 합니다. 페이지번호(1)"}},
                      RelCase{"Fallback", {surplus()}, {}, {"83|A249|83A249(특정외국법인의 잉여금(결손금) 명세서) 서식의 " + Tail},
                              "drop table bnak2488"}),
    relCaseName);

}  // namespace
