// The files of a conversion run: reading an input file into lines, the names and contents
// of the output files and archive copies, and the stamps of the moment a file is read.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/comdef.h"

// An input file read once: its bytes, and its lines as views into them (CP949 bytes, split
// at CR LF, CR or LF; a last line break does not start another line, and empty lines at the
// end of the file, left by extra line breaks, are not lines). The archive copy is made from
// these bytes, so it holds what was converted, and the output files are written from the
// line views. The bytes are read into a buffer of their own that is not cleared first (a
// large file is read once, not written twice); a copy copies the buffer and moves its views.
struct TInputFile {
private:
    struct Free {
        void operator()(char* p) const noexcept { std::free(p); }
    };
    using Buffer = std::unique_ptr<char, Free>;
    Buffer buffer_;
    // Size bytes, not cleared; a large buffer in pages of 2 MiB where the system has them,
    // as reading and then walking a file of many megabytes page by page costs more than the
    // reading itself.
    static Buffer allocate(size_t Size);

public:
    std::string_view bytes;
    std::vector<std::string_view> lines;

    TInputFile() = default;
    // A buffer of Size bytes, not cleared, for the reader to fill through data().
    explicit TInputFile(size_t Size) : buffer_(allocate(Size)), bytes(buffer_.get(), Size) {}
    TInputFile(const TInputFile& o) { copyFrom(o); }
    TInputFile(TInputFile&& o) noexcept { take(o); }
    TInputFile& operator=(const TInputFile& o) {
        if (this != &o) copyFrom(o);
        return *this;
    }
    TInputFile& operator=(TInputFile&& o) noexcept {
        if (this != &o) take(o);
        return *this;
    }
    char* data() { return buffer_.get(); }

private:
    void take(TInputFile& o) noexcept {
        buffer_ = std::move(o.buffer_);
        bytes = o.bytes;
        lines = std::move(o.lines);
        o.bytes = {};
        o.lines.clear();
    }
    void copyFrom(const TInputFile& o) {
        Buffer b = allocate(o.bytes.size());
        std::copy(o.bytes.begin(), o.bytes.end(), b.get());
        lines = o.lines;
        for (std::string_view& l : lines) l = std::string_view(b.get() + (l.data() - o.bytes.data()), l.size());
        buffer_ = std::move(b);
        bytes = std::string_view(buffer_.get(), o.bytes.size());
    }
};

// Reads an input file. std::nullopt when it cannot be read; Why then says why. Progress, when
// given, hears the share read (0 to 1) while a large file loads.
std::optional<TInputFile> UDF_ReadInput(const std::string& Path, std::string& Why,
                                        const std::function<void(double)>& Progress = {});

// Writes a file whole or not at all: the bytes go to Path + ".tmp", which then replaces
// Path; on a failure nothing is left under either name. Creates the folder when missing.
// False when it cannot be written; Why then says why.
bool UDF_WriteBytes(const std::string& Path, std::string_view Bytes, std::string& Why);


// The name a file for Path is written under until it is moved into place: Path + ".tmp".
std::string UDF_AsidePath(const std::string& Path);
// Writes the bytes to Path + ".tmp" only, for a caller that moves it into place later.
// Returns the temporary name, or "" (nothing left behind) when it cannot be written.
std::string UDF_WriteAside(const std::string& Path, std::string_view Bytes, std::string& Why);
// The same for lines, each followed by CR LF as output files hold them, written from where
// they stand without joining them first.
std::string UDF_WriteLinesAside(const std::string& Path, const std::vector<std::string_view>& Lines,
                                std::string& Why);

// Removes what runs that were ended part-way (the program killed, the machine stopped) left
// aside in Folder: the files named "*.zur.tmp". Only this program writes them there, and it
// runs once at a time (its single-instance lock), so none of them belongs to a live run.
// Whether the returns of such a run have their files is told by the files under their names
// (a file left aside may have been removed by hand, or could not be removed).
void UDF_RemoveLeftovers(const std::string& Folder);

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

// The output file name of a return (without folder): the scrambled name + ".zur". The name
// holds the month of Now; UDF_OutFileNameOf takes the month as "YYYYMM".
std::string UDF_OutFileName(const std::string& HeaderDocCode, const TKeys& KeyList, std::time_t Now);
std::string UDF_OutFileNameOf(const std::string& HeaderDocCode, const TKeys& KeyList,
                              const std::string& Month);

// The first line of a file (an output file's header), without its line break, into Line.
// None when there is no file at Path, or only a folder; Unreadable, with Why, when something
// else is there that cannot be read (no read permission, an I/O error, no regular file).
enum class TFirstLine { None, Read, Unreadable };
TFirstLine UDF_ReadFirstLine(const std::string& Path, std::string& Line, std::string& Why);

// The stamp an output file's header ends with: ConvDate ("yyyymmdd") and ConvStamp
// ("HHNNSS_nnnnnnn"), 22 bytes; "" when the line is shorter.
constexpr size_t OutStampLen = 8 + 14;
std::string_view UDF_OutStamp(std::string_view Header);

// The archive name of an input file (without folder).
std::string UDF_ArchiveFileName(const std::string& UserId, const std::string& ConvDate,
                                const std::string& ConvStamp);
