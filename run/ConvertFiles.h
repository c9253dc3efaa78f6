// The files of a conversion run: reading an input file into lines, the names and contents
// of the output files and archive copies, and the stamps of the moment a file is read.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/comdef.h"

// An input file read once: its bytes, and its lines as views into them (CP949 bytes, split
// at CR LF, CR or LF; a last line break does not start another line, and empty lines at the
// end of the file, left by extra line breaks, are not lines). The archive copy is made from
// these bytes, so it holds what was converted.
// The views follow the bytes when the file is moved or copied: a file of a few bytes keeps
// them inside the string object itself, so a plain move would leave the views behind.
struct TInputFile {
    std::string bytes;
    std::vector<std::string_view> lines;

    TInputFile() = default;
    TInputFile(const TInputFile& o) : bytes(o.bytes), lines(o.lines) { rebase(o.bytes.data()); }
    TInputFile(TInputFile&& o) noexcept { take(std::move(o)); }
    TInputFile& operator=(const TInputFile& o) {
        if (this != &o) {
            bytes = o.bytes;
            lines = o.lines;
            rebase(o.bytes.data());
        }
        return *this;
    }
    TInputFile& operator=(TInputFile&& o) noexcept {
        if (this != &o) take(std::move(o));
        return *this;
    }

private:
    void take(TInputFile&& o) noexcept {
        const char* from = o.bytes.data();
        bytes = std::move(o.bytes);
        lines = std::move(o.lines);
        rebase(from);
    }
    void rebase(const char* from) {
        if (from == bytes.data()) return;
        for (std::string_view& l : lines) l = std::string_view(bytes.data() + (l.data() - from), l.size());
    }
};

// Reads an input file. std::nullopt when it cannot be read; Why then says why.
std::optional<TInputFile> UDF_ReadInput(const std::string& Path, std::string& Why);

// Writes a file whole or not at all: the bytes go to Path + ".tmp", which then replaces
// Path; on a failure nothing is left under either name. Creates the folder when missing.
// False when it cannot be written; Why then says why.
bool UDF_WriteBytes(const std::string& Path, std::string_view Bytes, std::string& Why);

// The lines with CR LF after every line, as output files hold them.
std::string UDF_JoinLines(const std::vector<std::string>& Lines);

// Writes the bytes to Path + ".tmp" only, for a caller that moves it into place later.
// Returns the temporary name, or "" (nothing left behind) when it cannot be written.
std::string UDF_WriteAside(const std::string& Path, std::string_view Bytes, std::string& Why);

// The text of a box for a file that cannot be written.
std::string UDF_FileFailText(const std::string& Path, const std::string& Why);

// Record code and document code of a line: columns 1-2 and 3-6, except the lines of the
// embedded stock statements ("40"/"41" in columns 2-3).
void UDF_LineCodes(const std::string& Line, std::string& RecCode, std::string& DocCode);

// "yyyymmdd", "HHNNSS" and "YYYYMM" of a moment in local time.
std::string UDF_DateText(std::time_t t);
std::string UDF_TimeText(std::time_t t);
std::string UDF_MonthText(std::time_t t);

// ConvStamp: "HHNNSS" + "_" + the file's 1-based number in seven digits.
std::string UDF_ConvStamp(std::time_t t, int FileNo);

// The header line as the output file holds it: columns 1-37, the confirmed ID padded with
// blanks to 20, the line from column 58 on, then ConvDate and ConvStamp.
std::string UDF_RewriteHeader(const std::string& Line, const std::string& UserId, const std::string& ConvDate,
                              const std::string& ConvStamp);

// The output file name of a return (without folder): the scrambled name + ".zur".
std::string UDF_OutFileName(const std::string& HeaderDocCode, const TKeys& KeyList, std::time_t Now);

// The archive name of an input file (without folder).
std::string UDF_ArchiveFileName(const std::string& UserId, const std::string& ConvDate,
                                const std::string& ConvStamp);
