// signrelease: signs a folder of release files for the updater.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/signrelease/SignRelease.h"

int main(int argc, char** argv) {
    // This config name is used unless a second plain argument is given.
    std::string key, folder, config = "divuze_ror.ini";
    int plain = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // "--key" given last has no value and falls through to be taken as a plain argument; the
        // key then stays empty and the usage text is printed.
        if (a == "--key" && i + 1 < argc) {
            key = argv[++i];
        } else if (plain == 0) {
            folder = a;
            ++plain;
        } else if (plain == 1) {
            config = a;
            ++plain;
        } else {
            // A third plain argument clears folder, so the usage text is printed instead of
            // signing.
            folder.clear();
            break;
        }
    }
    if (key.empty() || folder.empty()) {
        std::cerr
            << "사용법: signrelease --key <개인키.pem> <배포 폴더> [환경파일 이름, 기본 divuze_ror.ini]\n";
        return 2;
    }
    // The key file is read whole, as bytes. Exit code 1 means failure, while 2 is kept for usage
    // errors.
    std::ifstream in(key, std::ios::binary);
    if (!in) {
        std::cerr << "개인키 파일을 읽지 못했습니다: " << key << "\n";
        return 1;
    }
    std::ostringstream pem;
    pem << in.rdbuf();
    try {
        for (const auto& line : UDF_SignReleaseFolder(folder, config, pem.str())) std::cout << line << "\n";
        std::cout << "서명을 만들었습니다: " << folder << "/" << config << ".sig\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "서명하지 못했습니다: " << e.what() << "\n";
        return 1;
    }
}
