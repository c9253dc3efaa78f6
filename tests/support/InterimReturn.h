// The lines of an interim return on the previous-year basis for the business year 2023 whose
// values pass their checks, for the tests and benchmarks that follow the conversion run and
// the views rather than the rules of the forms.
#pragma once

#include <string>

#include "tools/linebuilder/LineBuilder.h"

namespace interimreturn {

using zur::linebuilder::Values;

// The header (81A250); the return key but the registration number is given.
inline const Values Header = {
    {"txtp_cd", "31"}, {"ass_yymm_fr", "202312"}, {"rtn_tp", "3"}, {"rtn_serial_no", "1"}, {"serial_no", "1"},
    {"txpayer_tp", "8"}, {"user_id", "FILEID01"}, {"submit_yymm", "202308"}, {"trade_nm1", "중간예납법인"},
    {"rprsnt_nm", "홍길동"}, {"busn_addr", "서울특별시 중구 세종대로 1"}, {"busn_telno", "0212345678"},
    {"busn_cond_nm", "제조업"}, {"busn_item_nm", "기계부품"}, {"main_busntp_cd", "292100"},
    {"busn_year_fr_dt", "20230101"}, {"busn_year_to_dt", "20231231"}, {"write_dt", "20230825"},
    {"tax_prog_cd", "9000"}};

// The computation (83A250): the previous year's tax of 2,000,000, for six months 1,000,000.
inline const Values Computation = {
    {"corp_tp_cd", "1"}, {"corp_kd_cd", "30"}, {"bf_busn_months", "12"}, {"interm_ass_fr_dt", "20230101"},
    {"interm_ass_to_dt", "20230630"}, {"revn", "100000000"}, {"rtn_dt", "20230825"}, {"interm_cal_base", "1"},
    {"rtn_kd_cd", "1"}, {"bf_calcul_tx", "2000000"}, {"bf_detrm_tx", "2000000"}, {"bf_bal_tx", "2000000"},
    {"interm_tx_corp", "1000000"}, {"bal_interm_tx", "1000000"}, {"bepay_tx_corp", "1000000"},
    {"pay_tx", "1000000"}};

// The same computation less a temporary investment credit of 100,000, and the application
// for it (83A165), the one credit such a return may claim.
inline const Values CreditComputation = [] {
    Values v = Computation;
    v["temp_ivst_txddct"] = "100000";
    v["bal_interm_tx"] = v["bepay_tx_corp"] = v["pay_tx"] = "900000";
    return v;
}();
inline const Values Credit = {{"temp_ivst_amt", "1000000"}, {"temp_ivst_tx", "100000"}, {"tot_ddct_amt", "100000"}};

// Base with the given values put over it.
inline Values with(Values base, const Values& over) {
    for (const auto& [k, v] : over) base[k] = v;
    return base;
}

}  // namespace interimreturn
