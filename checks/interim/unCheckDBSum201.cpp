// Sum check of the interim return on own computation: the parts of the penalty tax form A133
// that exist only together, and the business year of the return header. Every row is filed
// under the return header (81, A100).
#include <algorithm>

#include "checks/DBChecks.h"
#include "checks/StoredReturn.h"
#include "checks/sum/SumFrame.h"
#include "base/StrictNum.h"
#include "base/comlib.h"
#include "base/diverDB.h"
#include "platform/Query.h"

namespace {

// The rows of under-reported tax and excess refund (bnak1788) exist only with at least one
// penalty row for the corporate tax (bnak1787). Ends in its own fallback row.
bool UDF_CheckTableRel_A133(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    stored::TStoredCheck c(ErrSeq, ErrInsertSQL, Keys);
    return c.run({"81", "A100", "서식별 테이블 관계 점검시 예외적인 오류가 발생했습니다. 다온원으로 통보한 후 조치를 받으시기 바랍니다."},
                 [&] {
                     auto count = [&](const char* table) {
                         zur::Query& q = DataModule1.Qry_Select2;
                         stored::openForReturn(q, std::string(" select count(1) cnt from ") + table + " where" +
                                                      ReturnKeyCondition, Keys);
                         const int32_t n = stored::integer(q, "cnt");
                         q.close();
                         return n;
                     };
                     if (count("bnak1787") == 0 && count("bnak1788") > 0)
                         c.fail("81", "A100",
                                "A133(가산세액계산서) 서식의 테이블관계 점검중 오류가 발생했습니다.  각 사업연도 소득에 대한 "
                                "법인세분 또는 토지 등 양도소득에 대한 법인세분의 항목이 한 건도 없이  과소신고 산출세액 및 "
                                "초과환급 신고세액 계산란에 자료가 입력될 수 없습니다.");
                 });
}

std::string firstSix(const std::string& date) { return date.substr(0, std::min<size_t>(6, date.size())); }

}  // namespace

bool UDF_DBSum201_A350(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys, {"81", "A100", "A100(법인세 신고공통)", 1});
    // The separator of the platform's dates stays "-" for the rest of the process.
    DateSeparator = '-';
    const bool tableRel = UDF_CheckTableRel_A133(ErrSeq, ErrInsertSQL, Keys);
    const bool year = c.run([&] {
        zur::Query& q = c.q2();
        c.open(q, " select docum_cd, busn_year_fr_dt, busn_year_to_dt from bnak1750 where" + ReturnKeyCondition);
        const std::string kind = stored::text(q, "docum_cd"), from = stored::text(q, "busn_year_fr_dt"),
                          to = stored::text(q, "busn_year_to_dt");
        q.close();
        c.open(q, " select busn_year_fg from bnak1751 where" + ReturnKeyCondition);
        const std::string flag = stored::text(q, "busn_year_fg");
        q.close();
        // A business year that ends before December of the year in which it starts.
        if (flag == "2" && kind != "A138" &&
            zur::StrToInt(firstSix(to)) < zur::StrToInt(from.substr(0, std::min<size_t>(4, from.size())) + "12"))
            c.fail("A100(법인세 신고공통)서식의 사업연도종료년월(" + firstSix(to) + ")이 사업연도시작년월(" + firstSix(from) +
                   ")보다 커야 합니다.");
    });
    return tableRel && year;
}
