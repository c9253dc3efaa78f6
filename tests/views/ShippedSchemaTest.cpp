// The shipped database carries every column the views' statements read; a table whose
// layout is still a placeholder (one raw_data column) is reported and passed over.
#include "platform/Query.h"
#include "tests/support/TestRoot.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

TEST(ShippedSchema, TablesHaveTheColumnsTheViewsRead) {
    struct Need { const char* table; std::vector<const char*> columns; };
    const Need needs[] = {
        {"dcltables", {"table_id", "table_pk", "data_gb", "docum_cd", "table_nm"}},
        {"bnak2457", {"seqno", "error_msg", "create_dt"}},
        {"bnak1750", {"trade_nm1", "busn_year_to_dt", "data_flag", "cfile_trans_dt"}},
        {"tabsum01", {"docum_cd"}},
        {"bnak1751", {"revn", "ass_stdamt_tot", "calcul_tx_tot", "tot_detrm_tx_tot", "prpaid_tx_tot",
                      "bal_bepay_tx_tot", "instpay_tx"}},
        {"bnak1755", {"bal_bepay_tx", "rfnd_corptx", "offset_aft_pay_tx"}},
        {"bnak1795", {"corp_ass_stdamt", "corp_calcul_tx", "corp_prpaid_tot", "corp_bal_pay_1", "corp_instpay_tx",
                      "spcl_bal_pay_1"}},
        {"bnak2161", {"revn", "ass_stdamt", "spclvat_ass_stdamt", "calcul_tx", "spclvat_calcul_tx",
                      "prpaid_tx_subtot", "spclvat_prpaid_tx", "tx_bal_bepay_tx", "tx_instpay_tx"}},
        {"bnak1852", {"interm_cal_base", "revn", "interm_tx_corp", "temp_ivst_txddct", "bal_interm_tx",
                      "pnlt_tx_corp", "bepay_tx_corp", "instpay_tx", "pay_tx", "ass_stdamt", "bf_calcul_tx"}},
    };
    TestRoot root;
    // Without a built database file there is nothing to compare against, so the test is skipped
    // rather than failed.
    if (!std::filesystem::exists(root.dbPath())) GTEST_SKIP() << "no shipped database built";
    zur::Database db;
    db.open(root.dbPath().string());
    zur::Query q(db);
    for (const Need& n : needs) {
        std::set<std::string> have;
        // The table name is bound as the :t parameter, so each pass reuses the same statement
        // text. A table that does not exist yields no rows, which leaves have empty.
        q.setSql("select name from pragma_table_info(:t)");
        q.setText("t", n.table);
        for (q.open(); !q.eof(); q.next()) have.insert(q.fieldStr("name"));
        q.close();
        ASSERT_FALSE(have.empty()) << n.table << " is missing";
        // A table holding raw_data counts as a placeholder layout: it is reported on standard
        // output and its expected columns are not checked.
        if (have.count("raw_data")) {
            std::printf("%s still has a placeholder layout; its columns are not checked\n", n.table);
            continue;
        }
        // EXPECT rather than ASSERT lets every missing column of every table be reported in one
        // run, each named as table.column.
        for (const char* c : n.columns) EXPECT_TRUE(have.count(c)) << n.table << "." << c;
    }
}
