// One running copy of a program per root: a lock file held with flock, and a local socket
// through which a second copy asks the first to raise its window.
#pragma once

#include <functional>
#include <string>

namespace zur {

class SingleInstance {
public:
    // name: the program's name; the files are <root>/run/<name>.lock and <name>.sock.
    explicit SingleInstance(std::string name);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this is the first copy: it holds the lock and listens from now on.
    // False when another copy holds the lock: it has been sent "raise" (when it could be
    // reached) and this copy should end.
    bool acquire();
    // Takes the lock without listening and without asking the copy that holds it to come
    // forward, for a program that must keep this one from running meanwhile (the updater).
    // True when taken; held until destruction.
    bool tryLock();
    bool isFirst() const { return lockFd_ >= 0; }

    // The listening socket (-1 before acquire() or in a second copy): the window watches
    // it for reading (QSocketNotifier) and then calls poll().
    int socketFd() const { return listenFd_; }
    // Called once for each "raise" that poll() takes in.
    void onRaise(std::function<void()> handler) { onRaise_ = std::move(handler); }
    // Takes in the waiting requests without blocking; the number of "raise" requests.
    int poll();

private:
    std::string name_;
    int lockFd_ = -1;
    int listenFd_ = -1;
    std::string socketPath_;
    std::function<void()> onRaise_;
};

}  // namespace zur
