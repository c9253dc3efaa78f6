// Fuzz target: a whole conversion run over one input file, through the headless harness. A
// return that ends passed must hold every line the file has for it, have no error row and
// have its own output file: under its name, with every line and its header's columns 1-37
// (also where two returns share the name); otherwise the fuzzer stops.
//
// An input that starts with the byte 0x01 is not a file but a change to one line of a file
// that passes (a fuzzed file seldom holds a return that passes): byte 1 chooses the file
// (even: sample1.A100, two regular returns; odd: sample3.A250, an interim return, both made
// by scripts/make-samples.sh into the folder ZUR_FUZZ_SAMPLES), byte 2 the line of the
// file's first return, bytes 3-4 the column (little-endian, modulo the line's length + 1),
// and the rest replaces the line's bytes from that column on (extending the line when it
// runs past its end).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "run/ConvertFiles.h"
#include "run/RecordCut.h"
#include "base/comvar.h"
#include "base/diverDB.h"
#include "fuzz/FuzzSupport.h"
#include "tests/support/TestRoot.h"
#include "tools/harness/Harness.h"

namespace fs = std::filesystem;

namespace {

// The seven key columns that tell stored returns apart within one user's conversion.
const char* const KeyColumns[] = {"txtp_cd", "ass_yymm_fr", "resid_busnid", "rtn_tp",
                                  "rtn_serial_no", "serial_no", "txpayer_tp"};

std::string keyCondition()
{
    std::string where;
    for (const char* k : KeyColumns)
        where += std::string(where.empty() ? " where " : " and ") + k + " = :" + k;
    return where;
}

// The key of a header line as the run stores it, "" when the line cannot give one (such a
// header fails its items and never passes).
std::string headerKey(const std::string& line, const std::string& doc)
{
    TTransField f;
    if (!DataModule1.UDF_GetDocElement("81", doc, f))
        return "";
    const std::optional<TKeys> keys = UDF_KeyOfHeader(line, f);
    if (!keys)
        return "";
    std::string key;
    for (const char* k : KeyColumns) {
        if (keys->indexOfName(k) < 0)
            return "";
        key += keys->value(k) + '\x1f';
    }
    return key;
}

// What the file holds of a return: its lines and its header's columns 1-37 (key and kind).
struct TReturnPart {
    int lines = 0;
    std::string head;
};

// The part of each return key, the last header of a key counting (a later one replaces it).
std::map<std::string, TReturnPart> partsPerReturn(const std::vector<std::string_view>& lines)
{
    std::map<std::string, TReturnPart> parts;
    std::string current;
    for (const std::string_view l : lines) {
        std::string rec, doc;
        UDF_LineCodes(std::string(l), rec, doc);
        if (rec == "81") {
            current = headerKey(std::string(l), doc);
            if (!current.empty())
                parts[current] = {0, std::string(l.substr(0, 37))};
        }
        if (!current.empty())
            ++parts[current].lines;
    }
    return parts;
}

struct TState {
    std::unique_ptr<TestRoot> root;
    std::vector<std::string> tables;
    int runs = 0;
    // The lines of the files that pass, by the kind of return (0 regular, 1 interim).
    std::vector<std::string> passing[2];

    void fresh()
    {
        DataModule1.UDF_DBClose();
        root.reset();
        root = std::make_unique<TestRoot>();
        fs::create_directories(root->root() / "in");
    }

    // The tables the records of the forms are stored in.
    void readTables()
    {
        zur::Query q(DataModule1.DB_dIver);
        q.setSql("select distinct table_id from DataElement where data_gb <> '99'");
        for (q.open(); !q.eof(); q.next())
            tables.push_back(q.fieldStr("table_id"));
    }
};

constexpr char ChangeMode = '\x01';

// The file the input stands for: the input itself, or a file that passes with one line
// changed.
std::string fileOf(TState& s, const std::string& input, int& docSelMode)
{
    if (input.empty() || input[0] != ChangeMode || input.size() < 5)
        return input;
    const int kind = static_cast<unsigned char>(input[1]) % 2;
    std::vector<std::string>& lines = s.passing[kind];
    if (lines.empty()) {
        const char* dir = std::getenv("ZUR_FUZZ_SAMPLES");
        if (!dir)
            fuzzFail("the changes start from the sample files: set ZUR_FUZZ_SAMPLES (scripts/make-samples.sh)", "");
        std::string why;
        const auto sample =
            UDF_ReadInput((fs::path(dir) / (kind == 0 ? "sample1.A100" : "sample3.A250")).string(), why);
        if (!sample || sample->lines.empty())
            fuzzFail("cannot read the sample file: " + why, "");
        for (const std::string_view l : sample->lines)
            lines.emplace_back(l);
    }
    docSelMode = kind;
    // Only the first return's lines are changed: a return after it shows that its
    // neighbour does not pull it down.
    size_t firstReturn = 1;
    while (firstReturn < lines.size() && lines[firstReturn].compare(0, 2, "81") != 0)
        ++firstReturn;
    std::vector<std::string> changed = lines;
    std::string& line = changed[static_cast<unsigned char>(input[2]) % firstReturn];
    const size_t at = (static_cast<unsigned char>(input[3]) | static_cast<unsigned char>(input[4]) << 8) %
                      (line.size() + 1);
    const std::string patch = input.substr(5);
    if (at + patch.size() > line.size())
        line.resize(at + patch.size());
    line.replace(at, patch.size(), patch);
    return zur::linebuilder::joinLines(changed);
}

int modeOf(std::string_view input)
{
    const std::string_view doc = input.substr(0, std::min<size_t>(input.size(), 6));
    return doc.size() == 6 && doc.substr(2) == "A250" ? 1 : doc.size() == 6 && doc.substr(2) == "A350" ? 2 : 0;
}


void checkPassed(TState& s, const std::string& file, const std::string& bytes, std::time_t now)
{
    std::string why;
    const auto input = UDF_ReadInput((s.root->root() / "in" / file).string(), why);
    if (!input)
        fuzzFail("the input file cannot be read back: " + why, bytes);
    const std::map<std::string, TReturnPart> expected = partsPerReturn(input->lines);

    zur::Query q(DataModule1.DB_dIver);
    q.setSql("select docum_cd, " +
             std::string("txtp_cd, ass_yymm_fr, resid_busnid, rtn_tp, rtn_serial_no, serial_no, txpayer_tp, user_id") +
             " from bnak1750 where file_nm = :file_nm and data_flag = '2'");
    q.setText("file_nm", file);
    std::vector<std::vector<std::string>> passed;
    std::vector<std::string> outputs;
    for (q.open(); !q.eof(); q.next()) {
        std::vector<std::string> key;
        TKeys keys;
        for (const char* k : KeyColumns) {
            key.push_back(q.fieldStr(k));
            keys.add(std::string(k) + "=" + q.fieldStr(k));
        }
        keys.add("user_id=" + q.fieldStr("user_id"));
        outputs.push_back(OutPath + UDF_OutFileName(q.fieldStr("docum_cd"), keys, now));
        passed.push_back(std::move(key));
    }
    q.close();
    for (size_t p = 0; p < passed.size(); ++p) {
        const auto& key = passed[p];
        std::string joined;
        for (const std::string& v : key)
            joined += v + '\x1f';
        const auto it = expected.find(joined);
        if (it == expected.end())
            fuzzFail("a passed return that the file does not hold", bytes);
        int stored = 0;
        for (const std::string& table : s.tables) {
            zur::Query c(DataModule1.DB_dIver);
            c.setSql("select count(1) n from " + table + keyCondition());
            for (size_t k = 0; k < key.size(); ++k)
                c.setText(KeyColumns[k], key[k]);
            c.open();
            stored += c.fieldInt("n");
        }
        if (stored != it->second.lines)
            fuzzFail("a passed return holds " + std::to_string(stored) + " of its " +
                         std::to_string(it->second.lines) + " lines",
                     bytes);
        // Its own output file: under its name, every line of its part, its header's key and kind.
        const auto out = UDF_ReadInput(outputs[p], why);
        if (!out)
            fuzzFail("a passed return has no output file (" + why + ")", bytes);
        if (static_cast<int>(out->lines.size()) != it->second.lines)
            fuzzFail("a passed return's output file holds " + std::to_string(out->lines.size()) + " of its " +
                         std::to_string(it->second.lines) + " lines",
                     bytes);
        if (out->lines[0].substr(0, 37) != it->second.head)
            fuzzFail("a passed return's output file holds another return's header", bytes);
        zur::Query e(DataModule1.DB_dIver);
        e.setSql("select count(1) n from bnak2457" + keyCondition());
        for (size_t k = 0; k < key.size(); ++k)
            e.setText(KeyColumns[k], key[k]);
        e.open();
        if (e.fieldInt("n") > 0)
            fuzzFail("a passed return has error rows", bytes);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TState state;
    // A fresh database now and then keeps every run as fast as the first.
    if (!state.root || state.runs % 200 == 0)
        state.fresh();
    ++state.runs;
    const std::string input(reinterpret_cast<const char*>(data), size);
    int docSelMode = modeOf(input);
    const std::string bytes = fileOf(state, input, docSelMode);
    const std::string file = "f" + std::to_string(state.runs) + (docSelMode == 1 ? ".A250" : ".A100");
    const fs::path in = state.root->root() / "in";
    {
        std::string why;
        if (!UDF_WriteBytes((in / file).string(), bytes, why))
            fuzzFail("cannot write the input file: " + why, bytes);
    }

    THarnessRun run;
    run.root = state.root->root().string();
    run.docSelMode = docSelMode;
    run.dataPath = in.string();
    run.files = {file};
    run.script.now = UDF_LocalTime(2026, 3, 16, 10);
    UDF_HarnessRun(run, false);
    if (state.tables.empty())
        state.readTables();

    checkPassed(state, file, bytes, run.script.now);
    if (input.size() == 5 && input[0] == ChangeMode) {
        // Nothing changed: both returns must pass, or the changes test nothing.
        zur::Query q(DataModule1.DB_dIver);
        q.setSql("select count(1) n, sum(data_flag = '2') passed from bnak1750 where file_nm = :file_nm");
        q.setText("file_nm", file);
        q.open();
        if (q.fieldInt("n") == 0 || q.fieldInt("passed") != q.fieldInt("n"))
            fuzzFail("the returns that the changes start from do not pass", bytes);
    }

    std::error_code ec;
    fs::remove(in / file, ec);
    for (const char* dir : {"pe_data", "pedata_org"}) {
        fs::remove_all(state.root->client() / dir, ec);
        fs::create_directories(state.root->client() / dir, ec);
    }
    return 0;
}
