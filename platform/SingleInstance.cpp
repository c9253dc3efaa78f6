// Single running copy with flock and a Unix-domain socket.
#include "platform/SingleInstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/Paths.h"

namespace zur {

namespace {

constexpr char kRaise[] = "raise\n";

// The socket's address; false when the path does not fit.
bool address(const std::string& path, sockaddr_un& sa) {
    std::memset(&sa, 0, sizeof sa);
    sa.sun_family = AF_UNIX;
    if (path.size() >= sizeof sa.sun_path) return false;
    std::memcpy(sa.sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool sendRaise(const std::string& path) {
    sockaddr_un sa;
    if (!address(path, sa)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool sent =
        ::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) == 0 &&
        ::send(fd, kRaise, sizeof kRaise - 1, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof kRaise - 1);
    ::close(fd);
    return sent;
}

}  // namespace

SingleInstance::SingleInstance(std::string name) : name_(std::move(name)) {}

SingleInstance::~SingleInstance() {
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        ::unlink(socketPath_.c_str());
    }
    if (lockFd_ >= 0) ::close(lockFd_);  // releases the lock
}

bool SingleInstance::tryLock() {
    if (lockFd_ >= 0) return true;
    const auto dir = rootDir() / "run";
    ensureDir(dir);
    const std::string lockPath = (dir / (name_ + ".lock")).string();
    socketPath_ = (dir / (name_ + ".sock")).string();

    // Close-on-exec: a program started from here must not keep the lock after we end.
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // Without a lock file (folder not writable) the program still runs, as one copy.
    lockFd_ = fd;
    if (lockFd_ < 0) lockFd_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    return true;
}

bool SingleInstance::acquire() {
    if (lockFd_ >= 0) return true;
    if (!tryLock()) {
        // The first copy may still be setting up its socket: try for a moment.
        for (int i = 0; i < 20 && !sendRaise(socketPath_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return false;
    }

    sockaddr_un sa;
    if (address(socketPath_, sa)) {
        ::unlink(socketPath_.c_str());  // left by a copy that ended without cleaning up
        listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (listenFd_ >= 0 && (::bind(listenFd_, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 ||
                               ::listen(listenFd_, 8) != 0)) {
            ::close(listenFd_);
            listenFd_ = -1;
        }
    }
    return true;
}

int SingleInstance::poll() {
    if (listenFd_ < 0) return 0;
    int raised = 0;
    for (;;) {
        const int c = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0) {
            if (errno == EINTR) continue;
            break;  // nothing more waiting
        }
        // The caller sends its request right after connecting; wait briefly for it.
        char buf[16] = {};
        size_t got = 0;
        pollfd p{c, POLLIN, 0};
        while (got < sizeof kRaise - 1 && ::poll(&p, 1, 200) > 0) {
            const ssize_t n = ::recv(c, buf + got, sizeof buf - 1 - got, 0);
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        ::close(c);
        if (got == sizeof kRaise - 1 && std::memcmp(buf, kRaise, got) == 0) {
            ++raised;
            if (onRaise_) onRaise_();
        }
    }
    return raised;
}

}  // namespace zur
