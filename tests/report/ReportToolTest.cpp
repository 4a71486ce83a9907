// zelkon-report run as a separate process over a CSV file, as staff run it until the shelf tag
// screen exists: a PDF of the tags, and a template that cannot be read named with its line.
#include "support/TempFolder.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace zelkon::report {
namespace {

struct ToolRun {
    int status;
    std::string out, err;
};

// Starts the tool with the given arguments and waits up to 60 seconds before reading both streams,
// so a run that takes longer returns whatever it had written by then.
ToolRun Tool(const QStringList& args) {
    QProcess process;
    process.start(ZELKON_REPORT_TOOL, args);
    process.waitForFinished(60000);
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

TEST(ReportTool, ExportsTheTagsOfACsvFile) {
    testing::TempFolder folder;
    // Lines end in CRLF, and the first description is quoted because it holds a comma; the checks
    // below find it whole, with the comma kept.
    const std::string csv = folder.Write("items.csv", "M_DESC,M_PLUCODE\r\n\"Kopi O, 20 x 25g\",100234\r\n"
                                                      "Teh Tarik 15 x 40g,100235\r\n");
    // Each record fills one 20 mm detail band on a 100 by 60 mm page, with its PLU field 8 mm
    // below its description.
    const std::string rtm = folder.Write("tag.rtm", "zelkon-report 1\npage width=100 height=60\n"
                                                    "band detail height=20\n"
                                                    "  field x=0 y=0 w=90 h=6 field=M_DESC size=12\n"
                                                    "  field x=0 y=8 w=90 h=6 field=M_PLUCODE size=12\n");
    const QString pdf = QString::fromStdString(folder.File("tags.pdf"));
    const ToolRun run = Tool(
        {"export", "--template", QString::fromStdString(rtm), "--data", QString::fromStdString(csv), "--out", pdf});
    ASSERT_EQ(run.status, 0) << run.err;
    // On success the tool prints the path of the PDF it wrote, followed by a newline, on standard
    // output.
    EXPECT_EQ(run.out, pdf.toStdString() + "\n");
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    text.waitForFinished(60000);
    const std::string printed = text.readAllStandardOutput().toStdString();
    // Each search starts where the one before matched, so the description, its PLU and then the
    // next record must appear in that order.
    const auto first = printed.find("Kopi O, 20 x 25g");
    ASSERT_NE(first, std::string::npos) << printed;
    const auto second = printed.find("100234", first);
    ASSERT_NE(second, std::string::npos) << printed;
    EXPECT_NE(printed.find("Teh Tarik 15 x 40g", second), std::string::npos) << printed;
}

TEST(ReportTool, TemplateErrorNamesTheFileAndTheLine) {
    testing::TempFolder folder;
    const std::string csv = folder.Write("items.csv", "M_DESC\r\nKopi\r\n");
    const std::string rtm = folder.Write("tag.rtm", "zelkon-report 1\nband detail height=20\n"
                                                    "  field x=0 y=0 w=90 h=6 field=M_DESC size=big\n");
    const ToolRun run = Tool({"export", "--template", QString::fromStdString(rtm), "--data",
                              QString::fromStdString(csv), "--out", QString::fromStdString(folder.File("tags.pdf"))});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("zelkon-report: " + rtm + ":3: size=big is not a positive number\n"), std::string::npos)
        << run.err;
}

} // namespace
} // namespace zelkon::report
