// The record checks of the holdings-change file (A, B and C records of data type 40) and the
// A record of the share-transfer file, one table of cases per record kind.
#include "stockcheck/core/StockChecks.h"
#include "tests/stockcheck/StockFixture.h"

using namespace stocktest;

namespace {

using RecordCheckTest = StockTest;

// The message expected when the check stops on an unreadable value, such as a non-numeric line
// kind or blank share counts. It is the only message in those cases.
const std::string Exception = "입력항목 중에서 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";

// Submitter kind 1 with an agent number of capital letters and digits. Both A-record checks pass
// these values unchanged, and each case alters only its listed fields.
const Values CleanA = {{"txoff_cd", "123"},        {"submit_dt", "20240315"},      {"submit_user_tp", "1"},
                       {"agent_cd", "A12345"},     {"submit_busnid", "1238112345"}, {"submit_trade_nm", "가나세무회계"},
                       {"submit_nm", "홍길동"},    {"submit_addr", "서울특별시 중구"}, {"submit_tel_no", "0212345678"},
                       {"use_hcd", "101"}};

}  // namespace

// The agent rules hang on the submitter kind. Kind 1 needs an agent number of capital letters and
// digits, trimmed of a leading blank first. Kind 2 needs it blank, and kind 3 is reported only as
// an unknown kind. A blank tax office and the telephone are not checked. 20230229 fails because
// 2023 is not a leap year.
TEST_F(RecordCheckTest, SubmitterRecordOfTheHoldingsFile) {
    runCheckCases("A40", CleanA, stock::UDF_RecCheck40A,
             {{"clean", {}, {}},
              {"tax office not digits", {{"txoff_cd", "12A"}}, {"세무서코드(12A)를 확인하십시오."}},
              {"blank tax office is not tested", {{"txoff_cd", ""}}, {}},
              {"no submission date", {{"submit_dt", ""}}, {"제출년월일이 입력되지 않았습니다."}},
              {"impossible submission date", {{"submit_dt", "20230229"}}, {"제출년월일(20230229)을 확인하십시오."}},
              {"taxpayer with an agent number", {{"submit_user_tp", "2"}},
               {"제출자 구분이 '2:납세자'인 경우 세무대리인관리번호는 공란이어야 합니다."}},
              {"taxpayer without agent number", {{"submit_user_tp", "2"}, {"agent_cd", ""}}, {}},
              {"submitter kind 3: no agent test", {{"submit_user_tp", "3"}}, {"제출자구분(3)을 확인하십시오."}},
              {"agent without number", {{"agent_cd", ""}},
               {"제출자 구분이 '1:세무대리인'인 경우 세무대리인관리번호를 반드시 입력하여야 합니다."}},
              {"agent number with a sign", {{"agent_cd", "A-123"}},
               {"세무대리인관리번호(A-123)가 올바르게 입력되지 않았습니다. \"-\" 기호나 특수문자는 허용하지 않습니다."}},
              {"agent number with a small letter", {{"agent_cd", "a12345"}},
               {"세무대리인관리번호(a12345)가 올바르게 입력되지 않았습니다. \"-\" 기호나 특수문자는 허용하지 않습니다."}},
              {"agent number with a leading blank is trimmed", {{"agent_cd", " 12345"}}, {}},
              {"no submitter number", {{"submit_busnid", ""}}, {"제출자_사업자등록번호가 입력되지 않았습니다."}},
              {"submitter number with a hyphen", {{"submit_busnid", "123-81-123"}},
               {"제출자_사업자등록번호(123-81-123)를 확인하십시오."}},
              {"names and address missing", {{"submit_trade_nm", ""}, {"submit_nm", ""}, {"submit_addr", ""}},
               {"제출자_상호가 입력되지 않았습니다.", "제출자_성명이 입력되지 않았습니다.", "제출자_주소가 입력되지 않았습니다."}},
              {"telephone is not tested", {{"submit_tel_no", "전화없음"}}, {}},
              {"other character code", {{"use_hcd", "102"}}, {"사용한 한글코드(102)를 확인하십시오."}}});
}

// The transfer file's A record runs on the same values. Only the three messages listed here differ
// from the holdings file's, in spacing or in the particle after the code.
TEST_F(RecordCheckTest, SubmitterRecordOfTheTransferFileChangesThreeTexts) {
    runCheckCases("A41", CleanA, stock::UDF_RecCheck41A,
             {{"clean", {}, {}},
              {"taxpayer with an agent number", {{"submit_user_tp", "2"}},
               {"제출자구분이 '2:납세자'인 경우 세무대리인관리번호는 공란이어야 합니다."}},
              {"agent without number", {{"agent_cd", ""}},
               {"제출자구분이 '1:세무대리인'인 경우 세무대리인관리번호를 반드시 입력하여야 합니다."}},
              {"other character code", {{"use_hcd", "102"}}, {"사용한 한글코드(102)을 확인하십시오."}}});
}

namespace {

// A balanced shareholder: 1,000 + 100 - 50 = 1,050 shares at the end. Lowering gimal_jusik to
// 1,049 draws the balance message, which lists every increase and decrease term.
const Values Holder = {{"txoff_cd", "123"},       {"seqno", "000003"},        {"rtn_busnid", "1238112345"},
                       {"content_tp_corp", "3"},  {"stk_stkh_tp", "1"},       {"stk_stkh_nm", "홍길동"},
                       {"stk_busnid_resid", "8001011234567"}, {"gicho_jusik", "1000"}, {"gicho_rate_t", "5000"},
                       {"inc1", "100"},           {"dec1", "50"},             {"gimal_jusik", "1050"},
                       {"gimal_rate_t", "5250"},  {"rtn_stkhld", "00"}};
// Laid over Holder, so the counts stay the shareholder's except gimal_jusik 7, which breaks the
// balance; the case still passing shows a total line skips it. Holder kind, name and relation are
// blanked, as a non-shareholder line requires.
const Values Total = {{"seqno", "000001"}, {"content_tp_corp", "1"}, {"stk_stkh_tp", ""}, {"stk_stkh_nm", ""},
                      {"stk_busnid_resid", "AAAAAAAAAAAAA"}, {"rtn_stkhld", ""}, {"gimal_jusik", "7"}};
// Also laid over Holder. With gimal_jusik 1,000 the subtotal fails the balance of 1,000 + 100 - 50
// = 1,050, unlike the total line.
const Values Subtotal = {{"seqno", "000002"}, {"content_tp_corp", "2"}, {"stk_stkh_tp", ""}, {"stk_stkh_nm", ""},
                         {"stk_busnid_resid", "BBBBBBBBBBBBB"}, {"rtn_stkhld", ""}};

}  // namespace

// Numbers starting with DDDDDDDDDD need holder kind 4, EEEEEEEEEE kind 5 and FFFFFFFFFF kind 6. A
// number of three characters fails and one of four passes. Holder kind 2 requires relation 09.
// Serials start at 000001 for the total, 000002 for the subtotal and 000003 for shareholders.
TEST_F(RecordCheckTest, ShareholderRecordOfTheHoldingsFile) {
    // An unknown line kind such as 4 is reported together with the blank-field, number and serial
    // rules, giving five messages in a fixed order. A non-numeric kind or blank start shares
    // instead stop the check with the Exception message alone.
    runCheckCases(
        "C40", Holder, stock::UDF_RecCheck40C,
        {{"clean shareholder", {}, {}},
         {"serial of five digits", {{"seqno", "00003"}}, {"일련번호(00003)를 확인하십시오."}},
         {"no corporation number", {{"rtn_busnid", ""}}, {"신고법인의 사업자등록번호가 입력되지 않았습니다."}},
         {"shareholder on serial 2", {{"seqno", "000002"}},
          {"내용구분(3)이 '3:주주(개별)'인 경우 일련번호(000002)는 '000003'부터입니다."}},
         {"shareholder without name", {{"stk_stkh_nm", ""}}, {"주주_성명(법인명)이 입력되지 않았습니다."}},
         {"holder kind 7", {{"stk_stkh_tp", "7"}}, {"주주_구분(7)은 없는 코드입니다."}},
         {"group number with kind 4 passes", {{"stk_busnid_resid", "DDDDDDDDDD001"}, {"stk_stkh_tp", "4"}, {"rtn_stkhld", "09"}}, {}},
         {"group number with kind 1",
          {{"stk_busnid_resid", "DDDDDDDDDD001"}},
          {"주주_주민(사업자)등록번호(DDDDDDDDDD001)가 'DDDDDDDDDD'로 시작하는 경우는 주주_구분(1)이 '4:개인단체' 이어야 합니다."}},
         {"foreign investor number with kind 1",
          {{"stk_busnid_resid", "EEEEEEEEEE001"}},
          {"주주_주민(사업자)등록번호(EEEEEEEEEE001)가 'EEEEEEEEEE'로 시작하는 경우는 주주_구분(1)이 '5:외국투자자' 이어야 합니다."}},
         {"foreign corporation number with kind 5",
          {{"stk_busnid_resid", "FFFFFFFFFF001"}, {"stk_stkh_tp", "5"}},
          {"주주_주민(사업자)등록번호(FFFFFFFFFF001)가 'FFFFFFFFFF'로 시작하는 경우는 주주_구분(5)이 '6:외국법인' 이어야 합니다."}},
         {"number of three characters", {{"stk_busnid_resid", "123"}}, {"주주_주민(사업자)등록번호(123)를 확인하십시오"}},
         {"number of four characters", {{"stk_busnid_resid", "1234"}}, {}},
         {"no relation", {{"rtn_stkhld", ""}}, {"주주(홍길동:8001011234567)의 지배주주와의관계가 입력되지 않았습니다."}},
         {"relation 10", {{"rtn_stkhld", "10"}}, {"주주(홍길동:8001011234567)의 지배주주와의관계(10)는 없는 코드입니다."}},
         {"corporate holder must be related as other", {{"stk_stkh_tp", "2"}},
          {"주주_구분(2)이 '2', '3', '4', '6' 인 경우 지배주주와의 관계(00)는 '09:기타'입니다."}},
         {"shares at the end do not balance", {{"gimal_jusik", "1049"}},
          {"기말주식수(1,049)가 기초주식수(1,000) + 변동(증가)주식{ 양수(100) + 유상증자(0) + 무상증자(0) + 상속(0) + "
           "증여(0) + 출자전환(0) + 기타(0) } - 변동(감소)주식{ 양도(50) + 상속(0) + 증여(0) + 감자(0) + 기타(0) } 와 "
           "일치하지 않습니다."}},
         {"year end not a date", {{"busn_year_to_dt", "20241301"}}, {"사업연도(종료일자)(20241301)을 확인하십시오."}},
         {"year end of zeros is not tested", {{"busn_year_to_dt", "00000000"}}, {}},
         {"line kind 4",
          {{"content_tp_corp", "4"}},
          {"내용구분(4)은 없는 코드입니다.", "내용구분(4)이 '3:주주(개별)'이 아닌 경우, 주주구분(1)은 공란이어야 합니다.",
           "내용구분(4)이 '3:주주(개별)'이 아닌 경우, 주주_성명(법인명)(홍길동)은 공란이어야 합니다.",
           "주주_주민(사업자)등록번호(8001011234567)를 확인하십시오",
           "내용구분(4)이 '2:소액주주소계'인 경우 일련번호(000003)는 '000002'입니다."}},
         {"line kind not a number ends the check", {{"content_tp_corp", "X"}}, {Exception}},
         {"blank shares end the check", {{"gicho_jusik", ""}}, {Exception}},
         {"total line skips the balance", Total, {}},
         {"total line on serial 2", with(Total, {{"seqno", "000002"}}),
          {"내용구분(1)이 '1:합계'인 경우 일련번호(000002)는 '000001'입니다."}},
         {"total line with a holder number", with(Total, {{"stk_busnid_resid", "BBBBBBBBBBBBB"}}),
          {"주주_주민(사업자)등록번호(BBBBBBBBBBBBB)를 확인하십시오"}},
         {"subtotal line is balanced too", with(Subtotal, {{"gimal_jusik", "1000"}}),
          {"기말주식수(1,000)가 기초주식수(1,000) + 변동(증가)주식{ 양수(100) + 유상증자(0) + 무상증자(0) + 상속(0) + "
           "증여(0) + 출자전환(0) + 기타(0) } - 변동(감소)주식{ 양도(50) + 상속(0) + 증여(0) + 감자(0) + 기타(0) } 와 "
           "일치하지 않습니다."}}});
}
