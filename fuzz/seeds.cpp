// fuzz_seeds DATABASE FOLDER: writes the seeds of the fuzz targets, made by the project's
// builders: the line builder renders, from the shipped layouts, one line of every record
// kind and the lines of whole returns (FOLDER/record_line), whole input files and changes to
// a file that passes (FOLDER/run_file) and stock file pairs (FOLDER/stock_pair); the release
// signer signs a release configuration (FOLDER/updater_texts, with texts of every kind).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <sqlite3.h>

#include "fuzz/FuzzSupport.h"
#include "tools/signrelease/SignRelease.h"
#include "updater/ReleaseCheck.h"

namespace fs = std::filesystem;
namespace lb = zur::linebuilder;

namespace {

void write(const fs::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out)
        throw std::runtime_error(file.string() + ": cannot be written");
}

std::vector<std::string> kinds(const fs::path& dbFile)
{
    sqlite3* db = nullptr;
    std::vector<std::string> out;
    if (sqlite3_open_v2(dbFile.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "select distinct data_gb || docum_cd from DataElement where data_gb <> '99' order by 1",
                           -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

// A change of one line of a file that passes, as fuzz_run_file reads it: return kind, line,
// column, new bytes.
std::string change(int kind, int line, int column, const std::string& bytes)
{
    std::string s = {'\x01', char(kind), char(line), char(column & 0xFF), char(column >> 8 & 0xFF)};
    return s + bytes;
}

std::string privateKeyPem()
{
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    BIO* bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    const std::string pem(data, static_cast<size_t>(size));
    BIO_free(bio);
    EVP_PKEY_free(key);
    return pem;
}

std::string slurp(const fs::path& p) { return UDF_ReadFileBytes(p.string()); }

// A release folder signed by the release signer: its configuration, and its signature.
void updaterSeeds(const fs::path& dir)
{
    const fs::path release = dir / "release";
    fs::create_directories(release);
    write(release / "divuze_ror.ini",
          "[Agent]\nversion=1.0\n[UpdateServer]\nurl=https://update.daonone.example/wkb/files/\n"
          "[SW]\nversion1=6.0\nfilename1=convmain\nversion2=1.1\nfilename2=dedoz_oru_ro.db\n"
          "version3=01.10\nfilename3=stock check.exe\n");
    write(release / "convmain", "\x7f" "ELF program");
    write(release / "dedoz_oru_ro.db", "SQLite format 3");
    write(release / "stock check.exe", "#!/bin/sh\n");
    UDF_SignReleaseFolder(release.string(), "divuze_ror.ini", privateKeyPem());
    const std::string config = slurp(release / "divuze_ror.ini"), sig = slurp(release / "divuze_ror.ini.sig");
    fs::remove_all(release);
    write(dir / "signed", "S" + config);
    write(dir / "given", "V" + config + std::string(1, '\0') + sig);
    write(dir / "texts",
          "T1.10\n1.9\n01\n1\n1.0.0\n1.a\n\n"
          "convmain\n../convmain\n.hidden\nC:\\x\n파일 이름.exe\n"
          "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855\n"
          "0\n00012\n999999999999999999\n1000000000000000000\n-1\n"
          "00:03:00\n1:2:3\n0:0:0\n99:59:59\n"
          "proxy.daonone.example:8080\nhttp=a:1;https=b:2\n[::1]:3128\n10.0.0.1\nftp=c:3\n65535\n65536\n");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds DATABASE FOLDER\n");
        return 2;
    }
    try {
        const fs::path dbFile = argv[1], dir = argv[2];
        const fs::path lines = dir / "record_line", files = dir / "run_file";
        fs::create_directories(lines);
        fs::create_directories(files);
        lb::LineBuilder b(dbFile);
        for (const std::string& kind : kinds(dbFile))
            write(lines / kind, b.line(kind, {}));
        const std::vector<std::string> regular = regularReturn(b, "1018112345");
        for (size_t i = 0; i < regular.size(); ++i)
            write(lines / ("regular" + std::to_string(i)), regular[i]);

        std::vector<std::string> two = regular;
        for (const std::string& l : regularReturn(b, "2208154321"))
            two.push_back(l);
        write(files / "regular.A100", lb::joinLines(two));
        write(files / "interim.A250", lb::joinLines(interimReturn(b, "1000000001")));
        std::vector<std::string> refused = regular;
        refused.erase(refused.begin() + 1, refused.begin() + 3);
        write(files / "refused.A100", lb::joinLines(refused));
        // The same return again with serial number 2 (header columns 33-36): both share the
        // output file's name.
        std::vector<std::string> shared = regular;
        std::vector<std::string> again = regular;
        again[0].replace(32, 4, "0002");
        shared.insert(shared.end(), again.begin(), again.end());
        write(files / "shared-name.A100", lb::joinLines(shared));

        // Changes of one line of a sample file that passes (fuzz_run_file): none, a serial
        // number that is no whole number (columns 33-36 of the header), a line break, an
        // amount.
        for (int kind = 0; kind < 2; ++kind) {
            write(files / ("change" + std::to_string(kind) + "-none"), change(kind, 0, 0, ""));
            write(files / ("change" + std::to_string(kind) + "-serial"), change(kind, 0, 32, "1.00"));
            write(files / ("change" + std::to_string(kind) + "-break"), change(kind, 1, 20, "\r\n"));
            write(files / ("change" + std::to_string(kind) + "-amount"), change(kind, 1, 60, "12.5"));
        }

        const fs::path stock = dir / "stock_pair";
        fs::create_directories(stock);
        const std::string x = lb::joinLines(stockXLines(b)), y = lb::joinLines(stockYLines(b));
        write(stock / "pair", x + "\n==Y==\n" + y);
        write(stock / "x-alone", x);
        std::vector<std::string> short_ = stockYLines(b);
        short_.pop_back();
        write(stock / "pair-short-y", x + "\n==Y==\n" + lb::joinLines(short_));

        const fs::path updater = dir / "updater_texts";
        fs::create_directories(updater);
        updaterSeeds(updater);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuzz_seeds: %s\n", e.what());
        return 1;
    }
    return 0;
}
