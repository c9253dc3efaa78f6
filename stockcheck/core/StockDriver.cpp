// The verification driver of the stock verifier.
#include "stockcheck/core/StockDriver.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/UserInterface.h"
#include "base/comvar.h"
#include "base/diverDB.h"
#include "platform/Cp949.h"
#include "platform/Text.h"
#include "stockcheck/core/StockChecks.h"
#include "stockcheck/core/StockConfig.h"
#include "stockcheck/core/StockData.h"
#include "stockcheck/core/StockLayout.h"
#include "stockcheck/core/StockSums.h"
#include "stockcheck/core/StockVars.h"

namespace stock {

namespace {

// The lines of a file as bytes, split at CR LF, LF or CR; a last line without a break counts.
std::vector<std::string> loadLines(const std::string& path) {
    // Binary mode keeps the bytes untranslated. A file that cannot be opened gives empty text and
    // therefore no lines.
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    std::string cur;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Each CR, LF or CR LF ends a line, so "A\r\nB\n\nC" gives "A", "B", "", "C". Empty lines
        // between breaks are kept, and a final break adds no empty line.
        if (c == '\r' || c == '\n') {
            lines.push_back(cur);
            cur.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) lines.push_back(cur);
    return lines;
}

// Bytes of a line shown in a message: the text when it is CP949, else "?" for every byte that
// is not ASCII.
std::string shown(const std::string& bytes) {
    if (auto t = zur::cp949::toUtf8(bytes)) return *t;
    std::string out = bytes;
    for (char& c : out)
        if (static_cast<unsigned char>(c) >= 0x80) c = '?';
    return out;
}

// The form name of the data type's A kind, then the kind and its record name. An unknown kind
// leaves the two looked-up parts empty.
std::string stockPrefix() {
    return "[" + UDF_GetRecordDef("A", CurDataType, 5) + "] " + CurRecKind + "레코드[" +
           UDF_GetRecordDef(CurRecKind, CurDataType, 3) + "]";
}

using TRoutine = bool (*)(const std::string&);
struct TKindRoutines {
    TRoutine check, insert;
};

// Any kind other than A or B falls to the C routines, and any type other than "40" to the 41
// routines. This is reached only after UDF_GetDocElement found a definition.
TKindRoutines routinesOf(const std::string& DataType, const std::string& Kind) {
    if (DataType == "40")
        return Kind == "A" ? TKindRoutines{UDF_RecCheck40A, UDF_Insert40A}
             : Kind == "B" ? TKindRoutines{UDF_RecCheck40B, UDF_Insert40B}
                           : TKindRoutines{UDF_RecCheck40C, UDF_Insert40C};
    return Kind == "A" ? TKindRoutines{UDF_RecCheck41A, UDF_Insert41A}
         : Kind == "B" ? TKindRoutines{UDF_RecCheck41B, UDF_Insert41B}
                       : TKindRoutines{UDF_RecCheck41C, UDF_Insert41C};
}

void box(const std::string& text) { ui().information(text, "알림"); }

}  // namespace

TRunResult UDP_FileToTable(const std::vector<std::string>& SelFiles) {
    TRunResult result;
    const int SelCount = static_cast<int>(SelFiles.size());
    ErrorList.clear();
    ui().gaugeOpen();
    ui().gaugeCaption("[기존자료 삭제]");
    ui().gaugeStatus(" 기존자료 삭제중 ...", 0, 0);
    // The result is ignored here, because a failed deletion has already shown its error box.
    UDF_DeleteData();

    bool RecordPassed = false;
    int verified = 0;
    zur::Database& db = DataModule1.DB_dIver;
    for (int i = 0; i < SelCount && !ui().gaugeCancelled(); ++i) {
        const std::string& name = SelFiles[static_cast<size_t>(i)];
        ui().gaugeCaption("[" + name + "] 파일 오류검증 (" + std::to_string(i + 1) + "/" + std::to_string(SelCount) + ")");
        ui().gaugeStatus(" 오류검증 파일 초기화 [" + DataPath + name + "]", 0, double(i) / SelCount);
        bool FilePassed = true;
        std::error_code ec;
        // A missing file shows a box and is skipped. It is not counted as verified, so allVerified
        // ends false.
        if (!std::filesystem::is_regular_file(DataPath + name, ec)) {
            box(DataPath + name + "파일을 찾을수 없습니다.");
            continue;
        }
        const std::vector<std::string> FileLines = loadLines(DataPath + name);
        const int LineCount = static_cast<int>(FileLines.size());
        // A file under three lines, or without A then B at its start, stops the whole run with
        // break. Later files stay unverified.
        if (LineCount < 3) {
            box("<" + name + ">\r\n" + "화일이 라인수가 3라인 미만입니다.");
            break;
        }
        if (FileLines[0].substr(0, 1) != "A") {
            box("<" + name + ">\r\n" + "1번째 라인의 서식이 A Record가 아닙니다.");
            break;
        }
        if (FileLines[1].substr(0, 1) != "B") {
            box("<" + name + ">\r\n" + "2번째 라인의 서식이 B Record가 아닙니다.");
            break;
        }

        bool toTheEnd = true;
        // Each file gets one transaction. It is committed after the loop even when cancel or a
        // second A ended it early, so rows inserted so far are kept.
        db.beginWork();
        for (int j = 1; j <= LineCount; ++j) {
            // RecordPassed is reset on every line, so after the loops it reflects only the last
            // line handled. The cross-file check relies on this value.
            RecordPassed = true;
            if (ui().gaugeCancelled()) {
                toTheEnd = false;
                break;
            }
            ui().gaugeStatus(" 오류검증 수행 (" + std::to_string(j) + "/" + std::to_string(LineCount) + ")",
                             double(j) / LineCount, (i + double(j) / LineCount) / SelCount);
            const std::string& CurLine = FileLines[static_cast<size_t>(j - 1)];
            CurRecKind = shown(CurLine.substr(0, 1));
            CurDataType = shown(CurLine.size() > 1 ? CurLine.substr(1, 2) : std::string());
            const std::string StockPrefix = stockPrefix();
            if (j > 1 && CurRecKind == "A") {
                box(std::to_string(j) + "라인 <" + name + ">\r\n" +
                    "파일내에 A Record가 중복되어 있습니다. 해당파일의 처리를 중지합니다.");
                toTheEnd = false;
                break;
            }
            StockFields.clear();
            // A line that cannot be cut has already added its entry and is skipped without check
            // or insert. An A line also gets a box.
            if (!UDF_GetDocElement(StockPrefix, CurLine)) {
                if (zur::upperAscii(CurRecKind) == "A")
                    box(std::to_string(j) + "라인 <" + name + ">\r\n" + "파일내에 A Record가 올바르게 작성되지 않았습니다.\r\n" +
                        "전산매체 제출요령을 다시 확인하신 후 작성하여 주시기 바랍니다.");
                continue;
            }
            // Only C lines add their serial number, taken from bytes 6 to 11, to the prefix.
            const std::string P = CurRecKind == "A" || CurRecKind == "B"
                                      ? StockPrefix + "\r\n\t"
                                      : StockPrefix + "의 [일련번호 : " + shown(CurLine.substr(6, 6)) + "]" + "\r\n\t";
            const TKindRoutines r = routinesOf(CurDataType, CurRecKind);
            if (!r.check(P)) RecordPassed = FilePassed = false;
            // The insert runs only after the check passed, so the work tables receive only lines
            // without errors.
            if (RecordPassed && !r.insert(P)) RecordPassed = FilePassed = false;
        }
        db.commitWork();
        if (toTheEnd) ++verified;
        // The total check runs only when every line of the file passed. An X file name selects the
        // 40 check, and any other name the 41 check.
        if (FilePassed) {
            if (UDF_IsXFileName(name))
                UDF_SumCheck40("[주식등변동상황명세서] 서식의 합계관련 오류검증\r\n\t");
            else
                UDF_SumCheck41("[주식.출자지분양도명세서] 서식의 합계관련 오류검증\r\n\t");
        }
    }

    // An empty selection is never counted as fully verified.
    result.allVerified = SelCount > 0 && verified == SelCount;
    // The cross-file check needs both files read and verified, not only an empty list.
    if (zur::trim(ErrorList).empty() && RecordPassed && SelCount == 2 && result.allVerified) {
        UDF_RelCheck();
        result.crossChecked = true;
    }
    ui().gaugeButtonCaption("닫기");
    ui().gaugeClose(1);
    StockFields.clear();
    return result;
}

TConvertOutcome UDF_ConvertSelected(const std::vector<std::string>& Selected) {
    // ErrCount is reset for each press, so entry numbers restart at 1. ErrorList itself is cleared
    // inside UDP_FileToTable.
    ErrCount = 0;
    const std::string refusal = UDF_CheckSelection(Selected);
    if (!refusal.empty()) {
        box(refusal);
        return TConvertOutcome::Refused;
    }
    if (Selected.empty()) return TConvertOutcome::Stopped;
    const TRunResult run = UDP_FileToTable(Selected);
    // Entries from a partial run still give Errors. A stop is reported only when the list is
    // empty.
    if (!zur::trim(ErrorList).empty()) return TConvertOutcome::Errors;
    // "No errors" only for files that were read and verified to the end.
    if (!run.allVerified) return TConvertOutcome::Stopped;
    box("오류가 없는 전산매체입니다.");
    return TConvertOutcome::Clean;
}

}  // namespace stock
