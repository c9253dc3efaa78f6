// fuzz_seeds DATABASE FOLDER: writes the seeds of the fuzz targets, made by the line builder
// from the shipped layouts: FOLDER/record_line holds one line of every record kind and the
// lines of whole returns, FOLDER/run_file whole input files.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "fuzz/FuzzSupport.h"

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
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuzz_seeds: %s\n", e.what());
        return 1;
    }
    return 0;
}
