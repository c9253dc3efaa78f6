// The conversion window: file lists per kind of return, a conversion through the window, the
// database-version check; the user-ID dialog and the personal-data deletion.
#include <sys/stat.h>

#include "base/Config.h"
#include "base/InputFiles.h"
#include "base/PersonalData.h"
#include "widgets/PictureButton.h"
#include "convmain/ConvUserInterface.h"
#include "convmain/fmCheckID.h"
#include "widgets/fmGaugeF1.h"
#include "convmain/fmMainF1.h"
#include "convmain/fmSelFileF1.h"
#include "convmain/frmFileDelete.h"
#include "platform/Query.h"
#include "tests/forms/ProgramFixture.h"
#include "tests/support/InterimReturn.h"
#include "tools/linebuilder/LineBuilder.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QProcess>
#include <QThread>
#include <chrono>
#include <fstream>
#include <unistd.h>

namespace {

// Adds two steps to the program set-up. FileResultList is cleared before each test, and
// DBVersionBlocked is reset afterwards, so that conversion results and a blocked database version
// do not carry from one test into the next.
class SelFileTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // A failed ASSERT in ProgramTest::SetUp (configuration or database open) only returns from
        // that function, so stop here rather than run on a half-built state.
        if (HasFatalFailure()) return;
        // Earlier results would otherwise show up in the grid totals and in the empty-result check
        // of the version-mismatch test.
        FileResultList.clear();
    }
    void TearDown() override {
        // The version-mismatch test leaves this flag set through the window, and nothing in the
        // shown window code clears it.
        DBVersionBlocked = false;
        FormsTest::TearDown();
    }

    // Returns the texts of the file list in display order, for comparison with the expected name
    // lists.
    std::vector<std::string> listed(const TfmSelFile& w) const {
        std::vector<std::string> names;
        for (int i = 0; i < w.lb_FileList->count(); ++i) names.push_back(w.lb_FileList->item(i)->text().toStdString());
        return names;
    }
    // Returns the first five cells of grid row r. A cell with no item reads as "", so an untouched
    // row equals five empty strings, as checked before a run.
    std::vector<std::string> gridRow(const TfmSelFile& w, int r) const {
        std::vector<std::string> cells;
        for (int c = 0; c < 5; ++c) {
            const QTableWidgetItem* item = w.sg_TransResult->item(r, c);
            cells.push_back(item ? item->text().toStdString() : "");
        }
        return cells;
    }
    // The input folder under the client root, where the tests place their input files.
    fs::path data() const { return root_.client() / "data"; }
};

}  // namespace

TEST_F(SelFileTest, FileListFollowsTheKindOfReturn) {
    // These names probe the extension rule, judged by the lists expected below. Lower-case "a100",
    // a longer extension, a file named only "A100" and a trailing ".bak" are all left out. Both
    // the "A" form and the bare-number form count.
    for (const char* name : {"b.A100", "a.a100", "c.A1001", "d.138", "e.A260", "f.A250", "g.250", "h.A350",
                             "i.350", "j.txt", "A100", "k.A100.bak"})
        touch(data() / name);
    // A folder and a FIFO with a matching extension; neither shows in any list, so only regular
    // files are taken.
    fs::create_directories(data() / "folder.A100");
    ASSERT_EQ(::mkfifo((data() / "pipe.A100").c_str(), 0600), 0);

    using List = std::vector<std::string>;
    // Kind 0 takes .A100, .138 and .A260; kind 1 takes .A250 and .250; kind 2 takes .A350 and
    // .350. In each expected list the names are in name order.
    EXPECT_EQ(UDF_ListInputFiles(data().string(), 0), (List{"b.A100", "d.138", "e.A260"}));
    EXPECT_EQ(UDF_ListInputFiles(data().string(), 1), (List{"f.A250", "g.250"}));
    EXPECT_EQ(UDF_ListInputFiles(data().string(), 2), (List{"h.A350", "i.350"}));
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(UDF_ListInputFiles((data() / "missing").string(), 0).empty());

    TfmSelFile w;
    w.show();
    // On show the window lists kind 0, the same list as UDF_ListInputFiles(…, 0).
    EXPECT_EQ(listed(w), (List{"b.A100", "d.138", "e.A260"}));
    // Clicking a kind's radio button sets the global DocSelMode and reloads the list at once.
    w.rb_doc_sel_2->click();
    EXPECT_EQ(DocSelMode, 2);
    EXPECT_EQ(listed(w), (List{"h.A350", "i.350"}));
    w.rb_doc_sel_1->click();
    EXPECT_EQ(DocSelMode, 1);
    EXPECT_EQ(listed(w), (List{"f.A250", "g.250"}));

    // Convert stays disabled while nothing is selected.
    EXPECT_FALSE(w.img_Convert->isEnabled());
    // Selecting both kind-1 files sets the count label to "2" and enables Convert.
    w.Img_SelectAllClick();
    EXPECT_EQ(w.lb_count->text(), "2");
    EXPECT_TRUE(w.img_Convert->isEnabled());
    // A double-click clears the selection but does not touch lb_count, so the label goes stale by
    // design of this check.
    w.lb_FileListDblClick();   // deselects, the count stays as the click left it
    EXPECT_TRUE(w.lb_FileList->selectedItems().isEmpty());
    EXPECT_EQ(w.lb_count->text(), "2");
}

// The folder and file dialogs open in the input folder, wherever the program was started.
TEST_F(SelFileTest, DialogsOpenInTheInputFolder) {
    touch(data() / "a.A100");
    // The trailing slash is kept here because the test compares against data() without one;
    // absolutePath() returns the folder without a trailing slash.
    DataPath = data().string() + "/";
    TfmSelFile w;
    w.show();
    // Pointers to the two slots, so the same check runs for the folder dialog and the file dialog.
    for (auto open : {&TfmSelFile::img_DirectoryClick, &TfmSelFile::img_SearchFileClick}) {
        QString shownDir;
        // The slot blocks inside the dialog's modal loop. A zero-delay timer therefore fires only
        // once the dialog is up; it reads the folder and rejects, so the slot returns. ASSERT_NE
        // here leaves only the lambda.
        QTimer::singleShot(0, [&shownDir] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            shownDir = d->directory().absolutePath();
            d->reject();
        });
        (w.*open)();
        EXPECT_EQ(shownDir.toStdString(), data().string());
    }
}

TEST_F(SelFileTest, ConversionThroughTheWindowFillsTheGridAndItsTotals) {
    zur::linebuilder::LineBuilder lb(root_.dbPath());
    // Each helper builds one input line from the database's layouts; header overrides the business
    // ID and the fiscal-year start date.
    auto computation = [&lb] { return lb.line("83A250", interimreturn::CreditComputation); };
    auto credit = [&lb] { return lb.line("83A165", interimreturn::Credit); };
    auto header = [&lb](const std::string& busnid, const std::string& fromDate) {
        return lb.line("81A250", interimreturn::with(interimreturn::Header,
                                                     {{"resid_busnid", busnid}, {"busn_year_fr_dt", fromDate}}));
    };
    // Two returns in one file. The second header's start date has month 13, and the two returns of
    // this file are counted in different columns of its row (1 and 1).
    zur::linebuilder::writeInputFile(
        data() / "two.A250", {header("1238167890", "20230101"), computation(), credit(),
                              header("2238167890", "20231399"), computation(), credit()});
    zur::linebuilder::writeInputFile(data() / "one.250", {header("3238167890", "20230101"), computation(), credit()});
    // Kind 1, so both the .A250 and the .250 file are listed.
    DocSelMode = 1;

    TfmSelFile w;
    w.show();
    ASSERT_EQ(w.lb_FileList->count(), 2);
    // Before any run the grid is a single blank row.
    EXPECT_EQ(gridRow(w, 0), (std::vector<std::string>(5, "")));
    EXPECT_EQ(w.sg_TransResult->rowCount(), 1);
    w.Img_SelectAllClick();
    w.img_ConvertClick();

    // One ID question per run, not one per file.
    EXPECT_EQ(person_.idDialogs, 1);
    ASSERT_EQ(w.sg_TransResult->rowCount(), 3);
    // One row per file in name order, then a totals row that sums each numeric column: 1+2=3,
    // 0+1=1, 1+1=2, 3+6=9.
    EXPECT_EQ(gridRow(w, 0), (std::vector<std::string>{"one.250", "1", "0", "1", "3"}));
    EXPECT_EQ(gridRow(w, 1), (std::vector<std::string>{"two.A250", "2", "1", "1", "6"}));
    EXPECT_EQ(gridRow(w, 2), (std::vector<std::string>{"합        계", "3", "1", "2", "9"}));
    // Convert is usable again once the run is over.
    EXPECT_TRUE(w.img_Convert->isEnabled());
}

// While a run works: the grid is blank from its start, the record bar shows the file
// loading, and both bars follow the database pass return by return.
TEST_F(SelFileTest, ProgressShowsTheLoadAndThePassAndTheGridStartsBlank) {
    zur::linebuilder::LineBuilder lb(root_.dbPath());
    std::vector<std::string> lines;
    // Three returns in one file, each of three lines, so the pass fractions below run over three
    // returns.
    for (const char* busnid : {"1238167890", "2238167890", "3238167890"}) {
        lines.push_back(lb.line("81A250", interimreturn::with(interimreturn::Header, {{"resid_busnid", busnid}})));
        lines.push_back(lb.line("83A250", interimreturn::CreditComputation));
        lines.push_back(lb.line("83A165", interimreturn::Credit));
    }
    zur::linebuilder::writeInputFile(data() / "three.A250", lines);
    DocSelMode = 1;
    TfmSelFile w;
    w.show();
    w.Img_SelectAllClick();
    // A first, unrecorded run leaves a file row and a totals row. The second run can then show
    // that the grid is blanked at its start rather than merely never filled.
    w.img_ConvertClick();
    ASSERT_EQ(w.sg_TransResult->rowCount(), 2);

    struct Report { std::string status; double record, file; bool gridBlank; };
    // Answers the ID question with yes and records each progress report, together with whether the
    // grid at that moment is one blank row.
    struct Recorder : QuietUserInterface {
        TfmSelFile* window = nullptr;
        std::vector<Report> reports;
        bool askUserId(std::string&) override { return true; }
        void gaugeStatus(const std::string& s, double r, double f) override {
            const QTableWidgetItem* first = window->sg_TransResult->item(0, 0);
            reports.push_back({s, r, f, window->sg_TransResult->rowCount() == 1 && (!first || first->text().isEmpty())});
        }
    } rec;
    rec.window = &w;
    setUserInterface(&rec);
    w.Img_SelectAllClick();
    w.img_ConvertClick();
    setUserInterface(&person_);

    ASSERT_FALSE(rec.reports.empty());
    EXPECT_TRUE(rec.reports.front().gridBlank);
    bool loaded = false;
    std::vector<double> pass;
    for (const Report& r : rec.reports) {
        // A load report starts with this status prefix; a record fraction of 1.0 means the whole
        // file was read.
        if (r.status.rfind(" 변환파일 초기화 [", 0) == 0 && r.record == 1.0) loaded = true;
        // During the database pass the record and file fractions are equal, one value per return.
        if (r.status.find("서식 합계 검증.") != std::string::npos || r.status.find("서식 관계 검증.") != std::string::npos) {
            EXPECT_EQ(r.record, r.file);
            pass.push_back(r.file);
        }
    }
    EXPECT_TRUE(loaded);
    ASSERT_FALSE(pass.empty());
    EXPECT_EQ(pass.front(), 0.0);
    // The fraction counts the returns finished before the current one, so the three returns report
    // 0, 1/3 and 2/3.
    EXPECT_NEAR(pass.back(), 2.0 / 3.0, 1e-9);   // the third of three returns
    EXPECT_EQ(w.sg_TransResult->rowCount(), 2);
}

// The elapsed time of the progress dialog counts from the confirmed user ID, not from the
// moment the dialog opened before the person answered.
TEST_F(SelFileTest, ElapsedTimeStartsAtTheConfirmedId) {
    auto* main = new TfmMain;
    TConvUserInterface boxes(main);
    boxes.gaugeOpen();
    // The ID is confirmed about 1.3 s after the dialog opens. A clock started at gaugeOpen would
    // read 00:00:01 by then; a clock started at the confirmation still reads zero.
    QTimer::singleShot(1300, [&boxes] {
        boxes.idDialog()->nurilo_id->setText("abcd12");
        boxes.idDialog()->CheckIDbtnClick();
    });
    std::string id = "abcd12";
    // askUserId blocks in the dialog until the timer confirms the ID.
    ASSERT_TRUE(boxes.askUserId(id));
    EXPECT_EQ(boxes.gauge()->lb_Timer->text().toStdString(), "진행시간 00:00:00");
    boxes.gaugeClose(1);
    // Lets the main window be deleted without the close question.
    AskOnClose = false;
    delete main;
}

TEST_F(SelFileTest, DatabaseVersionMismatchBlocksConversionUntilRestart) {
    // The database now reports 00021, against the 00022 the program expects, as the message below
    // shows.
    DataModule1.DB_dIver.exec("update bnek2000 set db_version = '00021' where wkb_txtp = '31' and wkb_service_tp = '40'");
    touch(data() / "x.A100");
    auto* main = new TfmMain;
    // Cancel answers the close question that follows the mismatch message, so the window stays
    // open.
    askAnswer_ = QMessageBox::Cancel;   // the person keeps the program open
    main->show();
    // Opening the conversion window runs the version check.
    main->img_SelFileClick();
    QApplication::processEvents();

    EXPECT_TRUE(shown("DataBase 버전이 맞지않습니다.(00022(AP):00021(DB))\r변환 프로그램의 최신여부를 확인하여 주십시요."));
    ASSERT_EQ(asked_.size(), 1u);   // the close question
    EXPECT_TRUE(main->isVisible());
    auto* w = static_cast<TfmSelFile*>(main->UDF_OpenChild("fmSelFile"));
    ASSERT_NE(w, nullptr);
    w->Img_SelectAllClick();
    // Selection still counts, but Convert stays disabled.
    EXPECT_EQ(w->lb_count->text(), "1");
    EXPECT_FALSE(w->img_Convert->isEnabled());
    // Calling the slot directly does nothing either: no ID question and no results.
    w->img_ConvertClick();
    EXPECT_EQ(person_.idDialogs, 0);
    EXPECT_TRUE(FileResultList.empty());

    // Even with the right database back, this copy of the program does not convert.
    DataModule1.DB_dIver.exec("update bnek2000 set db_version = '00022' where wkb_txtp = '31' and wkb_service_tp = '40'");
    // DBVersionBlocked stays set after the database is put right, so Convert stays disabled until
    // the program starts again.
    w->Img_SelectAllClick();
    EXPECT_FALSE(w->img_Convert->isEnabled());
    AskOnClose = false;
    delete main;
}

TEST_F(SelFileTest, UserIdDialogAnswers) {
    // No parent window is given here; only the dialog's answers are under test.
    TConvUserInterface boxes;
    struct Case { const char* typed; const char* no; bool ok; const char* confirmed; const char* message; };
    // The cases cover a plain ID, surrounding blanks that are trimmed, a character the rule
    // refuses, an ID shorter than four characters, and blanks only.
    const std::vector<Case> cases = {
        {"ab12", nullptr, true, "ab12", nullptr},
        {"  Ab12Cd  ", nullptr, true, "Ab12Cd", nullptr},
        {"ab-12", nullptr, false, "", "누리로ID가 올바르게 입력되지 않았습니다."},
        {"abc", nullptr, false, "", "누리로ID는 4자 이상, 20자 이하여야 합니다."},
        {"   ", nullptr, false, "", "사용자ID가 입력되지 않았습니다. 따라서 [변환]을 진행하지 않습니다."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        person_.boxes.clear();
        std::string id = "OLDID1";
        // askUserId runs the dialog modally, so the typing and the click come from a zero-delay
        // timer inside its loop.
        QTimer::singleShot(0, [&boxes, &c] {
            TfmCheckIDF1* d = boxes.idDialog();
            ASSERT_NE(d, nullptr);
            d->nurilo_id->setText(QString::fromUtf8(c.typed));
            d->CheckIDbtnClick();
        });
        // Boxes that the dialog raises go through the global user interface, set to the scripted
        // person so that they are recorded instead of shown.
        setUserInterface(&person_);   // the dialog's own boxes go to the scripted person
        const bool ok = boxes.askUserId(id);
        EXPECT_EQ(ok, c.ok);
        // The confirmed ID is checked only on success; on failure the test does not check what id
        // holds.
        if (ok) {
            EXPECT_EQ(id, c.confirmed);
        }
        if (c.message) {
            EXPECT_TRUE(shown(c.message));
            // Exactly one box, so a refused ID does not also raise the general "not confirmed"
            // box.
            EXPECT_EQ(person_.boxes.size(), 1u);   // the rule's own box, no second one
        }
    }
    // Closed by its title bar's button: the run stops, and a box says why.
    person_.boxes.clear();
    // Closing by the title bar counts as no answer: askUserId returns false and a box explains
    // why.
    QTimer::singleShot(0, [&boxes] { boxes.idDialog()->close(); });
    std::string kept = "OLDID1";
    EXPECT_FALSE(boxes.askUserId(kept));
    EXPECT_TRUE(shown("누리로ID가 확인되지 않아 변환을 진행하지 않습니다."));
    // An empty ID answered with No keeps the dialog open.
    TScript no;
    // The scripted interface answers No. With an empty ID the dialog then stays open and its
    // result stays 0.
    no.answerYes = false;
    TScriptedUI sayNo(no);
    setUserInterface(&sayNo);
    // Shown without a modal loop, so CheckIDbtnClick returns and visibility can be checked
    // directly.
    TfmCheckIDF1 d;
    d.show();
    d.nurilo_id->setText("");
    d.CheckIDbtnClick();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.result(), 0);
    setUserInterface(&person_);
}

TEST_F(SelFileTest, GaugeCancelTurnsIntoCloseAndTheDialogOutlivesAnEarlyClose) {
    auto* main = new TfmMain;
    TConvUserInterface boxes(main);
    boxes.gaugeOpen();
    TfmGauge* g = boxes.gauge();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->bb_Cancel->text().toStdString(), "취소");
    // The first click only asks the run to stop and relabels the button to close.
    g->bb_Cancel->click();
    EXPECT_TRUE(boxes.gaugeCancelled());
    EXPECT_EQ(g->bb_Cancel->text().toStdString(), "닫기");
    // The second click closes the dialog. The events are then drained so that the close happens
    // before the next report.
    g->bb_Cancel->click();   // closes soon, while the run may still report
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    // A report after the close must still land. Here 0.5 shows as 50 on the record bar, and a file
    // value of 2.0, past 1, pins the file bar at its maximum.
    boxes.gaugeStatus(" 변환 및 기본점검 수행 (1/2)", 0.5, 2.0);
    EXPECT_EQ(g->gg_File->value(), g->gg_File->maximum());
    EXPECT_EQ(g->gg_Record->value(), 50);
    boxes.gaugeClose(1);

    // The title bar's close button does what the cancel button does: first it asks the run
    // to stop and the dialog stays, then it closes the dialog.
    boxes.gaugeOpen();
    g = boxes.gauge();
    g->show();
    // The first title-bar close is refused, just as the first cancel click only sets the cancelled
    // state.
    EXPECT_FALSE(g->close());
    EXPECT_TRUE(g->isVisible());
    EXPECT_TRUE(boxes.gaugeCancelled());
    EXPECT_EQ(g->bb_Cancel->text().toStdString(), "닫기");
    g->close();
    // Waits up to 50 rounds of 2 ms for the close to take effect.
    for (int i = 0; i < 50 && g->isVisible(); ++i) {
        QApplication::processEvents();
        QThread::msleep(2);
    }
    EXPECT_FALSE(g->isVisible());
    // At the end of a run the heading says the run is over while the dialog counts down.
    boxes.gaugeOpen();
    g = boxes.gauge();
    EXPECT_EQ(g->img_GaugeTitle->text().toStdString(), "자료를 변환하고 있습니다");
    // With a long count the dialog stays up, so the finished heading can be read.
    boxes.gaugeClose(5000);
    EXPECT_EQ(g->img_GaugeTitle->text().toStdString(), "자료 변환을 마쳤습니다");
    AskOnClose = false;
    delete main;
}

TEST_F(SelFileTest, PersonalDataDeletionTakesDatabaseOutputsAndArchiveCopies) {
    // Output files are deleted from here.
    OutPath = ClientPath + "pe_data/";
    touch(root_.client() / "pe_data" / "out1.zur");
    // Hidden files are deleted too; the folder must end up empty.
    touch(root_.client() / "pe_data" / ".hidden.zur");
    touch(root_.client() / "pedata_org" / "copy1.zur");
    touch(root_.client() / "data" / "input.A100");
    // Another program keeps the database open, so its write-ahead log outlives our connection.
    zur::Database other;
    other.open(root_.dbPath().string());
    other.exec("update bnek2000 set db_version = db_version");
    ASSERT_TRUE(fs::exists(root_.dbPath().string() + "-wal"));

    auto* main = new TfmMain;
    main->show();
    // Presses Delete once the deletion dialog is running modally.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TfrmFileDelete*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->img_DeleteClick();
    });
    // Yes answers the "delete anyway?" question.
    askAnswer_ = QMessageBox::Yes;
    main->img_Exit_DelClick();

    EXPECT_FALSE(fs::exists(root_.dbPath()));
    EXPECT_FALSE(fs::exists(root_.dbPath().string() + "-wal"));
    EXPECT_FALSE(fs::exists(root_.dbPath().string() + "-shm"));
    EXPECT_TRUE(fs::is_empty(root_.client() / "pe_data"));
    EXPECT_TRUE(fs::is_empty(root_.client() / "pedata_org"));
    EXPECT_TRUE(fs::exists(root_.client() / "data" / "input.A100"));   // the person's own files stay
    // The recorded version is reset to "0.0" once the database is gone.
    EXPECT_EQ(UDF_GetINI("SW", "version2"), "0.0");
    EXPECT_FALSE(main->isVisible());   // ended without the close question
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_NE(asked_[0].find("그래도 삭제 하시겠습니까 ?"), std::string::npos);
    EXPECT_TRUE(person_.boxes.empty());
    delete main;
    // Puts the flag back to the value ProgramTest sets.
    AskOnClose = true;
}

// Twenty thousand output files go on a thread of their own: the window keeps painting, the
// progress dialog counts the files and cannot be cancelled or closed half-way, and the
// order and outcome stay those of the deletion.
TEST_F(SelFileTest, DeletionOfManyFilesKeepsTheWindowAliveAndCountsTheFiles) {
    OutPath = ClientPath + "pe_data/";
    constexpr int Files = 20000;
    for (int i = 0; i < Files; ++i) {
        std::ofstream f(root_.client() / "pe_data" / ("out" + std::to_string(i) + ".zur"));
        f << "x";
    }
    touch(root_.client() / "pedata_org" / "copy1.zur");

    auto* main = new TfmMain;
    TConvUserInterface boxes(main);
    setUserInterface(&boxes);
    main->show();
    // The if lets the timer do nothing when no deletion dialog is active.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<TfrmFileDelete*>(QApplication::activeModalWidget())) d->img_DeleteClick();
    });
    int ticks = 0;
    bool cancellable = false, closedEarly = false, menuUsable = false;
    QString lastStatus, heading;
    QTimer watch;
    // Each tick runs only if the window thread keeps handling events during the deletion. It
    // records whether cancel or the menu was ever usable, and it tries the title-bar close, which
    // must always be refused.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        TfmGauge* g = boxes.gauge();
        if (!g || !g->isVisible()) return;
        ++ticks;
        cancellable = cancellable || g->bb_Cancel->isEnabled();
        menuUsable = menuUsable || main->pn_LeftMenu->isEnabled();
        lastStatus = g->lb_Status->text();
        heading = g->img_GaugeTitle->text();
        g->close();   // the title bar's button
        closedEarly = closedEarly || !g->isVisible();
    });
    watch.start(5);
    const auto started = std::chrono::steady_clock::now();
    main->img_Exit_DelClick();
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    watch.stop();
    setUserInterface(&person_);

    // A generous bound; the run must end rather than hang.
    EXPECT_LT(seconds, 60.0);
    EXPECT_GT(ticks, 0);   // the window thread went on while the files went
    EXPECT_FALSE(cancellable);
    EXPECT_FALSE(closedEarly);
    EXPECT_FALSE(menuUsable);
    EXPECT_TRUE(lastStatus.startsWith(QString::fromUtf8(" 신고자료 삭제중 ("))) << lastStatus.toStdString();
    // The total counted is one more than the number of output files.
    EXPECT_TRUE(lastStatus.endsWith(QString("/%1)").arg(Files + 1))) << lastStatus.toStdString();
    EXPECT_EQ(heading.toStdString(), "신고자료를 삭제하고 있습니다");
    EXPECT_FALSE(fs::exists(root_.dbPath()));
    EXPECT_TRUE(fs::is_empty(root_.client() / "pe_data"));
    EXPECT_TRUE(fs::is_empty(root_.client() / "pedata_org"));
    EXPECT_EQ(UDF_GetINI("SW", "version2"), "0.0");
    EXPECT_FALSE(main->isVisible());
    EXPECT_TRUE(person_.boxes.empty());
    delete main;
    AskOnClose = true;
}

namespace {

// Makes a file impossible to delete for the duration of a test: a folder without write
// permission for an ordinary user, the immutable attribute for root. False when neither
// works here.
class Undeletable {
public:
    // An ordinary user loses write permission on the parent folder, which locks every entry of
    // that folder. Root ignores permissions, so it uses chattr +i on the file alone.
    explicit Undeletable(fs::path file) : file_(std::move(file)) {
        if (geteuid() != 0) {
            fs::permissions(file_.parent_path(), fs::perms::owner_write, fs::perm_options::remove);
            ok_ = locked_ = true;
            return;
        }
        // ok_ and locked_ are set only when chattr reports success.
        ok_ = locked_ = QProcess::execute("chattr", {"+i", QString::fromStdString(file_.string())}) == 0;
    }
    // Undoes only what the constructor managed to set, so the temporary tree can be removed
    // afterwards.
    ~Undeletable() {
        if (!locked_) return;
        if (geteuid() != 0)
            fs::permissions(file_.parent_path(), fs::perms::owner_write, fs::perm_options::add);
        else
            QProcess::execute("chattr", {"-i", QString::fromStdString(file_.string())});
    }
    bool ok() const { return ok_; }

private:
    fs::path file_;
    bool ok_ = false;
    bool locked_ = false;
};

}  // namespace

// Deletes directly through UDF_DeletePersonalData, with no windows involved.
TEST_F(SelFileTest, OutputFileInUseKeepsOnlyItselfFromTheDeletion) {
    OutPath = ClientPath + "pe_data/";
    const fs::path locked = root_.client() / "pe_data" / "a_locked.zur";
    touch(locked);
    touch(root_.client() / "pe_data" / "b_out.zur");
    touch(root_.client() / "pedata_org" / "copy1.zur");
    // Only one file of the folder may be locked here, which needs the immutable attribute.
    if (geteuid() != 0) GTEST_SKIP() << "needs root for a single undeletable file";
    Undeletable lock(locked);
    if (!lock.ok()) GTEST_SKIP() << "no way to make a file undeletable here";

    const TPersonalDataResult r = UDF_DeletePersonalData();
    EXPECT_TRUE(r.dbDeleted);
    // Each failure is the bracketed file name with its message, ending in "\r".
    EXPECT_EQ(r.failures, "[a_locked.zur : 삭제실패]\r");
    EXPECT_FALSE(fs::exists(root_.client() / "pe_data" / "b_out.zur"));
    EXPECT_TRUE(fs::is_empty(root_.client() / "pedata_org"));
}

TEST_F(SelFileTest, DeletionThatCannotTakeTheDatabaseLeavesTheProgramUsable) {
    OutPath = ClientPath + "pe_data/";
    touch(root_.client() / "pe_data" / "out1.zur");
    touch(root_.client() / "pedata_org" / "copy1.zur");
    Undeletable lock(root_.dbPath());
    if (!lock.ok()) GTEST_SKIP() << "no way to make a file undeletable here";

    auto* main = new TfmMain;
    main->show();
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<TfrmFileDelete*>(QApplication::activeModalWidget())) d->img_DeleteClick();
    });
    main->img_Exit_DelClick();

    EXPECT_TRUE(fs::exists(root_.dbPath()));
    // The version stays "1.0" because the database survived the deletion.
    EXPECT_EQ(UDF_GetINI("SW", "version2"), "1.0");
    EXPECT_TRUE(fs::is_empty(root_.client() / "pe_data"));
    EXPECT_TRUE(fs::is_empty(root_.client() / "pedata_org"));
    ASSERT_EQ(person_.boxes.size(), 1u);
    // The box starts with the database's failure line and then the explanation.
    EXPECT_EQ(person_.boxes[0].text.rfind("[dedoz_oru_ro.db : 삭제실패]\r\r해당 파일이 삭제되지 않았습니다.", 0), 0u)
        << person_.boxes[0].text;
    EXPECT_TRUE(main->isVisible());
    // The connection is reopened after the failed deletion, so the program can still be used.
    EXPECT_TRUE(DataModule1.DB_dIver.isOpen());   // reopened: the window still works
    AskOnClose = false;
    delete main;
}
