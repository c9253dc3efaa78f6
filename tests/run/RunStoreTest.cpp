// Files written aside by the run's store while the run goes on: in the order handed over,
// each outcome told once, and nothing left aside by a rollback.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "run/RunStore.h"

namespace fs = std::filesystem;

namespace {

class RunStoreWritesTest : public ::testing::Test {
protected:
    fs::path dir = fs::temp_directory_path() / ("zur_runstore_" + std::to_string(::getpid()));
    void SetUp() override
    {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    static bool put(const fs::path& p, const std::string& text)
    {
        std::ofstream(p) << text;
        return true;
    }
};

TEST_F(RunStoreWritesTest, WritesRunInTheirOrderAndTellWhyTheyFailed)
{
    TRunStore store;
    std::vector<int> ran;  // only the writer of the moment touches it
    std::vector<long> tickets;
    for (int i = 0; i < 40; ++i) {
        const fs::path p = dir / (std::to_string(i) + ".tmp");
        tickets.push_back(store.writeAside(p.string(), [&ran, i, p](std::string& why) {
            ran.push_back(i);
            if (i % 7 == 3) {
                why = "no room " + std::to_string(i);
                return false;
            }
            return put(p, std::to_string(i));
        }, i % 5 == 0));
    }
    // Taken out of order: a later outcome first, then all of them.
    std::string why;
    EXPECT_TRUE(store.takeWritten(tickets[20], why));
    for (int i = 0; i < 40; ++i) {
        if (i == 20) continue;
        SCOPED_TRACE(i);
        why.clear();
        EXPECT_EQ(store.takeWritten(tickets[static_cast<size_t>(i)], why), i % 7 != 3);
        EXPECT_EQ(why, i % 7 == 3 ? "no room " + std::to_string(i) : "");
    }
    EXPECT_FALSE(store.takeWritten(tickets[5], why)) << "an outcome is told once";
    std::vector<int> order(40);
    for (int i = 0; i < 40; ++i) order[static_cast<size_t>(i)] = i;
    EXPECT_EQ(ran, order);
}

TEST_F(RunStoreWritesTest, RollbackLeavesOnlyTheFilesWhoseOutcomeWasTaken)
{
    TRunStore store;
    const fs::path a = dir / "a.tmp", b = dir / "b.tmp", c = dir / "c.tmp", d = dir / "d.tmp";
    std::string why;
    ASSERT_TRUE(store.takeWritten(store.writeAside(a.string(), [a](std::string&) { return put(a, "a"); }, true), why));
    store.writeAside(d.string(), [d](std::string&) { return put(d, "d"); }, false);
    store.waitWrites();
    ASSERT_TRUE(fs::exists(d));

    // b is being written when the rollback comes; c waits behind it.
    std::promise<void> go;
    std::shared_future<void> gate = go.get_future().share();
    std::atomic<bool> started{false};
    store.writeAside(b.string(), [b, gate, &started](std::string&) {
        started = true;
        gate.wait();
        return put(b, "b");
    }, true);
    store.writeAside(c.string(), [c](std::string&) { return put(c, "c"); }, false);
    while (!started) std::this_thread::yield();
    std::thread opener([&go] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        go.set_value();
    });
    store.rollback();
    opener.join();

    EXPECT_TRUE(fs::exists(a)) << "its outcome was taken: the caller's to move or remove";
    EXPECT_FALSE(fs::exists(b));
    EXPECT_FALSE(fs::exists(c));
    EXPECT_FALSE(fs::exists(d)) << "written, but never taken";
}

}  // namespace
