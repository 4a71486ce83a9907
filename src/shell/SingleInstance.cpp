/*
 * Keeps one running copy by taking a non-blocking exclusive flock on a per-user lock file. The
 * descriptor stays open for the guard's life, and the lock goes with it when the descriptor is
 * closed.
 */
#include "shell/SingleInstance.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zelkon {

std::string SingleInstanceGuard::LockFilePath(const std::string& name) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // An unset or empty XDG_RUNTIME_DIR falls back to /tmp.
    std::string folder = runtime && *runtime ? runtime : "/tmp";
    return folder + "/" + name;
}

SingleInstanceGuard::SingleInstanceGuard(const std::string& name) {
    fd_ = ::open(LockFilePath(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0)
        return;
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Acquired;
        return;
    }
    // Only EWOULDBLOCK means another process holds the lock; any other flock failure gives
    // Unavailable. In both cases the descriptor is closed and reset, so the destructor has nothing
    // to close.
    state_ = errno == EWOULDBLOCK ? State::AlreadyRunning : State::Unavailable;
    ::close(fd_);
    fd_ = -1;
}

SingleInstanceGuard::~SingleInstanceGuard() {
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace zelkon
