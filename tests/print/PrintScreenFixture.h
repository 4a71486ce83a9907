#pragma once

// The print screen's fixture: the screen over print data in memory, a serial port and a raw queue
// that record what they are sent, and the format set in a temporary folder. The tests are grouped
// by theme in the files beside this one.
#include "config/IniFile.h"
#include "print/FakePrintData.h"
#include "print/frm_Print.h"
#include "shell/KeyboardConventions.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zelkon::testing {

struct RecordingPort : SerialPort {
    std::vector<PortConfig> opened;
    std::string written;
    bool open = false;
    void Open(const PortConfig& c) override {
        opened.push_back(c);
        open = true;
    }
    void Write(std::string_view bytes) override { written += bytes; }
    void Close() override { open = false; }
    bool IsOpen() const override { return open; }
};

struct RecordingQueue : RawPrintQueue {
    std::string sent;
    Result SendRaw(const std::string&, std::string_view bytes) override {
        sent += bytes;
        return {};
    }
};

class PrintScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        data.stores = {{"HQ", "Head Office", "", "KEDAI HQ", "L1"}, {"S02", "Branch", "", "KEDAI 2", "L2"}};
        StockItem kopi;
        kopi.pluCode = "1001";
        kopi.barcode = "9556001002347";
        kopi.alu = "A-1001";
        kopi.linkId = "L1001";
        kopi.description = "Kopi O";
        kopi.otherDescription = "Caf\xc3\xa9";
        data.items = {kopi};
        data.prices["L1001"] = {
            {"L1", *ParseCurrency("12.5"), std::nullopt, 1, 0, std::nullopt, std::nullopt, std::nullopt},
            {"L2", *ParseCurrency("13"), std::nullopt, 1, 0, std::nullopt, std::nullopt, std::nullopt}};
        data.units = {{"SN-1", "L1001", "HQ", "F"}, {"SN-2", "L1001", "HQ", "F"}};
        dir.Write("Barcode.Ini",
                  "[GENERAL]\r\nMODEL=OS214\r\nAMT_PICTURE=#,##0.00\r\nPRICE_TYPE=0\r\nDESC_TYPE=0\r\n"
                  "BARCODE_TYPE=1\r\nWEIGHT_PREFIX=21\r\nWEIGHT_LENGTH=5\r\n"
                  "[OS214]\r\nCOM_PORT=3\r\nBAUD_RATE=19200\r\nPARITY=E\r\nDATA_BITS=7\r\nSTOP_BITS=2\r\n"
                  "START_PRINT=L\r\nDESCRIPTION=Y\r\n1_DESCRIPTION=D\r\nBAREAN13=Y\r\n1_BAR_EAN13=T\r\n"
                  "PRICE=Y\r\n1_PRICE=P\r\nCURRENCY=RM\r\nQUANTITY=Q\r\nEND_PRINT=E\r\nSN=Y\r\n");
        settings = LoadAppSettings(dir.Path());
        settings.DefaultStore = "HQ";
        settings.PluPricePrice = "5";
        InstallKeyboardConventions(*qApp); // as the program's start does
    }

    std::unique_ptr<TfrmPrint> Open() {
        PrintScreenServices services{data, port, queue};
        services.priceLevels = [] {
            return std::vector<PriceLevelRow>{{"L1", "Retail", "Runcit"}, {"L2", "Member", "Ahli"}};
        };
        services.searchStock = [this](QWidget*, int) {
            opened.push_back("search");
            return chosenItem;
        };
        services.chooseStore = [this](QWidget*) {
            opened.push_back("store");
            return chosenStore;
        };
        services.openDocumentDialog = [this](QWidget*) { opened.push_back("document"); };
        services.openBatchDialog = [this](QWidget*) { opened.push_back("batch"); };
        auto screen = std::make_unique<TfrmPrint>(settings, services);
        screen->show();
        QApplication::setActiveWindow(screen.get());
        return screen;
    }

    static void TypeKey(TfrmPrint& f, const QString& key) {
        f.edtPlu->setFocus();
        f.edtPlu->setText(key);
        QTest::keyClick(f.edtPlu, Qt::Key_Return);
    }

    TempFolder dir;
    FakePrintData data;
    RecordingPort port;
    RecordingQueue queue;
    AppSettings settings;
    std::optional<std::string> chosenStore, chosenItem;
    std::vector<std::string> opened; // the lists and dialogs the screen opened, in order

    // Makes `model` the current model with the given fields switched on.
    void UseModel(const std::string& model, const std::vector<const char*>& fields) {
        IniFile ini(dir.File("Barcode.Ini"));
        ini.WriteString("GENERAL", "MODEL", model);
        for (const char* key : {"COM_PORT", "BAUD_RATE", "PARITY", "DATA_BITS", "STOP_BITS"})
            ini.WriteString(model, key, ini.ReadString("OS214", key, ""));
        for (const char* field : fields)
            ini.WriteString(model, field, "Y");
        settings.CurrentModel = model;
    }
};

// The control that has the focus, named for the tests: radio buttons by their group and caption,
// the page tabs by the page control.
inline std::string FocusName() {
    QWidget* w = QApplication::focusWidget();
    if (!w)
        return "<none>";
    if (auto* radio = qobject_cast<QRadioButton*>(w))
        return (radio->parentWidget()->objectName() + ":" + radio->text()).toStdString();
    if (qobject_cast<QTabBar*>(w))
        return w->parentWidget()->objectName().toStdString();
    return w->objectName().toStdString();
}

} // namespace zelkon::testing
