#pragma once

// The fixture of the program's end-to-end tests: the real screens on a demo program folder made by
// zelkon-label demo, its SQLite databases, and jobs that reach a socat pseudo-terminal and a
// private CUPS raw queue. The tests are grouped by theme in the files beside this one.
#include "batch/dlg_BatchLabel.h"
#include "batch/dlg_CallReceive.h"
#include "batch/dlg_SNEntry.h"
#include "config/IniFile.h"
#include "data/LookDlg.h"
#include "delivery/Devices.h"
#include "print/PrintScreenOpen.h"
#include "report/ReportPreview.h"
#include "shelf/DbShelfData.h"
#include "shelf/frm_PrintShelf.h"
#include "shell/CurrencyEdit.h"
#include "shell/Program.h"
#include "shell/QtMessages.h"
#include "shell/SingleInstance.h"
#include "shell/dlg_Password.h"
#include "shell/frm_Barcode.h"
#include "shell/frm_Setup.h"
#include "shell/frm_StartLoad.h"
#include "support/CommandOutput.h"
#include "support/MessageRecorder.h"
#include "support/ModalAnswer.h"
#include "support/ScreenChecks.h"
#include "support/TempFolder.h"
#include "support/ToolRun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace zelkon::testing {

inline std::string Amount(Currency c) {
    const std::int64_t magnitude = c.units < 0 ? -c.units : c.units;
    char text[40];
    std::snprintf(text, sizeof text, "%s%lld.%04lld", c.units < 0 ? "-" : "", static_cast<long long>(magnitude / 10000),
                  static_cast<long long>(magnitude % 10000));
    return text;
}

// The item as an item file of zelkon-label job; texts in double quotes keep their blanks.
inline std::string ItemFile(const LabelItem& i) {
    std::string file = "[LABEL]\r\n";
    const auto text = [&file](const char* key, const std::string& value) {
        file += std::string(key) + "=\"" + value + "\"\r\n";
    };
    text("pluCode", i.pluCode);
    text("company", i.company);
    text("pluText", i.pluText);
    text("barcodeText", i.barcodeText);
    text("aluText", i.aluText);
    text("serialNumber", i.serialNumber);
    text("description", i.description);
    text("description2", i.description2);
    text("otherDescription", i.otherDescription);
    text("shortDescription", i.shortDescription);
    text("scanCode", i.scanCode);
    text("department", i.department);
    text("unitOfMeasure", i.unitOfMeasure);
    text("expiryDate", i.expiryDate);
    text("category", i.category);
    text("group", i.group);
    text("brand", i.brand);
    text("attribute", i.attribute);
    text("size", i.size);
    text("documentDate", i.documentDate);
    text("supplier", i.supplier);
    text("weight", i.weight);
    file += "unitPrice=" + Amount(i.unitPrice) + "\r\n";
    file += "weightUnitPrice=" + Amount(i.weightUnitPrice) + "\r\n";
    file += "netPrice=" + Amount(i.netPrice) + "\r\n";
    file += "quantity=" + std::to_string(i.quantity) + "\r\n";
    file += std::string("scaleMode=") + (i.scaleMode ? "1" : "0") + "\r\n";
    return file;
}

class Program : public ::testing::Test {
  protected:
    void SetUp() override {
        const ToolRun demo = RunLabelTool({"--folder", dir.Path(), "demo", "--items", "40"}, dir.Path());
        ASSERT_EQ(demo.status, 0) << demo.err;
        // The demo's first model, CX200, on COM1: the test's pseudo-terminal.
        dir.Write("Ports.ini", "[PORTS]\r\nCOM1=" + testing::PtyDir() + "/line\r\n");
        ::setenv("CUPS_SERVER", (testing::CupsDir() + "/cups.sock").c_str(), 1);
    }

    IniFile FormatSet() const { return IniFile(dir.File("Barcode.Ini")); }

    // The job zelkon-label job builds for the item on the current model.
    std::string ToolJob(const LabelItem& item) const {
        const std::string file = dir.Write("item.ini", ItemFile(item));
        const ToolRun job = RunLabelTool({"--folder", dir.Path(), "job", "--item", file}, dir.Path());
        EXPECT_EQ(job.status, 0) << job.err;
        return job.out;
    }

    // Starts the program with `screens` and, once its main screen shows, acts on it (`onMain`) and
    // clicks Print. Each modal window that then comes goes to `onModal` until it says it is done;
    // closing the main screen then ends the program, which shows no message.
    void RunPrint(WorkingScreens screens, const std::function<bool(QWidget*)>& onModal,
                  const std::function<void(TfrmBarcode&)>& onMain = {}) {
        TfrmBarcode* main = nullptr;
        std::function<void(QWidget*)> handle = [&](QWidget* modal) {
            if (!onModal(modal)) {
                OnNextModal(handle, 1);
                return;
            }
            QTimer::singleShot(0, main->BitBtn3, &QPushButton::click);
        };
        std::function<void()> openPrint = [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* found = qobject_cast<TfrmBarcode*>(w); found && found->isVisible()) {
                    main = found;
                    if (onMain)
                        onMain(*main);
                    OnNextModal(handle);
                    QTest::mouseClick(main->BitBtn4, Qt::LeftButton);
                    return;
                }
            QTimer::singleShot(10, openPrint);
        };
        QTimer::singleShot(0, openPrint);
        MessageRecorder messages;
        EXPECT_EQ(RunProgram(*qApp, dir.Path(), messages, std::move(screens)), 0);
        EXPECT_TRUE(messages.shown.empty());
    }

    // Starts the program and, on its print screen, does what `act` does; then closes both screens.
    // A message box shown while the screen is created is answered, its text kept in `shownAtOpen`.
    // `onMain` acts on the main screen first, once it is shown, before Print is clicked.
    void RunPrintScreen(const std::function<void(TfrmPrint&)>& act, QString* shownAtOpen = nullptr,
                        const std::function<void(TfrmBarcode&)>& onMain = {}) {
        QtMessages boxes;
        WorkingScreens screens;
        screens.print = [&boxes](QWidget* parent, AppSettings& s) { OpenPrintScreen(parent, s, boxes); };
        bool acted = false;
        RunPrint(
            std::move(screens),
            [&](QWidget* modal) {
                if (auto* box = qobject_cast<QMessageBox*>(modal); box && shownAtOpen) {
                    *shownAtOpen = box->text();
                    box->button(QMessageBox::Ok)->click();
                    return false;
                }
                if (auto* screen = qobject_cast<TfrmPrint*>(modal)) {
                    QApplication::setActiveWindow(screen);
                    act(*screen);
                    acted = true;
                    screen->BitBtn2->click();
                } else if (modal) {
                    modal->close();
                }
                return true;
            },
            onMain);
        EXPECT_TRUE(acted) << "the print screen did not open";
    }

    static void TypeKey(TfrmPrint& f, const QString& key) {
        f.edtPlu->setFocus();
        f.edtPlu->setText(key);
        QTest::keyClick(f.edtPlu, Qt::Key_Return);
    }

    TempFolder dir;
};

} // namespace zelkon::testing

namespace zelkon {
// The names the program tests use from their fixtures.
using testing::AnswerNextMessageBox;
using testing::MessageRecorder;
using testing::OnNextModal;
using testing::PrinterEnd;
using testing::Program;
using testing::RunLabelTool;
using testing::TempFolder;
using testing::ToolRun;
} // namespace zelkon
