// Input lines rendered from the shipped layouts.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/Cp949.h"
#include "tests/support/TestRoot.h"
#include "tools/linebuilder/LineBuilder.h"

namespace lb = zur::linebuilder;

namespace {

// A linear search over the layout that throws when the id is absent, so a renamed item fails the
// test with its name in the message.
const lb::Field& field(const lb::Layout& l, const std::string& id)
{
    for (const auto& f : l.fields())
        if (f.field_id == id)
            return f;
    throw std::runtime_error("no field " + id);
}

// rec_pos is 1-based; for example, user_id of the header at rec_pos 38 with width 20 is substr(37,
// 20).
std::string at(const std::string& line, const lb::Field& f)
{
    return line.substr(size_t(f.rec_pos - 1), size_t(f.width));
}

class LineBuilder : public testing::Test {
protected:
    TestRoot root;
    // Declared after root so that the database path exists when the layout is loaded; each test
    // gets its own root and layout.
    lb::Layout header = lb::Layout::load(root.dbPath(), "81A100");
};

TEST_F(LineBuilder, HeaderLineIs490BytesWithHangulAtItsByteColumns)
{
    const std::string name = "주식회사다온";
    std::string line = header.render({{"txtp_cd", "31"}, {"ass_yymm_fr", "202412"}, {"resid_busnid", "1238112345"},
                                      {"rtn_tp", "1"}, {"rtn_serial_no", "1"}, {"serial_no", "1"},
                                      {"txpayer_tp", "8"}, {"user_id", "tester"}, {"trade_nm1", name}});
    ASSERT_EQ(line.size(), 490u);
    EXPECT_EQ(line.substr(0, 6), "81A100");
    EXPECT_EQ(at(line, field(header, "user_id")), "tester              ");
    EXPECT_EQ(field(header, "user_id").rec_pos, 38);
    EXPECT_EQ(at(line, field(header, "rtn_serial_no")), "0001");

    // Six Hangul syllables are twelve CP949 bytes, then blanks to the item's width; the next
    // item starts right after.
    const lb::Field& trade = field(header, "trade_nm1");
    // Padding is counted in bytes, not characters: six syllables take 12 CP949 bytes, and the rest
    // of the item's width is blanks.
    std::string cell = at(line, trade);
    EXPECT_EQ(cell.substr(0, 12), *zur::cp949::fromUtf8(name));
    EXPECT_EQ(cell.substr(12), std::string(size_t(trade.width) - 12, ' '));
    // Decoding the whole cell must give the name back followed by exactly those blanks, which
    // shows that no byte was split or lost.
    EXPECT_EQ(zur::cp949::toUtf8(cell).value_or(""), name + std::string(size_t(trade.width) - 12, ' '));
}

TEST_F(LineBuilder, NumbersAreZeroFilledAfterTheSignAndBadNumbersStayAsText)
{
    const struct {
        const char* value;
        const char* cell;
    } cases[] = {{"7", "0007"}, {"-12", "-012"}, {"", "    "}, {"  ", "    "}, {"1a", "1a  "}};
    for (const auto& c : cases) {
        std::string line = header.render({{"serial_no", c.value}});
        EXPECT_EQ(at(line, field(header, "serial_no")), c.cell) << "'" << c.value << "'";
    }
    // An item that is not given at all is zero-filled, unlike an item given as an empty string,
    // which stays blank.
    EXPECT_EQ(at(header.render({}), field(header, "serial_no")), "0000");
}

TEST_F(LineBuilder, RefusesWhatTheLayoutCannotHold)
{
    EXPECT_THROW(header.render({{"no_such_item", "1"}}), std::invalid_argument);
    // "311" is longer than txtp_cd, and "가" needs two bytes for the one-byte rtn_tp, so both must
    // throw rather than be cut short.
    EXPECT_THROW(header.render({{"txtp_cd", "311"}}), std::invalid_argument);
    EXPECT_THROW(header.render({{"rtn_tp", "가"}}), std::invalid_argument);   // two bytes in one
    EXPECT_THROW(lb::Layout::load(root.dbPath(), "84A999"), std::runtime_error);
}

TEST_F(LineBuilder, InputFileEndsEveryLineWithCrLf)
{
    lb::LineBuilder builder(root.dbPath());
    std::vector<std::string> lines = {builder.line("81A100", {}), builder.line("83A101", {})};
    auto file = root.client() / "pe_data" / "sample.txt";
    // Two lines of different kinds: the 490-byte header line and an 850-byte form line.
    lb::writeInputFile(file, lines);
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    // The CR LF pair follows every line, the last one included.
    EXPECT_EQ(s.str(), lines[0] + "\r\n" + lines[1] + "\r\n");
    EXPECT_EQ(lines[1].size(), 850u);
}

}  // namespace
