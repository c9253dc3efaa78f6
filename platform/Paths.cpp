// Runtime root and path mapping.
#include "platform/Paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/Text.h"

namespace zur {

std::filesystem::path rootDir() {
    // A ZUR_ROOT that is set but empty counts as unset.
    if (const char* r = std::getenv("ZUR_ROOT"); r && *r) return r;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* pw = ::getpwuid(::getuid());
        // With HOME unset or empty, the password entry's home folder is used, and /tmp when there
        // is none.
        home = pw && pw->pw_dir ? pw->pw_dir : "/tmp";
    }
    return std::filesystem::path(home) / "zur";
}

std::string mapPath(std::string_view winPath) {
    std::string p(winPath);
    for (char& c : p)
        if (c == '\\') c = '/';
    std::string_view rest(p);
    if (rest.size() >= 2 && rest[1] == ':' &&
        ((rest[0] >= 'a' && rest[0] <= 'z') || (rest[0] >= 'A' && rest[0] <= 'Z')))
        rest.remove_prefix(2);
    // "zur" must be a whole path component: "c:\zurich" stays "c:/zurich", drive letter included.
    if (rest.size() >= 4 && equalsNoCase(rest.substr(0, 4), "/zur") && (rest.size() == 4 || rest[4] == '/')) {
        rest.remove_prefix(4);
        std::string root = rootDir().string();
        while (root.size() > 1 && root.back() == '/') root.pop_back();
        return root + std::string(rest);
    }
    return p;
}

bool ensureDir(const std::filesystem::path& dir) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return true;
    std::filesystem::create_directories(dir, ec);
    // Checked afresh, since create_directories also gives false when another process made the
    // folder meanwhile.
    return std::filesystem::is_directory(dir, ec);
}

}  // namespace zur
