// Listing the input files of the chosen kind of return.
#include "base/InputFiles.h"

#include "platform/Text.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

// An unknown kind gives six empty slots, which UDF_ListInputFiles skips as unused, so its list is
// empty.
std::array<std::string, 6> UDF_ExtSlots(int docSelMode) {
    switch (docSelMode) {
        case 0:
            return {"A100", "A138", "A260", "100", "138", "260"};
        case 1:
            return {"A250", "250", "", "", "", ""};
        case 2:
            return {"A350", "350", "", "", "", ""};
        default:
            return {};
    }
}

std::vector<std::string> UDF_ListInputFiles(const std::string& folder, int docSelMode) {
    std::vector<std::string> names;
    const auto slots = UDF_ExtSlots(docSelMode);
    std::error_code ec;
    // With the error_code form, a missing folder stops the loop before its first step. An error
    // while listing ends it early, keeping the names found so far.
    fs::directory_iterator it(fs::path(folder), ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code fec;
        // Folders, named pipes and devices are no input files (reading a pipe would wait).
        if (!it->is_regular_file(fec)) continue;
        const std::string name = it->path().filename().string();
        // The extension is the text after the last dot: "a.b.A100" gives "A100". A name ending in
        // a dot gives "", which matches nothing because empty slots are skipped.
        const auto dot = name.rfind('.');
        if (dot == std::string::npos) continue;
        const std::string ext = name.substr(dot + 1);
        for (const auto& slot : slots) {
            // Compared exactly, so "x.a100" is not listed for slot "A100".
            if (!slot.empty() && ext == slot) {
                names.push_back(name);
                break;
            }
        }
    }
    // Names equal apart from case fall back to byte order, so the order is fixed: "b.100", "a.100"
    // and "A.100" sort as "A.100", "a.100", "b.100".
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = zur::lowerAscii(a), lb = zur::lowerAscii(b);
        return la != lb ? la < lb : a < b;
    });
    return names;
}

std::string UDF_OpenFileFilter(int docSelMode) {
    switch (docSelMode) {
        case 0:
            return "정기신고 파일(*.A100, *.A138, *.A260, *.100, *.138, *.260)|"
                   "*.A100;*.A138;*.A260;*.100;*.138;*.260";
        case 1:
            return "중간예납_직전년도 파일(*.A250, *.250)|*.A250;*.250";
        // Mode 2 and any other value get the filter of mode 2.
        default:
            return "중간예납_자기계산 파일(*.A350, *.350)|*.A350;*.350";
    }
}
