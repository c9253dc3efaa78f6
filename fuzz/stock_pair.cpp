// Fuzz target: the stock verifier over one pair of files, the X file and the Y file of one
// business, as the convert button runs it. The input holds both files, the Y file after the
// separator line "\n==Y==\n" (without it the X file is verified alone). "No errors" must
// mean that every line of the selected files was cut, checked and stored in the work
// tables; the fuzzer stops when a clean verdict leaves a line out.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/UserInterface.h"
#include "base/comvar.h"
#include "base/diverDB.h"
#include "fuzz/FuzzSupport.h"
#include "platform/Query.h"
#include "platform/Text.h"
#include "run/ConvertFiles.h"
#include "stockcheck/core/StockDriver.h"
#include "stockcheck/core/StockVars.h"
#include "tests/support/TestRoot.h"

namespace fs = std::filesystem;

namespace {

const std::string XName = "X1238112.345", YName = "Y1238112.345";
const std::string_view Separator = "\n==Y==\n";

// A person who answers nothing and never cancels, on a fixed clock.
class Quiet : public QuietUserInterface {
public:
    std::time_t now() override { return 1718000000; }
};

// The lines of a file as the verifier counts them: split at CR LF, LF or CR, a last line
// without a break counting.
int lineCount(std::string_view text)
{
    int n = 0;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        ++n;
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    return n + (start < text.size() ? 1 : 0);
}

int storedRows()
{
    int n = 0;
    for (int t = 1989; t <= 1994; ++t) {
        zur::Query q(DataModule1.DB_dIver);
        q.setSql("select count(1) n from bnak" + std::to_string(t));
        q.open();
        n += q.fieldInt("n");
    }
    return n;
}

struct TState {
    TestRoot root;
    Quiet person;
    fs::path data;

    TState()
    {
        UDP_ResetComVar();
        setUserInterface(&person);
        UDP_ProgramEnd = [](int) { fuzzFail("the verifier ended the program", ""); };
        if (!DataModule1.UDF_DBOpenFile(root.dbPath().string()))
            fuzzFail("cannot open the database: " + DataModule1.DBOpenError, "");
        data = root.client() / "data";
        fs::create_directories(data);
    }
};

void writeFile(const fs::path& p, std::string_view bytes, std::string_view input)
{
    std::string why;
    if (!UDF_WriteBytes(p.string(), bytes, why))
        fuzzFail("cannot write the input file: " + why, input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TState state;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t cut = input.find(Separator);
    const std::string_view x = input.substr(0, cut);
    const std::string_view y = cut == std::string_view::npos ? std::string_view() : input.substr(cut + Separator.size());

    std::vector<std::string> names = {XName};
    writeFile(state.data / XName, x, input);
    if (cut != std::string_view::npos) {
        names.push_back(YName);
        writeFile(state.data / YName, y, input);
    }
    stock::UDP_ResetStockVars();
    DataPath = state.data.string() + "/";

    const stock::TConvertOutcome outcome = stock::UDF_ConvertSelected(names);
    if (outcome == stock::TConvertOutcome::Clean) {
        if (!zur::trim(stock::ErrorList).empty())
            fuzzFail("no errors said over a list of errors", input);
        const int lines = lineCount(x) + (names.size() == 2 ? lineCount(y) : 0);
        const int stored = storedRows();
        if (stored != lines)
            fuzzFail("no errors said with " + std::to_string(stored) + " of " + std::to_string(lines) +
                         " lines stored",
                     input);
    }
    std::error_code ec;
    fs::remove(state.data / YName, ec);
    return 0;
}
