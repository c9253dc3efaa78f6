// Temporary runtime roots for tests.
#include "tests/support/TestRoot.h"

#include <cstdlib>
#include <stdexcept>

namespace fs = std::filesystem;

// mkdtemp fills in the XXXXXX of tmpl in place, so tmpl names the created folder afterwards; a
// missing shipped database is skipped rather than an error, and ZUR_ROOT is overwritten.
TestRoot::TestRoot() {
    std::string tmpl = (fs::temp_directory_path() / "zur-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    root_ = tmpl;
    for (const char* d : {"pe_data", "pedata_org", "bmp"}) fs::create_directories(client() / d);
    fs::create_directories(root_ / "win32");
    if (fs::exists(shippedDb())) fs::copy_file(shippedDb(), dbPath());
    setenv("ZUR_ROOT", root_.c_str(), 1);
}

// The error_code overload keeps the destructor from throwing when removal fails.
TestRoot::~TestRoot() {
    std::error_code ec;
    fs::remove_all(root_, ec);
}

fs::path TestRoot::shippedDb() { return ZUR_SHIPPED_DB; }
fs::path TestRoot::sourceDir() { return ZUR_SOURCE_DIR; }
