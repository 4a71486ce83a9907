// Raw jobs through a private cupsd: the bytes that land in the queue's output file, and the
// failures a print action reports without stopping.
#include "engine/CupsPrintQueue.h"
#include "support/MessageRecorder.h"
#include "support/TempFolder.h"
#include "Devices.h"

#include <gtest/gtest.h>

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

TEST(CupsQueue, QueueThatDoesNotExist) {
    testing::CreateRawQueue(testing::CupsDir(), "present");
    CupsPrintQueue queue(Server());
    // CUPS queue names have no blanks, so a name held with blanks names no queue.
    for (const char* name : {"NoSuchPrinter", " present", "present "}) {
        MessageRecorder messages;
        EXPECT_FALSE(SendRawToPrinter(queue, name, "JOB", messages)) << name;
        EXPECT_EQ(messages.shown, (std::vector<MessageRecorder::Message>{{"error", "Printer name does not exists."}}))
            << name;
    }
    EXPECT_TRUE(testing::FinishedJobs(Server(), "present").empty());
}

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
    EXPECT_EQ(messages.shown, (std::vector<MessageRecorder::Message>{{"error", "Error 1282"}}));
}

} // namespace
} // namespace zelkon
