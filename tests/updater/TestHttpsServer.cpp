// Test HTTPS server with its own CA, on OpenSSL.
#include "tests/updater/TestHttpsServer.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace {

// Every key is a fresh P-256 EC key.
EVP_PKEY* newKey() { return EVP_EC_gen("P-256"); }

// The context knows both issuer and subject, so the "hash" key identifier can be computed from the
// certificate's key.
void addExt(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) throw std::runtime_error("extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

X509* newCert(EVP_PKEY* key, const char* cn, X509* issuer, EVP_PKEY* issuerKey, long serial) {
    X509* cert = X509_new();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn), -1, -1,
                               0);
    X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : name);
    X509* signer = issuer ? issuer : cert;
    if (!issuer) {
        addExt(cert, signer, NID_basic_constraints, "critical,CA:TRUE");
        addExt(cert, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        addExt(cert, signer, NID_subject_key_identifier, "hash");
    } else {
        addExt(cert, signer, NID_basic_constraints, "critical,CA:FALSE");
        addExt(cert, signer, NID_ext_key_usage, "serverAuth");
        addExt(cert, signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    }
    X509_sign(cert, issuerKey ? issuerKey : key, EVP_sha256());
    return cert;
}

// Only the head is read, and the path is the text between the first two spaces: "GET
// /files/convmain HTTP/1.1" gives "/files/convmain". It returns false if the peer closes before
// the head ends.
bool readRequest(SSL* ssl, std::string& path) {
    std::string req;
    char buf[2048];
    while (req.find("\r\n\r\n") == std::string::npos && req.size() < 65536) {
        const int n = SSL_read(ssl, buf, sizeof buf);
        if (n <= 0) return false;
        req.append(buf, static_cast<size_t>(n));
    }
    const size_t sp1 = req.find(' ');
    const size_t sp2 = req.find(' ', sp1 + 1);
    if (sp1 == std::string::npos || sp2 == std::string::npos) return false;
    path = req.substr(sp1 + 1, sp2 - sp1 - 1);
    return true;
}

// Returns false at the first failed write, leaving the rest unsent.
bool writeAll(SSL* ssl, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const int n = SSL_write(ssl, data.data() + done, static_cast<int>(data.size() - done));
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

// A new CA and server certificate are made for each server. Only the CA is written, to dir/ca.pem,
// for the client to trust.
TestHttpsServer::TestHttpsServer(const std::filesystem::path& dir) {
    // A client that goes in the middle of an answer must not end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    EVP_PKEY* caKey = newKey();
    X509* ca = newCert(caKey, "Updater Test CA", nullptr, nullptr, 1);
    EVP_PKEY* key = newKey();
    X509* cert = newCert(key, "127.0.0.1", ca, caKey, 2);

    std::filesystem::create_directories(dir);
    caFile_ = (dir / "ca.pem").string();
    FILE* f = std::fopen(caFile_.c_str(), "w");
    PEM_write_X509(f, ca);
    std::fclose(f);

    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(ctx, cert);
    SSL_CTX_use_PrivateKey(ctx, key);
    // Wrapped in a shared_ptr so that SSL_CTX_free runs when the last owner lets it go.
    // Certificates and keys are freed below because the context holds its own references.
    ctx_ = std::shared_ptr<void>(ctx, [](void* c) { SSL_CTX_free(static_cast<SSL_CTX*>(c)); });
    X509_free(cert);
    X509_free(ca);
    EVP_PKEY_free(key);
    EVP_PKEY_free(caKey);
}

// Replaces any earlier reply for the path, and the status is always 200.
void TestHttpsServer::put(const std::string& path, std::string body, Mode mode) {
    std::lock_guard<std::mutex> g(mutex_);
    replies_[path] = Reply{200, std::move(body), mode};
}

// Sends chunk bytes of the body every intervalMs.
void TestHttpsServer::putDrip(const std::string& path, std::string body, size_t chunk, int intervalMs) {
    std::lock_guard<std::mutex> g(mutex_);
    replies_[path] = Reply{200, std::move(body), Mode::Drip, chunk, intervalMs};
}

// Only Drip and Endless bodies are counted, so Whole, DropHalf and Stall replies leave this at 0,
// as does an unknown path.
long long TestHttpsServer::sent(const std::string& path) const {
    std::lock_guard<std::mutex> g(mutex_);
    const auto it = sent_.find(path);
    return it == sent_.end() ? 0 : it->second;
}

void TestHttpsServer::remove(const std::string& path) {
    std::lock_guard<std::mutex> g(mutex_);
    replies_.erase(path);
}

std::string TestHttpsServer::url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(listener_.port()) + path;
}

int TestHttpsServer::hits(const std::string& path) const {
    std::lock_guard<std::mutex> g(mutex_);
    int n = 0;
    // Counts exact matches over every request received, including those answered with 404.
    for (const auto& r : requests_) n += r == path;
    return n;
}

int TestHttpsServer::hitsUnder(const std::string& prefix) const {
    std::lock_guard<std::mutex> g(mutex_);
    int n = 0;
    for (const auto& r : requests_) n += r.compare(0, prefix.size(), prefix) == 0;
    return n;
}

// The 5 s timeouts make a blocked read or write give up instead of holding the handler thread.
void TestHttpsServer::answer(int fd) {
    timeval tv{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    SSL* ssl = SSL_new(static_cast<SSL_CTX*>(ctx_.get()));
    SSL_set_fd(ssl, fd);
    std::string path;
    if (SSL_accept(ssl) == 1 && readRequest(ssl, path)) {
        // An unknown path gets a 404 with the body "Not Found".
        Reply reply{404, "Not Found", Mode::Whole};
        {
            std::lock_guard<std::mutex> g(mutex_);
            // The path is recorded before the lookup, so requests for removed paths still count as
            // hits.
            requests_.push_back(path);
            if (auto it = replies_.find(path); it != replies_.end()) reply = it->second;
        }
        // Only 200 and 404 occur, so the reason text is either "OK" or "Not Found".
        const std::string status =
            "HTTP/1.1 " + std::to_string(reply.status) + (reply.status == 200 ? " OK" : " Not Found") + "\r\n";
        const std::string head = status + "Content-Length: " + std::to_string(reply.body.size()) +
                                 "\r\nConnection: close\r\n\r\n";
        auto count = [&](size_t n) {
            std::lock_guard<std::mutex> g(mutex_);
            sent_[path] += static_cast<long long>(n);
        };
        if (reply.mode == Mode::Drip) {
            bool ok = writeAll(ssl, head);
            // Each piece follows a sleep, and the loop stops early when the server is stopping.
            // The close notify is sent only if every write succeeded.
            for (size_t at = 0; ok && at < reply.body.size() && !listener_.stopping(); at += reply.chunk) {
                std::this_thread::sleep_for(std::chrono::milliseconds(reply.intervalMs));
                const std::string piece = reply.body.substr(at, reply.chunk);
                ok = writeAll(ssl, piece);
                if (ok) count(piece.size());
            }
            if (ok) SSL_shutdown(ssl);
        } else if (reply.mode == Mode::Endless) {
            // No Content-Length is sent. An empty body is replaced by a 16 KiB block, which is
            // repeated until a write fails or the server stops.
            const std::string block = reply.body.empty() ? std::string(16384, 'x') : reply.body;
            bool ok = writeAll(ssl, status + "Connection: close\r\n\r\n");
            while (ok && !listener_.stopping())
                if ((ok = writeAll(ssl, block))) count(block.size());
        } else if (reply.mode == Mode::Whole) {
            writeAll(ssl, head + reply.body);
            SSL_shutdown(ssl);
        } else if (reply.mode == Mode::DropHalf) {
            // The connection ends without the rest and without a proper close.
            writeAll(ssl, head + reply.body.substr(0, reply.body.size() / 2));
        } else {
            // The answer begins and nothing more comes until the test ends.
            writeAll(ssl, head);
            while (!listener_.stopping()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // Reached on every path, including a failed handshake or request, since the handler owns fd.
    SSL_free(ssl);
    ::close(fd);
}
