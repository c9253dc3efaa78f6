// The e-filing settings, the time limit and the choice of the proxy.
#include "tests/updater/UpdaterFixture.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/Registry.h"
#include "tests/updater/TestConnectProxy.h"
#include "updater/TransSettings.h"
#include "updater/WKBTransHttp.h"

namespace {

const std::string BrowserKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

// A port on 127.0.0.1 where nobody listens.
std::string closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof sa;
    ::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
    ::close(fd);
    return std::to_string(ntohs(sa.sin_port));
}

// An empty user stores the credential switch as "N" but still writes the empty ID and password, so
// earlier credentials are overwritten rather than left in place.
void storeProxy(const std::string& host, const std::string& port, const std::string& user = "",
                const std::string& password = "") {
    UDP_SetEnvSetting("Trans_Proxy_Use", "Y");
    UDP_SetEnvSetting("Trans_Proxy_Server", host);
    UDP_SetEnvSetting("Trans_Proxy_Port", port);
    UDP_SetEnvSetting("Trans_Proxy_Server_UserInfo_Use", user.empty() ? "N" : "Y");
    UDP_SetEnvSetting("Trans_Proxy_Server_ID", user);
    UDP_SetEnvSetting("Trans_Proxy_Server_PW", password);
}

// Writes the browser proxy under the current user's Internet Settings key; ProxyEnable must be 1
// alongside the server string for the tests to expect the updater to fall back on it.
void browserProxy(const std::string& server) {
    zur::Registry reg(zur::RegRoot::CurrentUser);
    reg.writeInteger(BrowserKey, "ProxyEnable", 1);
    reg.writeString(BrowserKey, "ProxyServer", server);
}

}  // namespace

TEST(TransSettings, TimeLimitIsReadAsHoursMinutesSeconds) {
    // Each pair is the text and the seconds expected, with 99 as the fallback, e.g. "00:06:00"
    // gives 6*60 = 360. Surrounding blanks are trimmed, but one field, four fields, letters, 61
    // minutes or a zero total all give the fallback.
    const std::pair<const char*, long> cases[] = {
        {"00:06:00", 360}, {"00:00:01", 1},  {"01:00:00", 3600}, {" 00:00:30 ", 30}, {"6", 99},
        {"00:00:00", 99},  {"aa:bb:cc", 99}, {"00:61:00", 99},   {"", 99},           {"00:00:01:00", 99},
    };
    for (const auto& [text, seconds] : cases) EXPECT_EQ(UDF_DelaySeconds(text, 99), seconds) << text;
}

TEST(TransSettings, BrowserProxyServerValue) {
    struct Case {
        const char* value;
        bool usable;
        const char *host, *port;
    };
    // A missing port becomes "80", and from a per-protocol list the http= entry is taken wherever
    // it stands. In the one mixed case shown, https= is taken over http=. Brackets are stripped
    // from an IPv6 host, a bare IPv6 address is kept whole, and every unusable value leaves host
    // "" and port "0".
    const Case cases[] = {
        {"proxy.corp:8080", true, "proxy.corp", "8080"},
        {"10.0.0.1", true, "10.0.0.1", "80"},
        {"http=h:8080;ftp=f:21", true, "h", "8080"},
        {"ftp=f:21;http=h:8080", true, "h", "8080"},
        {"https=s:3128;http=h:8080", true, "s", "3128"},
        {"ftp=f:21", false, "", "0"},
        {"[::1]:3128", true, "::1", "3128"},
        {"fe80::1", true, "fe80::1", "80"},
        {"bad host:80", false, "", "0"},
        {"h:99999", false, "", "0"},
        {"h:0", false, "", "0"},
        {"", false, "", "0"},
    };
    for (const auto& c : cases) {
        std::string host, port;
        EXPECT_EQ(UDF_ParseProxyServer(c.value, host, port), c.usable) << c.value;
        EXPECT_EQ(host, c.host) << c.value;
        EXPECT_EQ(port, c.port) << c.value;
    }
}

TEST(TransSettings, ProxyHostForms) {
    // Bracketed IPv6 is accepted as a host; an incomplete dotted quad, a leading hyphen, an empty
    // label, a blank, a trailing colon or an underscore are not.
    for (const char* ok : {"10.0.0.1", "proxy.corp", "p-1.example.com", "::1", "[2001:db8::1]", "localhost"})
        EXPECT_TRUE(UDF_IsProxyHost(ok)) << ok;
    for (const char* bad : {"", "256.1.1.1", "10.0.0", "-a.b", "a..b", "a b", "a:b:", "a_b"})
        EXPECT_FALSE(UDF_IsProxyHost(bad)) << bad;
}

// Defaults are returned for settings never written, and names match in any case. Only the one
// written setting appears under EnvSettingKey, stored lower-cased, so reading a default does not
// store it.
TEST_F(UpdaterTest, SettingsAreNamedWithoutRegardToCaseAndHaveDefaults) {
    EXPECT_EQ(UDF_GetEnvSetting("delay_webcall"), "00:06:00");
    EXPECT_EQ(UDF_GetEnvSetting("Delay_DBOpen"), "00:03:00");
    UDP_SetEnvSetting("DELAY_WEBCALL", "00:00:05");
    EXPECT_EQ(UDF_GetEnvSetting("delay_webcall"), "00:00:05");
    EXPECT_EQ(zur::Registry(zur::RegRoot::LocalMachine).valueNames(EnvSettingKey),
              std::vector<std::string>{"delay_webcall"});
}

TEST_F(UpdaterTest, StoredProxyOfWrongFormGivesWayToTheBrowserProxy) {
    browserProxy("http=b.example:8080");
    // Incomplete IPv4, an empty port and a non-numeric port each make the stored proxy unusable.
    // Trans_Proxy_Use stays "Y", so the stored setting is passed over, not switched off.
    for (const auto& [host, port] : {std::pair{"10.0.0", "3128"}, {"10.0.0.1", ""}, {"10.0.0.1", "x1"}}) {
        storeProxy(host, port);
        const TProxyInfo p = UDP_GetProxyInfo(true, options().Trans);
        EXPECT_EQ(p.Host, "b.example") << host << ":" << port;
        EXPECT_EQ(p.Port, "8080");
        EXPECT_EQ(UDF_GetEnvSetting("Trans_Proxy_Use"), "Y");
    }
}

TEST_F(UpdaterTest, FailedProxyCheckLeavesTheStoredProxyOutForThisRunOnly) {
    browserProxy("b.example:8080");
    // The stored proxy points at a closed port, so its check fails. The browser proxy is then
    // returned whichever flag is passed, and none of the stored settings are cleared.
    storeProxy("127.0.0.1", closedPort(), "agent", "s3cret");
    UDP_ResetProxyCheck();
    EXPECT_EQ(UDP_GetProxyInfo(true, options().Trans).Host, "b.example");
    EXPECT_EQ(UDP_GetProxyInfo(false, options().Trans).Host, "b.example");
    EXPECT_EQ(UDF_GetEnvSetting("Trans_Proxy_Use"), "Y");
    EXPECT_EQ(UDF_GetEnvSetting("Trans_Proxy_Server_UserInfo_Use"), "Y");

    UDP_ResetProxyCheck();  // the next run tries it again
    // After the reset, false returns the stored proxy with its credentials even though its port is
    // still closed. The failed result was therefore held only until the reset.
    const TProxyInfo p = UDP_GetProxyInfo(false, options().Trans);
    EXPECT_EQ(p.Host, "127.0.0.1");
    EXPECT_EQ(p.User, "agent");
    EXPECT_EQ(p.Password, "s3cret");
}

TEST_F(UpdaterTest, ProxyPasswordIsKeptInAFileOnlyItsOwnerReads) {
    storeProxy("127.0.0.1", "3128", "agent", "s3cret");
    const auto file = zur::Registry::fileOf(zur::RegRoot::LocalMachine);
    // The mask with perms::all drops the set-id and sticky bits before comparing with 0600.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms(0600));
    fs::permissions(file, fs::perms(0644));  // written by another program
    // Reading the proxy info puts the file back to owner-only access after another program widened
    // it.
    UDP_GetProxyInfo(false, options().Trans);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms(0600));
}

TEST_F(UpdaterTest, StoredProxyThatPassesItsCheckCarriesTheTransfer) {
    TestConnectProxy proxy;
    storeProxy("127.0.0.1", std::to_string(proxy.port()), "agent", "s3cret");
    // The check URL is registered with its query string, since the server matches the path as
    // sent.
    server.put("/htm/proxy_check.html?p_check=ProxyCheck", "ok");
    server.put("/files/a", "body");
    UDP_ResetProxyCheck();
    TWKBTransHttp trans(options().Trans);
    trans.UDP_SetTitle("T");
    std::string text;
    ASSERT_TRUE(trans.UDF_HttpGet(server.url("/files/a"), text));
    EXPECT_EQ(text, "body");
    // Both the proxy check and the transfer go through CONNECT tunnels of the test proxy, and the
    // expected Authorization header is Basic.
    EXPECT_EQ(proxy.tunnels(), 2);  // the check and the transfer
    EXPECT_EQ(proxy.lastAuthorization(), "Basic YWdlbnQ6czNjcmV0");
    const std::string log = readFile(root.root() / "WKBTrans.log");
    // The success line names the proxy and the ID, while the next check makes sure the password
    // never reaches the log.
    EXPECT_NE(log.find("T\r\n1차 Get 성공 (Proxy Info : 127.0.0.1:" + std::to_string(proxy.port()) +
                       ", ID:agent)\r\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("s3cret"), std::string::npos);
}
