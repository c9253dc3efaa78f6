// The data module's row writers: error rows, records with their form-list rows, the
// deletion of a stored return and the return states.
#include <algorithm>
#include <ctime>

#include "base/LibBox.h"
#include "base/UserInterface.h"
#include "base/StrictNum.h"
#include "base/comlib.h"
#include "base/diverDB.h"
#include "platform/Errors.h"
#include "platform/Text.h"

namespace {

// A statement that lacks a parameter fails as a whole, as the error-row and record
// statements require.
void requireParam(const zur::Query& q, const std::string& name) {
    if (!q.hasParam(name)) throw zur::EDatabaseError("Parameter '" + name + "' not found");
}

std::string today() {
    const std::time_t t = ui().now();
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y%m%d", &tm);
    return buf;
}

}  // namespace

bool TDataModule1::UDF_InsertErrData(int LineNo, int& ErrSeq, const std::string& DataGb,
                                     const std::string& DocumCd, const std::string& InsertSQL,
                                     const std::string& ErrTp, const std::string& ErrMsg) {
    ++ErrSeq;
    try {
        Qry_Update.setSql(InsertSQL);
        for (const char* p :
             {"data_gb", "docum_cd", "seqno", "error_tp", "error_msg", "error_line_no", "create_dt"})
            requireParam(Qry_Update, p);
        Qry_Update.setText("data_gb", DataGb);
        Qry_Update.setText("docum_cd", DocumCd);
        Qry_Update.setInt("seqno", ErrSeq);
        Qry_Update.setText("error_tp", ErrTp);
        Qry_Update.setText("error_msg", ErrMsg);
        Qry_Update.setInt("error_line_no", LineNo);
        Qry_Update.setText("create_dt", today());
        Qry_Update.execSql();
        return true;
    } catch (const std::exception& E) {
        ErrRowLost = true;
        if (!UDF_NoteDBFault(E)) UDP_ShowError("diverDB.UDF_InsertErrData ", E, true);
        return false;
    }
}

bool TDataModule1::UDF_InsertErrSum(int& ErrSeq, const std::string& TableName, const std::string& DataGb,
                                    const std::string& DocumCd, const std::string& InsertSQL,
                                    const std::string& ErrTp, const std::string& ErrMsg, const TKeys& Keys) {
    try {
        const bool a = UDF_InsertErrData(0, ErrSeq, DataGb, DocumCd, InsertSQL, ErrTp, ErrMsg);
        if (ErrTp == "3") return a;
        const bool b = UDF_UpdateDataFlag("1", TableName, Keys);
        return a && b;
    } catch (const std::exception& E) {
        if (!UDF_NoteDBFault(E)) UDP_ShowError("diverDB.UDF_InsertErrSum ", E, true);
        return false;
    }
}

bool TDataModule1::UDF_UpdateDataFlag(const std::string& Flag, const std::string& TableName,
                                      const TKeys& Keys) {
    try {
        // Without a key the update would change every return.
        if (Keys.empty()) throw zur::EDatabaseError("반환 키가 없어 상태를 바꾸지 않았습니다: " + TableName);
        std::string where;
        for (int i = 0; i < Keys.count(); ++i)
            where += zur::checkedIdentifier(Keys.name(i)) + " = :k" + std::to_string(i) + " and ";
        where = " where " + where.substr(0, where.size() - 4);
        Qry_Update.setSql(" update              " + zur::checkedIdentifier(TableName) +
                          "    set data_flag  = :data_flag" + where);
        Qry_Update.setText("data_flag", Flag);
        for (int i = 0; i < Keys.count(); ++i)
            Qry_Update.setText("k" + std::to_string(i), Keys.valueFromIndex(i));
        Qry_Update.execSql();
        return true;
    } catch (const std::exception& E) {
        if (!UDF_NoteDBFault(E)) UDP_ShowError("diverDB.UDF_UpdateDataFlag ", E, true);
        return false;
    }
}

namespace {

// The record's last eight items (its return key) bound to the key parameters.
void bindLastEightKeys(zur::Query& q, const TTransField& f) {
    std::array<std::string_view, 8> values;
    for (int k = 0; k < 8; ++k)
        values[static_cast<size_t>(k)] = f.field_value.at(static_cast<size_t>(f.field_cnt - 8 + k));
    q.setTexts(ReturnKeyNames.data(), values.size(), values.data());
}

// The parameters of a deletion's key condition, in the order of its items.
constexpr const char* KeyParams[] = {"k0", "k1", "k2",  "k3",  "k4",  "k5",  "k6",  "k7",
                                     "k8", "k9", "k10", "k11", "k12", "k13", "k14", "k15"};

const std::string TabSumInsert =
    " Insert into tabsum01 values ( :txtp_cd, :ass_yymm_fr, :resid_busnid, :rtn_tp, :rtn_serial_no, "
    ":serial_no, :txpayer_tp, :user_id, :docum_cd, :table_id ) ";

}  // namespace

TDataModule1::RecordInsert& TDataModule1::recordInsert(const TTransField& TransField) {
    auto at = inserts_.end();
    if (TransField.layout_serial != 0) {
        const auto last = insertOfLayout_.find(TransField.layout_serial);
        if (last != insertOfLayout_.end() && last->second->first == TransField.insert_sql) at = last->second;
    }
    if (at == inserts_.end()) {
        at = inserts_.try_emplace(TransField.insert_sql).first;
        if (TransField.layout_serial != 0) insertOfLayout_[TransField.layout_serial] = at;
    }
    RecordInsert& r = at->second;
    if (!r.query) {
        r.query = std::make_unique<zur::Query>(DB_dIver);
        r.query->setSql(TransField.insert_sql);
    }
    // The items of a layout read from the database are compared once, not for every record.
    const bool known = TransField.layout_serial != 0 && r.layoutSerial == TransField.layout_serial &&
                       r.fieldIds.size() == TransField.field_id.size();
    if (!known && r.fieldIds != TransField.field_id) {
        r.fieldIds = TransField.field_id;
        r.param.clear();
        for (const std::string& id : r.fieldIds) r.param.push_back(r.query->paramIndex(id));
    }
    r.layoutSerial = TransField.layout_serial;
    return r;
}

bool TDataModule1::UDF_InsertRecord(const std::string& DataGb, const std::string& DocumCd,
                                    const TTransField& TransField, const TWholeItems* Wholes) {
    try {
        RecordInsert& ins = recordInsert(TransField);
        zur::Query& q = *ins.query;
        for (int i = 0; i < TransField.field_cnt; ++i) {
            const auto u = static_cast<size_t>(i);
            const std::string& value = TransField.field_value.at(u);
            const std::string& type = TransField.data_type.at(u);
            // Every item is bound: one whose column the statement lacks fails the insert.
            const int p = ins.param.at(u);
            if (p < 0) throw zur::EDatabaseError("Parameter '" + TransField.field_id.at(u) + "' not found");
            if (type == "S" || type == "D")
                q.setText(p, TransField.field_len.at(u) < 20
                                 ? value
                                 : UDF_CutByteLen(value, TransField.field_len.at(u)));
            else if (type == "I")
                q.setInt(p, Wholes && u < Wholes->size() && (*Wholes)[u] ? *(*Wholes)[u]
                                                                         : zur::StrToInt64(value));
            else
                q.setFloat(p, zur::StrToFloat(value));
        }
        q.execSql();
        const std::string table = zur::lowerAscii(TransField.table_id);
        if (trackFilled_ && filled_.insert(table).second) ++filledEpoch_;
        noteReturnTable(table, TransField);
        if (!facts_.empty()) forgetFacts(table);

        auto addTabSum = [&](const std::string& docum, bool walk) {
            for (int i = 0; i < TabSumSize; ++i) {
                if (TabSumDocs[static_cast<size_t>(i)] == docum) {
                    if (walk) return;
                    break;
                }
                if (TabSumDocs[static_cast<size_t>(i)].empty()) {
                    if (walk) {
                        if (!tabSumInsert_) {
                            tabSumInsert_ = std::make_unique<zur::Query>(DB_dIver);
                            tabSumInsert_->setSql(TabSumInsert);
                        }
                        bindLastEightKeys(*tabSumInsert_, TransField);
                        tabSumInsert_->setText("docum_cd", docum);
                        tabSumInsert_->setText("table_id", TransField.table_id);
                        tabSumInsert_->execSql();
                    }
                    TabSumDocs[static_cast<size_t>(i)] = docum;
                    TabSumTables[static_cast<size_t>(i)] = TransField.table_id;
                    return;
                }
            }
        };

        if (DataGb == "83") {
            addTabSum(DocumCd, true);
        } else if (TransField.field_value.at(0) == "85" && TransField.field_value.at(1) == "A172") {
            // The combined balance sheet of a financial corporation: its form row names the
            // table of this record, replacing the row of the form's base record.
            Qry_Update.close();
            Qry_Update.setSql("Delete from tabsum01    where" + ReturnKeyCondition +
                              "and docum_cd = :docum_cd");
            bindLastEightKeys(Qry_Update, TransField);
            Qry_Update.setText("docum_cd", TransField.field_value.at(1));
            Qry_Update.execSql();
            Qry_Update.setSql(TabSumInsert);
            bindLastEightKeys(Qry_Update, TransField);
            Qry_Update.setText("docum_cd", TransField.field_value.at(1));
            Qry_Update.setText("table_id", TransField.table_id);
            Qry_Update.execSql();
            addTabSum(TransField.field_value.at(1), false);
        }
        return true;
    } catch (const std::exception& E) {
        if (!UDF_NoteDBFault(E)) UDP_ShowError("diverDB.UDF_InsertRecord ", E, true);
        return false;
    }
}

void TDataModule1::UDP_ClearTabSumList() {
    TabSumDocs.fill(std::string());
    TabSumTables.fill(std::string());
}

namespace {

struct DeleteGroup {
    const char* status;
    int from, to;          // table numbers, both included (0: none)
    const char* extra[2];  // whole table names after the numbered ones
    bool extraFirst;
};

// The tables of a stored return, in the order they are emptied.
constexpr DeleteGroup DeleteGroups[] = {
    {"기존자료 삭제 중.", 1750, 1849, {nullptr, nullptr}, false},
    {"기존자료 삭제 중..", 0, 0, {"TABSUM01", "BNAK1852"}, true},
    {"기존자료 삭제 중...", 1855, 1899, {nullptr, nullptr}, false},
    {"기존자료 삭제 중....", 1950, 1988, {nullptr, nullptr}, false},
    {"기존자료 삭제 중.....", 1996, 1998, {nullptr, nullptr}, false},
    {"기존자료 삭제 중......", 2131, 2142, {nullptr, nullptr}, false},
    {"기존자료 삭제 중......", 2458, 2472, {nullptr, nullptr}, false},
    {"기존자료 삭제 중......", 2473, 2495, {nullptr, nullptr}, false},
    {"기존자료 삭제 중......", 2150, 2166, {"BNAK1996", nullptr}, false},
};

// A table of a group, with the lower-case name the filled-table set holds.
struct GroupTable {
    std::string name, lower;
};

// The tables of each group, in the order they are emptied; made once, as a stored return is
// deleted table by table.
const std::vector<GroupTable>& groupTables(size_t Group) {
    static const std::vector<std::vector<GroupTable>> all = [] {
        std::vector<std::vector<GroupTable>> groups;
        for (const DeleteGroup& g : DeleteGroups) {
            std::vector<GroupTable>& tables = groups.emplace_back();
            auto add = [&](std::string name) { tables.push_back({name, zur::lowerAscii(name)}); };
            if (g.from > 0)
                for (int n = g.from; n <= g.to; ++n) add("BNAK" + std::to_string(n));
            for (const char* t : g.extra)
                if (t) add(t);
        }
        return groups;
    }();
    return all[Group];
}

}  // namespace

void TDataModule1::UDP_TrackFilledTables(bool On) {
    trackFilled_ = false;
    filled_.clear();
    ++filledEpoch_;
    if (!On) return;
    for (size_t g = 0; g < std::size(DeleteGroups); ++g)
        for (const GroupTable& t : groupTables(g)) {
            // A table that cannot be read is kept, so that its deletion fails as before.
            try {
                Qry_Update.setSql("select 1 from " + t.name + " limit 1");
                Qry_Update.open();
                if (!Qry_Update.eof()) filled_.insert(t.lower);
            } catch (const std::exception&) {
                filled_.insert(t.lower);
            }
            Qry_Update.close();
        }
    // Its rows go with the forms' records.
    filled_.insert("tabsum01");
    trackFilled_ = true;
    ++filledEpoch_;
}

namespace {

constexpr size_t NoItem = static_cast<size_t>(-1);

// Where the record holds key item K (ReturnKeyNames), or NoItem when it lacks it. The
// forms carry the key as their last eight items, the header among its first.
size_t keyItem(const TTransField& f, size_t K) {
    const auto n = static_cast<size_t>(std::max(f.field_cnt, 0));
    if (n >= 8 && zur::equalsNoCase(f.field_id.at(n - 8 + K), ReturnKeyNames[K])) return n - 8 + K;
    for (size_t u = 0; u < n; ++u)
        if (zur::equalsNoCase(f.field_id.at(u), ReturnKeyNames[K])) return u;
    return NoItem;
}

// The item as its insert bound it: a whole number as the number.
std::string boundItem(const TTransField& f, size_t U) {
    const std::string& v = f.field_value.at(U);
    return f.data_type.at(U) == "I" ? std::to_string(zur::StrToInt64(v)) : v;
}

// The record's return key as its insert bound it, or empty when it lacks a key item.
std::vector<std::string> boundReturnKey(const TTransField& f) {
    std::vector<std::string> key;
    for (size_t k = 0; k < ReturnKeyNames.size(); ++k) {
        const size_t u = keyItem(f, k);
        if (u == NoItem) return {};
        key.push_back(boundItem(f, u));
    }
    return key;
}

// Whether the record was stored under Key (as boundReturnKey gives it).
bool storedUnder(const TTransField& f, const std::vector<std::string>& Key) {
    for (size_t k = 0; k < ReturnKeyNames.size(); ++k) {
        const size_t u = keyItem(f, k);
        if (u == NoItem || boundItem(f, u) != Key[k]) return false;
    }
    return true;
}

}  // namespace

void TDataModule1::noteReturnTable(const std::string& Table, const TTransField& TransField) {
    TReturnTables& r = openReturnTables_;
    if (r.unknown) return;
    if (TransField.docum_depth == 1 && Table == "bnak1750" && r.header == 0) {
        r.key = boundReturnKey(TransField);
        r.header = DB_dIver.lastInsertRowid();
        r.unknown = r.key.empty();
    } else if (r.header == 0 || !storedUnder(TransField, r.key)) {
        // A row under another key (or before the header): what the return holds is read
        // from the tables instead.
        r.unknown = true;
        return;
    }
    r.tables.insert(Table);
}

void TDataModule1::UDP_ReturnBegun() {
    openReturnTables_ = TReturnTables{};
    UDP_ReturnFacts(true);
}

void TDataModule1::UDP_ReturnKept() {
    UDP_ReturnFacts(false);
    if (openReturnTables_.header != 0 && !openReturnTables_.unknown)
        batchReturnTables_.push_back(std::move(openReturnTables_));
    openReturnTables_ = TReturnTables{};
}

void TDataModule1::UDP_ReturnDropped() {
    UDP_ReturnFacts(false);
    openReturnTables_ = TReturnTables{};
}

void TDataModule1::UDP_BatchEnded(bool Committed) {
    UDP_ReturnFacts(false);
    if (Committed)
        for (TReturnTables& r : batchReturnTables_) returnTables_[r.header] = std::move(r.tables);
    batchReturnTables_.clear();
    openReturnTables_ = TReturnTables{};
}

void TDataModule1::UDP_ClearReturnTables() {
    openReturnTables_ = TReturnTables{};
    batchReturnTables_.clear();
    returnTables_.clear();
    PassHeaderRow = 0;
}

const std::set<std::string>* TDataModule1::UDF_ReturnTables(int64_t HeaderRow) const {
    if (HeaderRow == 0) return nullptr;
    const auto it = returnTables_.find(HeaderRow);
    return it == returnTables_.end() ? nullptr : &it->second;
}

void TDataModule1::UDP_EnsureRunIndexes() {
    if (runIndexesEnsured_) return;
    try {
        DB_dIver.exec("savepoint run_indexes");
        try {
            // Partial indexes on the serial numbers, which a build of this program briefly
            // made, would have every statement over a return key prepared again per return.
            std::vector<std::string> serialIndexes;
            Qry_Update.setSql(
                "select name from sqlite_master where type = 'index' and name like '%\\_failed' escape '\\'");
            for (Qry_Update.open(); !Qry_Update.eof(); Qry_Update.next())
                serialIndexes.push_back(zur::checkedIdentifier(Qry_Update.fieldStr("name")));
            Qry_Update.close();
            for (const std::string& name : serialIndexes) DB_dIver.exec("drop index " + name);
            for (const char* sql : ReturnStateIndexSql) DB_dIver.exec(sql);
            DB_dIver.exec("release run_indexes");
        } catch (...) {
            DB_dIver.exec("rollback to run_indexes; release run_indexes");
            throw;
        }
    } catch (const std::exception&) {
        // Without them the statements read more, with the same result.
    }
    runIndexesEnsured_ = true;
}

bool TDataModule1::UDF_DeleteData(const std::string&, const std::string&, const std::string& Where) {
    return deleteData(Where, {});
}

bool TDataModule1::UDF_DeleteFailedHeaders() {
    static const std::string Where = " where rtn_serial_no = 9999 and serial_no = 9999 ";
    // A failed header is stored alone and a form row only after its header, so when no
    // header table holds a row under these serial numbers no table does: the run need not
    // read every table through to find none (the error table is emptied before).
    try {
        std::vector<std::string> headers;
        Qry_Update.setSql(" select distinct table_id from dataelement where docum_depth = '1' ");
        for (Qry_Update.open(); !Qry_Update.eof(); Qry_Update.next())
            headers.push_back(zur::checkedIdentifier(Qry_Update.fieldStr("table_id"), "table_id"));
        Qry_Update.close();
        bool failed = headers.empty();
        for (const std::string& h : headers) {
            Qry_Update.setSql(" select 1 from " + h + Where + " limit 1 ");
            Qry_Update.open();
            failed = failed || !Qry_Update.eof();
            Qry_Update.close();
        }
        if (!failed) {
            ui().gaugeStatus("기존자료 삭제 완료", 0, 0);
            return true;
        }
    } catch (const std::exception&) {
        // The deletion itself reads every table and says what fails.
        Qry_Update.close();
    }
    return deleteData(Where, {});
}

bool TDataModule1::deleteData(const std::string& Where, const std::vector<std::string>& Keys) {
    // A return is removed from every table or from none: a failure part-way would leave
    // form rows without their header, which no later deletion could find again.
    bool inSavepoint = false;
    facts_.clear();
    try {
        if (Keys.size() > std::size(KeyParams)) throw zur::ERangeError("Too many key items");
        std::vector<std::string_view> values(Keys.begin(), Keys.end());
        if (deletes_.empty() || deletesEpoch_ != filledEpoch_) {
            size_t n = 0;
            for (size_t g = 0; g < std::size(DeleteGroups); ++g)
                for (const GroupTable& t : groupTables(g)) {
                    if (deletes_.size() <= n) deletes_.emplace_back();
                    deletes_[n++].used = !trackFilled_ || filled_.count(t.lower) > 0;
                }
            deletesEpoch_ = filledEpoch_;
        }
        DB_dIver.execKept("savepoint delete_return");
        inSavepoint = true;
        size_t n = 0;
        for (size_t g = 0; g < std::size(DeleteGroups); ++g) {
            ui().gaugeStatus(DeleteGroups[g].status, 0, 0);
            for (const GroupTable& t : groupTables(g)) {
                DeleteStatement& d = deletes_[n++];
                if (!d.used) continue;
                if (!d.query || d.where != Where) {
                    if (!d.query) d.query = std::make_unique<zur::Query>(DB_dIver);
                    d.where.clear();
                    d.query->setSql("delete from " + t.name + " " + Where);
                    d.where = Where;
                }
                d.query->setTexts(KeyParams, values.size(), values.data());
                d.query->execSql();
            }
        }
        DB_dIver.execKept("release delete_return");
        ui().gaugeStatus("기존자료 삭제 완료", 0, 0);
        return true;
    } catch (const std::exception& E) {
        if (inSavepoint) {
            try {
                DB_dIver.execKept("rollback to delete_return");
                DB_dIver.execKept("release delete_return");
            } catch (...) {
            }
        }
        if (!UDF_NoteDBFault(E)) UDP_ShowError("diverDB.UDF_DeleteData ", E, true);
        return false;
    }
}

bool TDataModule1::UDF_DeleteDcl(const std::string&, const std::string&, const std::string& TableName,
                                 const TKeys& Keys) {
    try {
        // The key values are bound, the serial numbers too: the serial columns are numbers,
        // so a bound text compares as the number it spells.
        // The condition starts with the first key line: without one there is no return to
        // name, and an empty condition would remove every stored return. The user takes no
        // part: a return stored earlier under the same key is replaced whoever converted it
        // (the key names are compared without regard to case, as the layouts write them in
        // lower case).
        if (Keys.empty()) throw zur::ERangeError("List index out of bounds (0)");
        std::vector<std::string> values;
        std::string where;
        for (int i = 0; i < Keys.count(); ++i) {
            const std::string name = Keys.name(i);
            if (i > 0 && zur::equalsNoCase(name, "USER_ID")) continue;
            if (values.size() >= std::size(KeyParams)) throw zur::ERangeError("Too many key items");
            where += std::string(i == 0 ? "  where " : "    and ") + zur::checkedIdentifier(name) + " = :" +
                     KeyParams[values.size()];
            values.push_back(Keys.valueFromIndex(i));
        }
        Qry_Select.close();
        Qry_Select.setSql(" select 1 from " + zur::checkedIdentifier(TableName) + where);
        const std::vector<std::string_view> bound(values.begin(), values.end());
        Qry_Select.setTexts(KeyParams, bound.size(), bound.data());
        Qry_Select.open();
        const bool stored = !Qry_Select.eof();
        Qry_Select.close();
        // Form rows are stored only after their header and removed together with it, so a
        // key without a header row has nothing to remove in the other tables either.
        if (!stored) {
            ui().gaugeStatus("기존자료 삭제 완료", 0, 0);
            return true;
        }
        return deleteData(where, values);
    } catch (const std::exception& E) {
        Qry_Select.close();
        if (!UDF_NoteDBFault(E)) UDP_ShowError("diverDB.UDF_DeleteDcl ", E, true);
        return false;
    }
}

bool TDataModule1::UDF_UpdateDcl(const std::string& FileName, const std::string& TransDt,
                                 const std::string& CreateSeqno) {
    try {
        if (!stampTablesRead_) {
            std::vector<StampTables> tables;
            Qry_Select.close();
            Qry_Select.setSql(
                " select distinct                                 a.table_id  dcl_table,"
                "                   b.table_id  err_table               from dataelement a, dcltables b"
                "         where a.data_gb      = b.data_gb_dcl       and a.docum_cd     = b.docum_cd_dcl"
                "      and a.docum_depth  = '1'               and b.data_gb      = '99'          ");
            for (Qry_Select.open(); !Qry_Select.eof(); Qry_Select.next())
                tables.push_back({zur::checkedIdentifier(Qry_Select.fieldStr("dcl_table")),
                                  zur::checkedIdentifier(Qry_Select.fieldStr("err_table")), ""});
            Qry_Select.close();
            for (auto& t : tables) {
                std::string link;
                Qry_Select.setSql(
                    " select distinct table_pk     from dcltables            where table_id   = :table_id");
                Qry_Select.setText("table_id", t.dcl);
                for (Qry_Select.open(); !Qry_Select.eof(); Qry_Select.next()) {
                    const std::string k = zur::checkedIdentifier(Qry_Select.fieldStr("table_pk"));
                    link += k + " = a." + k + "  and ";
                }
                Qry_Select.close();
                t.link = " where " + link.substr(0, link.size() >= 4 ? link.size() - 4 : 0);
            }
            // The layouts do not change while the database is open: the pairs are read once.
            stampTables_ = std::move(tables);
            stampTablesRead_ = true;
        }
        for (const auto& p : stampTables_) {
            Qry_Update.setSql(" update                    " + p.dcl + " as a " +
                              "  set   file_nm        = :file_nm," + "        data_flag      = '1'," +
                              "        cfile_trans_dt = :trans_dt" + "  where a.file_nm  = ''  " +
                              "    and exists             " + "        ( select 1         " +
                              "            from           " + p.err + p.link + "        )                  ");
            Qry_Update.setText("file_nm", FileName);
            Qry_Update.setText("trans_dt", TransDt);
            Qry_Update.execSql();
            Qry_Update.setSql(" update                    " + p.dcl + " as a " +
                              "  set   file_nm        = :file_nm," + "        data_flag      = '3'," +
                              "        cfile_trans_dt = :trans_dt," +
                              "        create_seqno   = :create_seqno" + "  where a.file_nm = ''   " +
                              "    and not exists         " + "        ( select 1         " +
                              "            from           " + p.err + p.link + "        )                  ");
            Qry_Update.setText("file_nm", FileName);
            Qry_Update.setText("trans_dt", TransDt);
            Qry_Update.setText("create_seqno", CreateSeqno);
            Qry_Update.execSql();
        }
        return true;
    } catch (const std::exception& E) {
        Qry_Select.close();
        if (!UDF_NoteDBFault(E)) UDP_ShowError("diverDB.UDF_UpdateDcl ", E, true);
        return false;
    }
}
