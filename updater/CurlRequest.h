// One HTTPS request through libcurl with the rules every transfer of the updater keeps:
// HTTPS only (also after a redirect), the peer's certificate and host name verified, TLS 1.2
// or later, a time limit on a stalled transfer, a minimum rate once the answer flows, and the
// chosen proxy.
#pragma once

#include <curl/curl.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "updater/TransSettings.h"

// How the transfers of a run reach the server.
struct TTransOptions {
    // Trust anchors in PEM form; empty: the system's certificate store.
    std::string CAFile;
    // The portal's proxy check; a request through a stored proxy is sent here first.
    std::string ProxyCheckURL = "https://nurilo.daonone.example/htm/proxy_check.html?p_check=ProxyCheck";
    // Folder of the transfer log; empty: the program's folder.
    std::string LogDir;
    // Once the answer has begun, every window of this many seconds must bring at least
    // MinRateBytes bytes per second, so that a server that drips its answer cannot hold
    // the run without end; with the one retry of a transfer, such a server ends the run in
    // about half a minute. The silence before the answer is the stall setting's.
    long RateWindowSeconds = 15;
    long MinRateBytes = 1024;
};

class TCurlRequest {
public:
    TCurlRequest(const std::string& URL, const TTransOptions& Options);
    ~TCurlRequest();
    TCurlRequest(const TCurlRequest&) = delete;
    TCurlRequest& operator=(const TCurlRequest&) = delete;

    CURL* handle() const { return curl_; }
    // The request goes through this proxy (none when its host is blank; the environment's
    // https_proxy and no_proxy then apply).
    void setProxy(const TProxyInfo& Proxy);
    // A transfer (or connection) that moves no byte for this many seconds ends as timed out.
    void setStallSeconds(long Seconds);

    // Called during the transfer with the body bytes received and expected (0 while unknown);
    // returning false ends the transfer.
    void setProgress(std::function<bool(int64_t Received, int64_t Total)> Progress) {
        progress_ = std::move(Progress);
    }

    // Runs the request; true when it completed (whatever the status).
    bool perform();
    // The transfer stalled, or flowed below the minimum rate.
    bool timedOut() const { return code_ == CURLE_OPERATION_TIMEDOUT || tooSlow_; }
    CURLcode code() const { return code_; }
    long status() const { return status_; }
    // The failure in words ("" after a completed request).
    std::string errorText() const;

private:
    static int onProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t);

    CURL* curl_;
    std::function<bool(int64_t, int64_t)> progress_;
    long windowSeconds_, minRate_;
    bool flowing_ = false, tooSlow_ = false;
    std::chrono::steady_clock::time_point windowStart_;
    int64_t windowBytes_ = 0;
    CURLcode code_ = CURLE_OK;
    long status_ = 0;
    char error_[CURL_ERROR_SIZE] = {};
};
