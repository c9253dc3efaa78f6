// dbbuild: builds the shipped database from data/; fails (exit 1) naming every broken rule.
#include <iostream>

#include "tools/dbbuild/Build.h"

int main(int argc, char** argv)
{
    zur::dbbuild::Options o;
    // Options are read in pairs, option then value. An unknown option clears dataDir so that the
    // check below prints the usage.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string opt = argv[i];
        if (opt == "--data")
            o.dataDir = argv[i + 1];
        else if (opt == "--out")
            o.outFile = argv[i + 1];
        else if (opt == "--dbver")
            o.dbVersion = argv[i + 1];
        else if (opt == "--iso")
            o.isoDir = argv[i + 1];
        else
            o.dataDir.clear();
    }
    // An even argc means an odd number of arguments, so an option lacks its value. For example,
    // "--data d --out" gives argc 4.
    if (argc % 2 == 0 || o.dataDir.empty() || o.outFile.empty() || o.dbVersion.empty()) {
        std::cerr << "usage: dbbuild --data DIR --out FILE --dbver VERSION [--iso DIR]\n";
        return 2;
    }
    zur::dbbuild::Summary s;
    // Every problem is printed. Exit status 1 means broken rules, 2 means bad usage and 0 means
    // success.
    auto problems = zur::dbbuild::build(o, &s);
    for (const auto& p : problems)
        std::cerr << "dbbuild: " << p << "\n";
    if (!problems.empty()) {
        std::cerr << "dbbuild: " << problems.size() << " problem(s); " << o.outFile.string() << " not written\n";
        return 1;
    }
    std::cout << "dbbuild: " << o.outFile.string() << ": " << s.kinds << " record kinds, " << s.tables
              << " tables\n";
    return 0;
}
