// A small HTTPS server on 127.0.0.1 for the updater's tests: a test CA and a server
// certificate for 127.0.0.1 are made when it starts, and it answers GET requests from a table
// of paths: whole, cut off halfway, stalled after the header, dripped slowly, or without end.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tests/updater/LoopbackServer.h"

class TestHttpsServer {
public:
    // Drip: the header at once, then the body in pieces of `chunk` bytes every `intervalMs`.
    // Endless: no length in the header and the body repeated until the client goes.
    enum class Mode { Whole, DropHalf, Stall, Drip, Endless };
    struct Reply {
        int status = 200;
        std::string body;
        Mode mode = Mode::Whole;
        size_t chunk = 1;
        int intervalMs = 50;
    };

    // Writes the test CA's certificate into dir/ca.pem.
    explicit TestHttpsServer(const std::filesystem::path& dir);
    TestHttpsServer(const TestHttpsServer&) = delete;
    TestHttpsServer& operator=(const TestHttpsServer&) = delete;

    void put(const std::string& path, std::string body, Mode mode = Mode::Whole);
    void putDrip(const std::string& path, std::string body, size_t chunk, int intervalMs);
    void remove(const std::string& path);
    // "https://127.0.0.1:<port>" + path
    std::string url(const std::string& path) const;
    std::string caFile() const { return caFile_; }
    // How many requests asked for the path (as sent, percent-encoded).
    int hits(const std::string& path) const;
    // Requests for paths that start with prefix.
    int hitsUnder(const std::string& prefix) const;
    // Body bytes the server has written for the path so far.
    long long sent(const std::string& path) const;

private:
    void answer(int fd);

    std::shared_ptr<void> ctx_;  // the SSL_CTX
    std::string caFile_;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> requests_;
    std::map<std::string, long long> sent_;
    LoopbackServer listener_{[this](int fd) { answer(fd); }};  // last: it stops first
};
