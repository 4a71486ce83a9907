// zelkon-label documents run as separate processes over the fixture shop (PrintFixture.h), on
// SQLite and on PostgreSQL: the listing and the tick options, the dry run, and the print run's
// write-back when several workstations print the same document at once or a run is killed.
#include "print/PrintFixture.h"
#include "support/RowName.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <thread>

namespace zelkon::testing {
namespace {

// An Argox OS-214 label of the PLU code and the quantity: a job is STX and "L", "K" and the code,
// "Q" and the quantity, one line each, and "E".
std::string Settings(bool zero, bool untick) {
    return std::string("[GENERAL]\r\nMODEL=OS214\r\nAMT_PICTURE=#,##0.00\r\nBARCODE_TYPE=1\r\nUN_TICK_PRINT_LABEL=") +
           (untick ? "1" : "0") + "\r\nSET_LABEL_QTY_ZERO=" + (zero ? "1" : "0") + "\r\n";
}
const std::string kSettings = Settings(true, true);
const std::string kModel = "[OS214]\r\nCOM_PORT=1\r\nBAUD_RATE=9600\r\nPARITY=N\r\nDATA_BITS=8\r\nSTOP_BITS=1\r\n"
                           "NO_COLUMN=1\r\nSTART_PRINT=L\r\nPLUCODE_TEXT=Y\r\n1_PLUCODE_TEXT=K\r\nQUANTITY=Q\r\n"
                           "END_PRINT=E\r\n";

// The shop with the receiving document C1 of HQ dated 10/12/2026, marked, whose lines 1 to
// `lines` each print item 1001 with a label quantity equal to the line number, so that each job
// tells its line by its quantity.
class DocumentShop : public FixtureShop {
  public:
    explicit DocumentShop(int lines = 3, const std::string& delay = "0") : lines_(lines) {
        for (const char* table : {"STK_MLEDGER", "STK_SLEDGER", "STK_SLEDGER_SN"})
            Exec(Alias::Stk, std::string("DELETE FROM ") + table);
        Exec(Alias::Stk, "INSERT INTO STK_MLEDGER (S_ID, S_DOCUMENT, S_STORE_FROM, S_REFNO, S_SUPPLIER, S_DATE, "
                         "S_PRINTLABEL, S_STATUS) VALUES ('C1', 'R', 'HQ  ', 'GRN-1', 'SUP01 ', "
                         "'2026-12-10 00:00:00', 'T', 'P')");
        Exec(Alias::Stk, "INSERT INTO STK_MLEDGER (S_ID, S_DOCUMENT, S_STORE_FROM, S_STORE_TO, S_REFNO, S_DATE, "
                         "S_PRINTLABEL, S_STATUS) VALUES ('T1', 'O', 'S02 ', 'HQ  ', 'TRF-1', "
                         "'2026-12-11 00:00:00', 'F', 'H')");
        for (int n = 1; n <= lines; ++n)
            Exec(Alias::Stk, "INSERT INTO STK_SLEDGER (S_ID, S_SEQNO, S_PLULINKID, S_PLUCODE, S_QTY, S_LABELQTY) "
                             "VALUES ('C1', " +
                                 std::to_string(n) + ", 'L1', '1001', " + std::to_string(n) + ".5, " +
                                 std::to_string(n) + ")");
        Exec(Alias::Stk, "INSERT INTO STK_SLEDGER (S_ID, S_SEQNO, S_PLULINKID, S_PLUCODE, S_QTY, S_LABELQTY) "
                         "VALUES ('T1', 1, 'L5', '1005', 2, 0)");
        WriteFile("Barcode.Ini", kSettings + "DELAY_MSEC=" + delay + "\r\n" + kModel);
        WriteFile("Register.ini", "[STORE]\r\nDEFAULT_STORE=HQ\r\n");
        WriteFile("Setup.ini", "[POS]\r\nPLUPRICE_PRICE=5\r\n");
    }

    // The label quantities of C1's lines, in line order.
    QStringList LabelQuantities() {
        return Column(Alias::Stk, "SELECT S_LABELQTY FROM STK_SLEDGER WHERE S_ID = 'C1' ORDER BY S_SEQNO");
    }
    void Reset() {
        Exec(Alias::Stk, "UPDATE STK_SLEDGER SET S_LABELQTY = S_SEQNO WHERE S_ID = 'C1'");
        Exec(Alias::Stk, "UPDATE STK_MLEDGER SET S_PRINTLABEL = 'T' WHERE S_ID = 'C1'");
    }
    int Lines() const { return lines_; }

  private:
    int lines_;
};

ToolRun Tool(const FixtureShop& shop, std::vector<std::string> args) {
    args.insert(args.begin(), {"--folder", shop.Folder()});
    return RunLabelTool(args, shop.Folder(), "LC_ALL=en_GB.UTF-8");
}

const std::vector<std::string> kDecember{"--from", "01/12/2026", "--to", "31/12/2026"};

std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(DocumentsCommand, ListsTheStoresDocumentsAndTheirLines) {
    DocumentShop shop(2);
    SCOPED_TRACE(BackendName());
    ToolRun r = Tool(shop, With({"documents", "--kind", "receiving"}, kDecember));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "10/12/2026\tGRN-1\tPost\tHQ\t\tT\n"
                     "\t1001\tKopi Kampung Caf\xc3\xa9 Cr\xc3\xa8me 1kg\tHITAM\t1KG\t1.5\t1\n"
                     "\t1001\tKopi Kampung Caf\xc3\xa9 Cr\xc3\xa8me 1kg\tHITAM\t1KG\t2.5\t2\n");
    // The transfer into HQ, from S02; HQ's receiving documents are not transfers.
    r = Tool(shop, With({"documents", "--kind", "transfer"}, kDecember));
    EXPECT_EQ(r.out, "11/12/2026\tTRF-1\tHold\tS02\tHead Office\tF\n\t1005\tGula Pasir\t\t\t2\t0\n");
    // Another store, other days: nothing.
    EXPECT_EQ(Tool(shop, With({"documents", "--kind", "receiving", "--store", "S02"}, kDecember)).out, "");
    EXPECT_EQ(Tool(shop, {"documents", "--kind", "receiving", "--from", "11/12/2026", "--to", "31/12/2026"}).out, "");
}

struct TickCase {
    const char* name;
    std::vector<std::string> args;
    const char* mark;
    std::vector<const char*> quantities;
};
void PrintTo(const TickCase& c, std::ostream* os) { *os << c.name; }

class DocumentsTickOptions : public ::testing::TestWithParam<TickCase> {};

// Each option does what its button does, through the writable connection.
TEST_P(DocumentsTickOptions, WriteWhatTheButtonsWrite) {
    DocumentShop shop(2);
    SCOPED_TRACE(BackendName());
    ToolRun r = Tool(shop, With(With({"documents", "--kind", "receiving"}, kDecember), GetParam().args));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(shop.Scalar(Alias::Stk, "SELECT S_PRINTLABEL FROM STK_MLEDGER WHERE S_ID = 'C1'"), GetParam().mark);
    QStringList expected;
    for (const char* q : GetParam().quantities)
        expected << q;
    EXPECT_EQ(shop.LabelQuantities(), expected);
}

INSTANTIATE_TEST_SUITE_P(DocumentsCommand, DocumentsTickOptions,
                         ::testing::ValuesIn(std::vector<TickCase>{
                             {"untick all documents", {"--untick-all"}, "F", {"1", "2"}},
                             {"untick all with details", {"--untick-all", "--with-details"}, "F", {"0", "0"}},
                             // 1.5 and 2.5 both round to 2, halves to the even neighbour
                             {"tick details of a document", {"--tick-details", "GRN-1"}, "T", {"2", "2"}},
                             {"untick details of a document", {"--untick-details", "GRN-1"}, "T", {"0", "0"}},
                         }),
                         [](const auto& row) { return RowName(row.param.name); });

struct CommandErrorCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* firstLine;
};
void PrintTo(const CommandErrorCase& c, std::ostream* os) { *os << c.name; }

class DocumentsCommandErrors : public ::testing::TestWithParam<CommandErrorCase> {};

TEST_P(DocumentsCommandErrors, SayWhatIsWrong) {
    DocumentShop shop(1);
    ToolRun r = Tool(shop, GetParam().args);
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), GetParam().firstLine);
    EXPECT_EQ(shop.LabelQuantities(), QStringList{"1"});
}

INSTANTIATE_TEST_SUITE_P(
    DocumentsCommand, DocumentsCommandErrors,
    ::testing::ValuesIn(std::vector<CommandErrorCase>{
        {"no kind", {"documents"}, 2, "zelkon-label: documents needs --kind receiving or --kind transfer\n"},
        {"two actions",
         {"documents", "--kind", "receiving", "--print", "--untick-all"},
         2,
         "zelkon-label: give one of --tick-all, --untick-all, --tick-details, --untick-details and --print\n"},
        {"dry run without print",
         {"documents", "--kind", "receiving", "--dry-run"},
         2,
         "zelkon-label: --dry-run goes with --print\n"},
        {"no such date",
         {"documents", "--kind", "receiving", "--from", "31/11/2026"},
         2,
         "zelkon-label: '31/11/2026' is not a valid date: DD/MM/YYYY is needed\n"},
        {"date in another form",
         {"documents", "--kind", "receiving", "--to", "2026-12-31", "--print"},
         2,
         "zelkon-label: '2026-12-31' is not a valid date: DD/MM/YYYY is needed\n"},
        // An empty search is no error, but the command says that nothing matched.
        {"from after to",
         {"documents", "--kind", "receiving", "--from", "31/12/2026", "--to", "01/12/2026", "--print"},
         0,
         "No receiving document of store HQ is dated from 31/12/2026 to 01/12/2026 (--from is after --to); nothing "
         "printed.\n"},
        {"no transfer into the store",
         {"documents", "--kind", "transfer", "--from", "01/11/2026", "--to", "30/11/2026", "--tick-all"},
         0,
         "No transfer document of store HQ is dated from 01/11/2026 to 30/11/2026; nothing changed.\n"},
        {"unknown store", {"documents", "--kind", "receiving", "--store", "XX"}, 1, "Store not found: XX\n"},
        {"document not listed",
         {"documents", "--kind", "receiving", "--from", "01/12/2026", "--tick-details", "GRN-9"},
         1,
         "Document not listed: GRN-9\n"},
    }),
    [](const auto& row) { return RowName(row.param.name); });

// The jobs of every line in order, and nothing written back.
TEST(DocumentsCommand, DryRunWritesTheJobsAndChangesNothing) {
    DocumentShop shop(3);
    SCOPED_TRACE(BackendName());
    ToolRun r = Tool(shop, With({"documents", "--kind", "receiving", "--print", "--dry-run"}, kDecember));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "\x02L\r\nK1001\r\nQ0001\r\nE\x02L\r\nK1001\r\nQ0002\r\nE\x02L\r\nK1001\r\nQ0003\r\nE");
    EXPECT_EQ(r.err, "# Print : 0/3\n# Print : 1/3\n# Print : 2/3\n# Print : 3/3\nPrint Completed.\n");
    EXPECT_EQ(shop.LabelQuantities(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(shop.Scalar(Alias::Stk, "SELECT S_PRINTLABEL FROM STK_MLEDGER WHERE S_ID = 'C1'"), "T");
}

// A print queue that refuses the job: its message, the run ends, and neither the line nor the
// document is recorded as printed.
TEST(DocumentsCommand, AJobTheQueueRefusesIsNotWrittenBack) {
    DocumentShop shop(2);
    SCOPED_TRACE(BackendName());
    shop.WriteFile("Barcode.Ini", kSettings + kModel + "PRINTER_DRIVER=Label Queue\r\n");
    std::vector<std::string> args{"--folder", shop.Folder(), "documents", "--kind", "receiving", "--print"};
    args.insert(args.end(), kDecember.begin(), kDecember.end());
    ToolRun r = RunLabelTool(args, shop.Folder(), "CUPS_SERVER=" + shop.Folder() + "/no-server.sock");
    EXPECT_EQ(r.status, 1);
    // The refusal when it comes, then the line counted as done.
    EXPECT_EQ(r.err, "# Print : 0/2\nError 1282 (Label Queue: the print service is not running)\n# Print : 1/2\n");
    EXPECT_EQ(shop.LabelQuantities(), (QStringList{"1", "2"}));
    EXPECT_EQ(shop.Scalar(Alias::Stk, "SELECT S_PRINTLABEL FROM STK_MLEDGER WHERE S_ID = 'C1'"), "T");
}

// ---- printing at several workstations, and killed runs --------------------------------------

// A pseudo-terminal standing in for a label printer on a serial port: the program writes to its
// device path, the test reads what arrived. The test keeps the device open itself, so that the
// program closing it between runs loses nothing.
class PtyPrinter {
  public:
    PtyPrinter() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0)
            throw std::runtime_error("no pseudo-terminal");
        path_ = ::ptsname(master_);
        device_ = ::open(path_.c_str(), O_RDWR | O_NOCTTY);
        termios raw{};
        ::tcgetattr(device_, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(device_, TCSANOW, &raw);
        ::fcntl(master_, F_SETFL, O_NONBLOCK);
    }
    ~PtyPrinter() {
        ::close(device_);
        ::close(master_);
    }
    const std::string& Path() const { return path_; }
    // Takes what arrived, waiting until nothing more comes for `quietMs`.
    std::string Take(int quietMs = 300) {
        std::string bytes;
        pollfd p{master_, POLLIN, 0};
        while (::poll(&p, 1, quietMs) > 0) {
            char buffer[4096];
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n <= 0)
                break;
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
        return bytes;
    }

  private:
    int master_ = -1, device_ = -1;
    std::string path_;
};

// A workstation: its own program folder on the shop's databases, its printer on COM1.
class Workstation {
  public:
    Workstation(DocumentShop& shop, int number) : folder_(shop.Folder() + "/ws" + std::to_string(number)) {
        std::filesystem::create_directories(folder_ + "/Log");
        for (const char* file : {"Barcode.Ini", "Register.ini", "Setup.ini"})
            std::filesystem::copy_file(shop.Folder() + "/" + file, folder_ + "/" + file);
        std::ifstream in(shop.Folder() + "/Database.ini", std::ios::binary);
        std::string ini(std::istreambuf_iterator<char>(in), {});
        // SQLite files are named from the program folder: the shop's, here.
        for (std::size_t at = 0; (at = ini.find("DATABASE=Data/", at)) != std::string::npos;)
            ini.replace(at, 9, "DATABASE=" + shop.Folder() + "/");
        std::ofstream(folder_ + "/Database.ini", std::ios::binary) << ini;
        std::ofstream(folder_ + "/Ports.ini", std::ios::binary) << "[PORTS]\r\nCOM1=" << printer.Path() << "\r\n";
    }

    // Starts `documents --print` for December's receiving documents.
    void Start() {
        pid_ = ::fork();
        if (pid_ == 0) {
            const int out = ::open((folder_ + "/out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, 1);
            ::dup2(out, 2);
            ::unsetenv("ZELKON_BARCODE_FOLDER");
            ::setenv("LC_ALL", "en_GB.UTF-8", 1);
            ::execl(ZELKON_LABEL_TOOL, ZELKON_LABEL_TOOL, "--folder", folder_.c_str(), "documents", "--kind",
                    "receiving", "--from", "01/12/2026", "--to", "31/12/2026", "--print", static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    // The exit status, or -signal when it was killed.
    int Wait() {
        int raw = 0;
        ::waitpid(pid_, &raw, 0);
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
    }
    void Kill() { ::kill(pid_, SIGKILL); }
    std::string Output() const {
        std::ifstream in(folder_ + "/out.txt", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    PtyPrinter printer;

  private:
    std::string folder_;
    pid_t pid_ = -1;
};

// How many jobs of each line arrived, by the line's quantity ("Q0003" is line 3); a job that is not
// whole is counted under 0.
std::map<int, int> JobsPerLine(const std::string& bytes) {
    std::map<int, int> jobs;
    for (std::size_t at = bytes.find('\x02'); at != std::string::npos;) {
        const std::size_t next = bytes.find('\x02', at + 1);
        const std::string job = bytes.substr(at, next == std::string::npos ? std::string::npos : next - at);
        const bool whole = job.size() == 19 && job.rfind("\x02L\r\nK1001\r\nQ", 0) == 0 && job.ends_with("\r\nE");
        ++jobs[whole ? std::atoi(job.substr(12, 4).c_str()) : 0];
        at = next;
    }
    if (!bytes.empty() && bytes.front() != '\x02')
        ++jobs[0];
    return jobs;
}

// Four workstations print the same marked document at once. Whenever something is written back each
// line's labels come out once in all; with nothing written back every workstation prints them all.
struct StationsCase {
    const char* name;
    bool zero, untick;
    int times;
};
void PrintTo(const StationsCase& c, std::ostream* os) { *os << c.name; }

class FourWorkstations : public ::testing::TestWithParam<StationsCase> {};

TEST_P(FourWorkstations, AtOncePrintEachLineOnceWheneverSomethingIsWrittenBack) {
    const StationsCase& c = GetParam();
    DocumentShop shop(24, "10");
    SCOPED_TRACE(BackendName());
    shop.WriteFile("Barcode.Ini", Settings(c.zero, c.untick) + "DELAY_MSEC=10\r\n" + kModel);
    std::vector<std::unique_ptr<Workstation>> stations;
    for (int i = 1; i <= 4; ++i)
        stations.push_back(std::make_unique<Workstation>(shop, i));
    for (auto& station : stations)
        station->Start();
    std::string arrived;
    for (auto& station : stations) {
        EXPECT_EQ(station->Wait(), 0) << station->Output();
        arrived += station->printer.Take();
    }
    std::map<int, int> expected;
    QStringList quantities;
    for (int line = 1; line <= shop.Lines(); ++line) {
        expected[line] = c.times;
        quantities << (c.zero ? "0" : QString::number(line));
    }
    EXPECT_EQ(JobsPerLine(arrived), expected) << arrived;
    EXPECT_EQ(shop.LabelQuantities(), quantities);
    EXPECT_EQ(shop.Scalar(Alias::Stk, "SELECT S_PRINTLABEL FROM STK_MLEDGER WHERE S_ID = 'C1'"), c.untick ? "F" : "T");
    EXPECT_EQ(shop.Scalar(Alias::Stk, "SELECT COUNT(*) FROM LBL_PRINTED"), "0") << "nothing left recorded";
}

INSTANTIATE_TEST_SUITE_P(DocumentsCommand, FourWorkstations,
                         ::testing::ValuesIn(std::vector<StationsCase>{
                             {"both settings on", true, true, 1},
                             {"quantity set to zero only", true, false, 1},
                             {"print label un-ticked only", false, true, 1},
                             {"nothing written back: every workstation prints all", false, false, 4},
                         }),
                         [](const auto& row) { return RowName(row.param.name); });

// Two workstations print the same serial-numbered line at once, each label followed by a wait of
// DELAY_MSEC longer than a write waits for another: neither is locked out, and each serial number
// within the label quantity gets one label in all.
TEST(DocumentsCommand, TwoWorkstationsPrintEachSerialNumberOnceWithoutLockingEachOtherOut) {
    DocumentShop shop(3, "2000");
    SCOPED_TRACE(BackendName());
    for (const char* unit : {"SNC1", "SNC2", "SNC3", "SNC4"})
        shop.Exec(Alias::Stk, std::string("INSERT INTO STK_SLEDGER_SN (S_ID, S_SEQNO, S_PLULINKID, S_SN) VALUES "
                                          "('C1', 3, 'L1', '") +
                                  unit + "')");
    std::string settings = Settings(true, true);
    settings.replace(settings.find("BARCODE_TYPE=1"), 14, "BARCODE_TYPE=3");
    shop.WriteFile("Barcode.Ini", settings + "DELAY_MSEC=2000\r\n" + kModel + "BARCODE39=Y\r\n1_BAR_CODE39=C\r\n");
    Workstation first(shop, 1), second(shop, 2);
    first.Start();
    second.Start();
    EXPECT_EQ(first.Wait(), 0) << first.Output();
    EXPECT_EQ(second.Wait(), 0) << second.Output();
    std::map<std::string, int> labels;
    const std::string arrived = first.printer.Take() + second.printer.Take();
    for (std::size_t at = arrived.find('\x02'); at != std::string::npos;) {
        const std::size_t next = arrived.find('\x02', at + 1);
        const std::string job = arrived.substr(at, next == std::string::npos ? std::string::npos : next - at);
        for (const char* unit : {"SNC1", "SNC2", "SNC3", "SNC4"})
            if (job.find(unit) != std::string::npos)
                ++labels[unit];
        at = next;
    }
    EXPECT_EQ(labels, (std::map<std::string, int>{{"SNC1", 1}, {"SNC2", 1}, {"SNC3", 1}})) << arrived;
    EXPECT_EQ(shop.LabelQuantities(), (QStringList{"1", "2", "0"})) << "lines without serial numbers print nothing";
    EXPECT_EQ(shop.Scalar(Alias::Stk, "SELECT COUNT(*) FROM LBL_PRINTED"), "0");
}

// Lines whose item cannot be found (no link, hidden, missing) are never printed: the others are,
// the run names them at its end with status 1, and they and their document stay as they were.
TEST(DocumentsCommand, LinesWithoutAnItemAreSkippedNamedAndLeft) {
    DocumentShop shop(5);
    SCOPED_TRACE(BackendName());
    shop.Exec(Alias::Stk, "UPDATE STK_SLEDGER SET S_PLULINKID = '' WHERE S_ID = 'C1' AND S_SEQNO = 2");
    shop.Exec(Alias::Stk, "UPDATE STK_SLEDGER SET S_PLULINKID = 'L4' WHERE S_ID = 'C1' AND S_SEQNO = 5");
    shop.Exec(Alias::Stk, "UPDATE STK_SLEDGER SET S_PLULINKID = 'L3', S_PLUCODE = '1000' WHERE S_ID = 'C1' AND "
                          "S_SEQNO = 3");
    shop.Exec(Alias::Stk, "UPDATE STK_SLEDGER SET S_PLULINKID = 'NO-SUCH' WHERE S_ID = 'C1' AND S_SEQNO = 4");
    const std::string skipped = "These marked lines were not printed and were left as they were:\n"
                                "Document GRN-1, line 2: the line names no item\n"
                                "Document GRN-1, line 3: item L3 (PLU 1000) is not found or is hidden\n"
                                "Document GRN-1, line 4: item NO-SUCH (PLU 1001) is not found or is hidden\n"
                                "Document GRN-1, line 5: item L4 (PLU 1001) is not found or is hidden\n";
    ToolRun r = Tool(shop, With({"documents", "--kind", "receiving", "--print", "--dry-run"}, kDecember));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "\x02L\r\nK1001\r\nQ0001\r\nE");
    const std::string progress =
        "# Print : 0/5\n# Print : 1/5\n# Print : 2/5\n# Print : 3/5\n# Print : 4/5\n# Print : 5/5\n";
    EXPECT_EQ(r.err, progress + skipped);

    Workstation station(shop, 1);
    station.Start();
    EXPECT_EQ(station.Wait(), 1);
    EXPECT_EQ(station.Output(), progress + skipped);
    EXPECT_EQ(JobsPerLine(station.printer.Take()), (std::map<int, int>{{1, 1}}));
    EXPECT_EQ(shop.LabelQuantities(), (QStringList{"0", "2", "3", "4", "5"}));
    EXPECT_EQ(shop.Scalar(Alias::Stk, "SELECT S_PRINTLABEL FROM STK_MLEDGER WHERE S_ID = 'C1'"), "T");
}

// A run killed at a random moment leaves every line either printed and cleared or unprinted and
// as it was, except at most the line whose job was going out; a second run prints what is left.
TEST(DocumentsCommand, AKilledRunLosesNoLineAndDoublesAtMostOne) {
    DocumentShop shop(12, "20");
    SCOPED_TRACE(BackendName());
    Workstation station(shop, 1);
    std::mt19937 random(std::random_device{}());
    for (int round = 0; round < 4; ++round) {
        shop.Reset();
        const int killAfterMs = std::uniform_int_distribution<int>(50, 1500)(random);
        SCOPED_TRACE("killed after " + std::to_string(killAfterMs) + " ms");
        station.Start();
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
        station.Kill();
        station.Wait();
        const std::map<int, int> first = JobsPerLine(station.printer.Take());
        const QStringList left = shop.LabelQuantities();
        int sentNotCleared = 0;
        for (int line = 1; line <= shop.Lines(); ++line) {
            const bool printed = first.contains(line);
            const bool cleared = left[line - 1] == "0";
            EXPECT_FALSE(cleared && !printed) << "line " << line << " cleared without its labels";
            sentNotCleared += printed && !cleared;
        }
        EXPECT_LE(sentNotCleared, 1);
        EXPECT_LE(first.count(0) ? first.at(0) : 0, 1) << "only the last job can be cut";

        station.Start();
        EXPECT_EQ(station.Wait(), 0) << station.Output();
        const std::map<int, int> second = JobsPerLine(station.printer.Take());
        int twice = 0;
        for (int line = 1; line <= shop.Lines(); ++line) {
            const int times =
                (first.contains(line) ? first.at(line) : 0) + (second.contains(line) ? second.at(line) : 0);
            EXPECT_GE(times, 1) << "line " << line;
            twice += times > 1;
        }
        EXPECT_LE(twice, 1);
        EXPECT_FALSE(second.contains(0));
        EXPECT_EQ(shop.LabelQuantities(), QStringList(shop.Lines(), "0"));
    }
}

} // namespace
} // namespace zelkon::testing
