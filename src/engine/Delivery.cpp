/*
 * Turns a finished label job into bytes on a device and reports device failures to the user in
 * their own words. CheckPara reads a label printer model's serial line settings from the format
 * set into CommSettings before any printing. DeliverJob then writes the job to a temp file and the
 * printing log, and picks one route from the PRINTER_DRIVER text: a socket address goes to the
 * network printer, other non-blank text goes to the raw print queue through SendRawToPrinter, and
 * a blank value goes to the serial port. DeviceError and PrintingLogText shape what the user sees
 * of a failure or a job.
 */
#include "engine/Delivery.h"

#include "common/ControlCodes.h"
#include "common/Errors.h"
#include "common/Files.h"
#include "common/Messages.h"
#include "common/Text.h"
#include "config/PrinterCatalogue.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <array>

namespace zelkon {

namespace {

// A code the catalogue does not know counts as no label printer, and so does a ShelfTag row, so
// CheckPara loads nothing for either.
bool IsLabelPrinter(std::string_view model) {
    const PrinterModel* row = FindModelByCode(model);
    return row != nullptr && row->dialect != PrinterDialect::ShelfTag;
}

} // namespace

void CheckPara(const IniFile& formatSet, std::string_view model, CommSettings& settings, UserMessages& messages) {
    if (!IsLabelPrinter(model))
        return;
    // Every key below is read from this one snapshot, not from the file again.
    const IniSnapshot ini = formatSet.Load();
    // A missing key reads as empty, which fails its check below and shows that setting's error.
    // Upper-casing lets "e" pass as "E".
    auto read = [&](std::string_view key) { return ToUpperAscii(ini.ReadString(model, key, "")); };
    const std::string comPort = read("COM_PORT");
    const std::string baudRate = read("BAUD_RATE");
    const std::string parity = read("PARITY");
    const std::string dataBits = read("DATA_BITS");
    const std::string stopBits = read("STOP_BITS");
    // This flag is read as a boolean and is not upper-cased; when it is absent it counts as off.
    const bool usingWinXp = ini.ReadBool(model, "USING_WINXP_2000", false);

    PortConfig& port = settings.port;
    // Only one digit from 1 to 8 is accepted: "3" gives port 3, while "10", "COM3" or "0" show the
    // port error and keep the previous port.
    if (comPort.size() == 1 && comPort[0] >= '1' && comPort[0] <= '8')
        port.port = comPort[0] - '0';
    else
        messages.ShowError(QT_TRANSLATE_NOOP("Messages", "Port Not Defined !\r\nPlease define the port."));

    // The text must equal one entry exactly, so "115200" or "9600.0" shows the baud rate error.
    // The entries are all different, so at most one matches.
    static constexpr std::array<std::string_view, 6> rates{"57600", "38400", "19200", "9600", "4800", "2400"};
    bool rateFound = false;
    for (std::string_view rate : rates) {
        if (baudRate == rate) {
            // Converts the matched entry, e.g. "19200" becomes 19200.
            port.baudRate = StrictToInt(rate);
            rateFound = true;
        }
    }
    if (!rateFound)
        messages.ShowError(QT_TRANSLATE_NOOP("Messages", "Baudrate Not Defined !\r\nPlease define the baudrate."));

    if (parity == "E")
        port.parity = Parity::Even;
    else if (parity == "O")
        port.parity = Parity::Odd;
    else if (parity == "N")
        port.parity = Parity::None;
    else
        messages.ShowError(QT_TRANSLATE_NOOP("Messages", "Parity Not Defined !\r\nPlease define the parity."));

    // The digit minus '0' is the value: "7" gives 7.
    if (dataBits == "7" || dataBits == "8")
        port.dataBits = dataBits[0] - '0';
    else
        messages.ShowError(QT_TRANSLATE_NOOP("Messages", "Data Bits Not Defined !\r\nPlease define the data bits."));

    if (stopBits == "1" || stopBits == "2")
        port.stopBits = stopBits[0] - '0';
    else
        messages.ShowError(QT_TRANSLATE_NOOP("Messages", "Stop Bits Not Defined !\r\nPlease define the stop bits."));

    // The ESC byte is kept for the templates of models that set the flag; otherwise the prefix is
    // cleared to empty.
    settings.escapePrefix = usingWinXp ? "\x1b" : "";
}

bool UsesPrinterQueue(std::string_view printerDriver) {
    return !TrimView(printerDriver).empty() && !IsSocketAddress(printerDriver);
}

std::string SerialDeviceOf(const std::string& programFolder, int port) {
    const std::string key = "COM" + std::to_string(port);
    // A found entry is converted from the settings' path form to a native path; with no entry,
    // port 3 becomes "/dev/ttyS2".
    const std::string device = IniFile(programFolder + "/Ports.ini").ReadString("PORTS", key, "");
    if (!device.empty())
        return SettingsPathToNative(device);
    return "/dev/ttyS" + std::to_string(port - 1);
}

std::chrono::milliseconds WriteTimeout(std::size_t bytes) {
    // For example, 20 bytes gives 100 × 20 + 1000 = 3000 ms.
    return std::chrono::milliseconds(100) * static_cast<long long>(bytes) + std::chrono::milliseconds(1000);
}

void WriteJobFile(const std::string& fileName, const std::string& folder, std::string_view content) {
    const std::string jobFolder = ResolvePath(folder + "/Log/Temp");
    if (!IsFolder(jobFolder) && !MakeFolders(jobFolder))
        throw UserError(Message(QT_TRANSLATE_NOOP("Messages", "Cannot create %1/"), {jobFolder}));

    const std::string path = ResolvePath(jobFolder + "/" + fileName);
    std::string bytes(content);
    // The CR LF is added to the file's copy only; the job passed in is not changed.
    bytes += "\r\n";
    // Replace mode, so each job overwrites the previous job's file.
    WriteFileBytes(path, bytes, WriteMode::Replace);
}

bool SendRawToPrinter(RawPrintQueue& queue, const std::string& printerName, const LabelJob& job,
                      UserMessages& messages) {
    const RawPrintQueue::Result result = queue.SendRaw(printerName, job);
    // Sent and NoSuchQueue return from inside the switch; only Failed goes on to the status
    // message below.
    switch (result.outcome) {
    case RawPrintQueue::Outcome::Sent:
        return true;
    case RawPrintQueue::Outcome::NoSuchQueue:
        messages.ShowError(QT_TRANSLATE_NOOP("Messages", "Printer name does not exists."));
        return false;
    case RawPrintQueue::Outcome::Failed:
        break;
    }
    const std::string status = std::to_string(result.status);
    // With no reason the message is just "Error 5"; the reason the print service gives when it is
    // not running gets fixed wording; any other reason is shown as the queue gives it.
    if (result.reason.empty())
        messages.ShowError(Message(QT_TRANSLATE_NOOP("Messages", "Error %1"), {status}));
    else if (result.reason == kPrintServiceNotRunning)
        messages.ShowError(Message(QT_TRANSLATE_NOOP("Messages", "Error %1 (%2: the print service is not running)"),
                                   {status, printerName}));
    else
        messages.ShowError(
            Message(QT_TRANSLATE_NOOP("Messages", "Error %1 (%2: %3)"), {status, printerName, result.reason}));
    return false;
}

Message DeviceError(const char* pattern, int error, std::string_view device) {
    char buffer[256];
    // The GNU strerror_r: the reason in the process locale's language, thread-safe.
    const char* reason = ::strerror_r(error, buffer, sizeof buffer);
    return Message(pattern, {std::to_string(error), device.empty() ? reason : std::string(device) + ": " + reason});
}

std::string PrintingLogText(std::string_view job) {
    std::string out;
    out.reserve(job.size() + job.size() / 8);
    for (std::size_t i = 0; i < job.size(); ++i) {
        const auto b = static_cast<unsigned char>(job[i]);
        if (b == '\r' || b == '\n') {
            // CR LF is taken as one line end: "A\r\nB" becomes "A\nB", while "A\r\rB" becomes
            // "A\n\nB".
            if (b == '\r' && i + 1 < job.size() && job[i + 1] == '\n')
                ++i;
            out += '\n';
        } else if (const std::string_view name = ControlCodeName(b); !name.empty()) {
            out += '<';
            out += name;
            out += '>';
        } else {
            out += static_cast<char>(b);
        }
    }
    return out;
}

void DeliverJob(const LabelJob& job, const DeliveryTargets& targets) {
    // The job file is written before anything is sent, so it is there even when the send fails.
    WriteJobFile("Barcode.Txt", targets.programFolder, job);
    if (targets.devices.printingLog)
        targets.devices.printingLog->ShowJob(job);
    // The check is cleared before it would be tested, so the job is never shown in a message box
    // and no box waits for a click in the middle of a batch run.
    if (targets.devices.viewPrintFormat)
        targets.devices.viewPrintFormat->checked = false;
    // A network printer takes the job alone: the queue and the serial port are not touched.
    if (IsSocketAddress(targets.printerDriver)) {
        SendToNetworkPrinter(ParseSocketAddress(targets.printerDriver), job, targets.networkTimeouts);
        return;
    }
    if (UsesPrinterQueue(targets.printerDriver)) {
        // A refused job only throws when refusalEndsAction is set; otherwise the false result is
        // dropped and delivery returns normally.
        if (!SendRawToPrinter(targets.devices.printQueue, targets.printerDriver, job, targets.devices.messages) &&
            targets.devices.refusalEndsAction)
            throw SilentAbort{};
        return;
    }
    // Open first closes a port that is already open, so every job opens the port again with the
    // current PortConfig.
    targets.devices.serialPort.Open(targets.port);
    targets.devices.serialPort.Write(job);
}

} // namespace zelkon
