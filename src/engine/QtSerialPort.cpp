#include "engine/QtSerialPort.h"

#include "common/Errors.h"

#include <QSerialPort>

#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace zelkon {

namespace {

constexpr const char* kCannotOpen = QT_TRANSLATE_NOOP("Messages", "Unable to open com port: %1 (%2)");
constexpr const char* kCannotSet = QT_TRANSLATE_NOOP("Messages", "Unable to set com state: %1 (%2)");
constexpr const char* kWriteFailed = QT_TRANSLATE_NOOP("Messages", "Operation failed: %1 (%2)");

using Clock = std::chrono::steady_clock;

// QSerialPort reports its own error kinds only; this is the errno that stands for one when the
// system's own number is no longer at hand.
int ErrnoOf(QSerialPort::SerialPortError error) {
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return ENOENT;
    case QSerialPort::PermissionError:
        return EACCES;
    case QSerialPort::OpenError:
        return EBUSY;
    case QSerialPort::UnsupportedOperationError:
        return EINVAL;
    case QSerialPort::NotOpenError:
        return EBADF;
    default:
        return EIO;
    }
}

int CurrentErrno(const QSerialPort& port) { return errno != 0 ? errno : ErrnoOf(port.error()); }

speed_t SpeedOf(int baudRate) {
    switch (baudRate) {
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    default:
        return B9600;
    }
}

// Puts the line settings on the open device in one step, with everything the printers need
// besides: no flow control of any kind, no parity checking or marking, no byte changed on the
// way in or out, reads that return at once, modem status lines ignored. QSerialPort's own setters
// would do part of this but keep the system's error number to themselves. A device that does not
// take a setting fails with errno set; what it reports afterwards is checked as well, since the
// system accepts a request when it can make any part of it.
bool ApplyLine(int fd, const PortConfig& config) {
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0)
        return false;
    const speed_t speed = SpeedOf(config.baudRate);
    if (::cfsetispeed(&tio, speed) != 0 || ::cfsetospeed(&tio, speed) != 0)
        return false;
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    tio.c_cflag |= (config.dataBits == 7 ? CS7 : CS8) | CLOCAL | CREAD;
    if (config.parity != Parity::None)
        tio.c_cflag |= PARENB | (config.parity == Parity::Odd ? PARODD : 0);
    if (config.stopBits == 2)
        tio.c_cflag |= CSTOPB;
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | INPCK | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL |
                                          IGNBRK | BRKINT);
    tio.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tio.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | ISIG | IEXTEN);
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::tcsetattr(fd, TCSANOW, &tio) != 0)
        return false;

    termios now{};
    if (::tcgetattr(fd, &now) != 0)
        return false;
    const tcflag_t checked = CSIZE | PARENB | CSTOPB | CRTSCTS | (config.parity != Parity::None ? PARODD : 0);
    if (::cfgetospeed(&now) != speed || (now.c_cflag & checked) != (tio.c_cflag & checked)) {
        errno = EINVAL;
        return false;
    }
    // DTR and RTS are held off. A line without modem control (a pseudo-terminal) has none to hold.
    int lines = TIOCM_DTR | TIOCM_RTS;
    ::ioctl(fd, TIOCMBIC, &lines);
    return true;
}

// Bytes still in the system's output queue of the device, 0 when it cannot tell.
int OutputQueue(int fd) {
    int pending = 0;
    return ::ioctl(fd, TIOCOUTQ, &pending) == 0 ? pending : 0;
}

} // namespace

QtSerialPort::QtSerialPort(std::string programFolder) : programFolder_(std::move(programFolder)) {}

QtSerialPort::~QtSerialPort() { Close(); }

bool QtSerialPort::IsOpen() const { return port_ && port_->isOpen(); }

void QtSerialPort::Open(const PortConfig& config) {
    Close();
    const std::string device = SerialDeviceOf(programFolder_, config.port);

    // QSerialPort keeps the system's error number to itself, so the device is first opened here
    // the way QSerialPort opens it, for the errno of an absent or refused device.
    errno = 0;
    const int probe = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (probe < 0)
        throw UserError(DeviceError(kCannotOpen, errno, device));
    ::close(probe);

    port_ = std::make_unique<QSerialPort>();
    port_->setPortName(QString::fromLocal8Bit(device.c_str()));
    port_->setReadBufferSize(1024);
    errno = 0;
    if (!port_->open(QIODevice::ReadWrite)) {
        // The device itself opened above. A permission error now is QSerialPort's lock file:
        // another program has the port. Anything else failed while QSerialPort put the line into
        // raw mode, which a device that is not a serial line (such as /dev/null) refuses.
        const bool locked = port_->error() == QSerialPort::PermissionError;
        const int error = locked ? EBUSY : CurrentErrno(*port_);
        port_.reset();
        throw UserError(DeviceError(locked ? kCannotOpen : kCannotSet, error, device));
    }

    errno = 0;
    if (!ApplyLine(port_->handle(), config)) {
        const int error = errno != 0 ? errno : EINVAL;
        Discard();
        throw UserError(DeviceError(kCannotSet, error, device));
    }
    device_ = device;
}

void QtSerialPort::Write(std::string_view bytes) {
    if (!IsOpen())
        throw UserError(DeviceError(kWriteFailed, EBADF, device_));
    errno = 0;
    const auto size = static_cast<qint64>(bytes.size());
    if (port_->write(bytes.data(), size) != size)
        throw UserError(DeviceError(kWriteFailed, CurrentErrno(*port_), device_));
    if (bytes.empty())
        return;
    // Start the write now, as far as the device takes bytes without waiting; the rest follows
    // from the event loop, or at the latest when the port is re-opened or closed.
    errno = 0;
    port_->waitForBytesWritten(0);
    const QSerialPort::SerialPortError error = port_->error();
    if (error == QSerialPort::WriteError || error == QSerialPort::ResourceError) {
        const int number = CurrentErrno(*port_);
        const std::string device = device_;
        Discard();
        throw UserError(DeviceError(kWriteFailed, number, device));
    }
    port_->clearError();
}

void QtSerialPort::Drain() {
    const int fd = port_->handle();
    const auto pending = static_cast<std::size_t>(port_->bytesToWrite()) + static_cast<std::size_t>(OutputQueue(fd));
    const Clock::time_point deadline = Clock::now() + WriteTimeout(pending);
    while (port_->bytesToWrite() > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return;
        if (!port_->waitForBytesWritten(static_cast<int>(left))) {
            const QSerialPort::SerialPortError error = port_->error();
            if (error != QSerialPort::TimeoutError && error != QSerialPort::NoError)
                return; // the device failed: what is left cannot go out
        }
    }
    // Bytes handed to the system may still be on their way out of the device.
    while (OutputQueue(fd) > 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

void QtSerialPort::Close() {
    if (!IsOpen()) {
        port_.reset();
        device_.clear();
        return;
    }
    Drain();
    Discard();
}

void QtSerialPort::Discard() {
    if (port_ && port_->isOpen())
        port_->close();
    port_.reset();
    device_.clear();
}

} // namespace zelkon
