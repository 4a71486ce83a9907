#pragma once

#include "engine/CupsPrintQueue.h"
#include "engine/QtSerialPort.h"

#include <memory>
#include <string>

class QCoreApplication;

namespace zelkon {

// The delivery devices of a process without screens: the serial port, open between jobs and
// closed (letting a running write finish) when this object ends, and the CUPS sender for the
// client's default server. QSerialPort needs Qt's application object; one is made for the life of
// this object when the process has none.
class DeliveryDevices {
  public:
    explicit DeliveryDevices(const std::string& programFolder);
    ~DeliveryDevices();
    DeliveryDevices(const DeliveryDevices&) = delete;
    DeliveryDevices& operator=(const DeliveryDevices&) = delete;

    SerialPort& Port() { return *port_; }
    RawPrintQueue& Queue() { return queue_; }

  private:
    std::unique_ptr<QCoreApplication> application_;
    std::unique_ptr<QtSerialPort> port_;
    CupsPrintQueue queue_;
};

} // namespace zelkon
