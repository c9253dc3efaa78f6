// The start dialog and the start of the program: the updater started by path with the
// configuration address as its one argument, the deleted-database question, and a second copy.
#include "base/Config.h"
#include "base/DataSource.h"
#include "base/LibBox.h"
#include "base/PersonalData.h"
#include "widgets/PictureButton.h"
#include "convmain/fmLogin.h"
#include "convmain/fmMainF1.h"
#include "tests/forms/FormsFixture.h"

#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <chrono>
#include <functional>
#include <thread>

namespace {

class LoginTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        UDF_Create_Alias();
        // An updater that writes its arguments, one a line, beside the root.
        touch(root_.client() / "verfetch",
              "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '" + args().string() + "'\n");
        fs::permissions(root_.client() / "verfetch", fs::perms::owner_all);
    }
    fs::path args() const { return root_.root() / "verfetch.args"; }
    std::string waitArgs() const {
        for (int i = 0; i < 100 && !fs::exists(args()); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return readFile(args());
    }
};

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST_F(LoginTest, VersionButtonStartsTheUpdaterWithTheServerConfigurationAddress) {
    TfmLogin login;
    ASSERT_TRUE(login.FormCreate());
    EXPECT_EQ(login.lb_Version->text().toStdString(), "Version : 5.41");
    EXPECT_TRUE(login.img_VerCheck->isEnabled());
    EXPECT_TRUE(person_.boxes.empty());
    login.img_VerCheckClick();
    EXPECT_EQ(login.result(), QDialog::Rejected);
    EXPECT_EQ(waitArgs(), "https://update.daonone.example/zur/divuze_ror.ini\n");
}

// From the keyboard: the dialog opens on its continue button, Enter goes on, and Tab
// reaches the version button.
TEST_F(LoginTest, KeyboardGoesOnWithEnterAndReachesTheVersionButtonByTab) {
    TfmLogin login;
    ASSERT_TRUE(login.FormCreate());
    login.show();
    QApplication::setActiveWindow(&login);
    EXPECT_EQ(QApplication::focusWidget(), login.img_next);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(login.img_next, &tab);
    EXPECT_EQ(QApplication::focusWidget(), login.img_VerCheck);
    QApplication::sendEvent(login.img_VerCheck, &tab);
    EXPECT_EQ(QApplication::focusWidget(), login.img_next);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(login.img_next, &enter);
    EXPECT_EQ(login.result(), QDialog::Accepted);
}

TEST_F(LoginTest, MissingUpdaterOnlyDisablesTheVersionButton) {
    fs::remove(root_.client() / "verfetch");
    TfmLogin login;
    ASSERT_TRUE(login.FormCreate());
    EXPECT_EQ(login.status(), "5");
    EXPECT_FALSE(login.img_VerCheck->isEnabled());
    ASSERT_EQ(person_.boxes.size(), 1u);
    EXPECT_EQ(person_.boxes[0].kind, "information");
}

TEST_F(LoginTest, DeletedDatabaseAsksAndFetchesOnlyOnYes) {
    writeConfig(replaced(shippedConfig(), "version2=1.0", "version2=0.0"));
    for (auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "Yes" : "No");
        askAnswer_ = answer;
        asked_.clear();
        TfmLogin login;
        EXPECT_FALSE(login.FormCreate());   // both answers end the program
        ASSERT_EQ(asked_.size(), 1u);
        EXPECT_EQ(asked_[0], "[DataBase File 없음] 다운로드를 위해서는 인터넷에 연결이 되어있어야 합니다. \n계속하시겠습니까?");
        if (answer == QMessageBox::Yes) {
            EXPECT_EQ(waitArgs(), "https://update.daonone.example/zur/divuze_ror.ini\n");
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            EXPECT_FALSE(fs::exists(args()));
        }
    }
}

// The run command after the personal-data deletion: its root preparation installs the
// shipped database again and the configuration names its version, so the program starts
// instead of asking to download the database; the person's other settings stay.
TEST_F(LoginTest, RunCommandAfterTheDeletionBringsTheProgramBack) {
    ASSERT_EQ(UDF_Get_Config(), "");
    ASSERT_TRUE(DataModule1.UDF_DBOpenFile(root_.dbPath().string()));
    touch(root_.client() / "pe_data" / "out1.zur");
    ASSERT_TRUE(UDF_DeletePersonalData().failures.empty());
    UDF_PutINI("Notice", "always_open", "0");
    ASSERT_EQ(UDF_GetINI("SW", "version2"), "0.0");
    // A left-over log beside the missing database must not be taken for the new one's.
    touch(root_.dbPath().string() + "-wal", "stale");

    auto prepare = [this] {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZUR_ROOT", QString::fromStdString(root_.root().string()));
        p.setProcessEnvironment(env);
        p.start("bash", {QString::fromStdString((TestRoot::sourceDir() / "scripts" / "prepare-root.sh").string()),
                         QString::fromStdString(ZUR_BINARY_DIR)});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    };
    prepare();
    EXPECT_TRUE(fs::exists(root_.dbPath()));
    EXPECT_FALSE(fs::exists(root_.dbPath().string() + "-wal"));
    EXPECT_EQ(UDF_GetINI("SW", "version2"), "1.0");
    EXPECT_EQ(UDF_GetINI("Notice", "always_open"), "0");

    UDP_ResetComVar();
    askAnswer_ = QMessageBox::No;   // a download question must not start the updater
    TfmLogin login;
    ASSERT_TRUE(login.FormCreate());
    EXPECT_TRUE(asked_.empty());
    EXPECT_EQ(login.status().find_first_not_of("5"), std::string::npos) << login.status();
    ASSERT_TRUE(DataModule1.UDF_DBOpenFile(root_.dbPath().string()));
    EXPECT_EQ(UDF_GetDBVersion(DataModule1.Qry_Select, "31", "40"), UDF_GetVersionInfo("convmain", "DBVer"));

    // A database that is there is never replaced, and its version entry is left alone.
    UDF_PutINI("SW", "version2", "1.5");
    DataModule1.UDF_DBClose();
    const auto written = fs::last_write_time(root_.dbPath());
    prepare();
    EXPECT_EQ(fs::last_write_time(root_.dbPath()), written);
    EXPECT_EQ(UDF_GetINI("SW", "version2"), "1.5");
}

TEST_F(LoginTest, UpdaterNameWithAFolderIsNotStarted) {
    fs::create_directories(root_.root() / "elsewhere");
    fs::copy_file(root_.client() / "verfetch", root_.root() / "elsewhere" / "verfetch");
    writeConfig(replaced(shippedConfig(), "name=verfetch", "name=../elsewhere/verfetch"));
    TfmLogin login;
    login.FormCreate();
    login.img_VerCheckClick();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(args()));
}

TEST_F(LoginTest, StartThatEndsLeavesTheMainWindowFreeToGo) {
    const struct {
        const char* name;
        std::function<void()> prepare;
        const char* shownPart;
    } cases[] = {
        {"no configuration file", [this] { fs::remove(configPath()); }, "[환경파일 없음]"},
        {"deleted database, no download",
         [this] {
             writeConfig(replaced(shippedConfig(), "version2=1.0", "version2=0.0"));
             askAnswer_ = QMessageBox::No;
         },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeConfig(shippedConfig());
        person_.boxes.clear();
        c.prepare();
        auto* main = new TfmMain;
        EXPECT_FALSE(UDF_StartDialog(main));
        // The start dialog is gone already: deleting its owner must not free it again.
        EXPECT_EQ(main->findChild<TfmLogin*>(), nullptr);
        delete main;
        if (c.shownPart) {
            EXPECT_TRUE(shown(c.shownPart));
        }
    }
}

TEST_F(LoginTest, SecondCopyEndsAtOnceWithoutAWindow) {
    const QString program = QString::fromStdString(std::string(ZUR_BINARY_DIR) + "/convmain/convmain");
    if (!fs::exists(program.toStdString())) GTEST_SKIP() << "convmain is not built";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZUR_ROOT", QString::fromStdString(root_.root().string()));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted(5000));
    // The first copy waits in its start dialog.
    for (int i = 0; i < 100 && !fs::exists(root_.root() / "run"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_EQ(first.state(), QProcess::Running);

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(program, {});
    EXPECT_TRUE(second.waitForFinished(5000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished(5000);
}
