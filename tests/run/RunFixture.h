// Shared set-up of the run tests: a fresh root with the data module opened on its database.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/comvar.h"
#include "base/diverDB.h"
#include "tests/support/TestRoot.h"

class RunDbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UDP_ResetComVar();
        ASSERT_TRUE(DataModule1.UDF_DBOpenFile(root_.dbPath().string()));
    }
    void TearDown() override { DataModule1.UDF_DBClose(); }

    void exec(const std::string& sql) { DataModule1.DB_dIver.exec(sql); }

    // Adds a column when the table's layout does not have it yet.
    void ensureColumn(const std::string& table, const std::string& column)
    {
        zur::Query q(DataModule1.DB_dIver);
        q.setSql("select count(1) n from pragma_table_info('" + table + "') where name = '" + column + "'");
        q.open();
        const bool has = q.fieldInt("n") > 0;
        q.close();
        if (!has)
            exec("alter table " + table + " add column " + column + " TEXT");
    }

    // Rows of the error table as "docum_cd|error_tp|error_msg", in seqno order.
    std::vector<std::string> errorRows()
    {
        zur::Query q(DataModule1.DB_dIver);
        q.setSql("select docum_cd, error_tp, error_msg from bnak2457 order by seqno");
        q.open();
        std::vector<std::string> rows;
        for (; !q.eof(); q.next())
            rows.push_back(q.fieldStr("docum_cd") + "|" + q.fieldStr("error_tp") + "|" + q.fieldStr("error_msg"));
        q.close();
        return rows;
    }

    std::vector<std::string> column(const std::string& sql)
    {
        zur::Query q(DataModule1.DB_dIver);
        q.setSql(sql);
        q.open();
        std::vector<std::string> out;
        for (; !q.eof(); q.next())
            out.push_back(q.fieldStr(0));
        q.close();
        return out;
    }

    TestRoot root_;
};
