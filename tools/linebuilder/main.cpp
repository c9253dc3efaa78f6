// linebuilder: prints one input line (CP949, CR LF) of a record kind from item values.
#include <iostream>

#include "tools/linebuilder/LineBuilder.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: linebuilder DATABASE KIND [field_id=value ...]\n"
                     "       values in UTF-8; the line is written in CP949 with CR LF\n";
        return 2;
    }
    try {
        // argv[1] converts only to a path, so the overload that opens the database file read-only
        // is used.
        auto layout = zur::linebuilder::Layout::load(argv[1], argv[2]);
        zur::linebuilder::Values values;
        for (int i = 3; i < argc; ++i) {
            std::string a = argv[i];
            size_t eq = a.find('=');
            // An empty name is refused, but an empty value is allowed: "amt=" makes even a number
            // item blank instead of zeros.
            if (eq == std::string::npos || eq == 0) {
                std::cerr << "linebuilder: '" << a << "' is not field_id=value\n";
                return 2;
            }
            // When the same name is given twice, the later value wins.
            values[a.substr(0, eq)] = a.substr(eq + 1);
        }
        std::cout << zur::linebuilder::joinLines({layout.render(values)});
    } catch (const std::exception& e) {
        std::cerr << "linebuilder: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
