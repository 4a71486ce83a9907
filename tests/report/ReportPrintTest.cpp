// Printing a report through a private cupsd: the queue named, and the system's default queue when
// no name is given. The queues pass PDF through unchanged, so their output files hold the
// document the program sent.
#include "report/DefaultTemplates.h"
#include "report/ReportOutput.h"
#include "report/TemplateFile.h"
#include "support/TempFolder.h"

#include <QProcess>

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace zelkon::report {
namespace {

int Shell(const std::string& command) {
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A scheduler of this test's own with two raw queues whose jobs land in files; "Back" is the
// default queue.
class PrivateCups : public ::testing::Test {
  protected:
    void SetUp() override {
        cupsDir = dir.File("cupsd");
        // The scheduler's filters run as another user, who must reach the output folder.
        ::chmod(dir.Path().c_str(), 0755);
        ASSERT_EQ(Shell("'" + Script() + "' start '" + cupsDir + "'"), 0);
        for (const char* queue : {"Front", "Back"}) {
            const std::string command = "CUPS_SERVER='" + cupsDir + "/cups.sock' lpadmin -p " + queue +
                                        " -E -v 'file://" + Output(queue) + "' -P '" + ZELKON_TEST_SOURCE_DIR +
                                        "/pdf-printer.ppd' 2>/dev/null";
            ASSERT_EQ(Shell(command), 0) << command;
        }
        ASSERT_EQ(Shell("CUPS_SERVER='" + cupsDir + "/cups.sock' lpadmin -d Back 2>/dev/null"), 0);
        cupsSetServer((cupsDir + "/cups.sock").c_str());
    }
    void TearDown() override {
        cupsSetServer(nullptr);
        Shell("'" + Script() + "' stop '" + cupsDir + "'");
    }

    static std::string Script() { return std::string(ZELKON_TEST_SOURCE_DIR) + "/../delivery/cupsd.sh"; }
    std::string Output(const std::string& queue) const { return cupsDir + "/out/" + queue + ".out"; }

    // The text of the PDF that reached the queue, once the job has been written out.
    std::string PrintedText(const std::string& queue) const {
        const std::string file = Output(queue);
        for (int i = 0; i < 400; ++i) {
            const std::string bytes = ReadFile(file);
            if (bytes.find("%%EOF") != std::string::npos)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        QProcess process;
        process.start("pdftotext", {QString::fromStdString(file), "-"});
        process.waitForFinished(60000);
        return process.readAllStandardOutput().toStdString();
    }

    testing::TempFolder dir;
    std::string cupsDir;
};

TableSource Items() {
    return TableSource({"M_DESC"}, {{"Kopi O Kaw 20 x 25g"}, {"Teh Tarik 15 x 40g"}, {"Milo Tin 1.5kg"}});
}

TEST_F(PrivateCups, NamedQueueGetsTheTags) {
    const Template t = ParseTemplate(DefaultTemplateFiles()[2].text, "tag3.rtm");
    TableSource items = Items();
    EXPECT_EQ(PrintReport({t, {}, items}, "Front"), 1);
    const std::string text = PrintedText("Front");
    EXPECT_NE(text.find("Kopi O Kaw 20 x 25g"), std::string::npos) << text;
    EXPECT_NE(text.find("Milo Tin 1.5kg"), std::string::npos) << text;
    EXPECT_TRUE(ReadFile(Output("Back")).empty());
}

TEST_F(PrivateCups, EmptyNameGoesToTheDefaultQueue) {
    const Template t = ParseTemplate(DefaultTemplateFiles()[3].text, "tag4.rtm");
    TableSource items = Items();
    EXPECT_EQ(PrintReport({t, {}, items}, ""), 1);
    EXPECT_NE(PrintedText("Back").find("Teh Tarik 15 x 40g"), std::string::npos);
}

TEST_F(PrivateCups, QueueTheServerLacksIsNamed) {
    const Template t = ParseTemplate(DefaultTemplateFiles()[3].text, "tag4.rtm");
    TableSource items = Items();
    try {
        PrintReport({t, {}, items}, "Office");
        FAIL() << "printed";
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(), "The printer \"Office\" was not found.");
    }
}

} // namespace
} // namespace zelkon::report
