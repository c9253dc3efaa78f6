// Starting programs with posix_spawn.
#include "platform/Process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "platform/Text.h"

extern char** environ;

namespace zur {

bool startProgram(const std::string& path, const std::vector<std::string>& args) {
    if (path.empty()) return false;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawnattr_t attr;
    if (posix_spawnattr_init(&attr) != 0) return false;
    // The child outlives this program (the updater is started just before it ends) and
    // must not inherit its blocked or ignored signals.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    const int rc = path.find('/') == std::string::npos
                       ? posix_spawnp(&pid, path.c_str(), nullptr, &attr, argv.data(), environ)
                       : posix_spawn(&pid, path.c_str(), nullptr, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) return false;
    // Nobody waits for the child; this thread collects it so no zombie stays behind.
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    return true;
}

bool isWebAddress(std::string_view url) {
    size_t scheme = 0;
    if (url.size() > 7 && equalsNoCase(url.substr(0, 7), "http://"))
        scheme = 7;
    else if (url.size() > 8 && equalsNoCase(url.substr(0, 8), "https://"))
        scheme = 8;
    if (scheme == 0) return false;
    const char host = url[scheme];
    if (host == '/' || host == '?' || host == '#') return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
    return true;
}

bool openUrl(const std::string& url) {
    if (!isWebAddress(url)) return false;
    return startProgram("xdg-open", {url});
}

}  // namespace zur
