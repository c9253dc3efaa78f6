// The data module: connection, creation, record layouts and the error-row statement.
#include "base/diverDB.h"

#include <sqlite3.h>

#include <cstdlib>

#include "base/DataSource.h"
#include "base/LibBox.h"
#include "base/UserInterface.h"
#include "platform/Errors.h"
#include "platform/Text.h"

// Constructed during static initialisation, so its queries are bound to DB_dIver long before any
// database is opened.
TDataModule1 DataModule1;

namespace {
// std::_Exit ends the process at once, without atexit handlers or static destructors, so the data
// module is never destroyed.
[[noreturn]] void endProgram(int status) { std::_Exit(status); }
}  // namespace

void (*UDP_ProgramEnd)(int Status) = endProgram;

// Members are initialised in declaration order and DB_dIver is declared before the queries, so it
// already exists when each query is bound to it.
TDataModule1::TDataModule1()
    : Qry_Select(DB_dIver),
      Qry_Select2(DB_dIver),
      Qry_Select3(DB_dIver),
      Qry_Select4(DB_dIver),
      Qry_Select5(DB_dIver),
      Qry_Update(DB_dIver) {}

void TDataModule1::DataModuleCreate() {
    UDF_RegWriteString(TRegRoot::CurrentUser, DataSourceKey, "UID", "");
    UDF_RegWriteString(TRegRoot::CurrentUser, DataSourceKey, "PWD", "");
    if (!UDF_DBAliasSch(DBAlias)) {
        ui().information("DB Alias 없음!", "확인");
        UDP_ProgramEnd(1);
        // Reached only when a replaced UDP_ProgramEnd returns; the open is then not attempted.
        return;
    }
    if (!UDF_DBOpen(DBAlias)) {
        // Why it failed (a missing file, no permission, not a database) on a line of its own.
        ui().information("DB Open 오류!" + (DBOpenError.empty() ? std::string() : "\r\n" + DBOpenError),
                         "확인");
        UDP_ProgramEnd(1);
        return;
    }
}

// Each listed alias is trimmed and upper-cased, but Name is only upper-cased: "diver" matches a
// listed " DIVER ", while " diver" matches nothing. An exception from the alias list counts as not
// found.
bool TDataModule1::UDF_DBAliasSch(const std::string& Name) {
    try {
        const std::string wanted = zur::upperAscii(Name);
        for (const auto& alias : UDF_AliasList())
            if (zur::upperAscii(zur::trim(alias)) == wanted) return true;
        return false;
    } catch (...) {
        return false;
    }
}

bool TDataModule1::UDF_DBOpen(const std::string& AliasName) {
    try {
        // Cleared first so that opening again does not append a second user name and password.
        DBParams.clear();
        DBAliasName = AliasName;
        DBParams.add("USER NAME=" + UDF_DBAdminUser());
        DBParams.add("PASSWORD=" + UDF_DBPassword());
        return UDF_DBOpenFile(UDF_DataBaseFile(AliasName));
    } catch (const std::exception& E) {
        DBOpenError = E.what();
        return false;
    }
}

bool TDataModule1::UDF_DBOpenFile(const std::string& Path) {
    // Cleared first, so a successful open always leaves DBOpenError empty.
    DBOpenError.clear();
    try {
        // Closing first also drops every cache read from the previous database, which must not
        // survive into the new one.
        UDF_DBClose();
        DB_dIver.open(Path);
        // UDF_DBClose has already moved the epoch once, so a reopen moves it by two; holders only
        // compare it for equality.
        ++layoutEpoch_;
        return true;
    } catch (const std::exception& E) {
        DBOpenError = E.what();
        return false;
    }
}

void TDataModule1::UDF_DBClose() {
    // Both epochs change here, so anything that kept a value derived under an earlier epoch sees
    // the difference and reads again.
    ++layoutEpoch_;
    errLayouts_.clear();
    errSqlByColumns_.clear();
    layouts_.clear();
    // The caches that own prepared queries (inserts_, tabSumInsert_, deletes_) are emptied before
    // the connection closes, as are the shared queries below.
    inserts_.clear();
    insertOfLayout_.clear();
    tabSumInsert_.reset();
    stampTables_.clear();
    stampTablesRead_ = false;
    trackFilled_ = false;
    filled_.clear();
    ++filledEpoch_;
    deletes_.clear();
    runIndexesEnsured_ = false;
    // Turns the return lookups off and empties what they had read.
    UDP_ReturnFacts(false);
    for (zur::Query* q : {&Qry_Select, &Qry_Select2, &Qry_Select3, &Qry_Select4, &Qry_Select5, &Qry_Update})
        q->clear();
    // The check makes this harmless before the first open, as UDF_DBOpenFile relies on.
    if (DB_dIver.isOpen()) DB_dIver.close();
}

// Three tiers: the caller's record already of this kind, then the layouts_ cache, then a read of
// DataElement. Both found and absent kinds are cached, but a failed read caches nothing and is
// tried again next time; on false TransField is left unchanged.
bool TDataModule1::UDF_GetDocElement(const std::string& DataGb, const std::string& DocumCd,
                                     TTransField& TransField) {
    // (A record without fields holds no kind, also not the empty kind of an empty line.)
    if (TransField.field_cnt > 0 && TransField.data_gb == DataGb && TransField.docum_cd == DocumCd)
        return true;
    // The 0x1F separator keeps pairs apart: ("1","23") and ("12","3") give different keys.
    const std::string kind = DataGb + '\x1f' + DocumCd;
    if (auto it = layouts_.find(kind); it != layouts_.end()) {
        // A cached kind without fields is answered without a query.
        if (it->second.field_cnt == 0) return false;
        TransField = it->second;
        return true;
    }
    try {
        Qry_Select.close();
        Qry_Select.setSql(
            " select *  from DataElement   where data_gb           = :data_gb "
            "    and docum_cd          = :docum_cd  order by seqno            ");
        Qry_Select.setText("data_gb", DataGb);
        Qry_Select.setText("docum_cd", DocumCd);
        Qry_Select.open();
        if (Qry_Select.eof()) {
            Qry_Select.close();
            layouts_.emplace(kind, TTransField{});
            return false;
        }
        TTransField f;
        f.data_gb = DataGb;
        f.docum_cd = DocumCd;
        // The depth and table come from the first row only; later rows add items.
        f.docum_depth = Qry_Select.fieldInt("docum_depth");
        // These names are spliced into SQL text below, so each passes zur::checkedIdentifier
        // first.
        f.table_id = zur::checkedIdentifier(Qry_Select.fieldStr("table_id"), "테이블");
        for (; !Qry_Select.eof(); Qry_Select.next()) {
            f.field_id.push_back(zur::checkedIdentifier(Qry_Select.fieldStr("field_id"), "항목"));
            f.field_nm.push_back(Qry_Select.fieldStr("field_nm"));
            f.rec_pos.push_back(Qry_Select.fieldInt("rec_pos"));
            f.db_field_fg.push_back(Qry_Select.fieldStr("db_field_fg"));
            f.com_seqno.push_back(Qry_Select.fieldInt("com_seqno"));
            f.field_len.push_back(Qry_Select.fieldInt("field_len"));
            f.data_type.push_back(Qry_Select.fieldStr("data_type"));
            f.test_type.push_back(Qry_Select.fieldInt("test_type"));
        }
        f.field_cnt = static_cast<int>(f.field_id.size());
        // Serials start at 1; recordInsert uses serial 0 to mean a layout that was not read here
        // and is never looked up by serial.
        f.layout_serial = ++layoutSerial_;
        f.field_value.assign(f.field_id.size(), std::string());
        std::string cols, vals;
        for (size_t i = 0; i < f.field_id.size(); ++i) {
            // Only items flagged "Y" become columns: items a(Y), b(N), c(Y) of table T give "
            // insert into T (  a, c ) values (  :a, :c )".
            if (f.db_field_fg[i] != "Y") continue;
            cols += " " + f.field_id[i] + ",";
            vals += " :" + f.field_id[i] + ",";
        }
        if (!cols.empty()) cols.pop_back();
        if (!vals.empty()) vals.pop_back();
        f.insert_sql = " insert into " + f.table_id + " ( " + cols + " ) values ( " + vals + " )";
        Qry_Select.close();
        // The kind is known to be absent, so emplace inserts; the caller receives a copy of the
        // cached layout.
        TransField = layouts_.emplace(kind, std::move(f)).first->second;
        return true;
    } catch (const std::exception& E) {
        Qry_Select.close();
        UDP_ShowError("diverDB.UDF_GetDocElement ", E, true);
        return false;
    }
}

// Document codes whose error table and columns give the same statement head share one entry in
// errSqlByColumns_, so they share the last built statement. The pointer into that std::map stays
// valid until UDF_DBClose clears both maps together.
TDataModule1::ErrLayout& TDataModule1::errLayout(const std::string& DocumCd) {
    if (auto it = errLayouts_.find(DocumCd); it != errLayouts_.end()) return it->second;
    Qry_Select.close();
    Qry_Select.setSql(
        " select *  from DataElement   where data_gb   = '99'"
        "    and docum_cd  = :docum_cd  order by seqno ");
    Qry_Select.setText("docum_cd", DocumCd);
    Qry_Select.open();
    // Without the error table's layout the statement would have no table and no columns:
    // report it and give no statement, so that the caller sees the failure at once.
    if (Qry_Select.eof()) throw zur::EDatabaseError("오류 테이블 정의(99)가 없습니다: " + DocumCd);
    ErrLayout layout;
    std::string columns = " insert into " + zur::checkedIdentifier(Qry_Select.fieldStr("table_id"), "테이블") + " (";
    for (; !Qry_Select.eof(); Qry_Select.next()) {
        layout.fields.push_back(zur::checkedIdentifier(Qry_Select.fieldStr("field_id"), "항목"));
        columns += " " + layout.fields.back() + ",";
    }
    Qry_Select.close();
    // The eof check above guarantees at least one column, so a trailing comma is there to remove.
    columns.pop_back();
    layout.built = &*errSqlByColumns_.try_emplace(std::move(columns)).first;
    return errLayouts_.emplace(DocumCd, std::move(layout)).first->second;
}

std::string TDataModule1::UDF_InsertErrSQL(const std::string& DocumCd, const TKeys& Keys) {
    try {
        const ErrLayout& layout = errLayout(DocumCd);
        // The key list changes only at a return's header and at a deeper key: most lines of a
        // return ask for the statement built before.
        const std::string& head = layout.built->first;
        TBuiltErrSql& built = layout.built->second;
        // Any change in the key lines rebuilds the statement; an identical key list reuses it,
        // even from another document code with the same head.
        if (built.sql.empty() || built.keys.lines() != Keys.lines()) {
            std::string values = " ) values (";
            for (const std::string& field : layout.fields) {
                const int k = Keys.indexOfName(field);
                // A key column gets the quoted value from zur::sqlLiteral; every other column
                // becomes the parameter :<column>.
                values += k >= 0 ? " " + zur::sqlLiteral(Keys.valueFromIndex(k)) + "," : " :" + field + ",";
            }
            values.pop_back();
            built.keys = Keys;
            built.sql = head + values + " )";
        }
        return built.sql;
    } catch (const std::exception& E) {
        // errLayout may throw with Qry_Select still open, for instance when no '99' layout exists.
        Qry_Select.close();
        UDP_ShowError("diverDB.UDF_InsertErrSQL ", E, true);
        return "";
    }
}

bool TDataModule1::UDF_NoteDBFault(const std::exception& E) {
    const auto* engine = dynamic_cast<const zur::EDBEngineError*>(&E);
    if (!engine || !HoldDBFaults) return false;
    // The mask reduces extended result codes to their primary code: SQLITE_IOERR_READ (266)
    // becomes SQLITE_IOERR (10).
    switch (engine->errorCode() & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_CORRUPT:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PROTOCOL:
        case SQLITE_NOTADB:
            break;
        default:
            return false;
    }
    // Only the first fault is recorded; later faults still return true, so their writers stay
    // silent.
    if (!DBFault()) {
        DBFaultCode = engine->errorCode();
        DBFaultMessage = E.what();
    }
    return true;
}

void TDataModule1::UDP_NoteStopFault(const std::exception& E) {
    // An earlier fault is kept; otherwise E is recorded under SQLITE_ERROR, which makes DBFault()
    // true and gives the general cause in UDF_DBFaultText.
    if (UDF_NoteDBFault(E) || DBFault()) return;
    DBFaultCode = SQLITE_ERROR;
    DBFaultMessage = E.what();
}

std::string TDataModule1::UDF_DBFaultText() const {
    std::string cause;
    // The same mask as UDF_NoteDBFault; SQLITE_ERROR, SQLITE_IOERR, SQLITE_CANTOPEN and
    // SQLITE_PROTOCOL all fall to the general cause.
    switch (DBFaultCode & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            cause = "다른 프로그램이 데이터베이스를 사용하고 있어 잠겨 있습니다.";
            break;
        case SQLITE_FULL:
            cause = "디스크 공간이 부족합니다.";
            break;
        case SQLITE_READONLY:
            cause = "데이터베이스 파일에 쓸 수 없습니다(읽기 전용).";
            break;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            cause = "데이터베이스 파일이 손상되었습니다.";
            break;
        case SQLITE_NOMEM:
            cause = "메모리가 부족합니다.";
            break;
        default:
            cause = "데이터베이스 파일을 읽거나 쓰는 중에 오류가 발생했습니다.";
            break;
    }
    return "데이터베이스에 저장할 수 없어 변환을 중단합니다.\r\n" + cause + " (" + DBFaultMessage + ")\r\n" +
           "저장을 마친 신고서만 변환되었습니다. 원인을 해결한 후 다시 변환하여 주십시오.";
}

void TDataModule1::UDP_ClearDBFault() {
    // With the code back at zero, the next fault is recorded again.
    DBFaultCode = 0;
    DBFaultMessage.clear();
}

void UDP_BindReturnKeys(zur::Query& q, const TKeys& Keys) {
    // Each key takes the value of the first line of its name, found in one pass over the
    // lines rather than one search per key. The lines mostly follow the keys' order: the key
    // after the one last found is tried first.
    constexpr size_t N = ReturnKeyNames.size();
    std::array<std::string_view, N> value{};
    std::array<bool, N> found{};
    size_t expected = 0;
    for (int i = 0; i < Keys.count(); ++i) {
        const std::string& line = Keys[i];
        const size_t eq = line.find('=');
        // A line without '=' names no key and is skipped; names are compared without regard to
        // case.
        if (eq == std::string::npos) continue;
        const std::string_view name(line.data(), eq);
        size_t k = expected;
        // When the expected key does not match, or is already taken, all unfound keys are scanned;
        // a second line for a found key matches none and is ignored.
        if (k >= N || found[k] || !zur::equalsNoCase(name, ReturnKeyNames[k]))
            for (k = 0; k < N; ++k)
                if (!found[k] && zur::equalsNoCase(name, ReturnKeyNames[k])) break;
        if (k == N) continue;
        found[k] = true;
        value[k] = std::string_view(line).substr(eq + 1);
        // After the last key, expected equals N, so the next line goes straight to the scan.
        expected = k + 1;
    }
    // The views point into Keys' lines and are used only during this call; a key never found keeps
    // an empty view.
    q.setTexts(ReturnKeyNames.data(), N, value.data());
}

void UDP_AppException(const std::exception& E) {
    // A box that itself throws is swallowed, so the program still ends.
    try {
        ui().error(UDF_ExceptionText(E) + "작업한 내용과 메세지 내용을 다온원으로" + "\r\n" +
                       "통보한 후 조치를 받으시기 바랍니다.",
                   "오류");
    } catch (...) {
    }
    UDP_ProgramEnd(1);
}
