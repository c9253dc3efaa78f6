// A small HTTPS server on 127.0.0.1 for the updater's tests: a test CA and a server
// certificate for 127.0.0.1 are made when it starts, and it answers GET requests from a table
// of paths: whole, cut off halfway, or stalled after the header.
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
    enum class Mode { Whole, DropHalf, Stall };
    struct Reply {
        int status = 200;
        std::string body;
        Mode mode = Mode::Whole;
    };

    // Writes the test CA's certificate into dir/ca.pem.
    explicit TestHttpsServer(const std::filesystem::path& dir);
    TestHttpsServer(const TestHttpsServer&) = delete;
    TestHttpsServer& operator=(const TestHttpsServer&) = delete;

    void put(const std::string& path, std::string body, Mode mode = Mode::Whole);
    void remove(const std::string& path);
    // "https://127.0.0.1:<port>" + path
    std::string url(const std::string& path) const;
    std::string caFile() const { return caFile_; }
    // How many requests asked for the path (as sent, percent-encoded).
    int hits(const std::string& path) const;
    // Requests for paths that start with prefix.
    int hitsUnder(const std::string& prefix) const;

private:
    void answer(int fd);

    std::shared_ptr<void> ctx_;  // the SSL_CTX
    std::string caFile_;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> requests_;
    LoopbackServer listener_{[this](int fd) { answer(fd); }};  // last: it stops first
};
