// The conversion run of the conversion window, without the window: the files are read line
// by line, every record is cut, checked and stored, one output file is written per return
// and an archive copy per input file, then the database pass runs and the results are
// counted. The window (or the harness) calls img_ConvertClick and paints what it returns.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "run/ConvertFiles.h"
#include "run/OutNames.h"
#include "run/RecordCut.h"
#include "run/RunStore.h"
#include "run/TransResult.h"
#include "base/comdef.h"

class TSelFileRun {
public:
    // The whole run over the selected file names (without folder, in list order, read from
    // DataPath). Returns the content of the result grid. The window disables itself around
    // the call and sets the error view's reload flag afterwards.
    TResultGrid img_ConvertClick(const std::vector<std::string>& Selected);

    // The file loop over SelFiles; fills FileResultList.
    void UDP_FileToTable();

    std::vector<std::string> SelFiles;

    // The text of the user-ID dialog's field: kept between runs, confirmed once per run.
    std::string nurilo_id;

    // The line being converted, its layout, the return key and the error-row statement.
    TRecordCut Cut;

    bool IdConfirmed = false;
    bool RunClean = true;
    bool Cancelled = false;  // the progress dialog's cancel flag, as last seen

private:
    // Per file.
    bool ReturnOpen = true;
    bool ReturnOK = true;
    std::string OutFileName;
    std::string ConvDate;
    std::string ConvStamp;
    TInputFile Input;
    // The current return's output lines: its rewritten header, then views of its lines in
    // the input file's bytes.
    std::string OutHeader;
    std::vector<std::string_view> OutLines;
    // The numbers of the current record's integer items, read once for its check and its row.
    TWholeItems Wholes;

    // The current return as stored: its header's table, document code and key; empty
    // before the file's first stored header.
    std::string HeaderTable;
    std::string HeaderDocCode;
    TKeys HeaderKeys;
    // Returns of the file whose error row could not be written: refused with the stamp.
    std::vector<std::pair<std::string, TKeys>> LostRows;
    // The return of each output file of the open batch, by the file's name: a file that
    // cannot be moved into place after the commit refuses its return.
    struct TOutOwner {
        std::string table;
        TNameOwner name;  // its kind, key and the stamp of its file
    };
    std::map<std::string, TOutOwner> OutOwners;
    // The returns whose files this run writes, by the file's name: the last to take a name
    // (UDF_NameDecision) holds it in the run.
    std::unordered_map<std::string, TNameOwner> OutClaims;
    // The files being written aside, in the order their returns and files ended: output
    // files (with their returns) and archive copies. They join the batch, or say that they
    // could not be written, when the batch is committed.
    struct TAside {
        long ticket;
        std::string temp, dest;  // dest "": an archive copy that is not kept
        bool output;
        TOutOwner owner;
        // An output file's: what was under its name when it was written (set by the write,
        // read once its outcome is taken).
        std::shared_ptr<TNameHolder> found;
    };
    std::vector<TAside> Aside;
    // The archive copy of the file being read, written aside from the file's start; its
    // file's end gives it its name and its place among the files above.
    std::optional<TAside> Archive;
    // The current file is large: writes aside read its bytes instead of copies.
    bool InputShared = false;

    // The layouts of the kinds met in the run, while the line holds another kind.
    std::map<std::string, TTransField> ParkedLayouts;

    TRunStore Store;
    bool FaultShown = false;  // the message of a database fault was shown in this run
    // Per selected file: returns begun in the open batch, returns committed, lines read.
    std::vector<int> Pending, Committed, LineCounts;
    int CurrentFile = 0;

    enum class LineResult { Next, Stop };
    LineResult UDP_LineStep(int FileIndex, int LineNo, int LineCount, int& ReturnCount,
                            const std::string& FileName);
    bool UDF_AskUserId(const std::string& Line);
    bool UDF_TakeLayout();
    void UDP_StoreLine(int LineNo, const std::string& MsgPrefix);
    void UDP_StoreFailedHeader();
    bool UDF_BeginRun(bool ReadsFiles);
    void UDP_RefuseUnfinished();
    void UDP_EndReturn(bool WriteOut);
    void UDP_MarkCancelled(int NextLine);
    void UDP_StampFile(const std::string& FileName);
    bool UDF_Commit(const std::string& FileName);
    void UDP_StopForFault();
    void UDP_ShowFault();
    void UDP_RefuseOutput(const std::string& Msg, const TOutOwner& Owner, bool Committed);
    void UDP_WriteArchiveAside();
    void UDP_DecideArchive(const std::string& Dest);
    void UDP_SettleAside();
    void UDP_NoteLostRows();
    // Keeps a return of the open batch refused through the stamp of its file.
    void UDP_KeepRefused(const std::string& Table, const TKeys& Keys);
    void UDP_RefuseLostRows();
    bool cancelled();
};
