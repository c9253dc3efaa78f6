// Program-wide values of the conversion program: counters, the kind of return, tax rates,
// paths and the configuration values, with their initial values.
#pragma once

#include <cstdint>
#include <string>

// Error counter of the program run: every error row takes its next value. Never reset
// between conversion runs; the driver passes it by reference to the row writers.
extern int ErrSeqNo;

// Kind of return being converted: 0 annual, 1 interim on the previous-year basis,
// 2 interim on the corporation's own computation.
extern int DocSelMode;

extern const std::string RateChgDate1;  // "20081226"
extern const std::string RateChgDate2;  // "20090101"
extern const std::string RateChgDate3;  // "20100101"

// Tax rates in percent and the bracket in whole won. Process-wide: written only by the
// checks that compute tax, never reset between returns or runs.
extern double TaxRateLower;
extern double TaxRateUpper;
extern int64_t TaxBracketAmt;
extern double MinTaxRateUpper;
extern double MinTaxRateLower;
extern double MinTaxRateGroup;

extern std::string ProgVer;
// Scrambling key of the output and archive file names (11 characters).
extern const std::string FileNameKey;

// Folders, mapped under the runtime root. Folder values end with '/', except BmpPath.
extern std::string DataPath;
extern std::string OutPath;
extern std::string OrgPath;
extern std::string BmpPath;
extern std::string PictureExt;

// Configuration values read at start (the configuration file fills them).
extern std::string ClientPath;
extern std::string AgentName;
extern std::string SwFileName2;
extern std::string ClientExe;
extern std::string TxtpName;
extern std::string TransURL;
extern std::string UpdateURL;

// Main window size and the local help page.
extern int MainWidth;
extern int MainHeight;
extern std::string HelpPage;

// Puts every value back to its initial value, with the paths mapped under the current
// root ($ZUR_ROOT). Values start this way at program start; tests call it between cases.
void UDP_ResetComVar();
