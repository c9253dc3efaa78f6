// The sum-check dispatch of the database pass.
#include "run/unCheckDBSumMain.h"

#include <exception>
#include <vector>

#include "checks/DBChecks.h"
#include "base/UserInterface.h"
#include "base/comvar.h"
#include "base/diverDB.h"
#include "run/unCheckRepRelMain.h"
#include "platform/Errors.h"
#include "platform/Query.h"

// Sum checks used when DocSelMode is 0: each entry pairs a form code with its check function, and
// a code may appear in several entries (A243 has six), so one form can carry several checks.
const std::array<TCheckDBSum, 126> DBSumList = {{
    {"A100", UDF_DBSum_A100},   {"A102", UDF_DBSum_A102},   {"A103", UDF_DBSum_A103},
    {"A106", UDF_DBSum_A106},   {"A107", UDF_DBSum_A107},   {"A108", UDF_DBSum_A108},
    {"A109", UDF_DBSum_A109},   {"A110", UDF_DBSum_A110},   {"A111", UDF_DBSum_A111},
    {"A111", UDF_DBSum_A111_2}, {"A125", UDF_DBSum_A125},   {"A125", UDF_DBSum_A125_2},
    {"A125", UDF_DBSum_A125_3}, {"A126", UDF_DBSum_A126},   {"A128", UDF_DBSum_A128},
    {"A129", UDF_DBSum_A129},   {"A131", UDF_DBSum_A131},   {"A131", UDF_DBSum_A131_2},
    {"A132", UDF_DBSum_A132},   {"A132", UDF_DBSum_A132_2}, {"A133", UDF_DBSum_A133},
    {"A133", UDF_DBSum_A133_2}, {"A134", UDF_DBSum_A134},   {"A135", UDF_DBSum_A135},
    {"A136", UDF_DBSum_A136},   {"A137", UDF_DBSum_A137},   {"A144", UDF_DBSum_A144},
    {"A146", UDF_DBSum_A146},   {"A148", UDF_DBSum_A148},   {"A148", UDF_DBSum_A148_2},
    {"A149", UDF_DBSum_A149},   {"A150", UDF_DBSum_A150},   {"A150", UDF_DBSum_A150_2},
    {"A150", UDF_DBSum_A150_3}, {"A153", UDF_DBSum_A153},   {"A153", UDF_DBSum_A153_2},
    {"A154", UDF_DBSum_A154},   {"A155", UDF_DBSum_A155},   {"A158", UDF_DBSum_A158},
    {"A159", UDF_DBSum_A159},   {"A160", UDF_DBSum_A160},   {"A163", UDF_DBSum_A163},
    {"A163", UDF_DBSum_A163_2}, {"A168", UDF_DBSum_A168},   {"A172", UDF_DBSum_A172},
    {"A179", UDF_DBSum_A179},   {"A180", UDF_DBSum_A180},   {"A181", UDF_DBSum_A181},
    {"A181", UDF_DBSum_A181_2}, {"A182", UDF_DBSum_A182},   {"A182", UDF_DBSum_A182_2},
    {"A183", UDF_DBSum_A183},   {"A185", UDF_DBSum_A185},   {"A186", UDF_DBSum_A186},
    {"A188", UDF_DBSum_A188},   {"A189", UDF_DBSum_A189},   {"A193", UDF_DBSum_A193},
    {"A193", UDF_DBSum_A193_2}, {"A194", UDF_DBSum_A194},   {"A194", UDF_DBSum_A194_2},
    {"A195", UDF_DBSum_A195},   {"A195", UDF_DBSum_A195_2}, {"A195", UDF_DBSum_A195_3},
    {"A196", UDF_DBSum_A196},   {"A196", UDF_DBSum_A196_2}, {"A197", UDF_DBSum_A197},
    {"A200", UDF_DBSum_A200},   {"A202", UDF_DBSum_A202},   {"A207", UDF_DBSum_A207},
    {"A207", UDF_DBSum_A207_2}, {"A210", UDF_DBSum_A210},   {"A211", UDF_DBSum_A211},
    {"A212", UDF_DBSum_A212},   {"A213", UDF_DBSum_A213},   {"A214", UDF_DBSum_A214},
    {"A219", UDF_DBSum_A219},   {"A220", UDF_DBSum_A220},   {"A220", UDF_DBSum_A220_2},
    {"A221", UDF_DBSum_A221},   {"A222", UDF_DBSum_A222},   {"A223", UDF_DBSum_A223},
    {"A224", UDF_DBSum_A224},   {"A228", UDF_DBSum_A228},   {"A231", UDF_DBSum_A231},
    {"A233", UDF_DBSum_A233},   {"A124", UDF_DBSum_A124},   {"A235", UDF_DBSum_A235},
    {"A236", UDF_DBSum_A236},   {"A236", UDF_DBSum_A236_2}, {"A237", UDF_DBSum_A237},
    {"A238", UDF_DBSum_A238},   {"A238", UDF_DBSum_A238_2}, {"A239", UDF_DBSum_A239},
    {"A239", UDF_DBSum_A239_2}, {"A240", UDF_DBSum_A240},   {"A241", UDF_DBSum_A241},
    {"A242", UDF_DBSum_A242},   {"A242", UDF_DBSum_A242_2}, {"A243", UDF_DBSum_A243},
    {"A243", UDF_DBSum_A243_2}, {"A243", UDF_DBSum_A243_3}, {"A243", UDF_DBSum_A243_4},
    {"A243", UDF_DBSum_A243_5}, {"A243", UDF_DBSum_A243_6}, {"A244", UDF_DBSum_A244},
    {"A244", UDF_DBSum_A244_2}, {"A245", UDF_DBSum_A245},   {"A245", UDF_DBSum_A245_2},
    {"A246", UDF_DBSum_A246},   {"A247", UDF_DBSum_A247},   {"A247", UDF_DBSum_A247_2},
    {"A248", UDF_DBSum_A248},   {"A249", UDF_DBSum_A249},   {"A249", UDF_DBSum_A249_2},
    {"A255", UDF_DBSum_A255},   {"A255", UDF_DBSum_A255_2}, {"A255", UDF_DBSum_A255_3},
    {"A257", UDF_DBSum_A257},   {"A257", UDF_DBSum_A257_2}, {"A258", UDF_DBSum_A258},
    {"A258", UDF_DBSum_A258_2}, {"A258", UDF_DBSum_A258_3}, {"A260", UDF_DBSum_A260},
    {"A260", UDF_DBSum_A260_2}, {"A262", UDF_DBSum_A262},   {"A262", UDF_DBSum_A262_2},
}};

// The table for the other modes: mode 1 uses only its first entry (A350), and any other mode uses
// all five, four of which reuse functions from the main table.
const std::array<TCheckDBSum, 5> DBSumList201 = {{
    {"A350", UDF_DBSum201_A350},
    {"A102", UDF_DBSum_A102},
    {"A133", UDF_DBSum_A133},
    {"A159", UDF_DBSum_A159},
    {"A160", UDF_DBSum_A160},
}};

namespace {

// The share of the running pass's returns already checked.
double PassRate = 0;

// One return's header row as read at the start of the pass. done is set only after its checks ran
// and its savepoint was released without a database fault; the clean-up after an early end treats
// every return without it as unfinished.
struct TStoredReturn {
    std::string docum_cd;
    TKeys keys;
    int64_t headerRow = 0;
    bool done = false;
};

// Lists the form codes stored in tabsum01 for one return's keys, sorted by code. It shares
// Qry_Select with the header read, which is closed before any return is checked.
std::vector<std::string> formsOf(const TKeys& keys) {
    zur::Query& q = DataModule1.Qry_Select;
    q.setSql(" select docum_cd from tabsum01 where" + ReturnKeyCondition + " order by docum_cd ");
    UDP_BindReturnKeys(q, keys);
    q.open();
    std::vector<std::string> forms;
    for (; !q.eof(); q.next()) forms.push_back(q.fieldStr("docum_cd"));
    q.close();
    return forms;
}

// Before returns 501, 1001 and so on begin, the open batch is committed. The last batch is
// committed after the loop.
constexpr int PassBatchSize = 500;

// The sum checks of one stored return's forms by the kind of return, then its relation checks.
void UDP_CheckOneReturn(const TStoredReturn& r, int& ErrSeq, bool& Result) {
    // The error-row statement is built from the header's own document code and keys. The checks of
    // every form below share it.
    const std::string ErrInsertSQL = DataModule1.UDF_InsertErrSQL(r.docum_cd, r.keys);
    const std::vector<std::string> forms = formsOf(r.keys);
    // A return with no stored forms gets neither sum nor relation checks, and Result is left as it
    // was.
    if (forms.empty()) return;
    // For example, DocSelMode 1 gives a one-entry span that holds only A350's check.
    const std::span<const TCheckDBSum> table = DocSelMode == 0   ? std::span<const TCheckDBSum>(DBSumList)
                                               : DocSelMode == 1 ? std::span<const TCheckDBSum>(DBSumList201).first(1)
                                                                 : std::span<const TCheckDBSum>(DBSumList201);
    for (const std::string& form : forms) {
        for (const TCheckDBSum* e : UDF_ChecksOf(table, form)) {
            // The gauge gets the pass share for both of its values, so it does not move within one
            // return.
            ui().gaugeStatus(form + "서식 합계 검증.", PassRate, PassRate);
            e->Check(ErrSeq, ErrInsertSQL, r.keys);
        }
    }
    // Relation checks run once per return over all its forms, and Result is assigned their
    // outcome.
    Result = UDF_CheckRepRel(forms, r.docum_cd, ErrSeq, ErrInsertSQL, r.keys);
}

}  // namespace

// Lets other code read how far the running pass has got. It is reset to 0 at the start of each
// pass.
double UDF_DBPassRate() { return PassRate; }

// Writes the single error row that stands for a return the pass could not finish. It goes through
// the same insert routine and statement the checks use.
void UDP_MarkUnchecked(const std::string& DocumCd, const std::string& ErrInsertSQL, int& ErrSeq,
                       const TKeys& Keys) {
    DataModule1.UDF_InsertErrSum(ErrSeq, "bnak1750", "81", DocumCd, ErrInsertSQL, "2",
                                 "신고서 전체 검증 중 오류가 발생하여 검증을 마치지 못했습니다. "
                                 "다온원으로 통보한 후 조치를 받으시기 바랍니다.",
                                 Keys);
}

// Reads every header in state '3' first, then checks each one inside its own savepoint, committing
// per batch. It returns false after any exception; otherwise it returns what the relation checks
// left in Result.
bool UDF_CheckDBSum(int& ErrSeq) {
    bool Result = true;
    PassRate = 0;
    std::vector<TStoredReturn> returns;
    // listRead: the header list was read in full. aborted: an exception ended the pass. inReturn:
    // a savepoint is open, so the catch must roll it back.
    bool listRead = false;
    bool aborted = false;
    bool inReturn = false;
    zur::Database& db = DataModule1.DB_dIver;
    try {
        zur::Query& q = DataModule1.Qry_Select;
        q.setSql(
            " select dat_tp, docum_cd, txtp_cd, ass_yymm_fr, resid_busnid, rtn_tp, "
            "        rtn_serial_no, serial_no, txpayer_tp, user_id, rowid header_row "
            "   from bnak1750 "
            "  where data_flag = '3' ");
        q.open();
        for (; !q.eof(); q.next()) {
            TStoredReturn r;
            r.docum_cd = q.fieldStr("docum_cd");
            r.keys.add("dat_tp=" + q.fieldStr("dat_tp"));
            // Each return's keys are dat_tp followed by every name in ReturnKeyNames, all read
            // from the same header row.
            for (const char* k : ReturnKeyNames) r.keys.add(std::string(k) + "=" + q.fieldStr(k));
            // The header's rowid, handed to the data module while this return is checked.
            r.headerRow = q.fieldInt64("header_row");
            returns.push_back(std::move(r));
        }
        q.close();
        listRead = true;

        // Each return's check rows and state sit in a savepoint of their own; the commits
        // come per batch of returns.
        int inBatch = 0;
        size_t checked = 0;
        for (TStoredReturn& r : returns) {
            // The share before this return. With four returns the gauge sees 0, 0.25, 0.5 and
            // 0.75, and never 1 inside the loop.
            PassRate = static_cast<double>(checked++) / static_cast<double>(returns.size());
            if (inBatch >= PassBatchSize) {
                db.commitWork();
                inBatch = 0;
            }
            db.beginWork();
            // The savepoint lets a failure inside one return undo only that return's rows, not the
            // rest of the batch.
            db.execKept("SAVEPOINT pass_return");
            inReturn = true;
            {
                // A scope guard switches the data module's return facts on with this header row.
                // It switches them off and clears the row even when a check throws.
                struct Facts {
                    explicit Facts(int64_t HeaderRow) {
                        DataModule1.UDP_ReturnFacts(true);
                        DataModule1.PassHeaderRow = HeaderRow;
                    }
                    ~Facts() {
                        DataModule1.UDP_ReturnFacts(false);
                        DataModule1.PassHeaderRow = 0;
                    }
                } facts(r.headerRow);
                UDP_CheckOneReturn(r, ErrSeq, Result);
            }
            db.execKept("RELEASE pass_return");
            inReturn = false;
            ++inBatch;
            // A fault of the database: nothing more can be stored, so the pass ends here.
            if (DataModule1.DBFault()) throw zur::EDatabaseError(DataModule1.DBFaultMessage);
            // Reached only without a fault, so a return during which a fault showed stays not
            // done.
            r.done = true;
        }
    } catch (const std::exception& E) {
        DataModule1.UDF_NoteDBFault(E);
        Result = false;
        aborted = true;
        // Only a return whose savepoint is still open is rolled back. A fault raised after the
        // release leaves that return's rows in place. Errors here are swallowed so the commit
        // below still runs.
        if (inReturn) {
            try {
                db.execKept("ROLLBACK TO pass_return");
                db.execKept("RELEASE pass_return");
            } catch (...) {
            }
        }
    }
    try {
        // Commits whatever batch is open, also after an abort, so returns finished earlier keep
        // their rows. If the commit fails, the fault is noted and the batch is rolled back.
        db.commitWork();
    } catch (const std::exception& E) {
        DataModule1.UDP_NoteStopFault(E);
        try {
            db.rollbackWork();
        } catch (...) {
        }
    }
    // What the run's store knew of its returns' tables holds only until the end of its pass.
    DataModule1.UDP_ClearReturnTables();
    // After a fault of the database nothing can be written: the returns the pass did not
    // finish stay in state "3", which the run then does not mark as passed.
    if (aborted && !DataModule1.DBFault()) {
        // The pass ended early: whatever it did not reach must not be marked as passed.
        for (const TStoredReturn& r : returns) {
            if (r.done) continue;
            try {
                // Each unfinished return gets its own unchecked row. A failure for one return does
                // not stop the others.
                UDP_MarkUnchecked(r.docum_cd, DataModule1.UDF_InsertErrSQL(r.docum_cd, r.keys), ErrSeq,
                                  r.keys);
            } catch (...) {
            }
        }
        // When even the header list could not be read, every header still in state '3' is set to
        // '1' in one update.
        if (!listRead) {
            try {
                zur::Query& u = DataModule1.Qry_Update;
                u.setSql(" update bnak1750 set data_flag = '1' where data_flag = '3' ");
                u.execSql();
            } catch (...) {
            }
        }
    }
    // This is false after any early end; otherwise it is the relation-check outcome of the last
    // return that had forms.
    return Result;
}
