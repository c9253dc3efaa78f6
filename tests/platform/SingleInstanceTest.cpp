// One running copy per program and root.
#include <gtest/gtest.h>

#include "platform/Process.h"
#include "platform/SingleInstance.h"
#include "tests/support/TestRoot.h"

using namespace zur;

TEST(SingleInstance, SecondCopyRaisesTheFirst) {
    TestRoot root;
    int raised = 0;
    {
        SingleInstance first("convmain");
        ASSERT_TRUE(first.acquire());
        EXPECT_GE(first.socketFd(), 0);
        first.onRaise([&] { ++raised; });
        EXPECT_EQ(first.poll(), 0);

        SingleInstance second("convmain");
        EXPECT_FALSE(second.acquire());
        EXPECT_FALSE(second.isFirst());
        EXPECT_EQ(first.poll(), 1);
        EXPECT_EQ(raised, 1);

        SingleInstance other("stockcheck");  // another program is not a copy
        EXPECT_TRUE(other.acquire());
    }
    // The first copy has ended: the next one starts as the first.
    SingleInstance again("convmain");
    EXPECT_TRUE(again.acquire());
}

TEST(SingleInstance, ProgramsStartedByTheFirstCopyDoNotKeepItsLock) {
    TestRoot root;
    {
        SingleInstance first("convmain");
        ASSERT_TRUE(first.acquire());
        ASSERT_TRUE(startProgram("sleep", {"3"}));  // as the updater outlives convmain
    }
    SingleInstance next("convmain");
    EXPECT_TRUE(next.acquire());
}
