// The application object the view tests need for fonts, printing and widgets, and PDF text.
#pragma once

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace viewtest {

inline QApplication& app() {
    static int argc = 1;
    static char name[] = "test_views";
    static char* argv[] = {name, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

// The text of each page of a PDF file, read back with pdftotext (layout kept).
inline std::vector<std::string> pdfPages(const std::string& path) {
    std::string cmd = "pdftotext -layout '" + path + "' -";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        pclose(p);
    }
    std::vector<std::string> pages;
    size_t start = 0;
    for (size_t ff; (ff = out.find('\f', start)) != std::string::npos; start = ff + 1)
        pages.push_back(out.substr(start, ff - start));
    return pages;
}

// pdftotext drops most blanks between Korean words, so texts are compared without blanks.
inline std::string flat(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ') out += c;
    return out;
}

inline bool contains(const std::string& hay, const std::string& needle) {
    return flat(hay).find(flat(needle)) != std::string::npos;
}

}  // namespace viewtest
