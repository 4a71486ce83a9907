// The delivery rules without devices: port settings, the job file, the order of the steps and the
// path a job takes. The devices themselves are tested against socat and cupsd elsewhere.
#include "common/Errors.h"
#include "common/Text.h"
#include "config/SettingsFiles.h"
#include "engine/Delivery.h"
#include "engine/PrintAction.h"
#include "engine/PrintSession.h"
#include "support/MessageRecorder.h"
#include "support/RowName.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <vector>

namespace zelkon {
namespace {

using testing::MessageRecorder;
using testing::TempFolder;

// The exact texts CheckPara shows for a missing or refused setting, one per setting; the "\r\n"
// splits each into two lines. The cases below expect them in the order port, baud rate, parity,
// data bits, stop bits.
const char* const kPortMessage = "Port Not Defined !\r\nPlease define the port.";
const char* const kBaudMessage = "Baudrate Not Defined !\r\nPlease define the baudrate.";
const char* const kParityMessage = "Parity Not Defined !\r\nPlease define the parity.";
const char* const kDataBitsMessage = "Data Bits Not Defined !\r\nPlease define the data bits.";
const char* const kStopBitsMessage = "Stop Bits Not Defined !\r\nPlease define the stop bits.";

// Collects the text of every shown message in the order shown, checking along the way that each
// one is of kind "error". This lets a case compare the whole sequence of messages at once.
std::vector<std::string> Errors(const MessageRecorder& recorder) {
    std::vector<std::string> texts;
    for (const auto& m : recorder.shown) {
        EXPECT_EQ(m.kind, "error") << m.text;
        texts.push_back(m.text);
    }
    return texts;
}

// One Barcode.Ini section, the port settings CheckPara must leave behind when it starts from a
// default CommSettings, and the messages it must show, in order.
struct CommCase {
    const char* name;
    const char* section; // lines of the [CX200] section
    PortConfig expected;
    std::vector<std::string> messages;
};

// gtest prints a parameter with this in failure output; only the row's name is printed.
void PrintTo(const CommCase& c, std::ostream* os) { *os << c.name; }

class CheckParaSettings : public ::testing::TestWithParam<CommCase> {};

// The section text is put under a "[CX200]" header, so each row only lists its keys. Starting from
// a default CommSettings, a refused or missing key shows in the result as the default value for
// that setting.
TEST_P(CheckParaSettings, ReadsUpperCasesAndValidatesEachSetting) {
    TempFolder dir;
    const std::string path = dir.Write("Barcode.Ini", std::string("[CX200]\r\n") + GetParam().section);
    CommSettings settings;
    MessageRecorder recorder;
    CheckPara(IniFile(path), "CX200", settings, recorder);
    EXPECT_EQ(settings.port, GetParam().expected);
    EXPECT_EQ(Errors(recorder), GetParam().messages);
}

// The default port settings. The rows show what a refused key falls back to: COM2, 9600, no
// parity, 8 data bits and 1 stop bit.
const PortConfig fresh{};

// Rows cover both ends of the ranges: ports 1 to 8 pass and 9 is refused, and rates from 2400 to
// 57600 pass while 115200 does not. A value with extra text, such as "COM1" or "9600bps", is
// refused whole, not read up to its first bad character.
INSTANTIATE_TEST_SUITE_P(
    CheckPara, CheckParaSettings,
    ::testing::ValuesIn(std::vector<CommCase>{
        {"all accepted, lower-case parity upper-cased",
         "COM_PORT=3\r\nBAUD_RATE=4800\r\nPARITY=e\r\nDATA_BITS=7\r\nSTOP_BITS=2\r\n",
         {3, 4800, Parity::Even, 7, 2},
         {}},
        {"highest port and rate, odd parity",
         "COM_PORT=8\r\nBAUD_RATE=57600\r\nPARITY=o\r\nDATA_BITS=8\r\nSTOP_BITS=1\r\n",
         {8, 57600, Parity::Odd, 8, 1},
         {}},
        {"other listed rates",
         "COM_PORT=1\r\nBAUD_RATE=38400\r\nPARITY=N\r\nDATA_BITS=8\r\nSTOP_BITS=1\r\n",
         {1, 38400, Parity::None, 8, 1},
         {}},
        {"COM9 is not a port: COM2 stays, the rest applies",
         "COM_PORT=9\r\nBAUD_RATE=19200\r\nPARITY=N\r\nDATA_BITS=8\r\nSTOP_BITS=1\r\n",
         {2, 19200, Parity::None, 8, 1},
         {kPortMessage}},
        {"115200 is not a listed rate",
         "COM_PORT=1\r\nBAUD_RATE=115200\r\nPARITY=N\r\nDATA_BITS=8\r\nSTOP_BITS=1\r\n",
         {1, 9600, Parity::None, 8, 1},
         {kBaudMessage}},
        {"2400 is the lowest rate; 9 data bits refused",
         "COM_PORT=1\r\nBAUD_RATE=2400\r\nPARITY=N\r\nDATA_BITS=9\r\nSTOP_BITS=1\r\n",
         {1, 2400, Parity::None, 8, 1},
         {kDataBitsMessage}},
        {"mark parity and 1.5 stop bits refused",
         "COM_PORT=4\r\nBAUD_RATE=9600\r\nPARITY=M\r\nDATA_BITS=7\r\nSTOP_BITS=1.5\r\n",
         {4, 9600, Parity::None, 7, 1},
         {kParityMessage, kStopBitsMessage}},
        {"no keys at all: five messages in order, the fresh settings stay",
         "",
         fresh,
         {kPortMessage, kBaudMessage, kParityMessage, kDataBitsMessage, kStopBitsMessage}},
        {"every value bad",
         "COM_PORT=COM1\r\nBAUD_RATE=9600bps\r\nPARITY=none\r\nDATA_BITS=8 bits\r\nSTOP_BITS=one\r\n",
         fresh,
         {kPortMessage, kBaudMessage, kParityMessage, kDataBitsMessage, kStopBitsMessage}},
    }),
    [](const auto& row) { return testing::RowName(row.param.name); });

// A refused value keeps the value already held, not the default. Here five refused keys leave
// COM5, 4800, odd parity, 7 data bits and 2 stop bits from the earlier load. Port 0, an empty
// rate, parity X, 6 data bits and 3 stop bits each add one message.
TEST(CheckPara, RefusedValueKeepsWhatThePreviousLoadSet) {
    TempFolder dir;
    const std::string path = dir.Write("Barcode.Ini", "[OS214]\r\nCOM_PORT=0\r\nBAUD_RATE=\r\nPARITY=X\r\n"
                                                      "DATA_BITS=6\r\nSTOP_BITS=3\r\n");
    CommSettings settings;
    settings.port = {5, 4800, Parity::Odd, 7, 2};
    MessageRecorder recorder;
    CheckPara(IniFile(path), "OS214", settings, recorder);
    EXPECT_EQ(settings.port, (PortConfig{5, 4800, Parity::Odd, 7, 2}));
    EXPECT_EQ(recorder.shown.size(), 5u);
}

// The same CommSettings goes through two loads. USING_WINXP_2000=1 sets the prefix to ESC, and the
// OS214 section, which lacks the key, sets it back to empty instead of keeping it. So the prefix
// follows each load and is not sticky.
TEST(CheckPara, EscapePrefixFollowsUsingWinXp2000) {
    TempFolder dir;
    const std::string path = dir.Write("Barcode.Ini", "[CX200]\r\nCOM_PORT=1\r\nBAUD_RATE=9600\r\nPARITY=N\r\n"
                                                      "DATA_BITS=8\r\nSTOP_BITS=1\r\nUSING_WINXP_2000=1\r\n"
                                                      "[OS214]\r\nCOM_PORT=1\r\nBAUD_RATE=9600\r\nPARITY=N\r\n"
                                                      "DATA_BITS=8\r\nSTOP_BITS=1\r\n");
    CommSettings settings;
    MessageRecorder recorder;
    CheckPara(IniFile(path), "CX200", settings, recorder);
    EXPECT_EQ(settings.escapePrefix, "\x1b");
    CheckPara(IniFile(path), "OS214", settings, recorder);
    EXPECT_EQ(settings.escapePrefix, "");
    EXPECT_TRUE(recorder.shown.empty());
}

class ModelWithoutSettings : public ::testing::TestWithParam<const char*> {};

// SHELF has keys in the file, including a COM_PORT=9 that CX200 would refuse, yet nothing is read
// and no message appears. ZEBRA and the lower-case "cx200" behave the same way. The preset port
// and ESC prefix must survive untouched.
TEST_P(ModelWithoutSettings, ShelfModeAndUnknownCodesReadNothing) {
    TempFolder dir;
    const std::string path = dir.Write("Barcode.Ini", "[SHELF]\r\nCOM_PORT=9\r\nUSING_WINXP_2000=1\r\n"
                                                      "[ZEBRA]\r\nCOM_PORT=4\r\n");
    CommSettings settings;
    settings.port = {6, 19200, Parity::Even, 7, 2};
    settings.escapePrefix = "\x1b";
    MessageRecorder recorder;
    CheckPara(IniFile(path), GetParam(), settings, recorder);
    EXPECT_EQ(settings.port, (PortConfig{6, 19200, Parity::Even, 7, 2}));
    EXPECT_EQ(settings.escapePrefix, "\x1b");
    EXPECT_TRUE(recorder.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(CheckPara, ModelWithoutSettings, ::testing::Values("SHELF", "ZEBRA", "cx200"),
                         [](const auto& row) { return testing::RowName(row.param); });

// A PRINTER_DRIVER value and whether UsesPrinterQueue must treat it as a print queue name rather
// than the serial port.
struct DriverCase {
    const char* name;
    bool queue;
};

void PrintTo(const DriverCase& c, std::ostream* os) { *os << '"' << c.name << '"'; }

class PrinterDriver : public ::testing::TestWithParam<DriverCase> {};

TEST_P(PrinterDriver, BlankPrinterDriverSelectsTheSerialPort) {
    EXPECT_EQ(UsesPrinterQueue(GetParam().name), GetParam().queue);
}

INSTANTIATE_TEST_SUITE_P(DeliveryPath, PrinterDriver,
                         ::testing::ValuesIn(std::vector<DriverCase>{
                             {"", false},
                             {" ", false},
                             {"  \t ", false},
                             {"Label", true},
                             {" Label ", true},
                             {"a", true},
                             // a network printer's address is not a queue name
                             {"socket://10.0.0.5", false},
                             {" SOCKET://label-1:9101/ ", false},
                             {"socket:/label", true},
                             {"sockets://label", true},
                         }));

struct AddressCase {
    const char* name;
    const char* driver;
    SocketAddress expected; // host "" when the value is refused
};

void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }

class NetworkAddress : public ::testing::TestWithParam<AddressCase> {};

// Every row must first pass IsSocketAddress, so the refused rows test the parser and not the
// scheme check. A refused value must throw UserError naming the trimmed value, so the blanks
// around it never reach the message.
TEST_P(NetworkAddress, SocketValueNamesHostAndPort) {
    const AddressCase& c = GetParam();
    ASSERT_TRUE(IsSocketAddress(c.driver));
    if (c.expected.host.empty()) {
        try {
            ParseSocketAddress(c.driver);
            ADD_FAILURE() << "accepted";
        } catch (const UserError& e) {
            EXPECT_EQ(e.what(), "Printer address not valid: " + Trim(c.driver));
        }
        return;
    }
    EXPECT_EQ(ParseSocketAddress(c.driver), c.expected);
}

// The port defaults to 9100 and must lie between 1 and 65535. An IPv6 host needs brackets, and one
// closing slash is allowed. A path, options, blanks or an empty host or port are refused.
INSTANTIATE_TEST_SUITE_P(
    DeliveryPath, NetworkAddress,
    ::testing::ValuesIn(std::vector<AddressCase>{
        {"name without port takes 9100", "socket://label-1", {"label-1", 9100}},
        {"IPv4 with port", "socket://192.168.1.50:9101", {"192.168.1.50", 9101}},
        {"scheme in any case, blanks around", "  Socket://Label.shop.lan:1 ", {"Label.shop.lan", 1}},
        {"one closing slash", "socket://10.0.0.5:9100/", {"10.0.0.5", 9100}},
        {"highest port", "socket://p:65535", {"p", 65535}},
        {"IPv6 in brackets", "socket://[::1]", {"::1", 9100}},
        {"IPv6 with port", "socket://[fe80::1:2]:9200", {"fe80::1:2", 9200}},
        {"no host", "socket://", {"", 0}},
        {"port without host", "socket://:9100", {"", 0}},
        {"port zero", "socket://p:0", {"", 0}},
        {"port above 65535", "socket://p:65536", {"", 0}},
        {"empty port", "socket://p:", {"", 0}},
        {"port with letters", "socket://p:91a0", {"", 0}},
        {"IPv6 without brackets", "socket://fe80::1", {"", 0}},
        {"unclosed bracket", "socket://[::1:9100", {"", 0}},
        {"text after the bracket", "socket://[::1]9100", {"", 0}},
        {"empty brackets", "socket://[]:9100", {"", 0}},
        {"blank inside", "socket://label 1", {"", 0}},
        {"a path", "socket://p:9100/queue", {"", 0}},
        {"options", "socket://p?timeout=5", {"", 0}},
    }),
    [](const auto& row) { return testing::RowName(row.param.name); });

// A host with colons is put in brackets, so the last colon is still read as the port separator:
// "fe80::1" with 9101 becomes "[fe80::1]:9101".
TEST(NetworkAddress, TextPutsIpv6InBrackets) {
    EXPECT_EQ(SocketAddressText({"label-1", 9100}), "label-1:9100");
    EXPECT_EQ(SocketAddressText({"fe80::1", 9101}), "[fe80::1]:9101");
}

// Without ports.ini, COM n maps to /dev/ttyS(n-1), so COM8 gives /dev/ttyS7. A [Ports] section
// overrides single ports, with the key matched in any letter case (com1, COM3) and backslashes
// turned into slashes. Ports it does not list still fall back to ttyS.
TEST(SerialDevice, PortsIniNamesTheDevicesOthersAreTtyS) {
    TempFolder dir;
    EXPECT_EQ(SerialDeviceOf(dir.Path(), 1), "/dev/ttyS0");
    EXPECT_EQ(SerialDeviceOf(dir.Path(), 8), "/dev/ttyS7");
    dir.Write("ports.ini", "[Ports]\r\ncom1=/dev/ttyUSB0\r\nCOM3=\\dev\\ttyACM1\r\n");
    EXPECT_EQ(SerialDeviceOf(dir.Path(), 1), "/dev/ttyUSB0");
    EXPECT_EQ(SerialDeviceOf(dir.Path(), 2), "/dev/ttyS1");
    EXPECT_EQ(SerialDeviceOf(dir.Path(), 3), "/dev/ttyACM1");
}

// One second plus 100 ms per byte. For 25 bytes that is 1000 + 25 × 100 = 3500 ms.
TEST(WriteTimeout, HundredMillisecondsPerBytePlusOneSecond) {
    EXPECT_EQ(WriteTimeout(0).count(), 1000);
    EXPECT_EQ(WriteTimeout(25).count(), 3500);
}

// The program folder does not exist yet, so WriteJobFile must create program/Log/Temp itself. The
// job's bytes, including NUL and ESC, are kept and one CRLF is added. An empty job leaves just
// "\r\n".
TEST(WriteJobFile, MakesTheFolderAndWritesTheJobWithCrLf) {
    TempFolder dir;
    const std::string program = dir.Path() + "/new/program";
    WriteJobFile("Barcode.Txt", program, std::string("A\x00\x1b\r\nB", 6));
    EXPECT_EQ(dir.Read("new/program/Log/Temp/Barcode.Txt"), std::string("A\x00\x1b\r\nB\r\n", 8));
    WriteJobFile("Barcode.Txt", program, "C");
    EXPECT_EQ(dir.Read("new/program/Log/Temp/Barcode.Txt"), "C\r\n"); // overwritten, not appended
    WriteJobFile("Barcode.Txt", program, "");
    EXPECT_EQ(dir.Read("new/program/Log/Temp/Barcode.Txt"), "\r\n");
}

// An existing LOG/temp/barcode.txt is matched without regard to letter case and written in place.
// No second, differently cased Log folder appears next to it.
TEST(WriteJobFile, UsesAFolderAndFileCopiedWithOtherLetterCase) {
    TempFolder dir;
    dir.Write("LOG/temp/barcode.txt", "old job\r\n");
    WriteJobFile("Barcode.Txt", dir.Path(), "new");
    EXPECT_EQ(dir.Read("LOG/temp/barcode.txt"), "new\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.File("Log")));
}

// Each failure case has its own error type and message. When the program folder is a plain file,
// or Log/Temp is a file, a UserError names the folder that cannot be made. When the job file's
// path is a folder, a FileWriteError keeps the errno EISDIR and words it as strerror followed by
// the path.
TEST(WriteJobFile, FailuresCarryTheirMessages) {
    TempFolder dir;
    dir.Write("plain-file", "not a folder");
    try {
        WriteJobFile("Barcode.Txt", dir.File("plain-file"), "X");
        FAIL() << "no error";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create " + dir.File("plain-file") + "/Log/Temp/");
    }

    std::filesystem::create_directories(dir.File("Log/Temp/Barcode.Txt"));
    try {
        WriteJobFile("Barcode.Txt", dir.Path(), "X");
        FAIL() << "no error";
    } catch (const FileWriteError& e) {
        EXPECT_EQ(e.SystemError(), EISDIR);
        EXPECT_EQ(std::string(e.what()),
                  std::string(std::strerror(EISDIR)) + " (" + dir.File("Log/Temp/Barcode.Txt") + ")");
    }

    // Log/Temp itself a file: the folder cannot be made where it stands.
    TempFolder other;
    other.Write("Log/Temp", "not a folder");
    try {
        WriteJobFile("Barcode.Txt", other.Path(), "X");
        FAIL() << "no error";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create " + other.File("Log/Temp") + "/");
    }
}

// Devices that write down what happens to them, and what the job file held at that moment.
struct Journal {
    // Every call the fake devices receive, in order, with the job file's contents captured at the
    // moment of the call.
    std::vector<std::string> events;
    std::string jobFile;
    // Reads the whole job file in binary, so the added CRLF shows; a file not yet written reads as
    // empty.
    std::string JobFileNow() const {
        std::ifstream in(jobFile, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

class JournalPort : public SerialPort {
  public:
    explicit JournalPort(Journal& j) : j_(j) {}
    // Records the port number, the baud rate and what the job file holds at that moment, so a test
    // can see the file was written before the port opened. With failOpen set, the open is still
    // recorded and then throws.
    void Open(const PortConfig& c) override {
        j_.events.push_back("open COM" + std::to_string(c.port) + " " + std::to_string(c.baudRate) +
                            " file=" + j_.JobFileNow());
        if (failOpen)
            throw UserError("Unable to open com port: 2");
        open_ = true;
    }
    // Only writes are recorded; Close and IsOpen just track the open flag, so closing leaves no
    // event.
    void Write(std::string_view bytes) override { j_.events.push_back("write " + std::string(bytes)); }
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    bool failOpen = false;

  private:
    Journal& j_;
    bool open_ = false;
};

class JournalQueue : public RawPrintQueue {
  public:
    explicit JournalQueue(Journal& j) : j_(j) {}
    // The queue name is recorded inside brackets, so any blanks around it show. The call returns
    // the preset result, which lets a test choose the queue's outcome.
    Result SendRaw(const std::string& queue, std::string_view bytes) override {
        j_.events.push_back("queue [" + queue + "] " + std::string(bytes) + " file=" + j_.JobFileNow());
        return result;
    }
    Result result;

  private:
    Journal& j_;
};

class JournalLog : public PrintingLog {
  public:
    explicit JournalLog(Journal& j) : j_(j) {}
    // Records the job handed to the printing log.
    void ShowJob(const LabelJob& job) override { j_.events.push_back("log " + job); }

  private:
    Journal& j_;
};

// Wires the three recording fakes, the message recorder and the format view into DeliveryTargets
// over one temporary program folder. The journal watches Log/Temp/Barcode.Txt under that folder,
// which is where the file= entries show DeliverJob writing.
struct DeliveryBench {
    TempFolder dir;
    Journal journal;
    JournalPort port{journal};
    JournalQueue queue{journal};
    JournalLog log{journal};
    MessageRecorder messages;
    ViewPrintFormat view;
    DeliveryBench() { journal.jobFile = dir.File("Log/Temp/Barcode.Txt"); }
    // Every target uses COM3 at 4800 with no parity, 8 data bits and 1 stop bit; only the printer
    // driver value changes, and it chooses the path. The devices refer to the bench's own fakes,
    // so the bench must outlive the targets.
    DeliveryTargets Targets(const std::string& printerDriver) {
        return {.programFolder = dir.Path(),
                .printerDriver = printerDriver,
                .port = {3, 4800, Parity::None, 8, 1},
                .devices = {.serialPort = port,
                            .printQueue = queue,
                            .messages = messages,
                            .printingLog = &log,
                            .viewPrintFormat = &view}};
    }
};

// Each job runs in this order: job file, then log, then port open with the file already holding
// the job plus CRLF, then a write of the job without CRLF. The port is opened once per job. In the
// job-file failure test the view's flag is still set, so it is cleared only after the file is
// written.
TEST(DeliverJob, SerialPathWritesFileThenLogThenReopensThePort) {
    DeliveryBench bench;
    DeliverJob("JOB", bench.Targets("   "));
    DeliverJob("JOB2", bench.Targets(""));
    EXPECT_EQ(bench.journal.events,
              (std::vector<std::string>{"log JOB", "open COM3 4800 file=JOB\r\n", "write JOB", "log JOB2",
                                        "open COM3 4800 file=JOB2\r\n", "write JOB2"}));
    EXPECT_TRUE(bench.messages.shown.empty());
    EXPECT_FALSE(bench.view.checked); // cleared, and nothing shown
}

struct QueueOutcomeCase {
    RawPrintQueue::Result result;
    std::vector<std::string> messages;
};

// The outcome enum is printed as its number.
void PrintTo(const QueueOutcomeCase& c, std::ostream* os) {
    *os << "outcome " << static_cast<int>(c.result.outcome) << ", status " << c.result.status << " " << c.result.reason;
}

class QueueOutcome : public ::testing::TestWithParam<QueueOutcomeCase> {};

// Whatever the outcome, the queue gets the name untrimmed, and the port is neither opened nor
// written. A failure only adds an error message, and DeliverJob returns normally.
TEST_P(QueueOutcome, QueuePathSendsToTheNameAsHeldAndAFailureDoesNotStopTheAction) {
    DeliveryBench bench;
    bench.queue.result = GetParam().result;
    DeliverJob("JOB", bench.Targets(" Label 1 "));
    EXPECT_EQ(bench.journal.events, (std::vector<std::string>{"log JOB", "queue [ Label 1 ] JOB file=JOB\r\n"}));
    EXPECT_EQ(Errors(bench.messages), GetParam().messages);
}

// A run that writes back what was printed must not count a refused job: the refusal ends the
// print action quietly once its message is out; a sent job goes on as always.
TEST_P(QueueOutcome, RefusalEndsTheActionWhenTheRunRecordsWhatWasPrinted) {
    DeliveryBench bench;
    bench.queue.result = GetParam().result;
    DeliveryTargets targets = bench.Targets(" Label 1 ");
    targets.devices.refusalEndsAction = true;
    if (GetParam().result.outcome == RawPrintQueue::Outcome::Sent)
        EXPECT_NO_THROW(DeliverJob("JOB", targets));
    else
        EXPECT_THROW(DeliverJob("JOB", targets), SilentAbort);
    EXPECT_EQ(Errors(bench.messages), GetParam().messages);
}

// NoSuchQueue gives a fixed text whatever its status. Failed gives "Error" and the status, and
// when a reason is present it adds, in parentheses, the queue name with its blanks and then the
// reason.
INSTANTIATE_TEST_SUITE_P(DeliverJob, QueueOutcome,
                         ::testing::ValuesIn(std::vector<QueueOutcomeCase>{
                             {{RawPrintQueue::Outcome::Sent, 0, {}}, {}},
                             {{RawPrintQueue::Outcome::NoSuchQueue, 1030, {}}, {"Printer name does not exists."}},
                             {{RawPrintQueue::Outcome::Failed, 1283, {}}, {"Error 1283"}},
                             // the queue as held and the queue system's words follow the number
                             {{RawPrintQueue::Outcome::Failed, 1282, "the print service is not running"},
                              {"Error 1282 ( Label 1 : the print service is not running)"}},
                         }));

// The UserError from the port leaves RunPrintAction and ends the action. The file and log steps
// have already run, with an empty job from the default format, so the file holds just CRLF. On the
// queue path the same failure is only reported, and RunPrintAction returns true.
TEST(DeliverJob, PortFailureStopsThePrintActionAfterFileAndLog) {
    DeliveryBench bench;
    bench.port.failOpen = true;
    LabelItem item;
    item.pluCode = "1001";
    item.quantity = 1;
    item.quantityText = "1";
    LabelFormat format;
    const DeliveryTargets targets = bench.Targets("");
    EXPECT_THROW(
        RunPrintAction(item, format, {.model = "ZEBRA"}, [&](const LabelJob& job) { DeliverJob(job, targets); }),
        UserError);
    EXPECT_EQ(bench.journal.events, (std::vector<std::string>{"log ", "open COM3 4800 file=\r\n"}));

    // The queue path reports its failure and lets the action reset the screen.
    bench.queue.result = {RawPrintQueue::Outcome::NoSuchQueue, 0, {}};
    const DeliveryTargets queued = bench.Targets("Missing");
    EXPECT_TRUE(
        RunPrintAction(item, format, {.model = "ZEBRA"}, [&](const LabelJob& job) { DeliverJob(job, queued); }));
    EXPECT_EQ(Errors(bench.messages), std::vector<std::string>{"Printer name does not exists."});
}

// A folder stands where the job file goes, so both paths throw FileWriteError before the log or
// any device is reached. That is why the journal stays empty and the view flag is never cleared.
TEST(DeliverJob, JobFileFailureStopsBeforeTheLogAndTheSend) {
    DeliveryBench bench;
    std::filesystem::create_directories(bench.dir.File("Log/Temp/Barcode.Txt"));
    EXPECT_THROW(DeliverJob("JOB", bench.Targets("")), FileWriteError);
    EXPECT_THROW(DeliverJob("JOB", bench.Targets("Label")), FileWriteError);
    EXPECT_TRUE(bench.journal.events.empty());
    EXPECT_TRUE(bench.view.checked);
}

// A session loads the parts of the settings' current model and sends its jobs with what it
// loaded: the port settings, the printer driver and the program folder of the job file.
TEST(PrintSession, DeliversWithWhatItLoadedForTheCurrentModel) {
    DeliveryBench bench;
    bench.dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=CX200\r\nPRINT_SINGLE_ROW_FOR_TWO_COLUMNS=1\r\n"
                                   "AMT_PICTURE=#,##0.000\r\n"
                                   "[CX200]\r\nCOM_PORT=5\r\nBAUD_RATE=2400\r\nPARITY=o\r\nDATA_BITS=7\r\n"
                                   "STOP_BITS=2\r\n[OS214]\r\nPRINTER_DRIVER=Other Queue\r\n");
    AppSettings settings = LoadAppSettings(bench.dir.Path());
    PrintSession session(settings);
    session.LoadCommunication(bench.messages);
    session.LoadFormat();
    session.LoadPictures();
    session.LoadOptions();
    EXPECT_EQ(session.comm.port, (PortConfig{5, 2400, Parity::Odd, 7, 2}));
    EXPECT_EQ(session.pricePicture, "#,##0.000");
    EXPECT_EQ(session.priceDecimals, 3);
    const PrintOptions options = session.Options(false);
    EXPECT_EQ(options.model, "CX200");
    EXPECT_EQ(options.amountPicture, "#,##0.000");
    EXPECT_TRUE(options.singleRowForTwoColumns);
    EXPECT_FALSE(options.interactiveMode);

    session.Delivery({bench.port, bench.queue, bench.messages, &bench.log})("JOB");
    EXPECT_EQ(bench.journal.events, (std::vector<std::string>{"log JOB", "open COM5 2400 file=JOB\r\n", "write JOB"}));
    EXPECT_TRUE(bench.messages.shown.empty());

    // Another model with a queue: loading again follows the settings.
    settings.CurrentModel = "OS214";
    session.LoadOptions();
    bench.journal.events.clear();
    session.Delivery({bench.port, bench.queue, bench.messages})("JOB2");
    EXPECT_EQ(bench.journal.events, (std::vector<std::string>{"queue [Other Queue] JOB2 file=JOB2\r\n"}));
}

// The printing log shows the job's control bytes by name; the job itself is sent unchanged.
struct LogCase {
    const char* name;
    std::string job;
    std::string shown;
};

void PrintTo(const LogCase& c, std::ostream* os) { *os << c.name; }

class PrintingLog : public ::testing::TestWithParam<LogCase> {};

// Each control byte becomes its name in angle brackets. CRLF, a lone CR and a lone LF each become
// one newline, so "\n\r" gives two. The bytes the row names as undefined in Windows-1252 appear as
// two upper-case hex digits in brackets. Other high bytes, and literal "<ESC>" text, pass through
// unchanged.
TEST_P(PrintingLog, ShowsControlBytesReadably) { EXPECT_EQ(PrintingLogText(GetParam().job), GetParam().shown); }

// Literals are split after "\x1b" because a hex escape takes every following hex digit, so "\x1bA"
// would be one byte. The row names are used directly as test names, so each must be a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(
    Jobs, PrintingLog,
    ::testing::Values(LogCase{"SatoEscapes",
                              "\x1b"
                              "A\x1bH0100\x1b"
                              "Q2\x1bZ",
                              "<ESC>A<ESC>H0100<ESC>Q2<ESC>Z"},
                      LogCase{"StxHeadedLinesEndInCrLf", "\x02L\r\nH07\r\nE\r\n", "<STX>L\nH07\nE\n"},
                      LogCase{"LoneCrAndLoneLfEndLinesToo", "N\rA\nB\n\rC", "N\nA\nB\n\nC"},
                      LogCase{"NulTabAndDel", std::string("A\0B\tC\x7f", 6), "A<NUL>B<HT>C<DEL>"},
                      LogCase{"EveryOtherControlByte",
                              "\x01\x03\x04\x05\x06\x07\x08\x0b\x0c\x0e\x0f\x10\x11\x12\x13\x14\x15\x16"
                              "\x17\x18\x19\x1a\x1c\x1d\x1e\x1f",
                              "<SOH><ETX><EOT><ENQ><ACK><BEL><BS><VT><FF><SO><SI><DLE><DC1><DC2><DC3><DC4><NAK><SYN>"
                              "<ETB><CAN><EM><SUB><FS><GS><RS><US>"},
                      LogCase{"BytesWindows1252LeavesUndefined", "\x81\x8d\x8f\x90\x9d", "<81><8D><8F><90><9D>"},
                      LogCase{"LettersOfTheCodePageStay",
                              "P\xe2t\xe9 \x80"
                              "5 <ESC>",
                              "P\xe2t\xe9 \x80"
                              "5 <ESC>"},
                      LogCase{"EmptyJob", "", ""}),
    [](const ::testing::TestParamInfo<LogCase>& row) { return std::string(row.param.name); });

// %1 takes the error number, and %2 takes the device, ": " and the strerror text, or just the text
// when the device is empty. ENOENT on /dev/ttyUSB9 gives "2 (/dev/ttyUSB9: No such file or
// directory)".
TEST(DeviceError, KeepsTheTextAndTheNumberAndAddsTheDeviceAndTheReason) {
    EXPECT_EQ(DeviceError("Unable to open com port: %1 (%2)", ENOENT, "/dev/ttyUSB9").Text(),
              "Unable to open com port: 2 (/dev/ttyUSB9: No such file or directory)");
    EXPECT_EQ(DeviceError("Operation failed: %1 (%2)", EBADF, "").Text(), "Operation failed: 9 (Bad file descriptor)");
}

} // namespace
} // namespace zelkon
