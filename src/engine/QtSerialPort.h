#pragma once

#include "engine/Delivery.h"

#include <memory>
#include <string>

class QSerialPort;

namespace zelkon {

// The label printer's serial port on a QSerialPort. COM1 to COM8 are the device files that
// Ports.ini in the program folder names (SerialDeviceOf). Writes go out in the background while
// the event loop runs; a re-open or a close first lets a running write finish (bounded by its
// write time-out), so a job is never cut off. The port stays open until Close or the destructor.
class QtSerialPort : public SerialPort {
  public:
    explicit QtSerialPort(std::string programFolder);
    ~QtSerialPort() override;
    QtSerialPort(const QtSerialPort&) = delete;
    QtSerialPort& operator=(const QtSerialPort&) = delete;

    void Open(const PortConfig& config) override;
    void Write(std::string_view bytes) override;
    void Close() override;
    bool IsOpen() const override;

    // The device file of the port that is open, or "".
    const std::string& Device() const { return device_; }

  private:
    void Drain();
    void Discard();

    std::string programFolder_;
    std::string device_;
    std::unique_ptr<QSerialPort> port_;
};

} // namespace zelkon
