// The e-filing settings of the local machine that the transfers read (time limit, proxy,
// transport choice) and the choice of the proxy with its check against the portal.
#pragma once

#include <string>
#include <string_view>

struct TTransOptions;

// The settings' key under the local machine's root of the emulated registry.
extern const std::string EnvSettingKey;

// Reads a setting: delay_dbopen, delay_webcall, Trans_Proxy_Server, Trans_Proxy_Port,
// Trans_Proxy_Use and ReportImgSaveModeYN are recognised in any case and read under that
// spelling; any other name is read as it stands. delay_dbopen and delay_webcall give
// "00:03:00" and "00:06:00" when empty. A value that cannot be read gives "" after a plain
// box with the reason.
std::string UDF_GetEnvSetting(const std::string& Name);
// Writes a setting under the same names; a failure is ignored. The registry file that holds
// the settings (with the proxy password) is kept readable by its owner only.
void UDP_SetEnvSetting(const std::string& Name, const std::string& Value);

// A time limit "hh:mm:ss" in seconds; Default when the text has another form or gives 0.
long UDF_DelaySeconds(std::string_view Text, long Default);

// A proxy host: a dotted IPv4 address, an IPv6 address (with or without brackets) or a host
// name of letters, digits, '-' and '.'.
bool UDF_IsProxyHost(std::string_view Host);
// A port: digits only, from 1 to 65535.
bool UDF_IsPortNumber(std::string_view Port);

// The browser's ProxyServer value as host and port: "host:port" or "host" (port "80"), or a
// list per protocol ("http=h:p;https=h:p;ftp=...") whose https entry, else http entry, is
// taken. False (nothing usable) for a list without either entry or a host of wrong form.
bool UDF_ParseProxyServer(std::string_view ProxyServer, std::string& Host, std::string& Port);

struct TProxyInfo {
    std::string Host;  // blank: no proxy of our own
    std::string Port = "0";
    std::string User;  // sent only with the stored proxy and its user switch "Y"
    std::string Password;
};

// True when a POST of "p_check=ProxyCheck" to the portal's proxy check through the proxy
// answers 200; any failure gives False.
bool UDF_CheckProxy(const TProxyInfo& Proxy, const TTransOptions& Options);

// The proxy to use: the stored one when Trans_Proxy_Use is "Y" and its host and port have
// the right form (and, with Verify, it passes the portal's check), else the browser's. A
// stored proxy that fails its check is left out for the rest of this run; the stored
// settings are not changed.
TProxyInfo UDP_GetProxyInfo(bool Verify, const TTransOptions& Options);

// Forgets a failed proxy check (a new run).
void UDP_ResetProxyCheck();
