// zelkon-label shelf as a separate process over the fixture shop (PrintFixture.h), on SQLite and
// on PostgreSQL: the tags of the active items with their prices, in order, their barcodes readable,
// the activity log entries of a print, and what it refuses.
#include "print/PrintFixture.h"
#include "report/DataSource.h"
#include "report/DefaultTemplates.h"
#include "support/CommaLocale.h"
#include "support/CommandOutput.h"
#include "support/RowName.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

namespace zelkon::testing {
namespace {

// The fixture shop with the shipped templates and the activity log on.
class ShelfShop : public FixtureShop {
  public:
    ShelfShop() {
        std::filesystem::create_directories(Folder() + "/Reports/Misc");
        for (const auto& t : report::DefaultTemplateFiles())
            WriteFile(std::string("Reports/Misc/") + t.name, t.text);
        WriteFile("Register.ini", "[STORE]\r\nDEFAULT_STORE=HQ\r\n[REPORT]\r\nQTXPOSW_LOG=1\r\n");
        WriteFile("Barcode.Ini", "[GENERAL]\r\nMODEL=SHELF\r\n");
        // Every item active but 1008.
        Exec(Alias::App, "UPDATE MAS_STOCK SET M_ACTIVE = 'T'");
        Exec(Alias::App, "UPDATE MAS_STOCK SET M_ACTIVE = 'F' WHERE M_PLULINKID = 'L8'");
        // Barcodes with their right check digits, which a scanner reads.
        Exec(Alias::App, "UPDATE MAS_STOCK SET M_BARCODE = '9550000000018' WHERE M_PLULINKID = 'L1'");
        Exec(Alias::App, "UPDATE MAS_STOCK SET M_BARCODE = '9550000000025' WHERE M_PLULINKID = 'L2'");
    }
};

ToolRun Shelf(const ShelfShop& shop, std::vector<std::string> args, const std::string& environment = {}) {
    args.insert(args.begin(), {"--folder", shop.Folder(), "shelf"});
    return RunLabelTool(args, shop.Folder(), environment);
}

// Layout 1 shows the description and the price split in two. Of the PLU range 1001 to 1008, the
// active items with a RETAIL price are 1001 (12.50), 1002 (5.00) and 1005, which has two RETAIL rows
// (2.50 from one, 2.20 from five), in link key order; 1004 and 1006 have no RETAIL row and 1008 is
// inactive.
TEST(ShelfCommand, PdfHoldsTheTagsOfTheRangeWithTheirPricesInOrder) {
    ShelfShop shop;
    SCOPED_TRACE(BackendName());
    const std::string pdf = shop.Folder() + "/tags.pdf";
    ToolRun r = Shelf(shop, {"--plu", "1001:1008", "--layout", "1", "--pdf", pdf});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("4 tags on 1 pages"), std::string::npos) << r.err;
    // In the page's own layout: each tag's description, then its price's whole part and cents.
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' -");
    std::size_t at = 0;
    for (const char* expected :
         {"Kopi Kampung", "12", ".50", "Teh Tarik", "5", ".00", "Gula Pasir", "2", ".50", "Gula Pasir", "2", ".20"}) {
        const std::size_t found = text.find(expected, at);
        ASSERT_NE(found, std::string::npos) << expected << " after " << at << " in\n" << text;
        at = found + 1;
    }
    for (const char* absent : {"Tanpa Kod", "Gula Batu", "Hidden Column"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
}

// A workstation whose decimal separator is a comma prints the same tags: the prices go from the
// database to the tag in the money type, never through the C library's locale. The tag shows the
// price to the cent, halves away from zero.
TEST(ShelfCommand, TagsUnderACommaLocaleCarryTheirPrices) {
    std::string why;
    const std::string locales = CommaLocaleFolder(why);
    ASSERT_FALSE(locales.empty()) << why;
    {
        ScopedCommaLocale comma(locales);
        ASSERT_TRUE(comma.active) << CommaLocaleName << " does not load from " << locales;
    }
    ShelfShop shop;
    SCOPED_TRACE(BackendName());
    shop.Exec(Alias::App, "UPDATE Mas_Stock_Price SET M_PRICE = 95.21 WHERE M_PLULINKID = 'L1' AND M_LEVEL = 'RETAIL'");
    shop.Exec(Alias::App, "UPDATE Mas_Stock_Price SET M_PRICE = 2.675 WHERE M_PLULINKID = 'L2' AND M_LEVEL = 'RETAIL'");
    const std::string csv = shop.Folder() + "/tags.csv";
    ToolRun r = Shelf(shop, {"--plu", "1001:1008", "--csv", csv}, CommaLocaleEnvironment(locales));
    ASSERT_EQ(r.status, 0) << r.err;
    report::CsvSource tags(csv);
    std::vector<std::string> prices;
    while (tags.Next())
        prices.push_back(tags.Value("M_PLUCODE") + " " + tags.Value("M_Price1") + " " + tags.Value("M_Price2"));
    EXPECT_EQ(prices, (std::vector<std::string>{"1001 95 .21", "1002 2 .68", "1005 2 .50", "1005 2 .20"}));
}

// Each type of pricing puts its own price of the item on the tag.
TEST(ShelfCommand, EachPricingPrintsItsOwnPrice) {
    ShelfShop shop;
    SCOPED_TRACE(BackendName());
    shop.Exec(Alias::App, "UPDATE Mas_Stock_Price SET M_PRICE = 12.50, M_DISCPRICE = 11.30, M_DISCPRICE2 = 10.70 "
                          "WHERE M_PLULINKID = 'L1' AND M_LEVEL = 'RETAIL'");
    const struct {
        const char* pricing;
        const char* tag; // the code, then the price split as the tag shows it
    } cases[] = {{"unit", "1001 12 .50"}, {"offer1", "1001 11 .30"}, {"offer2", "1001 10 .70"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pricing);
        const std::string csv = shop.Folder() + "/" + c.pricing + ".csv";
        ToolRun r = Shelf(shop, {"--plu", "1001:1001", "--pricing", c.pricing, "--csv", csv});
        ASSERT_EQ(r.status, 0) << r.err;
        report::CsvSource tags(csv);
        ASSERT_TRUE(tags.Next());
        EXPECT_EQ(tags.Value("M_PLUCODE") + " " + tags.Value("M_Price1") + " " + tags.Value("M_Price2"), c.tag);
        EXPECT_FALSE(tags.Next());
    }
}

TEST(ShelfCommand, PngPagesCarryReadableBarcodes) {
    ShelfShop shop;
    SCOPED_TRACE(BackendName());
    const std::string folder = shop.Folder() + "/pages";
    ToolRun r = Shelf(shop, {"--plu", "1001:1002", "--layout", "2", "--png", folder});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string codes = CommandOutput("zbarimg --quiet '" + folder + "/tags.png'");
    EXPECT_NE(codes.find("EAN-13:9550000000018"), std::string::npos) << codes;
    EXPECT_NE(codes.find("EAN-13:9550000000025"), std::string::npos) << codes;
}

TEST(ShelfCommand, WritesTheLogEntriesOfAPrintFromTheDialog) {
    ShelfShop shop;
    ToolRun r = Shelf(shop, {"--plu", "1001:1001", "--csv", shop.Folder() + "/tags.csv"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::string log;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shop.Folder() + "/Log"))
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path());
            log.assign(std::istreambuf_iterator<char>(in), {});
        }
    const auto activate = log.find("Reporting"), print = log.find("Print Shelf Tag 2"), close = log.rfind("Reporting");
    ASSERT_NE(activate, std::string::npos) << log;
    EXPECT_NE(log.find("{Activate"), std::string::npos);
    EXPECT_LT(activate, print);
    EXPECT_LT(print, close);
    EXPECT_NE(log.find("{Close"), std::string::npos);
}

// A field of the template that the item query does not have prints blank, and the command says so
// once for the template, however many tags it prints.
TEST(ShelfCommand, WarnsOnceAboutAFieldNoRecordHas) {
    ShelfShop shop;
    shop.WriteFile("Reports/Misc/Print Shelf Tag 2.rtm", "zelkon-report 1\npage width=100 height=100\n"
                                                         "band detail height=20\n"
                                                         "  field x=0 y=0 w=50 h=5 field=M_SHORTDESC\n"
                                                         "  field x=0 y=6 w=50 h=5 field=M_COLOUR\n"
                                                         "band summary height=10\n"
                                                         "  field x=0 y=0 w=50 h=5 field=M_COLOUR\n");
    ToolRun r = Shelf(shop, {"--plu", "1001:1008", "--pdf", shop.Folder() + "/tags.pdf"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "warning: Print Shelf Tag 2.rtm shows the field M_COLOUR, which no record has: it prints blank\n"
                     "4 tags on 1 pages\n");
}

// A server whose databases have standard_conforming_strings off warns about every backslash in a
// literal; the tool's standard error holds what the tool says, not the server's warnings.
TEST(ShelfCommand, ServerWarningsStayOffStandardError) {
    if (!OnPostgres())
        GTEST_SKIP() << "a PostgreSQL setting";
    ShelfShop shop;
    for (Alias alias : {Alias::Sys, Alias::App})
        shop.Exec(alias, "DO $$ BEGIN EXECUTE format('ALTER DATABASE %I SET standard_conforming_strings = off', "
                         "current_database()); END $$");
    ToolRun r = Shelf(shop, {"--plu", "1001:1008", "--pdf", shop.Folder() + "/tags.pdf"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "4 tags on 1 pages\n");
}

struct ShelfErrorCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* firstLine;
    std::vector<std::pair<std::string, std::string>> files; // written into the shop's folder first
};
void PrintTo(const ShelfErrorCase& c, std::ostream* os) { *os << c.name; }
class ShelfCommandErrors : public ::testing::TestWithParam<ShelfErrorCase> {};

TEST_P(ShelfCommandErrors, SayWhatIsWrong) {
    ShelfShop shop;
    for (const auto& [name, text] : GetParam().files)
        shop.WriteFile(name, text);
    ToolRun r = Shelf(shop, GetParam().args, "CUPS_SERVER=" + shop.Folder() + "/no-server.sock");
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_EQ(
        r.err.substr(r.err.rfind(GetParam().firstLine) == std::string::npos ? 0 : r.err.rfind(GetParam().firstLine),
                     std::string(GetParam().firstLine).size()),
        GetParam().firstLine)
        << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    ShelfCommand, ShelfCommandErrors,
    ::testing::ValuesIn(std::vector<ShelfErrorCase>{
        {"no output", {"--plu", "1001:1002"}, 2, "zelkon-label: shelf needs an output", {}},
        {"two outputs", {"--pdf", "a.pdf", "--csv", "a.csv"}, 2, "zelkon-label: give one output", {}},
        {"layout out of range",
         {"--layout", "5", "--pdf", "a.pdf"},
         2,
         "zelkon-label: --layout needs 1, 2, 3 or 4",
         {}},
        {"plu and codes",
         {"--plu", "1:2", "--brand", "A:B", "--pdf", "a.pdf"},
         2,
         "zelkon-label: --plu goes alone",
         {}},
        {"unknown store", {"--store", "XX", "--pdf", "a.pdf"}, 1, "Store not found: XX", {}},
        {"nothing in range", {"--plu", "9000:9001", "--pdf", "a.pdf"}, 1, "No item found: no tags.", {}},
        {"no template copy",
         {"--template", "3", "--pdf", "a.pdf"},
         1,
         "There is no template 3 of Print Shelf Tag 2",
         {}},
        {"template cut short",
         {"--pdf", "a.pdf"},
         1,
         "Print Shelf Tag 2.rtm:3: the template has no detail band",
         {{"Reports/Misc/Print Shelf Tag 2.rtm",
           "zelkon-report 1\npage width=100 height=100\ncolumns count=2 width=40\n"}}},
        {"start template gone",
         {"--pdf", "a.pdf"},
         1,
         "There is no template 2 of Print Shelf Tag 2",
         {{"Report.ini", "[Print Shelf Tag 2]\r\nREPORT_COUNT=1\r\n1=Big\r\nDEFAULT_REPORT=2\r\n"}}},
        {"queue not there",
         {"--plu", "1001:1001", "--print"},
         1,
         "The printer \"Gone Queue\" was not found.",
         {{"Barcode.Ini", "[GENERAL]\r\nMODEL=SHELF\r\n[SHELF]\r\nPRINTER_DRIVER=Gone Queue\r\n"}}},
        {"print service down", {"--plu", "1001:1001", "--print"}, 1, "No default printer is set up.", {}},
    }),
    [](const auto& row) { return RowName(row.param.name); });

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every command that writes a file, given an output it cannot write whole, says so with status 1
// and leaves the file that was there; no temporary file stays behind.
enum class Obstacle { ReadOnlyFile, FolderInItsPlace, FullDisk, ReadOnlyFolder };

struct OutputCase {
    const char* name;
    std::vector<std::string> args; // OUT stands for the output folder, JOB for a label job
    const char* file;              // the file written, in the output folder
};

void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.name; }

const OutputCase kOutputs[] = {
    {"ShelfPdf", {"shelf", "--plu", "1001:1008", "--pdf", "OUT/tags.pdf"}, "tags.pdf"},
    {"ShelfCsv", {"shelf", "--plu", "1001:1008", "--csv", "OUT/tags.csv"}, "tags.csv"},
    {"ShelfXlsx", {"shelf", "--plu", "1001:1008", "--xlsx", "OUT/tags.xlsx"}, "tags.xlsx"},
    {"ShelfPng", {"shelf", "--plu", "1001:1008", "--png", "OUT"}, "tags.png"},
    {"ShelfHtml", {"shelf", "--plu", "1001:1008", "--html", "OUT"}, "tags.html"},
    {"RenderPng", {"render", "--model", "TTP243E", "JOB", "--png", "OUT/label"}, "label-1.png"},
};

// Runs the tool with standard error into a pipe (a limit on file sizes does not touch a pipe) and
// standard output to /dev/null; with `fileSizeLimit`, every file it writes may grow to that many
// bytes only, as on a disk that is full.
ToolRun RunToolLimited(const std::vector<std::string>& args, rlim_t fileSizeLimit) {
    int err[2];
    if (::pipe(err) != 0)
        return {-1, "", "no pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(err[1], 2);
        ::close(err[0]);
        ::close(err[1]);
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, 0);
        ::dup2(null, 1);
        if (fileSizeLimit != RLIM_INFINITY) {
            const rlimit limit{fileSizeLimit, fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::unsetenv("ZELKON_BARCODE_FOLDER");
        std::vector<char*> argv{const_cast<char*>(ZELKON_LABEL_TOOL)};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(ZELKON_LABEL_TOOL, argv.data());
        ::_exit(127);
    }
    ::close(err[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(err[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(err[0]);
    int raw = 0;
    ::waitpid(child, &raw, 0);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, "", text};
}

std::string OutputRowName(const ::testing::TestParamInfo<std::tuple<OutputCase, Obstacle>>& info) {
    static const char* const obstacles[] = {"ReadOnlyFile", "FolderInItsPlace", "FullDisk", "ReadOnlyFolder"};
    return std::string(std::get<0>(info.param).name) + "_" + obstacles[static_cast<int>(std::get<1>(info.param))];
}

class UnwritableOutputs : public ::testing::TestWithParam<std::tuple<OutputCase, Obstacle>> {};

TEST_P(UnwritableOutputs, AreReportedAndLeaveTheOldFile) {
    const auto& [output, obstacle] = GetParam();
    if (obstacle == Obstacle::ReadOnlyFolder && ::geteuid() == 0)
        GTEST_SKIP() << "the administrator may write into any folder";
    ShelfShop shop;
    SCOPED_TRACE(BackendName());
    shop.WriteFile("Register.ini", "[STORE]\r\nDEFAULT_STORE=HQ\r\n"); // no activity log: only the output grows
    const std::string job = shop.Folder() + "/job.prn";
    shop.WriteFile("job.prn", "SIZE 50 mm,25 mm\r\nCLS\r\nTEXT 10,10,\"2\",0,1,1,\"Kopi\"\r\nPRINT 1\r\n");
    const std::string out = shop.Folder() + "/out";
    const std::string file = out + "/" + output.file;
    std::filesystem::create_directories(out);
    if (obstacle == Obstacle::FolderInItsPlace) {
        std::filesystem::create_directories(file);
        std::ofstream(file + "/kept") << "old";
    } else {
        std::ofstream(file) << "old";
    }
    if (obstacle == Obstacle::ReadOnlyFile)
        ::chmod(file.c_str(), 0444);
    if (obstacle == Obstacle::ReadOnlyFolder)
        ::chmod(out.c_str(), 0555);

    std::vector<std::string> args{"--folder", shop.Folder()};
    for (std::string a : output.args) {
        if (a == "JOB")
            a = job;
        else if (a.rfind("OUT", 0) == 0)
            a = out + a.substr(3);
        args.push_back(a);
    }
    const ToolRun r = RunToolLimited(args, obstacle == Obstacle::FullDisk ? 64 : RLIM_INFINITY);
    ::chmod(out.c_str(), 0755);

    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("Unable to write to " + file + ": "), std::string::npos) << r.err;
    if (obstacle == Obstacle::FolderInItsPlace) {
        EXPECT_TRUE(std::filesystem::is_directory(file));
        EXPECT_EQ(ReadFile(file + "/kept"), "old");
    } else {
        EXPECT_EQ(ReadFile(file), "old");
    }
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(out))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{output.file});
}

INSTANTIATE_TEST_SUITE_P(Outputs, UnwritableOutputs,
                         ::testing::Combine(::testing::ValuesIn(kOutputs),
                                            ::testing::Values(Obstacle::ReadOnlyFile, Obstacle::FolderInItsPlace,
                                                              Obstacle::FullDisk, Obstacle::ReadOnlyFolder)),
                         OutputRowName);

} // namespace
} // namespace zelkon::testing
