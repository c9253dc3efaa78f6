// Relation check of the main return form A100 over returns stored from lines: a clean return,
// each rule failing once, the notice that ends the check and the fallback row.
#include "platform/Cp949.h"
#include "tests/relation/RelationFixture.h"

namespace {

// Prefix of rows on the common part, tagged 81.
const std::string Common = "81|A100|A100(법인세신고공통) 서식의 ";
// Prefix of rows on the main return, tagged 83; Main81 keeps this form name with the 81 tag, which
// the settlement-date row uses.
const std::string Main = "83|A100|A100(법인세과세표준및세액신고서) 서식의 ";
const std::string Main81 = "81|A100|A100(법인세과세표준및세액신고서) 서식의 ";
// Shared start of the three share-change rows, one for each missing A131 part.
const std::string ShareHead =
    Main + "주식변동여부가 '1(여)'이고, 주식변동자료 매체로 제출여부가 'N(부)'이면 ";
// Five text lines and one empty line, separated by \r and padded with spaces;
// A100Notice.LinesOf81Bytes checks the padding, so changing a line's text means changing its
// padding as well.
const std::string Notice = "신고서상「주식변동여부」를 ‘부’로 체크하시면 ‘주식변동이 없다’는" + std::string(13, ' ') + "\r" +
                           "의미로 ‘주식등변동상황명세서’를 제출할 필요가 없습니다." + std::string(24, ' ') + "\r" +
                           "주식변동이 한 주라도 있다면「주식변동 여부」를 ‘여’로 체크하시고" + std::string(15, ' ') + "\r" +
                           "제출하시기 바랍니다." + std::string(61, ' ') + "\r\r" +
                           "미제출시 가산세 등 불이익을 받을 수 있습니다." + std::string(36, ' ');

// Main return that breaks no rule: revenue 1,200,000,000 equals the A111 total, the balance of
// 8,000,000 is the tax of 10,000,000 less 2,000,000 prepaid, and liquidt_dt falls after the year
// end that the settlement rule compares with.
TRec a100(const Values& over = {}) {
    return {"83A100", with({{"corp_tp_cd", "1"}, {"corp_kd_cd", "30"}, {"adj_tp", "2"}, {"stk_trns_fg", "2"},
                            {"file_fg", "N"}, {"bk_edps_fg", "2"}, {"busn_year_fg", "2"}, {"wroff_ddct_rfnd_fg", "2"},
                            {"defr_submit_fg", "2"}, {"invtasst_submit_fg", "2"}, {"revn", "1200000000"},
                            {"ass_stdamt", "100000000"}, {"calcul_tx", "10000000"}, {"tot_detrm_tx", "10000000"},
                            {"prpaid_tx", "2000000"}, {"bal_bepay_tx", "8000000"}, {"bal_pay_tx", "8000000"},
                            {"liquidt_dt", "20260305"}},
                           over)};
}

// Computation whose figures agree with a100, so the comparison rules write nothing unless a case
// overrides them.
TRec a101(const Values& over = {}) {
    return {"83A101", with({{"ass_stdamt2", "100000000"}, {"tot_calcul_tx", "10000000"}, {"bepay_tx_tot", "10000000"},
                            {"prpaid_tot", "2000000"}, {"bal_bepay_tx", "8000000"}, {"bal_pay_tx", "8000000"}},
                           over)};
}

// Revenue line of A111: seqno 999999 is the total row, and the other seqnos are business lines
// whose code the main-business rules read.
TRec a111(const char* seqno, const char* code, const char* revenue) {
    return {"83A111", {{"seqno", seqno}, {"std_incm_rt_no_b", code}, {"revn_tot_b", revenue}}};
}

// A100, A101 and the revenue statement of a return that breaks no rule.
std::vector<TRec> clean(const Values& a100Over = {}, const Values& a101Over = {}) {
    // One business line of code 292100 carrying all the revenue, plus the total row; the common
    // record's main business code 292100 must match the line with the largest revenue.
    return {a100(a100Over), a101(a101Over), a111("000001", "292100", "1200000000"),
            a111("999999", "", "1200000000")};
}

// In LargestRevenueOfOtherBusiness the largest line taken is 251000 with 1,000,000,000, not the
// 5,000,000,000 line of code 999000 at seqno 000011, so 292100 is reported as differing.
class A100Relation : public RelationTest {};

// In ShareChangesDeniedWithCapitalPartEndTheCheck the A131 capital part exists while stk_trns_fg
// stays 2, so the notice ends the check: adj_tp 1 without A218, which gives a row in
// OutsideAdjustmentWithoutAppointment, gives none here, and only the settlement row before the
// notice stays.
TEST_P(A100Relation, RulesInOrder) {
    const RelCase& c = GetParam();
    expectRows(UDF_RepRel_A100, c);
    // The notice is shown exactly when its row is written, and ends the check.
    const bool notice = !c.rows.empty() && c.rows.back() == "83|A100|" + Notice;
    // infos() must hold the notice alone when the last expected row is the notice, and nothing in
    // every other case.
    EXPECT_EQ(infos(), notice ? Rows{Notice} : Rows{});
}

// ComputationDiffers worked through: the total burden of 10,000,000 is compared with bepay_tx_tot
// 10,000,000 plus exmpt_add_pay 1, giving 10,000,001. FallbackKeepsEarlierRows stores revn as
// '12a' in bnak1751, so the fallback row comes after the unknown-code row.
// NoRevenueAgainstNegativeTotal shows that revenue of 0 raises no row, neither against a total of
// -500 nor for the lack of business lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, A100Relation,
    ::testing::Values(
        RelCase{"Clean", clean(), {}, {}},
        RelCase{"UnknownBusinessCode",
                {a100(), a101(), a111("000001", "000001", "1200000000"), a111("999999", "", "1200000000")},
                {{"main_busntp_cd", "000001"}},
                {Common + "주업종코드(000001)는 없는 코드입니다."}},
        RelCase{"KindSixtyWithoutBusinessIsNotLookedUp",
                {a100({{"corp_kd_cd", "60"}}), a101(), a111("000001", "999999", "1200000000"),
                 a111("999999", "", "1200000000")},
                {{"main_busntp_cd", "999999"}},
                {}},
        RelCase{"YearEndsBeforeDecember2003",
                clean(),
                {{"busn_year_fr_dt", "20030101"}, {"busn_year_to_dt", "20031230"}},
                {Common + "사업년도 시작/종료은 '2003년 12월'이후만 가능합니다."}},
        RelCase{"LargestRevenueOfOtherBusiness",
                {a100(), a101(), a111("000001", "292100", "200000000"), a111("000002", "251000", "1000000000"),
                 a111("000011", "999000", "5000000000"), a111("999999", "", "1200000000")},
                {},
                {Common + "주업종코드(292100)가 A111(조정후수입금액명세서) 서식의 수입금액이 가장 큰 업종의 "
                          "표준소득율번호(251000)와 일치하지 않습니다."}},
        RelCase{"NoRevenueLine",
                {a100(), a101(), a111("999999", "", "1200000000")},
                {},
                {Common + "주업종코드와 일치하는 A111(조정후수입금액명세서) 서식의 수입금액이 가장 큰 표준소득율번호가 "
                          "없거나, 서식이 없습니다."}},
        RelCase{"ForeignRegistrationOfGeneralType",
                clean(),
                {},
                {"83|A100|A100(법인세신고공통) 서식의 사업자등록번호 4번째의 2자리(84)가 '84'일 경우 "
                 "A100(법인세 신고공통)의 법인구분(1)은 '2:외국법인' 또는 '3:외투법인'입니다."},
                "",
                "81A100",
                "1018412345"},
        RelCase{"ForeignTypeWithoutForeignRegistration",
                clean({{"corp_tp_cd", "2"}}),
                {},
                {"83|A100|A100(법인세신고공통) 서식의 사업자등록번호 4번째의 2자리(81)가 '84'가 아닌 경우 "
                 "A100(법인세 신고공통)의 법인구분(2)은 '2:외국법인'이면 오류입니다."}},
        RelCase{"SettledBeforeYearEnd",
                clean({{"liquidt_dt", "20251230"}}),
                {},
                {Main81 + "결산확정일(20251230)은 A100(법인세 신고공통)의 사업년도(종료일자)(20251231)보다 크거나 같아야 합니다."}},
        RelCase{"ShareChangesWithoutStatement",
                clean({{"stk_trns_fg", "1"}}),
                {},
                {ShareHead + "84A131(주식등변동상황명세서_자본금변동상황) 서식을 신고해야 합니다.",
                 ShareHead + "83A131(주식등변동상황명세서_기본사항) 서식을 신고해야 합니다.",
                 ShareHead + "85A131(주식등변동상황명세서_주식수변동상황) 서식을 신고해야 합니다."}},
        RelCase{"ShareChangesDeniedWithCapitalPartEndTheCheck",
                {a100({{"liquidt_dt", "20251230"}, {"adj_tp", "1"}}), a101({{"bal_pay_tx", "1"}}),
                 a111("000001", "292100", "1200000000"), a111("999999", "", "1200000000"), {"84A131", {}}},
                {},
                {Main81 + "결산확정일(20251230)은 A100(법인세 신고공통)의 사업년도(종료일자)(20251231)보다 크거나 같아야 합니다.",
                 "83|A100|" + Notice}},
        RelCase{"FlagsWithoutSchedules",
                clean({{"defr_submit_fg", "1"}, {"invtasst_submit_fg", "1"}, {"bk_edps_fg", "1"}}),
                {},
                {Main + "감가상각방법제출여부가 '1(여)'이면 A176(감가상각방법신고서,내용연수신고서) 서식을 신고해야 합니다.",
                 Main + "재고자산등제출여부가 '1(여)'이면 A177(재고자산등(채권등의보유기간계산)평가방법신고서) 서식을 신고해야 합니다.",
                 Main + "장부전산화여부가 '1(여)'이면 A130(전산조직운용명세서) 서식을 신고해야 합니다."}},
        RelCase{"RefundOfAKindWithoutIt",
                clean({{"wroff_ddct_rfnd_fg", "1"}, {"corp_kd_cd", "40"}}),
                {},
                {"83|A100|83A100(법인세과세표준및세액신고서) 서식에서 결손금소급공제 법인세환급신청이(1) '여'일 경우"
                 "법인종류별 구분(40)은 [주권상장중소(11), 협회등록중소(21), 기타중소(30), 비영리중소(60)]중 선택해야 합니다."}},
        RelCase{"RefundWithoutApplication",
                clean({{"wroff_ddct_rfnd_fg", "1"}}),
                {},
                {Main + "결손금소득공제신청여부가 '1(여)'이면 A170(소급공제법인세액환급신청서) 서식을 신고해야 합니다."}},
        RelCase{"RevenueTotalMissing",
                {a100(), a101(), a111("000001", "292100", "1200000000")},
                {},
                {Main + "수입금액과 일치하는 A111(조정후수입금액명세서) 서식의 수입금액합계가 없거나, 서식이 없습니다."}},
        RelCase{"RevenueDiffers",
                {a100(), a101(), a111("000001", "292100", "1200000000"), a111("999999", "", "1100000000")},
                {},
                {Main + "수입금액(1,200,000,000)이 A111(조정후수입금액명세서) 서식의 수입금액합계(1,100,000,000)와 "
                        "일치하지 않습니다."}},
        RelCase{"NoRevenueAgainstNegativeTotal",
                {a100({{"revn", "0"}}), a101(), a111("999999", "", "-500")},
                {},
                {}},
        RelCase{"OutsideAdjustmentWithoutAppointment",
                clean({{"adj_tp", "1"}}),
                {},
                {Main + "조정구분이 '1(외부조정)'이면 A218(조정반지정(변경지정)신청서) 서식을 신고해야 합니다."}},
        RelCase{"ComputationDiffers",
                clean({}, {{"tot_calcul_tx", "9999999"}, {"exmpt_add_pay", "1"}}),
                {},
                {Main + "법인세_산출세액(10,000,000)이 A101(법인세과세표준및세액조정계산서) 서식의 산출세액_합계(9,999,999)과 "
                        "일치하지 않습니다.",
                 Main + "법인세_총부담세액(10,000,000)이 A101(법인세과세표준및세액조정계산서) 서식의 "
                        "납부할세액_가감계 + 납부할세액_감면분추가납부 (10,000,001)와 일치하지 않습니다."}},
        RelCase{"WithoutComputationNothingToCompare",
                {a100(), a111("000001", "292100", "1200000000"), a111("999999", "", "1200000000")},
                {},
                {}},
        RelCase{"FallbackKeepsEarlierRows",
                clean(),
                {{"main_busntp_cd", "000001"}},
                {Common + "주업종코드(000001)는 없는 코드입니다.",
                 "83|A100|A100(법인세과세표준및세액신고서) 서식의 서식간 오류점검 중 예외적인 오류가 발생했습니다. "
                 "다온원으로 통보한 후 조치를 받으시기 바랍니다."},
                "update bnak1751 set revn = '12a'"}),
    relCaseName);

// Each line of the notice is padded to 81 bytes of its code-page-949 form.
TEST(A100Notice, LinesOf81Bytes) {
    // Walks the six \r-separated lines; from moves past each separator.
    size_t from = 0;
    for (int line = 0; line < 6; ++line) {
        const size_t end = Notice.find('\r', from);
        const std::string text = Notice.substr(from, end == std::string::npos ? std::string::npos : end - from);
        // The line at index 4 is the empty one between \r\r, so its length is 0; every other line
        // is padded to 81 bytes in its code-page-949 form.
        EXPECT_EQ(zur::cp949::byteLength(text), line == 4 ? 0u : 81u) << line;
        // After the last line, find returns npos and npos + 1 wraps to 0, a value that is never
        // read because the loop stops after six lines.
        from = end + 1;
    }
}

}  // namespace
