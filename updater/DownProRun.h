// The update run of verfetch without a window: fetch the server's signed configuration file,
// pick the delivered files that are newer than the installed ones, fetch and check them all
// in private staging folders beside their targets, move them into place together (or not at
// all), merge the new versions into the local configuration and start the conversion program.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "updater/CurlRequest.h"

namespace zur {
class IniFile;
}  // namespace zur

// The parts of the updater's window that the run writes to. The window shows them; tests
// record them.
class TDownProView {
public:
    virtual ~TDownProView() = default;
    virtual void showFileName(const std::string& Text) = 0;   // the current file or a status word
    virtual void showFileCount(const std::string& Text) = 0;  // "i/n"
    virtual void setFileGauge(int Percent) = 0;               // the current file
    virtual void setFilesGauge(int Percent) = 0;              // the whole run
    virtual void showStatus(const std::string& Text) = 0;     // the byte counts
    // A box with an OK button that returns when closed. Flags: 0 no icon, 48 warning,
    // 64 information.
    virtual void messageBox(const std::string& Text, const std::string& Caption, int Flags) = 0;
};

// The address used when the program is started without one.
extern const std::string DefaultUpdateAddress;

struct TDownProOptions {
    std::vector<std::string> Args;  // the program's arguments; the first is the address
    std::string OwnVersion;         // the updater's FileVersion
    std::string ReleaseKeyPem;      // the Ed25519 public key that signs releases
    TTransOptions Trans;
    // The single-copy locks of the programs the update replaces. Every other lock found
    // beside them is taken too. The updater's own lock, "verfetch", is taken at the start.
    std::vector<std::string> ClientLocks = {"fmMainF1", "stockcheck"};
    // How long a lock may stay held before the run gives up: the program that started
    // the updater is still ending.
    int LockWaitMs = 5000;
};

class TDownProRun {
public:
    TDownProRun(TDownProView& View, TDownProOptions Options);
    ~TDownProRun();

    // The whole run; every message is shown through the view. Returns when the run is over.
    void UDP_RunUpdate();

private:
    struct TEntry;
    class TStaging;
    class TRunLock;

    bool UDF_DownLoadFile(const std::string& BaseURL, const std::string& Dir, const std::string& RemoteName,
                          const std::string& LocalName, long long MaxSize, long long Expected);
    bool UDF_DownloadByTrans(const std::string& URL, const std::string& FileName, long long MaxSize,
                             long long Expected);
    void UDP_ShowProgress(long long Received, long long Total, long long Expected);
    bool UDF_TakeOwnLock();
    bool UDF_TakeClientLocks();
    void UDP_LockUnknown(const TRunLock& Lock);
    void UDP_RemoveEarlierStaging(const std::string& Dir);
    TStaging* UDF_StagingFor(const std::string& Dir);
    void UDP_DownloadFailed(const std::string& Name, bool Signed);
    void UDP_NotHttps(const std::string& Address);
    std::string UDF_ReadLocalConfig(const std::string& FileName);
    bool UDF_FetchSignedConfig(const std::string& BaseURL, const std::string& FileName, TStaging& Staging);
    bool UDF_BuildFileList(const zur::IniFile& Server, const zur::IniFile& Local, TStaging& Staging,
                           std::vector<TEntry>& Entries);
    bool UDF_DownloadAll(std::vector<TEntry>& Entries, const std::string& FileURL);
    bool UDF_MergeConfig(const zur::IniFile& Local, const std::string& AgentVersion,
                         const std::vector<TEntry>& Entries, TStaging& Staging, std::string& StagedConfig);
    bool UDF_Install(std::vector<TEntry>& Entries, const std::string& StagedConfig, TStaging& ConfigStaging);

    TDownProView& View;
    TDownProOptions Options;
    // How the last download ended when it failed.
    bool LastTimedOut = false;
    bool LastTooLarge = false;
    int LastWriteErrno = 0;
    std::string LastFile;
    std::string InstallDir;  // with a trailing '/'
    std::string LocalConfig;
    // Declared before the staging folders, so that these go while the locks are still held.
    std::unique_ptr<TRunLock> OwnLock;
    std::vector<std::unique_ptr<TRunLock>> Locks;
    std::vector<std::unique_ptr<TStaging>> Stagings;
};
