// libcurl request with the updater's transport rules.
#include "updater/CurlRequest.h"

#include <mutex>
#include <stdexcept>

#include "platform/Errors.h"

namespace {

// call_once runs curl_global_init once per process, even when several threads make the first
// request at once; its result is not checked.
void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

TCurlRequest::TCurlRequest(const std::string& URL, const TTransOptions& Options)
    : windowSeconds_(Options.RateWindowSeconds), minRate_(Options.MinRateBytes) {
    globalInit();
    curl_ = curl_easy_init();
    if (!curl_) throw zur::Error("HTTP 연결을 준비하지 못했습니다.");
    curl_easy_setopt(curl_, CURLOPT_URL, URL.c_str());
    // Only HTTPS is allowed, for the first request and for any redirect.
    curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // Redirects are not followed at all, so a 3xx answer is returned to the caller as its status.
    curl_easy_setopt(curl_, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl_, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
    // The buffer is a member, so it lives as long as the handle that writes into it.
    curl_easy_setopt(curl_, CURLOPT_ERRORBUFFER, error_);
    curl_easy_setopt(curl_, CURLOPT_USERAGENT, "verfetch");
    if (!Options.CAFile.empty()) curl_easy_setopt(curl_, CURLOPT_CAINFO, Options.CAFile.c_str());
    // libcurl calls the transfer-info callback only when progress is enabled.
    curl_easy_setopt(curl_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl_, CURLOPT_XFERINFOFUNCTION, onProgress);
    // The callback receives this object's address, so the object must stay in place; copying is
    // deleted for that reason.
    curl_easy_setopt(curl_, CURLOPT_XFERINFODATA, this);
}

TCurlRequest::~TCurlRequest() { curl_easy_cleanup(curl_); }

void TCurlRequest::setProxy(const TProxyInfo& Proxy) {
    if (Proxy.Host.empty()) return;
    const bool v6 = Proxy.Host.find(':') != std::string::npos;
    const std::string url = "http://" + (v6 ? "[" + Proxy.Host + "]" : Proxy.Host) + ":" + Proxy.Port;
    curl_easy_setopt(curl_, CURLOPT_PROXY, url.c_str());
    // Credentials are set only when a user name is given; the password may be empty.
    if (!Proxy.User.empty()) {
        curl_easy_setopt(curl_, CURLOPT_PROXYUSERNAME, Proxy.User.c_str());
        curl_easy_setopt(curl_, CURLOPT_PROXYPASSWORD, Proxy.Password.c_str());
    }
}

void TCurlRequest::setStallSeconds(long Seconds) {
    // The same Seconds limits the connection and the transfer speed. A transfer that stays below 1
    // byte/s for that long ends with CURLE_OPERATION_TIMEDOUT.
    curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT, Seconds);
    curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_TIME, Seconds);
}

// Called about once a second and whenever data arrives. The rate is measured over whole
// windows from the first byte of the answer (its header included), so that a small file sent
// at once is never judged, and a dripping header counts as dripping.
int TCurlRequest::onProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* r = static_cast<TCurlRequest*>(self);
    // The caller's callback comes first. A nonzero return makes libcurl abort with
    // CURLE_ABORTED_BY_CALLBACK, and tooSlow_ stays false.
    if (r->progress_ && !r->progress_(now, total)) return 1;
    // The rate check is off when either setting is 0 or below.
    if (r->windowSeconds_ <= 0 || r->minRate_ <= 0) return 0;
    long header = 0;
    curl_easy_getinfo(r->curl_, CURLINFO_HEADER_SIZE, &header);
    // Header bytes are counted together with the body bytes, so an answer that drips only its
    // header is also measured.
    const int64_t received = static_cast<int64_t>(now) + header;
    const auto clock = std::chrono::steady_clock::now();
    if (!r->flowing_) {
        // The first window opens at the first byte. windowBytes_ is set to 0, so bytes that
        // arrived before this call also count toward the first window.
        if (received == 0) return 0;
        r->flowing_ = true;
        r->windowStart_ = clock;
        r->windowBytes_ = 0;
        return 0;
    }
    if (clock - r->windowStart_ < std::chrono::seconds(r->windowSeconds_)) return 0;
    // With 15 s windows and 1024 B/s, at least 15360 bytes must arrive per window. The window is
    // judged only after at least 15 s have passed, which may be somewhat longer, since the
    // callback runs about once a second.
    if (received - r->windowBytes_ < static_cast<int64_t>(r->minRate_) * r->windowSeconds_) {
        r->tooSlow_ = true;
        return 1;
    }
    // The next window starts at this check, with the bytes counted so far as its base.
    r->windowStart_ = clock;
    r->windowBytes_ = received;
    return 0;
}

bool TCurlRequest::perform() {
    // The run's state is reset here, so the same request can be performed again.
    error_[0] = '\0';
    status_ = 0;
    flowing_ = tooSlow_ = false;
    code_ = curl_easy_perform(curl_);
    // The status is read even after a failure, and stays 0 when no answer arrived.
    curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status_);
    return code_ == CURLE_OK;
}

std::string TCurlRequest::errorText() const {
    if (code_ == CURLE_OK) return "";
    // libcurl's detailed message is preferred; the generic text for the code is used only when the
    // buffer is empty.
    return error_[0] ? std::string(error_) : std::string(curl_easy_strerror(code_));
}
