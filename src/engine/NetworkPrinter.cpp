#include "engine/NetworkPrinter.h"

#include "common/Errors.h"
#include "common/Text.h"
#include "engine/Delivery.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/sockios.h>
#include <netdb.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

namespace zelkon {

namespace {

constexpr std::string_view kScheme = "socket://";

// A host outside brackets may hold only these, so a ':' ends it and any '/', '@' or blank makes
// the address invalid.
bool IsHostCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.' || c == '_';
}

// At most five digits, so the sum cannot overflow before the range check; "0" and "70000" fail the
// range, "+80" fails the digit test.
std::optional<int> PortNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > 5)
        return std::nullopt;
    int port = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        port = port * 10 + (c - '0');
    }
    if (port < 1 || port > 65535)
        return std::nullopt;
    return port;
}

using Clock = std::chrono::steady_clock;

// Milliseconds left until `deadline` for poll, at least 0.
int MillisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // The clamp to one day keeps the cast to int in range for poll; a deadline already passed
    // gives 0, so poll returns at once.
    return static_cast<int>(std::clamp<long long>(left, 0, 24LL * 3600 * 1000));
}

// Waits for `events` on `fd` until `deadline`; the events that came, 0 when the time ran out.
short WaitFor(int fd, short events, Clock::time_point deadline) {
    // After EINTR the time left is computed again from the same deadline, so a signal does not
    // lengthen the wait; any other poll failure is reported as POLLERR.
    for (;;) {
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, MillisecondsLeft(deadline));
        if (n > 0)
            return p.revents;
        if (n == 0)
            return 0;
        if (errno != EINTR)
            return POLLERR;
    }
}

// The error pending on the socket, such as the result of a non-blocking connect; 0 when there is
// none.
int SocketError(int fd) {
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
        return errno;
    return error;
}

// Owns one descriptor and closes it when destroyed; it is move-only and a move leaves -1 behind,
// so the socket returned from Connect is closed once.
class Socket {
  public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    Socket(Socket&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    int fd() const { return fd_; }

  private:
    int fd_;
};

struct Session {
    std::string where; // host:port for the messages
    NetworkTimeouts timeouts;

    [[noreturn]] void NoAnswer(bool jobStarted) const {
        throw UserError(Message(
            jobStarted ? QT_TRANSLATE_NOOP("Messages", "Printer does not answer: %1 (the job was not printed whole)")
                       : QT_TRANSLATE_NOOP("Messages", "Printer does not answer: %1"),
            {where}));
    }
    [[noreturn]] void Lost() const {
        throw UserError(Message(
            QT_TRANSLATE_NOOP("Messages", "Connection to printer lost: %1 (the job was not printed whole)"), {where}));
    }
};

Socket Connect(const SocketAddress& address, const Session& session) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // The service is the port in decimal, so no service-name lookup is made.
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(address.port);
    if (const int rc = ::getaddrinfo(address.host.c_str(), service.c_str(), &hints, &found); rc != 0) {
        // EAI_SYSTEM means the reason is in errno, not in the resolver's own codes.
        const std::string reason = rc == EAI_SYSTEM ? std::string(std::strerror(errno)) : ::gai_strerror(rc);
        throw UserError(Message(QT_TRANSLATE_NOOP("Messages", "Printer not found: %1 (%2)"), {address.host, reason}));
    }
    // Frees the resolver's list on every exit, including the throws below.
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> list(found, &::freeaddrinfo);

    // Every address of the name is tried within the one connect time.
    const Clock::time_point deadline = Clock::now() + session.timeouts.connect;
    int lastError = 0;
    bool timedOut = false;
    // The last address tried decides the error: if the first times out and the second is refused,
    // the refusal's errno is reported, not "does not answer".
    for (const addrinfo* a = found; a != nullptr; a = a->ai_next) {
        // Non-blocking, so the connect can be bounded by the deadline with poll.
        Socket socket(::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol));
        if (socket.fd() < 0) {
            lastError = errno;
            continue;
        }
        if (::connect(socket.fd(), a->ai_addr, a->ai_addrlen) == 0)
            return socket;
        if (errno != EINPROGRESS) {
            lastError = errno;
            timedOut = false;
            continue;
        }
        // 0 means the shared deadline ran out; the next address gets only the time left, which may
        // be none.
        if (WaitFor(socket.fd(), POLLOUT, deadline) == 0) {
            timedOut = true;
            continue;
        }
        // A socket that became writable may still have failed to connect; its pending error tells
        // which.
        lastError = SocketError(socket.fd());
        if (lastError == 0)
            return socket;
        timedOut = false;
    }
    if (timedOut)
        session.NoAnswer(false);
    throw UserError(
        DeviceError(QT_TRANSLATE_NOOP("Messages", "Unable to connect to printer: %1 (%2)"), lastError, session.where));
}

// Reads what the printer sent back and drops it. False when the printer has closed its direction.
bool DropIncoming(int fd, const Session& session) {
    char buffer[4096];
    for (;;) {
        // Returns as soon as nothing more is queued, never waiting for the printer.
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0)
            continue;
        if (n == 0)
            return false;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return true;
        // Any other receive error, such as a reset, counts as a lost connection.
        session.Lost();
    }
}

void SendAll(int fd, std::string_view bytes, const Session& session) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into EPIPE instead of SIGPIPE, which
        // is then reported as lost.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            session.Lost();
        // Each wait gets a fresh send timeout, so the limit is on progress, not on the whole job;
        // POLLIN is watched too so the printer's replies are drained while we wait.
        const short events = WaitFor(fd, POLLOUT | POLLIN, Clock::now() + session.timeouts.send);
        if (events == 0)
            session.NoAnswer(true);
        if ((events & POLLIN) != 0 && !DropIncoming(fd, session))
            session.Lost(); // the printer closed before the job was over
        // A hang-up or error event only ends the send when the socket reports an error; otherwise
        // the loop tries the send again.
        if ((events & (POLLERR | POLLHUP)) != 0 && SocketError(fd) != 0)
            session.Lost();
    }
}

// After the last byte: our direction is closed and the printer closes its own once it has read
// everything. Its close only counts when every byte we sent was acknowledged without a reset.
void AwaitClose(int fd, const Session& session) {
    // Closing our direction tells the printer the job is complete, which is what makes it close
    // its own.
    if (::shutdown(fd, SHUT_WR) != 0)
        session.Lost();
    for (;;) {
        // Every wait again gets the full send time; the loop ends when the receive side reads end
        // of stream.
        const short events = WaitFor(fd, POLLIN, Clock::now() + session.timeouts.send);
        if (events == 0)
            session.NoAnswer(true);
        if (!DropIncoming(fd, session))
            break;
    }
    // After the printer's close, the acknowledgement check has one deadline for all its polls.
    const Clock::time_point deadline = Clock::now() + session.timeouts.send;
    for (;;) {
        if (SocketError(fd) != 0)
            session.Lost();
        int unacknowledged = 0;
        // SIOCOUTQ gives the bytes not yet acknowledged; a failing ioctl is taken as nothing
        // pending, and otherwise it is polled every 5 ms.
        if (::ioctl(fd, SIOCOUTQ, &unacknowledged) != 0 || unacknowledged == 0)
            return;
        if (Clock::now() >= deadline)
            session.NoAnswer(true);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace

bool IsSocketAddress(std::string_view printerDriver) {
    const std::string_view value = TrimView(printerDriver);
    // Case-insensitive prefix test on the trimmed value; a value shorter than the scheme gives
    // false.
    return value.size() >= kScheme.size() && EqualsNoCase(value.substr(0, kScheme.size()), kScheme);
}

SocketAddress ParseSocketAddress(std::string_view printerDriver) {
    const std::string_view value = TrimView(printerDriver);
    const auto invalid = [&] {
        return UserError(Message(QT_TRANSLATE_NOOP("Messages", "Printer address not valid: %1"), {std::string(value)}));
    };
    if (!IsSocketAddress(value))
        throw invalid();
    std::string_view rest = value.substr(kScheme.size());
    if (!rest.empty() && rest.back() == '/')
        rest.remove_suffix(1);

    SocketAddress address;
    std::string_view portText;
    bool hasPort = false;
    // A bracketed host must hold a colon and only hex digits, ':', '.', '%' or host characters:
    // "[::1]:9100" gives host "::1" and port 9100.
    if (!rest.empty() && rest.front() == '[') {
        const std::size_t close = rest.find(']');
        if (close == std::string_view::npos)
            throw invalid();
        const std::string_view host = rest.substr(1, close - 1);
        if (host.empty() ||
            !std::all_of(host.begin(), host.end(),
                         [](char c) {
                             return std::isxdigit(static_cast<unsigned char>(c)) != 0 || c == ':' || c == '.' ||
                                    c == '%' || IsHostCharacter(c);
                         }) ||
            host.find(':') == std::string_view::npos)
            throw invalid();
        address.host = std::string(host);
        rest.remove_prefix(close + 1);
        if (!rest.empty()) {
            // After ']' only ":PORT" may follow, so "[::1]x" is refused.
            if (rest.front() != ':')
                throw invalid();
            portText = rest.substr(1);
            hasPort = true;
        }
    } else {
        // The first colon splits host from port: "host:1:2" leaves "1:2", which PortNumber
        // refuses, and "host:" leaves an empty port, also refused.
        const std::size_t colon = rest.find(':');
        const std::string_view host = rest.substr(0, colon);
        if (host.empty() || !std::all_of(host.begin(), host.end(), IsHostCharacter))
            throw invalid();
        address.host = std::string(host);
        if (colon != std::string_view::npos) {
            portText = rest.substr(colon + 1);
            hasPort = true;
        }
    }
    // Without a port the struct's default of 9100 stays.
    if (hasPort) {
        const std::optional<int> port = PortNumber(portText);
        if (!port)
            throw invalid();
        address.port = *port;
    }
    return address;
}

std::string SocketAddressText(const SocketAddress& address) {
    // A host holding a colon is IPv6 and is put in brackets, so the text parses back to the same
    // address.
    const bool ipv6 = address.host.find(':') != std::string::npos;
    return (ipv6 ? "[" + address.host + "]" : address.host) + ":" + std::to_string(address.port);
}

void SendToNetworkPrinter(const SocketAddress& address, std::string_view bytes, const NetworkTimeouts& timeouts) {
    // The socket lives to the end of this call and closes on any throw from the three steps.
    const Session session{SocketAddressText(address), timeouts};
    const Socket socket = Connect(address, session);
    SendAll(socket.fd(), bytes, session);
    AwaitClose(socket.fd(), session);
}

} // namespace zelkon
