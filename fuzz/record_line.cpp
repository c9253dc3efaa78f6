// Fuzz target: one input line as a record of a return whose header was stored -- cutting and
// item checks, the record dispatch and the store, as the conversion run goes through them.
// A line that is neither stored nor refused with an error row would let its return pass
// without it; an error row that cannot be written would let it pass without its reason; a
// record that passed every check and is then refused by the store ends in an internal
// error box. Each stops the fuzzer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "run/ConvertFiles.h"
#include "run/RecordCut.h"
#include "base/comvar.h"
#include "base/diverDB.h"
#include "run/unCheckRecSumMain.h"
#include "fuzz/FuzzSupport.h"
#include "tests/support/TestRoot.h"

namespace {

std::string prefixOf(const TRecordCut& cut)
{
    return cut.CurRecCode + cut.CurDocCode + "(" + UDF_GetDocName(cut.CurRecCode, cut.CurDocCode) + ") 서식의 ";
}

int errorRows()
{
    zur::Query q(DataModule1.DB_dIver);
    q.setSql("select count(1) n from bnak2457");
    q.open();
    return q.fieldInt("n");
}

// A fresh root, and the return as its stored header leaves it.
struct TState {
    TestRoot root;
    TRecordCut header;

    TState()
    {
        UDP_ResetComVar();
        DocSelMode = 0;
        if (!DataModule1.UDF_DBOpenFile(root.dbPath().string()))
            fuzzFail("cannot open the database: " + DataModule1.DBOpenError, "");
        zur::linebuilder::LineBuilder lb(root.dbPath());
        header.NuriloId = "FUZZID01";
        header.CurLine = regularReturn(lb, "1018112345").front();
        UDF_LineCodes(header.CurLine, header.CurRecCode, header.CurDocCode);
        if (!DataModule1.UDF_GetDocElement(header.CurRecCode, header.CurDocCode, header.TransField) ||
            !UDF_RecordCheck(header, prefixOf(header), 1, ErrSeqNo) ||
            !DataModule1.UDF_InsertRecord(header.CurRecCode, header.CurDocCode, header.TransField))
            fuzzFail("the header of the fuzz return does not pass", header.CurLine);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TState state;
    TRecordCut cut = state.header;
    cut.CurLine.assign(reinterpret_cast<const char*>(data), size);
    UDF_LineCodes(cut.CurLine, cut.CurRecCode, cut.CurDocCode);
    if (!DataModule1.UDF_GetDocElement(cut.CurRecCode, cut.CurDocCode, cut.TransField))
        return 0;
    const bool header = cut.TransField.docum_depth == 1;
    if (header)
        cut.KeyList.clear();
    const std::string prefix = prefixOf(cut);

    zur::Database& db = DataModule1.DB_dIver;
    db.exec("SAVEPOINT fuzz_line");
    DataModule1.UDP_ClearTabSumList();
    const int before = errorRows();
    bool stored = false;
    if (UDF_RecordCheck(cut, prefix, 2, ErrSeqNo)) {
        if (header)
            DataModule1.UDF_DeleteDcl(cut.CurRecCode, cut.CurDocCode, cut.TransField.table_id, cut.KeyList);
        if (UDF_CheckRecSum(2, ErrSeqNo, prefix, cut.ErrInsertSQLText, cut.TransField, cut.KeyList) &&
            UDF_ChkWholeItems(cut, prefix, 2, ErrSeqNo)) {
            if (!DataModule1.UDF_InsertRecord(cut.CurRecCode, cut.CurDocCode, cut.TransField))
                fuzzFail("the store refused a record that passed every check", cut.CurLine);
            stored = true;
        }
    }
    const int written = errorRows() - before;
    if (DataModule1.ErrRowLost)
        fuzzFail("an error row could not be written", cut.CurLine);
    if (!stored && written == 0)
        fuzzFail("a line was neither stored nor refused with an error row", cut.CurLine);
    db.exec("ROLLBACK TO fuzz_line");
    db.exec("RELEASE fuzz_line");
    return 0;
}
