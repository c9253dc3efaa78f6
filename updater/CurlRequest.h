// One HTTPS request through libcurl with the rules every transfer of the updater keeps:
// HTTPS only (also after a redirect), the peer's certificate and host name verified, TLS 1.2
// or later, a time limit on a stalled transfer, and the chosen proxy.
#pragma once

#include <curl/curl.h>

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

    // Runs the request; true when it completed (whatever the status).
    bool perform();
    bool timedOut() const { return code_ == CURLE_OPERATION_TIMEDOUT; }
    long status() const { return status_; }
    // The failure in words ("" after a completed request).
    std::string errorText() const;

private:
    CURL* curl_;
    CURLcode code_ = CURLE_OK;
    long status_ = 0;
    char error_[CURL_ERROR_SIZE] = {};
};
