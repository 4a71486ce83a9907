// zelkon-label printer as a separate process: jobs sent back to back over TCP (as the program's
// network delivery sends them) and over its pseudo-terminal come out as one file each, equal to
// what was sent, and are listed with their sizes.
#include "engine/NetworkPrinter.h"
#include "support/RowName.h"
#include "support/TempFolder.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <thread>

// The spawned printer gets this process's environment through this pointer, passed to posix_spawn
// below.
extern char** environ;

namespace zelkon {
namespace {

using testing::TempFolder;

// Reads the whole file as raw bytes, so jobs holding NUL, CR or LF compare exactly; a file that
// cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The printer process, stopped with SIGTERM at the end.
class PrinterProcess {
  public:
    // Runs the tool's printer subcommand with the given options, with standard output sent to
    // printer.out and standard error to printer.err, both truncated at start.
    PrinterProcess(const TempFolder& dir, std::vector<std::string> args) : out_(dir.File("printer.out")) {
        // The tool's path comes first, both as argv[0] and as the path posix_spawn runs, since
        // posix_spawn does not search PATH.
        args.insert(args.begin(), {ZELKON_LABEL_TOOL, "printer"});
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::posix_spawn_file_actions_addopen(&actions, 2, dir.File("printer.err").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                           0644);
        // posix_spawn reports failure by a nonzero return rather than -1, and pid_ is then
        // unusable, so it is reset and the destructor sends no signal.
        if (::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            pid_ = -1;
        ::posix_spawn_file_actions_destroy(&actions);
    }
    // A test that already called Stop has pid_ at -1, so the process is not signalled or waited
    // for twice.
    ~PrinterProcess() {
        if (pid_ > 0)
            Stop();
    }

    // Standard output so far.
    std::string Out() const { return ReadFile(out_); }

    // Waits until standard output holds a line matching `pattern`; its first group, or "".
    std::string WaitForLine(const std::string& pattern) const {
        // Polls by rereading the whole output file up to 200 times, 25 ms apart, about five
        // seconds in all; on timeout it returns "", which callers check with ASSERT_NE.
        const std::regex re(pattern);
        for (int i = 0; i < 200; ++i) {
            std::smatch m;
            const std::string out = Out();
            if (std::regex_search(out, m, re))
                return m.size() > 1 ? m[1].str() : m[0].str();
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return {};
    }

    // SIGTERM; the exit status.
    int Stop() {
        ::kill(pid_, SIGTERM);
        // A printer ended by the signal itself, rather than exiting after handling SIGTERM, gives
        // -1, so the tests' EXPECT_EQ against 0 fails.
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    std::string out_;
    pid_t pid_ = -1;
};

// Job `i` of a run: its number in readable text, then bytes of every value; every tenth job is
// larger than a pseudo-terminal's buffer and many TCP segments.
std::string TestJob(int i) {
    // For i = 3 the job is "JOB 3\r\n" (7 bytes) plus 100 + 3 × 37 = 211 payload bytes, 218 in
    // all; jobs 10, 20, 30, 40 and 50 carry 200000 payload bytes.
    std::string job = "JOB " + std::to_string(i) + "\r\n";
    const std::size_t size = i % 10 == 0 ? 200000 : 100 + static_cast<std::size_t>(i) * 37;
    // 13 is odd, so each run of 256 payload bytes holds every byte value once, control bytes
    // included.
    for (std::size_t k = 0; k < size; ++k)
        job += static_cast<char>((k * 13 + static_cast<std::size_t>(i)) % 256);
    return job;
}

// O_NOCTTY keeps the pseudo-terminal from becoming this process's controlling terminal.
void SendOverPty(const std::string& line, const std::string& job) {
    const int fd = ::open(line.c_str(), O_WRONLY | O_NOCTTY);
    ASSERT_GE(fd, 0) << line;
    std::size_t done = 0;
    // A 200000-byte job exceeds the terminal's buffer, so write may take only part of it; the loop
    // resumes from the first unwritten byte.
    while (done < job.size()) {
        const ssize_t n = ::write(fd, job.data() + done, job.size() - done);
        ASSERT_GT(n, 0);
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

enum class Line { Tcp, Pty };

// name serves both as the printed parameter and, through RowName, as the test's row name.
struct RunCase {
    const char* name;
    Line line;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class VirtualPrinter : public ::testing::TestWithParam<RunCase> {};

// tcp:0 lets the printer choose a free port, which it then announces; pty: names the link to the
// pseudo-terminal that the printer makes.
TEST_P(VirtualPrinter, FiftyJobsBackToBackGiveFiftyFilesEqualToWhatWasSent) {
    TempFolder dir;
    const std::string jobs = dir.File("jobs"), link = dir.File("line");
    const int gapMs = 50;
    PrinterProcess printer(dir, {"--listen", GetParam().line == Line::Tcp ? "tcp:0" : "pty:" + link, "--out", jobs,
                                 "--gap", std::to_string(gapMs)});
    // Port 0 is only filled in once the printer has announced its real port.
    SocketAddress address{"127.0.0.1", 0};
    if (GetParam().line == Line::Tcp) {
        const std::string port = printer.WaitForLine(R"(listening on tcp 127\.0\.0\.1:(\d+)\n)");
        ASSERT_NE(port, "") << printer.Out() << dir.Read("printer.err");
        address.port = std::stoi(port);
    } else {
        ASSERT_NE(printer.WaitForLine(R"(listening on pty .*\n)"), "") << printer.Out() << dir.Read("printer.err");
    }

    std::vector<std::string> sent;
    // TCP jobs go out with no pause between them, so the printer must split jobs by something
    // other than a quiet gap.
    for (int i = 1; i <= 50; ++i) {
        sent.push_back(TestJob(i));
        if (GetParam().line == Line::Tcp) {
            SendToNetworkPrinter(address, sent.back());
        } else {
            SendOverPty(link, sent.back());
            // The next job starts after a quiet gap, as the program's pause between labels leaves.
            std::this_thread::sleep_for(std::chrono::milliseconds(4 * gapMs));
        }
    }
    // Stopping first means every job file is closed and listed before the checks.
    EXPECT_EQ(printer.Stop(), 0) << dir.Read("printer.err");

    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(jobs))
        files.push_back(entry.path().string());
    // The job number is zero-padded to four digits, so sorting by name gives sending order:
    // job-0009 comes before job-0010.
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), sent.size()) << dir.Read("printer.out");
    const std::regex name(R"(/job-(\d{4})-\d{8}-\d{6}\.prn$)");
    std::istringstream listed(dir.Read("printer.out"));
    std::string lineText;
    // After the listening line, each line is one job: "job N", its size, its source and its path,
    // separated by tabs.
    std::getline(listed, lineText); // "listening on ..."
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::smatch m;
        ASSERT_TRUE(std::regex_search(files[i], m, name)) << files[i];
        EXPECT_EQ(std::stoul(m[1].str()), i + 1);
        EXPECT_TRUE(ReadFile(files[i]) == sent[i]) << files[i] << " differs from job " << i + 1;
        ASSERT_TRUE(std::getline(listed, lineText));
        // The text up to the second tab, such as "job 3\t218 bytes"; the source field is not
        // checked here.
        EXPECT_EQ(lineText.substr(0, lineText.find('\t', lineText.find('\t') + 1)),
                  "job " + std::to_string(i + 1) + "\t" + std::to_string(sent[i].size()) + " bytes");
        EXPECT_EQ(lineText.substr(lineText.rfind('\t') + 1), files[i]);
    }
    // symlink_status still reports a dangling link, so this requires the printer to remove the
    // link itself on SIGTERM.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(link))); // the link goes with the printer
}

INSTANTIATE_TEST_SUITE_P(PrinterCommand, VirtualPrinter,
                         ::testing::Values(RunCase{"over TCP", Line::Tcp},
                                           RunCase{"over a pseudo terminal", Line::Pty}),
                         [](const auto& row) { return testing::RowName(row.param.name); });

#ifdef ZELKON_LABEL_SEND
// The program's own delivery reaches the virtual printer on both paths: the network printer's
// address, then the serial port named in Ports.ini as the printer's pseudo-terminal.
TEST(PrinterCommand, ProgramPrintsToItOverTheNetworkAndTheSerialPort) {
    TempFolder dir;
    const std::string link = dir.File("line");
    // One printer listens on both lines at once, and both announcements are awaited before
    // anything is sent.
    PrinterProcess printer(dir,
                           {"--listen", "tcp:0", "--listen", "pty:" + link, "--out", dir.File("jobs"), "--gap", "50"});
    const std::string port = printer.WaitForLine(R"(listening on tcp 127\.0\.0\.1:(\d+)\n)");
    ASSERT_NE(port, "") << printer.Out() << dir.Read("printer.err");
    ASSERT_NE(printer.WaitForLine(R"(listening on pty .*\n)"), "");

    // An Argox OS-214 label: STX-headed lines, one column.
    const std::string model = "START_PRINT=L\r\nCOMPANY=Y\r\n1_COMPANY=C\r\nQUANTITY=Q\r\nEND_PRINT=E\r\n";
    // 20 bytes: "\x02L\r\n" is 4, "CKedai\r\n" is 8, "Q0002\r\n" is 7 and "E" is 1, which matches
    // the sizes awaited below.
    const std::string job = "\x02L\r\nCKedai\r\nQ0002\r\nE";
    dir.Write("item.ini", "[LABEL]\r\npluCode=1001\r\ncompany=Kedai\r\nquantity=2\r\n");
    // COM_PORT=1 in Barcode.Ini refers to this COM1 entry, which names the printer's
    // pseudo-terminal.
    dir.Write("Ports.ini", "[PORTS]\r\nCOM1=" + link + "\r\n");
    // Only PRINTER_DRIVER changes between sends: a socket URL for the network path, and an empty
    // value for the serial path.
    const auto send = [&](const std::string& driver) {
        dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=OS214\r\n[OS214]\r\nCOM_PORT=1\r\nBAUD_RATE=9600\r\nPARITY=N\r\n"
                                 "DATA_BITS=8\r\nSTOP_BITS=1\r\nPRINTER_DRIVER=" +
                                     driver + "\r\n" + model);
        return testing::RunLabelTool({"--folder", dir.Path(), "job", "--item", dir.File("item.ini"), "--send"},
                                     dir.Path());
    };
    const testing::ToolRun network = send("socket://127.0.0.1:" + port);
    EXPECT_EQ(network.status, 0) << network.err;
    // Waiting for job 1 to be listed before the serial send keeps the job numbers in sending
    // order.
    ASSERT_NE(printer.WaitForLine(R"((job 1\t20 bytes\ttcp 127\.0\.0\.1:\d+\t.*)\n)"), "") << printer.Out();
    const testing::ToolRun serial = send("");
    EXPECT_EQ(serial.status, 0) << serial.err;
    ASSERT_NE(printer.WaitForLine(R"((job 2\t20 bytes\tpty .*)\n)"), "") << printer.Out();
    EXPECT_EQ(printer.Stop(), 0);

    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.File("jobs")))
        files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), 2u);
    // Both files hold the same bytes, so neither delivery path adds to or changes the job.
    EXPECT_EQ(ReadFile(files[0]), job);
    EXPECT_EQ(ReadFile(files[1]), job);

    // A printer that is gone: the message, status 1, and the job file still written.
    const testing::ToolRun refused = send("socket://127.0.0.1:" + port);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "Unable to connect to printer: 111 (127.0.0.1:" + port + ": Connection refused)\n");
    // The job is still written to the log file even though delivery failed, with CRLF added at the
    // end.
    EXPECT_EQ(dir.Read("Log/Temp/Barcode.Txt"), job + "\r\n");
}
#endif

#ifdef ZELKON_LABEL_RENDER
// One connection and one write per job; closing the socket ends the job.
void SendOverTcp(const std::string& port, const std::string& job) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(port)));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::write(fd, job.data(), job.size()), static_cast<ssize_t>(job.size()));
    ::close(fd);
}

// With a model the printer draws each job beside its file; a scanner program reads the barcode
// of the picture.
TEST(PrinterCommand, ModelGivesThePictureOfEachJobBesideIt) {
    TempFolder dir;
    // A model is given but no gap.
    PrinterProcess printer(dir, {"--listen", "tcp:0", "--out", dir.File("jobs"), "--model", "ttp243e"});
    const std::string port = printer.WaitForLine(R"(listening on tcp 127\.0\.0\.1:(\d+)\n)");
    ASSERT_NE(port, "") << printer.Out() << dir.Read("printer.err");
    SendOverTcp(port, "SIZE 50 mm,25 mm\r\nCLS\r\nBARCODE 40,20,\"EAN13\",80,1,0,2,2,\"400638133393\"\r\n"
                      "PRINT 1,2\r\n");
    // Captures the job file's path without ".prn", which the picture's name must extend with
    // "-1.png".
    const std::string job = printer.WaitForLine(R"(job 1\t\d+ bytes\t[^\t]*\t(.*)\.prn\n)");
    const std::string picture = printer.WaitForLine(R"(picture 1\t(.*)\n)");
    ASSERT_NE(job, "") << printer.Out();
    EXPECT_EQ(picture, job + "-1.png") << printer.Out();
    // The unique_ptr closes the pipe on every way out, including failed assertions; single quotes
    // keep the path one shell word, and -q --raw make zbarimg print only the decoded data.
    std::unique_ptr<FILE, int (*)(FILE*)> scan(::popen(("zbarimg -q --raw '" + picture + "'").c_str(), "r"), ::pclose);
    char line[64] = {};
    ASSERT_NE(std::fgets(line, sizeof line, scan.get()), nullptr);
    // zbarimg reports the 13-digit code, which is the 12 digits sent plus their EAN-13 check
    // digit.
    EXPECT_STREQ(line, "4006381333931\n");
    EXPECT_EQ(printer.Stop(), 0);
}
#endif

} // namespace
} // namespace zelkon
