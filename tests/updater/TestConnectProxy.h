// A plain HTTP proxy on 127.0.0.1 that only tunnels (CONNECT), for the proxy tests: it counts
// the tunnels and keeps the last Proxy-Authorization header it was sent.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TestConnectProxy {
public:
    TestConnectProxy();
    ~TestConnectProxy();
    TestConnectProxy(const TestConnectProxy&) = delete;
    TestConnectProxy& operator=(const TestConnectProxy&) = delete;

    int port() const { return port_; }
    int tunnels() const { return tunnels_; }
    std::string lastAuthorization() const;

private:
    void serve();
    void tunnel(int client);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> tunnels_{0};
    mutable std::mutex mutex_;
    std::string auth_;
    std::thread thread_;
    std::vector<std::thread> workers_;
};
