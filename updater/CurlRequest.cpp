// libcurl request with the updater's transport rules.
#include "updater/CurlRequest.h"

#include <mutex>
#include <stdexcept>

#include "platform/Errors.h"

namespace {

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

TCurlRequest::TCurlRequest(const std::string& URL, const TTransOptions& Options) {
    globalInit();
    curl_ = curl_easy_init();
    if (!curl_) throw zur::Error("HTTP 연결을 준비하지 못했습니다.");
    curl_easy_setopt(curl_, CURLOPT_URL, URL.c_str());
    curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl_, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl_, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, error_);
    curl_easy_setopt(curl_, CURLOPT_USERAGENT, "verfetch");
    if (!Options.CAFile.empty()) curl_easy_setopt(curl_, CURLOPT_CAINFO, Options.CAFile.c_str());
}

TCurlRequest::~TCurlRequest() { curl_easy_cleanup(curl_); }

void TCurlRequest::setProxy(const TProxyInfo& Proxy) {
    if (Proxy.Host.empty()) return;
    const bool v6 = Proxy.Host.find(':') != std::string::npos;
    const std::string url = "http://" + (v6 ? "[" + Proxy.Host + "]" : Proxy.Host) + ":" + Proxy.Port;
    curl_easy_setopt(curl_, CURLOPT_PROXY, url.c_str());
    if (!Proxy.User.empty()) {
        curl_easy_setopt(curl_, CURLOPT_PROXYUSERNAME, Proxy.User.c_str());
        curl_easy_setopt(curl_, CURLOPT_PROXYPASSWORD, Proxy.Password.c_str());
    }
}

void TCurlRequest::setStallSeconds(long Seconds) {
    curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT, Seconds);
    curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_TIME, Seconds);
}

bool TCurlRequest::perform() {
    error_[0] = '\0';
    status_ = 0;
    code_ = curl_easy_perform(curl_);
    curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status_);
    return code_ == CURLE_OK;
}

std::string TCurlRequest::errorText() const {
    if (code_ == CURLE_OK) return "";
    return error_[0] ? std::string(error_) : std::string(curl_easy_strerror(code_));
}
