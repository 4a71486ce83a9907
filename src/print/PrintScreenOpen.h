#pragma once

#include "config/SettingsFiles.h"
#include "print/frm_Print.h"

#include <memory>

class QWidget;

namespace zelkon {

namespace data {
class TdmBarcode;
}
class DbPrintData;
class DeliveryDevices;
class QtMessages;

// What an open print screen works with: its data module, the database reads of the print rules,
// the delivery devices, and the lists the screen opens (stock search, stores, price levels).
class PrintScreenSession {
  public:
    // Throws the data layer's error when the data module cannot be created.
    PrintScreenSession(AppSettings& settings, QtMessages& messages);
    ~PrintScreenSession();
    PrintScreenSession(const PrintScreenSession&) = delete;
    PrintScreenSession& operator=(const PrintScreenSession&) = delete;

    data::TdmBarcode& Module() { return *module_; }
    PrintScreenServices Services();

  private:
    AppSettings& settings_;
    QtMessages& messages_;
    std::unique_ptr<data::TdmBarcode> module_;
    std::unique_ptr<DbPrintData> data_;
    std::unique_ptr<DeliveryDevices> devices_;
};

// The Print button of the main screen: opens the print screen modally over a session of its own.
// An error while the data module or the screen is created is shown and no screen opens. All the
// session made is gone when this returns (the serial port closed after its last job has left).
void OpenPrintScreen(QWidget* parent, AppSettings& settings, QtMessages& messages);

} // namespace zelkon
