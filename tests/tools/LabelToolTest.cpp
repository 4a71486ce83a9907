// zelkon-label run as a separate process, as scripts and shop staff run it.
#include "support/RowName.h"
#include "support/TempFolder.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <ostream>
#include <sstream>
#include <vector>

namespace zelkon {
namespace {

using testing::TempFolder;

using testing::ToolRun;

ToolRun Tool(const TempFolder& dir, const std::vector<std::string>& args) { return testing::RunLabelTool(args, dir.Path()); }

TEST(ModelsCommand, OneTabSeparatedLinePerModel) {
    TempFolder dir;
    ToolRun r = Tool(dir, {"models"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], "0\tCX200\tSato CX200\tSato CX200\tSato CX200 Printing Module\tSato CX200 Setup\t"
                        "TfrmCX200Fmt\tSato CX200 Label Format\tSato");
    EXPECT_EQ(lines[16], "16\tEASYPC4\tEasy Coder PC4 / PC41\tEasy Coder PC4 / PC41\t"
                         "Intermec Easycoder PC4 / PC41 Printing Module\t\tTfrmEASYPC4Fmt\t"
                         "Easy Coder PC4 / PC41 Label Format\tEasyCoder");
    EXPECT_EQ(lines[19], "19\tSHELF\tShelf Printer\tPrint Shelf Tag\t\t\t\t\tShelfTag");
}

TEST(FormatCommand, PrintsLoadedKeysWithEscapes) {
    TempFolder dir;
    dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=cx200\r\n[CX200]\r\nUSING_WINXP_2000=1\r\nCOMPANY=Y\r\n"
                             "START_PRINT=A\\B\xe9\r\n1ST_DESCRIPTION=30\r\n");
    ToolRun r = Tool(dir, {"format", "--folder", dir.Path()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, 10), "COMPANY=Y\n");
    EXPECT_NE(r.out.find("\nSTART_PRINT=\\x1BA\\x5CB\\xE9\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n1ST_DESCRIPTION=30\nGENERAL/WEIGHT_PREFIX=\n"), std::string::npos);
    EXPECT_EQ(r.out.substr(r.out.size() - 28), "GENERAL/DETAILS_CHANGABLE=1\n");
}

TEST(FormatCommand, OtherModelAndShelf) {
    TempFolder dir;
    dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=CX200\r\n[OS214]\r\nUSING_WINXP_2000=1\r\nSTART_PRINT=A\r\n");
    ToolRun os = Tool(dir, {"--folder", dir.Path(), "format", "--model", "OS214"});
    ASSERT_EQ(os.status, 0) << os.err;
    EXPECT_NE(os.out.find("\nSTART_PRINT=A\n"), std::string::npos);
    EXPECT_NE(os.out.find("\nEDGE_SENSOR=\n"), std::string::npos);

    ToolRun shelf = Tool(dir, {"--folder", dir.Path(), "format", "--model", "SHELF"});
    ASSERT_EQ(shelf.status, 0);
    EXPECT_EQ(shelf.out.substr(0, 22), "GENERAL/WEIGHT_PREFIX=");
}

TEST(FormatCommand, InvalidIntegerEndsWithStatus1) {
    TempFolder dir;
    dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=CX200\r\n[CX200]\r\n1ST_DESCRIPTION=4O\r\n");
    ToolRun r = Tool(dir, {"format", "--folder", dir.Path()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "'4O' is not a valid integer value\r\n[CX200] 1ST_DESCRIPTION\r\n" + dir.File("Barcode.Ini") + "\n");
    EXPECT_EQ(r.out, "");
}

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
};

void PrintTo(const UsageCase& c, std::ostream* os) { *os << c.name; }

class WrongUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(WrongUsage, UnknownCommandOrOptionIsStatus2) {
    TempFolder dir;
    const std::vector<std::string>& args = GetParam().args;
    ToolRun r = Tool(dir, args);
    EXPECT_EQ(r.status, 2) << (args.empty() ? "(none)" : args[0]);
    EXPECT_NE(r.err.find("usage: zelkon-label"), std::string::npos);
    EXPECT_EQ(r.out, "");
}

INSTANTIATE_TEST_SUITE_P(Usage, WrongUsage, ::testing::ValuesIn(std::vector<UsageCase>{
        {"no command", {}},
        {"unknown command", {"print-all"}},
        {"unknown option", {"models", "--verbose"}},
        {"option without its value", {"format", "--model"}},
        {"job without its item", {"job"}},
}), [](const auto& row) { return testing::RowName(row.param.name); });

TEST(Usage, EveryExitStatusIsDocumented) {
    TempFolder dir;
    const std::string usage = Tool(dir, {}).err;
    for (const char* status : {"\n  0  ", "\n  1  ", "\n  2  ", "\n  3  "})
        EXPECT_NE(usage.find(status), std::string::npos) << status << "\n" << usage;
}

const char* kItem = "[LABEL]\r\npluCode=1001\r\ncompany=\" Kedai \"\r\nscanCode=9556001002347\r\n"
                    "unitPrice=12.9\r\nquantity=3\r\n";

TEST(JobCommand, WritesTheJobOfOnePrintAction) {
    TempFolder dir;
    dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=OS214\r\nAMT_PICTURE=#,##0.00\r\n"
                             "[OS214]\r\nSTART_PRINT=L\r\nCOMPANY=Y\r\n1_COMPANY=C\r\nBAREAN13=Y\r\n1_BAR_EAN13=T\r\n"
                             "PRICE=Y\r\n1_PRICE=P\r\nCURRENCY=RM\r\nQUANTITY=Q\r\nEND_PRINT=E\r\n");
    const std::string item = dir.Write("item.ini", kItem);
    ToolRun r = Tool(dir, {"job", "--item", item, "--folder", dir.Path()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "\x02L\r\nC Kedai \r\nT955600100234\r\nPRM 12.90\r\nQ0003\r\nE");
    EXPECT_EQ(r.err, "");
}

TEST(JobCommand, SingleRowOptionAndModelOverride) {
    TempFolder dir;
    dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=OS214\r\nPRINT_SINGLE_ROW_FOR_TWO_COLUMNS=1\r\n"
                             "[MN4]\r\nSTART_PRINT=S\r\nQTY=Y\r\n1_QTY=N\r\nQUANTITY=Q\r\nEND_PRINT=E\r\n");
    const std::string item = dir.Write("item.ini", kItem);
    ToolRun r = Tool(dir, {"job", "--model", "mn4", "--item", item, "--folder", dir.Path()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "\x02\x02S\r\nN2\r\nQ0002\r\nE"); // 3 became 2 on the screen
}

// The print action stops quietly on an empty key; the tool still says why in one line.
TEST(JobCommand, EmptyKeyIsStatus3WithOneLine) {
    TempFolder dir;
    const std::string item = dir.Write("item.ini", "[LABEL]\r\ncompany=X\r\nquantity=1\r\n");
    ToolRun r = Tool(dir, {"job", "--model", "CX200", "--item", item, "--folder", dir.Path()});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "zelkon-label: nothing printed: the PLU code is empty\n");
}

struct NoModelCase {
    const char* name;
    const char* barcodeIni; // nullptr: no file
    const char* reportIni;  // nullptr: no file
    const char* model;      // --model, "" for none
    std::string err;
};

void PrintTo(const NoModelCase& c, std::ostream* os) { *os << c.name; }

class NoLabelPrinterModel : public ::testing::TestWithParam<NoModelCase> {};

// No label printer model to print on: a message and status 1, never an empty job.
TEST_P(NoLabelPrinterModel, IsAnError) {
    const NoModelCase& c = GetParam();
    TempFolder dir;
    if (c.barcodeIni)
        dir.Write("Barcode.Ini", c.barcodeIni);
    if (c.reportIni)
        dir.Write("Report.ini", c.reportIni);
    const std::string item = dir.Write("item.ini", kItem);
    std::vector<std::string> args{"job", "--item", item, "--folder", dir.Path()};
    if (*c.model)
        args.insert(args.end(), {"--model", c.model});
    ToolRun r = Tool(dir, args);
    const std::string set = dir.File(c.reportIni ? "Barcode 1.ini" : "Barcode.Ini");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, *c.model ? std::string(c.model) + " is not a label printer model\n"
                              : "No printer model is selected in the format set " + set + c.err + "\n");
    EXPECT_EQ(r.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    JobCommand, NoLabelPrinterModel,
    ::testing::ValuesIn(std::vector<NoModelCase>{
        {"no format set", nullptr, nullptr, "", ": the file does not exist"},
        {"no MODEL", "[GENERAL]\r\nAMT_PICTURE=0.00\r\n", nullptr, "", ""},
        {"garbage", "\x01\x02garbage\xff", nullptr, "", ""},
        {"unknown MODEL", "[GENERAL]\r\nMODEL=zebra\r\n", nullptr, "", ": MODEL ZEBRA is not a label printer model"},
        {"shelf tag mode", "[GENERAL]\r\nMODEL=SHELF\r\n", nullptr, "", ": MODEL SHELF is not a label printer model"},
        {"default set without its file", "[GENERAL]\r\nMODEL=CX200\r\n",
         "[BARCODE]\r\nREPORT_COUNT=2\r\nDEFAULT_REPORT=1\r\n", "", ": the file does not exist"},
        {"model option of no label printer", "[GENERAL]\r\nMODEL=CX200\r\n", nullptr, "shelf", ""},
    }),
    [](const auto& row) { return testing::RowName(row.param.name); });

struct BadItemCase {
    const char* line;
    const char* message;
};

void PrintTo(const BadItemCase& c, std::ostream* os) { *os << c.line; }

class BadItemValue : public ::testing::TestWithParam<BadItemCase> {};

TEST_P(BadItemValue, IsAnError) {
    const BadItemCase& c = GetParam();
    TempFolder dir;
    const std::string item = dir.Write("item.ini", std::string("[LABEL]\r\npluCode=1\r\n") + c.line + "\r\n");
    ToolRun r = Tool(dir, {"job", "--model", "CX200", "--item", item, "--folder", dir.Path()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.message);
    EXPECT_EQ(r.out, "");
}

INSTANTIATE_TEST_SUITE_P(JobCommand, BadItemValue, ::testing::ValuesIn(std::vector<BadItemCase>{
        {"quantity=0", "'0' is not a valid quantity: a whole number from 1 to 9999 is needed\n"},
        {"quantity=10000", "'10000' is not a valid quantity: a whole number from 1 to 9999 is needed\n"},
        {"unitPrice=1,50", "'1,50' is not a valid amount for unitPrice\n"},
        {"scaleMode=yes", "'yes' is not a valid scaleMode: 1 or 0 is needed\n"},
}), [](const auto& row) { return testing::RowName(row.param.line); });

TEST(JobCommand, MissingItemFileIsAnError) {
    TempFolder dir;
    ToolRun missing = Tool(dir, {"job", "--item", dir.File("none.ini"), "--folder", dir.Path()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "Item file not found: " + dir.File("none.ini") + "\n");
}

} // namespace
} // namespace zelkon
