// zelkon-label job --send: the job of one print action delivered as the print screen delivers it,
// to the socat pair's line end or to a queue of the private cupsd.
#include "Devices.h"
#include "support/TempFolder.h"
#include "support/ToolRun.h"

#include <gtest/gtest.h>

namespace zelkon {
namespace {

using testing::TempFolder;

using testing::ToolRun;

ToolRun SendJob(const TempFolder& dir, const std::string& extraEnvironment = {}) {
    return testing::RunLabelTool({"--folder", dir.Path(), "job", "--item", dir.File("item.ini"), "--send"}, dir.Path(),
                                 extraEnvironment);
}

// An Argox OS-214 label: STX-headed lines, one column.
const char* const kModelKeys = "START_PRINT=L\r\nCOMPANY=Y\r\n1_COMPANY=C\r\nQUANTITY=Q\r\nEND_PRINT=E\r\n";
const std::string kJob = "\x02L\r\nC\x1b\x02 Kedai\r\nQ0002\r\nE";

void WriteProgramFolder(const TempFolder& dir, const std::string& communication, const std::string& ports) {
    dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=OS214\r\n[OS214]\r\n" + communication + kModelKeys);
    dir.Write("Ports.ini", "[PORTS]\r\n" + ports);
    // The company's control bytes go into the job as they are.
    dir.Write("item.ini", "[LABEL]\r\npluCode=1001\r\ncompany=\x1b\x02 Kedai\r\nquantity=2\r\n");
}

TEST(SendCommand, SerialPathDeliversTheJobToThePort) {
    TempFolder dir;
    WriteProgramFolder(dir, "COM_PORT=3\r\nBAUD_RATE=19200\r\nPARITY=n\r\nDATA_BITS=8\r\nSTOP_BITS=2\r\n",
                       "COM3=" + testing::PtyDir() + "/line\r\n");
    testing::PrinterEnd printer(testing::PtyDir() + "/printer");
    printer.Start();
    const ToolRun r = SendJob(dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(printer.WaitFor(kJob.size()), kJob);
    EXPECT_EQ(dir.Read("Log/Temp/Barcode.Txt"), kJob + "\r\n");
}

TEST(SendCommand, BadSettingsAreReportedAndAMissingPortStopsTheAction) {
    TempFolder dir;
    // Every setting refused: the port stays COM2, which names a device that does not exist.
    WriteProgramFolder(dir, "COM_PORT=9\r\nBAUD_RATE=110\r\nPARITY=S\r\nDATA_BITS=5\r\nSTOP_BITS=0\r\n",
                       "COM2=" + dir.File("no-such-device") + "\r\n");
    const ToolRun r = SendJob(dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Port Not Defined !\nPlease define the port.\n"
                     "Baudrate Not Defined !\nPlease define the baudrate.\n"
                     "Parity Not Defined !\nPlease define the parity.\n"
                     "Data Bits Not Defined !\nPlease define the data bits.\n"
                     "Stop Bits Not Defined !\nPlease define the stop bits.\n"
                     "Unable to open com port: 2 (" +
                         dir.File("no-such-device") + ": No such file or directory)\n");
    EXPECT_EQ(dir.Read("Log/Temp/Barcode.Txt"), kJob + "\r\n"); // written before the port failed
}

TEST(SendCommand, QueuePathDeliversTheJobToTheCupsQueue) {
    TempFolder dir;
    const std::string output = testing::CreateRawQueue(testing::CupsDir(), "tool");
    WriteProgramFolder(dir,
                       "COM_PORT=1\r\nBAUD_RATE=9600\r\nPARITY=N\r\nDATA_BITS=8\r\nSTOP_BITS=1\r\n"
                       "PRINTER_DRIVER=tool\r\n",
                       "COM1=" + dir.File("no-such-device") + "\r\n");
    const std::string server = "CUPS_SERVER='" + testing::CupsDir() + "/cups.sock'";
    const ToolRun r = SendJob(dir, server);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(testing::FinishedJobs(testing::CupsDir() + "/cups.sock", "tool").size(), 1u);
    EXPECT_EQ(testing::ReadFile(output), kJob);

    // A queue that does not exist is reported and the print action still ends normally, but the
    // tool's status says that the job was not delivered.
    WriteProgramFolder(dir, "PRINTER_DRIVER=NoSuchQueue\r\n", "");
    const ToolRun missing = SendJob(dir, server);
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "Port Not Defined !\nPlease define the port.\n"
                           "Baudrate Not Defined !\nPlease define the baudrate.\n"
                           "Parity Not Defined !\nPlease define the parity.\n"
                           "Data Bits Not Defined !\nPlease define the data bits.\n"
                           "Stop Bits Not Defined !\nPlease define the stop bits.\n"
                           "Printer name does not exists.\n");
    EXPECT_EQ(dir.Read("Log/Temp/Barcode.Txt"), kJob + "\r\n");
}

} // namespace
} // namespace zelkon
