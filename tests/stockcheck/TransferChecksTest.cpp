// The record checks of the share-transfer file: the B record and the C record.
#include "stockcheck/core/StockChecks.h"
#include "tests/stockcheck/BusinessFiles.h"

using namespace stocktest;

namespace {

// Fixture whose BusinessFiles member supplies the base B and C records. Each case below changes
// only the named fields of one of those records.
class TransferChecksTest : public StockTest {
protected:
    BusinessFiles biz;
};

}  // namespace

// Each case gives a name, field changes and the messages the check must return. An empty message
// list means the record passes, so a zero announced count raises nothing.
TEST_F(TransferChecksTest, CorporationRecord) {
    runCheckCases("B41", biz.b41, stock::UDF_RecCheck41B,
        {{"clean", {}, {}},
         {"no corporation number", {{"rtn_busnid", ""}}, {"신고법인_사업자등록번호가 입력되지 않았습니다."}},
         {"no year start", {{"busn_year_fr_dt", ""}}, {"사업연도_시작일자가 입력되지 않았습니다."}},
         {"year end not a date", {{"busn_year_to_dt", "20241232"}}, {"사업연도_종료일자(20241232)를 확인하십시오."}},
         {"share kind 8", {{"rtn_stk_tp", "8"}}, {"주식구분(8)은 없는 코드입니다."}},
         {"announced count is not tested", {{"rtn_trns_cnt", "0"}}, {}}});
}

TEST_F(TransferChecksTest, TransferRecord) {
    // This is the only message expected when the share count is blank: the C check gives it in
    // place of any field message.
    const std::string Exception = "입력항목 중에서 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다.";
    // The transfer record passes as given. Clearing the transferor and shares on it brings in the
    // total-line rule, because its serial is 000002. Thirteen B in the transferor number pass.
    runCheckCases("C41", biz.transfer, stock::UDF_RecCheck41C,
        {{"clean transfer", {}, {}},
         {"total line", biz.transferTotal, {}},
         {"blank transferor on serial 2 is a total line",
          {{"busnid_taker", ""}, {"taker_nm", ""}, {"trns_dt", ""}, {"trns_stk_cnt", ""}},
          {"양도자_주민(사업자)등록번호()가 'AAAAAAAAAAAAA' 또는 공백인 경우는 합계 자료로서 일련번호(000002)가 "
           "'000001'이어야 합니다."}},
         {"serial with a letter", {{"seqno", "00000A"}}, {"일련번호(00000A)를 확인하십시오."}},
         {"no transferor name", {{"taker_nm", ""}}, {"양도자_성명(법인명)이 입력되지 않았습니다."}},
         {"transfer before the acquisition", {{"trns_dt", "20090301"}, {"take_dt", "20090501"}},
          {"양도일자(20090301)는 취득일자(20090501) 이전일 수 없습니다."}},
         {"acquisition date of zeros", {{"take_dt", "00000000"}}, {"취득일자가 입력되지 않았습니다."}},
         {"transfer date not a date", {{"trns_dt", "20240631"}}, {"양도일자(20240631)를 확인하십시오."}},
         {"no shares", {{"trns_stk_cnt", "0"}}, {"주식수(출자좌수)(0)는 '0'보다 커야 합니다."}},
         {"blank shares end the check", {{"trns_stk_cnt", ""}}, {Exception}},
         {"number of three characters", {{"busnid_taker", "123"}}, {"양도자_주민(사업자)등록번호(123)를 확인하십시오."}},
         {"thirteen B pass", {{"busnid_taker", "BBBBBBBBBBBBB"}}, {}},
         {"year end not a date", {{"busn_year_to_dt", "20241301"}}, {"사업연도(종료일자)(20241301)을 확인하십시오."}}});
}
