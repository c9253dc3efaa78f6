// Relation checks of the share statements A131 and A132: the tax agent against the header, the
// business years of the B records, share counts and ratios with their tolerance, transfers
// against the decreases of A131, transfer dates, end dates stored with blanks or a leading
// zero, and the fallback rows.
#include "tests/relation/RelationFixture.h"

namespace {

// Fallback text appended to a form prefix in the one row expected when the check fails on
// unconvertible data.
const std::string Tail = "서식간 오류점검 중 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";
// Form prefixes for the capital and share-count parts of A131 and for the common header A100; the
// expected rows are built from them.
const std::string Capital = "A131(주식등변동상황명세서_자본금변동상황) 서식의 ";
const std::string Shares = "A131(주식등변동상황명세서_주식수변동상황) 서식의 ";
const std::string Common = "A100(법인세신고공통) 서식의 ";
// Header agent values passed to each case; recordA carries the same agent code 123456 and business
// number 1234567890, so the agent rules pass unless a case overrides them.
const Values Agent = {{"agent_cd", "123456"}, {"agent_busnid", "1234567890"}};

// The A record of A131 or A132. submit_user_tp "1" turns on the agent comparison:
// AgentRulesOnlyForATaxAgent sets "2" with a mismatched agent code and expects no row.
TRec recordA(const char* kind, const Values& over = {}) {
    return {kind, with({{"agent_cd", "123456"}, {"submit_user_tp", "1"}, {"submit_busnid", "1234567890"}}, over)};
}
// B record with a business year and share counts: 600 ordinary plus 200 preferred make 800 at the
// start, and 700 plus 300 make 1,000 at the end.
TRec capital(const char* from, const char* to, const Values& over = {}) {
    return {"84A131", with({{"busn_year_fr_dt", from}, {"busn_year_to_dt", to}, {"tot_stk_qty_init_ord", "600"},
                            {"tot_stk_qty_init_pre", "200"}, {"tot_stk_qty_end_ord", "700"}, {"tot_stk_qty_end_pre", "300"}},
                           over)};
}
// C totals line (seqno 000001) for the year ending on `to`. The counts 800 and 1,000 match
// capital(), and the rates are stored in hundredths of a percent, so 10000 is 100 % and 9989 is
// reported as 99.89.
TRec shareTotals(const char* to, const Values& over = {}) {
    return {"85A131", with({{"seqno", "000001"}, {"gicho_jusik", "800"}, {"gicho_rate_t", "10000"}, {"gimal_jusik", "1000"},
                            {"gimal_rate_t", "10000"}, {"busn_year_to_dt", to}},
                           over)};
}
// Clean A131 filing: A record, one year from 20250101 to 20251231, and its totals line; the totals
// argument overrides only that line.
std::vector<TRec> holdings(const Values& totals = {}) {
    return {recordA("83A131"), capital("20250101", "20251231"), shareTotals("20251231", totals)};
}

// A132: two transfers of 200 and 300 shares by one shareholder, whose decrease by transfer
// on A131 is 500.
TRec transfer(const char* date, const char* count, const char* taker = "8001011234567") {
    // Transfer line of A132 for one taker; the transfer rule totals these counts per taker and
    // year end.
    return {"85A132", {{"busnid_taker", taker}, {"trns_dt", date}, {"trns_stk_cnt", count}, {"busn_year_to_dt", "20251231"}}};
}
// A131 line with the decrease by transfer dec1 for one holder; the shares held per taker on A132
// must equal it, so the default 500 is 200 plus 300.
TRec decrease(const char* count, const char* who = "8001011234567") {
    return {"85A131", {{"seqno", "000002"}, {"content_tp_corp", "3"}, {"stk_stkh_tp", "1"}, {"stk_busnid_resid", who},
                       {"dec1", count}, {"busn_year_to_dt", "20251231"}}};
}
// Clean A132 filing. rtn_trns_cnt is the reported number of transfers; "0" gives the row saying
// A132 cannot be filed, even though transfer lines are present.
std::vector<TRec> transfers(const char* count = "2", const std::vector<TRec>& More = {}) {
    std::vector<TRec> r = {recordA("83A132"),
                           {"84A132", {{"busn_year_fr_dt", "20250101"}, {"busn_year_to_dt", "20251231"}, {"rtn_trns_cnt", count}}},
                           transfer("20250101", "200"), transfer("20251231", "300"), decrease("500")};
    r.insert(r.end(), More.begin(), More.end());
    return r;
}

// Builds an expected ratio row. For the start ratio it adds a blank after the year text, giving
// two spaces before the item, and uses the start column names; the counts come already formatted,
// e.g. "1,000".
std::string ratioRow(const char* item, const char* rate, const char* shares, const char* preferred, const char* ordinary,
                     bool start) {
    return std::string("85|A131|") + Shares + "사업연도_종료일자(20251231)일때의 " + (start ? " " : "") + item + "(" + rate + "%)이 " +
           (start ? "기초주식수(" : "기말주식수(") + shares + ") / ( " + Capital +
           (start ? "당기초_총발행주식수_우선주(" : "당기말_총발행주식수_우선주(") + preferred + ") + " +
           (start ? "당기초_총발행주식수_보통주(" : "당기말_총발행주식수_보통주(") + ordinary + ") ) x 100 ±0.1(허용오차)과 일치하지 않습니다.";
}

// Fixtures for the parameterised cases; RelationTest supplies store, check and the expected-row
// comparison.
class A131Relation : public RelationTest {};
class A132Relation : public RelationTest {};

TEST_P(A131Relation, AgainstTheHeaderAndItsParts) { expectRows(UDF_RepRel_A131, GetParam()); }
TEST_P(A132Relation, AgainstTheHeaderAndA131) { expectRows(UDF_RepRel_A132, GetParam()); }

// The tolerance is ±0.1 %, i.e. 10 stored units: 9990 and 10010 pass against 10000, while 9989 and
// 10020 fail. YearWithoutItsTotalsLine pairs the year with no totals line, so both sums are
// compared against 0. End dates stored with blanks or a leading zero still pair the records.
INSTANTIATE_TEST_SUITE_P(
    Cases, A131Relation,
    ::testing::Values(
        RelCase{"Clean", holdings(), Agent, {}},
        RelCase{"AgentDiffers", {recordA("83A131", {{"agent_cd", "999999"}, {"submit_busnid", "1111111111"}}), capital("20250101", "20251231"),
                                 shareTotals("20251231")},
                Agent,
                {"83|A131|A131(주식등변동상황명세서_기본사항) 서식의 세무대리인관리번호(999999)와 " + Common +
                     "세무대리인관리번호(123456)가 일치하지 않습니다.",
                 "83|A131|A131(주식등변동상황명세서_기본사항) 서식의 제출자_사업자등록번호(1111111111)가 " + Common +
                     "세무대리인_사업자등록번호(1234567890)와 일치하지 않습니다."}},
        RelCase{"AgentRulesOnlyForATaxAgent", {recordA("83A131", {{"agent_cd", "999999"}, {"submit_user_tp", "2"}}),
                                               capital("20250101", "20251231"), shareTotals("20251231")},
                Agent, {}},
        RelCase{"WithoutAAndB", {shareTotals("20251231")}, Agent,
                {"83|A131|A131(주식등변동상황명세서) 서식의 A레코드(83A131)가 입력되지 않았습니다.",
                 "83|A131|A131(주식등변동상황명세서) 서식의 B레코드(84A131)가 입력되지 않았습니다."}},
        // The B records are taken by their end dates, whatever their order in the file.
        RelCase{"TwoYearsFirstStartAndLastEnd",
                {recordA("83A131"), capital("20250101", "20251230"), capital("20240101", "20241231"), shareTotals("20241231"),
                 shareTotals("20251230")},
                Agent,
                {"84|A131|" + Capital + "첫번째 사업연도시작일자(20240101)가  " + Common + "사업연도시작일자(20250101)와 일치하지 않습니다.",
                 "84|A131|" + Capital + "마지막 사업연도종료일자(20251230)가  " + Common + "사업연도종료일자(20251231)와 일치하지 않습니다."}},
        RelCase{"YearWithoutItsTotalsLine", {recordA("83A131"), capital("20250101", "20251231"), shareTotals("20241231")}, Agent,
                {"85|A131|A131(주식등변동상황명세서) 서식의 C레코드(85A131)가 입력되지 않았습니다.",
                 "84|A131|" + Capital + "사업연도_종료일자(20251231)일때의  당기초_총발행주식수_보통주(600) + 당기초_총발행주식수_우선주(200)가 " +
                     Shares + "기초주식수_합계(0)와 일치하지 않습니다.",
                 "84|A131|" + Capital + "사업연도_종료일자(20251231)일때의  당기말_총발행주식수_보통주(700) + 당기말_총발행주식수_우선주(300)가 " +
                     Shares + "기말주식수_합계(0)와 일치하지 않습니다."}},
        RelCase{"RatiosWithinTheTolerance", holdings({{"gicho_rate_t", "9990"}, {"gimal_rate_t", "10010"}}), Agent, {}},
        RelCase{"RatiosOutsideTheTolerance", holdings({{"gicho_rate_t", "9989"}, {"gimal_rate_t", "10020"}}), Agent,
                {ratioRow("기초지분율", "99.89", "800", "200", "600", true), ratioRow("기말지분율", "100.2", "1,000", "300", "700", false)}},
        // Both counts come before both ratios.
        RelCase{"EndSharesBeforeStartRatio", holdings({{"gicho_rate_t", "9989"}, {"gimal_jusik", "1001"}}), Agent,
                {"84|A131|" + Capital + "사업연도_종료일자(20251231)일때의  당기말_총발행주식수_보통주(700) + 당기말_총발행주식수_우선주(300)가 " +
                     Shares + "기말주식수_합계(1,001)와 일치하지 않습니다.",
                 ratioRow("기초지분율", "99.89", "800", "200", "600", true)}},
        // 53 / 100 x 100 x 10 comes out just below 530 in extended precision and is cut to 529,
        // so a stated 53.1 % (531) lies outside the tolerance.
        RelCase{"RatioAsTheQuotientGivesIt",
                {recordA("83A131"), capital("20250101", "20251231", {{"tot_stk_qty_init_ord", "100"}, {"tot_stk_qty_init_pre", "0"}}),
                 shareTotals("20251231", {{"gicho_jusik", "53"}, {"gicho_rate_t", "5310"}})},
                Agent,
                {"84|A131|" + Capital + "사업연도_종료일자(20251231)일때의  당기초_총발행주식수_보통주(100) + 당기초_총발행주식수_우선주(0)가 " +
                     Shares + "기초주식수_합계(53)와 일치하지 않습니다.",
                 ratioRow("기초지분율", "53.1", "53", "0", "100", true)}},
        RelCase{"NoSharesAtTheStartNoRatio",
                {recordA("83A131"), capital("20250101", "20251231", {{"tot_stk_qty_init_ord", "0"}, {"tot_stk_qty_init_pre", "0"}}),
                 shareTotals("20251231", {{"gicho_jusik", "0"}, {"gicho_rate_t", "5"}})},
                Agent, {}},
        RelCase{"EndDateStoredWithBlanksOrALeadingZero", holdings(), Agent, {},
                "update bnak1982 set busn_year_to_dt = ' 020251231 '"},
        RelCase{"Fallback", holdings(), Agent, {"83|A131|A131(주식등변동상황명세서) 서식의 " + Tail},
                "update bnak1784 set tot_stk_qty_init_ord = 'x'"}),
    relCaseName);

// Transfers are compared only for holders who have A132 lines: a holder with a decrease of 700 and
// no transfers gives no row. An empty transfer date gives no row, while 20260101 does.
INSTANTIATE_TEST_SUITE_P(
    Cases, A132Relation,
    ::testing::Values(
        RelCase{"Clean", transfers(), Agent, {}},
        RelCase{"AgentDiffers", [] {
                    // Starts from the clean filing and replaces only element 0, the A record, so
                    // the B and C records stay valid and only the agent rows are expected.
                    std::vector<TRec> r = transfers();
                    r[0] = recordA("83A132", {{"agent_cd", "999999"}, {"submit_busnid", "1111111111"}});
                    return r;
                }(),
                Agent,
                {"83|A132|A132(주식,출자지분양도명세서_기본사항) 서식의 세무대리인관리번호(999999)와 " + Common +
                     "세무대리인관리번호(123456)가 일치하지 않습니다.",
                 "83|A132|A132(주식,출자지분양도명세서_기본사항) 서식의 제출자_사업자등록번호(1111111111)가 " + Common +
                     "세무대리인_사업자등록번호(1234567890)와 일치하지 않습니다."}},
        RelCase{"WithoutItsParts", {decrease("500")}, Agent,
                {"83|A132|A132(주식,출자지분양도명세서) 서식의 A레코드(83A132)가 입력되지 않았습니다.",
                 "83|A132|A132(주식,출자지분양도명세서) 서식의 B레코드(84A132)가 입력되지 않았습니다.",
                 "83|A132|A132(주식,출자지분양도명세서) 서식의 C레코드(85A132)가 입력되지 않았습니다."}},
        RelCase{"NoTransfersReported", transfers("0"), Agent,
                {"83|A132|A132(주식,출자지분양도명세서_법인사항) 서식의 사업연도_종료일자(20251231)일때의 양도사항건수(0)가 '0'일 경우 "
                 "A132(주식,출자지분양도명세서) 서식을 신고할 수 없습니다."}},
        RelCase{"TransfersDifferFromTheDecrease", transfers("2", {decrease("700", "7001011234567"), transfer("20250601", "100", "7001011234567")}),
                Agent,
                {"83|A132|A131(주식등변동상황명세서) 서식의 사업연도_종료일자(20251231)일때의 사업자(주민)등록번호(7001011234567)의 "
                 "양도주식수(700)와 A132(주식,출자지분양도명세서) 서식의 주식수(출자좌수)(100)가 일치하지 않습니다."}},
        RelCase{"DecreaseWithoutTransfersNotCompared", transfers("2", {decrease("700", "7001011234567")}), Agent, {}},
        RelCase{"TransferDateOutsideTheYear", transfers("2", {transfer("20260101", "0", "1"), transfer("", "0", "1")}), Agent,
                {"83|A132|A132(주식,출자지분양도명세서) 서식의 사업연도_종료일자(20251231)일때의 양도일자(20260101)는 "
                 "사업연도_시작일(20250101)과 사업연도_종료일(20251231)사이에 있어야 합니다."}},
        RelCase{"EndDatesStoredWithBlanksOrALeadingZero", transfers(), Agent,
                {"83|A132|A131(주식등변동상황명세서) 서식의 사업연도_종료일자(20251231)일때의 사업자(주민)등록번호(8001011234567)의 "
                 "양도주식수(400)와 A132(주식,출자지분양도명세서) 서식의 주식수(출자좌수)(500)가 일치하지 않습니다."},
                "update bnak1982 set busn_year_to_dt = '020251231', dec1 = 400; "
                "update bnak1983 set busn_year_to_dt = ' 20251231'"},
        RelCase{"Fallback", transfers(), Agent, {"83|A132|A132(주식,출자지분양도명세서) 서식의 " + Tail},
                "update bnak1983 set trns_stk_cnt = 'x'"}),
    relCaseName);

}  // namespace
