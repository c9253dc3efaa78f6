// Input lines, output files, archive copies and the stamps of a conversion run.
#include "core/ConvertFiles.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/comlib.h"
#include "core/comvar.h"

namespace fs = std::filesystem;

std::optional<std::vector<std::string>> UDF_ReadLines(const std::string& Path)
{
    std::error_code ec;
    // A folder is reported as unreadable (nullopt) rather than being read as a file with no lines.
    if (fs::is_directory(Path, ec))
        return std::nullopt;
    // Opening at the end lets tellg give the byte size, so the whole file is read with one call.
    std::ifstream in(Path, std::ios::binary | std::ios::ate);
    if (!in)
        return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0)
        return std::nullopt;
    std::string data(static_cast<size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(data.data(), size))
        return std::nullopt;
    std::vector<std::string> lines;
    size_t start = 0;
    const size_t n = data.size();
    // CR LF counts as one break because the LF is skipped. For example, "a\r\nb\rc\n" gives "a",
    // "b", "c", and "a\n\nb" gives "a", "", "b" because an empty line between two breaks is kept.
    for (size_t i = 0; i < n; ++i) {
        if (data[i] != '\r' && data[i] != '\n')
            continue;
        lines.emplace_back(data, start, i - start);
        if (data[i] == '\r' && i + 1 < n && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Text after the last break becomes the final line. A trailing break adds nothing, and an
    // empty file gives an empty vector.
    if (start < n)
        lines.emplace_back(data, start, n - start);
    return lines;
}

bool UDF_WriteLines(const std::string& Path, const std::vector<std::string>& Lines)
{
    std::error_code ec;
    const fs::path p(Path);
    // An error from create_directories is not reported here. A folder that still does not exist
    // shows up as the stream failing to open.
    if (p.has_parent_path())
        fs::create_directories(p.parent_path(), ec);
    std::ofstream out(Path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    for (const std::string& l : Lines) {
        out.write(l.data(), static_cast<std::streamsize>(l.size()));
        out.write("\r\n", 2);
    }
    // Closing before checking fail() also catches errors raised while buffered data is flushed.
    out.close();
    return !out.fail();
}

bool UDF_CopyFile(const std::string& Source, const std::string& Dest)
{
    std::error_code ec;
    const fs::path p(Dest);
    if (p.has_parent_path())
        fs::create_directories(p.parent_path(), ec);
    ec.clear();
    fs::copy_file(Source, Dest, fs::copy_options::overwrite_existing, ec);
    return !ec;
}

void UDF_LineCodes(const std::string& Line, std::string& RecCode, std::string& DocCode)
{
    const std::string c23 = Line.size() > 1 ? Line.substr(1, 2) : std::string();
    // "A40…" gives DocCode "A131" and RecCode "83", and "B41…" gives "A132" and "84". Any other
    // first character gives "85". A line such as "81A100…" takes the general path below: RecCode
    // "81", DocCode "A100".
    if (c23 == "40" || c23 == "41") {
        DocCode = c23 == "40" ? "A131" : "A132";
        RecCode = Line[0] == 'A' ? "83" : Line[0] == 'B' ? "84" : "85";
        return;
    }
    RecCode = Line.substr(0, 2);
    DocCode = Line.size() > 2 ? Line.substr(2, 4) : std::string();
}

namespace {

std::string formatTime(std::time_t t, const char* fmt)
{
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    // strftime returns 0 when the text does not fit the 32 bytes, which gives an empty string.
    const size_t n = std::strftime(buf, sizeof buf, fmt, &tm);
    return std::string(buf, n);
}

// The value of key line k, "" when the list is shorter.
std::string keyValue(const TKeys& keys, int k)
{
    return k < keys.count() ? keys.valueFromIndex(k) : std::string();
}

}  // namespace

std::string UDF_DateText(std::time_t t) { return formatTime(t, "%Y%m%d"); }
std::string UDF_TimeText(std::time_t t) { return formatTime(t, "%H%M%S"); }
std::string UDF_MonthText(std::time_t t) { return formatTime(t, "%Y%m"); }

std::string UDF_ConvStamp(std::time_t t, int FileNo)
{
    return UDF_TimeText(t) + "_" + UDF_PadStr(std::to_string(FileNo), 7, '0');
}

std::string UDF_RewriteHeader(const std::string& Line, const std::string& UserId,
                              const std::string& ConvDate, const std::string& ConvStamp)
{
    // The ID is cut to 20 characters and padded with blanks to exactly 20, so it always fills the
    // same width that columns 38 to 57 held. A line shorter than 57 has no tail, and one shorter
    // than 37 keeps only what it has before the ID.
    std::string id = UserId.substr(0, 20);
    id.resize(20, ' ');
    const std::string head = Line.substr(0, 37);
    const std::string tail = Line.size() > 57 ? Line.substr(57) : std::string();
    return head + id + tail + ConvDate + ConvStamp;
}

std::string UDF_OutFileName(const std::string& HeaderDocCode, const TKeys& KeyList, std::time_t Now)
{
    // Appending "ccccc" before cutting to 13 fills a short key with 'c'. For example, "1234567890"
    // becomes "1234567890ccc". A longer value is cut to 13.
    const std::string busnid = (keyValue(KeyList, 2) + "ccccc").substr(0, 13);
    // A key line missing from KeyList gives an empty field, leaving two underscores side by side.
    const std::string name = "31_" + HeaderDocCode + "_" + busnid + "_" + keyValue(KeyList, 3) + "_" +
                             keyValue(KeyList, 1) + "_" + "0001" + "_" + keyValue(KeyList, 7) + "_" +
                             UDF_MonthText(Now);
    return UDF_MakeFileName(name, FileNameKey) + ".zur";
}

std::string UDF_ArchiveFileName(const std::string& UserId, const std::string& ConvDate,
                                const std::string& ConvStamp)
{
    // The name is scrambled with the same FileNameKey as the output files.
    return UDF_MakeFileName("31_" + UserId + "_" + ConvDate + ConvStamp, FileNameKey) + ".zur";
}
