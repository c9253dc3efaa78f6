// Fuzz target: the texts the updater takes from the network and the settings. The first
// byte chooses what the rest is:
//   'S'  a server configuration file, signed here with the target's own key: the signature
//        must hold for exactly these bytes, and the delivered files read from it must have
//        a bare name, a digest, a size and a version newer than the installed one, and
//        their versions must survive the local configuration file unchanged;
//   'V'  a configuration file, NUL, a signature text: a signature that holds must be the
//        signature of these bytes;
//   any other: lines of texts, each tried as a version (an order), a file name, a digest, a
//        size, a time limit and a proxy.
// A broken rule stops the fuzzer.
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/Text.h"
#include "updater/ReleaseCheck.h"
#include "updater/TransSettings.h"

namespace fs = std::filesystem;

namespace {

struct TKeys {
    std::string privatePem, publicPem;
    fs::path dir;

    TKeys()
    {
        EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
        BIO* priv = BIO_new(BIO_s_mem());
        BIO* pub = BIO_new(BIO_s_mem());
        PEM_write_bio_PrivateKey(priv, key, nullptr, nullptr, 0, nullptr, nullptr);
        PEM_write_bio_PUBKEY(pub, key);
        char* data = nullptr;
        long n = BIO_get_mem_data(priv, &data);
        privatePem.assign(data, static_cast<size_t>(n));
        n = BIO_get_mem_data(pub, &data);
        publicPem.assign(data, static_cast<size_t>(n));
        BIO_free(priv);
        BIO_free(pub);
        EVP_PKEY_free(key);
        char tmpl[] = "/tmp/zur-fuzz-updater-XXXXXX";
        if (!::mkdtemp(tmpl))
            fuzzFail("cannot make a folder", "");
        dir = tmpl;
    }
    ~TKeys()
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

int sign(int v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

bool numeric(const std::string& v) { return !v.empty() && v.find_first_not_of("0123456789.") == std::string::npos; }

// The bytes of a base64 text, each group of four giving three bytes, padding dropping them.
std::string decode64(std::string_view t)
{
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        return c == '+' ? 62 : c == '/' ? 63 : -1;
    };
    std::string out;
    for (size_t i = 0; i + 4 <= t.size(); i += 4) {
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            v[k] = t[i + k] == '=' ? (++pad, 0) : value(t[i + k]);
            if (v[k] < 0)
                return "";
        }
        const unsigned n = unsigned(v[0]) << 18 | unsigned(v[1]) << 12 | unsigned(v[2]) << 6 | unsigned(v[3]);
        out += char(n >> 16);
        if (pad < 2)
            out += char(n >> 8 & 0xFF);
        if (pad < 1)
            out += char(n & 0xFF);
    }
    return out;
}

void writeAll(const fs::path& p, std::string_view bytes)
{
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out)
        fuzzFail("cannot write " + p.string(), bytes);
}

// The installed versions the delivered files are compared with.
const char* const LocalConfig = "[Agent]\nversion=1.0\n[SW]\nversion1=5.9\nversion2=1.0\nversion3=\n";

void signedConfig(const TKeys& keys, std::string_view config, std::string_view input)
{
    const std::string sig = UDF_SignRelease(config, keys.privatePem);
    if (!UDF_VerifyRelease(config, sig, keys.publicPem) || !UDF_VerifyRelease(config, sig + "\n", keys.publicPem))
        fuzzFail("the signature of a file does not hold for it", input);
    for (size_t at : {size_t(0), config.size() / 2, config.size() ? config.size() - 1 : 0}) {
        std::string other(config);
        if (other.empty())
            other = "x";
        else
            other[at] = char(other[at] ^ 0x01);
        if (UDF_VerifyRelease(other, sig, keys.publicPem))
            fuzzFail("a signature holds for other bytes", input);
    }
    if (UDF_VerifyRelease(std::string(config) + "\n", sig, keys.publicPem))
        fuzzFail("a signature holds for a longer file", input);

    const fs::path serverFile = keys.dir / "server.ini", localFile = keys.dir / "local.ini";
    writeAll(serverFile, config);
    writeAll(localFile, LocalConfig);
    const zur::IniFile server(serverFile.string());
    zur::IniFile local(localFile.string());
    try {
        // The list as the update run reads it: numbered from 1 to the first empty version.
        for (int n = 1; n < 1000; ++n) {
            const std::string k = std::to_string(n);
            const std::string version = server.readString("SW", "version" + k, "");
            if (version.empty())
                break;
            if (UDF_CompareVersion(local.readString("SW", "version" + k, ""), version) >= 0)
                continue;
            const std::string name = server.readString("SW", "filename" + k, "");
            const std::string sha = zur::lowerAscii(zur::trim(server.readString("SW", "sha256" + k, "")));
            long long size = -1;
            const bool sizeOk = UDF_ParseSizeText(zur::trim(server.readString("SW", "size" + k, "")), size);
            if (!UDF_IsBareFileName(name) || !UDF_IsSha256Text(sha) || !sizeOk)
                continue;
            if (size < 0)
                fuzzFail("a delivered file of negative size", input);
            if (name.find_first_of("/\\:") != std::string::npos || name[0] == '.')
                fuzzFail("a delivered file outside the install folder: " + name, input);
            // The new version goes into the local configuration and must read back as it
            // stands, or the next run compares another version.
            local.writeString("SW", "version" + k, version);
            if (local.readString("SW", "version" + k, "") != version)
                fuzzFail("the version " + version + " reads back as " + local.readString("SW", "version" + k, ""),
                         input);
            if (UDF_CompareVersion(local.readString("SW", "version" + k, ""), version) != 0)
                fuzzFail("an installed version is older than itself", input);
        }
    } catch (const zur::Error&) {
        // A text the configuration file cannot hold: the run says so and installs nothing.
    }
}

void givenSignature(const TKeys& keys, std::string_view rest, std::string_view input)
{
    const size_t nul = rest.find('\0');
    const std::string_view config = rest.substr(0, nul);
    const std::string_view sigText = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
    if (!UDF_VerifyRelease(config, sigText, keys.publicPem))
        return;
    const std::string mine = UDF_SignRelease(config, keys.privatePem);
    if (decode64(zur::trim(sigText)) != decode64(mine))
        fuzzFail("a signature that is not the file's holds", input);
}

void texts(std::string_view rest, std::string_view input)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i <= rest.size(); ++i)
        if (i == rest.size() || rest[i] == '\n') {
            lines.emplace_back(rest.substr(start, i - start));
            start = i + 1;
        }
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& t = lines[i];
        // Versions: an order.
        if (UDF_CompareVersion(t, t) != 0)
            fuzzFail("a version differs from itself: " + t, input);
        for (size_t j = 0; j < lines.size() && j < 8; ++j) {
            const int ab = sign(UDF_CompareVersion(t, lines[j]));
            if (ab != -sign(UDF_CompareVersion(lines[j], t)))
                fuzzFail("versions compare both ways alike: " + t + " / " + lines[j], input);
            // Versions of digits and dots are in the order of their numbers. (A part that
            // mixes digits with other characters is compared as text, against a part of
            // digits too: such versions need not be in one order, and the update compares
            // only two at a time.)
            for (size_t k = 0; k < lines.size() && k < 8; ++k)
                if (numeric(t) && numeric(lines[j]) && numeric(lines[k]) && ab <= 0 &&
                    UDF_CompareVersion(lines[j], lines[k]) <= 0 && UDF_CompareVersion(t, lines[k]) > 0)
                    fuzzFail("versions out of order: " + t + " / " + lines[j] + " / " + lines[k], input);
        }
        // File names: a bare name never leaves the folder, and its address form is exact.
        if (UDF_IsBareFileName(t) &&
            (t.empty() || t[0] == '.' || t.find_first_of("/\\:") != std::string::npos || t.size() > 255))
            fuzzFail("a bare name that is not one: " + t, input);
        const std::string enc = UDF_EncodeName(t);
        std::string back;
        for (size_t p = 0; p < enc.size(); ++p) {
            const char c = enc[p];
            if (c == '%' && p + 2 < enc.size() + 0 && std::isxdigit(static_cast<unsigned char>(enc[p + 1])) &&
                std::isxdigit(static_cast<unsigned char>(enc[p + 2]))) {
                back += char(std::stoi(enc.substr(p + 1, 2), nullptr, 16));
                p += 2;
            } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' || c == '~') {
                back += c;
            } else {
                fuzzFail("an address name with a byte of its own: " + enc, input);
            }
        }
        if (back != t)
            fuzzFail("an address name that does not give the name back: " + enc, input);
        // Digest and size texts.
        if (UDF_IsSha256Text(t) && (t.size() != 64 || t.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos))
            fuzzFail("a digest text that is not one: " + t, input);
        long long size = -1;
        if (UDF_ParseSizeText(t, size) &&
            (size < 0 || t.empty() || t.find_first_not_of("0123456789") != std::string::npos ||
             std::to_string(size) != (t.find_first_not_of('0') == std::string::npos ? "0" : t.substr(t.find_first_not_of('0')))))
            fuzzFail("a size text read as " + std::to_string(size) + ": " + t, input);
        // Time limits: seconds of "h:m:s", else the default.
        const long delay = UDF_DelaySeconds(t, -7);
        if (delay != -7 && delay <= 0)
            fuzzFail("a time limit of " + std::to_string(delay) + " seconds: " + t, input);
        // Proxies: what is taken has the form of a host and a port.
        std::string host, port;
        if (UDF_ParseProxyServer(t, host, port) && (!UDF_IsProxyHost(host) || !UDF_IsPortNumber(port)))
            fuzzFail("a proxy taken as " + host + " : " + port + ": " + t, input);
        if (UDF_IsPortNumber(t)) {
            if (t.empty() || t.size() > 5 || t.find_first_not_of("0123456789") != std::string::npos)
                fuzzFail("a port that is not one: " + t, input);
            const long n = std::stol(t);
            if (n < 1 || n > 65535)
                fuzzFail("a port out of range: " + t, input);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TKeys keys;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.empty())
        return 0;
    const std::string_view rest = input.substr(1);
    if (input[0] == 'S')
        signedConfig(keys, rest, input);
    else if (input[0] == 'V')
        givenSignature(keys, rest, input);
    else
        texts(rest, input);
    return 0;
}
