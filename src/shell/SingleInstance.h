#pragma once

#include <string>

namespace zelkon {

// The guard that keeps one copy of the program per user session: an exclusive lock on a file
// named after the guard in $XDG_RUNTIME_DIR (or /tmp), held for the life of the process. The
// kernel releases it when the process ends, after a crash too.
class SingleInstanceGuard {
  public:
    enum class State { Acquired, AlreadyRunning, Unavailable };

    explicit SingleInstanceGuard(const std::string& name);
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // Unavailable: the lock file could not be made; the program then runs without a guard.
    State GetState() const { return state_; }
    static std::string LockFilePath(const std::string& name);

  private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

} // namespace zelkon
