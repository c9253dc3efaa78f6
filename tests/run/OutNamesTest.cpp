// The rule for who holds an output file's name, case by case, and the holder a file's header
// names.
#include <gtest/gtest.h>

#include <fstream>

#include "run/ConvertFiles.h"
#include "run/OutNames.h"
#include "tests/run/ConvertFixture.h"

namespace {

TNameOwner owner(const std::string& serial, const std::string& userId = "FILEID01",
                 const std::string& stamp = "20260316101500_0000001")
{
    return {"A250",
            TKeys{"txtp_cd=31", "ass_yymm_fr=202312", "resid_busnid=1018100001", "rtn_tp=3", "rtn_serial_no=" + serial,
                  "serial_no=1", "txpayer_tp=8", "user_id=" + userId},
            stamp};
}

TEST(OutNameRule, WhoTakesTheName)
{
    enum Stands { No, Yes, CannotTell, NotAsked };
    struct Case {
        const char* name;
        TNameHolder holder;
        Stands stands;  // what the database says of the holder's return
        TNameVerdict verdict;
    };
    const TNameOwner newcomer = owner("1");
    const Case cases[] = {
        {"nothing under the name", {}, NotAsked, TNameVerdict::Take},
        {"a file that cannot be read", {TNameHolder::Kind::Unreadable, "읽기 권한이 없습니다.", {}, {}}, NotAsked,
         TNameVerdict::Unknown},
        {"its own earlier file", TNameHolder::of(owner("1", "FILEID01", "20250101000000_0000001")), NotAsked,
         TNameVerdict::Take},
        {"another return that stands", TNameHolder::of(owner("2")), Yes, TNameVerdict::Held},
        {"another return that was refused or replaced", TNameHolder::of(owner("2")), No, TNameVerdict::Take},
        {"another return the database cannot tell", TNameHolder::of(owner("2")), CannotTell, TNameVerdict::Unknown},
        // The name makes letters of either case one: the other user's return stood first.
        {"the same key under the user ID in other case", TNameHolder::of(owner("1", "fileid01")), Yes,
         TNameVerdict::Held},
        {"another kind of return", TNameHolder::of({"A350", newcomer.keys, newcomer.stamp}), Yes, TNameVerdict::Held},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool asked = false;
        const TNameDecision d = UDF_NameDecision(c.holder, newcomer, [&](const TNameOwner& o, std::string& why) {
            asked = true;
            EXPECT_TRUE(UDF_SameReturn(o, c.holder.owner));
            if (c.stands == CannotTell)
                why = "no such column";
            return c.stands == CannotTell ? std::nullopt : std::optional<bool>(c.stands == Yes);
        });
        EXPECT_EQ(d.verdict, c.verdict);
        EXPECT_EQ(asked, c.stands != NotAsked);
        if (d.verdict == TNameVerdict::Held) {
            EXPECT_TRUE(UDF_SameReturn(d.other, c.holder.owner));
        }
        if (d.verdict == TNameVerdict::Unknown) {
            EXPECT_EQ(d.why, c.stands == CannotTell ? "no such column" : c.holder.why);
        }
    }
}

// A return a killed run left waiting for its check holds its name only with the file its own
// conversion wrote.
TEST(OutNameRule, AReturnHoldsItsNameOnlyWithItsOwnFile)
{
    const TNameOwner r = owner("1");
    struct Case {
        const char* name;
        TNameHolder holder;
        bool holds;
    };
    const Case cases[] = {
        {"its own file", TNameHolder::of(r), true},
        {"its file of another conversion", TNameHolder::of(owner("1", "FILEID01", "20260316101501_0000001")), false},
        {"the file of the user ID in other case", TNameHolder::of(owner("1", "fileid01")), false},
        {"another return's file with its stamp", TNameHolder::of(owner("2")), false},
        {"no file", {}, false},
        {"a file that cannot be read", {TNameHolder::Kind::Unreadable, "일반 파일이 아닙니다.", {}, {}}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UDF_HoldsOwnFile(c.holder, r), c.holds) << c.name;
}

class OutNameFiles : public ConvertTest {};

// The holder of a written output file is its return, with the confirmed user ID and the
// stamp; a file that is no return's file holds nothing, and one that cannot be read says why.
TEST_F(OutNameFiles, HolderOfWhatIsUnderAName)
{
    const std::string head = UDF_RewriteHeader(header("1018100001"), "sampleid01", "20260316", "101500_0000001");
    const fs::path path = out() / "x.zur";
    fs::create_directories(out());
    std::ofstream(path, std::ios::binary) << head << "\r\n" << line("83A250") << "\r\n";
    const TNameHolder h = UDF_HolderOfFile(path.string());
    ASSERT_EQ(h.kind, TNameHolder::Kind::Return);
    EXPECT_TRUE(UDF_SameReturn(h.owner, {"A250", TKeys{"txtp_cd=31", "ass_yymm_fr=202312", "resid_busnid=1018100001",
                                                         "rtn_tp=3", "rtn_serial_no=1", "serial_no=1",
                                                         "txpayer_tp=8", "user_id=sampleid01"},
                                         ""}));
    EXPECT_EQ(h.owner.stamp, "20260316101500_0000001");

    std::ofstream(path, std::ios::binary | std::ios::trunc) << "not an output file\r\n";
    EXPECT_EQ(UDF_HolderOfFile(path.string()).kind, TNameHolder::Kind::None);
    fs::remove(path);
    EXPECT_EQ(UDF_HolderOfFile(path.string()).kind, TNameHolder::Kind::None);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const TNameHolder pipe = UDF_HolderOfFile(path.string());
    EXPECT_EQ(pipe.kind, TNameHolder::Kind::Unreadable);
    EXPECT_EQ(pipe.why, "일반 파일이 아닙니다.");
}

}  // namespace
