// The first sum check of the return of a faithful-filing small or medium corporation (A260):
// forms attached without their base part.
#include "checks/DBChecks.h"
#include "checks/sum/FormBaseData.h"
#include "checks/sum/SumFrame.h"
#include "base/comlib.h"

bool UDF_DBSum_A260(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    sum::TSumCheck c(ErrSeq, ErrInsertSQL, Keys,
                     {"81", "A260", "A260(성실중소법인-과세표준및세액신고서)", 1, true});
    bool formsOk = true;
    const bool ran = c.run([&] {
        DateSeparator = '-';
        formsOk = UDF_CheckFormBaseData260(ErrSeq, ErrInsertSQL, Keys);
    });
    return ran && formsOk;
}
