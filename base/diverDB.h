// The data module of the conversion program: the database connection, the shared queries,
// the record layouts, the row writers and the return lookups.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/comdef.h"
#include "platform/Query.h"

class TDataModule1 {
public:
    TDataModule1();
    TDataModule1(const TDataModule1&) = delete;
    TDataModule1& operator=(const TDataModule1&) = delete;

    zur::Database DB_dIver;
    zur::Query Qry_Select;   // layouts, probes, direct reads of the checks, free SQL of the views
    zur::Query Qry_Select2;  // the return lookups, business-type codes, reads of the database checks
    zur::Query Qry_Select3;
    zur::Query Qry_Select4;
    zur::Query Qry_Select5;
    zur::Query Qry_Update;  // every write

    // Connection parameters of DB_dIver (alias, user name, password); never shown.
    zur::StringList DBParams;
    std::string DBAliasName;

    // Creation after the start dialog: empties the data source's UID and PWD, checks the
    // alias and opens the database; a missing alias or a failed open shows its box and ends
    // the program.
    void DataModuleCreate();

    bool UDF_DBAliasSch(const std::string& Name);
    bool UDF_DBOpen(const std::string& AliasName);
    // Opens the database file at Path directly (tests, tools); False on any failure, with
    // the engine's reason in DBOpenError.
    bool UDF_DBOpenFile(const std::string& Path);
    std::string DBOpenError;
    void UDF_DBClose();
    // Changes with every opening and closing of the database. What a check derives from the
    // layout tables, which no run changes, may be kept as long as this stays the same.
    uint64_t LayoutEpoch() const { return layoutEpoch_; }

    // Loads the layout of one record kind; the last kind loaded is kept and not read again.
    bool UDF_GetDocElement(const std::string& DataGb, const std::string& DocumCd, TTransField& TransField);
    // The error-row INSERT of a return: the key columns carry the key's values (quoted),
    // every other column is a parameter of its own name. "" (after the error box) when the
    // document code has no error-table layout or the read fails.
    std::string UDF_InsertErrSQL(const std::string& DocumCd, const TKeys& Keys);

    // A fault of the database itself: locked by another program beyond the busy timeout,
    // disk full, read-only or damaged. Nothing more can be stored, so the row writers note
    // the first such fault instead of showing a box for every statement, and the conversion
    // run stops with one message that names the cause (UDF_DBFaultText), then clears it.
    // True when E is such a fault and a run holds the faults (HoldDBFaults); outside a run
    // every writer shows its own box.
    bool UDF_NoteDBFault(const std::exception& E);
    bool HoldDBFaults = false;
    bool DBFault() const { return DBFaultCode != 0; }
    // Notes E as the fault that stops the run, whatever its kind (a failed commit).
    void UDP_NoteStopFault(const std::exception& E);
    std::string UDF_DBFaultText() const;
    void UDP_ClearDBFault();
    int DBFaultCode = 0;
    std::string DBFaultMessage;

    // Row writers.
    // Set when an error row could not be written; the conversion run takes it as the sign
    // that the return it was meant for must not pass, and clears it.
    bool ErrRowLost = false;
    bool UDF_InsertErrData(int LineNo, int& ErrSeq, const std::string& DataGb, const std::string& DocumCd,
                           const std::string& InsertSQL, const std::string& ErrTp, const std::string& ErrMsg);
    bool UDF_InsertErrSum(int& ErrSeq, const std::string& TableName, const std::string& DataGb,
                          const std::string& DocumCd, const std::string& InsertSQL, const std::string& ErrTp,
                          const std::string& ErrMsg, const TKeys& Keys);
    // Sets data_flag of the return named by Keys; an empty key list changes nothing (False).
    bool UDF_UpdateDataFlag(const std::string& Flag, const std::string& TableName, const TKeys& Keys);
    // Wholes, when given, holds the numbers already read from the record's integer items
    // (UDF_ChkWholeItems, with nothing changed since); an item without one is read here.
    bool UDF_InsertRecord(const std::string& DataGb, const std::string& DocumCd,
                          const TTransField& TransField, const TWholeItems* Wholes = nullptr);
    void UDP_ClearTabSumList();
    // Where is a condition text such as " where rtn_serial_no = 9999 and serial_no = 9999 ".
    bool UDF_DeleteData(const std::string& DataGb, const std::string& DocumCd, const std::string& Where);
    // Removes the returns of failed headers (stored under the serial numbers 9999).
    bool UDF_DeleteFailedHeaders();
    bool UDF_DeleteDcl(const std::string& DataGb, const std::string& DocumCd, const std::string& TableName,
                       const TKeys& Keys);
    bool UDF_UpdateDcl(const std::string& FileName, const std::string& TransDt,
                       const std::string& CreateSeqno);

    // A conversion run (On, at its start, until Off at its end) deletes stored returns only
    // from the return tables that hold rows: which do is read when the run starts, and every
    // table a record goes into during the run is added. A table without rows has nothing to
    // lose, so the deletion removes the same rows; outside a run every table is emptied.
    void UDP_TrackFilledTables(bool On);
    // The layout tables each return stored by this run wrote rows into, by the row number
    // of its header in bnak1750: the database pass takes a return's tables from here instead
    // of asking every table. The run's store says where a return stands: begun (its
    // savepoint open: a stored record adds its table, and the return lookups are read once),
    // kept (released into the batch) or dropped (rolled back), and when the batch ends,
    // committed or rolled back; kept lists count once their batch commits. Rows of a return
    // exist only together with its header and are removed with it (UDF_DeleteDcl), so the
    // tables a return's records went into are exactly those holding its rows.
    void UDP_ReturnBegun();
    void UDP_ReturnKept();
    void UDP_ReturnDropped();
    void UDP_BatchEnded(bool Committed);
    void UDP_ClearReturnTables();
    // Null when this run did not store the return of that header row.
    const std::set<std::string>* UDF_ReturnTables(int64_t HeaderRow) const;
    // The header row of the return the database pass is checking; 0 when unknown.
    int64_t PassHeaderRow = 0;
    // Gives a database of an earlier installation the indexes the run's own statements
    // need (once per open database; a database that cannot be changed is used as it is).
    void UDP_EnsureRunIndexes();

    // Return lookups (silent: a failed read gives the default). While one return is stored
    // or checked (On until Off), each lookup reads the return's rows once: a record stored
    // into a table forgets what was read from that table, a deletion forgets everything.
    void UDP_ReturnFacts(bool On);
    bool UDF_ExistsBnak1996(const TKeys& Keys);
    std::string UDF_GetCorpKdCd(const TKeys& Keys);
    std::string UDF_GetCorpKdCdMid(const TKeys& Keys);
    std::string UDF_GetBusnYearFrDt(const TKeys& Keys);
    std::string UDF_GetBusnYearToDt(const TKeys& Keys);
    static bool UDF_ChkCodePrefix(const std::string& Code);
    // A corporation of kinds 60 and 70 without a business of its own (main business code
    // "999999") files no financial statements.
    static bool UDF_FilesNoStatements(const std::string& CorpKdCd, const std::string& MainBusntpCd);

    // Forms already given a tabsum01 row in the current return.
    static constexpr int TabSumSize = 231;
    std::array<std::string, TabSumSize> TabSumDocs;
    std::array<std::string, TabSumSize> TabSumTables;

private:
    // Removes the rows Where names from every return table that may hold rows; Keys are the
    // values of the parameters :k0, :k1 ... of Where, in that order.
    bool deleteData(const std::string& Where, const std::vector<std::string>& Keys);
    bool trackFilled_ = false;
    std::set<std::string> filled_;  // lower-case table names that may hold rows
    uint64_t filledEpoch_ = 0;      // changes whenever filled_ or trackFilled_ does
    // Per return table, in the order of the deletion: whether a deletion goes through it (as
    // of an epoch of filled_) and its statement, kept with the condition it was made for. A
    // stored return is deleted table by table, the same way every time.
    struct DeleteStatement {
        bool used = false;
        std::string where;
        std::unique_ptr<zur::Query> query;
    };
    std::vector<DeleteStatement> deletes_;
    uint64_t deletesEpoch_ = 0;
    bool runIndexesEnsured_ = false;
    struct TReturnTables {
        int64_t header = 0;            // its header's row number, 0 before the header is stored
        std::vector<std::string> key;  // the header's return key as stored
        bool unknown = false;          // a record went in under another key
        std::set<std::string> tables;  // lower-case
    };
    void noteReturnTable(const std::string& Table, const TTransField& TransField);
    TReturnTables openReturnTables_;
    std::vector<TReturnTables> batchReturnTables_;
    std::unordered_map<int64_t, std::set<std::string>> returnTables_;

    // The error table and its columns per document code, read once per open database: the
    // conversion asks for the error statement on every line.
    // The statement last built per head (" insert into <error table> ( <columns>"), with the
    // keys it carries: the forms of a return mostly share one error table.
    struct TBuiltErrSql {
        TKeys keys;
        std::string sql;
    };
    std::map<std::string, TBuiltErrSql> errSqlByColumns_;
    struct ErrLayout {
        std::vector<std::string> fields;
        // Its entry in errSqlByColumns_: the head of the statement, and the statement
        std::pair<const std::string, TBuiltErrSql>* built = nullptr;
    };
    std::map<std::string, ErrLayout> errLayouts_;
    ErrLayout& errLayout(const std::string& DocumCd);

    // The layouts of the record kinds, read once per open database: the run never changes
    // them, and nearly every line is of another kind than the line before. A kind without
    // rows is kept as one without fields.
    std::map<std::string, TTransField> layouts_;
    uint64_t layoutEpoch_ = 0;
    uint64_t layoutSerial_ = 0;  // the last layout_serial given, never reused

    // One insert per record kind's statement text, prepared once, with the parameter of
    // each item found once.
    struct RecordInsert {
        std::unique_ptr<zur::Query> query;
        std::vector<std::string> fieldIds;  // the items the parameters were found for
        uint64_t layoutSerial = 0;          // of the layout they were last found equal to
        std::vector<int> param;             // item -> parameter, -1 when the text lacks it
    };
    std::map<std::string, RecordInsert> inserts_;
    // The last statement found for each layout, so that a record need not look its text up
    // among all of them (the text is still compared).
    std::unordered_map<uint64_t, std::map<std::string, RecordInsert>::iterator> insertOfLayout_;
    RecordInsert& recordInsert(const TTransField& TransField);
    std::unique_ptr<zur::Query> tabSumInsert_;

    // The header tables with their error tables and key links, read once per open database
    // for the stamp after every file.
    struct StampTables {
        std::string dcl, err, link;
    };
    std::vector<StampTables> stampTables_;
    bool stampTablesRead_ = false;
    std::string lookup(const char* Head, const char* Column, const TKeys& Keys, const std::string& Default);
    bool factsOn_ = false;
    std::vector<std::string> factsKeys_;  // the return key the facts were read for
    struct TFact {
        std::string table;  // lower-case
        std::string value;
    };
    std::map<const char*, TFact> facts_;  // by the lookup's statement head
    void forgetFacts(const std::string& Table);
};

// Fills the parameters of ReturnKeyCondition (comdef.h) from a key list (a missing key binds "").
void UDP_BindReturnKeys(zur::Query& q, const TKeys& Keys);

// The one data module of the program.
extern TDataModule1 DataModule1;

// The application-wide handler of an exception that no routine caught: shows its
// explanation with the request to report it, then ends the program.
void UDP_AppException(const std::exception& E);

// How the program ends after a fatal message (exit status 1). Tests may replace it with a
// function that throws, to observe the end without ending the test program.
extern void (*UDP_ProgramEnd)(int Status);
