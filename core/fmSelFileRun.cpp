// The conversion run: the file loop, the steps of every line, and the end of the run.
#include "core/fmSelFileRun.h"

#include <ctime>
#include <exception>
#include <filesystem>
#include <system_error>

#include "core/ConvertFiles.h"
#include "core/LibBox.h"
#include "core/UserInterface.h"
#include "core/comvar.h"
#include "core/diverDB.h"
#include "core/unCheckDBSumMain.h"
#include "core/unCheckRecSumMain.h"
#include "platform/Text.h"

namespace {

const char* const CapInfo = "알림";
const char* const CapError = "확인";

const std::string NoIdMsg =
    "누리로ID가 입력되지 않았습니다. \r\n세무회계프로그램 또는 작성프로그램에서 누리로ID를 입력해주세요";
const std::string AugustMsg =
    "8월은 12월말 법인의  중간예납 신고기간입니다. 이 기간에 정기신고를 하려는\r\n"
    "5,6,7월말 법인이라면 [예]를 클릭하고, 중간예납신고를 하려는 경우는 [아니오]를 클릭하고 \r\n"
    "별지 58호 서식에 따라 재작성하여 신고하시기 바랍니다.";
const std::string ShortFileMsg =
    "전자신고 대상 변환파일이 정상적인 파일이 아닙니다.(파일의 라인이 2라인 미만)\r\n"
    "세무회계프로그램 또는 작성프로그램에서 다시 한 번 파일을 생성하신 후 변환하여 주십시오.";
const std::string A138Msg =
    "조세특레제한법 제72조에 해당하는\r"
    "당기순이익 과세법인은 법인세.농어촌특별세 과세표준(조정계산) 및 세액신고서(이자소득만 있는 비영리법인\r"
    "신고용)(A138)를 선택할 수 없습니다.\r"
    "(신용협동조합, 새마을금고, 농업협동조합, 수산물협동조합, 어촌계조합, 수산물제조수산물협동조합,\r"
    " 중소기업협동조합, 중소기업사업협동조합, 산림조합, 산림계조합, 여변초생산협동조합, 소비자생활협동조합)\r"
    "\r"
    "상기에 해당하는 법인이 법인세.농어촌특별세 과세표준(조정계산) 및 세액신고서(이자소득만 있는 비영리법인\r"
    "신고용)(A138)로 신고시 무신고로 간주됩니다.\r"
    "비록 대차대조표와 손익계산서를 제출하더라도 무신고로 간주됩니다.";
const std::string FirstLineMsg =
    "법인세 전자신고 변환 화일의 첫번째 데이타는 신고공통서식(81A...)이어야 합니다.\r"
    " 사용하시는 세무회계프로그램의 오류일 수 있으므로 정상설치여부,최신버전을 확인하시고 신고파일을 다시 확인하신 후 "
    "변환하여 주시기 바랍니다.";

// Ends the open work group however the file loop is left.
struct WorkGroupEnd {
    // The destructor commits whatever work group is open however UDP_FileToTable is left, whether
    // by a loop exit or an exception. It swallows errors because an exception thrown from a
    // destructor during unwinding would end the program.
    ~WorkGroupEnd()
    {
        try {
            DataModule1.DB_dIver.commitWork();
        } catch (...) {
        }
    }
};

}  // namespace

bool TSelFileRun::cancelled()
{
    // Once the gauge reports cancel, the flag latches, so later calls stay true; only
    // img_ConvertClick resets it.
    if (!Cancelled && ui().gaugeCancelled())
        Cancelled = true;
    return Cancelled;
}

TResultGrid TSelFileRun::img_ConvertClick(const std::vector<std::string>& Selected)
{
    FileResultList.clear();
    SelFiles = Selected;
    Cancelled = false;
    RunClean = true;
    // Each selected file gets one result row seeded with its name. UDP_FileToTable appends four
    // columns for each file it finishes, so files after an early break keep only the name.
    for (const std::string& f : SelFiles)
        FileResultList.push_back({f});

    if (!SelFiles.empty()) {
        ui().gaugeOpen();
        UDP_FileToTable();
        UDF_CheckDBSum(ErrSeqNo);
        UDF_TransCount(FileResultList, static_cast<int>(FileResultList.size()) - 1);
        ui().gaugeButtonCaption("닫기");
        // The gauge is closed with 5000 only after an uncancelled clean run; otherwise gaugeClose
        // gets 1.
        if (!cancelled() && RunClean) {
            ui().gaugeStatus(" 5초 후 그래프화면이 닫힙니다.", 100, 100);
            ui().gaugeClose(5000);
        } else {
            ui().gaugeClose(1);
        }
    }

    zur::Query& u = DataModule1.Qry_Update;
    // This flag update runs even when no file was selected.
    u.setSql(" update bnak1750               set data_flag  = '2'   where data_flag  = '3' ");
    u.execSql();
    return UDP_ResultShow(FileResultList);
}

void TSelFileRun::UDP_FileToTable()
{
    RunClean = true;
    // IdConfirmed starts false, so the first file's opening 81 line asks for the ID.
    IdConfirmed = false;
    // This is declared before the deletes below so that its commit runs at every exit from this
    // method.
    WorkGroupEnd workGroupEnd;
    InLines.clear();
    OutLines.clear();
    Cut.KeyList.clear();
    Cut.ErrInsertSQLText.clear();

    ui().gaugeCaption("[기존자료 삭제]");
    ui().gaugeStatus(" 기존자료 삭제중 ...", 0, 0);
    {
        zur::Query& u = DataModule1.Qry_Update;
        u.setSql(" delete from bnak2457");
        u.execSql();
    }
    // Rows stored with the 9999 markers that UDP_StoreLine sets on a rejected header are removed
    // here.
    DataModule1.UDF_DeleteData("", "", " where rtn_serial_no = 9999 and serial_no = 9999 ");

    const int fileCount = static_cast<int>(SelFiles.size());
    // Cancel is checked before each file. A missing or unreadable file breaks the loop, so no
    // later file is converted.
    for (int j = 0; j < fileCount && !cancelled(); ++j) {
        const std::string& fileName = SelFiles[static_cast<size_t>(j)];
        const std::string path = DataPath + fileName;
        ui().gaugeCaption("[" + fileName + "] 파일변환 (" + std::to_string(j + 1) + "/" +
                          std::to_string(fileCount) + ")");
        ui().gaugeStatus(" 변환파일 초기화 [" + path + "]", 0, static_cast<double>(j) / fileCount);

        int returnCount = 0;
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) {
            ui().information(path + "파일을 찾을수 없습니다.", CapInfo);
            RunClean = false;
            break;
        }
        // The date and stamp are taken once per file, so its output headers and its archive copy
        // share one moment; j + 1 makes the stamp's file number 1-based.
        const std::time_t now = ui().now();
        ConvDate = UDF_DateText(now);
        ConvStamp = UDF_ConvStamp(now, j + 1);
        auto loaded = UDF_ReadLines(path);
        if (!loaded) {
            ui().information(path + "파일을 읽을 수 없습니다.", CapInfo);
            RunClean = false;
            break;
        }
        InLines = std::move(*loaded);
        const int lineCount = static_cast<int>(InLines.size());

        ReturnOpen = true;
        ReturnOK = true;
        Cut.CurRecCode.clear();
        Cut.CurDocCode.clear();
        int reached = 0;
        bool stoppedEarly = false;
        // An empty file stops here; a one-line file is caught in UDP_LineStep.
        if (lineCount == 0) {
            ui().error(ShortFileMsg, CapError);
            IdConfirmed = false;
            RunClean = false;
            ReturnOpen = false;
        } else {
            for (int i = 1; i <= lineCount; ++i) {
                if (cancelled()) {
                    stoppedEarly = true;
                    break;
                }
                reached = i;
                if (UDP_LineStep(j, i, lineCount, returnCount, fileName) == LineResult::Stop)
                    break;
            }
        }

        // A return cut short by cancel is not written: its output file would be partial.
        bool partial = false;
        if (stoppedEarly && reached < lineCount) {
            std::string rec, doc;
            UDF_LineCodes(InLines[static_cast<size_t>(reached)], rec, doc);
            partial = rec != "81";
        }
        if (ReturnOpen && reached >= 2 && !partial)
            UDP_WriteOutFile();
        OutLines.clear();
        DataModule1.DB_dIver.commitWork();

        // When the last line handled was an 81 header, as when the loop stops at one, the file is
        // neither archived nor stamped and gets no result columns.
        if (Cut.CurRecCode == "81") {
            RunClean = false;
            // The file gets no stamp; its returns keep their own file name so that the next
            // file's stamp does not take them for its own.
            zur::Query& u = DataModule1.Qry_Update;
            u.setSql(" update bnak1750 set file_nm = :file_nm where file_nm = '' ");
            u.setText("file_nm", fileName);
            u.execSql();
            continue;
        }
        // The archive name takes the user ID from key line 7; a file that never reached a
        // return header has no key and is not archived.
        if (RunClean && Cut.KeyList.count() > 7) {
            const std::string dest = OrgPath + UDF_ArchiveFileName(Cut.KeyList.valueFromIndex(7), ConvDate, ConvStamp);
            if (!UDF_CopyFile(path, dest))
                ui().error(dest + " 파일을 만들 수 없습니다.", CapError);
        }
        DataModule1.UDF_UpdateDcl(fileName, ConvDate, ConvStamp);
        TFileResult& result = FileResultList[static_cast<size_t>(j)];
        // A cancelled file shows 0 returns. The two middle columns are always "0", and the last
        // holds the file's line count.
        result.push_back(cancelled() ? "0" : std::to_string(returnCount));
        result.push_back("0");
        result.push_back("0");
        result.push_back(std::to_string(lineCount));
    }
    InLines.clear();
    OutLines.clear();
    Cut.KeyList.clear();
}

void TSelFileRun::UDP_WriteOutFile()
{
    // No file is written when no output name was made, which is when the return's header was not
    // stored.
    if (OutFileName.empty())
        return;
    if (!UDF_WriteLines(OutFileName, OutLines))
        ui().error(OutFileName + " 파일을 만들 수 없습니다.", CapError);
}

bool TSelFileRun::UDF_AskUserId(const std::string& Line)
{
    // The ID comes from columns 38 to 57, the same 20 columns that UDF_RewriteHeader replaces,
    // trimmed of blanks.
    const std::string id = zur::trim(Line.size() > 37 ? Line.substr(37, 20) : std::string());
    if (id.empty()) {
        ui().error(NoIdMsg, CapError);
        return false;
    }
    nurilo_id = id;
    // The person may edit the ID, and false means they declined. The quiet interface always
    // declines, so without a person the run stops at the first header.
    if (!ui().askUserId(nurilo_id))
        return false;
    Cut.NuriloId = zur::trim(nurilo_id);
    std::time_t now = ui().now();
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm_mon is 0-based, so 7 is August. Only for document code A100 must the person then confirm,
    // and a No stops the run like a refused ID.
    if (tm.tm_mon == 7 && Line.substr(2, 4) == "A100")
        return ui().confirm(AugustMsg, CapError);
    return true;
}

TSelFileRun::LineResult TSelFileRun::UDP_LineStep(int j, int i, int lineCount, int& returnCount,
                                                  const std::string& fileName)
{
    const double fileCount = static_cast<double>(SelFiles.size());
    const double rate = static_cast<double>(i) / lineCount;
    ui().gaugeStatus(" 변환 및 기본점검 수행 (" + std::to_string(i) + "/" + std::to_string(lineCount) + ")", rate,
                     (j + rate) / fileCount);

    Cut.CurLine = InLines[static_cast<size_t>(i - 1)];
    UDF_LineCodes(Cut.CurLine, Cut.CurRecCode, Cut.CurDocCode);

    // The ID is asked only on the first line of the first file; later files reuse IdConfirmed and
    // Cut.NuriloId. If that line is not an 81 header, IdConfirmed stays false and every later 81
    // line stops its file below.
    if (j == 0 && i == 1 && Cut.CurRecCode == "81") {
        IdConfirmed = UDF_AskUserId(Cut.CurLine);
        if (!IdConfirmed)
            return LineResult::Stop;
    }
    // lineCount is fixed per file, so this fails on the first line of a one-line file and only
    // after the ID question.
    if (lineCount < 2) {
        ui().error(ShortFileMsg, CapError);
        IdConfirmed = false;
        RunClean = false;
        ReturnOpen = false;
        return LineResult::Stop;
    }
    if (Cut.CurRecCode == "81" && !IdConfirmed)
        return LineResult::Stop;
    if (Cut.CurRecCode == "81" && Cut.CurDocCode == "A138")
        ui().information(A138Msg, CapInfo);

    const std::string docName = UDF_GetDocName(Cut.CurRecCode, Cut.CurDocCode);
    const std::string MsgPrefix = Cut.CurRecCode + Cut.CurDocCode + "(" + docName + ") 서식의 ";

    if (!DataModule1.UDF_GetDocElement(Cut.CurRecCode, Cut.CurDocCode, Cut.TransField)) {
        // A bad definition for a header stops the file without an error row; other records get an
        // error row when a return holds one.
        if (Cut.CurRecCode == "81") {
            ui().information(fileName + " 화일의 신고공통서식(81A...)이 올바르게 작성되지 않았습니다.\r"
                                        " 신고공통 내용을 다시 확인하신 후 변환하여 주시기 바랍니다.",
                             CapInfo);
            ReturnOpen = false;
            RunClean = false;
            return LineResult::Stop;
        }
        const std::string T = fileName + " 화일의 신고서식 중 서식 [" + Cut.CurRecCode + Cut.CurDocCode + "(" + docName +
                              ")]" + "에서 중요 오류가 발생했습니다.";
        ui().information(T + "\r" +
                             " 대상 서식이 아니거나 사용하시는 세무회계프로그램의 오류일 수 있으므로 "
                             "정상설치여부,최신버전을 확인하시고" +
                             " 신고파일을 다시 확인하신 후 변환하여 주시기 바랍니다.",
                         CapInfo);
        RunClean = false;
        // Before the run's first record there is no return to hold the row.
        if (!Cut.ErrInsertSQLText.empty())
            DataModule1.UDF_InsertErrData(i, ErrSeqNo, Cut.CurRecCode, Cut.CurDocCode, Cut.ErrInsertSQLText, "1", T);
        return LineResult::Stop;
    }

    // After this message ReturnOpen is false, so nothing is stored until a header line reopens the
    // return.
    if (i == 1 && Cut.CurLine.substr(0, 2) != "81") {
        ui().information(FirstLineMsg, CapInfo);
        ReturnOpen = false;
    }

    // Depth 1 marks a return header, which opens a new return and output file.
    const bool header = Cut.TransField.docum_depth == 1;
    if (header) {
        // Each return's rows are stored in one commit: the previous return is complete here.
        DataModule1.DB_dIver.commitWork();
        DataModule1.DB_dIver.beginWork();
        ++returnCount;
        if (ReturnOpen && i > 1)
            UDP_WriteOutFile();
        ReturnOpen = true;
        ReturnOK = true;
        Cut.KeyList.clear();
        OutLines.clear();
        OutFileName.clear();
        // The header is rewritten with the confirmed ID and the file's stamp, while other lines
        // are copied unchanged.
        OutLines.push_back(UDF_RewriteHeader(Cut.CurLine, Cut.NuriloId, ConvDate, ConvStamp));
    } else {
        OutLines.push_back(Cut.CurLine);
    }

    if (ReturnOpen)
        UDP_StoreLine(i, MsgPrefix);

    if (ReturnOpen && header) {
        DataModule1.UDP_ClearTabSumList();
        // KeyList was emptied at the header and is read here, after UDP_StoreLine, for keys 1, 2,
        // 3 and 7.
        OutFileName = OutPath + UDF_OutFileName(Cut.CurDocCode, Cut.KeyList, ui().now());
    }
    return LineResult::Next;
}

void TSelFileRun::UDP_StoreLine(int i, const std::string& MsgPrefix)
{
    const bool header = Cut.TransField.docum_depth == 1;
    // The order is record check, then for headers removal of the earlier return, then the sum
    // check, then the insert.
    const bool ok = UDF_RecordCheck(Cut, MsgPrefix, i, ErrSeqNo);
    if (ok) {
        if (header && !DataModule1.UDF_DeleteDcl(Cut.CurRecCode, Cut.CurDocCode, Cut.TransField.table_id, Cut.KeyList))
            ReturnOK = false;
        if (!UDF_CheckRecSum(i, ErrSeqNo, MsgPrefix, Cut.ErrInsertSQLText, Cut.TransField, Cut.KeyList))
            ReturnOK = false;
        // Once ReturnOK is false, later detail lines of the return are not inserted, but a header
        // is always inserted even when its deletion or sum check failed.
        if (ReturnOK || header) {
            if (!DataModule1.UDF_InsertRecord(Cut.CurRecCode, Cut.CurDocCode, Cut.TransField)) {
                const std::string T = Cut.CurRecCode + Cut.CurDocCode + "(" + UDF_GetDocName(Cut.CurRecCode, Cut.CurDocCode) +
                                      ") 서식이 중복되었거나, 정상적인 변환 화일이 아닙니다. ";
                ui().information(T + "\r" +
                                     " 사용하시는 세무회계프로그램의 오류일 수 있으므로 정상설치여부,최신버전을 확인하시고" +
                                     "자료를 다시 확인하신 후 변환하여 주시기 바랍니다.",
                                 CapInfo);
                DataModule1.UDF_InsertErrData(i, ErrSeqNo, Cut.CurRecCode, Cut.CurDocCode, Cut.ErrInsertSQLText, "1", T);
                ReturnOK = false;
            }
        }
        return;
    }
    if (header) {
        if (Cut.TransField.field_value.size() > 7) {
            // A rejected header is still stored, with 9999 in both fields, the values the next
            // run's opening delete selects on.
            Cut.TransField.field_value[6] = "9999";
            Cut.TransField.field_value[7] = "9999";
        }
        DataModule1.UDF_InsertRecord(Cut.CurRecCode, Cut.CurDocCode, Cut.TransField);
        // Closing the return skips storing its remaining lines and writing its output file.
        ReturnOpen = false;
        RunClean = false;
    }
    // A failed check on any line marks the return not OK, so its later detail lines are not
    // inserted.
    ReturnOK = false;
}
