// Input lines, output files, archive copies and the stamps of a conversion run.
#include "run/ConvertFiles.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "base/comlib.h"
#include "base/comvar.h"

namespace fs = std::filesystem;

namespace {

std::string reason(int err) {
    switch (err) {
        case ENOSPC:
        case EDQUOT:
            return "디스크 공간이 부족합니다.";
        case EACCES:
        case EPERM:
        case EROFS:
            return "쓰기 권한이 없습니다.";
        case ENOENT:
            return "파일이나 폴더가 없습니다.";
        default:
            return std::generic_category().message(err);
    }
}

// Writes the pieces in turn to a new file at Path; removes it again on any failure.
bool writeNew(const std::string& Path, std::vector<iovec>& Pieces, std::string& Why) {
    constexpr int Flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
    int fd = ::open(Path.c_str(), Flags, 0644);
    if (fd < 0 && errno == ENOENT) {
        // The folder is made only when it is missing, not asked for before every file.
        std::error_code ec;
        const fs::path p(Path);
        if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
        fd = ::open(Path.c_str(), Flags, 0644);
    }
    if (fd < 0) {
        Why = reason(errno);
        return false;
    }
    int err = 0;
    size_t at = 0;  // the first piece not yet written whole
    while (at < Pieces.size()) {
        if (Pieces[at].iov_len == 0) {
            ++at;
            continue;
        }
        const int count = static_cast<int>(std::min<size_t>(Pieces.size() - at, IOV_MAX));
        ssize_t n = ::writev(fd, &Pieces[at], count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            err = n < 0 ? errno : ENOSPC;
            break;
        }
        // Past the pieces written whole; a piece written in part goes on from where it stopped.
        for (; at < Pieces.size() && n > 0; ++at) {
            if (static_cast<size_t>(n) < Pieces[at].iov_len) {
                Pieces[at].iov_base = static_cast<char*>(Pieces[at].iov_base) + n;
                Pieces[at].iov_len -= static_cast<size_t>(n);
                break;
            }
            n -= static_cast<ssize_t>(Pieces[at].iov_len);
        }
    }
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err != 0) {
        ::unlink(Path.c_str());
        Why = reason(err);
        return false;
    }
    return true;
}

iovec piece(std::string_view s) { return {const_cast<char*>(s.data()), s.size()}; }

// A file is written under its name with this tail and moved into place when whole.
constexpr std::string_view AsideTail = ".tmp";

// A descriptor closed when it goes out of scope.
struct FileDescriptor {
    int fd;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Why a file cannot be read.
std::string readReason(int err) {
    return err == EACCES || err == EPERM ? "읽기 권한이 없습니다." : reason(err);
}

// What openRegular found at a path that holds no regular file it could open.
enum class NotOpened { Missing, Folder, Other };

// Opens a regular file for reading and measures it into St; -1, with Why (and what was found
// in Found), for anything else. Without waiting: a named pipe with no writer would hold the
// run forever.
int openRegular(const std::string& Path, struct stat& St, std::string& Why, NotOpened* Found = nullptr) {
    NotOpened found = NotOpened::Other;
    FileDescriptor file{::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (file.fd < 0) {
        const int err = errno ? errno : ENOENT;
        std::error_code ec;
        if (fs::is_directory(Path, ec)) {
            found = NotOpened::Folder;
            Why = "폴더입니다.";
        } else {
            if (err == ENOENT || err == ENOTDIR) found = NotOpened::Missing;
            Why = readReason(err);
        }
    } else if (::fstat(file.fd, &St) != 0) {
        Why = readReason(errno);
    } else if (S_ISDIR(St.st_mode)) {
        found = NotOpened::Folder;
        Why = "폴더입니다.";
    } else if (!S_ISREG(St.st_mode)) {
        Why = "일반 파일이 아닙니다.";
    } else if (St.st_size < 0) {
        Why = reason(EIO);
    } else {
        return std::exchange(file.fd, -1);
    }
    if (Found) *Found = found;
    return -1;
}

}  // namespace

TInputFile::Buffer TInputFile::allocate(size_t Size) {
    constexpr size_t HugePage = size_t(2) << 20;
    if (Size >= 2 * HugePage) {
        const size_t whole = (Size + HugePage - 1) / HugePage * HugePage;
        if (void* p = std::aligned_alloc(HugePage, whole)) {
            ::madvise(p, whole, MADV_HUGEPAGE);  // only advice: without it the pages are small
            return Buffer(static_cast<char*>(p));
        }
    }
    void* p = std::malloc(Size > 0 ? Size : 1);
    if (!p) throw std::bad_alloc();
    return Buffer(static_cast<char*>(p));
}

std::optional<TInputFile> UDF_ReadInput(const std::string& Path, std::string& Why,
                                        const std::function<void(double)>& Progress) {
    // Opened, measured and read through the one descriptor: a run of many small files makes
    // these calls once per file.
    struct stat st {};
    const FileDescriptor file{openRegular(Path, st, Why)};
    if (file.fd < 0) return std::nullopt;
    const int fd = file.fd;
    const auto size = static_cast<size_t>(st.st_size);
    TInputFile f(size);
    // In pieces, so that a large file shows how far it has come.
    constexpr size_t Piece = 8 << 20;
    for (size_t at = 0; at < size;) {
        const ssize_t got = ::read(fd, f.data() + at, std::min(Piece, size - at));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            // A file that ends before its size, or cannot be read.
            Why = readReason(got < 0 ? errno : EIO);
            return std::nullopt;
        }
        const size_t before = at / Piece;
        at += static_cast<size_t>(got);
        if (Progress && (at / Piece != before || at == size))
            Progress(static_cast<double>(at) / static_cast<double>(size));
    }
    // Each line ends at the first CR or LF after it; the next of each is looked for only
    // once the line start has passed the last one found.
    const char* start = f.bytes.data();
    const char* const end = start + f.bytes.size();
    const auto next = [end](const char* from, char c) {
        const void* at = std::memchr(from, c, static_cast<size_t>(end - from));
        return at ? static_cast<const char*>(at) : end;
    };
    const char* cr = next(start, '\r');
    const char* lf = next(start, '\n');
    while (start < end) {
        if (cr < start) cr = next(start, '\r');
        if (lf < start) lf = next(start, '\n');
        const char* e = std::min(cr, lf);
        if (e == end) break;
        f.lines.emplace_back(start, static_cast<size_t>(e - start));
        start = e + 1;
        if (*e == '\r' && start < end && *start == '\n') ++start;
    }
    if (start < end) f.lines.emplace_back(start, static_cast<size_t>(end - start));
    while (!f.lines.empty() && f.lines.back().empty()) f.lines.pop_back();
    return f;
}

std::string UDF_AsidePath(const std::string& Path) { return Path + std::string(AsideTail); }

std::string UDF_WriteAside(const std::string& Path, std::string_view Bytes, std::string& Why) {
    const std::string temp = UDF_AsidePath(Path);
    std::vector<iovec> pieces{piece(Bytes)};
    return writeNew(temp, pieces, Why) ? temp : std::string();
}

std::string UDF_WriteLinesAside(const std::string& Path, const std::vector<std::string_view>& Lines,
                                std::string& Why) {
    static constexpr std::string_view LineEnd = "\r\n";
    std::vector<iovec> pieces;
    pieces.reserve(Lines.size() * 2);
    for (std::string_view l : Lines) {
        pieces.push_back(piece(l));
        pieces.push_back(piece(LineEnd));
    }
    const std::string temp = UDF_AsidePath(Path);
    return writeNew(temp, pieces, Why) ? temp : std::string();
}

void UDF_RemoveLeftovers(const std::string& Folder) {
    const std::string Tail = std::string(".zur") + std::string(AsideTail);
    std::error_code ec;
    if (Folder.empty()) return;
    for (fs::directory_iterator it(Folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code kind;
        if (name.size() > Tail.size() && name.compare(name.size() - Tail.size(), Tail.size(), Tail) == 0 &&
            it->is_regular_file(kind))
            fs::remove(it->path(), kind);
    }
}

bool UDF_WriteBytes(const std::string& Path, std::string_view Bytes, std::string& Why) {
    const std::string temp = UDF_WriteAside(Path, Bytes, Why);
    if (temp.empty()) return false;
    if (::rename(temp.c_str(), Path.c_str()) != 0) {
        Why = reason(errno);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::string UDF_FileFailText(const std::string& Path, const std::string& Why) {
    return Path + " 파일을 만들 수 없습니다." + (Why.empty() ? std::string() : "\r\n(" + Why + ")");
}

void UDF_LineCodes(const std::string& Line, std::string& RecCode, std::string& DocCode) {
    const std::string c23 = Line.size() > 1 ? Line.substr(1, 2) : std::string();
    if (c23 == "40" || c23 == "41") {
        DocCode = c23 == "40" ? "A131" : "A132";
        RecCode = Line[0] == 'A' ? "83" : Line[0] == 'B' ? "84" : "85";
        return;
    }
    RecCode = Line.substr(0, 2);
    DocCode = Line.size() > 2 ? Line.substr(2, 4) : std::string();
}

namespace {

std::string formatTime(std::time_t t, const char* fmt) {
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    const size_t n = std::strftime(buf, sizeof buf, fmt, &tm);
    return std::string(buf, n);
}

// The value of key line k, "" when the list is shorter.
std::string keyValue(const TKeys& keys, int k) {
    return k < keys.count() ? keys.valueFromIndex(k) : std::string();
}

}  // namespace

std::string UDF_DateText(std::time_t t) { return formatTime(t, "%Y%m%d"); }
std::string UDF_TimeText(std::time_t t) { return formatTime(t, "%H%M%S"); }
std::string UDF_MonthText(std::time_t t) { return formatTime(t, "%Y%m"); }

std::string UDF_ConvStamp(std::time_t t, int FileNo) {
    return UDF_TimeText(t) + "_" + UDF_PadStr(std::to_string(FileNo), 7, '0');
}

std::string UDF_RewriteHeader(const std::string& Line, const std::string& UserId, const std::string& ConvDate,
                              const std::string& ConvStamp) {
    std::string id = UserId.substr(0, 20);
    id.resize(20, ' ');
    const std::string head = Line.substr(0, 37);
    const std::string tail = Line.size() > 57 ? Line.substr(57) : std::string();
    return head + id + tail + ConvDate + ConvStamp;
}

std::string UDF_OutFileName(const std::string& HeaderDocCode, const TKeys& KeyList, std::time_t Now) {
    return UDF_OutFileNameOf(HeaderDocCode, KeyList, UDF_MonthText(Now));
}

std::string UDF_OutFileNameOf(const std::string& HeaderDocCode, const TKeys& KeyList,
                              const std::string& Month) {
    const std::string busnid = (keyValue(KeyList, 2) + "ccccc").substr(0, 13);
    const std::string name = "31_" + HeaderDocCode + "_" + busnid + "_" + keyValue(KeyList, 3) + "_" +
                             keyValue(KeyList, 1) + "_" + "0001" + "_" + keyValue(KeyList, 7) + "_" + Month;
    return UDF_MakeFileName(name, FileNameKey) + ".zur";
}

TFirstLine UDF_ReadFirstLine(const std::string& Path, std::string& Line, std::string& Why) {
    Line.clear();
    Why.clear();
    struct stat st {};
    NotOpened found = NotOpened::Other;
    const FileDescriptor file{openRegular(Path, st, Why, &found)};
    if (file.fd < 0) {
        if (found == NotOpened::Other) return TFirstLine::Unreadable;
        Why.clear();
        return TFirstLine::None;
    }
    char buf[4096];
    for (;;) {
        const ssize_t got = ::read(file.fd, buf, sizeof buf);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            Why = readReason(errno);
            Line.clear();
            return TFirstLine::Unreadable;
        }
        const std::string_view part(buf, static_cast<size_t>(got));
        const size_t end = part.find_first_of("\r\n");
        Line.append(part.substr(0, end));
        // A header is a few hundred bytes: a file whose first line runs on holds none.
        if (got == 0 || end != std::string_view::npos || Line.size() > 65536) return TFirstLine::Read;
    }
}

std::string_view UDF_OutStamp(std::string_view Header) {
    return Header.size() < OutStampLen ? std::string_view() : Header.substr(Header.size() - OutStampLen);
}

std::string UDF_ArchiveFileName(const std::string& UserId, const std::string& ConvDate,
                                const std::string& ConvStamp) {
    return UDF_MakeFileName("31_" + UserId + "_" + ConvDate + ConvStamp, FileNameKey) + ".zur";
}
