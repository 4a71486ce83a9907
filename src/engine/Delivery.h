#pragma once

#include "common/Message.h"
#include "config/IniFile.h"
#include "engine/LabelItem.h"
#include "engine/NetworkPrinter.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace zelkon {

class UserMessages;

enum class Parity { None, Odd, Even };

// The line settings of the label printer's serial port. The defaults are those of a port nothing
// has been loaded into. The rest of the line is the same for every model and is applied by the
// port itself: no flow control of any kind, DTR and RTS held off, no parity checking or
// replacement, null bytes kept, reads that return at once.
struct PortConfig {
    int port = 2; // COM1 to COM8
    int baudRate = 9600;
    Parity parity = Parity::None;
    int dataBits = 8;
    int stopBits = 1;
    bool operator==(const PortConfig&) const = default;
};

// What the print screen loads from the current model's section when it is created.
struct CommSettings {
    PortConfig port;
    std::string escapePrefix; // ESC when USING_WINXP_2000 is on, else empty (Sato templates)
};

// Loads the communication settings of `model` (an upper-case code) into `settings`. Only the
// label printer models are read; for any other code `settings` keeps what it holds. Each value is
// upper-cased; one that is not accepted shows its own error message and leaves that setting as it
// was, and the good ones are still applied. Nothing is opened.
void CheckPara(const IniFile& formatSet, std::string_view model, CommSettings& settings, UserMessages& messages);

// True when the job goes to the named print queue, false for the serial port: a name that is
// blank after trimming selects the port. A "socket://" value (IsSocketAddress) is no queue: it
// names a network printer.
bool UsesPrinterQueue(std::string_view printerDriver);

// The device file of COM`port` (1 to 8): the entry COMn of section PORTS in Ports.ini in the
// program folder, or /dev/ttyS(n-1) when there is none.
std::string SerialDeviceOf(const std::string& programFolder, int port);

// How long one write of `bytes` bytes may take to leave the port: 100 ms per byte plus 1,000 ms.
std::chrono::milliseconds WriteTimeout(std::size_t bytes);

// Writes `content` followed by CR LF to `fileName` in folder + "/Log/Temp/", making the folder and
// its parents when missing. Throws UserError "Cannot create <folder>/Log/Temp/" when the folder
// cannot be made (a file in its place included), and FileWriteError with the system's message and
// the file's path when the file cannot be written.
void WriteJobFile(const std::string& fileName, const std::string& folder, std::string_view content);

// The job as the printing log shows it: CR LF, LF and CR each end a line ("\n"); every other
// byte that has a name (ControlCodeName: 0x00 to 0x1F, 0x7F and the five bytes Windows-1252 leaves
// undefined) is written as its name in angle brackets ("<ESC>", "<STX>", "<NUL>", "<DEL>",
// "<81>"), the names the format editors show; all other bytes stay as they are, "<" included
// (the log is only read). The job itself is not changed.
std::string PrintingLogText(std::string_view job);

// The print screen's printing log.
class PrintingLog {
  public:
    virtual ~PrintingLog() = default;
    // Replaces the log's content with the job text.
    virtual void ShowJob(const LabelJob& job) = 0;
};

// The reason a raw print queue gives when the print service cannot be reached.
inline constexpr const char* kPrintServiceNotRunning = "the print service is not running";

// A failure of a device as the user sees it: `pattern` ("Unable to open com port: %1 (%2)") with
// the system's error number in decimal for %1 and the device and the system's reason for %2:
// "Unable to open com port: 2 (/dev/ttyUSB9: No such file or directory)"; without a device, the
// reason alone.
Message DeviceError(const char* pattern, int error, std::string_view device);

// The label printer's serial port. The owner keeps it open between jobs and closes it at the end.
class SerialPort {
  public:
    virtual ~SerialPort() = default;
    // Opens the device of config.port with the line settings. A port that is open is first closed
    // as Close does. Throws UserError "Unable to open com port: N" or "Unable to set com state: N"
    // (N the system's error number, followed by the device and the reason as DeviceErrorText
    // writes them); the port is closed afterwards.
    virtual void Open(const PortConfig& config) = 0;
    // Starts writing the bytes and returns without waiting for them to leave. Throws UserError
    // "Operation failed: N" (with the device and the reason) when the write cannot be started.
    virtual void Write(std::string_view bytes) = 0;
    // Waits until the bytes of the writes still running have left the port, at most WriteTimeout
    // of what is pending, then closes it. Nothing happens when the port is closed.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
};

// A print queue that takes raw jobs.
class RawPrintQueue {
  public:
    enum class Outcome { Sent, NoSuchQueue, Failed };
    struct Result {
        Outcome outcome = Outcome::Sent;
        int status = 0;     // the queue system's status number when Failed
        std::string reason; // the queue system's words for the failure, when it gave any
    };
    virtual ~RawPrintQueue() = default;
    // Sends all bytes as one raw document of a job titled "Print job" to the named queue.
    virtual Result SendRaw(const std::string& queue, std::string_view bytes) = 0;
};

// Sends the job to the named queue. A failure shows "Printer name does not exists." for a queue
// that does not exist, otherwise "Error " and the status number followed by the queue and the
// reason in parentheses ("Error 1286 (label: Destination "label" is not accepting jobs.)"), and
// does not stop the caller. Returns true when the job was sent.
bool SendRawToPrinter(RawPrintQueue& queue, const std::string& printerName, const LabelJob& job,
                      UserMessages& messages);

// The View Print Format menu item of the print screen. Delivery clears the check before it tests
// it, so the job is never shown in a message box; a box per label would stop every batch run.
struct ViewPrintFormat {
    bool checked = true;
    void Toggle() { checked = !checked; }
};

// The devices the jobs go to, handed in by whoever prints: the label printer's serial port (kept
// open between jobs), the raw print queue, the messages, and the printing log and the View Print
// Format check of a print screen when there is one. A new kind of device is a member here.
struct PrintDevices {
    SerialPort& serialPort;
    RawPrintQueue& printQueue;
    UserMessages& messages;
    PrintingLog* printingLog = nullptr;
    ViewPrintFormat* viewPrintFormat = nullptr;
    // A refused job ends the print action with a SilentAbort after its message, so that a run
    // which writes back what was printed does not count it; the single label print goes on.
    bool refusalEndsAction = false;
};

// Everything a delivery reaches: the devices and what the settings say about them.
struct DeliveryTargets {
    std::string programFolder;
    std::string printerDriver; // PRINTER_DRIVER of the current model
    PortConfig port;           // as CheckPara loaded it
    PrintDevices devices;
    NetworkTimeouts networkTimeouts{}; // for a "socket://" printer
};

// Delivers one job, in this order: the job file "Barcode.Txt", the printing log, the View Print
// Format check, then the send: straight to the network printer when printerDriver is a
// "socket://" address (waiting until the printer has taken the whole job), to the print queue when
// printerDriver is another text that is not blank (a failure is shown and the caller goes on,
// unless devices.refusalEndsAction), else the serial port is (re)opened and the job written without
// waiting. A job file, network or port failure throws UserError and stops the print action; what
// was done before it stays done.
void DeliverJob(const LabelJob& job, const DeliveryTargets& targets);

} // namespace zelkon
