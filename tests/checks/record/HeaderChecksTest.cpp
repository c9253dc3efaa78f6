// The checks of the return headers (81A100 runs every rule, 81A138 and 81A260 a subset with
// some messages worded differently) and of the main return (83A100).
#include "tests/checks/record/RecordChecksFixture.h"

namespace {

// Fixture whose `clean` header passes every 81A100 rule. Cases build their inputs by overriding a
// few of its fields with `with`, so each failing case isolates the rule it names.
class HeaderChecks : public RecordChecksTest {
protected:
    // The values agree with each other. The business year runs 20230101 to 20231231, and the tax
    // month 202312 is its end month. The registration number 1248100998 has 81 in its fourth and
    // fifth digits, one of the allowed pairs. The e-mail address has eleven characters, above the
    // minimum of seven, and rtn_tp 1 is a regular return with return serial 1.
    const Values clean{{"txtp_cd", "31"},          {"ass_yymm_fr", "202312"},    {"resid_busnid", "1248100998"},
                       {"rtn_tp", "1"},            {"rtn_serial_no", "1"},       {"serial_no", "1"},
                       {"txpayer_tp", "8"},        {"submit_yymm", "202403"},    {"trade_nm1", "주식회사 다온"},
                       {"rprsnt_nm", "홍길동"},    {"busn_addr", "서울시 중구"}, {"busn_telno", "02-123-4567"},
                       {"email_addr", "tax@daon.kr"}, {"busn_cond_nm", "제조"},  {"busn_item_nm", "전자부품"},
                       {"main_busntp_cd", "321001"}, {"busn_year_fr_dt", "20230101"}, {"busn_year_to_dt", "20231231"},
                       {"write_dt", "20240315"},   {"tax_prog_cd", "1001"}};
};

// Cases that move a date also move the dates tied to it, so that only the rule under test fails.
// The interim returns shift the business year to end in the tax month (20220501 to 20230430 for
// 202304), leaving the May rule alone to reject April and accept 202305. 'End before start' and 'a
// year and a day' move the tax month to the new end month (202212, 202401), so 20230101 to
// 20240101, one day over a year, fails only the length rule.
TEST_F(HeaderChecks, GeneralCorporationHeader) {
    // Every expected row below starts with the prefix of kind 81A100.
    const std::string P = prefix("81A100");
    // Shared ending for an agent number or code holding characters other than the allowed ones.
    // When both are wrong, the number's row is expected before the code's. A code alone or a
    // number alone gives one row naming the other as missing, while a code of capitals and digits
    // with a ten-digit number passes.
    const std::string digitsOnly = "가 올바르게 입력되지 않았습니다. \"-\" 기호나 특수문자는 허용하지 않습니다.";
    // The return serial is shown padded to four digits (2 as 0002), and rtn_tp 2 is rejected
    // because only 1 and 3 are accepted. The item name may be blank only with business code
    // 999999. The last case keeps txtp_cd at 32 and also gives serial_no as 1.5; the tax code row
    // is expected first and the exception row after it.
    runCases("81A100", UDF_RecSum_81A100, {
        {"clean", clean, true, {}},
        {"tax code", with(clean, {{"txtp_cd", "32"}}), false, {P + "세목구분(32)는 '31'이어야 합니다."}},
        {"tax month not the end of the business year", with(clean, {{"ass_yymm_fr", "202311"}}), false,
         {P + "과세년월(202311)은 현 사업년도의 사업년도 종료년월 (202312) 이어야 합니다."}},
        {"registration number", with(clean, {{"resid_busnid", "1231000998"}}), false,
         {P + "사업자등록번호(1231000998)의 4번째부터 2개의 번호는 81,82,84,86,87,88 중 하나 이어야 합니다."}},
        {"interim return in April",
         with(clean, {{"rtn_tp", "3"}, {"ass_yymm_fr", "202304"}, {"busn_year_fr_dt", "20220501"},
                      {"busn_year_to_dt", "20230430"}}),
         false, {P + "신고구분(3)은 '3(중간예납)'일 경우 과세년월이 5월이후만 가능합니다."}},
        {"interim return in May",
         with(clean, {{"rtn_tp", "3"}, {"ass_yymm_fr", "202305"}, {"busn_year_fr_dt", "20220601"},
                      {"busn_year_to_dt", "20230531"}}),
         true, {}},
        {"filing kind", with(clean, {{"rtn_tp", "2"}}), false,
         {P + "신고구분(2)은 '1(정기신고)'또는 '3(중간예납)'이어야 합니다."}},
        {"return serial", with(clean, {{"rtn_serial_no", "2"}}), false, {P + "신고서일련번호(0002)는 '1'이어야 합니다."}},
        {"name missing", with(clean, {{"trade_nm1", ""}}), false, {P + "법인명(상호)가 입력되지 않았습니다."}},
        {"short e-mail", with(clean, {{"email_addr", "a@b.kr"}}), false,
         {P + "전자우편주소가 형식에 맞지 않습니다. .와@,-,_이외의 특수문자는 입력불가하고 7자 이상이어야 합니다."}},
        {"item name may be missing with business code 999999",
         with(clean, {{"busn_item_nm", ""}, {"main_busntp_cd", "999999"}}), true, {}},
        {"item name missing", with(clean, {{"busn_item_nm", ""}}), false, {P + "종목명이 입력되지 않았습니다."}},
        {"end before start",
         with(clean, {{"busn_year_to_dt", "20221231"}, {"ass_yymm_fr", "202212"}}), false,
         {P + "사업연도종료일자(20221231)는 사업연도시작일자(20230101) 이후이어야 합니다."}},
        {"a year and a day",
         with(clean, {{"busn_year_to_dt", "20240101"}, {"ass_yymm_fr", "202401"}}), false,
         {P + "사업연도종료일자(20240101)은 사업연도시작일자(20230101)로부터 1년을 초과할수 없습니다."}},
        {"agent code without number", with(clean, {{"agent_cd", "AB12"}}), false,
         {P + "세무대리인관리번호(AB12)에 대한 세무대리인사업자번호가 입력되지 않았습니다."}},
        {"agent number without code", with(clean, {{"agent_busnid", "1234567890"}}), false,
         {P + "세무대리인사업자번호(1234567890)에 대한 세무대리인관리번호가 입력되지 않았습니다."}},
        {"agent code with small letters and agent number with a hyphen",
         with(clean, {{"agent_cd", "ab-1"}, {"agent_busnid", "123-45"}}), false,
         {P + "세무대리인사업자번호(123-45)" + digitsOnly, P + "세무대리인관리번호(ab-1)" + digitsOnly}},
        {"agent code of capitals and digits", with(clean, {{"agent_cd", "AB12"}, {"agent_busnid", "1234567890"}}), true,
         {}},
        {"program code", with(clean, {{"tax_prog_cd", "1011"}}), false, {P + "세무프로그램코드(1011)는 없는 코드입니다."}},
        {"optional dates that are no calendar dates",
         with(clean, {{"occa_ass_fr", "20230230"}, {"occa_ass_to", "20231301"}}), false,
         {P + "수시부과기간시작일자(20230230)이 올바르지 않습니다.", P + "수시부과기간종료일자(20231301)이 올바르지 않습니다."}},
        {"serial with a fraction after a failed rule", with(clean, {{"txtp_cd", "32"}}), false,
         {P + "세목구분(32)는 '31'이어야 합니다.", exceptionRow(P)}, {{"serial_no", "1.5"}}},
    });
}

// The same `clean` record runs against 81A138 and 81A260. These kinds pass with the business
// condition, item and code all blank, and three of their messages use 은 where 81A100 uses 는. The
// second case breaks three rules at once, so it checks both the wording and the order of rows: tax
// code, registration number, then end date.
TEST_F(HeaderChecks, NonProfitAndSmallCorporationHeaders) {
    // Declaring `kind` as std::string copies each literal, so `kind == "81A138"` below compares
    // contents rather than pointers.
    for (const std::string kind : {"81A138", "81A260"}) {
        const std::string P = prefix(kind);
        // Both kinds share one table of cases; only the check function and the prefix differ.
        TRecordCheck* check = kind == "81A138" ? UDF_RecSum_81A138 : UDF_RecSum_81A260;
        runCases(kind, check, {
            {"business particulars are not required",
             with(clean, {{"busn_cond_nm", ""}, {"busn_item_nm", ""}, {"main_busntp_cd", ""}}), true, {}},
            {"worded differently",
             with(clean, {{"txtp_cd", "32"}, {"resid_busnid", "1231000998"}, {"busn_year_to_dt", "20221231"},
                          {"ass_yymm_fr", "202212"}}),
             false,
             {P + "세목구분(32)은 '31'이어야 합니다.",
              P + "사업자등록번호(1231000998)의 4번째부터 2개의 번호는 81,82,84,86,87,88 중 하나 이어야 합니다.",
              P + "사업연도종료일자(20221231)은 사업연도시작일자(20230101) 이후이어야 합니다."}},
        });
    }
}

// Plain fixture; the 83A100 record is built inside its test.
class MainReturnCheck : public RecordChecksTest {};

TEST_F(MainReturnCheck, MainReturn) {
    const std::string P = prefix("83A100");
    // Self-adjusted (adj_tp 2) domestic return whose amounts add up across each line. Tax base
    // 1000 + 200 = 1200, calculated tax 100 + 20 = 120, determined tax 90 + 20 = 110, prepaid 10 +
    // 0 = 10 and balance due 80 + 20 = 100. The foreign share is 0, as corp_tp_cd 1 requires.
    const Values clean{{"corp_tp_cd", "1"},        {"frgn_invst_rt", "0"},      {"corp_kd_cd", "11"},
                       {"adj_tp", "2"},             {"ext_audit_fg", "1"},       {"estab_dt", "20010301"},
                       {"rtn_dt", "20240325"},      {"rtn_kd_cd", "10"},         {"stk_trns_fg", "2"},
                       {"bk_edps_fg", "1"},         {"busn_year_fg", "2"},       {"wroff_ddct_rfnd_fg", "2"},
                       {"defr_submit_fg", "2"},     {"invtasst_submit_fg", "2"}, {"revn", "5000000"},
                       {"ass_stdamt", "1000"},      {"ass_stdamt_spclvat", "200"}, {"ass_stdamt_tot", "1200"},
                       {"calcul_tx", "100"},        {"calcul_spclvat", "20"},    {"calcul_tx_tot", "120"},
                       {"tot_detrm_tx", "90"},      {"tot_detrm_spclvat", "20"}, {"tot_detrm_tx_tot", "110"},
                       {"prpaid_tx", "10"},         {"prpaid_spclvat", "0"},     {"prpaid_tx_tot", "10"},
                       {"bal_bepay_tx", "80"},      {"bal_bepay_spclvat", "20"}, {"bal_bepay_tx_tot", "100"},
                       {"file_fg", "Y"},            {"corp_class_cd", "101"}};
    // External adjustment requires all four adjuster particulars. The management number has the
    // five digits the rule asks for; the four-digit case below fails.
    const Values external = with(clean, {{"adj_tp", "1"}, {"outside_adjteam_mgmtno", "12345"},
                                         {"outside_busnid", "1234567890"}, {"outside_adj_nm", "김조정"},
                                         {"outside_adj_telno", "02-555-1234"}});
    // Same ending as in the header checks, used here for an adjuster registration number with a
    // hyphen.
    const std::string digitsOnly = "가 올바르게 입력되지 않았습니다. \"-\" 기호나 특수문자는 허용하지 않습니다.";
    // The foreign share is shown scaled in messages: 50000 appears as 50, and 12345 satisfies a
    // foreign-invested corporation. A self-adjusted return is rejected only when both the team
    // number and the management number are given. Sum rows show amounts with thousands separators,
    // e.g. 1,201 against 1,000 + 200. For the refund bank, an unlisted code, a code without an
    // account and an account without a code each give one row. The last case gives calcul_tx as
    // 1.5 and expects the exception row alone.
    runCases("83A100", UDF_RecSum_83A100, {
        {"clean self-adjusted return", clean, true, {}},
        {"clean externally adjusted return", external, true, {}},
        {"domestic with a foreign share", with(clean, {{"frgn_invst_rt", "50000"}}), false,
         {P + "법인구분이 '3(외투법인)'이 아니면 외국인투자비율(50)은 '0'이어야 합니다."}},
        {"foreign-invested without a share", with(clean, {{"corp_tp_cd", "3"}}), false,
         {P + "법인구분이 '3(외투법인)'이면 외국인투자비율(0)은 '0'보다 커야 합니다."}},
        {"foreign-invested with a share", with(clean, {{"corp_tp_cd", "3"}, {"frgn_invst_rt", "12345"}}), true, {}},
        {"corporation kind 4", with(clean, {{"corp_tp_cd", "4"}}), false,
         {P + "법인구분(4)은 '1(내국법인)', '2(외국법인)', '3(외투법인)' 중 하나 이어야 입니다."}},
        {"self-adjusted with adjustment team and adjuster",
         with(clean, {{"outside_adj_team_no", "A00001"}, {"outside_adjteam_mgmtno", "12345"}}), false,
         {P + "조정구분(2)은 조정반번호와 조정자관리번호 입력시 '1(외부조정)'이어야 합니다."}},
        {"self-adjusted with the adjuster only", with(clean, {{"outside_adjteam_mgmtno", "12345"}}), true, {}},
        {"empty class code", with(clean, {{"corp_class_cd", ""}}), false, {P + "법인유형별구분()는 없는 코드입니다."}},
        {"class code 116", with(clean, {{"corp_class_cd", "116"}}), false, {P + "법인유형별구분(116)는 없는 코드입니다."}},
        {"extension filed", with(clean, {{"ext_aply_dt", "20240301"}}), false,
         {P + "신고기한연장승인_신청일(20240301은 입력하실 수 없습니다.전자신고는 기한 연장신고가 불가능하므로 서면으로 "
              "신고하여 주시기 바랍니다."}},
        {"flags", with(clean, {{"stk_trns_fg", "3"}, {"ext_audit_fg", "0"}}), false,
         {P + "외부감사대상(0)는 '1(여)' 또는, '2(부)'이어야 합니다.", P + "주식변동여부(3)는 '1(여)' 또는, '2(부)' 입니다."}},
        {"negative revenue", with(clean, {{"revn", "-1"}}), false, {P + "수입금액(-1)은 '0'보다 크거나 같아야 합니다."}},
        {"sums off by one",
         with(clean, {{"ass_stdamt_tot", "1201"}, {"prpaid_tx_tot", "1000011"}}), false,
         {P + "과세표준_계(1,201)가 과세표준_법인세(1,000) + 과세표준_토지등양도소득에대한법인세(200)과 일치하지 않습니다.",
          P + "기납부세액_계(1,000,011)가 기납부세액_법인세(10) + 기납부세액_토지등양도소득에대한법인세(0)와 치하지 않습니다."}},
        {"external adjustment without particulars", with(clean, {{"adj_tp", "1"}}), false,
         {P + "조정구분이 '1(외부조정)'이면서 조정자관리번호가 입력되지 않았습니다.",
          P + "조정구분이 '1(외부조정)'이면서 조정자사업자등록번호가 입력되지 않았습니다.",
          P + "조정구분이 '1(외부조정)'이면서 조정자성명이 입력되지 않았습니다.",
          P + "조정구분이 '1(외부조정)'이면서 조정자전화번호가 입력되지 않았습니다."}},
        {"adjuster number of four digits and number with a hyphen",
         with(external, {{"outside_adjteam_mgmtno", "1234"}, {"outside_busnid", "12-34"}}), false,
         {P + "조정자관리번호를 확인(숫자 5자리)하십시오.", P + "조정자사업자등록번호(12-34)" + digitsOnly}},
        {"adjuster number with small letters", with(external, {{"outside_busnid", "ab12cd"}}), true, {}},
        {"bank not in the list and account given", with(clean, {{"rfnd_bank_cd", "001"}, {"rfnd_acnt_no", "1234"}}),
         false, {P + "국세환급금_입금은행(001)는 없는 코드입니다."}},
        {"bank without account", with(clean, {{"rfnd_bank_cd", "088"}}), false,
         {P + "국세환급금_입금은행(088)에 대한 국세환급금_계좌번호가 입력되지 않았습니다."}},
        {"account with a hyphen and no bank", with(clean, {{"rfnd_acnt_no", "12-34"}}), false,
         {P + "국세환급금_계좌번호(12-34)에 대한 국세환급금_입금은행가 입력되지 않았습니다."}},
        {"media flag", with(clean, {{"file_fg", "y"}}), false,
         {P + "주식등변동상황명세서전산매체제출여부(y)는 'Y' 나 'N' 이어야 합니다."}},
        {"amount with a fraction", clean, false, {exceptionRow(P)}, {{"calcul_tx", "1.5"}}},
    });
}

}  // namespace
