// A fresh runtime root in a temporary folder, with a copy of the shipped database, for one test.
#pragma once

#include <filesystem>
#include <string>

class TestRoot {
public:
    // Creates <tmp>/zur-test-XXXXXX with zov_ovev/{pe_data,pedata_org,bmp}, copies the
    // shipped database into zov_ovev/ and points ZUR_ROOT at it for this process.
    TestRoot();
    ~TestRoot();   // removes the folder
    TestRoot(const TestRoot&) = delete;
    TestRoot& operator=(const TestRoot&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path client() const { return root_ / "zov_ovev"; }
    std::filesystem::path dbPath() const { return client() / "dedoz_oru_ro.db"; }

    // Path of the shipped database built from data/.
    static std::filesystem::path shippedDb();
    static std::filesystem::path sourceDir();

private:
    std::filesystem::path root_;
};
