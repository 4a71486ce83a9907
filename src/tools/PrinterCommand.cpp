// zelkon-label printer: a virtual label printer. It takes raw jobs on TCP ports and on
// pseudo-terminals (which the program can use as a COM port through Ports.ini) and writes each job
// to a file of its own. Plain POSIX: no Qt, so it runs wherever the tool runs; with --model it
// hands each finished job to the label painter (RenderCommand.cpp) for its pictures.
#include "common/Errors.h"
#include "common/Text.h"
#include "config/PrinterCatalogue.h"
#include "tools/Commands.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <list>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace zelkon::tool {

namespace {

using Clock = std::chrono::steady_clock;

// The program writes a job in one go and pauses DELAY_MSEC per label before the next (300 in the
// demo folder), so a job on the serial line never has a gap this long inside it.
constexpr int kDefaultGapMilliseconds = 200;

// The self-pipe that SIGINT and SIGTERM write to, so that poll wakes up.
int stopPipe[2] = {-1, -1};

extern "C" void OnStopSignal(int) {
    const int saved = errno;
    [[maybe_unused]] const ssize_t n = ::write(stopPipe[1], "s", 1);
    errno = saved;
}

bool AllDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string SystemText(const std::string& what) { return what + ": " + std::strerror(errno); }

// Writes all of `size` bytes, retrying short writes.
void WriteAll(int fd, const char* data, std::size_t size, const std::string& path) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw UserError(SystemText("Unable to write to " + path));
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

// The jobs folder: numbers go on from the highest "job-N-..." already there, so that a restart
// never overwrites a job.
class JobFolder {
  public:
    JobFolder(std::string path, std::string model) : path_(std::move(path)), model_(std::move(model)) {
        std::error_code ec;
        std::filesystem::create_directories(path_, ec);
        if (!std::filesystem::is_directory(path_))
            throw UserError("Cannot create " + path_ + "/");
        for (const auto& entry : std::filesystem::directory_iterator(path_, ec)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("job-", 0) != 0)
                continue;
            const std::size_t end = name.find('-', 4);
            const std::string digits = name.substr(4, end == std::string::npos ? std::string::npos : end - 4);
            if (digits.size() < 10 && AllDigits(digits))
                last_ = std::max(last_, std::stol(digits));
        }
    }

    // A new job file "job-NNNN-YYYYMMDD-HHMMSS.prn" (local time of its first byte).
    std::pair<long, std::string> Next() {
        const long number = ++last_;
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        ::localtime_r(&now, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        char name[64];
        std::snprintf(name, sizeof name, "job-%04ld-%s.prn", number, stamp);
        return {number, path_ + "/" + name};
    }

    const std::string& Model() const { return model_; }

  private:
    std::string path_;
    std::string model_;
    long last_ = 0;
};

// One job as it arrives: its file is made at its first byte and written as bytes come.
class Job {
  public:
    Job(JobFolder& folder, std::string source) : source_(std::move(source)), model_(folder.Model()) {
        std::tie(number_, path_) = folder.Next();
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd_ < 0)
            throw UserError(SystemText("Unable to write to " + path_));
    }
    ~Job() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    std::size_t Size() const { return size_; }

    void Append(const char* data, std::size_t size) {
        WriteAll(fd_, data, size, path_);
        size_ += size;
    }

    // Closes the file and lists the job: number, size, where it came from, file.
    void Finish(std::ostream& out) {
        if (::close(std::exchange(fd_, -1)) != 0)
            throw UserError(SystemText("Unable to write to " + path_));
        out << "job " << number_ << '\t' << size_ << " bytes\t" << source_ << '\t' << path_ << std::endl;
#ifdef ZELKON_LABEL_RENDER
        // The pictures beside the job; a job that cannot be drawn is still a job.
        if (!model_.empty()) {
            try {
                for (const std::string& picture : WriteJobPictures(path_, model_))
                    out << "picture " << number_ << '\t' << picture << std::endl;
            } catch (const std::exception& e) {
                out << "picture " << number_ << "\tnone: " << e.what() << std::endl;
            }
        }
#endif
    }

  private:
    std::string source_;
    std::string model_;
    long number_ = 0;
    std::string path_;
    int fd_ = -1;
    std::size_t size_ = 0;
};

struct TcpListener {
    int fd = -1;
    std::string name; // "tcp ADDRESS:PORT"
};

struct TcpConnection {
    int fd = -1;
    std::string source; // "tcp PEER:PORT"
    std::unique_ptr<Job> job;
};

struct PtyLine {
    int master = -1;
    int slave = -1; // held open so that the line lives between the writers' opens
    std::string link;
    std::string source; // "pty LINK"
    std::unique_ptr<Job> job;
    Clock::time_point lastByte;
};

std::string AddressText(const sockaddr* address, socklen_t size) {
    char host[NI_MAXHOST], port[NI_MAXSERV];
    if (::getnameinfo(address, size, host, sizeof host, port, sizeof port, NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return "?";
    const std::string h = host;
    return (h.find(':') != std::string::npos ? "[" + h + "]" : h) + ":" + port;
}

TcpListener ListenTcp(const std::string& bindAddress, const std::string& port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (const int rc = ::getaddrinfo(bindAddress.c_str(), port.c_str(), &hints, &found); rc != 0)
        throw UserError("Cannot listen on " + bindAddress + ":" + port + ": " + ::gai_strerror(rc));
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> list(found, &::freeaddrinfo);
    const int fd = ::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    if (fd < 0 || ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        ::bind(fd, found->ai_addr, found->ai_addrlen) != 0 || ::listen(fd, 64) != 0) {
        const std::string text = SystemText("Cannot listen on " + bindAddress + ":" + port);
        if (fd >= 0)
            ::close(fd);
        throw UserError(text);
    }
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &size);
    return {fd, "tcp " + AddressText(reinterpret_cast<sockaddr*>(&bound), size)};
}

// A pseudo-terminal whose other end is `link`, a symbolic link the program opens as its serial
// device. The line is raw both ways, so every byte passes unchanged whatever the writer sets.
PtyLine OpenPty(const std::string& link) {
    PtyLine line;
    line.link = link;
    line.source = "pty " + link;
    line.master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (line.master < 0 || ::grantpt(line.master) != 0 || ::unlockpt(line.master) != 0)
        throw UserError(SystemText("Cannot make a pseudo-terminal"));
    const char* device = ::ptsname(line.master);
    line.slave = device ? ::open(device, O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
    termios raw{};
    if (line.slave < 0 || ::tcgetattr(line.slave, &raw) != 0)
        throw UserError(SystemText("Cannot make a pseudo-terminal"));
    ::cfmakeraw(&raw);
    ::tcsetattr(line.slave, TCSANOW, &raw);
    // A link left by an earlier run is replaced; any other file stays and is reported.
    struct stat st {};
    if (::lstat(link.c_str(), &st) == 0) {
        if (!S_ISLNK(st.st_mode))
            throw UserError("Cannot make the link " + link + ": a file of that name exists");
        ::unlink(link.c_str());
    }
    if (::symlink(device, link.c_str()) != 0)
        throw UserError(SystemText("Cannot make the link " + link));
    return line;
}

struct Options {
    std::vector<std::string> tcpPorts;
    std::vector<std::string> ptyLinks;
    std::string bindAddress = "127.0.0.1";
    std::string out;
    int gapMilliseconds = kDefaultGapMilliseconds;
    std::string model; // pictures of each job as this model's printer lays it out; none when empty
};

Options ReadOptions(std::vector<std::string> args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a != "--listen" && a != "--bind" && a != "--out" && a != "--gap" && a != "--model")
            throw UsageError{"unknown option for printer: " + a};
        if (i + 1 >= args.size())
            throw UsageError{a + " needs a value"};
        const std::string& value = args[++i];
        if (a == "--bind") {
            o.bindAddress = value;
        } else if (a == "--model") {
            o.model = ToUpperAscii(value);
            // The pictures are drawn as a label printer lays the job out: a code that names none
            // would draw nothing, job after job, without a word.
            const auto dialect = DialectOfCode(o.model);
            if (!dialect || *dialect == PrinterDialect::ShelfTag)
                throw UsageError{value + " is not a label printer model"};
        } else if (a == "--out") {
            o.out = value;
        } else if (a == "--gap") {
            if (value.size() > 6 || !AllDigits(value) || std::stoi(value) < 1)
                throw UsageError{"--gap needs milliseconds from 1 to 999999"};
            o.gapMilliseconds = std::stoi(value);
        } else if (value.rfind("tcp:", 0) == 0) {
            const std::string port = value.substr(4);
            if (port.size() > 5 || !AllDigits(port) || std::stoi(port) > 65535)
                throw UsageError{"--listen tcp: needs a port from 0 to 65535"};
            o.tcpPorts.push_back(port);
        } else if (value.rfind("pty:", 0) == 0 && value.size() > 4) {
            o.ptyLinks.push_back(value.substr(4));
        } else {
            throw UsageError{"--listen takes tcp:PORT or pty:PATH"};
        }
    }
    if (o.tcpPorts.empty() && o.ptyLinks.empty())
        throw UsageError{"printer needs --listen tcp:PORT or --listen pty:PATH"};
    if (o.out.empty())
        throw UsageError{"printer needs --out DIR"};
    return o;
}

// Reads what `fd` has now into the job, making the job at its first byte. False at the end of
// the stream (or an error that ends it).
template <typename Holder> bool ReadInto(int fd, Holder& holder, JobFolder& folder) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            if (!holder.job)
                holder.job = std::make_unique<Job>(folder, holder.source);
            holder.job->Append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

class VirtualPrinter {
  public:
    VirtualPrinter(const Options& options, std::ostream& out)
        : folder_(options.out, options.model), out_(out), gap_(options.gapMilliseconds) {
        for (const std::string& port : options.tcpPorts)
            listeners_.push_back(ListenTcp(options.bindAddress, port));
        for (const std::string& link : options.ptyLinks)
            lines_.push_back(OpenPty(link));
        for (const TcpListener& l : listeners_)
            out_ << "listening on " << l.name << std::endl;
        for (const PtyLine& l : lines_)
            out_ << "listening on pty " << l.link << " (" << ::ptsname(l.master) << ")" << std::endl;
    }

    ~VirtualPrinter() {
        for (TcpListener& l : listeners_)
            ::close(l.fd);
        for (TcpConnection& c : connections_)
            ::close(c.fd);
        for (PtyLine& l : lines_) {
            ::unlink(l.link.c_str());
            ::close(l.slave);
            ::close(l.master);
        }
    }

    // Serves until a byte arrives on `stop`, then takes what is still waiting and ends the jobs.
    void Run(int stop) {
        for (;;) {
            std::vector<pollfd> fds{{stop, POLLIN, 0}};
            for (const TcpListener& l : listeners_)
                fds.push_back({l.fd, POLLIN, 0});
            for (const PtyLine& l : lines_)
                fds.push_back({l.master, POLLIN, 0});
            for (const TcpConnection& c : connections_)
                fds.push_back({c.fd, POLLIN, 0});
            if (::poll(fds.data(), fds.size(), Timeout()) < 0 && errno != EINTR)
                throw UserError(SystemText("poll"));
            if (fds[0].revents != 0)
                break;
            std::size_t at = 1;
            for (TcpListener& l : listeners_)
                if (fds[at++].revents != 0)
                    Accept(l);
            for (PtyLine& l : lines_)
                if (fds[at++].revents != 0)
                    ReadPty(l);
            for (auto c = connections_.begin(); c != connections_.end() && at < fds.size(); ++at) {
                if (fds[at].revents != 0 && !ReadInto(c->fd, *c, folder_)) {
                    EndConnection(*c);
                    c = connections_.erase(c);
                } else {
                    ++c;
                }
            }
            EndQuietLines();
        }
        // Stopped: nothing that has arrived is left behind.
        for (PtyLine& l : lines_) {
            ReadPty(l);
            if (l.job)
                EndJob(l.job);
        }
        for (TcpConnection& c : connections_) {
            ReadInto(c.fd, c, folder_);
            EndConnection(c);
        }
        connections_.clear();
    }

  private:
    void Accept(TcpListener& l) {
        for (;;) {
            sockaddr_storage peer{};
            socklen_t size = sizeof peer;
            const int fd = ::accept4(l.fd, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0)
                return;
            connections_.push_back({fd, "tcp " + AddressText(reinterpret_cast<sockaddr*>(&peer), size), {}});
        }
    }

    // The job is on disk and listed before the sender sees the connection close.
    void EndConnection(TcpConnection& c) {
        if (c.job)
            EndJob(c.job);
        ::close(c.fd);
    }

    void EndJob(std::unique_ptr<Job>& job) {
        job->Finish(out_);
        job.reset();
    }

    // The quiet gap counts from the last byte that came.
    void ReadPty(PtyLine& l) {
        const bool had = l.job != nullptr;
        const std::size_t before = had ? l.job->Size() : 0;
        ReadInto(l.master, l, folder_);
        if (l.job && (!had || l.job->Size() != before))
            l.lastByte = Clock::now();
    }

    void EndQuietLines() {
        const Clock::time_point now = Clock::now();
        for (PtyLine& l : lines_)
            if (l.job && now - l.lastByte >= gap_)
                EndJob(l.job);
    }

    // Until the first line's quiet gap runs out, or for ever.
    int Timeout() const {
        int timeout = -1;
        const Clock::time_point now = Clock::now();
        for (const PtyLine& l : lines_) {
            if (!l.job)
                continue;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(l.lastByte + gap_ - now).count();
            const int ms = static_cast<int>(std::max<long long>(left, 0) + 1);
            timeout = timeout < 0 ? ms : std::min(timeout, ms);
        }
        return timeout;
    }

    JobFolder folder_;
    std::ostream& out_;
    std::chrono::milliseconds gap_;
    std::vector<TcpListener> listeners_;
    std::vector<PtyLine> lines_;
    std::list<TcpConnection> connections_;
};

} // namespace

int Printer(CommandContext& ctx) {
    const Options options = ReadOptions(ctx.args);
    if (::pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw UserError(SystemText("pipe"));
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    ::signal(SIGPIPE, SIG_IGN);
    VirtualPrinter printer(options, ctx.out);
    printer.Run(stopPipe[0]);
    return 0;
}

} // namespace zelkon::tool
