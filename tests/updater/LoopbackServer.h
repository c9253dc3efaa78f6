// Accepts connections on 127.0.0.1 at a free port in a thread of its own and gives each to
// the handler in a thread of its own, until it is destroyed (which waits for the handlers).
#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

class LoopbackServer {
public:
    // The handler owns the socket it is given; it should end soon after stopping() is true.
    explicit LoopbackServer(std::function<void(int fd)> handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    bool stopping() const { return stop_; }

private:
    std::function<void(int)> handler_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::vector<std::thread> workers_;
};
