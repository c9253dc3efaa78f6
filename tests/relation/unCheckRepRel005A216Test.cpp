// Relation checks of A217 (pages against A216), A218 (the outside adjuster against the team's
// chief and members), A220 (year-months, refund and interest) and A223 (five amounts on A108),
// with the cases that test nothing and the fallback rows.
#include "tests/relation/RelationFixture.h"

namespace {

const std::string Tail = "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";
const std::string A217 = "83|A217|A217(국외출자자명세서) 서식의 ";
const std::string A218 = "83|A218|A218(조정반지정서(변경지정)신청서) 서식의 ";
// This prefix has no leading code, so each expected row adds its own: the refund row gets 83 and
// the interest row gets 84, although both concern 84A220 lines.
const std::string A220 = "|A220|A220(사실과다른회계처리과다납부금액세액공제명세서) 서식의 ";
const std::string A223 = "83|A223|A223(문화사업준비금명세서) 서식의 ";

// A216 and A217 are matched by page number, so the order of their records does not matter.
TRec sheet(const char* page, const char* name) { return {"83A216", {{"page", page}, {"trade_nm", name}}}; }
TRec investment(const char* page, const char* name) { return {"83A217", {{"page", page}, {"d_trade_nm", name}}}; }

// An outside adjustment by adjuster 000123 (1234567890) of team 12345, its chief.
TRec adjustment(const Values& over = {}) {
    // adj_tp 1 with an adjuster number and business number; A218 must contain this pair as its
    // chief or as a member.
    return {"83A100", with({{"adj_tp", "1"}, {"outside_adj_team_no", "12345"}, {"outside_adjteam_mgmtno", "000123"},
                            {"outside_busnid", "1234567890"}},
                           over)};
}
TRec team(const Values& over = {}) {
    return {"83A218", with({{"assign_no", "12345"}, {"adj_chief_cntl_no", "000123"}, {"adj_chief_busnid", "1234567890"}}, over)};
}
TRec member(const char* cntl, const char* busnid) { return {"84A218", {{"seqno", "000001"}, {"adj_member_cntl_no", cntl}, {"adj_member_busnid", busnid}}}; }
// Moves the chief to another number, so adjuster 000123 can only be matched through a member.
const Values OtherChief = {{"adj_chief_cntl_no", "000999"}};
// Shared row for when neither the chief nor any member carries both of A100's numbers.
const std::string NotInTeam = "83|A218|A100(법인세과세표준및세액신고서) 서식의 외부_조정자관리번호(000123)/사업자등록번호(1234567890)와 일치하는 "
                              "A218(조정반지정서(변경지정)신청서) 서식의 대표자 또는 구성원의 관리번호/사업자등록번호가 없거나, 서식이 없습니다.";

// Deductions in 2023-01 and 2024-01, the business years of the interest, the refund of 500 and
// the interest of 30 on the last yearly amount.
TRec deductions(const Values& over = {}) {
    // Year-months in columns 1 and 2 only; a case can add later columns through the overrides.
    return {"83A220", with({{"seqno", "000001"}, {"year_adj_yymm_1", "202301"}, {"year_adj_amt_1", "100"}, {"year_adj_yymm_2", "202401"},
                            {"year_adj_amt_2", "100"}},
                           over)};
}
TRec interest(const char* seqno, const char* yymm, const char* amount = "0") {
    return {"84A220", {{"seqno", seqno}, {"rfnd_pnlt_busn_yymm", yymm}, {"rfnd_pnlt", amount}}};
}
// By default, there are two business years of interest (000001, 000002), which match the two
// year-months. The refund of 500 is at most A101's 600 and equals its 500. The interest total of
// 30 equals the totals line's year_adj_amt_2, the amount of the last year-month filled. Passing 0
// for the refund and the total gives no rows for them, as the cases using 0 show.
std::vector<TRec> credit(const Values& a220 = {}, const char* second = "202401", const char* refund = "500", const char* total = "30") {
    return {deductions(a220),
            {"83A220", {{"seqno", "999999"}, {"year_adj_amt_1", "10"}, {"year_adj_amt_2", "30"}}},
            interest("000001", "202301"),
            interest("000002", second),
            interest("999998", "", refund),
            interest("999999", "", total),
            {"83A101", {{"over_ass_rvs_ddct", "500"}, {"bal_bepay_tx_tot", "600"}}}};
}

TRec cultural(const Values& over = {}) {
    return {"83A223", with({{"comp_addup_amt", "1"}, {"lim_over_amt", "2"}, {"lowest_tx_apply", "3"}, {"loss_no_tot", "4"}, {"incm_adj_loss", "5"}},
                           over)};
}
// The oth_ columns mirror cultural()'s 1 to 5, so the default pair agrees.
TRec culturalA108(const Values& over = {}) {
    return {"83A108", with({{"oth_corp_cal", "1"}, {"oth_lim_over", "2"}, {"oth_lowest_tx_apply", "3"}, {"oth_loss_no_tot", "4"}, {"oth_loss_tot", "5"}},
                           over)};
}

class A217Relation : public RelationTest {};
class A218Relation : public RelationTest {};
class A220Relation : public RelationTest {};
class A223Relation : public RelationTest {};

TEST_P(A217Relation, PagesAgainstA216) { expectRows(UDF_RepRel_A217, GetParam()); }
TEST_P(A218Relation, OutsideAdjusterInTheTeam) { expectRows(UDF_RepRel_A218, GetParam()); }
TEST_P(A220Relation, YearMonthsRefundAndInterest) { expectRows(UDF_RepRel_A220, GetParam()); }
TEST_P(A223Relation, FiveAmountsOnA108) { expectRows(UDF_RepRel_A223, GetParam()); }

// Page 3 has no A216 page, so the row shows an empty page and name. alpha against Alpha is
// reported, which shows that the names are compared with letter case. A null page ends in the Tail
// row.
INSTANTIATE_TEST_SUITE_P(
    Cases, A217Relation,
    ::testing::Values(
        RelCase{"Clean", {sheet("2", "Beta"), sheet("1", "Alpha"), investment("1", "Alpha"), investment("2", "Beta")}, {}, {}},
        RelCase{"NameDiffersAndPageMissing", {sheet("1", "Alpha"), investment("1", "alpha"), investment("3", "Gamma")}, {},
                {A217 + "(1)페이지의 직접출자법인_현지법인명(alpha)과 A216(조세피난처과세조정판정명세서(갑)) 서식의 (1)페이지의 법인명(Alpha)이 일치하지 않습니다.",
                 A217 + "(3)페이지의 직접출자법인_현지법인명(Gamma)과 A216(조세피난처과세조정판정명세서(갑)) 서식의 ()페이지의 법인명()이 일치하지 않습니다."}},
        RelCase{"Fallback", {sheet("1", "Alpha"), investment("1", "Alpha")}, {}, {A217 + Tail}, "update bnak1975 set page = null"}),
    relCaseName);

// A member matches only with both its number and its business number. 1234567899 differs in the
// last digit and is rejected, so the team mismatch (54321 against 12345) and NotInTeam both
// appear. Without A218, the assign number prints as empty. adj_tp 2 gives no rows. Changing only
// the fourth digit of the business number to 8 also gives none, even without A218.
INSTANTIATE_TEST_SUITE_P(
    Cases, A218Relation,
    ::testing::Values(
        RelCase{"ChiefWithoutMembers", {adjustment(), team()}, {}, {}},
        RelCase{"Member", {adjustment(), team(OtherChief), member("000123", "1234567890")}, {}, {}},
        RelCase{"NeitherChiefNorMemberAndOtherTeam", {adjustment(), team(with(OtherChief, {{"assign_no", "54321"}})), member("000123", "1234567899")},
                {},
                {A218 + "지정번호(54321)가 A100(법인세과세표준및세액신고서) 서식의 조정반번호(12345)와 일치하지 않습니다.", NotInTeam}},
        RelCase{"WithoutA218", {adjustment()}, {},
                {A218 + "지정번호()가 A100(법인세과세표준및세액신고서) 서식의 조정반번호(12345)와 일치하지 않습니다.", NotInTeam}},
        RelCase{"OwnAdjustmentNotTested", {adjustment({{"adj_tp", "2"}})}, {}, {}},
        RelCase{"CorporateAdjusterNotTested", {adjustment({{"outside_busnid", "1238567890"}})}, {}, {}},
        RelCase{"Fallback", {adjustment(), team(OtherChief)}, {}, {A218 + Tail}, "drop table bnak1978"}),
    relCaseName);

// In StopsAtABlankYearMonth, the year-months count as two despite 202601 in column 4, which
// matches the two interest years. The count 2 against 3 business years is reported, and so is
// 202401 against 202402 at position 2. A refund of 700 is above A101's 600 and is reported. An
// interest total of 31 against the last yearly amount of 30 is reported under 84.
INSTANTIATE_TEST_SUITE_P(
    Cases, A220Relation,
    ::testing::Values(
        RelCase{"Clean", credit(), {}, {}},
        // Column 3 has an amount but no year-month: the list stops there, whatever follows.
        RelCase{"StopsAtABlankYearMonth", credit({{"year_adj_amt_3", "100"}, {"year_adj_yymm_4", "202601"}, {"year_adj_amt_4", "100"}}, "202401", "0", "0"), {},
                {}},
        RelCase{"ThreeYearsForTwoMonths", [] { auto r = credit({}, "202401", "0", "0"); r.push_back(interest("000003", "202501")); return r; }(), {},
                {"83" + A220 + "연도별 공제내역의 공제년월 수(2)와 환급가산금 계산의 사업연도 수(3)가 일치하지 않습니다."}},
        RelCase{"SecondYearDiffers", credit({}, "202402", "0", "0"), {},
                {"83" + A220 + "연도별 공제내역의 2번째 공제년월(202401)와 환급가산금 계산의 사업연도(202402)가 일치하지 않습니다."}},
        RelCase{"RefundAbovePayable", credit({}, "202401", "700"), {},
                {"83" + A220 + "일련번호가 '999998' 일때 환급할 세액(700)은 A101(법인세과세표준및세액조정신고서)서식의 코드49 차감납부할세액계(600)보다 "
                               "작거나 같아야 하고, 사실과 다른 회계처리경정세액공제(500)와 일치해야 합니다."}},
        RelCase{"InterestDiffersFromLastYear", credit({}, "202401", "500", "31"), {},
                {"84" + A220 + "일련번호가 '999999' 일때 환급가산금의 계 금액(31)은 항목2.연도별공제내역의 항목(8)환급가산금의 연도별공제금액의 "
                               "마지막 년월에 입력된 금액(30)과 일치해야 합니다."}},
        RelCase{"Fallback", credit(), {}, {"83" + A220 + Tail}, "update bnak1981 set rfnd_pnlt = 'x' where seqno = '999998'"}),
    relCaseName);

// The only changed column, oth_loss_no_tot, gives 4 against 7. With every A223 amount 0 or -4,
// nothing is compared, even though A108 still holds 1 to 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, A223Relation,
    ::testing::Values(
        RelCase{"Clean", {cultural(), culturalA108()}, {}, {}},
        RelCase{"NotDeductibleDiffers", {cultural(), culturalA108({{"oth_loss_no_tot", "7"}})}, {},
                {A223 + "손금불산입계(4)가 A108(특별비용조정명세서) 서식의 문화사업준비금_손금불산입계(7)와 일치하지 않습니다."}},
        RelCase{"NothingAbove0NotTested",
                {cultural({{"comp_addup_amt", "0"}, {"lim_over_amt", "0"}, {"lowest_tx_apply", "0"}, {"loss_no_tot", "-4"}, {"incm_adj_loss", "0"}}),
                 culturalA108()},
                {},
                {}},
        RelCase{"WithoutA108", {cultural()}, {},
                {A223 + "회사계상액, 한도초과액, 최저한세적용에따른손금부인액, 손금불산입계, 손금산입액과 일치하는 A108(특별비용조정명세서) 서식의 "
                        "문화사업준비금의 회사계상액, 한도초과액, 최저한세적용손금부인액, 손금불산입계, 손금산입계가 없거나, 서식이 없습니다."}},
        RelCase{"Fallback", {cultural(), culturalA108()}, {}, {A223 + Tail}, "update bnak1987 set comp_addup_amt = 'x'"}),
    relCaseName);

}  // namespace
