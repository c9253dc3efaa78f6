// Relation check of the faithful-filing return A260 against its source forms: every form
// agreeing, every rule failing once against missing forms and once against present ones
// (the financial income statement, A259, A133's codes, A159), the share-change notice shown
// in a box, and the fallback row.
#include "tests/relation/RelationFixture.h"

namespace {

const std::string A260 = "83|A260|A260(성실중소법인_과세표준및세액신고서) 서식의 ";
const std::string Tail = "서식관련 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// Revenue 1,000, net income 500, adjustments 300 and 100, no credits, penalties or
// withholding, no share changes.
TRec faithful(const Values& over = {}) {
    return {"83A260", with({{"revn", "1000"}, {"netpl", "500"}, {"adjamt_prof", "300"}, {"adjamt_loss", "100"}, {"stk_trns_fg", "2"},
                            {"file_fg", "N"}},
                           over)};
}
TRec a102(const char* gubun, const char* amount) { return {"83A102", {{"gubun", gubun}, {"seqno", "999999"}, {"amt", amount}}}; }
// The source forms agreeing with faithful().
std::vector<TRec> sources() {
    return {{"83A111", {{"seqno", "999999"}, {"revn_tot_b", "1000"}}}, {"83A115", {{"b_s1amt82", "500"}, {"b_s1amt81", "300"}}}, a102("1", "300"),
            a102("2", "100")};
}
std::vector<TRec> faithfulReturn(const Values& over = {}, const std::vector<TRec>& more = {}) {
    std::vector<TRec> r = {faithful(over)};
    for (const auto& s : sources()) r.push_back(s);
    r.insert(r.end(), more.begin(), more.end());
    return r;
}
RelCase faithfulCase(const char* name, std::vector<TRec> records, Values header, Rows rows, const char* after = "") {
    return RelCase{name, std::move(records), std::move(header), std::move(rows), after, "81A260"};
}

const std::string ShareHead = A260 + "주식변동여부가 '1(여)'이고, 주식변동자료 매체로 제출여부가 'N(부)'이면 ";

class A260Relation : public RelationTest {};
TEST_P(A260Relation, AgainstItsSourceForms) { expectRows(UDF_RepRel_A260, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, A260Relation,
    ::testing::Values(
        faithfulCase("Clean", faithfulReturn(), {}, {}),
        faithfulCase(
            "EachRuleAgainstMissingForms",
            {faithful({{"revn", "1001"}, {"netpl", "501"}, {"adjamt_prof", "299"}, {"adjamt_loss", "101"}, {"donation_over_amt", "5"},
                       {"carried_wroff", "7"}, {"ddct_tx", "9"}, {"exmpt_addpay_tx", "4"}, {"prpaid_tx_withhd_tx", "-50"}, {"pnlt_tx", "3"},
                       {"spclvat_pnlt_tx", "2"}, {"stk_trns_fg", "1"}, {"file_fg", ""}}),
             {"83A111", {{"seqno", "999999"}, {"revn_tot_b", "1000"}}}, {"83A115", {{"b_s1amt82", "500"}, {"b_s1amt81", "300"}}},
             a102("1", "300"), a102("2", "100")},
            {},
            {A260 + "수입금액(1,001)은 A111(조정후수입금액명세서(17호))서식의 코드(99)수입금액 합계의 항목(4)계 (1,000) 와 일치하여야합니다.",
             A260 + "결산서상당기순손익(501)은 표준손익계산서(3호3)의 당기순손익(500) 과 일치하여야합니다.",
             A260 + "소득금액조정_익금산입(299)은 표준손익계산서(3호3)의 법인세비용(300) 보다 크거나 같아야합니다.",
             A260 + "소득금액조정_익금산입(299)은 소득금액조정합계표(15호)의 익금산입금및손금불산입의 금액(2)(300) 와 일치하여야합니다.",
             A260 + "소득금액조정_손금산입(101)은 소득금액조정합계표(15호)의 손금산입금및익금불산입의 금액(5)(100) 와 일치하여야합니다.",
             A260 + "기부금 한도초과액(5) > 0 인 경우 기부금 조정명세서 서식이 반드시 있어야합니다.",
             A260 + "이월결손금(7)은 자본금과적립금조정명세서(갑)의 항목(11) 이월결손금_감소내역_당기공제액의 합계(0) 와 일치하여야합니다.",
             A260 + "공제세액(9) > 0 인 경우 성실중소법인 공제세액 계산서 서식이 반드시 있어야합니다.",
             A260 + "감면분추가납부세액(4) > 0 인 경우 성실중소법인 공제세액 계산서 서식이 반드시 있어야합니다.",
             "83|A260|A101(법인세과세표준및세액조정계산서) 서식의 원천납부세액 이 '0' 보다 클 경우 A159(원천납부세액명세서(갑)), "
             "A160(원천납부세액명세서(을)) 서식 중 하나 이상 존재 해야합니다.",
             "83|A260|A101(법인세과세표준및세액조정계산서) 서식의 원천납부세액(-50)이 A159(원천납부세액명세서(갑)) 서식의 법인세 합계(0) + "
             "A160(원천납부세액명세서(을)) 서식의 법인세 합계(0) 와 일치하지 않습니다.",
             A260 + "가산세액(3) > 0 인 경우 가산세액계산서 서식이 반드시 있어야합니다.",
             A260 + "[토지등양도소득에대한법인세계산]가산세액(2) > 0 인 경우 가산세액계산서 서식이 반드시 있어야합니다.",
             ShareHead + "84A131(주식등변동상황명세서_자본금변동상황) 서식을 신고해야 합니다.",
             ShareHead + "83A131(주식등변동상황명세서_기본사항) 서식을 신고해야 합니다.",
             ShareHead + "85A131(주식등변동상황명세서_주식수변동상황) 서식을 신고해야 합니다."}),
        // A financial corporation's statement; a revenue of 0 against a negative A111 total; A259,
        // A133 and A159 present and differing; withholding of 0 against A159's total.
        faithfulCase("AgainstPresentForms",
                     {faithful({{"revn", "0"}, {"ddct_tx", "9"}, {"exmpt_addpay_tx", "4"}, {"pnlt_tx", "3"}, {"spclvat_pnlt_tx", "2"}}),
                      {"83A111", {{"seqno", "999999"}, {"revn_tot_b", "-5"}}}, {"83A116", {{"b_s2amt73", "500"}, {"b_s2amt72", "300"}}},
                      a102("1", "300"), a102("2", "100"), {"83A259", {{"ddct_tx_tot_tot", "8"}}},
                      {"83A133", {{"gb_cd", "53"}, {"calcul_tx", "1"}}}, {"83A133", {{"gb_cd", "21"}, {"calcul_tx", "4"}}},
                      {"83A159", {{"seqno", "999999"}, {"corptx", "6"}}}},
                     {{"main_busntp_cd", "651000"}},
                     {A260 + "공제세액(9)은 성실중소법인 공제세액 계산서의 1.공제세액합계표_(라)공제세액_(6)합계(8) 와 일치하여야합니다.",
                      "83|A260|A101(법인세과세표준및세액조정계산서) 서식의 원천납부세액(0)이 A159(원천납부세액명세서(갑)) 서식의 법인세 합계(6) + "
                      "A160(원천납부세액명세서(을)) 서식의 법인세 합계(0) 와 일치하지 않습니다.",
                      A260 + "가산세액(3)은 가산세액계산서(9호)의 코드(21)합계의 항목(6)가산세액(4) 와 일치하여야합니다.",
                      A260 + "[토지등양도소득에대한법인세계산]가산세액(2)은 가산세액계산서(9호)의 코드(53)합계의 항목(6)가산세액(1) 와 일치하여야합니다."}),
        faithfulCase("AdjustmentsWithoutA102", without(faithfulReturn(), {"83A102"}), {},
                     {A260 + "소득금액조정_익금산입(300)이나 소득금액조정_손금산입(100)이 있는 경우 소득금액조정합계표(15호)는 반드시 있어야합니다."}),
        // Only an additions total: the deductions are not compared.
        faithfulCase("OnlyAdditionsTotal", faithfulReturn({{"adjamt_loss", "7"}}), {}, {}, "delete from bnak1753 where gubun = '2'"),
        faithfulCase("SharesOnMediaNotAsked", faithfulReturn({{"stk_trns_fg", "1"}, {"file_fg", "Y"}}), {}, {}),
        faithfulCase("Fallback", faithfulReturn(), {}, {"83|A260|83A260(법인세과세표준및세액신고서) 서식의 " + Tail},
                     "update bnak2161 set netpl = 'x'")),
    relCaseName);

// No share changes while their capital-change part is filed: the notice is shown in a box
// and is the row.
using A260Notice = RelationTest;

TEST_F(A260Notice, ShownAndWritten) {
    const TKeys keys = storeCase(faithfulCase("Notice", faithfulReturn({}, {{"84A131", {}}}), {}, {}));
    EXPECT_FALSE(check(UDF_RepRel_A260, keys, "A260"));
    ASSERT_EQ(infos().size(), 1u);
    EXPECT_EQ(errorRows(), Rows{"83|A260|" + infos().front()});
    EXPECT_EQ(infos().front().rfind("신고서상「주식변동여부」를 ‘부’로 체크하시면", 0), 0u);
}

}  // namespace
