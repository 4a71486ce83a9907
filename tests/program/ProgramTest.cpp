// The program end to end: the real screens on a demo program folder made by zelkon-label demo,
// its SQLite databases, and jobs that reach a socat pseudo-terminal and a private CUPS raw queue.
#include "shell/Program.h"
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

namespace zelkon {
namespace {

using testing::AnswerNextMessageBox;
using testing::MessageRecorder;
using testing::OnNextModal;
using testing::PrinterEnd;
using testing::RunLabelTool;
using testing::TempFolder;
using testing::ToolRun;

std::string Amount(Currency c) {
    const std::int64_t magnitude = c.units < 0 ? -c.units : c.units;
    char text[40];
    std::snprintf(text, sizeof text, "%s%lld.%04lld", c.units < 0 ? "-" : "", static_cast<long long>(magnitude / 10000),
                  static_cast<long long>(magnitude % 10000));
    return text;
}

// The item as an item file of zelkon-label job; texts in double quotes keep their blanks.
std::string ItemFile(const LabelItem& i) {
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

TEST_F(Program, ScanEnterEnterSendsTheToolsJobToTheSerialPort) {
    PrinterEnd printer(testing::PtyDir() + "/printer");
    printer.Start();
    LabelItem printed;
    RunPrintScreen([&](TfrmPrint& f) {
        EXPECT_TRUE(f.windowTitle().endsWith(" - COM1 9600 N 8 1")) << f.windowTitle().toStdString();
        TypeKey(f, "100002");
        EXPECT_EQ(f.edtDesc->text().toStdString(),
                  "P\xc3\xa2t\xc3\xa9 de Campagne Classique 500"); // 1ST_DESCRIPTION=30
        EXPECT_TRUE(f.SedtQty->hasFocus());
        f.SedtQty->setValue(3);
        printed = f.Model().item;
        printed.quantity = 3; // the screen reads its controls when Enter prints
        QTest::keyClick(f.SedtQty, Qt::Key_Return);
        EXPECT_EQ(f.edtPlu->text(), "");
        EXPECT_TRUE(f.edtPlu->hasFocus());
    });
    const std::string job = ToolJob(printed);
    ASSERT_FALSE(job.empty());
    EXPECT_NE(job.find("P\xe2t\xe9 de Campagne"), std::string::npos) << "Windows-1252 on the label";
    EXPECT_EQ(printer.WaitFor(job.size()), job);
    EXPECT_EQ(dir.Read("Log/Temp/Barcode.Txt"), job + "\r\n");
}

// A new format set made on the main screen, taken by leaving the list, is the one the print screen
// prints with: its queue and its description length, not the default set's.
TEST_F(Program, NewFormatSetSavedAndLeftIsThePrintScreensFormat) {
    RunPrintScreen(
        [&](TfrmPrint& f) {
            EXPECT_TRUE(f.windowTitle().endsWith(" - shelfq")) << f.windowTitle().toStdString();
            TypeKey(f, "100002");
            EXPECT_EQ(f.edtDesc->text().toStdString(), "P\xc3\xa2t\xc3\xa9 de Ca"); // 1ST_DESCRIPTION=10
        },
        nullptr,
        [&](TfrmBarcode& main) {
            QApplication::setActiveWindow(&main);
            main.CBoxReport->setFocus();
            QTest::mouseClick(main.SBtnNew, Qt::LeftButton);
            QTest::keyClicks(main.edtReport, "Shelf A");
            QTest::mouseClick(main.SBtnSave, Qt::LeftButton);
            ASSERT_EQ(dir.Read("Barcode 1.ini"), dir.Read("Barcode.Ini"));
            IniFile shelfA(dir.File("Barcode 1.ini"));
            shelfA.WriteString("CX200", "PRINTER_DRIVER", "shelfq");
            shelfA.WriteString("CX200", "1ST_DESCRIPTION", "10");
            QTest::keyClick(main.CBoxReport, Qt::Key_Tab);
        });
    EXPECT_EQ(IniFile(dir.File("Report.ini")).ReadString("BARCODE", "1", ""), "Shelf A");
    EXPECT_EQ(IniFile(dir.File("Barcode 1.ini")).ReadString("GENERAL", "MODEL", ""), "CX200");
    EXPECT_EQ(FormatSet().ReadString("CX200", "PRINTER_DRIVER", "<none>"), "<none>");
}

TEST_F(Program, ScanEnterEnterSendsTheToolsJobToTheRawQueue) {
    const std::string output = testing::CreateRawQueue(testing::CupsDir(), "program");
    FormatSet().WriteString("CX200", "PRINTER_DRIVER", "program");
    LabelItem printed;
    RunPrintScreen([&](TfrmPrint& f) {
        EXPECT_TRUE(f.windowTitle().endsWith(" - program")) << f.windowTitle().toStdString();
        TypeKey(f, "100003");
        printed = f.Model().item;
        QTest::keyClick(f.SedtQty, Qt::Key_Return);
    });
    const std::string job = ToolJob(printed);
    ASSERT_FALSE(job.empty());
    const auto jobs = testing::FinishedJobs(testing::CupsDir() + "/cups.sock", "program");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].first, "Print job");
    EXPECT_EQ(testing::ReadFile(output), job);
}

TEST_F(Program, StockSearchListOverTheDatabase) {
    RunPrintScreen([&](TfrmPrint& f) {
        OnNextModal([](QWidget* modal) {
            auto* list = qobject_cast<data::TfrmLookupDlg*>(modal);
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->windowTitle(), "Trimming Search Record");
            list->edtSearchChr->setText("100004");
            QTest::keyClick(list->edtSearchChr, Qt::Key_Return);
            QTest::keyClick(list->edtSearchChr, Qt::Key_Return); // Enter twice takes the first row
        });
        f.LookupComboDg1->click();
        EXPECT_EQ(f.edtPlu->text(), "100004");
        EXPECT_EQ(f.edtDesc->text().toStdString(), "Caf\xc3\xa9 Latte Asli 6 x 1L");
        OnNextModal([](QWidget* modal) {
            if (modal)
                modal->close(); // cancelled: the fields are emptied
        });
        f.LookupComboDg1->click();
        EXPECT_EQ(f.edtPlu->text(), "");
        EXPECT_EQ(f.edtDesc->text(), "");
    });
}

TEST_F(Program, StoreChangeFromTheStoreList) {
    RunPrintScreen([&](TfrmPrint& f) {
        const QString before = f.DBEdit1->text();
        EXPECT_FALSE(before.isEmpty());
        TypeKey(f, "100001");
        OnNextModal([](QWidget* modal) {
            auto* list = qobject_cast<data::TfrmLookupDlg*>(modal);
            ASSERT_NE(list, nullptr);
            list->grdLookup->setFocus();
            list->grdLookup->selectRow(1);
            QTest::keyClick(list->grdLookup, Qt::Key_Return);
        });
        f.wwDBLookupComboDlg1->click();
        EXPECT_NE(f.DBEdit1->text(), before);
        EXPECT_EQ(f.wwDBLookupCombo13->currentData().toString(), f.DBEdit3->text().trimmed());
        EXPECT_EQ(f.edtPlu->text(), "");
        EXPECT_EQ(f.focusWidget(), f.edtPlu);
    });
}

TEST_F(Program, WeightEntryOnAScaleLabel) {
    FormatSet().WriteString("CX200", "WITH_SCALE", "Y");
    RunPrintScreen([&](TfrmPrint& f) {
        EXPECT_TRUE(f.GroupBox1->isVisible());
        TypeKey(f, "100001");
        ASSERT_TRUE(f.edtWeight->hasFocus());
        const QString unitPrice = f.CedtPrice->text();
        f.edtWeight->setText("210.500"); // 0.5 kg
        QTest::keyClick(f.edtWeight, Qt::Key_Return);
        EXPECT_EQ(f.CedtWPrice->text(), unitPrice);
        EXPECT_EQ(f.edtWeight->text(), "0.5");
        EXPECT_TRUE(f.edtBar->text().endsWith(QString("%1").arg(f.CedtPrice->text().remove('.').remove(','), 5, '0')))
            << f.edtBar->text().toStdString();
    });
}

TEST_F(Program, SerialNumberPickListsTheStoresFreeUnits) {
    FormatSet().WriteString("GENERAL", "BARCODE_TYPE", "3");
    RunPrintScreen([&](TfrmPrint& f) {
        // An item with free units in the current store.
        const std::string store = f.Model().CurrentStoreCode;
        std::string key;
        std::vector<std::string> free;
        PrintData& data = f.Services().data;
        for (int plu = 100000; plu < 100040 && free.empty(); ++plu) {
            key = std::to_string(plu);
            if (const auto item = data.FindItem(KeyField::PluCode, key))
                free = data.FreeSerialNumbers(item->linkId, store);
        }
        ASSERT_FALSE(free.empty()) << "no demo item has free units in store " << store;
        OnNextModal([&free](QWidget* modal) {
            auto* dialog = qobject_cast<TdlgSNEntry*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(static_cast<std::size_t>(dialog->wwDBGrid1->count()), free.size());
            dialog->wwDBGrid1->setCurrentRow(dialog->wwDBGrid1->count() - 1);
            QTest::keyClick(dialog->wwDBGrid1, Qt::Key_Return);
        });
        TypeKey(f, QString::fromStdString(key));
        EXPECT_EQ(f.edtBar->text().toStdString(), free.back());
        EXPECT_EQ(f.edtSNText->text().toStdString(), free.back());
    });
}

// What a batch run from the real print screen showed.
struct BatchRunSeen {
    bool opened = false;
    int rows = 0;
    QStringList boxes; // the message boxes over the dialog, in order
    QString progress;  // "# Print : " when the run has ended
};

// On the print screen: Alt+B opens the batch dialog, which searches the PLU range, ticks every
// row and prints it `quantity` times each; the message boxes that come are answered with OK.
BatchRunSeen RunBatch(TfrmPrint& f, const QString& from, const QString& to, int quantity) {
    BatchRunSeen seen;
    // The shortcut's click comes through the event loop: act once the dialog is up.
    int tries = 0;
    std::function<void()> onBatch = [&] {
        auto* batch = qobject_cast<TdlgBatchLabel*>(QApplication::activeModalWidget());
        if (!batch) {
            if (++tries < 500)
                QTimer::singleShot(10, onBatch);
            return;
        }
        seen.opened = true;
        EXPECT_TRUE(f.Model().DialogDriven);
        QTest::mouseClick(batch->cbPluOnly, Qt::LeftButton);
        batch->LookupComboDg1->setText(from);
        batch->LookupComboDg2->setText(to);
        QTest::mouseClick(batch->BitBtn1, Qt::LeftButton);
        seen.rows = batch->rows->rowCount();
        QTest::mouseClick(batch->BitBtn3, Qt::LeftButton);
        batch->SpinEdit1->setValue(quantity);
        // The dialog is modal itself: answer the message boxes that come over it.
        const testing::MessageBoxes boxes;
        QTest::mouseClick(batch->BitBtn6, Qt::LeftButton);
        seen.progress = batch->Label15->text();
        QTest::mouseClick(batch->BitBtn2, Qt::LeftButton);
        seen.boxes = boxes.Texts();
    };
    QTimer::singleShot(0, onBatch);
    QTest::keyClick(f.edtPlu, Qt::Key_B, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return seen.opened && !QApplication::activeModalWidget()->inherits("zelkon::TdlgBatchLabel"); }, 10000));
    EXPECT_FALSE(f.Model().DialogDriven);
    return seen;
}

// A batch run from the real print screen: "&Batch" (Alt+B) opens the dialog, a PLU range is
// searched, ticked and printed twice each; the bytes that reach the serial line are the jobs of
// zelkon-label batch for the same range.
TEST_F(Program, BatchFromThePrintScreenSendsTheToolsBatchJobs) {
    const ToolRun expected = RunLabelTool(
        {"--folder", dir.Path(), "batch", "--plu", "100002:100005", "--qty", "2", "--dry-run"}, dir.Path());
    ASSERT_EQ(expected.status, 0) << expected.err;
    ASSERT_FALSE(expected.out.empty());
    PrinterEnd printer(testing::PtyDir() + "/printer");
    printer.Start();
    BatchRunSeen seen;
    RunPrintScreen([&](TfrmPrint& f) { seen = RunBatch(f, "100002", "100005", 2); });
    EXPECT_TRUE(seen.opened) << "Alt+B did not open the batch dialog";
    EXPECT_EQ(seen.rows, 4);
    EXPECT_EQ(seen.boxes, QStringList{"Print Completed."});
    EXPECT_EQ(seen.progress, "# Print : 4/4");
    EXPECT_EQ(printer.WaitFor(expected.out.size()), expected.out);
}

// With the serial number as the code for scanning, each free unit of a found item is a row, and
// its labels carry the unit's number: the same jobs as zelkon-label batch in that mode.
TEST_F(Program, BatchInSerialNumberModePrintsEachFreeUnit) {
    FormatSet().WriteString("GENERAL", "BARCODE_TYPE", "3");
    const ToolRun expected = RunLabelTool(
        {"--folder", dir.Path(), "batch", "--plu", "100003:100004", "--qty", "2", "--dry-run"}, dir.Path());
    ASSERT_EQ(expected.status, 0) << expected.err;
    ASSERT_NE(expected.out.find("SN000000004-01"), std::string::npos) << "a free unit's number on its label";
    PrinterEnd printer(testing::PtyDir() + "/printer");
    printer.Start();
    BatchRunSeen seen;
    RunPrintScreen([&](TfrmPrint& f) { seen = RunBatch(f, "100003", "100004", 2); });
    EXPECT_EQ(seen.rows, 3) << "the item's three free units (two in HQ, one in KL01); the sold one is left out";
    EXPECT_EQ(seen.boxes, QStringList{"Print Completed."});
    EXPECT_EQ(seen.progress, "# Print : 3/3");
    EXPECT_EQ(printer.WaitFor(expected.out.size()), expected.out);
}

// A printer that cannot be reached ends the run after the first row, with the port's own message
// and without "Print Completed.".
TEST_F(Program, BatchRunEndsWhenThePrinterCannotBeOpened) {
    dir.Write("Ports.ini", "[PORTS]\r\nCOM1=" + dir.Path() + "/no-such-line\r\n");
    BatchRunSeen seen;
    RunPrintScreen([&](TfrmPrint& f) { seen = RunBatch(f, "100002", "100005", 1); });
    EXPECT_TRUE(seen.opened);
    ASSERT_EQ(seen.boxes.size(), 1) << seen.boxes.join(" | ").toStdString();
    EXPECT_TRUE(seen.boxes[0].startsWith("Unable to open com port: 2")) << seen.boxes[0].toStdString();
    EXPECT_EQ(seen.progress, "# Print : 1/4");
}

// A document run from the real print screen: F6 ("Retrieve Document") opens the dialog on the
// print screen's store, the days are widened to the demo's documents, and Print sends what
// zelkon-label documents --dry-run writes for the same days; then the printed lines' quantities
// are cleared, so a second run has nothing to print. The demo's lines whose item is hidden are
// named, by the tool and by the dialog alike, and left for a later run.
TEST_F(Program, DocumentsFromThePrintScreenSendTheToolsJobsAndClearWhatWasPrinted) {
    FormatSet().WriteString("GENERAL", "UN_TICK_PRINT_LABEL", "1");
    FormatSet().WriteString("GENERAL", "SET_LABEL_QTY_ZERO", "1");
    const QDate from = QDate::currentDate().addDays(-60);
    const std::vector<std::string> listing{"--folder",
                                           dir.Path(),
                                           "documents",
                                           "--kind",
                                           "receiving",
                                           "--from",
                                           from.toString("dd/MM/yyyy").toStdString()};
    std::vector<std::string> dryRun = listing;
    dryRun.insert(dryRun.end(), {"--print", "--dry-run"});
    const ToolRun expected = RunLabelTool(dryRun, dir.Path());
    ASSERT_EQ(expected.status, 1) << expected.err;
    ASSERT_EQ(expected.err.rfind("These marked lines were not printed and were left as they were:\n", 0), 0u)
        << expected.err;
    ASSERT_FALSE(expected.out.empty());
    const ToolRun before = RunLabelTool(listing, dir.Path());
    ASSERT_NE(before.out.find("\tT\n"), std::string::npos) << "a marked document";

    PrinterEnd printer(testing::PtyDir() + "/printer");
    printer.Start();
    bool opened = false;
    QString title;
    QStringList boxes;
    RunPrintScreen([&](TfrmPrint& f) {
        int tries = 0;
        std::function<void()> onDialog = [&] {
            auto* dialog = qobject_cast<TdlgCallReceive*>(QApplication::activeModalWidget());
            if (!dialog) {
                if (++tries < 500)
                    QTimer::singleShot(10, onDialog);
                return;
            }
            opened = true;
            title = dialog->windowTitle();
            EXPECT_TRUE(f.Model().DialogDriven);
            dialog->wwDBDateTimePicker1->setDate(from);
            QTest::mouseClick(dialog->BitBtn7, Qt::LeftButton);
            QTimer answer;
            QObject::connect(&answer, &QTimer::timeout, [&boxes] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    boxes.push_back(box->text());
                    box->button(QMessageBox::Ok)->click();
                }
            });
            answer.start(10);
            QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
            QTest::mouseClick(dialog->BitBtn2, Qt::LeftButton);
        };
        QTimer::singleShot(0, onDialog);
        QTest::keyClick(f.edtPlu, Qt::Key_F6);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return opened && !QApplication::activeModalWidget()->inherits("zelkon::TdlgCallReceive"); }, 20000));
        EXPECT_FALSE(f.Model().DialogDriven);
    });
    EXPECT_TRUE(opened) << "F6 did not open the document dialog";
    EXPECT_EQ(title, "Retrieve Document For Label Printing [Ibu Pejabat Kuala Lumpur]");
    EXPECT_EQ(boxes, QStringList{QString::fromStdString(expected.err).chopped(1)});
    EXPECT_EQ(printer.WaitFor(expected.out.size()), expected.out);

    const ToolRun again = RunLabelTool(dryRun, dir.Path());
    EXPECT_EQ(again.out, "") << "printed once";
    EXPECT_EQ(again.err, expected.err) << "the skipped lines are left as they were";
}

// In the shelf tag mode Print opens the shelf tag screen over the demo's databases: Refresh lists
// the active items with their prices, Print opens the dialog of the chosen layout, and its
// Preview shows the tags of the demo's template in the preview window.
TEST_F(Program, ShelfModePrintOpensTheShelfTagScreenAndPreviewsTheTags) {
    FormatSet().WriteString("GENERAL", "MODEL", "SHELF");
    bool opened = false, previewed = false;
    int listed = 0;
    std::string pluList;
    std::vector<std::array<std::string, 3>> rowsShown; // short description, price, barcode
    std::string dialogName;
    WorkingScreens screens;
    screens.shelf = [](QWidget* parent, AppSettings& s) { OpenShelfScreen(parent, s); };
    const auto onScreen = [&](QWidget* modal) {
        auto* shelf = qobject_cast<TfrmPrintShelf*>(modal);
        if (shelf) {
            opened = true;
            // The PLU range's list of the active items.
            shelf->CheckBox1->click();
            OnNextModal([&](QWidget* list) {
                pluList = list && list != shelf ? list->windowTitle().toStdString() : "";
                if (list)
                    list->close();
            });
            shelf->LookupComboDg2Button->click();
            shelf->CheckBox1->click();
            shelf->BitBtn1->click();
            shelf->FinishLoading();
            listed = shelf->rows->rowCount();
            // The second row unticked; the first, third and fourth are the first tags.
            shelf->rows->setData(shelf->rows->index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
            for (int row : {0, 1, 2, 3})
                rowsShown.push_back({shelf->rows->index(row, 1).data().toString().toStdString(),
                                     shelf->rows->index(row, 2).data().toString().toStdString(),
                                     shelf->rows->index(row, 3).data().toString().toStdString()});
            OnNextModal([&](QWidget* dialog) {
                auto* report = qobject_cast<TdlgReport*>(dialog);
                ASSERT_NE(report, nullptr);
                dialogName = report->objectName().toStdString();
                OnNextModal([&](QWidget* window) {
                    auto* preview = qobject_cast<report::ReportPreview*>(window);
                    previewed = preview && preview->ShownPage() != nullptr;
                    if (preview) {
                        preview->ExportTo(QString::fromStdString(dir.File("tags.pdf")));
                        preview->ExportTo(QString::fromStdString(dir.File("tags.png")));
                    }
                    if (window)
                        window->close();
                });
                report->BitBtn1->click();
                report->close();
            });
            shelf->BitBtn6->click();
            shelf->close();
        } else if (modal) {
            modal->close();
        }
        return true;
    };
    RunPrint(std::move(screens), onScreen);
    EXPECT_TRUE(opened) << "Print did not open the shelf tag screen";
    EXPECT_EQ(pluList, "Trimming Search Record");
    EXPECT_GT(listed, 30) << "the demo's active items";
    EXPECT_EQ(dialogName, "TdlgPrintShelf02");
    EXPECT_TRUE(previewed) << "the preview window did not show the first page";

    // The exported tags: the ticked items' descriptions in the list's order with their prices split
    // for the tag, and their barcodes readable; the unticked item's is not among them.
    ASSERT_EQ(rowsShown.size(), 4u);
    const std::string text = testing::CommandOutput("pdftotext -layout '" + dir.File("tags.pdf") + "' -");
    std::size_t at = 0;
    for (int row : {0, 2, 3}) {
        const std::size_t found = text.find(rowsShown[static_cast<std::size_t>(row)][0], at);
        ASSERT_NE(found, std::string::npos) << rowsShown[static_cast<std::size_t>(row)][0] << "\n" << text;
        at = found + 1;
        const std::string& price = rowsShown[static_cast<std::size_t>(row)][1];
        const std::string whole = price.substr(0, price.find('.')), cents = price.substr(price.find('.'));
        EXPECT_NE(text.find(whole), std::string::npos) << price;
        EXPECT_NE(text.find(cents), std::string::npos) << price;
    }
    const std::string codes = testing::CommandOutput("zbarimg --quiet '" + dir.File("tags.png") + "' 2>/dev/null");
    for (int row : {0, 2, 3})
        EXPECT_NE(codes.find("EAN-13:" + rowsShown[static_cast<std::size_t>(row)][2]), std::string::npos) << codes;
    EXPECT_EQ(codes.find("EAN-13:" + rowsShown[1][2]), std::string::npos) << "the unticked item has no tag";
}

TEST_F(Program, PrintScreenAndItsMessagesInMalay) {
    QTranslator malay;
    ASSERT_TRUE(malay.load(QString(ZELKON_LANGUAGE_DIR) + "/zelkon_ms.qm"));
    QApplication::installTranslator(&malay);
    FormatSet().WriteString("CX200", "WITH_SCALE", "Y");
    RunPrintScreen([&](TfrmPrint& f) {
        EXPECT_EQ(f.Label1->text(), "Cari Ikut Kod Plu");
        EXPECT_EQ(f.Label13->text(), "Harga Seunit");
        EXPECT_EQ(f.BitBtn3->text(), "&Dokumen");
        TypeKey(f, "100001");
        f.edtWeight->setText("99");
        QString shown;
        AnswerNextMessageBox(&shown);
        QTest::keyClick(f.edtWeight, Qt::Key_Return);
        EXPECT_EQ(shown, "Input Tidak Sah !\nFormat input berat tidak betul.");
    });
    QApplication::removeTranslator(&malay);
}

// A copy of the program that the same user runs on the machine holds its guard in the user's
// runtime folder; every test has a runtime folder of its own and starts the program beside it.
TEST_F(Program, StartsBesideACopyOfTheProgramRunningOnTheMachine) {
    const char* own = std::getenv("XDG_RUNTIME_DIR");
    const char* user = std::getenv("ZELKON_TEST_USER_RUNTIME_DIR");
    ASSERT_TRUE(own && user);
    const std::string testFolder = own;
    ::setenv("XDG_RUNTIME_DIR", user, 1);
    SingleInstanceGuard copyOnTheMachine(SingleInstanceName); // taken here, or held by a copy that runs
    ::setenv("XDG_RUNTIME_DIR", testFolder.c_str(), 1);
    EXPECT_NE(copyOnTheMachine.GetState(), SingleInstanceGuard::State::Unavailable);
    RunPrintScreen([](TfrmPrint& f) { EXPECT_TRUE(f.isVisible()); }); // no "Program Already Running !"
}

// Every window of the program, in English and in Malay, with every field of the label and scale
// input shown: each text can be read whole and each underlined letter works.
TEST_F(Program, EveryWindowIsReadableWithWorkingAcceleratorsInBothLanguages) {
    IniFile formatSet = FormatSet();
    for (const char* field :
         {"PLUCODE_TEXT", "BARCODE_TEXT", "ALU_TEXT", "SN",         "DESCRIPTION", "DESCRIPTION_2", "ODESCRIPTION",
          "SDESCRIPTION", "BAREAN13",     "PRICE",    "DEPARTMENT", "STOCK_PACK",  "EXPIRE",        "CATEGORY",
          "GROUP",        "BRAND",        "COLOR",    "SIZE",       "SUPPLIER",    "DOCUMENT_DATE"})
        formatSet.WriteString("CX200", field, "Y");
    formatSet.WriteString("CX200", "WITH_SCALE", "Y");
    for (const std::string language : {"en", "ms"}) {
        SCOPED_TRACE(language);
        QTranslator malay;
        if (language == "ms") {
            ASSERT_TRUE(malay.load(QString(ZELKON_LANGUAGE_DIR) + "/zelkon_ms.qm"));
            QApplication::installTranslator(&malay);
        }
        std::vector<std::string> problems;
        const auto check = [&](QWidget* window, const std::string& name) {
            QApplication::processEvents();
            for (const std::string& p : testing::UnreadableTexts(window))
                problems.push_back(name + ": cut " + p);
            for (const std::string& p : testing::BrokenAccelerators(window))
                problems.push_back(name + ": accelerator " + p);
            for (const std::string& p : testing::ControlsOverFrames(window))
                problems.push_back(name + ": over a frame " + p);
        };
        const auto checkList = [&](QComboBox* box, const std::string& name) {
            ASSERT_GT(box->count(), 0) << name;
            box->showPopup();
            QApplication::processEvents();
            check(box->view()->window(), name);
            for (const std::string& p : testing::ColumnsBeyondTheList(box))
                problems.push_back(name + ": beyond the list " + p);
            box->hidePopup();
        };
        {
            TfrmStartLoad splash;
            splash.show();
            check(&splash, "splash");
            TdlgPassword password;
            password.show();
            check(&password, "password");
            TdlgSNEntry serialNumbers({"SN-0001", "SN-0002"});
            serialNumbers.show();
            check(&serialNumbers, "serial numbers");
        }
        {
            AppSettings settings = LoadAppSettings(dir.Path());
            // The print queue choice with queues, then without any.
            const std::vector<std::vector<std::string>> queueLists{{"Label-Room", "Shelf_Office"}, {}};
            std::size_t listing = 0;
            TfrmSetup setup(settings, {[&] { return queueLists[listing++ % queueLists.size()]; }});
            setup.show();
            for (int page = 0; page < setup.PageControl1->count(); ++page) {
                setup.PageControl1->setCurrentIndex(page);
                check(&setup, "setup screen, page " + setup.PageControl1->tabText(page).toStdString());
            }
            setup.Edit1->setText(TfrmSetup::AccessCode);
            setup.PageControl1->setCurrentWidget(setup.TabSheet4);
            setup.BitBtn3->click();
            check(&setup, "setup screen, unlocked");
            for (const char* name : {"print queues", "no print queues"}) {
                OnNextModal([&](QWidget* modal) {
                    ASSERT_NE(modal, nullptr);
                    check(modal, name);
                    modal->close();
                });
                setup.ComboEdit2Button->click();
            }
        }
        {
            AppSettings settings = LoadAppSettings(dir.Path());
            DbShelfData shelfData(dir.Path());
            TfrmPrintShelf shelf(settings, shelfData);
            shelf.show();
            shelf.BitBtn1->click();
            shelf.FinishLoading();
            check(&shelf, "shelf tag screen");
            report::TableSource records({"M_PLULINKID"}, {{"L1"}});
            TdlgPrintShelf01 reporting(settings, records);
            reporting.show();
            check(&reporting, "shelf tag report dialog");
            if (language == "ms") {
                EXPECT_EQ(shelf.windowTitle().toStdString(), "Cetak Tag Rak");
            }
        }
        RunPrintScreen([&](TfrmPrint& f) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* main = qobject_cast<TfrmBarcode*>(w))
                    check(main, "main screen");
            TypeKey(f, "100002");
            for (int page = 0; page < f.PageControl1->count(); ++page) {
                f.PageControl1->setCurrentIndex(page);
                check(&f, "print screen, page " + f.PageControl1->tabText(page).toStdString());
            }
            checkList(f.wwDBLookupCombo13, "print price levels");
            checkList(f.edtSupplier, "suppliers");
            for (QToolButton* list : {f.wwDBLookupComboDlg1, f.LookupComboDg1}) {
                OnNextModal([&](QWidget* modal) {
                    ASSERT_NE(modal, nullptr);
                    check(modal, modal->windowTitle().toStdString());
                    modal->close();
                });
                list->click();
            }
            OnNextModal([&](QWidget* modal) {
                auto* batch = qobject_cast<TdlgBatchLabel*>(modal);
                ASSERT_NE(batch, nullptr);
                batch->BitBtn1->click();
                if (language == "ms") {
                    EXPECT_EQ(batch->windowTitle().toStdString(), "Kriteria Tapisan Untuk Cetakan Label Berkelompok");
                    EXPECT_TRUE(batch->Label14->text().startsWith("# Rekod : "))
                        << batch->Label14->text().toStdString();
                    EXPECT_EQ(batch->rows->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(),
                              "Harga Seunit");
                }
                check(batch, "batch");
                batch->cbPluOnly->click();
                bool pluListShown = false;
                OnNextModal([&](QWidget* list) {
                    ASSERT_NE(list, nullptr);
                    pluListShown = list != batch;
                    check(list, "batch PLU list");
                    list->close();
                });
                batch->LookupComboDg1Button->click();
                EXPECT_TRUE(pluListShown) << "the PLU list did not open";
                batch->ComboBox1->setCurrentIndex(2);
                check(batch, "batch by shelf");
                checkList(batch->wwDBLookupCombo4, "batch brands");
                batch->BitBtn2->click();
            });
            f.BitBtn4->click();
            OnNextModal([&](QWidget* modal) {
                auto* documents = qobject_cast<TdlgCallReceive*>(modal);
                ASSERT_NE(documents, nullptr);
                documents->wwDBDateTimePicker1->setDate(QDate::currentDate().addDays(-60));
                documents->BitBtn7->click();
                if (language == "ms") {
                    EXPECT_EQ(documents->windowTitle().toStdString(),
                              "Dapatkan Dokumen Untuk Cetakan Label [Ibu Pejabat Kuala Lumpur]");
                    EXPECT_EQ(documents->wwDBGrid1->model()->headerData(5, Qt::Horizontal).toString().toStdString(),
                              "Cetak Label");
                }
                check(documents, "documents, receiving");
                documents->ComboBox1->setCurrentIndex(1);
                check(documents, "documents, transfer");
                checkList(documents->ComboBox1, "document kinds");
                documents->BitBtn2->click();
            });
            f.BitBtn3->click();
        });
        std::string all;
        for (const std::string& p : problems)
            all += "\n  " + p;
        EXPECT_TRUE(problems.empty()) << all;
        QApplication::removeTranslator(&malay);
    }
}

// Setup from the main screen: the printer choice lists the queues of the CUPS server, and OK
// stores the queue picked as the current model's printer.
TEST_F(Program, SetupOffersTheServersPrintQueues) {
    testing::CreateRawQueue(testing::CupsDir(), "setup-choice");
    WorkingScreens screens;
    screens.setup = [](QWidget* parent, AppSettings& settings) { OpenSetupScreen(parent, settings); };
    TfrmBarcode main(dir.Path(), screens);
    QString caption;
    bool listed = false;
    OnNextModal([&](QWidget* modal) {
        auto* setup = qobject_cast<TfrmSetup*>(modal);
        ASSERT_NE(setup, nullptr);
        caption = setup->windowTitle();
        OnNextModal([&](QWidget* choice) {
            ASSERT_NE(choice, nullptr);
            auto* list = choice->findChild<QListWidget*>("lstPrinters");
            ASSERT_NE(list, nullptr);
            const auto found = list->findItems("setup-choice", Qt::MatchExactly);
            listed = found.size() == 1;
            if (listed) {
                list->setCurrentItem(found.first());
                QTest::keyClick(list, Qt::Key_Return);
            } else {
                choice->close();
            }
        });
        setup->ComboEdit2Button->click();
        setup->BitBtn1->click();
    });
    main.BitBtn2->click();
    EXPECT_EQ(caption, "Sato CX200 Setup");
    EXPECT_TRUE(listed);
    EXPECT_EQ(FormatSet().ReadString("CX200", "PRINTER_DRIVER", "<none>"), "setup-choice");
}

TEST_F(Program, PrintScreenWithoutItsDatabaseShowsTheErrorAndDoesNotOpen) {
    std::filesystem::remove(dir.File("Data/ZelkApp.db"));
    QtMessages boxes;
    TfrmBarcode main(dir.Path(), {});
    QString shown;
    AnswerNextMessageBox(&shown);
    OpenPrintScreen(&main, main.Settings(), boxes);
    EXPECT_TRUE(shown.startsWith("Cannot connect to ")) << shown.toStdString();
}

TEST_F(Program, BadLabelFormatValueIsShownAndTheScreenOpensAsDesigned) {
    FormatSet().WriteString("CX200", "1ST_DESCRIPTION", "two");
    QString shown;
    RunPrintScreen([&](TfrmPrint&) {}, &shown);
    EXPECT_EQ(shown, QString::fromStdString("'two' is not a valid integer value\n[CX200] 1ST_DESCRIPTION\n" +
                                            dir.File("Barcode.Ini")));
}

} // namespace
} // namespace zelkon
