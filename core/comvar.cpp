// Program-wide values and their reset.
#include "core/comvar.h"

#include "core/DataSource.h"

// ErrSeqNo is the running error number, passed by reference to the conversion run's error-row
// writers.
int ErrSeqNo = 0;
int DocSelMode = 0;

const std::string RateChgDate1 = "20081226";
const std::string RateChgDate2 = "20090101";
const std::string RateChgDate3 = "20100101";

double TaxRateLower = 13.0;
double TaxRateUpper = 25.0;
int64_t TaxBracketAmt = 100000000;
double MinTaxRateUpper = 15.0;
double MinTaxRateLower = 13.0;
double MinTaxRateGroup = 10.0;

std::string ProgVer = "5.41";
const std::string FileNameKey = "KJN2WQ7HRM5";

std::string DataPath;
// The main window sets it at start-up; until then output goes to the root's output folder,
// never to whatever the working folder happens to be.
std::string OutPath = UDF_MapPath("c:\\zur\\zov_ovev\\pe_data\\");
std::string OrgPath = UDF_MapPath("c:\\zur\\zov_ovev\\pedata_org\\");
std::string BmpPath = UDF_MapPath("c:\\zur\\zov_ovev\\bmp");
std::string PictureExt = ".gif";

std::string ClientPath = UDF_MapPath("C:\\zur\\zov_ovev\\");
std::string AgentName;
std::string SwFileName2;
std::string ClientExe;
std::string TxtpName;
std::string TransURL;
std::string UpdateURL;

int MainWidth = 1024;
int MainHeight = 750;
std::string HelpPage = UDF_MapPath("C:\\zur\\zov_ovev\\help\\index.html");

// Each non-const value defined above is put back to its initial value; the rate-change dates and
// FileNameKey are not touched. main calls this right after creating the application. A new
// variable added above needs a matching line here.
void UDP_ResetComVar() {
    ErrSeqNo = 0;
    DocSelMode = 0;
    TaxRateLower = 13.0;
    TaxRateUpper = 25.0;
    TaxBracketAmt = 100000000;
    MinTaxRateUpper = 15.0;
    MinTaxRateLower = 13.0;
    MinTaxRateGroup = 10.0;
    ProgVer = "5.41";
    // DataPath starts empty, so the run's input path, DataPath plus the file name, is the bare
    // file name until DataPath is set.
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
