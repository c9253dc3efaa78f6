// Relation checks of the reduced forms of the faithful-filing return: A259 and A263 against
// A260, A261 and A262 calling for A102, with their fallback rows.
#include "tests/relation/RelationFixture.h"

namespace {

// Fallback rows end with this text, after the prefix "83|<form>|83<form>(name) 서식의 ". Each
// Fallback case expects it once the after statement has written 'x' into one of the stored
// amounts.
const std::string Tail = "서식관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";
// A259 and A263 mismatch rows use this prefix to name the A260 side.
const std::string A260Of = "A260(법인세과세표준및세액신고서) 서식의 ";
// This text begins with the closing parenthesis, so a row is built as "...(7" + NeedsA102 and the
// amount ends up inside the brackets.
const std::string NeedsA102 = ")이 0원을 초과하는 경우 반드시 소득금액조정합계표 서식이 존재하여야 합니다.";

// The values agree with the defaults of credits() and donations(): 10 against ddct_tx_tot_tot, 200
// against both computed taxes, 5000 against both revenues, 3 against add_addpay_tx_tot, and 40
// against the donation excess.
TRec faithful() {
    return {"83A260", {{"ddct_tx", "10"}, {"calcul_tx", "200"}, {"revn", "5000"}, {"exmpt_addpay_tx", "3"}, {"donation_over_amt", "40"}}};
}
// The two computed taxes are parameters so each can differ from A260's 200 on its own. Passing 201
// and 199 gives one row per field.
TRec credits(const char* stdTax = "200", const char* revnTax = "200") {
    return {"83A259", {{"ddct_tx_tot_tot", "10"}, {"std_ddct_cmpt_af_calcul_tx", stdTax}, {"revn_ddct_af_revn", "5000"},
                       {"revn_ddct_afcalcul_tx", revnTax}, {"add_addpay_tx_tot", "3"}}};
}
// seqno chooses the line. Per DetailLinesOnly, amounts count only on the 999999 totals line, so
// nonzero detail amounts give no row.
TRec entertainment(const char* seqno, const char* priv, const char* disallowed, const char* over) {
    return {"83A261", {{"seqno", seqno}, {"entermt_priv_use_cost", priv}, {"entermt_amt", disallowed}, {"entermt_over_over_amt", over}}};
}
// The defaults match faithful(). BothDiffer passes 5001 and 41, which gives the rows 5,001 against
// 5,000 and 41 against 40.
TRec donations(const char* revenue = "5000", const char* over = "40") {
    return {"83A263", {{"donate_ov_diss_amt", revenue}, {"donate_ov_donate_lim_over_amt", over}}};
}
// Any A102 record at all stops the A261 and A262 rows, even with amount 1, as WithA102 and
// OverWithA102 show.
const TRec A102Line = {"83A102", {{"gubun", "1"}, {"seqno", "000001"}, {"amt", "1"}}};

// Every case built here has empty header values and "81A260" as its last field. The after
// statement is empty by default; the Fallback cases set it to make a stored amount unconvertible.
RelCase faithfulCase(const char* name, std::vector<TRec> records, Rows rows, const char* after = "") {
    return RelCase{name, std::move(records), {}, std::move(rows), after, "81A260"};
}

// Each check gets its own empty fixture subclass, so that it can have its own parameterised suite.
class A259Relation : public RelationTest {};
class A261Relation : public RelationTest {};
class A262Relation : public RelationTest {};
class A263Relation : public RelationTest {};
// Each test passes its check function and the current case to expectRows.
TEST_P(A259Relation, AgainstA260) { expectRows(UDF_RepRel_A259, GetParam()); }
TEST_P(A261Relation, CallsForA102) { expectRows(UDF_RepRel_A261, GetParam()); }
TEST_P(A262Relation, CallsForA102) { expectRows(UDF_RepRel_A262, GetParam()); }
TEST_P(A263Relation, AgainstA260) { expectRows(UDF_RepRel_A263, GetParam()); }

// In WithoutA260 a missing A260 is compared as 0, so all five A259 fields give a row. Amounts in
// rows carry thousands separators (5,000).
INSTANTIATE_TEST_SUITE_P(
    Cases, A259Relation,
    ::testing::Values(
        faithfulCase("Clean", {faithful(), credits()}, {}),
        // Both computed taxes differ from A260's: one row each, both naming the computed tax.
        faithfulCase("BothComputedTaxesDiffer", {faithful(), credits("201", "199")},
                     {"83|A259|A259(성실중소법인공제세액계산서) 서식의 표준세액공제액계산_해당사업연도산출세액(201)이 " + A260Of + "산출세액(200)과 일치하지 않습니다.",
                      "83|A259|A259(성실중소법인공제세액계산서) 서식의 수입금액증가세액공제액계산_해당사업연도산출세액(199)이 " + A260Of +
                          "산출세액(200)과 일치하지 않습니다."}),
        faithfulCase("WithoutA260",
                     {credits()},
                     {"83|A259|A259(성실중소법인공제세액계산서) 서식의 공제세액합계표_합계금액(10)이 " + A260Of + "공제세액(0)과 일치하지 않습니다.",
                      "83|A259|A259(성실중소법인공제세액계산서) 서식의 표준세액공제액계산_해당사업연도산출세액(200)이 " + A260Of + "산출세액(0)과 일치하지 않습니다.",
                      "83|A259|A259(성실중소법인공제세액계산서) 서식의 수입금액증가세액공제액계산_해당사업연도수입금액(5,000)이 " + A260Of +
                          "수입금액(0)과 일치하지 않습니다.",
                      "83|A259|A259(성실중소법인공제세액계산서) 서식의 수입금액증가세액공제액계산_해당사업연도산출세액(200)이 " + A260Of +
                          "산출세액(0)과 일치하지 않습니다.",
                      "83|A259|A259(성실중소법인공제세액계산서) 서식의 추가납부세액_세액(3)이 " + A260Of + "감면분추가납부세액(0)과 일치하지 않습니다."}),
        faithfulCase("Fallback", {faithful(), credits()}, {"83|A259|83A259(성실중소법인공제세액계산서) 서식의 " + Tail},
                     "update bnak2161 set revn = 'x'")),
    relCaseName);

// The rows come in a fixed order: private use, then disallowed amount, then limit excess. A zero
// amount gives no row, as in OverLimitOnly.
INSTANTIATE_TEST_SUITE_P(
    Cases, A261Relation,
    ::testing::Values(
        faithfulCase("OverLimitOnly", {entertainment("999999", "0", "0", "7")},
                     {"83|A261|A261(접대비조정명세서) 서식의 접대비한도초과액(7" + NeedsA102}),
        faithfulCase("AllThree", {entertainment("999999", "1", "2", "3")},
                     {"83|A261|A261(접대비조정명세서) 서식의 접대비계상액중사적사용경비 합계금액(1" + NeedsA102,
                      "83|A261|A261(접대비조정명세서) 서식의 접대비부인액 합계금액(2" + NeedsA102,
                      "83|A261|A261(접대비조정명세서) 서식의 접대비한도초과액(3" + NeedsA102}),
        faithfulCase("WithA102", {entertainment("999999", "1", "2", "3"), A102Line}, {}),
        // Amounts on detail lines only: the totals line decides.
        faithfulCase("DetailLinesOnly", {entertainment("000001", "1", "2", "3"), entertainment("999999", "0", "0", "0")}, {}),
        // The row written before the value that does not convert stays.
        faithfulCase("Fallback", {entertainment("999999", "1", "2", "3")},
                     {"83|A261|A261(접대비조정명세서) 서식의 접대비계상액중사적사용경비 합계금액(1" + NeedsA102,
                      "83|A261|83A261(접대비조정명세서) 서식의 " + Tail},
                     "update bnak2163 set entermt_amt = 'x'")),
    relCaseName);

// lim_over_amt must be above 0 to require A102, so a value of 0 (NotAbove0) gives no row.
INSTANTIATE_TEST_SUITE_P(
    Cases, A262Relation,
    ::testing::Values(faithfulCase("OverWithoutA102", {{"83A262", {{"lim_over_amt", "5"}}}},
                                   {"83|A262|A262(퇴직급여충당금조정명세서) 서식의 한도초과액(5" + NeedsA102}),
                      faithfulCase("OverWithA102", {{"83A262", {{"lim_over_amt", "5"}}}, A102Line}, {}),
                      faithfulCase("NotAbove0", {{"83A262", {{"lim_over_amt", "0"}}}}, {}),
                      faithfulCase("Fallback", {{"83A262", {{"lim_over_amt", "5"}}}}, {"83|A262|83A262(퇴직급여충당금조정명세서) 서식의 " + Tail},
                                   "update bnak2164 set lim_over_amt = 'x'")),
    relCaseName);

// Fallback breaks donate_ov_diss_amt, the first amount A263 compares, so only the fallback row is
// expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, A263Relation,
    ::testing::Values(
        faithfulCase("Clean", {faithful(), donations()}, {}),
        faithfulCase("BothDiffer", {faithful(), donations("5001", "41")},
                     {"83|A263|A263(기부금조정명세서) 서식의 기부금한도초과액조정_해당사업연도수입금액(5,001)이 " + A260Of + "수입금액(5,000)과 일치하지 않습니다.",
                      "83|A263|A263(기부금조정명세서) 서식의 기부금한도초과액조정_기부금한도초과액(41)이 " + A260Of + "기부금한도초과액(40)과 일치하지 않습니다."}),
        faithfulCase("Fallback", {faithful(), donations()}, {"83|A263|83A263(기부금조정명세서) 서식의 " + Tail},
                     "update bnak2166 set donate_ov_diss_amt = 'x'")),
    relCaseName);

}  // namespace
