// zelkon-label demo: makes a demo program folder, and never replaces a database unless told to.
#include "support/RowName.h"
#include "support/TempFolder.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <vector>

namespace zelkon {
namespace {

using testing::TempFolder;

using testing::ToolRun;

// Builds "--folder <dir>/shop demo" followed by the words of arguments as testing::Words splits
// them. The tool runs with the temporary folder as its working directory.
ToolRun Demo(const TempFolder& dir, const std::string& arguments) {
    std::vector<std::string> args{"--folder", dir.File("shop"), "demo"};
    for (const std::string& word : testing::Words(arguments))
        args.push_back(word);
    return testing::RunLabelTool(args, dir.Path());
}

// A demo folder made once, whose user then changed a setting and removed a file; the databases
// hold data worth keeping.
class MadeDemoFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        // The date is fixed, so the first run is made with known options.
        const ToolRun made = Demo(dir, "--items 30 --date 2024-06-15");
        ASSERT_EQ(made.status, 0) << made.err;
        // The run's output reports a tab-separated count per table; 30 items must give 30 stock
        // rows.
        EXPECT_NE(made.out.find("MAS_STOCK\t30\n"), std::string::npos) << made.out;
        for (const char* file :
             {"Data/ZelkSys.db", "Data/ZelkApp.db", "Data/ZelkStk.db", "Setup.ini", "Register.ini", "Barcode.Ini",
              "Database.ini", "Reports/Misc/Print Shelf Tag 1.rtm", "Reports/Misc/Print Shelf Tag 2.rtm",
              "Reports/Misc/Print Shelf Tag 3.rtm", "Reports/Misc/Print Shelf Tag 4.rtm"})
            EXPECT_TRUE(std::filesystem::exists(dir.File("shop/") + file)) << file;

        // These two edits stand for the user's own changes, which a later run must leave alone.
        // The App database is read after the edits, so it can be compared byte for byte.
        dir.Write("shop/Setup.ini", "[GENERAL]\r\nAMT_PICTURE=0.00\r\n");
        std::filesystem::remove(dir.File("shop/Register.ini"));
        app = dir.Read("shop/Data/ZelkApp.db");
    }

    TempFolder dir;
    std::string app;
};

struct RerunCase {
    const char* name;
    const char* arguments;
    int status;
    const char* stockRows; // as the run reports them, or null when it must make none
};

// Gives each parameter row its case name in gtest's output.
void PrintTo(const RerunCase& c, std::ostream* os) { *os << c.name; }

class DemoRerun : public MadeDemoFolder, public ::testing::WithParamInterface<RerunCase> {};

TEST_P(DemoRerun, MakesTheFolderThenRefusesToReplaceItsDatabasesUnlessTold) {
    const RerunCase& c = GetParam();
    const ToolRun r = Demo(dir, c.arguments);
    EXPECT_EQ(r.status, c.status) << r.err;
    // Checked in both cases: neither a refused run nor an overwrite may rewrite an existing
    // setting.
    EXPECT_EQ(dir.Read("shop/Setup.ini"), "[GENERAL]\r\nAMT_PICTURE=0.00\r\n");
    // A null stockRows marks the refused run. The error names the system database, the App
    // database is unchanged, and the removed Register.ini stays removed because nothing was
    // written.
    if (!c.stockRows) {
        EXPECT_EQ(r.err, "The database " + dir.File("shop/Data/ZelkSys.db") +
                             " exists already; use --overwrite to replace it\n");
        EXPECT_TRUE(dir.Read("shop/Data/ZelkApp.db") == app);
        EXPECT_FALSE(std::filesystem::exists(dir.File("shop/Register.ini")));
    } else {
        EXPECT_NE(r.out.find(c.stockRows), std::string::npos) << r.out;
        // The overwrite made 50 items where the fixture made 30, so the App database must differ
        // from the one read in SetUp.
        EXPECT_FALSE(dir.Read("shop/Data/ZelkApp.db") == app);
        EXPECT_TRUE(std::filesystem::exists(dir.File("shop/Register.ini"))); // missing settings come back
    }
}

INSTANTIATE_TEST_SUITE_P(DemoCommand, DemoRerun,
                         ::testing::ValuesIn(std::vector<RerunCase>{
                             {"an existing database is refused and nothing is written", "--items 50", 1, nullptr},
                             {"--overwrite replaces the databases and keeps the settings", "--items 50 --overwrite", 0,
                              "MAS_STOCK\t50\n"},
                         }),
                         [](const auto& row) { return testing::RowName(row.param.name); });

class ItemCount : public ::testing::TestWithParam<const char*> {};

// Each bad count must end the run with status 2 before any database file is made.
TEST_P(ItemCount, MustBeAWholeNumberOfAtLeastOne) {
    TempFolder dir;
    const ToolRun r = Demo(dir, std::string("--items ") + GetParam());
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(std::filesystem::exists(dir.File("shop/Data/ZelkApp.db")));
}

INSTANTIATE_TEST_SUITE_P(DemoCommand, ItemCount, ::testing::Values("0", "-3", "12x", "many"));

} // namespace
} // namespace zelkon
