#pragma once

// The real components the delivery tests run against, as the CTest fixtures leave them in the
// folder ZELKON_TEST_FIXTURES: a socat pseudo-terminal pair in pty/ ("line" is the port's device,
// "printer" the other end) and a private cupsd in cupsd/ (socket cups.sock, raw.ppd, out/).

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

namespace zelkon::testing {

inline std::string FixtureDir(const char* name) {
    const char* root = std::getenv("ZELKON_TEST_FIXTURES");
    EXPECT_NE(root, nullptr) << "ZELKON_TEST_FIXTURES is not set";
    return std::string(root ? root : "/nonexistent") + "/" + name;
}

inline std::string PtyDir() { return FixtureDir("pty"); }
inline std::string CupsDir() { return FixtureDir("cupsd"); }

// Every byte that arrives at the printer's end of the pair, read on a thread of its own from the
// moment of Start (bytes left over from an earlier test are thrown away first).
class PrinterEnd {
  public:
    explicit PrinterEnd(const std::string& path) {
        fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        EXPECT_GE(fd_, 0) << path;
        char buffer[4096];
        while (fd_ >= 0 && ::read(fd_, buffer, sizeof buffer) > 0) {
        }
    }
    ~PrinterEnd() {
        Stop();
        if (fd_ >= 0)
            ::close(fd_);
    }
    PrinterEnd(const PrinterEnd&) = delete;
    PrinterEnd& operator=(const PrinterEnd&) = delete;

    void Start() {
        reader_ = std::thread([this] {
            char buffer[65536];
            while (!stop_) {
                pollfd p{fd_, POLLIN, 0};
                if (::poll(&p, 1, 20) <= 0)
                    continue;
                const ssize_t n = ::read(fd_, buffer, sizeof buffer);
                if (n > 0) {
                    std::lock_guard lock(mutex_);
                    received_.append(buffer, static_cast<std::size_t>(n));
                } else {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5)); // hung up: no busy loop
                }
            }
        });
    }

    // What has arrived once `size` bytes are there or `timeout` has passed, and nothing more for
    // a short while after (so that extra bytes would show).
    std::string WaitFor(std::size_t size, std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (Received().size() < size && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return Received();
    }

    std::string Received() {
        std::lock_guard lock(mutex_);
        return received_;
    }

    void Stop() {
        stop_ = true;
        if (reader_.joinable())
            reader_.join();
    }

  private:
    int fd_ = -1;
    std::thread reader_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::string received_;
};

// Runs a shell command and returns its exit status.
inline int Shell(const std::string& command) {
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// A raw queue on the private cupsd whose output lands in out/NAME.out; each test makes its own,
// so that tests running side by side do not share a file.
inline std::string CreateRawQueue(const std::string& cupsDir, const std::string& name) {
    const std::string output = cupsDir + "/out/" + name + ".out";
    ::unlink(output.c_str());
    const std::string command = "CUPS_SERVER='" + cupsDir + "/cups.sock' lpadmin -p '" + name + "' -E -v 'file://" +
                                output + "' -P '" + cupsDir + "/raw.ppd' 2>/dev/null";
    EXPECT_EQ(Shell(command), 0) << command;
    return output;
}

// The queue's jobs once none is pending or processing any more (at most 20 s).
inline std::vector<std::pair<std::string, ipp_jstate_t>> FinishedJobs(const std::string& server,
                                                                      const std::string& queue) {
    http_t* http =
        httpConnect2(server.c_str(), ippPort(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED, 1, 30000, nullptr);
    EXPECT_NE(http, nullptr);
    std::vector<std::pair<std::string, ipp_jstate_t>> result;
    if (!http)
        return result;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(http, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
        bool busy = false;
        result.clear();
        for (int i = 0; i < count; ++i) {
            result.emplace_back(jobs[i].title ? jobs[i].title : "", jobs[i].state);
            busy = busy || jobs[i].state < IPP_JSTATE_STOPPED;
        }
        cupsFreeJobs(count, jobs);
        if (!busy || std::chrono::steady_clock::now() > deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    httpClose(http);
    return result;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// All 256 byte values, the control bytes of the printer languages among them.
inline std::string EveryByte() {
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}

// A long job whose every position is distinguishable, so that a cut or a repeat shows.
inline std::string LongJob(std::size_t size, char tag) {
    std::string job;
    job.reserve(size);
    for (std::size_t i = 0; job.size() < size; ++i)
        job += tag + std::to_string(i) + "\x02\x1b\x00\r\n"[i % 5];
    job.resize(size);
    return job;
}

} // namespace zelkon::testing
