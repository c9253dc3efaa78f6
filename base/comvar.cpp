// Program-wide values and their reset.
#include "base/comvar.h"

#include "base/DataSource.h"
#include "platform/VersionInfo.h"

// The values are defined here without initial values; UDP_ResetComVar is the one place
// that writes their defaults, at program start (below, and again by main) and in tests.
int ErrSeqNo;
int DocSelMode;

const std::string RateChgDate1 = "20081226";
const std::string RateChgDate2 = "20090101";
const std::string RateChgDate3 = "20100101";

double TaxRateLower;
double TaxRateUpper;
int64_t TaxBracketAmt;
double MinTaxRateUpper;
double MinTaxRateLower;
double MinTaxRateGroup;

std::string ProgVer;
const std::string FileNameKey = "KJN2WQ7HRM5";

// The main window sets it at start-up; until then output goes to the root's output folder,
// never to whatever the working folder happens to be.
std::string OutPath;
std::string DataPath;
std::string OrgPath;
std::string BmpPath;
std::string PictureExt;

std::string ClientPath;
std::string AgentName;
std::string SwFileName2;
std::string ClientExe;
std::string TxtpName;
std::string TransURL;
std::string UpdateURL;

int MainWidth;
int MainHeight;
std::string HelpPage;

void UDP_ResetComVar() {
    ErrSeqNo = 0;
    DocSelMode = 0;
    TaxRateLower = 13.0;
    TaxRateUpper = 25.0;
    TaxBracketAmt = 100000000;
    MinTaxRateUpper = 15.0;
    MinTaxRateLower = 13.0;
    MinTaxRateGroup = 10.0;
    ProgVer = zur::versionValue("convmain", "FileVersion");
    DataPath.clear();
    OutPath = UDF_MapPath("c:\\zur\\zov_ovev\\pe_data\\");
    OrgPath = UDF_MapPath("c:\\zur\\zov_ovev\\pedata_org\\");
    BmpPath = UDF_MapPath("c:\\zur\\zov_ovev\\bmp");
    PictureExt = ".gif";
    ClientPath = UDF_MapPath("C:\\zur\\zov_ovev\\");
    AgentName.clear();
    SwFileName2.clear();
    ClientExe.clear();
    TxtpName.clear();
    TransURL.clear();
    UpdateURL.clear();
    MainWidth = 1024;
    MainHeight = 750;
    HelpPage = UDF_MapPath("C:\\zur\\zov_ovev\\help\\index.html");
}

namespace {
const bool defaultsWritten = (UDP_ResetComVar(), true);
}  // namespace
