// Raw jobs through a private cupsd: the bytes that land in the queue's output file, and the
// failures a print action reports without stopping.
#include "Devices.h"
#include "engine/CupsPrintQueue.h"
#include "support/MessageRecorder.h"
#include "support/RowName.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ostream>
#include <set>
#include <thread>
#include <vector>

namespace zelkon {
namespace {

using testing::MessageRecorder;

std::string Server() { return testing::CupsDir() + "/cups.sock"; }

TEST(CupsQueue, RawJobArrivesByteForByteTitledPrintJob) {
    const std::string output = testing::CreateRawQueue(testing::CupsDir(), "exact");
    CupsPrintQueue queue(Server());
    const std::string job = std::string("\x02L\r\nH07\x00\x1b", 10) + testing::EveryByte() + "E\n\r";
    const RawPrintQueue::Result result = queue.SendRaw("exact", job);
    EXPECT_EQ(result.outcome, RawPrintQueue::Outcome::Sent) << result.status;

    const auto jobs = testing::FinishedJobs(Server(), "exact");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].first, "Print job");
    EXPECT_EQ(jobs[0].second, IPP_JSTATE_COMPLETED);
    EXPECT_EQ(testing::ReadFile(output), job);
}

TEST(CupsQueue, LongJobArrivesWhole) {
    const std::string output = testing::CreateRawQueue(testing::CupsDir(), "long");
    CupsPrintQueue queue(Server());
    const std::string job = testing::LongJob(300000, 'q');
    EXPECT_EQ(queue.SendRaw("long", job).outcome, RawPrintQueue::Outcome::Sent);
    const auto jobs = testing::FinishedJobs(Server(), "long");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].second, IPP_JSTATE_COMPLETED);
    EXPECT_TRUE(testing::ReadFile(output) == job);
}

// A printer on a TCP port of the loopback, as a network label printer is: socat takes each
// connection the queue makes and appends what arrives to a file, so that every job stays (a
// file: device would hold the last job only). The backend neither asks the printer for its status
// over SNMP nor waits for it to hang up.
class LoopbackPrinter {
  public:
    explicit LoopbackPrinter(std::string output) : output_(std::move(output)) {
        // A free port, asked of the system; socat takes it over at once.
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        ::close(probe);
        const std::string listen = "TCP-LISTEN:" + std::to_string(port_) + ",bind=127.0.0.1,reuseaddr,fork";
        const std::string open = "OPEN:" + output_ + ",creat,append";
        const char* argv[] = {"socat", "-u", listen.c_str(), open.c_str(), nullptr};
        EXPECT_EQ(::posix_spawnp(&pid_, "socat", nullptr, nullptr, const_cast<char* const*>(argv), environ), 0);
        // Ready once it accepts a connection.
        for (int i = 0; i < 200; ++i) {
            const int s = ::socket(AF_INET, SOCK_STREAM, 0);
            const bool up = ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            ::close(s);
            if (up)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~LoopbackPrinter() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    LoopbackPrinter(const LoopbackPrinter&) = delete;
    LoopbackPrinter& operator=(const LoopbackPrinter&) = delete;

    std::string Uri() const { return "socket://127.0.0.1:" + std::to_string(port_) + "/?snmp=false&waiteof=false"; }

  private:
    std::string output_;
    int port_ = 0;
    pid_t pid_ = -1;
};

TEST(CupsQueue, JobsBackToBackBothArriveWhole) {
    testing::TempFolder dir;
    const std::string output = dir.File("printer.out");
    LoopbackPrinter printer(output);
    const std::string name = "pair" + std::to_string(::getpid()); // a queue of this run's own
    const std::string command = "CUPS_SERVER='" + Server() + "' lpadmin -p " + name + " -E -v '" + printer.Uri() +
                                "' -P '" + testing::CupsDir() + "/raw.ppd' 2>/dev/null";
    ASSERT_EQ(testing::Shell(command), 0) << command;
    CupsPrintQueue queue(Server());
    const std::string first = testing::LongJob(120000, 'a');
    const std::string second = std::string("\x02L\r\nH07\x00\x1b", 10) + testing::LongJob(80000, 'b');
    EXPECT_EQ(queue.SendRaw(name, first).outcome, RawPrintQueue::Outcome::Sent);
    EXPECT_EQ(queue.SendRaw(name, second).outcome, RawPrintQueue::Outcome::Sent);
    const auto jobs = testing::FinishedJobs(Server(), name);
    ASSERT_EQ(jobs.size(), 2u);
    for (const auto& [title, state] : jobs) {
        EXPECT_EQ(title, "Print job");
        EXPECT_EQ(state, IPP_JSTATE_COMPLETED);
    }
    // The backend closes its connection as soon as the job is sent; socat may still be writing.
    std::string received;
    for (int i = 0; i < 200 && received.size() < first.size() + second.size(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        received = testing::ReadFile(output);
    }
    ASSERT_EQ(received.size(), first.size() + second.size());
    EXPECT_TRUE(received == first + second) << "the bytes differ";
}

struct MissingQueueCase {
    const char* name; // of the row
    const char* queue;
};

void PrintTo(const MissingQueueCase& c, std::ostream* os) { *os << c.name; }

class QueueThatDoesNotExist : public ::testing::TestWithParam<MissingQueueCase> {};

TEST_P(QueueThatDoesNotExist, IsAnErrorAndSendsNothing) {
    const char* const name = GetParam().queue;
    testing::CreateRawQueue(testing::CupsDir(), "present");
    CupsPrintQueue queue(Server());
    MessageRecorder messages;
    EXPECT_FALSE(SendRawToPrinter(queue, name, "JOB", messages)) << name;
    EXPECT_EQ(messages.shown, (std::vector<MessageRecorder::Message>{{"error", "Printer name does not exists."}}))
        << name;
    EXPECT_TRUE(testing::FinishedJobs(Server(), "present").empty());
}

// CUPS queue names have no blanks, so a name held with blanks names no queue.
INSTANTIATE_TEST_SUITE_P(CupsQueue, QueueThatDoesNotExist,
                         ::testing::ValuesIn(std::vector<MissingQueueCase>{
                             {"unknown name", "NoSuchPrinter"},
                             {"a queue s name with a blank in front", " present"},
                             {"a queue s name with a blank behind", "present "},
                         }),
                         [](const auto& row) { return testing::RowName(row.param.name); });

TEST(CupsQueue, EmptyJobSendsNothingButStillChecksTheQueue) {
    testing::CreateRawQueue(testing::CupsDir(), "empty");
    CupsPrintQueue queue(Server());
    EXPECT_EQ(queue.SendRaw("empty", "").outcome, RawPrintQueue::Outcome::Sent);
    EXPECT_TRUE(testing::FinishedJobs(Server(), "empty").empty());
    EXPECT_EQ(queue.SendRaw("absent", "").outcome, RawPrintQueue::Outcome::NoSuchQueue);
}

TEST(CupsQueue, StoppedServerGivesErrorAndItsStatus) {
    // A scheduler of this test's own, started and stopped here, so the shared one keeps running.
    testing::TempFolder dir;
    const std::string script = std::string(ZELKON_TEST_SOURCE_DIR) + "/cupsd.sh";
    const std::string cupsDir = dir.File("cupsd");
    ASSERT_EQ(testing::Shell("'" + script + "' start '" + cupsDir + "'"), 0);
    testing::CreateRawQueue(cupsDir, "label");
    CupsPrintQueue queue(cupsDir + "/cups.sock");
    EXPECT_EQ(queue.SendRaw("label", "A").outcome, RawPrintQueue::Outcome::Sent);
    ASSERT_EQ(testing::Shell("'" + script + "' stop '" + cupsDir + "'"), 0);

    MessageRecorder messages;
    EXPECT_FALSE(SendRawToPrinter(queue, "label", "JOB", messages));
    // server-error-service-unavailable, 0x0502
    EXPECT_EQ(messages.shown, (std::vector<MessageRecorder::Message>{
                                  {"error", "Error 1282 (label: the print service is not running)"}}));
}

// The queues a server offers, by name and in order; a server that has stopped offers none.
TEST(CupsQueue, QueueNamesAreTheServersQueuesSorted) {
    testing::TempFolder dir;
    const std::string script = std::string(ZELKON_TEST_SOURCE_DIR) + "/cupsd.sh";
    const std::string cupsDir = dir.File("cupsd");
    ASSERT_EQ(testing::Shell("'" + script + "' start '" + cupsDir + "'"), 0);
    EXPECT_EQ(CupsQueueNames(cupsDir + "/cups.sock"), std::vector<std::string>{});
    testing::CreateRawQueue(cupsDir, "Shelf_Office");
    testing::CreateRawQueue(cupsDir, "Label-Room");
    testing::CreateRawQueue(cupsDir, "bench2");
    const std::vector<std::string> names = CupsQueueNames(cupsDir + "/cups.sock");
    ASSERT_EQ(testing::Shell("'" + script + "' stop '" + cupsDir + "'"), 0);
    EXPECT_EQ(names, (std::vector<std::string>{"Label-Room", "Shelf_Office", "bench2"}));
    EXPECT_EQ(CupsQueueNames(cupsDir + "/cups.sock"), std::vector<std::string>{});
}

// A queue named with a letter beyond ASCII: listed as the settings hold it (Windows-1252), and a
// job for the name picked from the list reaches that queue.
TEST(CupsQueue, QueuePickedFromTheListIsTheQueueFound) {
    const std::string output = testing::CupsDir() + "/out/etiquette.out";
    ::unlink(output.c_str());
    const std::string command = "CUPS_SERVER='" + Server() + "' lpadmin -p '\xc3\x89tiquette' -E -v 'file://" + output +
                                "' -P '" + testing::CupsDir() + "/raw.ppd' 2>/dev/null";
    ASSERT_EQ(testing::Shell(command), 0) << command;
    const std::vector<std::string> names = CupsQueueNames(Server());
    ASSERT_NE(std::find(names.begin(), names.end(), "\xc9tiquette"), names.end());
    CupsPrintQueue queue(Server());
    EXPECT_EQ(queue.SendRaw("\xc9tiquette", "label\r\n").outcome, RawPrintQueue::Outcome::Sent);
    EXPECT_EQ(testing::FinishedJobs(Server(), "\xc3\x89tiquette").size(), 1u);
    EXPECT_EQ(testing::ReadFile(output), "label\r\n");
}

// A queue that exists but refuses the job, at each step of sending it: never a success, always
// "Error N" with the queue and the scheduler's words, and no job printed.
TEST(CupsQueue, QueueThatRefusesTheJobGivesErrorAndItsStatus) {
    // A scheduler of this test's own that takes requests of at most 2 KB.
    testing::TempFolder dir;
    const std::string script = std::string(ZELKON_TEST_SOURCE_DIR) + "/cupsd.sh";
    const std::string cupsDir = dir.File("cupsd");
    ASSERT_EQ(testing::Shell("'" + script + "' start '" + cupsDir + "' 'MaxRequestSize 2k'"), 0);
    const std::string output = testing::CreateRawQueue(cupsDir, "label");
    testing::CreateRawQueue(cupsDir, "closed");
    ASSERT_EQ(testing::Shell("CUPS_SERVER='" + cupsDir + "/cups.sock' cupsreject closed"), 0);
    CupsPrintQueue queue(cupsDir + "/cups.sock");
    // Whether the scheduler hangs up while the document is still being sent, or answers once it
    // is finished, depends on how far the sender got; both are refusals of the same job.
    const std::set<int> tooLarge{IPP_STATUS_ERROR_REQUEST_VALUE, IPP_STATUS_ERROR_INTERNAL};
    struct Case {
        const char* step;
        std::string queue;
        std::string job;
        std::set<int> statuses;
    } cases[] = {
        {"at creation: the queue does not accept jobs", "closed", "JOB", {IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS}},
        {"at finishing or while sending: the document is too large", "label", testing::LongJob(100000, 'f'), tooLarge},
        {"while sending: the scheduler hangs up long before the job has gone out", "label",
         testing::LongJob(8000000, 's'), tooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        const RawPrintQueue::Result result = queue.SendRaw(c.queue, c.job);
        EXPECT_EQ(result.outcome, RawPrintQueue::Outcome::Failed);
        EXPECT_TRUE(c.statuses.count(result.status)) << result.status;
        EXPECT_FALSE(result.reason.empty());
        MessageRecorder messages;
        EXPECT_FALSE(SendRawToPrinter(queue, c.queue, c.job, messages));
        ASSERT_EQ(messages.shown.size(), 1u);
        const std::string& text = messages.shown[0].text;
        int status = 0;
        EXPECT_EQ(std::sscanf(text.c_str(), "Error %d (", &status), 1) << text;
        EXPECT_TRUE(c.statuses.count(status)) << text;
        EXPECT_EQ(text.rfind("Error " + std::to_string(status) + " (" + c.queue + ": ", 0), 0u) << text;
        EXPECT_EQ(text.back(), ')') << text;
    }
    for (const auto& [title, state] : testing::FinishedJobs(cupsDir + "/cups.sock", "label"))
        EXPECT_EQ(state, IPP_JSTATE_CANCELED) << title;
    EXPECT_EQ(testing::ReadFile(output), "");
    EXPECT_EQ(testing::Shell("'" + script + "' stop '" + cupsDir + "'"), 0);
}

} // namespace
} // namespace zelkon
