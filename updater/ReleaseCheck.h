// What makes a release trustworthy before anything of it is installed: the signature of the
// server's configuration file, the digest of each delivered file, the names a release may
// give its files, and the order of version texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// True for a name that can only mean a file directly inside the install folder: not empty,
// at most 255 bytes, no '/', '\' or ':', no control character, not beginning with '.'
// (which also rules out "." and "..").
bool UDF_IsBareFileName(std::string_view Name);

// Compares two version texts part by part at the dots: two parts of digits as numbers
// ("1.10" after "1.9", "01" equal to "1"), any other parts as text; a missing part counts
// as "0". An empty text comes before every other. Negative, zero or positive.
int UDF_CompareVersion(std::string_view A, std::string_view B);

// Running SHA-256 of a byte stream.
class TSha256 {
public:
    TSha256();
    ~TSha256();
    TSha256(const TSha256&) = delete;
    TSha256& operator=(const TSha256&) = delete;
    void update(const void* data, size_t size);
    // 64 lower-case hexadecimal digits; the object cannot be updated afterwards.
    std::string hex();

private:
    void* ctx_;
};

// The bytes of a file; "" when it cannot be read.
std::string UDF_ReadFileBytes(const std::string& FileName);

// The digest of a file as 64 lower-case hexadecimal digits; "" when it cannot be read.
std::string UDF_Sha256File(const std::string& FileName);

// True for a digest written as 64 hexadecimal digits (either case).
bool UDF_IsSha256Text(std::string_view Text);

// A file size written as 1 to 18 decimal digits into Size; False (Size unchanged) for any
// other text.
bool UDF_ParseSizeText(std::string_view Text, long long& Size);

// The detached signature of a release file is the 64-byte Ed25519 signature of the file's
// exact bytes, written in base64 on one line. True only when SigText decodes and the
// signature is valid for Data under the Ed25519 public key in PEM form.
bool UDF_VerifyRelease(std::string_view Data, std::string_view SigText, const std::string& PublicKeyPem);

// The signature text of Data (base64 without line break) made with an Ed25519 private key in
// PEM form. Raises zur::Error when the key is not an Ed25519 private key.
std::string UDF_SignRelease(std::string_view Data, const std::string& PrivateKeyPem);

// The name as it goes into an address: every byte except A-Z, a-z, 0-9, '-', '.', '_' and
// '~' written as %XX.
std::string UDF_EncodeName(std::string_view Name);
