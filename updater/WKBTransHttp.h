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
    // Writes the body of the last GET to FileName and flushes it to the disk; False on any
    // failure.
    bool UDF_SaveToFile(const std::string& FileName);
    void UDP_SetTitle(const std::string& Text) { Title = Text; }
    // Appends one time-stamped entry; a failure to write loses the entry silently.
    void UDP_WriteLog(const std::string& Msg);
    // The folder of the program file, or the root when it cannot be found.
    static std::string UDF_GetLogDir();

    bool ShowMsg = true;
    // Progress of the running attempt: bytes received and expected (0 while unknown).
    std::function<void(int64_t Received, int64_t Total)> Gauge;
    // A body longer than this many bytes ends the attempt as failed (0: no limit).
    int64_t MaxSize = 0;
    // The last attempt of the last GET ended because the transfer stalled.
    bool TimedOut = false;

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
