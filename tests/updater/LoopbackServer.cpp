// The accepting loop of the test servers.
#include "tests/updater/LoopbackServer.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

// sa is zeroed, so the port is 0 and the kernel picks a free one; getsockname then reads it back.
// The backlog is 16.
LoopbackServer::LoopbackServer(std::function<void(int)> handler) : handler_(std::move(handler)) {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof sa;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 || ::listen(listenFd_, 16) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&sa), &len) != 0)
        throw std::runtime_error("test server cannot listen");
    port_ = ntohs(sa.sin_port);
    thread_ = std::thread([this] {
        while (!stop_) {
            pollfd p{listenFd_, POLLIN, 0};
            // A blocking accept would never see stop_. The 50 ms poll lets the loop notice the
            // destructor within about 50 ms.
            if (::poll(&p, 1, 50) <= 0) continue;
            const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            // Only this thread appends to workers_. The destructor joins it before touching the
            // vector, so no lock is needed.
            if (fd >= 0) workers_.emplace_back([this, fd] { handler_(fd); });
        }
    });
}

// The order matters: set stop_, join the accept thread so workers_ can no longer grow, join every
// handler, and only then close the listening socket.
LoopbackServer::~LoopbackServer() {
    stop_ = true;
    thread_.join();
    for (auto& w : workers_) w.join();
    ::close(listenFd_);
}
