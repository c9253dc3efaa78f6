// Shared set-up of the window tests: one offscreen application, a fresh root with the
// shipped configuration file and pictures, and a scripted person.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <string>

#include "base/UserInterface.h"
#include "base/comvar.h"
#include "base/diverDB.h"
#include "widgets/FormBoxes.h"
#include "tests/support/TestRoot.h"
#include "tools/harness/ScriptedUI.h"

namespace fs = std::filesystem;

// A function-local static creates the application once per process and never deletes it. argc and
// argv are static because QApplication keeps references to them for its whole life.
inline QApplication& formsApp() {
    static int argc = 1;
    static char name[] = "test_forms";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

class FormsTest : public ::testing::Test {
protected:
    // The order matters: the application exists before any widget, globals are reset, and the
    // pictures and data folder are in place before the configuration is written. Message boxes
    // then go to the scripted person, and ask boxes to a lambda that records the question and
    // returns askAnswer_.
    void SetUp() override {
        formsApp();
        UDP_ResetComVar();
        for (const auto& e : fs::directory_iterator(TestRoot::sourceDir() / "data" / "bmp"))
            if (e.path().extension() == ".gif") fs::copy_file(e.path(), root_.client() / "bmp" / e.path().filename());
        fs::create_directories(root_.client() / "data");
        writeConfig(shippedConfig());
        setUserInterface(&person_);
        setAskBoxAnswerer([this](const QString& text, const QString&, QMessageBox::StandardButtons) {
            asked_.push_back(text.toStdString());
            return askAnswer_;
        });
    }
    // Undoes the hooks of SetUp and closes the database, so no test leaves it open for the next
    // root.
    void TearDown() override {
        setAskBoxAnswerer({});
        setUserInterface(nullptr);
        DataModule1.UDF_DBClose();
    }

    // Read again from the source tree on each call, so a test that edits the configuration always
    // starts from the unedited text.
    static std::string shippedConfig() {
        std::ifstream f(TestRoot::sourceDir() / "data" / "config" / "divuze_ror.ini", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    fs::path configPath() const { return root_.client() / "divuze_ror.ini"; }
    void writeConfig(const std::string& text) {
        std::ofstream f(configPath(), std::ios::binary | std::ios::trunc);
        f << text;
    }
    std::string readFile(const fs::path& p) const {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    // Creates missing parent folders first; the default content makes the file non-empty.
    void touch(const fs::path& p, const std::string& text = "x") {
        fs::create_directories(p.parent_path());
        std::ofstream f(p, std::ios::binary);
        f << text;
    }
    // True when any recorded box contains part anywhere in its text.
    bool shown(const std::string& part) const {
        for (const auto& b : person_.boxes)
            if (b.text.find(part) != std::string::npos) return true;
        return false;
    }

    TestRoot root_;
    TScript script_;
    // Built from script_, which is declared just before it and therefore already constructed.
    TScriptedUI person_{script_};
    // Yes by default, so ask boxes are answered Yes unless a test changes it.
    QMessageBox::StandardButton askAnswer_ = QMessageBox::Yes;
    std::vector<std::string> asked_;
};
