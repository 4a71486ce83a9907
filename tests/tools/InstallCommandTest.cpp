// zelkon-label init, check and language, as an installer runs them: on SQLite files and on the
// data tests' PostgreSQL cluster (see DataTestSupport.h).
#include "config/IniFile.h"
#include "data/DataTestSupport.h"
#include "support/RowName.h"
#include "support/TempFolder.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <sstream>

namespace zelkon::testing {
namespace {

// Puts --folder first, so each command works on folder, and keeps the tool's output files in that
// same folder.
ToolRun Tool(const std::string& folder, std::vector<std::string> args, const std::string& environment = {}) {
    args.insert(args.begin(), {"--folder", folder});
    return RunLabelTool(args, folder, environment);
}

// Keeps the lines of text that begin with prefix, in their order. rfind at position 0 tests only
// the start of a line. The tests use it to pick out the WRONG lines of check.
std::vector<std::string> Lines(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0)
            lines.push_back(line);
    return lines;
}

// An empty database of the engine the tests run on (no tables), its Database.ini written.
class EmptyShop : public TestShop {
  public:
    EmptyShop() : TestShop(1, false) {}
};

TEST(InitCommand, PreparesAFolderAndTheSchemaThatCheckFindsWhole) {
    EmptyShop shop;
    // Adds the engine's name to every failure of this test, so a failure on SQLite can be told
    // apart from one on PostgreSQL.
    SCOPED_TRACE(BackendName());
    // init keeps the Database.ini that the shop wrote and creates everything else.
    ToolRun init = Tool(shop.Folder(), {"init", "--create-schema"});
    ASSERT_EQ(init.status, 0) << init.err;
    EXPECT_NE(init.out.find("kept " + shop.Folder() + "/Database.ini\n"), std::string::npos) << init.out;
    EXPECT_NE(init.out.find("wrote " + shop.Folder() + "/Barcode.Ini\n"), std::string::npos);
    EXPECT_NE(init.out.find("created the tables and indexes of ZelkStk\n"), std::string::npos);
    EXPECT_NE(init.out.find("wrote " + shop.Folder() + "/Language/zelkon_ms.qm\n"), std::string::npos);
    EXPECT_NE(init.out.find("wrote " + shop.Folder() + "/Reports/Misc/Print Shelf Tag 2.rtm\n"), std::string::npos);

    // All is fine but the store and the printer model, which the shop chooses.
    ToolRun check = Tool(shop.Folder(), {"check"});
    // Status 1 because two WRONG lines remain, one for the store and one for the printer model.
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(Lines(check.out, "WRONG"),
              (std::vector<std::string>{
                  "WRONG no store is chosen (DEFAULT_STORE in section STORE of " + shop.Folder() +
                      "/Register.ini): the print screen shows no store's prices; write the store's code there",
                  "WRONG no printer model is chosen (MODEL in section GENERAL of " + shop.Folder() +
                      "/Barcode.Ini): choose one on the main screen"}))
        << check.out;
    EXPECT_NE(
        check.out.find("ok    ZelkStk: the writable connection can write S_PRINTLABEL, S_LABELQTY and LBL_PRINTED\n"),
        std::string::npos);

    // A second init keeps every file and leaves the databases alone.
    shop.Exec(Alias::Stk, "INSERT INTO STK_SLEDGER (S_ID, S_SEQNO, S_PLULINKID, S_PLUCODE, S_QTY, S_LABELQTY) "
                          "VALUES ('R1', 1, 'L1', '1001', 1, 1)");
    // The STK_SLEDGER row inserted just above is counted at the end. A second init must leave it
    // in place.
    ToolRun again = Tool(shop.Folder(), {"init", "--create-schema"});
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(Lines(again.out, "wrote"), std::vector<std::string>{});
    // A database that already holds tables is left alone. init says so, ends with status 1 and
    // writes no file.
    EXPECT_EQ(again.err, "The database of ZelkSys is not empty (it has Mas_Store): the schema was not created\n");
    EXPECT_EQ(shop.Scalar(Alias::Stk, "SELECT COUNT(*) FROM STK_SLEDGER"), "1");
}

// breakIt changes one thing in a working shop. An empty wrong means check must report nothing
// wrong.
struct BreakCase {
    const char* name;
    std::function<void(TestShop&)> breakIt;
    std::string wrong; // the start of the one line that says what is wrong
};
// Lets gtest show a case by its name instead of the bytes of the std::function.
void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }

class CheckCommand : public ::testing::TestWithParam<BreakCase> {};

// A working installation (the demo's model on a serial port that opens) with one thing broken:
// check names it on one line and ends with status 1.
TEST_P(CheckCommand, NamesWhatIsWrong) {
    EmptyShop shop;
    SCOPED_TRACE(BackendName());
    ASSERT_EQ(Tool(shop.Folder(), {"init", "--create-schema"}).status, 0);
    // The printer's serial line: a pseudo-terminal.
    const int line = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_TRUE(line >= 0 && ::grantpt(line) == 0 && ::unlockpt(line) == 0);
    const std::string device = ::ptsname(line);
    // OS214 becomes the model, with 9600 baud, no parity, 8 data bits and 1 stop bit on COM_PORT
    // 1, which Ports.ini maps below.
    IniFile(shop.Folder() + "/Barcode.Ini").WriteString("GENERAL", "MODEL", "OS214");
    IniFile(shop.Folder() + "/Barcode.Ini")
        .WriteStrings(
            "OS214",
            std::array<IniFile::KeyValue, 5>{
                {{"COM_PORT", "1"}, {"BAUD_RATE", "9600"}, {"PARITY", "N"}, {"DATA_BITS", "8"}, {"STOP_BITS", "1"}}});
    IniFile(shop.Folder() + "/Ports.ini").WriteString("PORTS", "COM1", device);
    IniFile(shop.Folder() + "/Register.ini").WriteString("STORE", "DEFAULT_STORE", "HQ");
    GetParam().breakIt(shop);
    const std::string reportIni = shop.Folder() + "/Report.ini";
    // Recorded after breakIt because one case removes Report.ini. check must neither create the
    // file nor delete it.
    const bool hadReportIni = std::filesystem::exists(reportIni);
    ToolRun check = Tool(shop.Folder(), {"check"});
    ::close(line);
    EXPECT_EQ(std::filesystem::exists(reportIni), hadReportIni) << "check writes nothing";
    const std::vector<std::string> wrong = Lines(check.out, "WRONG");
    // The status follows the WRONG lines: 0 when there are none, 1 when there is any.
    EXPECT_EQ(check.status, wrong.empty() ? 0 : 1);
    if (GetParam().wrong.empty()) {
        EXPECT_EQ(wrong, std::vector<std::string>{}) << check.out;
        EXPECT_NE(check.out.find("All is fine.\n"), std::string::npos);
        return;
    }
    // Exactly one WRONG line is allowed, so one broken thing must not cause other reports.
    ASSERT_EQ(wrong.size(), 1u) << check.out;
    EXPECT_EQ(wrong[0].substr(0, GetParam().wrong.size()), GetParam().wrong);
}

INSTANTIATE_TEST_SUITE_P(
    CheckCommand, CheckCommand,
    ::testing::ValuesIn(std::vector<BreakCase>{
        {"nothing broken", [](TestShop&) {}, ""},
        {"a setting the print screen refuses",
         [](TestShop& s) { IniFile(s.Folder() + "/Barcode.Ini").WriteString("OS214", "PARITY", "X"); },
         "WRONG communication settings of OS214: Parity Not Defined ! Please define the parity."},
        {"a serial device that is not there",
         [](TestShop& s) { IniFile(s.Folder() + "/Ports.ini").WriteString("PORTS", "COM1", s.Folder() + "/ttyX"); },
         "WRONG serial port COM1: Unable to open com port: 2 ("},
        {"a print queue the print service does not have",
         [](TestShop& s) { IniFile(s.Folder() + "/Barcode.Ini").WriteString("OS214", "PRINTER_DRIVER", "No Queue"); },
         "WRONG print queue No Queue is not among the print service's queues"},
        {"a format set that cannot be written",
         [](TestShop& s) { ::chmod((s.Folder() + "/Barcode.Ini").c_str(), 0444); },
         "WRONG " /* the file's name follows */},
        {"a network printer that does not answer",
         [](TestShop& s) {
             // Port 1 on the loopback address has no listener, so the connection is refused with
             // the system's error 111.
             IniFile(s.Folder() + "/Barcode.Ini").WriteString("OS214", "PRINTER_DRIVER", "socket://127.0.0.1:1");
         },
         "WRONG network printer: Unable to connect to printer: 111 (127.0.0.1:1: Connection refused)"},
        {"a missing index", [](TestShop& s) { s.Exec(Alias::Stk, "DROP INDEX IX_MLEDGER_RECEIVE"); },
         "WRONG index IX_MLEDGER_RECEIVE of STK_MLEDGER is missing; the searches need it: CREATE INDEX "
         "IX_MLEDGER_RECEIVE ON STK_MLEDGER ("},
        {"a missing search index",
         [](TestShop& s) {
             // The search index is an index on PostgreSQL and a table of its own on SQLite, so the
             // case removes whichever the engine has.
             s.Exec(Alias::App, OnPostgres() ? "DROP INDEX IX_STOCK_SEARCH_DESC" : "DROP TABLE MAS_STOCK_SEARCH");
         },
         "WRONG search index "},
        {"a missing table", [](TestShop& s) { s.Exec(Alias::Stk, "DROP TABLE STK_SLEDGER_SN"); },
         "WRONG table STK_SLEDGER_SN of ZelkStk is missing"},
        {"a database file that is missing, its message on one line",
         [](TestShop& s) {
             // Points ZelkSys at a SQLite file that does not exist in the folder.
             IniFile(s.Folder() + "/Database.ini").WriteString("ZelkSys", "DRIVER", "QSQLITE");
             IniFile(s.Folder() + "/Database.ini").WriteString("ZelkSys", "DATABASE", "Data/missing.db");
         },
         "WRONG ZelkSys: Cannot connect to ZelkSys: the database file "},
        {"no store chosen",
         [](TestShop& s) { IniFile(s.Folder() + "/Register.ini").WriteString("STORE", "DEFAULT_STORE", " "); },
         "WRONG no store is chosen (DEFAULT_STORE in section STORE of "},
        {"no format set registry", [](TestShop& s) { std::filesystem::remove(s.Folder() + "/Report.ini"); },
         "WRONG " /* the file's name follows */},
        {"an unknown model",
         [](TestShop& s) { IniFile(s.Folder() + "/Barcode.Ini").WriteString("GENERAL", "MODEL", "XP99"); },
         "WRONG the printer model XP99 is not one the program knows"},
    }),
    [](const auto& row) { return RowName(row.param.name); });

// For a server only Database.ini is written. No Data folder is made and the host is not contacted.
TEST(InitCommand, PostgresqlDatabaseIniNamesTheServerWithoutConnecting) {
    TempFolder folder;
    ToolRun init = Tool(folder.Path(), {"init", "--database", "postgresql", "--host", "db.shop", "--port", "5433",
                                        "--dbname", "zelkon"});
    ASSERT_EQ(init.status, 0) << init.err;
    const std::string ini = folder.Read("Database.ini");
    // Each of the three aliases gets its own section with the same server keys, in CRLF lines.
    for (const char* alias : {"ZelkSys", "ZelkApp", "ZelkStk"})
        EXPECT_NE(ini.find(std::string("[") + alias +
                           "]\r\nDRIVER=QPSQL\r\nDATABASE=zelkon\r\nHOST=db.shop\r\n"
                           "PORT=5433\r\n"),
                  std::string::npos)
            << ini;
    EXPECT_FALSE(std::filesystem::exists(folder.File("Data")));
}

struct InitUsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* firstLine;
};
void PrintTo(const InitUsageCase& c, std::ostream* os) { *os << c.name; }
class InitUsage : public ::testing::TestWithParam<InitUsageCase> {};

// The folder passed with --folder does not exist beforehand, and a refused command line must not
// create it.
TEST_P(InitUsage, IsStatus2AndWritesNothing) {
    TempFolder folder;
    std::vector<std::string> args{"--folder", folder.File("shop")};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    ToolRun r = RunLabelTool(args, folder.Path());
    EXPECT_EQ(r.status, 2);
    // Only the first line of standard error is compared, since usage text may follow it.
    EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), GetParam().firstLine);
    EXPECT_FALSE(std::filesystem::exists(folder.File("shop")));
}

// The line-break cases would add sections or keys to Database.ini if they were written, and are
// refused before anything is written.
INSTANTIATE_TEST_SUITE_P(
    InitCommand, InitUsage,
    ::testing::ValuesIn(std::vector<InitUsageCase>{
        {"unknown engine", {"init", "--database", "oracle"}, "zelkon-label: --database needs sqlite or postgresql\n"},
        {"server without a name",
         {"init", "--database", "postgresql", "--host", "db"},
         "zelkon-label: --database postgresql needs --host and --dbname\n"},
        {"server options for sqlite",
         {"init", "--host", "db"},
         "zelkon-label: --host, --port and --dbname go with --database postgresql\n"},
        {"port out of range",
         {"init", "--database", "postgresql", "--host", "db", "--dbname", "z", "--port", "70000"},
         "zelkon-label: --port needs a port number from 1 to 65535\n"},
        {"sections pasted into the name",
         {"init", "--database", "postgresql", "--host", "db", "--dbname", "x\r\n[ZelkSys]\r\nDRIVER=QFOO"},
         "zelkon-label: --dbname cannot hold a line break.\n"},
        {"line break in the host",
         {"init", "--database", "postgresql", "--host", "db\nPORT=1", "--dbname", "z"},
         "zelkon-label: --host cannot hold a line break.\n"},
    }),
    [](const auto& row) { return RowName(row.param.name); });

// The selection is the program's own (QSettings "Zelkon Pos Darero" / "Localizer"), kept here in a
// configuration folder of the test's.
// A demo folder is one the program runs on: its own check finds nothing wrong (the serial line of
// its model a pseudo-terminal here) and writes nothing, and Malay can be chosen at once.
TEST(DemoCommand, MakesAFolderThatPassesItsOwnCheckAndHasTheTranslations) {
    TempFolder folder;
    ASSERT_EQ(Tool(folder.Path(), {"demo", "--items", "20"}).status, 0);
    const int line = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_TRUE(line >= 0 && ::grantpt(line) == 0 && ::unlockpt(line) == 0);
    // The demo's model uses COM1, which is mapped here to a fresh pseudo-terminal.
    IniFile(folder.File("Ports.ini")).WriteString("PORTS", "COM1", ::ptsname(line));
    const ToolRun check = Tool(folder.Path(), {"check"});
    ::close(line);
    EXPECT_EQ(check.status, 0) << check.out;
    EXPECT_EQ(Lines(check.out, "WRONG"), std::vector<std::string>{}) << check.out;
    // XDG_CONFIG_HOME moves the program's QSettings into the test folder, so the user's own
    // selection is neither read nor changed.
    const std::string environment = "XDG_CONFIG_HOME=" + folder.File("config");
    EXPECT_EQ(Tool(folder.Path(), {"language", "ms"}, environment).out, "language: ms\ninstalled: ms\n");
}

TEST(LanguageCommand, ShowsChoosesAndClearsTheSelection) {
    TempFolder folder;
    ASSERT_EQ(Tool(folder.Path(), {"init"}).status, 0);
    const std::string environment = "XDG_CONFIG_HOME=" + folder.File("config");
    // Before any choice the built-in English is shown, and init has already installed the ms
    // translation.
    EXPECT_EQ(Tool(folder.Path(), {"language"}, environment).out, "language: English (built in)\ninstalled: ms\n");
    EXPECT_EQ(Tool(folder.Path(), {"language", "ms"}, environment).out, "language: ms\ninstalled: ms\n");
    // The choice is stored as a .conf file named by the QSettings organisation and application.
    EXPECT_NE(folder.Read("config/Zelkon Pos Darero/Localizer.conf").find("Language=ms"), std::string::npos);
    ToolRun unknown = Tool(folder.Path(), {"language", "fr"}, environment);
    EXPECT_EQ(unknown.status, 1);
    // An unknown code ends with status 1, and the selection stays ms, as the next call shows.
    EXPECT_EQ(unknown.err, "No translation \"fr\" in " + folder.Path() + "/Language (zelkon_fr.qm)\n");
    EXPECT_EQ(Tool(folder.Path(), {"language"}, environment).out, "language: ms\ninstalled: ms\n");
    EXPECT_EQ(Tool(folder.Path(), {"language", "--english"}, environment).out,
              "language: English (built in)\ninstalled: ms\n");
}

} // namespace
} // namespace zelkon::testing
