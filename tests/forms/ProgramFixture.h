// Set-up of the window tests that run as the program does after its start: configuration
// read, the shipped database open, the version check passed and the close question on.
#pragma once

#include "base/Config.h"
#include "convmain/fmMainF1.h"
#include "convmain/fmSelFileF1.h"
#include "tests/forms/FormsFixture.h"

class ProgramTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        ASSERT_EQ(UDF_Get_Config(), "");
        ASSERT_TRUE(DataModule1.UDF_DBOpenFile(root_.dbPath().string()));
        DBVersionBlocked = false;
        AskOnClose = true;
    }
};
