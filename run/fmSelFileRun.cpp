// The conversion run: the file loop, the steps of every line, and the end of the run.
#include "run/fmSelFileRun.h"

#include <algorithm>
#include <ctime>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>

#include "run/ConvertFiles.h"
#include "base/LibBox.h"
#include "base/UserInterface.h"
#include "base/comvar.h"
#include "base/diverDB.h"
#include "run/unCheckDBSumMain.h"
#include "run/unCheckRecSumMain.h"
#include "platform/Errors.h"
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

const std::string UnfinishedMsg =
    "이전 변환이 끝나지 않아 신고서가 모두 저장되었는지 알 수 없습니다. 신고파일을 다시 변환하여 주십시오.";
// The file name of a return that an earlier run stored but never stamped.
const char* const UnfinishedFile = "(중단된 변환)";

// The files written aside from an input file this large read its bytes where they are, and
// its archive copy starts to be written at once; those of a smaller file write copies (it is
// read over by the next file), gathered a few at a time.
constexpr size_t LargeInput = 1 << 20;

// The row of a return whose output file could not be written: without it the return
// cannot be filed.
std::string unwrittenMsg(const std::string& Path, const std::string& Why) {
    return "신고서 파일(" + Path + ")을 만들 수 없어 이 신고서는 제출할 수 없습니다." +
           (Why.empty() ? std::string() : "(" + Why + ")") +
           " 저장 공간과 쓰기 권한을 확인한 후 다시 변환하여 주십시오.";
}

// The row of a return committed by a run that ended before its check, whose output file is
// gone, holds something else or cannot be read (Why): as it stands it cannot be filed.
std::string notOwnMsg(const std::string& Path, const std::string& Why) {
    if (!Why.empty())
        return "신고서 파일(" + Path + ")을 읽을 수 없어 이 신고서의 파일인지 확인할 수 없습니다.(" + Why +
               ") 신고파일을 다시 변환하여 주십시오.";
    return "신고서 파일(" + Path +
           ")이 없거나 이 신고서의 파일이 아닙니다. 신고파일을 다시 변환하여 주십시오.";
}

// The file under an output file's name, as the write of NewHeader's file found it. A file
// whose kind, key and user ID (columns 1-57) are those of NewHeader is the return's own
// earlier file, as a converted return's mostly is: it is taken for none, without naming its
// return on the thread of the database.
void noteNameFile(const std::string& Path, std::string_view NewHeader, TNameHolder& Found) {
    constexpr size_t Owner = 57;
    Found = UDF_ReadNameFile(Path);
    if (Found.header.size() >= Owner && Found.header.compare(0, Owner, NewHeader.substr(0, Owner)) == 0)
        Found.header.clear();
}

// "YYYYMM" of the month after Month ("" when Month is none).
std::string nextMonth(const std::string& Month) {
    if (Month.size() != 6 || Month.find_first_not_of("0123456789") != std::string::npos) return "";
    int y = std::stoi(Month.substr(0, 4)), m = std::stoi(Month.substr(4, 2)) + 1;
    if (m > 12) {
        m = 1;
        ++y;
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d", y, m);
    return buf;
}

std::string cancelledMsg(int NextLine) {
    return "변환이 취소되어 신고서를 끝까지 읽지 못했습니다(" + std::to_string(NextLine - 1) +
           "라인까지 변환). 신고파일을 다시 변환하여 주십시오.";
}

// The run holds the data module's database faults from its start to its end.
struct FaultHold {
    FaultHold() { DataModule1.HoldDBFaults = true; }
    ~FaultHold() {
        DataModule1.HoldDBFaults = false;
        DataModule1.UDP_ClearDBFault();
    }
};

// Whatever a file loop left open is discarded however the loop is left, and the deletion of
// a stored return again empties every table.
struct StoreEnd {
    TRunStore& store;
    ~StoreEnd() {
        store.rollback();
        DataModule1.UDP_TrackFilledTables(false);
    }
};

}  // namespace

bool TSelFileRun::cancelled() {
    if (!Cancelled && ui().gaugeCancelled()) Cancelled = true;
    return Cancelled;
}

TResultGrid TSelFileRun::img_ConvertClick(const std::vector<std::string>& Selected) {
    FileResultList.clear();
    SelFiles = Selected;
    Cancelled = false;
    RunClean = true;
    FaultShown = false;
    FaultHold faultHold;
    for (const std::string& f : SelFiles) FileResultList.push_back({f});

    if (!SelFiles.empty()) {
        ui().gaugeOpen();
        UDP_FileToTable();
        // After the box of a database fault nothing else runs against the database: the
        // returns left in state "3" wait for the next run's database pass, and counts that
        // cannot be read are not shown.
        if (!FaultShown) UDF_CheckDBSum(ErrSeqNo);
        UDP_ShowFault();
        // After the box of a fault the returns still in state "3" were not all checked: none
        // of them is counted as passed.
        const int high = static_cast<int>(FileResultList.size()) - 1;
        if (!UDF_TransCount(FileResultList, high, !FaultShown) && FaultShown)
            for (TFileResult& r : FileResultList) r.resize(1);
        else if (FaultShown && !UDF_UncheckedCount(FileResultList, high))
            for (TFileResult& r : FileResultList) r.resize(1);
        ui().gaugeButtonCaption("닫기");
        if (!cancelled() && RunClean) {
            ui().gaugeStatus(" 5초 후 그래프화면이 닫힙니다.", 100, 100);
            ui().gaugeClose(5000);
        } else {
            ui().gaugeClose(1);
        }
    } else if (!UDF_BeginRun(false)) {
        UDP_ShowFault();
    }

    // After a fault of the database the returns it left in state "3" were not all checked:
    // they stay unpassed, and the next run's database pass checks them.
    if (!DataModule1.DBFault()) {
        try {
            zur::Query& u = DataModule1.Qry_Update;
            u.setSql(" update bnak1750               set data_flag  = '2'   where data_flag  = '3' ");
            u.execSql();
        } catch (const std::exception& E) {
            if (!DataModule1.UDF_NoteDBFault(E)) UDP_ShowError("fmSelFile.img_ConvertClick ", E, true);
            UDP_ShowFault();
        }
    }
    return UDP_ResultShow(FileResultList);
}

void TSelFileRun::UDP_ShowFault() {
    if (!DataModule1.DBFault() || FaultShown) return;
    FaultShown = true;
    RunClean = false;
    ui().error(DataModule1.UDF_DBFaultText(), CapError);
}

// The start of a run: what runs that were ended part-way left aside is removed, then in one
// transaction the returns an earlier run left unfinished are refused, and for a run that
// reads files (ReadsFiles) the error table is emptied and the returns of failed headers are
// removed. A run without files does the rest too, as it marks the returns in state "3" as
// passed. False (the fault noted) when the database cannot be written.
bool TSelFileRun::UDF_BeginRun(bool ReadsFiles) {
    UDF_RemoveLeftovers(OutPath);
    UDF_RemoveLeftovers(OrgPath);
    zur::Database& db = DataModule1.DB_dIver;
    try {
        db.beginWork();
        DataModule1.UDP_EnsureRunIndexes();
        if (ReadsFiles) {
            DataModule1.UDP_TrackFilledTables(true);
            DataModule1.UDP_ClearReturnTables();
            zur::Query& u = DataModule1.Qry_Update;
            u.setSql(" delete from bnak2457");
            u.execSql();
            DataModule1.UDF_DeleteFailedHeaders();
        }
        UDP_RefuseUnfinished();
        if (DataModule1.DBFault()) throw zur::EDatabaseError(DataModule1.DBFaultMessage);
        db.commitWork();
        return true;
    } catch (const std::exception& E) {
        try {
            db.rollbackWork();
        } catch (const std::exception&) {
        }
        DataModule1.UDP_NoteStopFault(E);
        return false;
    }
}

// A return stored by a run that ended before it stamped its file (the program was ended,
// the machine stopped) has no state; one whose run could not stamp it (the stamp failed) has
// no file name. It may lack lines, so it is refused with a row that
// says so, and it gets a file name of its own so that no file of this run claims it.
//
// A return in state "3" was committed by a run that ended before its check: killed between
// the commit and the moves of its output files into place, or stopped by a fault of the
// database. It stands only while the file under its name is the one that conversion wrote
// for it (its kind and key in the header, the conversion's stamp at the header's end),
// whatever happened to the files since; otherwise it is refused with a row that says so. Its
// header's text items must be those stored too: a conversion of the return within the second
// of an earlier one carries the earlier one's stamp.
// The name holds the month its header was read in: that of the stamp's date, or the next
// for a file read across the turn of a month.
void TSelFileRun::UDP_RefuseUnfinished() {
    struct TUnfinished {
        std::string dat_tp, docum_cd;
        TKeys keys;
        std::string data_flag, stamp, month;
    };
    std::vector<TUnfinished> found;
    zur::Query& q = DataModule1.Qry_Select;
    q.setSql(
        " select dat_tp, docum_cd, txtp_cd, ass_yymm_fr, resid_busnid, rtn_tp, rtn_serial_no, serial_no, "
        "        txpayer_tp, user_id, ifnull(data_flag, '') data_flag, "
        "        ifnull(cfile_trans_dt, '') cfile_trans_dt, ifnull(create_seqno, '') create_seqno from bnak1750 "
        "  where ifnull(data_flag, '') = '' or data_flag = '3' or file_nm = '' ");
    for (q.open(); !q.eof(); q.next()) {
        TUnfinished u{q.fieldStr("dat_tp"), q.fieldStr("docum_cd"), {}, q.fieldStr("data_flag"), "", ""};
        for (const char* k : ReturnKeyNames) u.keys.add(std::string(k) + "=" + q.fieldStr(k));
        const std::string date = q.fieldStr("cfile_trans_dt");
        u.stamp = date + q.fieldStr("create_seqno");
        u.month = date.substr(0, 6);
        found.push_back(std::move(u));
    }
    q.close();
    for (const TUnfinished& u : found) {
        std::string msg = UnfinishedMsg;
        if (u.data_flag == "3") {
            const TNameOwner own{u.docum_cd, u.keys, u.stamp};
            const std::string path = OutPath + UDF_OutFileNameOf(u.docum_cd, u.keys, u.month);
            const std::string next = nextMonth(u.month);
            const auto ownFile = [&](const TNameHolder& h) {
                return UDF_HoldsOwnFile(h, own) && UDF_HeaderAsStored(h);
            };
            const TNameHolder holder = UDF_HolderOfFile(path);
            if (ownFile(holder) ||
                (!next.empty() && ownFile(UDF_HolderOfFile(OutPath + UDF_OutFileNameOf(u.docum_cd, u.keys, next)))))
                continue;
            msg = notOwnMsg(path, holder.why);
        }
        const std::string sql = DataModule1.UDF_InsertErrSQL(u.docum_cd, u.keys);
        if (!sql.empty()) DataModule1.UDF_InsertErrData(0, ErrSeqNo, u.dat_tp, u.docum_cd, sql, "1", msg);
        zur::Query& w = DataModule1.Qry_Update;
        w.setSql(
            " update bnak1750 set data_flag = '1', "
            "        file_nm = case when file_nm = '' then :file_nm else file_nm end where" +
            ReturnKeyCondition);
        w.setText("file_nm", UnfinishedFile);
        UDP_BindReturnKeys(w, u.keys);
        w.execSql();
    }
}

void TSelFileRun::UDP_FileToTable() {
    RunClean = true;
    IdConfirmed = false;
    StoreEnd storeEnd{Store};
    Input = TInputFile{};
    OutLines.clear();
    Cut.KeyList.clear();
    Cut.ErrInsertSQLText.clear();
    HeaderKeys.clear();
    LostRows.clear();
    OutOwners.clear();
    OutClaims.clear();
    Aside.clear();
    Archive.reset();
    ParkedLayouts.clear();
    Pending.assign(SelFiles.size(), 0);
    Committed.assign(SelFiles.size(), 0);
    LineCounts.assign(SelFiles.size(), 0);
    DataModule1.ErrRowLost = false;

    ui().gaugeCaption("[기존자료 삭제]");
    ui().gaugeStatus(" 기존자료 삭제중 ...", 0, 0);
    if (!UDF_BeginRun(true)) {
        UDP_ShowFault();
        return;
    }

    const int fileCount = static_cast<int>(SelFiles.size());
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
        const std::time_t now = ui().now();
        ConvDate = UDF_DateText(now);
        ConvStamp = UDF_ConvStamp(now, j + 1);
        std::string why;
        // The record bar shows the file loading.
        auto loaded = UDF_ReadInput(path, why, [&](double read) {
            ui().gaugeStatus(" 변환파일 초기화 [" + path + "]", read, static_cast<double>(j) / fileCount);
        });
        if (!loaded) {
            ui().information(path + "파일을 읽을 수 없습니다.\r\n(" + why + ")", CapInfo);
            RunClean = false;
            break;
        }
        if (InputShared) Store.waitWrites();  // nothing may still read the last file's bytes
        Input = std::move(*loaded);
        InputShared = Input.bytes.size() >= LargeInput;
        const int lineCount = static_cast<int>(Input.lines.size());
        // A run that is no longer clean archives nothing more.
        if (lineCount > 0 && RunClean) UDP_WriteArchiveAside();

        ReturnOpen = true;
        ReturnOK = true;
        Cut.CurRecCode.clear();
        Cut.CurDocCode.clear();
        // A line before the file's first header belongs to no return of this file.
        Cut.ErrInsertSQLText.clear();
        HeaderKeys.clear();
        CurrentFile = j;
        int reached = 0;
        bool stoppedEarly = false;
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
                const LineResult step = UDP_LineStep(j, i, lineCount, returnCount, fileName);
                UDP_NoteLostRows();
                if (step == LineResult::Stop || DataModule1.DBFault()) break;
            }
        }

        // A return cut short by cancel is refused, and not written: its output file would be
        // partial.
        bool partial = false;
        if (!DataModule1.DBFault() && stoppedEarly && reached < lineCount) {
            std::string rec, doc;
            UDF_LineCodes(std::string(Input.lines[static_cast<size_t>(reached)]), rec, doc);
            partial = rec != "81";
            if (partial) UDP_MarkCancelled(reached + 1);
        }
        // The file's returns are stamped at its end; the commit waits for a full batch or the
        // end of the run, so that many small files share one.
        if (!DataModule1.DBFault()) {
            UDP_EndReturn(ReturnOpen && reached >= 2 && !partial);
            UDP_StampFile(fileName);
        }
        OutLines.clear();
        TFileResult& result = FileResultList[static_cast<size_t>(j)];
        LineCounts[static_cast<size_t>(j)] = lineCount;
        if (!DataModule1.DBFault()) {
            if (Cut.CurRecCode == "81") {
                // The file stopped at a header. Its stored returns are stamped like any file's
                // and counted; a file that stored none shows only its name.
                RunClean = false;
                if (returnCount > 0)
                    result.insert(result.end(),
                                  {std::to_string(returnCount), "0", "0", std::to_string(lineCount)});
            } else {
                // The archive name takes the user ID from key line 7; a file that never reached
                // a return header has no key and is not archived. The copy follows the file's
                // returns into the commit.
                if (RunClean && Cut.KeyList.count() > 7)
                    UDP_DecideArchive(OrgPath +
                                      UDF_ArchiveFileName(Cut.KeyList.valueFromIndex(7), ConvDate, ConvStamp));
                result.insert(result.end(),
                              {std::to_string(returnCount), "0", "0", std::to_string(lineCount)});
            }
        }
        UDP_DecideArchive("");
        if (!DataModule1.DBFault() && Store.batchFull()) UDF_Commit("");
        if (DataModule1.DBFault()) break;
    }
    if (!DataModule1.DBFault()) UDF_Commit("");
    if (DataModule1.DBFault()) UDP_StopForFault();
    if (InputShared) Store.waitWrites();
    Input = TInputFile{};
    OutLines.clear();
    Cut.KeyList.clear();
}

// Ends the current return: its output file is written aside while the run goes on, and
// follows its rows into the database's commit.
void TSelFileRun::UDP_EndReturn(bool WriteOut) {
    TOutOwner owner;
    if (WriteOut && !OutFileName.empty()) {
        owner = {HeaderTable, {HeaderDocCode, HeaderKeys, ConvDate + ConvStamp}};
        const auto claim = OutClaims.find(OutFileName);
        if (claim != OutClaims.end()) {
            // Another return of this run took the name: it keeps it while it stands.
            const TNameDecision d = UDF_NameDecision(TNameHolder::of(claim->second), owner.name, UDF_OwnerStands);
            if (d.verdict != TNameVerdict::Take) {
                UDP_RefuseOutput(UDF_NameRefusedMsg(OutFileName, d), owner, false);
                WriteOut = false;
            }
        }
    }
    if (WriteOut && !OutFileName.empty()) {
        OutClaims.insert_or_assign(OutFileName, owner.name);
        // The write first reads the file under the name: when it holds another return, the
        // batch's commit asks the rule whether this file may replace it.
        auto found = std::make_shared<TNameHolder>();
        std::function<bool(std::string&)> write;
        if (InputShared) {
            // The lines other than the rewritten header are views of the input file's bytes,
            // which stay until the next file; the header goes with the write.
            auto lines =
                std::make_shared<std::pair<std::string, std::vector<std::string_view>>>(OutHeader, OutLines);
            for (std::string_view& l : lines->second)
                if (l.data() == OutHeader.data()) l = lines->first;
            write = [lines, found, path = OutFileName](std::string& why) {
                noteNameFile(path, lines->first, *found);
                return !UDF_WriteLinesAside(path, lines->second, why).empty();
            };
        } else {
            size_t size = 0;
            for (std::string_view l : OutLines) size += l.size() + 2;
            std::string bytes;
            bytes.reserve(size);
            for (std::string_view l : OutLines) bytes.append(l).append("\r\n");
            write = [bytes = std::move(bytes), found, path = OutFileName](std::string& why) {
                noteNameFile(path, bytes, *found);
                return !UDF_WriteAside(path, bytes, why).empty();
            };
        }
        const std::string temp = UDF_AsidePath(OutFileName);
        Aside.push_back({Store.writeAside(temp, std::move(write), false), temp, OutFileName, true,
                         std::move(owner), std::move(found)});
    }
    try {
        Store.endReturn();
    } catch (const std::exception& E) {
        if (!DataModule1.UDF_NoteDBFault(E)) UDP_ShowError("fmSelFile.UDP_EndReturn ", E, true);
    }
}

// The archive copy of the file just read is written aside while the file is converted, under
// a name of its own; the file's end says whether it is kept and under which name.
void TSelFileRun::UDP_WriteArchiveAside() {
    const std::string base = OrgPath + "31_" + ConvDate + ConvStamp + "_aside.zur";
    // A small file's bytes go with the write: the next file is read over them.
    const auto copy = InputShared ? nullptr : std::make_shared<const std::string>(Input.bytes);
    const std::string_view bytes = copy ? std::string_view(*copy) : Input.bytes;
    const std::string temp = UDF_AsidePath(base);
    Archive = TAside{Store.writeAside(temp,
                                      [base, copy, bytes](std::string& why) {
                                          return !UDF_WriteAside(base, bytes, why).empty();
                                      },
                                      InputShared),
                     temp, "", false, {}, nullptr};
}

// The file has ended: its archive copy is to take the name Dest, or is not kept ("").
void TSelFileRun::UDP_DecideArchive(const std::string& Dest) {
    if (!Archive) return;
    Archive->dest = Dest;
    Aside.push_back(std::move(*Archive));
    Archive.reset();
}

// The files written aside join the batch, in the order their returns and files ended. One
// that could not be written is said, and its return is refused with a row that says why.
void TSelFileRun::UDP_SettleAside() {
    std::vector<TAside> settled;
    settled.swap(Aside);
    for (const TAside& a : settled) {
        std::string why;
        const bool written = Store.takeWritten(a.ticket, why);
        TNameDecision name;
        if (written && a.output) name = UDF_NameDecision(UDF_HolderOf(*a.found), a.owner.name, UDF_OwnerStands);
        const bool refused = name.verdict != TNameVerdict::Take;
        if (a.dest.empty() || refused) {
            std::error_code ec;
            if (written) std::filesystem::remove(a.temp, ec);
            if (refused) UDP_RefuseOutput(UDF_NameRefusedMsg(a.dest, name), a.owner, false);
        } else if (written && Store.addFile(a.temp, a.dest)) {
            if (a.output) OutOwners[a.dest] = a.owner;
        } else {
            ui().error(UDF_FileFailText(a.dest, why), CapError);
            if (a.output) UDP_RefuseOutput(unwrittenMsg(a.dest, why), a.owner, false);
        }
    }
}

// Stamps the returns stored from the file so far (its rows with an empty file name) and
// refuses those that lost an error row.
void TSelFileRun::UDP_StampFile(const std::string& FileName) {
    DataModule1.UDF_UpdateDcl(FileName, ConvDate, ConvStamp);
    UDP_RefuseLostRows();
}

// Commits the batch, after stamping the returns of FileName ("": none) stored so far; False
// after a fault.
bool TSelFileRun::UDF_Commit(const std::string& FileName) {
    UDP_SettleAside();
    std::vector<std::string> failed;
    try {
        Store.commit(
            [&] {
                if (!FileName.empty()) UDP_StampFile(FileName);
            },
            failed);
    } catch (const std::exception&) {
        LostRows.clear();
        return false;
    }
    for (size_t f = 0; f < Pending.size(); ++f) {
        Committed[f] += Pending[f];
        Pending[f] = 0;
    }
    std::map<std::string, TOutOwner> owners;
    owners.swap(OutOwners);
    for (const std::string& f : failed) {
        ui().error(UDF_FileFailText(f, ""), CapError);
        if (const auto it = owners.find(f); it != owners.end())
            UDP_RefuseOutput(unwrittenMsg(f, ""), it->second, true);
    }
    return !DataModule1.DBFault();
}

// A return whose output file could not be written, or would have replaced another return's,
// is not ready to file: a row says why (Msg), and its state refuses it, in the open batch
// or, for a return already committed, on its own.
void TSelFileRun::UDP_RefuseOutput(const std::string& Msg, const TOutOwner& Owner, bool Committed) {
    const TNameOwner& o = Owner.name;
    if (!Committed) {
        if (o.keys.empty()) return;
        const std::string sql = DataModule1.UDF_InsertErrSQL(o.docCode, o.keys);
        if (!sql.empty()) DataModule1.UDF_InsertErrData(0, ErrSeqNo, "81", o.docCode, sql, "1", Msg);
        // Its state refuses the return whether or not the row could be written; the return
        // may have been stamped already. Without its row, the stamp of its file, still to
        // come, would take it for clean: it is refused again after the stamp.
        if (sql.empty() || DataModule1.ErrRowLost) UDP_KeepRefused(Owner.table, o.keys);
        DataModule1.ErrRowLost = false;
        DataModule1.UDF_UpdateDataFlag("1", Owner.table, o.keys);
        return;
    }
    zur::Database& db = DataModule1.DB_dIver;
    try {
        db.beginWork();
        const std::string sql = DataModule1.UDF_InsertErrSQL(o.docCode, o.keys);
        if (sql.empty() ||
            !DataModule1.UDF_InsertErrSum(ErrSeqNo, Owner.table, "81", o.docCode, sql, "1", Msg, o.keys))
            throw zur::EDatabaseError(DataModule1.DBFault() ? DataModule1.DBFaultMessage
                                                            : "신고서 상태를 바꾸지 못했습니다.");
        db.commitWork();
    } catch (const std::exception& E) {
        try {
            db.rollbackWork();
        } catch (const std::exception&) {
        }
        DataModule1.ErrRowLost = false;
        DataModule1.UDP_NoteStopFault(E);
    }
}

// A fault of the database ends the reading: what was not committed is discarded, with the
// output files and archive copies of its returns, and the run says why. The files whose
// returns were discarded count only the returns committed before.
void TSelFileRun::UDP_StopForFault() {
    Aside.clear();
    Archive.reset();
    Store.rollback();
    LostRows.clear();
    OutOwners.clear();
    for (size_t f = 0; f < Pending.size(); ++f) {
        if (Pending[f] == 0 && f != static_cast<size_t>(CurrentFile)) continue;
        Pending[f] = 0;
        TFileResult& result = FileResultList[f];
        result.resize(1);
        if (Committed[f] > 0)
            result.insert(result.end(),
                          {std::to_string(Committed[f]), "0", "0", std::to_string(LineCounts[f])});
    }
    UDP_ShowFault();
}

// The return being read when the person cancelled: its rows stay, and a row of its own
// keeps it from passing.
void TSelFileRun::UDP_MarkCancelled(int NextLine) {
    if (!ReturnOpen || HeaderKeys.empty() || !Store.returnOpen()) return;
    const std::string sql = DataModule1.UDF_InsertErrSQL(HeaderDocCode, HeaderKeys);
    if (!sql.empty())
        DataModule1.UDF_InsertErrData(NextLine, ErrSeqNo, "81", HeaderDocCode, sql, "1",
                                      cancelledMsg(NextLine));
    UDP_NoteLostRows();
}

// The layout of the line's kind into Cut.TransField. Nearly every line is of another kind
// than the line before: the layouts of the kinds met are parked here and moved, not copied,
// between the park and the line. On a kind without a layout Cut.TransField keeps the last.
bool TSelFileRun::UDF_TakeLayout() {
    TTransField& t = Cut.TransField;
    if (t.field_cnt > 0 && t.data_gb == Cut.CurRecCode && t.docum_cd == Cut.CurDocCode) return true;
    TTransField next;
    if (auto it = ParkedLayouts.find(Cut.CurRecCode + Cut.CurDocCode); it != ParkedLayouts.end())
        next = std::move(it->second);
    if (!DataModule1.UDF_GetDocElement(Cut.CurRecCode, Cut.CurDocCode, next)) return false;
    if (t.field_cnt > 0) ParkedLayouts[t.data_gb + t.docum_cd] = std::move(t);
    t = std::move(next);
    return true;
}

// A return whose error row could not be written would otherwise look clean to the stamp.
void TSelFileRun::UDP_NoteLostRows() {
    if (!DataModule1.ErrRowLost) return;
    DataModule1.ErrRowLost = false;
    UDP_KeepRefused(HeaderTable, HeaderKeys);
}

void TSelFileRun::UDP_KeepRefused(const std::string& Table, const TKeys& Keys) {
    if (Keys.empty()) return;
    for (const auto& lost : LostRows)
        if (lost.second.lines() == Keys.lines()) return;
    LostRows.emplace_back(Table, Keys);
}

void TSelFileRun::UDP_RefuseLostRows() {
    for (const auto& [table, keys] : LostRows) DataModule1.UDF_UpdateDataFlag("1", table, keys);
    LostRows.clear();
}

bool TSelFileRun::UDF_AskUserId(const std::string& Line) {
    const std::string id = UDF_ShownBytes(zur::trim(Line.size() > 37 ? Line.substr(37, 20) : std::string()));
    if (id.empty()) {
        ui().error(NoIdMsg, CapError);
        return false;
    }
    nurilo_id = id;
    if (!ui().askUserId(nurilo_id)) return false;
    Cut.NuriloId = zur::trim(nurilo_id);
    std::time_t now = ui().now();
    std::tm tm{};
    localtime_r(&now, &tm);
    if (tm.tm_mon == 7 && Line.substr(2, 4) == "A100") return ui().confirm(AugustMsg, CapError);
    return true;
}

TSelFileRun::LineResult TSelFileRun::UDP_LineStep(int j, int i, int lineCount, int& returnCount,
                                                  const std::string& fileName) {
    const double fileCount = static_cast<double>(SelFiles.size());
    const double rate = static_cast<double>(i) / lineCount;
    ui().gaugeStatus(" 변환 및 기본점검 수행 (" + std::to_string(i) + "/" + std::to_string(lineCount) + ")",
                     rate, (j + rate) / fileCount);

    Cut.CurLine = Input.lines[static_cast<size_t>(i - 1)];
    UDF_LineCodes(Cut.CurLine, Cut.CurRecCode, Cut.CurDocCode);

    if (j == 0 && i == 1 && Cut.CurRecCode == "81") {
        IdConfirmed = UDF_AskUserId(Cut.CurLine);
        if (!IdConfirmed) return LineResult::Stop;
    }
    if (lineCount < 2) {
        ui().error(ShortFileMsg, CapError);
        IdConfirmed = false;
        RunClean = false;
        ReturnOpen = false;
        return LineResult::Stop;
    }
    if (Cut.CurRecCode == "81" && !IdConfirmed) return LineResult::Stop;
    if (Cut.CurRecCode == "81" && Cut.CurDocCode == "A138") ui().information(A138Msg, CapInfo);

    const std::string docName = UDF_GetDocName(Cut.CurRecCode, Cut.CurDocCode);
    const std::string MsgPrefix = Cut.CurRecCode + Cut.CurDocCode + "(" + docName + ") 서식의 ";

    if (!UDF_TakeLayout()) {
        if (Cut.CurRecCode == "81") {
            const std::string T = fileName + " 화일의 신고공통서식(81A...)이 올바르게 작성되지 않았습니다.\r"
                                             " 신고공통 내용을 다시 확인하신 후 변환하여 주시기 바랍니다.";
            ui().information(T, CapInfo);
            // The return read so far ends here without its output file: its row keeps it
            // from passing, as the row of any other unreadable line does.
            if (!Cut.ErrInsertSQLText.empty())
                DataModule1.UDF_InsertErrData(i, ErrSeqNo, Cut.CurRecCode, Cut.CurDocCode, Cut.ErrInsertSQLText, "1", T);
            ReturnOpen = false;
            RunClean = false;
            return LineResult::Stop;
        }
        // The codes of a broken line are shown as far as they can be; an empty line is said
        // to be one.
        const bool empty = Cut.CurLine.find_first_not_of(' ') == std::string::npos;
        const std::string rec = empty ? "" : UDF_ShownBytes(Cut.CurRecCode);
        const std::string doc = empty ? "" : UDF_ShownBytes(Cut.CurDocCode);
        // A line whose codes are not letters and digits (a binary file) is no record: it is
        // named by its number.
        const std::string codes = Cut.CurRecCode + Cut.CurDocCode;
        const bool noRecord = docName.empty() && std::any_of(codes.begin(), codes.end(), [](char ch) {
            return !((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'));
        });
        const std::string T = empty ? fileName + " 화일의 " + std::to_string(i) + "번째 라인이 비어 있습니다."
                              : noRecord
                                  ? fileName + " 화일의 " + std::to_string(i) + "번째 라인은 신고서식의 레코드가 아닙니다."
                                  : fileName + " 화일의 신고서식 중 서식 [" + rec + doc + "(" + docName + ")]" +
                                        "에서 중요 오류가 발생했습니다.";
        ui().information(
            T + "\r" +
                (empty ? std::string()
                       : " 대상 서식이 아니거나 사용하시는 세무회계프로그램의 오류일 수 있으므로 "
                         "정상설치여부,최신버전을 확인하시고") +
                " 신고파일을 다시 확인하신 후 변환하여 주시기 바랍니다.",
            CapInfo);
        RunClean = false;
        // Before the run's first record there is no return to hold the row.
        if (!Cut.ErrInsertSQLText.empty())
            DataModule1.UDF_InsertErrData(i, ErrSeqNo, rec, doc, Cut.ErrInsertSQLText, "1", T);
        return LineResult::Stop;
    }

    if (i == 1 && Cut.CurLine.substr(0, 2) != "81") {
        ui().information(FirstLineMsg, CapInfo);
        ReturnOpen = false;
    }

    const bool header = Cut.TransField.docum_depth == 1;
    if (header) {
        // The previous return is complete here; a full batch is committed before the next.
        ++returnCount;
        UDP_EndReturn(ReturnOpen && i > 1);
        if (DataModule1.DBFault() || (Store.batchFull() && !UDF_Commit(fileName))) return LineResult::Stop;
        try {
            Store.beginReturn();
            ++Pending[static_cast<size_t>(CurrentFile)];
        } catch (const std::exception& E) {
            DataModule1.UDP_NoteStopFault(E);
            return LineResult::Stop;
        }
        ReturnOpen = true;
        ReturnOK = true;
        Cut.KeyList.clear();
        OutLines.clear();
        OutFileName.clear();
        OutHeader = UDF_RewriteHeader(Cut.CurLine, Cut.NuriloId, ConvDate, ConvStamp);
        OutLines.push_back(OutHeader);
    } else {
        OutLines.push_back(Input.lines[static_cast<size_t>(i - 1)]);
    }

    if (ReturnOpen) UDP_StoreLine(i, MsgPrefix);

    if (header) {
        // The stored header's key: the first eight key lines (a failed header's carry "9999").
        HeaderTable = Cut.TransField.table_id;
        HeaderDocCode = Cut.CurDocCode;
        HeaderKeys.clear();
        for (int k = 0; k < Cut.KeyList.count() && k < 8; ++k) HeaderKeys.add(Cut.KeyList[k]);
    }
    if (ReturnOpen && header) {
        DataModule1.UDP_ClearTabSumList();
        OutFileName = OutPath + UDF_OutFileName(Cut.CurDocCode, Cut.KeyList, ui().now());
    }
    return LineResult::Next;
}

void TSelFileRun::UDP_StoreLine(int i, const std::string& MsgPrefix) {
    const bool header = Cut.TransField.docum_depth == 1;
    const bool ok = UDF_RecordCheck(Cut, MsgPrefix, i, ErrSeqNo);
    if (ok) {
        if (header &&
            !DataModule1.UDF_DeleteDcl(Cut.CurRecCode, Cut.CurDocCode, Cut.TransField.table_id, Cut.KeyList))
            ReturnOK = false;
        if (!UDF_CheckRecSum(i, ErrSeqNo, MsgPrefix, Cut.ErrInsertSQLText, Cut.TransField, Cut.KeyList))
            ReturnOK = false;
        if (ReturnOK || header) {
            // Integer items that are not whole numbers would fail the store: the record is
            // refused with their rows instead.
            if (!UDF_ChkWholeItems(Cut, MsgPrefix, i, ErrSeqNo, &Wholes)) {
                ReturnOK = false;
                if (header) UDP_StoreFailedHeader();
                return;
            }
            if (!DataModule1.UDF_InsertRecord(Cut.CurRecCode, Cut.CurDocCode, Cut.TransField, &Wholes)) {
                // A fault of the database is not the file's fault: the run stops and says why.
                if (DataModule1.DBFault()) return;
                const std::string T = Cut.CurRecCode + Cut.CurDocCode + "(" +
                                      UDF_GetDocName(Cut.CurRecCode, Cut.CurDocCode) +
                                      ") 서식이 중복되었거나, 정상적인 변환 화일이 아닙니다. ";
                ui().information(
                    T + "\r" +
                        " 사용하시는 세무회계프로그램의 오류일 수 있으므로 정상설치여부,최신버전을 확인하시고" +
                        "자료를 다시 확인하신 후 변환하여 주시기 바랍니다.",
                    CapInfo);
                DataModule1.UDF_InsertErrData(i, ErrSeqNo, Cut.CurRecCode, Cut.CurDocCode,
                                              Cut.ErrInsertSQLText, "1", T);
                ReturnOK = false;
            }
        }
        return;
    }
    if (header) UDP_StoreFailedHeader();
    ReturnOK = false;
}

// A header that failed its items is stored under the serial numbers "9999", so that its
// rows have a return; the rest of its return is neither tested nor written.
void TSelFileRun::UDP_StoreFailedHeader() {
    if (Cut.TransField.field_value.size() > 7) {
        Cut.TransField.field_value[6] = "9999";
        Cut.TransField.field_value[7] = "9999";
    }
    DataModule1.UDF_InsertRecord(Cut.CurRecCode, Cut.CurDocCode, Cut.TransField);
    ReturnOpen = false;
    RunClean = false;
}
