// The transfer with its retry and log.
#include "updater/WKBTransHttp.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>

#include "base/LibBox.h"
#include "base/UserInterface.h"
#include "platform/Cp949.h"
#include "platform/Errors.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace fs = std::filesystem;

namespace {

struct HttpTag {
    static constexpr const char* name = "EHttpError";
};
using EHttpError = zur::ErrorKind<HttpTag>;

// At start the log file is removed when it is larger than this many bytes, so it begins again with
// its header.
constexpr std::uintmax_t kLogLimit = 500000;
const std::string kMissingPage = "요청하신 FILE이";
// A line break followed by an indent, so the later lines of one log entry stand apart from its
// first line.
const std::string kRetryLine = "\r\n        ";

// Where the body of an attempt goes: memory or the body file, never beyond the limit.
struct Sink {
    std::string* body;
    int fd;
    int64_t limit;
    int64_t written = 0;
    bool tooLarge = false;
    int writeErrno = 0;
};

// Returning less than the length given makes libcurl stop the transfer with a write error.
// Example: with limit 100, written 90 and a 20-byte chunk, 90 + 20 = 110 > 100, so tooLarge is set
// and 0 is returned. With limit 0, any non-empty chunk fails.
size_t onData(char* data, size_t size, size_t n, void* user) {
    auto* s = static_cast<Sink*>(user);
    const size_t len = size * n;
    if (s->limit >= 0 && s->written + static_cast<int64_t>(len) > s->limit) {
        s->tooLarge = true;
        return 0;
    }
    if (s->fd < 0) {
        s->body->append(data, len);
    } else {
        size_t done = 0;
        while (done < len) {
            const ssize_t w = ::write(s->fd, data + done, len - done);
            // A write cut short by a signal is retried. A write of 0 bytes is treated as a full
            // disk (ENOSPC).
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) {
                s->writeErrno = w < 0 ? errno : ENOSPC;
                return 0;
            }
            done += static_cast<size_t>(w);
        }
    }
    // written counts a chunk only after all of it has been stored.
    s->written += static_cast<int64_t>(len);
    return len;
}

}  // namespace

bool TWKBTransHttp::UDF_IsMissingPage(const std::string& Body) {
    if (Body.find(kMissingPage) != std::string::npos) return true;
    // Converted only once. When the conversion fails, the UTF-8 text is searched a second time
    // instead.
    static const std::string cp949 = zur::cp949::fromUtf8(kMissingPage).value_or(kMissingPage);
    return Body.find(cp949) != std::string::npos;
}

TWKBTransHttp::TWKBTransHttp(const TTransOptions& Opts) : Options(Opts) {
    // LogDir must be set before UDP_StartLog, which builds the log path from it. Choosing the
    // proxy with Verify may send a request to the portal.
    LogDir = Options.LogDir.empty() ? UDF_GetLogDir() : Options.LogDir;
    UDP_StartLog();
    Proxy = UDP_GetProxyInfo(true, Options);
    const std::string tp = zur::trim(UDF_GetEnvSetting("TransTP"));
    // Only one digit is taken; any other text gives 0. The value 2 makes UDF_HttpGet skip its
    // first attempt.
    TransTP = tp.size() == 1 && tp[0] >= '0' && tp[0] <= '9' ? tp[0] - '0' : 0;
}

std::string TWKBTransHttp::UDF_GetLogDir() {
    std::error_code ec;
    // On Linux, /proc/self/exe links to the running program file, so its parent is the program's
    // folder.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !exe.parent_path().empty()) return exe.parent_path().string();
    return zur::rootDir().string();
}

void TWKBTransHttp::UDP_StartLog() {
    try {
        const fs::path log = fs::path(LogDir) / "WKBTrans.log";
        std::error_code ec;
        if (fs::is_regular_file(log, ec) && fs::file_size(log, ec) > kLogLimit) fs::remove(log, ec);
        // The header line is written only when the file has just been removed or never existed.
        if (!fs::exists(log, ec)) {
            std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(log.c_str(), "ab"), std::fclose);
            if (f) std::fputs("TWKBTransHttp 로그 시작 \r\n\r\n", f.get());
        }
    } catch (...) {
    }
}

void TWKBTransHttp::UDP_WriteLog(const std::string& Msg) {
    try {
        const std::time_t t = ui().now();
        std::tm tm{};
        localtime_r(&t, &tm);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "[%Y:%m:%d %H:%M:%S]", &tm);
        // Each entry is a time stamp with a row of 47 dashes, then the title when it is not blank,
        // then the message, with CRLF line ends.
        std::string entry = std::string(stamp) + " " + std::string(47, '-') + " \r\n";
        if (!zur::trim(Title).empty()) entry += Title + "\r\n";
        entry += Msg + "\r\n";
        std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen((fs::path(LogDir) / "WKBTrans.log").c_str(), "ab"),
                                                std::fclose);
        if (f) std::fwrite(entry.data(), 1, entry.size(), f.get());
    } catch (...) {
    }
}

std::string TWKBTransHttp::UDF_ProxyText() const { return Proxy.Host + ":" + Proxy.Port; }

TWKBTransHttp::Attempt TWKBTransHttp::UDF_Attempt(const std::string& URL) {
    Attempt a;
    // Everything is reset so that body, TimedOut, TooLarge and WriteErrno describe only this
    // attempt.
    ResponseStream.clear();
    TimedOut = TooLarge = false;
    WriteErrno = 0;
    int fd = -1;
    try {
        if (!BodyFile.empty()) {
            // O_TRUNC empties the body file at each attempt, so a second attempt never appends to
            // what the first one left.
            fd = ::open(BodyFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
            if (fd < 0) {
                WriteErrno = errno;
                a.className = "EInOutError";
                a.message = std::strerror(WriteErrno);
                return a;
            }
        }
        TCurlRequest req(URL, Options);
        Sink sink{&ResponseStream, fd, MaxSize};
        curl_easy_setopt(req.handle(), CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(req.handle(), CURLOPT_WRITEFUNCTION, onData);
        curl_easy_setopt(req.handle(), CURLOPT_WRITEDATA, &sink);
        // Lets libcurl refuse early when the server announces a length over the limit. The sink
        // still enforces the limit when no length is announced.
        if (MaxSize > 0)
            curl_easy_setopt(req.handle(), CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MaxSize));
        req.setProgress([this](int64_t received, int64_t total) {
            if (Gauge) Gauge(received, total);
            return true;
        });
        req.setProxy(Proxy);
        req.setStallSeconds(UDF_DelaySeconds(UDF_GetEnvSetting("delay_webcall"), 360));
        bool done = req.perform();
        a.code = req.status();
        TimedOut = req.timedOut();
        TooLarge = sink.tooLarge || req.code() == CURLE_FILESIZE_EXCEEDED;
        WriteErrno = sink.writeErrno;
        // The data is flushed to disk only after a complete transfer. A failed flush turns the
        // attempt into an I/O failure.
        if (done && fd >= 0 && ::fsync(fd) != 0) {
            WriteErrno = errno;
            done = false;
        }
        if (!done) {
            a.className = WriteErrno ? "EInOutError" : "EHttpError";
            a.message = WriteErrno ? std::strerror(WriteErrno) : req.errorText();
        } else if (a.code != 200) {
            a.className = "Exception";
            a.message = "타임아웃!!";
        } else {
            a.ok = true;
        }
    } catch (const std::exception& E) {
        a.className = "EHttpError";
        a.message = E.what();
    }
    // The descriptor is closed on every path that opened it, including after an exception. A
    // failed close spoils only an attempt that had succeeded.
    if (fd >= 0 && ::close(fd) != 0 && a.ok) {
        WriteErrno = errno;
        a.ok = false;
        a.className = "EInOutError";
        a.message = std::strerror(WriteErrno);
    }
    return a;
}

bool TWKBTransHttp::UDF_HttpGet(const std::string& URL, std::string& Text) {
    if (Gauge) Gauge(0, 0);
    bool result = false;
    const std::string user = Proxy.User;
    auto errorLine = [&](const char* which, const Attempt& a) {
        return std::string(which) + " Get 오류 (Proxy Info : " + UDF_ProxyText() + ", ID : " + user + ")" +
               kRetryLine + "Code : " + std::to_string(a.code) + kRetryLine + "Text : " + a.className +
               " 에서 " + "(" + a.message + ")" + " 가 발생하였습니다." + "\r\n";
    };
    auto successLine = [&](const char* which) {
        return std::string(which) + " Get 성공 (Proxy Info : " + UDF_ProxyText() + ", ID:" + user + ")" +
               "\r\n";
    };

    Attempt first;
    // With TransTP 2, `first` keeps ok == false, so only the second attempt runs.
    if (TransTP != 2) {
        first = UDF_Attempt(URL);
        // Successes are logged only when a proxy is in use; failures are always logged.
        if (first.ok && !zur::trim(Proxy.Host).empty()) UDP_WriteLog(successLine("1차"));
        if (!first.ok) UDP_WriteLog(errorLine("1차", first));
    }
    if (first.ok) {
        result = true;
    } else {
        const Attempt second = UDF_Attempt(URL);
        if (second.ok) {
            if (!zur::trim(Proxy.Host).empty()) UDP_WriteLog(successLine("2차"));
            result = true;
        } else {
            UDP_WriteLog(errorLine("2차", second));
            if (TransTP == 2) {
                // Resets the transport setting, so the next object built tries twice again.
                UDP_SetEnvSetting("TransTP", "0");
                UDP_WriteLog("-> 2차 Post 오류로 인하여 전송모듈 2차선택 설정을 해제합니다. \r\n");
            }
            if (ShowMsg) {
                if (TimedOut)
                    ui().information(
                        Title + "\r\n" +
                            "사용자님 네트워크 환경이 불안하거나 서버가 장시간 응답이 없어 종료합니다." +
                            "\r" + "잠시후 다시 시도하세요.",
                        "");
                else
                    UDP_ShowError(Title + "\r\n" + "네트워크 오류(" + std::to_string(second.code) + ")" +
                                      "\r" + "잠시후 다시 시도하세요.",
                                  EHttpError(second.message), true, TErrorLib::LibBox);
            }
            // After two failed attempts Text is left untouched.
            return false;
        }
    }

    // When BodyFile is set the memory body stays empty, so this check finds nothing.
    if (CheckMissingPage && UDF_IsMissingPage(ResponseStream)) {
        result = false;
        if (ShowMsg)
            ui().information(
                Title + "\r\n" + "네트워크 오류 또는 페이지 오류" + "\r" + "잠시후 다시 시도하세요.", "");
    }
    Text = zur::trim(ResponseStream);
    return result;
}

bool TWKBTransHttp::UDF_SaveToFile(const std::string& FileName) {
    const int fd = ::open(FileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < ResponseStream.size()) {
        const ssize_t w = ::write(fd, ResponseStream.data() + done, ResponseStream.size() - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(w);
    }
    // Both the flush and the close must succeed for a true result.
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}
