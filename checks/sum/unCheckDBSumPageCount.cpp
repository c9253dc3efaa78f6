// Sum checks that compare the sheet counts of two parts of a form: every row of the first
// part is one sheet, the second part counts its distinct pages.
#include "checks/DBChecks.h"
#include "checks/sum/SumFrame.h"

// The only check in this file whose first code is '84'; every other check passes '83'.
bool UDF_DBSum_A185(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    // The first table is the part counted by rows and the second the part counted by distinct
    // pages; the two texts that follow name those counts in the message, in the same order.
    return sum::pageCountCheck(ErrSeq, ErrInsertSQL, Keys, "84", "A185", "A185(이전완료보고서)", "bnak1871",
                               "bnak1872", "보고내용 페이지 수(", "취득,양도자산명세 페이지 수(");
}

bool UDF_DBSum_A193(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return sum::pageCountCheck(ErrSeq, ErrInsertSQL, Keys, "83", "A193", "A193(현물출자명세서)", "bnak1885",
                               "bnak1886", "법인사항 페이지 수(", "현물출자내역 페이지 수(");
}

// Fewer acquisition sheets than merger sheets pass.
bool UDF_DBSum_A194(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    // No other check here passes the trailing true, which carries the allowance described above.
    return sum::pageCountCheck(ErrSeq, ErrInsertSQL, Keys, "83", "A194", "A194(합병법인주식취득명세서)",
                               "bnak1887", "bnak1888", "합병내역 페이지 수(",
                               "합병으로 인한 취득내역 페이지 수(", true);
}

// From here on the checks differ from A193 only in form name, tables and the two count texts.
bool UDF_DBSum_A196(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return sum::pageCountCheck(ErrSeq, ErrInsertSQL, Keys, "83", "A196", "A196(법인청산계획서(28호)",
                               "bnak1892", "bnak1893", "청산계획 페이지 수(",
                               "채무인수(변제)내역 페이지 수(");
}

bool UDF_DBSum_A197(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return sum::pageCountCheck(ErrSeq, ErrInsertSQL, Keys, "83", "A197", "A197(법인청산계획서(29호))",
                               "bnak1894", "bnak1895", "청산계획 페이지 수(", "채무감면내역 페이지 수(");
}

bool UDF_DBSum_A200(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return sum::pageCountCheck(ErrSeq, ErrInsertSQL, Keys, "83", "A200", "A200(수증자산명세서)", "bnak1950",
                               "bnak1951", "수증법인.증여자 페이지 수(", "수증내역 페이지 수(");
}

bool UDF_DBSum_A202(int& ErrSeq, const std::string& ErrInsertSQL, const TKeys& Keys) {
    return sum::pageCountCheck(ErrSeq, ErrInsertSQL, Keys, "83", "A202", "A202(채무면제명세서)", "bnak1954",
                               "bnak1955", "채무면제금융기관 페이지 수(", "채무면제내역 페이지 수(");
}
