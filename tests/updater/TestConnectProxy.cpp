// Tunnelling test proxy.
#include "tests/updater/TestConnectProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/Text.h"

namespace {

// send may accept fewer bytes than asked, so it loops until all are sent. MSG_NOSIGNAL turns a
// closed peer into an error return instead of SIGPIPE. The function returns false on an error or a
// zero write.
bool sendAll(int fd, const char* data, size_t n) {
    while (n > 0) {
        const ssize_t w = ::send(fd, data, n, MSG_NOSIGNAL);
        if (w <= 0) return false;
        data += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

}  // namespace

std::string TestConnectProxy::lastAuthorization() const {
    std::lock_guard<std::mutex> g(mutex_);
    return auth_;
}

void TestConnectProxy::tunnel(int client) {
    std::string head;
    char buf[16384];
    // Reads until the blank line that ends the request head, up to 64 KiB, waiting at most 5 s for
    // each read. Bytes the client sent after the head may already be in head.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0) break;
        const ssize_t n = ::recv(client, buf, sizeof buf, 0);
        if (n <= 0) break;
        head.append(buf, static_cast<size_t>(n));
    }
    const size_t end = head.find("\r\n\r\n");
    int upstream = -1;
    // Only a complete CONNECT head is tunnelled; anything else, or a failed upstream connect, gets
    // a 502.
    if (end != std::string::npos && head.compare(0, 8, "CONNECT ") == 0) {
        const std::string lower = zur::lowerAscii(head.substr(0, end));
        // The header name is found in a lower-cased copy, but the value is cut from the original
        // head at the same offsets. 22 is the length of "\r\nproxy-authorization:".
        if (const size_t a = lower.find("\r\nproxy-authorization:"); a != std::string::npos) {
            std::lock_guard<std::mutex> g(mutex_);
            auth_ = zur::trim(head.substr(a + 22, head.find("\r\n", a + 2) - a - 22));
        }
        // The request target is host:port. Only the port after the last ':' is used, and the
        // tunnel always goes to 127.0.0.1.
        const std::string target = head.substr(8, head.find(' ', 8) - 8);
        const int port = std::stoi(target.substr(target.rfind(':') + 1));
        upstream = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_port = htons(static_cast<uint16_t>(port));
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(upstream, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0) {
            ::close(upstream);
            upstream = -1;
        }
    }
    if (upstream < 0) {
        static const char bad[] = "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n";
        sendAll(client, bad, sizeof bad - 1);
        ::close(client);
        return;
    }
    // Counted only once the upstream connection exists.
    ++tunnels_;
    static const char ok[] = "HTTP/1.1 200 Connection established\r\n\r\n";
    sendAll(client, ok, sizeof ok - 1);
    // Client bytes read past the head, such as the start of the TLS handshake, are forwarded first
    // so that none are lost.
    if (head.size() > end + 4) sendAll(upstream, head.data() + end + 4, head.size() - end - 4);
    pollfd fds[2] = {{client, POLLIN, 0}, {upstream, POLLIN, 0}};
    // Copies whatever either side sends to the other. The loop ends when a read returns 0 or an
    // error, when a forward fails, or when the listener is stopping.
    while (!listener_.stopping()) {
        if (::poll(fds, 2, 50) <= 0) continue;
        bool closed = false;
        for (int i = 0; i < 2 && !closed; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = ::recv(fds[i].fd, buf, sizeof buf, 0);
            closed = n <= 0 || !sendAll(fds[1 - i].fd, buf, static_cast<size_t>(n));
        }
        if (closed) break;
    }
    ::close(upstream);
    ::close(client);
}
