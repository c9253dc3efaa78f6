// Release signature, file digests, bare names and version order, on OpenSSL's EVP API.
#include "updater/ReleaseCheck.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/Errors.h"
#include "platform/Text.h"

namespace {

// Ed25519 signatures are always 64 bytes long; verifying rejects any other length and signing
// sizes its buffer with this.
constexpr size_t kEd25519SigLen = 64;

// These deleters let unique_ptr free the OpenSSL objects on every return path, including the early
// returns below.
struct PKeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
struct BioFree {
    void operator()(BIO* b) const { BIO_free(b); }
};
using PKey = std::unique_ptr<EVP_PKEY, PKeyFree>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

// Parses a PEM key held in memory. It returns null when the text does not parse or when the key is
// not Ed25519, so a key of another type is never used.
PKey readKey(const std::string& pem, bool privateKey) {
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    if (!bio) return nullptr;
    PKey key(privateKey ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr)
                        : PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
    if (key && EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) key.reset();
    return key;
}

// EVP_EncodeBlock writes 4 characters for every 3 bytes plus a closing NUL, without line breaks.
// For example, 64 signature bytes need 4*22+1 = 89 characters, and the result is cut back to the
// returned 88.
std::string base64(const unsigned char* data, size_t n) {
    std::string out(4 * ((n + 2) / 3) + 1, '\0');
    const int len = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, static_cast<int>(n));
    out.resize(static_cast<size_t>(len));
    return out;
}

// The bytes of a base64 text without blanks or line breaks inside; empty when it is not one.
std::vector<unsigned char> unbase64(std::string_view text) {
    // Only the ends are trimmed. A blank inside makes the length no longer a multiple of 4, or
    // makes the decode fail.
    const std::string t = zur::trim(text);
    if (t.empty() || t.size() % 4 != 0) return {};
    std::vector<unsigned char> out(t.size() / 4 * 3);
    const int len = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(t.data()),
                                    static_cast<int>(t.size()));
    if (len < 0) return {};
    // EVP_DecodeBlock counts the padding as zero bytes.
    size_t n = static_cast<size_t>(len);
    // For example, "QQ==" decodes to 3 bytes, and the two '=' characters bring that down to 1.
    for (size_t i = t.size(); i > 0 && t[i - 1] == '='; --i) --n;
    out.resize(n);
    return out;
}

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Compares one dot-separated part. When both parts are all digits, leading zeros are dropped and
// the shorter number is the smaller, so "9" < "10" and "007" equals "7". Other parts are compared
// byte by byte.
int comparePart(std::string_view a, std::string_view b) {
    if (allDigits(a) && allDigits(b)) {
        while (a.size() > 1 && a.front() == '0') a.remove_prefix(1);
        while (b.size() > 1 && b.front() == '0') b.remove_prefix(1);
        if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    }
    const int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace

// A name passes only if it cannot leave its folder or hide. It must have no slash, backslash or
// drive colon, no control character, and no leading dot, which also rules out "." and "..". It may
// be at most 255 bytes.
bool UDF_IsBareFileName(std::string_view Name) {
    if (Name.empty() || Name.size() > 255 || Name.front() == '.') return false;
    for (char c : Name) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F) return false;
    }
    return true;
}

// An empty version sorts below any non-empty one. Once one side runs out of parts, its missing
// parts count as "0", so "1.2" equals "1.2.0" and "1.2" < "1.2.1". For example, "1.2" against
// "1.10" compares 1 with 1, then 2 with 10, and returns -1.
int UDF_CompareVersion(std::string_view A, std::string_view B) {
    if (A.empty() || B.empty()) return A.empty() == B.empty() ? 0 : (A.empty() ? -1 : 1);
    size_t i = 0, j = 0;
    while (i <= A.size() || j <= B.size()) {
        // When there is no further dot, find returns npos, and min clamps it to the size, so the
        // last part runs to the end.
        const size_t ei = i <= A.size() ? std::min(A.find('.', i), A.size()) : i;
        const size_t ej = j <= B.size() ? std::min(B.find('.', j), B.size()) : j;
        const std::string_view pa = i <= A.size() ? A.substr(i, ei - i) : std::string_view("0");
        const std::string_view pb = j <= B.size() ? B.substr(j, ej - j) : std::string_view("0");
        if (const int c = comparePart(pa, pb); c != 0) return c;
        // Stepping past the dot leaves the index at size+1 after the last part. That ends this
        // side's parts and stops the loop once both sides are there.
        i = ei + 1;
        j = ej + 1;
    }
    return 0;
}

// The constructor throws when the context cannot be made or set up for SHA-256, so update and hex
// always work on a ready context.
TSha256::TSha256() : ctx_(EVP_MD_CTX_new()) {
    if (!ctx_ || EVP_DigestInit_ex(static_cast<EVP_MD_CTX*>(ctx_), EVP_sha256(), nullptr) != 1)
        throw zur::Error("SHA-256를 준비하지 못했습니다.");
}

TSha256::~TSha256() { EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(ctx_)); }

void TSha256::update(const void* data, size_t size) {
    EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(ctx_), data, size);
}

// hex finalises the digest and writes each byte as two lowercase hex digits, which gives 64
// characters for SHA-256.
std::string TSha256::hex() {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(ctx_), md, &len);
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        out += digits[md[i] >> 4];
        out += digits[md[i] & 0xF];
    }
    return out;
}

// An empty result means the file could not be opened or read, or that the file itself is empty.
std::string UDF_ReadFileBytes(const std::string& FileName) {
    std::ifstream in(FileName, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return in ? s.str() : std::string();
}

// The file is read in 64 KiB blocks, so it never has to fit in memory. The result is empty when
// the file cannot be opened or a read fails.
std::string UDF_Sha256File(const std::string& FileName) {
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(FileName.c_str(), "rb"), std::fclose);
    if (!f) return "";
    TSha256 sha;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) sha.update(buf, n);
    if (std::ferror(f.get())) return "";
    return sha.hex();
}

// Either letter case is accepted.
bool UDF_IsSha256Text(std::string_view Text) {
    if (Text.size() != 64) return false;
    for (char c : Text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

bool UDF_ParseSizeText(std::string_view Text, long long& Size) {
    // At most 18 digits keeps n*10+digit inside long long, whose maximum has 19 digits. Size is
    // left untouched when the check fails.
    if (!allDigits(Text) || Text.size() > 18) return false;
    long long n = 0;
    for (char c : Text) n = n * 10 + (c - '0');
    Size = n;
    return true;
}

// The check fails before any verifying when the key is bad, the text is not base64 or the
// signature is not 64 bytes. Ed25519 takes the whole message in one call and names no digest.
bool UDF_VerifyRelease(std::string_view Data, std::string_view SigText, const std::string& PublicKeyPem) {
    const PKey key = readKey(PublicKeyPem, false);
    const std::vector<unsigned char> sig = unbase64(SigText);
    if (!key || sig.size() != kEd25519SigLen) return false;
    MdCtx ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
    return EVP_DigestVerify(ctx.get(), sig.data(), sig.size(),
                            reinterpret_cast<const unsigned char*>(Data.data()), Data.size()) == 1;
}

// Throws when the key is not Ed25519 or signing fails. The base64 text it returns is the form
// UDF_VerifyRelease expects.
std::string UDF_SignRelease(std::string_view Data, const std::string& PrivateKeyPem) {
    const PKey key = readKey(PrivateKeyPem, true);
    if (!key) throw zur::Error("Ed25519 개인키가 아닙니다.");
    MdCtx ctx(EVP_MD_CTX_new());
    unsigned char sig[kEd25519SigLen];
    size_t len = sizeof sig;
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(ctx.get(), sig, &len, reinterpret_cast<const unsigned char*>(Data.data()),
                       Data.size()) != 1)
        throw zur::Error("서명을 만들지 못했습니다.");
    return base64(sig, len);
}

// Percent-encodes every byte except the letters, the digits and "-._~", using uppercase hex. For
// example, a space becomes "%20", and each byte of a multibyte character is encoded separately.
std::string UDF_EncodeName(std::string_view Name) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (char c : Name) {
        const auto u = static_cast<unsigned char>(c);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += digits[u >> 4];
            out += digits[u & 0xF];
        }
    }
    return out;
}
