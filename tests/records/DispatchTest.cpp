// The record dispatch tables and the row for a kind the return kind does not file.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "checks/RecordChecks.h"
#include "run/RecordCut.h"
#include "base/comvar.h"
#include "run/unCheckRecSumMain.h"
#include "tests/records/RowCapture.h"

namespace {

// Checks how record-sum routines are picked and what happens when the return kind does not file a
// record kind. UDF_FindRecSum looks a kind up in the table for a mode, where 0, 1 and 2 use
// RecSumList, RecSumList101 and RecSumList201. UDF_CheckRecSum writes one error row and returns
// false for a kind that the global DocSelMode does not file. kind builds the minimal record these
// calls need.
TTransField kind(const std::string& gb, const std::string& doc) {
    TTransField r;
    r.data_gb = gb;
    r.docum_cd = doc;
    return r;
}

// One kind that is not filed under a mode, with the exact row text expected for it.
struct NotFiledCase {
    int mode;
    const char* gb;
    const char* doc;
    const char* msg;
};

TEST(RecordDispatch, RowForAKindTheReturnDoesNotFile) {
    // 84A999 has no form name, so its parentheses are empty. Mode 7 gets the same wording as mode
    // 2.
    const NotFiledCase cases[] = {
        {0, "83", "A221", "83A221(고유목적사업준비금조정명세서(을)) 서식은 법인세 정기신고 대상서식이 아닙니다."},
        {0, "81", "A250", "81A250(법인세중간예납신고공통) 서식은 법인세 정기신고 대상서식이 아닙니다."},
        {1, "83", "A101", "83A101(법인세과세표준및세액조정계산서) 서식은 법인세 중간예납(직전년도) 신고대상서식이 아닙니다."},
        {2, "83", "A100", "83A100(법인세과세표준및세액신고서) 서식은 법인세 중간예납(자기계산) 신고대상서식이 아닙니다."},
        {7, "84", "A999", "84A999() 서식은 법인세 중간예납(자기계산) 신고대상서식이 아닙니다."},
    };
    for (const auto& c : cases) {
        RowCapture capture;
        DocSelMode = c.mode;
        int seq = 41;
        // The row is numbered seq plus one, so 41 becomes 42. The "PREFIX " passed in does not
        // appear in its message.
        EXPECT_FALSE(UDF_CheckRecSum(9, seq, "PREFIX ", "INS", kind(c.gb, c.doc), TKeys{}));
        ASSERT_EQ(capture.rows.size(), 1u) << c.msg;
        const CapturedRow& row = capture.rows[0];
        EXPECT_EQ(row.msg, c.msg);
        EXPECT_EQ(row.seq, 42);
        EXPECT_EQ(row.lineNo, 9);
        EXPECT_EQ(row.dataGb + row.documCd, std::string(c.gb) + c.doc);
        EXPECT_EQ(row.insertSql, "INS");
        EXPECT_EQ(row.errTp, "1");
    }
    // DocSelMode is global, so it is put back to the regular mode for the tests that follow.
    DocSelMode = 0;
}

TEST(RecordDispatch, TablesPickTheirOwnRoutines) {
    EXPECT_EQ(UDF_FindRecSum(0, "83A101"), &UDF_RecSum_83A101);
    EXPECT_EQ(UDF_FindRecSum(1, "83A165"), &UDF_RecSum101_83A165);
    EXPECT_EQ(UDF_FindRecSum(0, "83A165"), &UDF_RecSum_83A165);
    // Mode 2 has its own routine for 83A101, but returns the regular routines for 83A102 and
    // 83A231.
    EXPECT_EQ(UDF_FindRecSum(2, "83A101"), &UDF_RecSum201_83A101);
    EXPECT_EQ(UDF_FindRecSum(2, "83A102"), &UDF_RecSum_83A102);
    EXPECT_EQ(UDF_FindRecSum(2, "83A231"), &UDF_RecSum_83A231);
    EXPECT_EQ(UDF_FindRecSum(0, "84A124"), &UDF_RecSum_84A124);
    // Lookup is by exact code, so a lower-case letter finds nothing.
    EXPECT_EQ(UDF_FindRecSum(0, "83a101"), nullptr);
    // These assertions pin table positions, so entries must keep their order.
    EXPECT_EQ(std::string(RecSumList[106].Code), "83A174");
    EXPECT_EQ(std::string(RecSumList[247].Code), "83A263");

    // No code twice in a table.
    for (auto table : {std::span<const TCheckRecordSum>(RecSumList), std::span<const TCheckRecordSum>(RecSumList101),
                       std::span<const TCheckRecordSum>(RecSumList201)}) {
        std::set<std::string> codes;
        for (const auto& e : table) EXPECT_TRUE(codes.insert(e.Code).second) << e.Code;
    }
    // Every kind of the record-definition table has a regular entry, except the interim
    // kinds and the three the regular return does not file.
    const std::set<std::string> notRegular = {"83A221", "84A229", "84A230", "81A250", "83A250", "81A350", "83A350"};
    for (const TRecLen& r : RecLenTable) {
        const std::string key = std::string(r.data_gb) + std::string(r.docum_cd);
        // A kind lacks a regular routine exactly when it is in notRegular.
        EXPECT_EQ(UDF_FindRecSum(0, key) == nullptr, notRegular.count(key) == 1) << key;
    }
}

}  // namespace
