// The error view after a real conversion run through the headless harness: one business
// with errors and one clean.
#include "views/PrintForms.h"
#include "views/ViewQueries.h"

#include "tests/support/InterimReturn.h"
#include "tests/support/TestRoot.h"
#include "tests/views/QtApp.h"
#include "tools/harness/Harness.h"
#include "tools/linebuilder/LineBuilder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <ctime>

using namespace zur::views;
using viewtest::contains;

namespace {

// Builds the 81A250 header line of one return, with its business number, user ID and trade name
// taken from the interim-return header values.
std::string header(zur::linebuilder::LineBuilder& lb, const std::string& busnid, const std::string& name) {
    return lb.line("81A250", interimreturn::with(interimreturn::Header, {{"resid_busnid", busnid},
                                                                         {"user_id", "VIEWID01"}, {"trade_nm1", name}}));
}

}  // namespace

TEST(ConvertedRun, ErrorViewListsOnlyTheBusinessWithErrors) {
    TestRoot root;
    const auto in = root.root() / "in";
    std::filesystem::create_directories(in);
    zur::linebuilder::LineBuilder lb(root.dbPath());
    // The clean return files the form it must; the other one lacks it.
    zur::linebuilder::writeInputFile(in / "f1.A250", {header(lb, "1018100001", "깨끗한법인"),
                                                      lb.line("83A250", interimreturn::CreditComputation),
                                                      lb.line("83A165", interimreturn::Credit),
                                                      header(lb, "1018100004", "오류법인"),
                                                      lb.line("83A165", interimreturn::Credit)});
    THarnessRun run;
    run.root = root.root().string();
    run.docSelMode = 1;
    run.dataPath = in.string();
    run.files = {"f1.A250"};
    // std::tm counts years from 1900 and months from 0, so 124/5/10 at 12:00 is noon on 10 June
    // 2024 in local time. It fixes the run's clock through run.script.now.
    std::tm tm{};
    tm.tm_year = 124;
    tm.tm_mon = 5;
    tm.tm_mday = 10;
    tm.tm_hour = 12;
    run.script.now = std::mktime(&tm);
    UDF_HarnessRun(run);

    zur::Database db;
    db.open(root.dbPath().string());
    const ErrorList list = loadErrorList(db);
    // The clean business leaves no row, so the list holds only the business with errors.
    ASSERT_EQ(list.rows.size(), 1u);
    EXPECT_EQ(list.rows[0].busnid, "1018100004");
    EXPECT_EQ(list.rows[0].tradeName, "오류법인");
    // Messages are looked up by the row's table and key values. The first message names the
    // missing required form.
    const auto messages = loadErrorMessages(db, list.tables[0], list.rows[0].keyValues);
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages[0].find("필수 신고서식"), std::string::npos) << messages[0];

    viewtest::app();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("errors.pdf");
    // writePdf returns the page count, and the dashed business number is what the PDF shows.
    ASSERT_EQ(TfmErrView_rept(loadErrorReport(db, list)).writePdf(pdf), 1);
    const auto pages = viewtest::pdfPages(pdf.toStdString());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(contains(pages[0], "101-81-00004"));
    EXPECT_TRUE(contains(pages[0], "오류법인"));
    EXPECT_FALSE(contains(pages[0], "깨끗한법인"));
}
