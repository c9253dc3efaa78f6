// E-filing settings and the proxy choice.
#include "updater/TransSettings.h"

#include <arpa/inet.h>
#include <sys/stat.h>

#include <array>
#include <cstdint>

#include "base/LibBox.h"
#include "base/UserInterface.h"
#include "platform/Registry.h"
#include "platform/Text.h"
#include "updater/CurlRequest.h"

const std::string EnvSettingKey = "\\SOFTWARE\\다온원\\전자신고작성\\";

namespace {

// Read from the current user's root, unlike the settings, which live under the local machine's
// root; browserProxy takes only its ProxyEnable and ProxyServer values.
const std::string BrowserKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

// A stored proxy that failed the portal's check in this run.
bool storedProxyFailed = false;

// The name a setting is kept under.
std::string valueName(const std::string& Name) {
    // The recognised names, each in its stored spelling. Any case of one of them maps to that
    // spelling, so "TRANS_PROXY_USE" and "trans_proxy_use" read the same value. Names outside the
    // list, such as "TransTP", pass through unchanged.
    static constexpr std::array<const char*, 6> known = {"delay_dbopen",       "delay_webcall",
                                                         "Trans_Proxy_Server", "Trans_Proxy_Port",
                                                         "Trans_Proxy_Use",    "ReportImgSaveModeYN"};
    for (const char* k : known)
        if (zur::equalsNoCase(Name, k)) return k;
    return Name;
}

// The file holds the proxy password: nobody but its owner may read it.
void keepPrivate() {
    // Only the group and other permission bits (077) are tested. The file is changed to 0600 only
    // when one of them is set. A failed stat leaves the mode as it is.
    const std::string file = zur::Registry::fileOf(zur::RegRoot::LocalMachine).string();
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && (st.st_mode & 077) != 0) ::chmod(file.c_str(), 0600);
}

bool isIPv4(std::string_view s) {
    in_addr a{};
    return inet_pton(AF_INET, std::string(s).c_str(), &a) == 1;
}

bool isIPv6(std::string_view s) {
    in6_addr a{};
    return inet_pton(AF_INET6, std::string(s).c_str(), &a) == 1;
}

// Labels of letters, digits and inner hyphens; the last one not all digits, so that a
// dotted number that is no IPv4 address ("10.0.0", "256.1.1.1") is not taken for a name.
bool isHostName(std::string_view s) {
    // 253 bytes is the DNS limit for a whole name, and 63 (checked below) is the limit for one
    // label.
    if (s.empty() || s.size() > 253) return false;
    size_t label = 0;
    bool digitsOnly = true;
    // Starting as '.' means a leading '.' is caught as an empty label, and a leading '-' is caught
    // by the label == 0 test below.
    char prev = '.';
    for (char c : s) {
        const bool digit = c >= '0' && c <= '9';
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (c == '.') {
            // An empty label ("a..b") or a label that ends in '-' ("a-.b") is refused at the dot
            // that closes it.
            if (label == 0 || prev == '-') return false;
            label = 0;
            digitsOnly = true;
        } else if (digit || letter || c == '-') {
            if (c == '-' && label == 0) return false;
            if (++label > 63) return false;
            digitsOnly = digitsOnly && digit;
        } else {
            return false;
        }
        prev = c;
    }
    // The last label must be non-empty, must not end in '-' and must hold a letter. So "host." and
    // "10.0.0" are refused, while "a1.example" is accepted.
    return label > 0 && prev != '-' && !digitsOnly;
}

// "host:port", "[v6]:port", "host" or a bare IPv6 address as host and port ("80" when none).
bool splitHostPort(std::string_view text, std::string& host, std::string& port) {
    std::string_view h = text, p;
    // "[::1]:8080" gives host "::1" and port "8080". "[::1]" alone gives port "80". Any text after
    // ']' other than ':' fails.
    if (!text.empty() && text.front() == '[') {
        const size_t close = text.find(']');
        if (close == std::string_view::npos) return false;
        h = text.substr(1, close - 1);
        std::string_view rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return false;
            p = rest.substr(1);
        }
    } else if (text.find(':') != text.rfind(':')) {
        h = text;  // a bare IPv6 address
    } else if (const size_t colon = text.find(':'); colon != std::string_view::npos) {
        h = text.substr(0, colon);
        p = text.substr(colon + 1);
    }
    host = zur::trim(h);
    // The host is returned without brackets; UDF_IsProxyHost also accepts a bare IPv6 address.
    port = p.empty() ? "80" : zur::trim(p);
    return UDF_IsProxyHost(host) && UDF_IsPortNumber(port);
}

// Returns a blank host, and port "0", when the browser proxy is switched off or missing, when
// ProxyServer does not parse, or when the registry raises. User and Password are always left
// blank.
TProxyInfo browserProxy() {
    TProxyInfo none;
    try {
        zur::Registry reg(zur::RegRoot::CurrentUser);
        if (!reg.valueExists(BrowserKey, "ProxyEnable") || reg.readInteger(BrowserKey, "ProxyEnable") != 1)
            return none;
        TProxyInfo p;
        if (!UDF_ParseProxyServer(reg.readString(BrowserKey, "ProxyServer"), p.Host, p.Port)) return none;
        return p;
    } catch (...) {
        return none;
    }
}

}  // namespace

std::string UDF_GetEnvSetting(const std::string& Name) {
    const std::string name = valueName(Name);
    std::string value;
    try {
        // A read error shows its reason in a box and then counts as an empty value. The two delay
        // defaults below still apply after it.
        value = zur::Registry(zur::RegRoot::LocalMachine).readString(EnvSettingKey, name);
    } catch (const std::exception& E) {
        ui().information(E.what(), "");
        value.clear();
    }
    if (value.empty() && name == "delay_dbopen") return "00:03:00";
    if (value.empty() && name == "delay_webcall") return "00:06:00";
    return value;
}

void UDP_SetEnvSetting(const std::string& Name, const std::string& Value) {
    UDF_RegWriteString(TRegRoot::LocalMachine, EnvSettingKey, valueName(Name), Value);
    keepPrivate();
}

// Example: "00:06:00" gives parts {0, 6, 0}, so 0*3600 + 6*60 + 0 = 360. "1:2" (only two parts),
// "::" (an empty part), "0:60:00" (minutes over 59), "12345:00:00" (a fifth digit) and "00:00:00"
// (zero) all give Default.
long UDF_DelaySeconds(std::string_view Text, long Default) {
    const std::string t = zur::trim(Text);
    long parts[3] = {};
    size_t part = 0, digits = 0;
    for (char c : t) {
        if (c == ':') {
            if (digits == 0 || ++part > 2) return Default;
            digits = 0;
        } else if (c >= '0' && c <= '9' && digits < 4) {
            parts[part] = parts[part] * 10 + (c - '0');
            ++digits;
        } else {
            return Default;
        }
    }
    if (part != 2 || digits == 0 || parts[1] > 59 || parts[2] > 59) return Default;
    const long seconds = parts[0] * 3600 + parts[1] * 60 + parts[2];
    return seconds > 0 ? seconds : Default;
}

bool UDF_IsProxyHost(std::string_view Host) {
    if (Host.size() > 2 && Host.front() == '[' && Host.back() == ']')
        return isIPv6(Host.substr(1, Host.size() - 2));
    return isIPv4(Host) || isIPv6(Host) || isHostName(Host);
}

bool UDF_IsPortNumber(std::string_view Port) {
    if (Port.empty() || Port.size() > 5) return false;
    long n = 0;
    for (char c : Port) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= 65535;
}

bool UDF_ParseProxyServer(std::string_view ProxyServer, std::string& Host, std::string& Port) {
    Host.clear();
    Port = std::string(1, '0');  // built apart: g++ 12 misreads an assignment of the literal (-Wrestrict)
    std::string_view text = ProxyServer;
    if (text.find('=') != std::string_view::npos) {
        // A list per protocol: the address of the https entry, else of the http entry.
        const std::string lower = zur::lowerAscii(text);
        size_t at = std::string::npos;
        for (std::string_view key : {"https=", "http="}) {
            for (size_t from = 0; at == std::string::npos;) {
                const size_t k = lower.find(key, from);
                if (k == std::string::npos) break;
                // A key counts only at the start of the value or after ';' or ' '. For
                // "http=a:1;https=b:2", "https=" is found at 9 after ';', so the text becomes
                // "b:2" once it is cut at the next ';'.
                if (k == 0 || lower[k - 1] == ';' || lower[k - 1] == ' ') at = k + key.size();
                from = k + 1;
            }
            if (at != std::string::npos) break;
        }
        if (at == std::string::npos) return false;
        text = text.substr(at);
        text = text.substr(0, text.find(';'));
    }
    const std::string t = zur::trim(text);
    if (t.empty()) return false;
    std::string h, p;
    if (!splitHostPort(t, h, p)) return false;
    Host = h;
    Port = p;
    return true;
}

bool UDF_CheckProxy(const TProxyInfo& Proxy, const TTransOptions& Options) {
    try {
        TCurlRequest req(Options.ProxyCheckURL, Options);
        // Static storage keeps the body alive for the whole perform, because libcurl reads
        // POSTFIELDS from this pointer without copying it.
        static const char body[] = "p_check=ProxyCheck";
        curl_easy_setopt(req.handle(), CURLOPT_POSTFIELDS, body);
        curl_easy_setopt(req.handle(), CURLOPT_POSTFIELDSIZE, static_cast<long>(sizeof body - 1));
        // The answer is thrown away. Returning the full size keeps libcurl from treating the chunk
        // as a write error. Only the status decides the check.
        curl_easy_setopt(
            req.handle(), CURLOPT_WRITEFUNCTION,
            +[](char*, size_t size, size_t n, void*) -> size_t { return size * n; });
        req.setProxy(Proxy);
        // 360 seconds is the same six minutes as the "00:06:00" default of delay_webcall.
        req.setStallSeconds(UDF_DelaySeconds(UDF_GetEnvSetting("delay_webcall"), 360));
        return req.perform() && req.status() == 200;
    } catch (...) {
        return false;
    }
}

TProxyInfo UDP_GetProxyInfo(bool Verify, const TTransOptions& Options) {
    if (zur::upperAscii(UDF_GetEnvSetting("Trans_Proxy_Use")) == "Y" && !storedProxyFailed) {
        TProxyInfo stored;
        stored.Host = zur::trim(UDF_GetEnvSetting("Trans_Proxy_Server"));
        stored.Port = zur::trim(UDF_GetEnvSetting("Trans_Proxy_Port"));
        // A stored "[::1]" loses its brackets so that the host has the form later used by the
        // request.
        if (stored.Host.size() > 2 && stored.Host.front() == '[' && stored.Host.back() == ']')
            stored.Host = stored.Host.substr(1, stored.Host.size() - 2);
        if (zur::upperAscii(UDF_GetEnvSetting("Trans_Proxy_Server_UserInfo_Use")) == "Y") {
            // The file is tightened before the stored password is read from it.
            keepPrivate();
            stored.User = UDF_GetEnvSetting("Trans_Proxy_Server_ID");
            stored.Password = UDF_GetEnvSetting("Trans_Proxy_Server_PW");
        }
        if (UDF_IsProxyHost(stored.Host) && UDF_IsPortNumber(stored.Port)) {
            if (!Verify || UDF_CheckProxy(stored, Options)) return stored;
            // Set only when a well-formed stored proxy fails the portal check. A malformed one
            // falls through to the browser proxy without marking anything.
            storedProxyFailed = true;
        }
    }
    return browserProxy();
}

void UDP_ResetProxyCheck() { storedProxyFailed = false; }
