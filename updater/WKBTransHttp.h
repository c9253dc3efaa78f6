// One HTTPS GET of an address into memory, tried a second time when the first attempt fails,
// through the proxy of the settings, with each attempt recorded in the transfer log
// WKBTrans.log.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "updater/CurlRequest.h"
#include "updater/TransSettings.h"

class TWKBTransHttp {
public:
    // Starts the log, chooses the proxy (checking a stored one against the portal) and reads
    // the transport setting TransTP.
    explicit TWKBTransHttp(const TTransOptions& Options);

    // One GET. True when an attempt got status 200 with a body that is not the server's
    // missing-file page; Text then receives the body trimmed of blanks and line breaks (also
    // for the missing-file page). With ShowMsg a failure is explained in a box.
    bool UDF_HttpGet(const std::string& URL, std::string& Text);
    // Writes the body of the last GET (held in memory) to FileName and flushes it to the disk;
    // False on any failure.
    bool UDF_SaveToFile(const std::string& FileName);
    void UDP_SetTitle(const std::string& Text) { Title = Text; }
    // Appends one time-stamped entry; a failure to write loses the entry silently.
    void UDP_WriteLog(const std::string& Msg);
    // The folder of the program file, or the root when it cannot be found.
    static std::string UDF_GetLogDir();

    bool ShowMsg = true;
    // Progress of the running attempt: bytes received and expected (0 while unknown).
    std::function<void(int64_t Received, int64_t Total)> Gauge;
    // The first byte beyond this many ends the attempt as failed (negative: no limit; 0: only
    // an empty body).
    int64_t MaxSize = -1;
    // When set, the body goes into this file as it arrives (created with mode 0600, emptied
    // at each attempt, flushed to the disk at the end) instead of into memory.
    std::string BodyFile;
    // Whether a body holding the server's missing-file page counts as a failure. A caller
    // that checks the body against a signed digest or signature turns it off: a verified
    // file cannot be that page.
    bool CheckMissingPage = true;
    // The last attempt of the last GET ended because the transfer stalled or crawled.
    bool TimedOut = false;
    // The last attempt of the last GET ended because the body went beyond MaxSize.
    bool TooLarge = false;
    // The errno of a failed write into BodyFile in the last attempt (0: none).
    int WriteErrno = 0;

    // Whether a body is the server's missing-file page (in UTF-8 or CP949).
    static bool UDF_IsMissingPage(const std::string& Body);

    const std::string& body() const { return ResponseStream; }
    const TProxyInfo& proxy() const { return Proxy; }

private:
    struct Attempt {
        bool ok = false;
        long code = 0;
        std::string className;
        std::string message;
    };
    Attempt UDF_Attempt(const std::string& URL);
    void UDP_StartLog();
    std::string UDF_ProxyText() const;

    TTransOptions Options;
    std::string LogDir;
    std::string Title;
    TProxyInfo Proxy;
    int TransTP = 0;
    std::string ResponseStream;
};
