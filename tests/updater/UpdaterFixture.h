// An installed client under a fresh root, a release signed with a key made for the test, a
// test HTTPS server that publishes it, and a view that records what the run shows.
#pragma once

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "platform/IniFile.h"
#include "tests/support/TestRoot.h"
#include "tests/updater/TestHttpsServer.h"
#include "tools/signrelease/SignRelease.h"
#include "updater/DownProRun.h"
#include "updater/ReleaseCheck.h"

namespace fs = std::filesystem;

inline std::string readFile(const fs::path& p) { return UDF_ReadFileBytes(p.string()); }

inline void writeFile(const fs::path& p, const std::string& text, fs::perms perms = fs::perms::none) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
    if (perms != fs::perms::none) fs::permissions(p, perms);
}

// An Ed25519 key pair in PEM form.
struct TestKeyPair {
    // The length is read before the pointer is used: both come from one call.
    static std::string memText(BIO* b) {
        char* data = nullptr;
        const long n = BIO_get_mem_data(b, &data);
        return std::string(data, static_cast<size_t>(n));
    }

    std::string privatePem, publicPem;
    TestKeyPair() {
        EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
        BIO* priv = BIO_new(BIO_s_mem());
        BIO* pub = BIO_new(BIO_s_mem());
        PEM_write_bio_PrivateKey(priv, key, nullptr, nullptr, 0, nullptr, nullptr);
        PEM_write_bio_PUBKEY(pub, key);
        privatePem = memText(priv);
        publicPem = memText(pub);
        BIO_free(priv);
        BIO_free(pub);
        EVP_PKEY_free(key);
    }
};

class RecordingView : public TDownProView {
public:
    struct Box {
        std::string text, caption;
        int flags;
    };
    void showFileName(const std::string& t) override { fileNames.push_back(t); }
    void showFileCount(const std::string& t) override { fileCounts.push_back(t); }
    void setFileGauge(int p) override { fileGauge = p; }
    void setFilesGauge(int p) override { filesGauge = p; }
    void showStatus(const std::string& t) override {
        status = t;
        statuses.push_back(t);
    }
    void messageBox(const std::string& t, const std::string& c, int f) override {
        boxes.push_back({t, c, f});
    }

    std::vector<std::string> fileNames, fileCounts, statuses;
    std::vector<Box> boxes;
    int fileGauge = -1, filesGauge = -1;
    std::string status;
};

class UpdaterTest : public ::testing::Test {
public:
    static constexpr const char* ConfigPath = "/wkb/wefile/zov_ovev/divuze_ror.ini";

    TestRoot root;
    TestKeyPair key;
    TestHttpsServer server{root.root() / "server-ca"};
    fs::path release = root.root() / "release";
    RecordingView view;

    // The installed client: convmain (a script that leaves a mark when it starts), the
    // database, stockcheck, and the local configuration with the person's own settings.
    void SetUp() override {
        writeFile(client() / "convmain", program("old"), fs::perms(0755));
        writeFile(client() / "stockcheck", "stockcheck 1.0", fs::perms(0755));
        writeFile(
            client() / "divuze_ror.ini",
            "[Client]\nclient_path=C:\\zur\\zov_ovev\\\nclient_exe=convmain\ntxtp_name=세무법인 가나\n\n"
            "[zur_path]\ndata_path=C:\\zur\\zov_ovev\\data\\\n\n"
            "[Agent]\nname=verfetch\nversion=1.0\n\n"
            "[SW]\nversion1=5.9\nfilename1=convmain\nversion2=1.0\nfilename2=dedoz_oru_ro.db\n"
            "version3=1.0\nfilename3=stockcheck\n\n"
            "[UpdateServer]\nURL=https://update.daonone.example/zur/\n\n[Notice]\nalways_open=1\n");
        fs::create_directories(release);
    }

    fs::path client() const { return root.client(); }

    static std::string program(const std::string& mark) {
        return "#!/bin/sh\necho " + mark + " > \"$(dirname \"$0\")/started.txt\"\n";
    }

    // The server's configuration text with its [SW] list; the files' digests are added by
    // the signer.
    std::string serverConfig(const std::string& sw, const std::string& agent = "1.0") const {
        return "[Client]\nclient_path=D:\\elsewhere\\\nclient_exe=other\n\n[Agent]\nname=verfetch\nversion=" +
               agent + "\n\n[SW]\n" + sw + "\n[UpdateServer]\nurl=" + server.url("/files/") + "\n";
    }

    // A release folder with these files (and the installed copies of the others), signed
    // with the test key, published on the server.
    void publish(const std::string& config, std::map<std::string, std::string> files) {
        for (const char* installed : {"convmain", "dedoz_oru_ro.db", "stockcheck"})
            files.try_emplace(installed, readFile(client() / installed));
        for (const auto& [name, body] : files) {
            writeFile(release / name, body);
            server.put("/files/" + UDF_EncodeName(name), body);
        }
        writeFile(release / "divuze_ror.ini", config);
        UDF_SignReleaseFolder(release.string(), "divuze_ror.ini", key.privatePem);
        publishSigned(readFile(release / "divuze_ror.ini"), readFile(release / "divuze_ror.ini.sig"));
    }

    void publishSigned(const std::string& config, const std::string& sig) {
        server.put(ConfigPath, config);
        server.put(std::string(ConfigPath) + ".sig", sig);
    }

    TDownProOptions options() const {
        TDownProOptions o;
        o.Args = {server.url(ConfigPath)};
        o.OwnVersion = "1.0";
        o.ReleaseKeyPem = key.publicPem;
        o.Trans.CAFile = server.caFile();
        o.Trans.ProxyCheckURL = server.url("/htm/proxy_check.html?p_check=ProxyCheck");
        o.Trans.LogDir = root.root().string();
        o.LockWaitMs = 300;
        return o;
    }

    void run() { run(options()); }
    void run(const TDownProOptions& o) {
        TDownProRun r(view, o);
        r.UDP_RunUpdate();
    }

    // Every entry of the client folder with its contents (folders as "<dir>", large files as
    // their digest).
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> s;
        for (const auto& e : fs::directory_iterator(client())) {
            std::string& v = s[e.path().filename().string()];
            v = e.is_directory() ? "<dir>" : readFile(e.path());
            if (v.size() > 4096) v = "sha256:" + UDF_Sha256File(e.path().string());
        }
        return s;
    }

    std::string lastBox() const { return view.boxes.empty() ? std::string() : view.boxes.back().text; }

    // Whether the conversion program was started (it writes started.txt with its mark).
    std::string startedMark(int waitMs = 3000) const {
        const fs::path mark = client() / "started.txt";
        std::string s;
        for (int i = 0; i < waitMs / 20 && (s = readFile(mark)).empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!s.empty() && s.back() != '\n') {  // still being written
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            s = readFile(mark);
        }
        while (!s.empty() && s.back() == '\n') s.pop_back();
        return s;
    }
};
