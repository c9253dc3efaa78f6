// A fresh root whose database holds a few returns, error rows and form lists for the views.
#pragma once

#include "platform/Query.h"
#include "tests/support/TestRoot.h"

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

namespace viewtest {

// The key of one return: busnid, txtp_cd, ass_yymm_fr, rtn_tp, rtn_serial_no, serial_no,
// txpayer_tp, user_id.
struct Key {
    // The defaults describe one ordinary return, so a test can name only the business number. For
    // example, Key{"2222222222"} gives txtp "1", yymm "202401", rtn "1", rsn 1, sn 1, txpayer "1"
    // and user "user01". busnid is written to the resid_busnid column.
    std::string busnid, txtp = "1", yymm = "202401", rtn = "1";
    int rsn = 1, sn = 1;
    std::string txpayer = "1", user = "user01";
};

// Each instance opens the database of its own TestRoot, creates any view table that is absent and
// adds the dcltables rows the views look up. The helpers below build their statements by
// concatenating their arguments into the SQL text.
class ViewDb {
public:
    ViewDb() {
        // The shipped database when it has been built; otherwise an empty file, so that the
        // views can be tried before it exists. Tables already there keep their columns.
        if (!std::filesystem::exists(root.dbPath())) {
            sqlite3* h = nullptr;
            // sqlite3_open creates the missing file and closing it at once leaves an empty
            // database for db.open.
            sqlite3_open(root.dbPath().c_str(), &h);
            sqlite3_close(h);
        }
        db.open(root.dbPath().string());
        // k holds the eight key columns shared by every table except dcltables, in the same order
        // as keyCols, and is spliced into each create statement.
        const std::string k =
            "resid_busnid TEXT, txtp_cd TEXT, ass_yymm_fr TEXT, rtn_tp TEXT, rtn_serial_no INTEGER,"
            " serial_no INTEGER, txpayer_tp TEXT, user_id TEXT";
        // "if not exists" leaves any table already in the shipped database untouched, with its own
        // layout; that is why ensureColumns follows.
        db.exec("create table if not exists dcltables (table_id TEXT, table_pk TEXT, data_gb TEXT,"
                " data_gb_dcl TEXT, docum_cd_dcl TEXT, docum_cd TEXT, table_nm TEXT);"
                "create table if not exists bnak2457 (" + k + ", data_gb TEXT, docum_cd TEXT, seqno INTEGER,"
                " error_tp TEXT, error_msg TEXT, error_line_no INTEGER, create_dt TEXT);"
                "create table if not exists bnak1750 (" + k + ", dat_tp TEXT, docum_cd TEXT, trade_nm1 TEXT,"
                " busn_year_to_dt TEXT, file_nm TEXT NOT NULL DEFAULT '', data_flag TEXT, cfile_trans_dt TEXT,"
                " create_seqno TEXT);"
                "create table if not exists tabsum01 (" + k + ", docum_cd TEXT, table_id TEXT);"
                "create table if not exists bnak1751 (" + k + ", revn INTEGER, ass_stdamt_tot INTEGER,"
                " calcul_tx_tot INTEGER, tot_detrm_tx_tot INTEGER, prpaid_tx_tot INTEGER,"
                " bal_bepay_tx_tot INTEGER, instpay_tx INTEGER);"
                "create table if not exists bnak1755 (" + k + ", bal_bepay_tx INTEGER, rfnd_corptx INTEGER,"
                " offset_aft_pay_tx INTEGER);"
                "create table if not exists bnak1795 (" + k + ", corp_ass_stdamt INTEGER, corp_calcul_tx INTEGER,"
                " corp_prpaid_tot INTEGER, corp_bal_pay_1 INTEGER, corp_instpay_tx INTEGER, spcl_bal_pay_1 INTEGER);"
                "create table if not exists bnak2161 (" + k + ", revn INTEGER, ass_stdamt INTEGER,"
                " spclvat_ass_stdamt INTEGER, calcul_tx INTEGER, spclvat_calcul_tx INTEGER,"
                " prpaid_tx_subtot INTEGER, spclvat_prpaid_tx INTEGER, tx_bal_bepay_tx INTEGER,"
                " tx_instpay_tx INTEGER);"
                "create table if not exists bnak1852 (" + k + ", interm_cal_base TEXT, revn INTEGER,"
                " interm_tx_corp INTEGER, temp_ivst_txddct INTEGER, bal_interm_tx INTEGER, pnlt_tx_corp INTEGER,"
                " bepay_tx_corp INTEGER, instpay_tx INTEGER, pay_tx INTEGER, ass_stdamt INTEGER,"
                " bf_calcul_tx INTEGER);");
        // Form tables whose layouts are still placeholders get the amount columns the views read.
        ensureColumns("bnak2161", {"revn", "ass_stdamt", "spclvat_ass_stdamt", "calcul_tx", "spclvat_calcul_tx",
                                   "prpaid_tx_subtot", "spclvat_prpaid_tx", "tx_bal_bepay_tx", "tx_instpay_tx"});
        // This runs after the create statements, so only columns absent from a pre-existing table
        // are added. On a table just created here every column already exists and nothing changes.
        ensureColumns("bnak1852", {"revn", "interm_tx_corp", "temp_ivst_txddct", "bal_interm_tx", "pnlt_tx_corp",
                                   "bepay_tx_corp", "instpay_tx", "pay_tx", "ass_stdamt", "bf_calcul_tx"});
        // interm_cal_base holds text ('1' or '2' in the fixtures), so it is added in its own call
        // with type TEXT instead of the INTEGER default.
        ensureColumns("bnak1852", {"interm_cal_base"}, "TEXT");
        // The eight key rows of bnak2457 with data_gb '99' are inserted only when no data_gb '99'
        // row exists at all. This keeps a database that already lists error-table keys from
        // getting a second set.
        if (count("select count(*) from dcltables where data_gb = '99'") == 0)
            for (const char* c : {"resid_busnid", "txtp_cd", "ass_yymm_fr", "rtn_tp", "rtn_serial_no",
                                  "serial_no", "txpayer_tp", "user_id"})
                exec("insert into dcltables (table_id, table_pk, data_gb) values ('bnak2457', '" +
                     std::string(c) + "', '99')");
        // Each form code gets a data_gb '83' row with table_pk user_id and its name in table_nm,
        // unless one already exists. table_pk is compared through upper(), so an existing
        // 'USER_ID' row also counts.
        for (auto [code, name] : {std::pair{"A100", "법인세과세표준및세액신고서"},
                                  std::pair{"A101", "법인세과세표준및세액조정계산서"},
                                  std::pair{"A102", "최저한세조정계산서"}, std::pair{"A103", "농어촌특별세과세표준"},
                                  std::pair{"A104", "공제감면세액계산서"}})
            if (count("select count(*) from dcltables where docum_cd = '" + std::string(code) +
                      "' and upper(table_pk) = 'USER_ID' and data_gb = '83'") == 0)
                exec("insert into dcltables (table_id, table_pk, data_gb, docum_cd, table_nm) values ('t" +
                     std::string(code) + "', 'user_id', '83', '" + code + "', '" + name + "')");
    }

    void exec(const std::string& sql) { db.exec(sql); }
    void ensureColumns(const std::string& table, const std::vector<std::string>& cols,
                       const std::string& type = "INTEGER") {
        // Each column is looked up on its own, so present columns are skipped and repeating a call
        // adds nothing.
        for (const std::string& c : cols)
            if (count("select count(*) from pragma_table_info('" + table + "') where name = '" + c + "'") == 0)
                exec("alter table " + table + " add column " + c + " " + type);
    }
    // This reads only the first column of the first row the statement returns, addressed by the
    // name fieldName(0) gives.
    std::string text(const std::string& sql) {
        zur::Query q(db);
        q.setSql(sql);
        q.open();
        return q.fieldStr(q.fieldName(0));
    }
    // This works like text but reads an int. It is used with count(*) statements, which return
    // exactly one row.
    int count(const std::string& sql) {
        zur::Query q(db);
        q.setSql(sql);
        q.open();
        return q.fieldInt(q.fieldName(0));
    }

    // The order matches keyVals, so the two can be placed side by side in one insert.
    static std::string keyCols() {
        return "resid_busnid, txtp_cd, ass_yymm_fr, rtn_tp, rtn_serial_no, serial_no, txpayer_tp, user_id";
    }
    // Text values are quoted and the two serial numbers are left bare. For example,
    // Key{"1111111111"} gives '1111111111', '1', '202401', '1', 1, 1, '1', 'user01'.
    static std::string keyVals(const Key& k) {
        return "'" + k.busnid + "', '" + k.txtp + "', '" + k.yymm + "', '" + k.rtn + "', " + std::to_string(k.rsn) +
               ", " + std::to_string(k.sn) + ", '" + k.txpayer + "', '" + k.user + "'";
    }

    // This writes the header row in bnak1750. In these tests, returns that carry errors get flag
    // "1" and correct ones keep the default "2", with transfer date 20240315 and year end
    // 20231231.
    void header(const Key& k, const std::string& name, const std::string& flag = "2",
                const std::string& transDt = "20240315", const std::string& yearTo = "20231231") {
        exec("insert into bnak1750 (" + keyCols() + ", trade_nm1, busn_year_to_dt, data_flag, cfile_trans_dt)"
             " values (" + keyVals(k) + ", '" + name + "', '" + yearTo + "', '" + flag + "', '" + transDt + "')");
    }
    void error(const Key& k, int seqno, const std::string& msg) {
        exec("insert into bnak2457 (" + keyCols() + ", data_gb, docum_cd, seqno, error_tp, error_msg,"
             " error_line_no, create_dt) values (" + keyVals(k) + ", '83', 'A101', " + std::to_string(seqno) +
             ", '1', '" + msg + "', 1, '20240315')");
    }
    // This adds one tabsum01 row per code, all under the same key.
    void forms(const Key& k, const std::vector<std::string>& codes) {
        for (const std::string& c : codes)
            exec("insert into tabsum01 (" + keyCols() + ", docum_cd) values (" + keyVals(k) + ", '" + c + "')");
    }
    // A row of a form table: extra is ", col, col" and values ", v, v".
    void row(const std::string& table, const Key& k, const std::string& cols, const std::string& vals) {
        // cols and vals must each start with a comma, because they are appended right after the
        // key columns and key values, e.g. ", revn" and ", 9000000".
        exec("insert into " + table + " (" + keyCols() + cols + ") values (" + keyVals(k) + vals + ")");
    }

    // root is declared before db, so it is built first and its dbPath is available when the
    // constructor opens db.
    TestRoot root;
    zur::Database db;
};

}  // namespace viewtest
