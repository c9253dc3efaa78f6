// A small HTTPS server on 127.0.0.1 for the updater's tests: a test CA and a server
// certificate for 127.0.0.1 are made when it starts, and it answers GET requests from a table
// of paths: whole, cut off halfway, or stalled after the header.
#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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
    ~TestHttpsServer();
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
    void serve();
    void answer(int fd);

    void* ctx_ = nullptr;
    int listenFd_ = -1;
    int port_ = 0;
    std::string caFile_;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> requests_;
    std::thread thread_;
    std::vector<std::thread> workers_;
};
