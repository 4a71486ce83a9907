// The serial port on a socat pseudo-terminal pair: what arrives at the other end, the line
// settings the device reports, and jobs that follow each other with no pause.
#include "Devices.h"
#include "common/Errors.h"
#include "engine/QtSerialPort.h"
#include "support/RowName.h"
#include "support/TempFolder.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <ostream>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace zelkon {
namespace {

using testing::PrinterEnd;
using testing::TempFolder;

// A program folder whose Ports.ini puts COM1 on the pair's line end.
struct PortBench {
    TempFolder folder;
    std::string line = testing::PtyDir() + "/line";
    PortBench() { folder.Write("Ports.ini", "[PORTS]\r\nCOM1=" + line + "\r\n"); }
};

PortConfig Com1(int baud = 9600, Parity parity = Parity::None, int dataBits = 8, int stopBits = 1) {
    return {1, baud, parity, dataBits, stopBits};
}

TEST(SerialPort, EveryByteArrivesUnchanged) {
    PortBench bench;
    PrinterEnd printer(testing::PtyDir() + "/printer");
    printer.Start();
    QtSerialPort port(bench.folder.Path());
    const std::string job = std::string("\x02L\r\nH07\x00\x1b", 10) + testing::EveryByte() + "E\n\r";
    port.Open(Com1());
    port.Write(job);
    EXPECT_TRUE(port.IsOpen()); // stays open for the next job
    EXPECT_EQ(printer.WaitFor(job.size()), job);
    port.Close();
    EXPECT_FALSE(port.IsOpen());
}

termios LineSettings(const std::string& device) {
    termios tio{};
    const int fd = ::open(device.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    EXPECT_GE(fd, 0) << std::strerror(errno);
    EXPECT_EQ(::tcgetattr(fd, &tio), 0);
    ::close(fd);
    return tio;
}

// Whether the device itself takes the data bits and parity of `config`: the pseudo-terminals of
// some kernels refuse 7 data bits and parity. The line is left at 8 bits without parity.
bool DeviceTakes(const std::string& device, const PortConfig& config) {
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    termios tio{};
    ::tcgetattr(fd, &tio);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD);
    tio.c_cflag |= config.dataBits == 7 ? CS7 : CS8;
    if (config.parity != Parity::None)
        tio.c_cflag |= PARENB | (config.parity == Parity::Odd ? PARODD : 0);
    bool taken = ::tcsetattr(fd, TCSANOW, &tio) == 0;
    termios now{};
    ::tcgetattr(fd, &now);
    taken = taken && (now.c_cflag & (CSIZE | PARENB)) == (tio.c_cflag & (CSIZE | PARENB));
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD);
    tio.c_cflag |= CS8;
    ::tcsetattr(fd, TCSANOW, &tio);
    ::close(fd);
    return taken;
}

TEST(SerialPort, OpenedDeviceReportsTheLineSettings) {
    struct Case {
        PortConfig config;
        speed_t speed;
    };
    PortBench bench;
    QtSerialPort port(bench.folder.Path());
    for (const Case& c :
         {Case{Com1(9600), B9600}, Case{Com1(57600, Parity::None, 8, 2), B57600}, Case{Com1(2400), B2400},
          Case{Com1(38400, Parity::None, 8, 2), B38400}, Case{Com1(4800, Parity::Even, 7, 2), B4800},
          Case{Com1(19200, Parity::Odd, 8, 1), B19200}, Case{Com1(9600, Parity::None, 7, 1), B9600}}) {
        const std::string row = std::to_string(c.config.baudRate) + " " + std::to_string(c.config.dataBits) + " " +
                                std::to_string(static_cast<int>(c.config.parity)) + " " +
                                std::to_string(c.config.stopBits);
        if (!DeviceTakes(bench.line, c.config)) {
            // A setting the device refuses is reported, never left out quietly.
            try {
                port.Open(c.config);
                ADD_FAILURE() << row << ": opened although the device refuses the setting";
            } catch (const UserError& e) {
                EXPECT_EQ(std::string(e.what()), "Unable to set com state: " + std::to_string(EINVAL) + " (" +
                                                     bench.line + ": Invalid argument)")
                    << row;
            }
            EXPECT_FALSE(port.IsOpen()) << row;
            continue;
        }
        port.Open(c.config);
        ASSERT_TRUE(port.IsOpen()) << row;
        // Another descriptor of the same device reads the settings the open port put on it.
        const termios tio = LineSettings(bench.line);
        EXPECT_EQ(::cfgetospeed(&tio), c.speed) << row;
        EXPECT_EQ(::cfgetispeed(&tio), c.speed) << row;
        EXPECT_EQ(tio.c_cflag & CSIZE, c.config.dataBits == 7 ? tcflag_t(CS7) : tcflag_t(CS8)) << row;
        EXPECT_EQ((tio.c_cflag & PARENB) != 0, c.config.parity != Parity::None) << row;
        if (c.config.parity != Parity::None) {
            EXPECT_EQ((tio.c_cflag & PARODD) != 0, c.config.parity == Parity::Odd) << row;
        }
        EXPECT_EQ((tio.c_cflag & CSTOPB) != 0, c.config.stopBits == 2) << row;
        // No flow control, no parity checking, nothing changed on the way, reads return at once.
        EXPECT_EQ(tio.c_cflag & CRTSCTS, 0u) << row;
        EXPECT_EQ(tio.c_iflag & (IXON | IXOFF | IXANY | INPCK | PARMRK | ISTRIP | ICRNL | INLCR | IGNCR), 0u) << row;
        EXPECT_EQ(tio.c_oflag & OPOST, 0u) << row;
        EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u) << row;
        EXPECT_NE(tio.c_cflag & CLOCAL, 0u) << row;
        EXPECT_EQ(tio.c_cc[VMIN], 0) << row;
        EXPECT_EQ(tio.c_cc[VTIME], 0) << row;
    }
}

TEST(SerialPort, JobsBackToBackBothArriveWhole) {
    // Each job is far larger than a pseudo-terminal buffers, so the write is still running when
    // the next job re-opens the port, and again when the port is closed.
    PortBench bench;
    PrinterEnd printer(testing::PtyDir() + "/printer");
    QtSerialPort port(bench.folder.Path());
    const std::string first = testing::LongJob(200000, 'a');
    const std::string second = testing::LongJob(150000, 'b');

    port.Open(Com1(9600));
    port.Write(first); // returns although nobody reads yet: the write is not waited for
    printer.Start();
    port.Open(Com1(4800, Parity::None, 8, 2));
    port.Write(second);
    port.Close();
    const std::string received = printer.WaitFor(first.size() + second.size());
    ASSERT_EQ(received.size(), first.size() + second.size());
    EXPECT_TRUE(received == first + second) << "the bytes differ";
}

TEST(SerialPort, EmptyJobOpensThePortAndSendsNothing) {
    PortBench bench;
    PrinterEnd printer(testing::PtyDir() + "/printer");
    printer.Start();
    QtSerialPort port(bench.folder.Path());
    port.Open(Com1());
    port.Write("");
    EXPECT_TRUE(port.IsOpen());
    port.Write("after");
    EXPECT_EQ(printer.WaitFor(5), "after");
}

struct UnservingDeviceCase {
    const char* name;
    int com;
    const char* failure; // the message's start
    int error;           // errno
    const char* device;  // Ports.ini's device; a bare name is a file in the program folder
    const char* reason;  // the system's text for the error
};

void PrintTo(const UnservingDeviceCase& c, std::ostream* os) { *os << c.name; }

class DevicesThatCannotServe : public ::testing::TestWithParam<UnservingDeviceCase> {};

TEST_P(DevicesThatCannotServe, GiveTheirMessages) {
    const UnservingDeviceCase& c = GetParam();
    TempFolder folder;
    folder.Write("Ports.ini", "[PORTS]\r\nCOM1=" + folder.File("absent") + "\r\nCOM2=/dev/null\r\n");
    QtSerialPort port(folder.Path());
    const std::string device = c.device[0] == '/' ? std::string(c.device) : folder.File(c.device);
    // The number, then the device and the system's reason: "2" is an error number, not COM2.
    const std::string message =
        std::string(c.failure) + ": " + std::to_string(c.error) + " (" + device + ": " + c.reason + ")";
    try {
        port.Open({c.com, 9600, Parity::None, 8, 1});
        ADD_FAILURE() << "COM" << c.com << " opened";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()), message);
    }
    EXPECT_FALSE(port.IsOpen());
    try {
        port.Write("X");
        ADD_FAILURE() << "wrote to a closed port";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()), "Operation failed: " + std::to_string(EBADF) + " (Bad file descriptor)");
    }
}

INSTANTIATE_TEST_SUITE_P(SerialPort, DevicesThatCannotServe,
                         ::testing::ValuesIn(std::vector<UnservingDeviceCase>{
                             {"missing device", 1, "Unable to open com port", ENOENT, "absent",
                              "No such file or directory"},
                             {"device that is no serial line", 2, "Unable to set com state", ENOTTY, "/dev/null",
                              "Inappropriate ioctl for device"},
                         }),
                         [](const auto& row) { return testing::RowName(row.param.name); });

} // namespace
} // namespace zelkon

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
