// zelkon-label run as a separate process, as scripts and shop staff run it.
#include "support/RowName.h"
#include "support/TempFolder.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/wait.h>

#include <ostream>
#include <sstream>
#include <vector>

namespace zelkon {
namespace {

using testing::TempFolder;

using testing::ToolRun;

// Runs the tool with args exactly as given, with no --folder added, and keeps the output files in
// dir.
ToolRun Tool(const TempFolder& dir, const std::vector<std::string>& args) {
    return testing::RunLabelTool(args, dir.Path());
}

TEST(ModelsCommand, OneTabSeparatedLinePerModel) {
    TempFolder dir;
    ToolRun r = Tool(dir, {"models"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> lines;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // 22 models, indexed 0 to 21. Each line has nine fields joined by tabs, and empty fields stay
    // as nothing between two tabs, as the SHELF line shows.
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
    // MODEL is in lower case, and START_PRINT holds a backslash and the byte 0xE9, so the escaping
    // can be checked.
    dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=cx200\r\n[CX200]\r\nUSING_WINXP_2000=1\r\nCOMPANY=Y\r\n"
                             "START_PRINT=A\\B\xe9\r\n1ST_DESCRIPTION=30\r\n");
    ToolRun r = Tool(dir, {"format", "--folder", dir.Path()});
    ASSERT_EQ(r.status, 0) << r.err;
    // The output begins with COMPANY, not USING_WINXP_2000, even though that key comes first in
    // the file.
    EXPECT_EQ(r.out.substr(0, 10), "COMPANY=Y\n");
    // The printed value begins with \x1B, which the file did not hold. The backslash is written as
    // \x5C and the byte 0xE9 as \xE9.
    EXPECT_NE(r.out.find("\nSTART_PRINT=\\x1BA\\x5CB\\xE9\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n1ST_DESCRIPTION=30\nGENERAL/WEIGHT_PREFIX=\n"), std::string::npos);
    // 28 is the length of "GENERAL/DETAILS_CHANGABLE=1\n" with its newline, so this checks the
    // last key printed.
    EXPECT_EQ(r.out.substr(r.out.size() - 28), "GENERAL/DETAILS_CHANGABLE=1\n");
}

TEST(FormatCommand, OtherModelAndShelf) {
    TempFolder dir;
    dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=CX200\r\n[OS214]\r\nUSING_WINXP_2000=1\r\nSTART_PRINT=A\r\n");
    // --folder may come before the command here, while the test above gives it after.
    ToolRun os = Tool(dir, {"--folder", dir.Path(), "format", "--model", "OS214"});
    ASSERT_EQ(os.status, 0) << os.err;
    EXPECT_NE(os.out.find("\nSTART_PRINT=A\n"), std::string::npos);
    // EDGE_SENSOR is not in the file, yet it is printed with an empty value.
    EXPECT_NE(os.out.find("\nEDGE_SENSOR=\n"), std::string::npos);

    ToolRun shelf = Tool(dir, {"--folder", dir.Path(), "format", "--model", "SHELF"});
    ASSERT_EQ(shelf.status, 0);
    // 22 is the length of "GENERAL/WEIGHT_PREFIX=", so for SHELF the output starts straight away
    // at the GENERAL keys.
    EXPECT_EQ(shelf.out.substr(0, 22), "GENERAL/WEIGHT_PREFIX=");
}

// A format set that cannot be read would list every default as if it were stored.
TEST(FormatCommand, UnreadableFormatSetEndsWithStatus1) {
    TempFolder dir;
    // A folder in place of the file makes reading fail with the system's "Is a directory".
    std::filesystem::create_directory(dir.File("Barcode.Ini"));
    // The read error must be the same whether the model comes from the file or from --model.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"format", "--folder", dir.Path()},
                                                 {"format", "--folder", dir.Path(), "--model", "CX200"}}) {
        ToolRun r = Tool(dir, args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, dir.File("Barcode.Ini") + " cannot be read: Is a directory\n");
        EXPECT_EQ(r.out, "");
    }
}

TEST(FormatCommand, InvalidIntegerEndsWithStatus1) {
    TempFolder dir;
    // "4O" holds the letter O, not a zero, so the length is not an integer.
    dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=CX200\r\n[CX200]\r\n1ST_DESCRIPTION=4O\r\n");
    ToolRun r = Tool(dir, {"format", "--folder", dir.Path()});
    EXPECT_EQ(r.status, 1);
    // The message's own lines end in CRLF, and the file's path follows on a last line that ends in
    // a plain newline.
    EXPECT_EQ(r.err,
              "'4O' is not a valid integer value\r\n[CX200] 1ST_DESCRIPTION\r\n" + dir.File("Barcode.Ini") + "\n");
    EXPECT_EQ(r.out, "");
}

// A format set with a section of the current model, one of another model, and one with a length
// that is not a whole number.
const std::string kFormatSet = "[GENERAL]\r\nMODEL=CX200\r\n"
                               "[CX200]\r\nCOM_PORT=COM2\r\nCOMPANY=Y\r\n1ST_DESCRIPTION=30\r\n"
                               "[MN4]\r\nSENSOR_TYPE=old\r\n"
                               "[CX208]\r\n1ST_DESCRIPTION=abc\r\n";

// One --set call after "format" and the lines that the named section must then hold, each matched
// as a whole line.
struct SetCase {
    const char* name;
    std::vector<std::string> args;  // after "format"
    const char* section;            // where the lines are looked for
    std::vector<std::string> lines; // lines the section then holds
};

void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }

class FormatSet : public ::testing::TestWithParam<SetCase> {};

TEST_P(FormatSet, StoresAsTheEditorDoes) {
    const SetCase& c = GetParam();
    TempFolder dir;
    dir.Write("Barcode.Ini", kFormatSet);
    std::vector<std::string> args{"--folder", dir.Path(), "format"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ToolRun r = Tool(dir, args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const std::string text = dir.Read("Barcode.Ini");
    // The header is searched for with the line break in front of it, so only a whole header line
    // that is not the first line matches.
    const std::string section = std::string("\r\n[") + c.section + "]\r\n";
    const auto begin = text.find(section);
    ASSERT_NE(begin, std::string::npos) << text;
    // The body runs from the header to the next header's line break, or to the end of the file
    // when there is none. The added CRLF lets the last line match the CRLF-bounded search as well.
    const std::string body = text.substr(begin, text.find("\r\n[", begin + 2) - begin) + "\r\n";
    for (const std::string& line : c.lines)
        EXPECT_NE(body.find("\r\n" + line + "\r\n"), std::string::npos) << line << "\n" << body;
    // 24 bytes are the first two lines, so GENERAL stays first and MODEL is unchanged.
    EXPECT_EQ(text.substr(0, 24), "[GENERAL]\r\nMODEL=CX200\r\n");
}

// In 1_PRICE the tool turns \x02 into that byte, stores the UTF-8 é as the single byte 0xE9, and
// turns \x5C into a backslash. Keys the call never set, such as BARTEXT and 2_SN, are written as
// well. A later --set of the same key wins, so START_PRINT ends up empty.
INSTANTIATE_TEST_SUITE_P(FormatCommand, FormatSet,
                         ::testing::ValuesIn(std::vector<SetCase>{
                             // The other keys are stored as the editor shows them; the communication keys stay.
                             {"flag and template of the current model",
                              {"--set", "PRICE=Y", "--set", "1_PRICE=\\x02P\xc3\xa9\\x5Cx"},
                              "CX200",
                              {"COM_PORT=COM2", "COMPANY=Y", "PRICE=Y", "1_PRICE=\x02P\xe9\\x", "1ST_DESCRIPTION=30",
                               "BARTEXT=N", "2_SN="}},
                             {"another model in lower case",
                              {"--model", "mn4", "--set", "sensor_type=T"},
                              "MN4",
                              {"SENSOR_TYPE=T", "QTY=N", "EDGE_SENSOR=", "1ST_DESCRIPTION=40"}},
                             {"layout scale and length",
                              {"--set", "NO_COLUMN=2", "--set", "WITH_SCALE=N", "--set", "1ST_DESCRIPTION=0"},
                              "CX200",
                              {"NO_COLUMN=2", "WITH_SCALE=N", "1ST_DESCRIPTION=0"}},
                             {"empty template and a later value of the same key",
                              {"--set", "START_PRINT=A", "--set", "START_PRINT=", "--set", "CURRENCY=RM"},
                              "CX200",
                              {"START_PRINT=", "CURRENCY=RM"}},
                             {"the largest length", {"--set", "1ST_DESCRIPTION=40"}, "CX200", {"1ST_DESCRIPTION=40"}},
                             {"a length that was no number is replaced",
                              {"--model", "CX208", "--set", "1ST_DESCRIPTION=12"},
                              "CX208",
                              {"1ST_DESCRIPTION=12", "COMPANY=N"}},
                         }),
                         [](const auto& row) { return testing::RowName(row.param.name); });

struct RefusedSetCase {
    const char* name;
    std::vector<std::string> args; // after "format"
    std::string err;               // "@" stands for the format set's path
    int status = 1;
};

void PrintTo(const RefusedSetCase& c, std::ostream* os) { *os << c.name; }

class FormatSetRefused : public ::testing::TestWithParam<RefusedSetCase> {};

TEST_P(FormatSetRefused, SaysWhyAndStoresNothing) {
    const RefusedSetCase& c = GetParam();
    TempFolder dir;
    dir.Write("Barcode.Ini", kFormatSet);
    std::vector<std::string> args{"--folder", dir.Path(), "format"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ToolRun r = Tool(dir, args);
    EXPECT_EQ(r.status, c.status);
    std::string err = c.err;
    if (const auto at = err.find('@'); at != std::string::npos)
        err.replace(at, 1, dir.File("Barcode.Ini"));
    // Refusals with status 1 must match in full. Wrong command lines, status 2, are compared by
    // their start only, since usage text may follow.
    if (c.status == 1)
        EXPECT_EQ(r.err, err);
    else
        EXPECT_EQ(r.err.substr(0, err.size()), err);
    EXPECT_EQ(r.out, "");
    // A refused call leaves Barcode.Ini byte for byte as it was, even when an earlier pair in the
    // same call was good.
    EXPECT_EQ(dir.Read("Barcode.Ini"), kFormatSet);
}

// The line-break case decodes to CR LF followed by a [GENERAL] header, which would start a section
// of its own. The CX208 case stores nothing, because the section's stored length "abc" is not a
// number.
INSTANTIATE_TEST_SUITE_P(
    FormatCommand, FormatSetRefused,
    ::testing::ValuesIn(std::vector<RefusedSetCase>{
        {"unknown key", {"--set", "FOO=1"}, "The CX200 label format editor has no key FOO\n"},
        {"key of another model", {"--set", "SUPPLIER=Y"}, "The CX200 label format editor has no key SUPPLIER\n"},
        {"key without a control",
         {"--model", "BSA4T", "--set", "EDGE_SENSOR=E"},
         "The BSA4T label format editor has no key EDGE_SENSOR\n"},
        {"key kept by hand",
         {"--model", "MP9800", "--set", "MID_PRINT=M"},
         "The MP9800 label format editor has no key MID_PRINT\n"},
        {"communication key", {"--set", "COM_PORT=COM1"}, "The CX200 label format editor has no key COM_PORT\n"},
        {"lower case flag", {"--set", "PRICE=y"}, "PRICE takes Y or N, not 'y'\n"},
        {"layout 4", {"--set", "NO_COLUMN=4"}, "NO_COLUMN takes 1, 2 or 3, not '4'\n"},
        {"scale Yes", {"--set", "WITH_SCALE=Yes"}, "WITH_SCALE takes Y or N, not 'Yes'\n"},
        {"length 41", {"--set", "1ST_DESCRIPTION=41"}, "1ST_DESCRIPTION takes a whole number from 0 to 40, not '41'\n"},
        {"negative length",
         {"--set", "1ST_DESCRIPTION=-1"},
         "1ST_DESCRIPTION takes a whole number from 0 to 40, not '-1'\n"},
        {"length not a number",
         {"--set", "1ST_DESCRIPTION=x"},
         "1ST_DESCRIPTION takes a whole number from 0 to 40, not 'x'\n"},
        {"line break in a template", {"--set", "1_PRICE=A\\x0D\\x0A[GENERAL]"}, "1_PRICE cannot hold a line break.\n"},
        {"a good pair then a bad one",
         {"--set", "PRICE=Y", "--set", "QTY=Y"},
         "The CX200 label format editor has no key QTY\n"},
        {"shelf tag mode",
         {"--model", "SHELF", "--set", "PRICE=Y"},
         "zelkon-label: SHELF is not a label printer model\n",
         2},
        {"unknown model",
         {"--model", "ZEBRA", "--set", "PRICE=Y"},
         "zelkon-label: ZEBRA is not a label printer model\n",
         2},
        // The editor would show the message and store 40; the tool stores nothing.
        {"stored length not a number",
         {"--model", "CX208", "--set", "PRICE=Y"},
         "'abc' is not a valid integer value\r\n[CX208] 1ST_DESCRIPTION\r\n@\n"},
        {"pair without equals sign", {"--set", "PRICE"}, "zelkon-label: --set needs KEY=VALUE, not PRICE\n", 2},
    }),
    [](const auto& row) { return testing::RowName(row.param.name); });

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
    // The first argument names the case when it fails, and an empty argument list shows as (none).
    EXPECT_EQ(r.status, 2) << (args.empty() ? "(none)" : args[0]);
    EXPECT_NE(r.err.find("usage: zelkon-label"), std::string::npos);
    EXPECT_EQ(r.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Usage, WrongUsage,
    ::testing::ValuesIn(std::vector<UsageCase>{
        {"no command", {}},
        {"unknown command", {"print-all"}},
        {"unknown option", {"models", "--verbose"}},
        {"option without its value", {"format", "--model"}},
        {"job without its item", {"job"}},
        // The virtual printer would draw nothing for each job without a word.
        {"printer drawing for no label printer", {"printer", "--listen", "tcp:0", "--out", "jobs", "--model", "NOPE"}},
        {"printer drawing for shelf tags", {"printer", "--listen", "tcp:0", "--out", "jobs", "--model", "shelf"}},
    }),
    [](const auto& row) { return testing::RowName(row.param.name); });

// The usage text must list each status from 0 to 3 at the start of a line, indented by two blanks.
TEST(Usage, EveryExitStatusIsDocumented) {
    TempFolder dir;
    const std::string usage = Tool(dir, {}).err;
    for (const char* status : {"\n  0  ", "\n  1  ", "\n  2  ", "\n  3  "})
        EXPECT_NE(usage.find(status), std::string::npos) << status << "\n" << usage;
}

// The quotes around company's value are dropped and its blanks kept, as "C Kedai " in the job
// below shows.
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
    // The job starts with \x02 before START_PRINT's L. The scan code is sent as its first 12
    // digits, the price as 12.90 after the currency RM by AMT_PICTURE #,##0.00, and the quantity
    // as four digits, 0003.
    EXPECT_EQ(r.out, "\x02L\r\nC Kedai \r\nT955600100234\r\nPRM 12.90\r\nQ0003\r\nE");
    EXPECT_EQ(r.err, "");
}

TEST(JobCommand, SingleRowOptionAndModelOverride) {
    TempFolder dir;
    // MODEL names OS214, yet --model mn4 makes the job use the MN4 section, found in upper case.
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
    // The item has no pluCode, so the PLU code is empty.
    const std::string item = dir.Write("item.ini", "[LABEL]\r\ncompany=X\r\nquantity=1\r\n");
    ToolRun r = Tool(dir, {"job", "--model", "CX200", "--item", item, "--folder", dir.Path()});
    // Status 3 sets this quiet stop apart from errors, which use 1, and from wrong command lines,
    // which use 2.
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "zelkon-label: nothing printed: the PLU code is empty\n");
}

// A model whose section the format set lacks would get a job of nothing but its frame (for a
// Sato CX208 "\r\n3\r\n\r\n"): the job names the missing section and the file, status 1, nothing
// written; the model chosen by MODEL or by --model alike.
TEST(JobCommand, ModelWithoutItsSectionIsAnError) {
    TempFolder dir;
    dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=CX208\r\n[CX200]\r\nSTART_PRINT=S\r\nQUANTITY=Q\r\n");
    const std::string item = dir.Write("item.ini", kItem);
    // An empty model leaves MODEL=CX208 from the file in effect, while mn4 comes from --model and
    // is looked up as MN4. Neither section exists.
    for (const char* model : {"", "mn4"}) {
        std::vector<std::string> args{"job", "--item", item, "--folder", dir.Path()};
        if (*model)
            args.insert(args.end(), {"--model", model});
        ToolRun r = Tool(dir, args);
        const std::string section = *model ? "MN4" : "CX208";
        EXPECT_EQ(r.status, 1) << section;
        EXPECT_EQ(r.err, "No label format: the format set has no section for this printer model.\r\n[" + section +
                             "]\r\n" + dir.File("Barcode.Ini") + "\n");
        EXPECT_EQ(r.out, "");
    }
    // CX200, whose section is present, prints with status 0, so the failures above come from the
    // missing section alone.
    EXPECT_EQ(Tool(dir, {"job", "--item", item, "--model", "CX200", "--folder", dir.Path()}).status, 0);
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

// No label printer model to print on: a message and status 1 (2 for a wrong --model), never an
// empty job.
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
    // With a Report.ini the start set is DEFAULT_REPORT=1, file Barcode 1.ini, which is never
    // written here, so the message names that file.
    const std::string set = dir.File(c.reportIni ? "Barcode 1.ini" : "Barcode.Ini");
    if (*c.model) { // a wrong --model is a wrong command line
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1),
                  "zelkon-label: " + std::string(c.model) + " is not a label printer model\n");
    } else {
        EXPECT_EQ(r.status, 1);
        // The reason follows the path after a colon, or is left out when MODEL is absent or the
        // file cannot be parsed.
        EXPECT_EQ(r.err, "No printer model is selected in the format set " + set + c.err + "\n");
    }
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
    // pluCode=1 keeps the PLU code from being empty, so the one bad line is the only cause of the
    // error.
    const std::string item = dir.Write("item.ini", std::string("[LABEL]\r\npluCode=1\r\n") + c.line + "\r\n");
    ToolRun r = Tool(dir, {"job", "--model", "CX200", "--item", item, "--folder", dir.Path()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, c.message);
    EXPECT_EQ(r.out, "");
}

// Quantities 0 and 10000 lie just outside 1 to 9999, and "1,50" uses a comma where a point is
// needed.
INSTANTIATE_TEST_SUITE_P(JobCommand, BadItemValue,
                         ::testing::ValuesIn(std::vector<BadItemCase>{
                             {"quantity=0", "'0' is not a valid quantity: a whole number from 1 to 9999 is needed\n"},
                             {"quantity=10000",
                              "'10000' is not a valid quantity: a whole number from 1 to 9999 is needed\n"},
                             {"unitPrice=1,50", "'1,50' is not a valid amount for unitPrice\n"},
                             {"scaleMode=yes", "'yes' is not a valid scaleMode: 1 or 0 is needed\n"},
                         }),
                         [](const auto& row) { return testing::RowName(row.param.line); });

TEST(JobCommand, MissingItemFileIsAnError) {
    TempFolder dir;
    ToolRun missing = Tool(dir, {"job", "--item", dir.File("none.ini"), "--folder", dir.Path()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "Item file not found: " + dir.File("none.ini") + "\n");
}

#ifdef ZELKON_LABEL_RENDER
// One render call. JOB and OUT in options stand for the job file and out.png. OUT in the expected
// output stands for the pictures' base path, to which -1.png, -2.png and so on are added for each
// picture.
struct RenderCase {
    const char* name;
    std::vector<std::string> options; // after "render"; JOB and OUT stand for the files
    std::string job;
    int status;
    const char* out; // the whole standard output, OUT for the picture's base name
    const char* err; // part of standard error ("" : empty)
};

void PrintTo(const RenderCase& c, std::ostream* os) { *os << c.name; }

class RenderCommand : public ::testing::TestWithParam<RenderCase> {};

TEST_P(RenderCommand, PicturesAndWarnings) {
    const RenderCase& c = GetParam();
    TempFolder dir;
    const std::string job = dir.Write("job.prn", c.job);
    std::vector<std::string> args{"render"};
    for (const std::string& o : c.options)
        args.push_back(o == "JOB" ? job : o == "OUT" ? dir.File("out.png") : o);
    ToolRun r = Tool(dir, args);
    EXPECT_EQ(r.status, c.status) << r.err;
    std::string out = c.out;
    for (auto at = out.find("OUT"); at != std::string::npos; at = out.find("OUT"))
        out.replace(at, 3, dir.File("out"));
    EXPECT_EQ(r.out, out);
    if (*c.err) {
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
    } else {
        EXPECT_EQ(r.err, "");
    }
    if (c.status == 0) {
        // A PNG file starts with the byte 0x89 followed by the letters PNG, so bytes 1 to 3 show
        // that a picture was written.
        EXPECT_EQ(dir.Read("out-1.png").substr(1, 3), "PNG");
    }
}

// One 50 x 25 mm label with PRINT 1,3, which the tool reports as 3 labels.
const std::string kTscJob = "SIZE 50 mm,25 mm\r\nCLS\r\nTEXT 10,10,\"2\",0,1,1,\"Kopi\"\r\nPRINT 1,3\r\n";

// The tool never needs a display: one that is named but gone changes nothing.
TEST(LabelTool, RenderDrawsWhenTheNamedDisplayIsGone) {
    TempFolder dir;
    const std::string job = dir.Write("job.prn", kTscJob);
    // -u removes the variables that choose a display platform, and DISPLAY names :97, where no
    // display is running.
    ToolRun r = testing::RunLabelTool({"render", "--model", "TTP243E", job, "--png", dir.File("out.png")}, dir.Path(),
                                      "-u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY=:97");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dir.Read("out-1.png").substr(1, 3), "PNG");
}

// At the default resolution, 50 x 25 mm gives 400 x 200 dots (50 / 25.4 x 203 = 399.6, rounded).
// At --dpi 300 it gives 591 x 295 (50 / 25.4 x 300 = 590.6). Warnings such as the wrong check
// digit or the cut label still end with status 0 and a picture.
INSTANTIATE_TEST_SUITE_P(
    LabelTool, RenderCommand,
    ::testing::Values(
        RenderCase{"OnePicture",
                   {"--model", "ttp243e", "JOB", "--png", "OUT"},
                   kTscJob,
                   0,
                   "OUT-1.png\t400x200 dots\t3 labels\n",
                   ""},
        RenderCase{"TwoLabelsTwoPictures",
                   {"--model", "TTP243E", "--dpi", "300", "JOB", "--png", "OUT"},
                   kTscJob + "CLS\r\nTEXT 10,10,\"2\",0,1,1,\"Teh\"\r\nPRINT 1\r\n",
                   0,
                   "OUT-1.png\t591x295 dots\t3 labels\nOUT-2.png\t591x295 dots\t1 label\n",
                   ""},
        RenderCase{"UnknownCommandIsAWarning",
                   {"--model", "TTP243E", "JOB", "--png", "OUT"},
                   "CLS\r\nFROB 1,2\r\nTEXT 10,10,\"2\",0,1,1,\"A\"\r\nPRINT 1\r\n",
                   0,
                   "OUT-1.png\t203x101 dots\t1 label\n",
                   "warning: Tsc: unknown command \"FROB 1,2\" ignored"},
        RenderCase{"PreflightWarning",
                   {"--model", "TTP243E", "JOB", "--png", "OUT"},
                   "SIZE 50 mm,25 mm\r\nCLS\r\nBARCODE 10,10,\"EAN13\",50,1,0,2,2,\"9556001002347\"\r\nPRINT 1\r\n",
                   0,
                   "OUT-1.png\t400x200 dots\t1 label\n",
                   "check: EAN-13 \"9556001002347\" has a wrong check digit"},
        RenderCase{"ShelfTagMode", {"--model", "SHELF", "JOB", "--png", "OUT"}, kTscJob, 2, "", "label printer model"},
        RenderCase{"NoPictureName", {"--model", "TTP243E", "JOB"}, kTscJob, 2, "", "render needs --png OUT"},
        RenderCase{"WrongDpi",
                   {"--model", "TTP243E", "--dpi", "20", "JOB", "--png", "OUT"},
                   kTscJob,
                   2,
                   "",
                   "--dpi needs a whole number"},
        RenderCase{"NoLabel", {"--model", "TTP243E", "JOB", "--png", "OUT"}, "", 1, "", "The job holds no label"},
        RenderCase{"LabelLargerThanAPrinterFeedsIsCut",
                   {"--model", "TTP243E", "JOB", "--png", "OUT"},
                   "SIZE 99999 mm,99999 mm\r\nCLS\r\nTEXT 10,10,\"2\",0,1,1,\"A\"\r\nPRINT 1\r\n",
                   0,
                   "OUT-1.png\t15984x3128 dots\t1 label\n",
                   "check: the label is 100000 x 100000 dots (12512 x 12512 mm), larger than a label can be: only "
                   "15984 x 3128 dots are drawn"}),
    [](const auto& row) { return std::string(row.param.name); });
#endif

} // namespace
} // namespace zelkon
