// Jobs to a network label printer ("socket://HOST:PORT") against real listeners on the loopback:
// the bytes that arrive, jobs back to back, and the printers that refuse, stall or cut a job.
#include "common/Errors.h"
#include "engine/Delivery.h"
#include "support/MessageRecorder.h"
#include "support/RowName.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zelkon {
namespace {

using testing::MessageRecorder;
using testing::TempFolder;

// A printer on the loopback that answers as its kind says.
class Listener {
  public:
    enum class Kind {
        Printer,      // reads each connection to its end, then closes it
        NeverReads,   // accepts and never reads
        ClosesAt100,  // reads 100 bytes and closes
        NotListening, // the port is bound but nobody listens: connections are refused
        QueueFull,    // listens but never accepts, and its queue is full: connections get no answer
        // Takes a job into a small receive buffer, reads 100 bytes of it slowly and closes its own
        // direction while the rest waits unacknowledged; it reads nothing more.
        HalfClosesEarly,
    };

    explicit Listener(Kind kind, int family = AF_INET) : kind_(kind), family_(family) {
        fd_ = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_storage address{};
        socklen_t size = 0;
        if (family == AF_INET6) {
            auto* a = reinterpret_cast<sockaddr_in6*>(&address);
            a->sin6_family = AF_INET6;
            a->sin6_addr = in6addr_loopback;
            size = sizeof *a;
        } else {
            auto* a = reinterpret_cast<sockaddr_in*>(&address);
            a->sin_family = AF_INET;
            a->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            size = sizeof *a;
        }
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0)
            return;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&address)->sin6_port
                                         : reinterpret_cast<sockaddr_in*>(&address)->sin_port);
        if (kind == Kind::NotListening)
            return;
        if (kind == Kind::HalfClosesEarly) {
            // Accepted connections keep the smallest receive buffer the system allows, so the
            // sender's bytes wait for a window that never opens.
            const int smallest = 1;
            ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
        }
        ::listen(fd_, kind == Kind::QueueFull ? 0 : 16);
        if (kind == Kind::QueueFull) {
            // Fill the accept queue; the connections stay unanswered after that.
            for (int i = 0; i < 3; ++i) {
                const int c = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
                ::connect(c, reinterpret_cast<sockaddr*>(&address), size);
                fillers_.push_back(c);
            }
            WaitUntilQueueFull();
            return;
        }
        ::pipe(stop_);
        thread_ = std::thread([this] { Run(); });
    }

    ~Listener() {
        if (thread_.joinable()) {
            ::write(stop_[1], "x", 1);
            thread_.join();
            ::close(stop_[0]);
            ::close(stop_[1]);
        }
        for (int c : fillers_)
            ::close(c);
        if (fd_ >= 0)
            ::close(fd_);
    }

    bool Ready() const { return port_ != 0; }

    std::string Driver() const {
        return "socket://" + std::string(family_ == AF_INET6 ? "[::1]" : "127.0.0.1") + ":" + std::to_string(port_);
    }
    std::string Where() const { return (family_ == AF_INET6 ? "[::1]:" : "127.0.0.1:") + std::to_string(port_); }

    // The bytes of each connection that has ended, in the order they were accepted.
    std::vector<std::string> Jobs() {
        std::lock_guard lock(mutex_);
        return jobs_;
    }

  private:
    // The fillers' handshakes finish in the kernel after their connect() returns: wait until the
    // listening socket's accept queue holds more than its backlog (Linux reports the queue's length
    // and its backlog in tcpi_unacked and tcpi_sacked of a listening socket), at most 5 seconds.
    void WaitUntilQueueFull() const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            tcp_info info{};
            socklen_t size = sizeof info;
            if (::getsockopt(fd_, IPPROTO_TCP, TCP_INFO, &info, &size) != 0 || info.tcpi_unacked > info.tcpi_sacked)
                return;
            ::poll(nullptr, 0, 2);
        }
    }

    // Waits for `fd` or for the stop; false on the stop.
    bool Wait(int fd) {
        pollfd p[2] = {{fd, POLLIN, 0}, {stop_[0], POLLIN, 0}};
        ::poll(p, 2, -1);
        return (p[1].revents & POLLIN) == 0;
    }

    void Run() {
        std::vector<int> held;
        while (Wait(fd_)) {
            const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0)
                continue;
            if (kind_ == Kind::NeverReads) {
                held.push_back(c);
                continue;
            }
            if (kind_ == Kind::HalfClosesEarly) {
                char byte;
                for (int n = 0; n < 100 && Wait(c) && ::read(c, &byte, 1) == 1; ++n)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                ::shutdown(c, SHUT_WR);
                held.push_back(c);
                continue;
            }
            std::string job;
            const std::size_t limit = kind_ == Kind::ClosesAt100 ? 100 : std::string::npos;
            char buffer[65536];
            while (job.size() < limit && Wait(c)) {
                const ssize_t n = ::read(c, buffer, std::min(sizeof buffer, limit - job.size()));
                if (n <= 0)
                    break;
                job.append(buffer, static_cast<std::size_t>(n));
            }
            {
                std::lock_guard lock(mutex_);
                jobs_.push_back(job);
            }
            ::close(c);
        }
        for (int c : held)
            ::close(c);
    }

    Kind kind_;
    int family_;
    int fd_ = -1;
    int port_ = 0;
    int stop_[2] = {-1, -1};
    std::vector<int> fillers_;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> jobs_;
};

// The serial port and the print queue must stay untouched on the network path.
class UnusedPort : public SerialPort {
  public:
    void Open(const PortConfig&) override { ADD_FAILURE() << "serial port opened"; }
    void Write(std::string_view) override { ADD_FAILURE() << "serial port written"; }
    void Close() override {}
    bool IsOpen() const override { return false; }
};

class UnusedQueue : public RawPrintQueue {
  public:
    Result SendRaw(const std::string& queue, std::string_view) override {
        ADD_FAILURE() << "sent to queue " << queue;
        return {};
    }
};

class LastJobLog : public PrintingLog {
  public:
    void ShowJob(const LabelJob& job) override { shown = job; }
    std::string shown;
};

struct NetworkBench {
    TempFolder dir;
    UnusedPort port;
    UnusedQueue queue;
    MessageRecorder messages;
    LastJobLog log;
    DeliveryTargets Targets(const std::string& driver) {
        return {.programFolder = dir.Path(),
                .printerDriver = driver,
                .port = {},
                .devices = {.serialPort = port, .printQueue = queue, .messages = messages, .printingLog = &log},
                .networkTimeouts = timeouts};
    }
    // The printer's own time (5 s) for the jobs that arrive; the printers that never answer are
    // given up on sooner.
    NetworkTimeouts timeouts{};
    void Impatient() { timeouts = {std::chrono::milliseconds(1500), std::chrono::milliseconds(1500)}; }
};

// Every byte value, then a run long enough to need many sends.
std::string EveryByte(std::size_t size) {
    std::string job;
    for (std::size_t i = 0; i < size; ++i)
        job += static_cast<char>(i * 7 % 256);
    return job;
}

struct ArrivalCase {
    const char* name;
    int family;
    std::string job;
};

void PrintTo(const ArrivalCase& c, std::ostream* os) { *os << c.name; }

class NetworkArrival : public ::testing::TestWithParam<ArrivalCase> {};

TEST_P(NetworkArrival, JobArrivesByteForByteAndIsRecorded) {
    Listener printer(Listener::Kind::Printer, GetParam().family);
    if (!printer.Ready())
        GTEST_SKIP() << "no loopback address of this family";
    NetworkBench bench;
    DeliverJob(GetParam().job, bench.Targets(" " + printer.Driver() + " "));
    EXPECT_EQ(printer.Jobs(), std::vector<std::string>{GetParam().job});
    EXPECT_EQ(bench.dir.Read("Log/Temp/Barcode.Txt"), GetParam().job + "\r\n");
    EXPECT_EQ(bench.log.shown, GetParam().job);
    EXPECT_TRUE(bench.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(DeliverJob, NetworkArrival,
                         ::testing::ValuesIn(std::vector<ArrivalCase>{
                             {"label job", AF_INET, "\x02L\r\nC\x1b\x02 Kedai\r\nQ0002\r\nE"},
                             {"every byte value, 4 MB", AF_INET, EveryByte(4 << 20)},
                             {"empty job", AF_INET, ""},
                             {"IPv6 loopback", AF_INET6, "^XA^FDKedai^FS^XZ"},
                         }),
                         [](const auto& row) { return testing::RowName(row.param.name); });

TEST(DeliverJob, JobsBackToBackArriveWholeAndInOrder) {
    Listener printer(Listener::Kind::Printer);
    ASSERT_TRUE(printer.Ready());
    NetworkBench bench;
    const std::string first = "FIRST" + EveryByte(300000), second = "SECOND" + EveryByte(1000);
    DeliverJob(first, bench.Targets(printer.Driver()));
    DeliverJob(second, bench.Targets(printer.Driver()));
    EXPECT_EQ(printer.Jobs(), (std::vector<std::string>{first, second}));
}

struct FailureCase {
    const char* name;
    Listener::Kind kind;
    std::size_t jobSize;
    const char* message; // followed by the listener's address, then `after`
    const char* after;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class NetworkFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(NetworkFailure, GivesItsMessageAndNoSuccessAfterFileAndLog) {
    const FailureCase& c = GetParam();
    Listener printer(c.kind);
    ASSERT_TRUE(printer.Ready());
    NetworkBench bench;
    bench.Impatient();
    const std::string job = EveryByte(c.jobSize);
    try {
        DeliverJob(job, bench.Targets(printer.Driver()));
        ADD_FAILURE() << "delivered";
    } catch (const UserError& e) {
        EXPECT_EQ(e.what(), c.message + printer.Where() + c.after);
    }
    EXPECT_EQ(bench.dir.Read("Log/Temp/Barcode.Txt"), job + "\r\n");
    EXPECT_EQ(bench.log.shown, job);
    EXPECT_TRUE(bench.messages.shown.empty()); // the message is the error's, shown by the caller
}

INSTANTIATE_TEST_SUITE_P(
    DeliverJob, NetworkFailure,
    ::testing::ValuesIn(std::vector<FailureCase>{
        {"refused", Listener::Kind::NotListening, 500, "Unable to connect to printer: 111 (", ": Connection refused)"},
        {"no answer to the connection", Listener::Kind::QueueFull, 500, "Printer does not answer: ", ""},
        {"accepts and never reads a small job", Listener::Kind::NeverReads, 500,
         "Printer does not answer: ", " (the job was not printed whole)"},
        {"accepts and never reads a large job", Listener::Kind::NeverReads, 32 << 20,
         "Printer does not answer: ", " (the job was not printed whole)"},
        {"closes its side with bytes unacknowledged", Listener::Kind::HalfClosesEarly, 6000,
         "Printer does not answer: ", " (the job was not printed whole)"},
        {"closes after 100 of 2000 bytes", Listener::Kind::ClosesAt100, 2000,
         "Connection to printer lost: ", " (the job was not printed whole)"},
        {"closes after 100 of 8 MB", Listener::Kind::ClosesAt100, 8 << 20,
         "Connection to printer lost: ", " (the job was not printed whole)"},
    }),
    [](const auto& row) { return testing::RowName(row.param.name); });

TEST(DeliverJob, UnknownHostAndBadAddressAreNamed) {
    NetworkBench bench;
    try {
        DeliverJob("JOB", bench.Targets("socket://no-such-printer.invalid"));
        ADD_FAILURE() << "delivered";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Printer not found: no-such-printer.invalid (", 0), 0u) << e.what();
    }
    try {
        DeliverJob("JOB", bench.Targets("socket://label:99999"));
        ADD_FAILURE() << "delivered";
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(), "Printer address not valid: socket://label:99999");
    }
    EXPECT_EQ(bench.dir.Read("Log/Temp/Barcode.Txt"), "JOB\r\n");
}

} // namespace
} // namespace zelkon
