// A plain HTTP proxy on 127.0.0.1 that only tunnels (CONNECT), for the proxy tests: it counts
// the tunnels and keeps the last Proxy-Authorization header it was sent.
#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "tests/updater/LoopbackServer.h"

class TestConnectProxy {
public:
    int port() const { return listener_.port(); }
    int tunnels() const { return tunnels_; }
    std::string lastAuthorization() const;

private:
    void tunnel(int client);

    std::atomic<int> tunnels_{0};
    mutable std::mutex mutex_;
    std::string auth_;
    LoopbackServer listener_{[this](int fd) { tunnel(fd); }};  // last: it stops first
};
