// Program-wide values of the stock verifier.
#include "stockcheck/core/StockVars.h"

#include "base/LibBox.h"
#include "base/comlib.h"
#include "base/comvar.h"
#include "platform/VersionInfo.h"

namespace stock {

std::string CurRecKind;
std::string CurDataType;
std::vector<std::string> StockFields;
int ErrCount = 0;
std::string ErrorList;

// The first line goes in without a separator and later ones follow "\r\n", so "a" then "b" gives
// "a\r\nb".
void UDP_AddErrLine(const std::string& Line) {
    if (ErrorList.empty())
        ErrorList = Line;
    else
        ErrorList += "\r\n" + Line;
}

// The shared values are reset first, and stockcheck's own name and version are set after them.
void UDP_ResetStockVars() {
    UDP_ResetComVar();
    UDP_ResetDateSettings();
    UDP_SetRunningProgram("stockcheck");
    ProgVer = zur::versionValue("stockcheck", "FileVersion");
    CurRecKind.clear();
    CurDataType.clear();
    StockFields.clear();
    ErrCount = 0;
    ErrorList.clear();
}

}  // namespace stock
