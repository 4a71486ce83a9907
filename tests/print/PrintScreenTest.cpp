// The print screen's widgets bound to its rules, with the database and the devices replaced.
#include "batch/dlg_SNEntry.h"
#include "print/FakePrintData.h"
#include "print/frm_Print.h"
#include "shell/CurrencyEdit.h"
#include "support/ModalAnswer.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace zelkon {
namespace {

using testing::AnswerNextMessageBox;
using testing::FakePrintData;
using testing::OnNextModal;
using testing::TempFolder;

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
        data.prices["L1001"] = {{"L1", *ParseCurrency("12.5"), std::nullopt, 1, 0, std::nullopt, std::nullopt, std::nullopt},
                                {"L2", *ParseCurrency("13"), std::nullopt, 1, 0, std::nullopt, std::nullopt, std::nullopt}};
        data.units = {{"SN-1", "L1001", "HQ", "F"}, {"SN-2", "L1001", "HQ", "F"}};
        dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=OS214\r\nAMT_PICTURE=#,##0.00\r\nPRICE_TYPE=0\r\nDESC_TYPE=0\r\n"
                                 "BARCODE_TYPE=1\r\nWEIGHT_PREFIX=21\r\nWEIGHT_LENGTH=5\r\n"
                                 "[OS214]\r\nCOM_PORT=3\r\nBAUD_RATE=19200\r\nPARITY=E\r\nDATA_BITS=7\r\nSTOP_BITS=2\r\n"
                                 "START_PRINT=L\r\nDESCRIPTION=Y\r\n1_DESCRIPTION=D\r\nBAREAN13=Y\r\n1_BAR_EAN13=T\r\n"
                                 "PRICE=Y\r\n1_PRICE=P\r\nCURRENCY=RM\r\nQUANTITY=Q\r\nEND_PRINT=E\r\nSN=Y\r\n");
        settings = LoadAppSettings(dir.Path());
        settings.DefaultStore = "HQ";
        settings.PluPricePrice = "5";
    }

    std::unique_ptr<TfrmPrint> Open() {
        PrintScreenServices services{data, port, queue};
        services.priceLevels = [] { return std::vector<std::pair<std::string, std::string>>{{"L1", "Retail"}, {"L2", "Member"}}; };
        services.chooseStore = [this](QWidget*) { return chosenStore; };
        services.searchStock = [this](QWidget*, int) { return chosenItem; };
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
};

TEST_F(PrintScreen, TypeKeyEnterEnterPrintsOnThePort) {
    auto f = Open();
    EXPECT_EQ(f->windowTitle(), "Argox OS-214 Printing Module - COM3 19200 E 7 2");
    TypeKey(*f, "1001");
    EXPECT_EQ(f->edtDesc->text(), "Kopi O");
    EXPECT_EQ(f->edtODesc->text(), QString::fromUtf8("Caf\xc3\xa9"));
    EXPECT_EQ(f->CedtPrice->text(), "12.50");
    EXPECT_TRUE(f->SedtQty->hasFocus());
    f->SedtQty->setValue(2);
    QTest::keyClick(f->SedtQty, Qt::Key_Return);
    EXPECT_EQ(port.written, "\x02L\r\nDKopi O\r\nT955600100234\r\nPRM 12.50\r\nQ0002\r\nE");
    ASSERT_EQ(port.opened.size(), 1u);
    EXPECT_EQ(port.opened[0], (PortConfig{3, 19200, Parity::Even, 7, 2}));
    EXPECT_EQ(f->Memo1->toPlainText().toLatin1().toStdString(), "\x02L\nDKopi O\nT955600100234\nPRM 12.50\nQ0002\nE");
    EXPECT_EQ(f->edtPlu->text(), "");
    EXPECT_EQ(f->edtDesc->text(), "");
    EXPECT_TRUE(f->edtPlu->hasFocus());
    EXPECT_EQ(dir.Read("Log/Temp/Barcode.Txt"), port.written + "\r\n");
}

TEST_F(PrintScreen, EmptyKeyPrintsNothing) {
    auto f = Open();
    f->BitBtn1->click();
    EXPECT_EQ(port.written, "");
    EXPECT_TRUE(f->edtPlu->hasFocus());
}

TEST_F(PrintScreen, FieldSwitchesHideTheirControls) {
    auto f = Open();
    EXPECT_TRUE(f->edtDesc->isVisible());
    EXPECT_TRUE(f->edtSNText->isVisible());
    EXPECT_TRUE(f->edtBar->isVisible());
    for (QWidget* hidden : std::initializer_list<QWidget*>{f->edtODesc, f->edtBrand, f->edtSupplier, f->edtDesc_2,
                                                          f->captions["Label21"], f->captions["Label10"]})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_FALSE(f->GroupBox1->isVisible()) << "no scale for this model";
    EXPECT_EQ(f->PageControl1->currentIndex(), 2);
}

TEST_F(PrintScreen, WeightEntryAndThePrice) {
    IniFile(dir.File("Barcode.Ini")).WriteString("OS214", "WITH_SCALE", "y");
    auto f = Open();
    EXPECT_TRUE(f->GroupBox1->isVisible());
    EXPECT_TRUE(f->cbWeight->isChecked());
    TypeKey(*f, "1001");
    EXPECT_TRUE(f->edtWeight->hasFocus());
    f->edtWeight->setText("210.500");
    QTest::keyClick(f->edtWeight, Qt::Key_Return);
    EXPECT_EQ(f->edtBar->text(), "955600100234700625");
    EXPECT_EQ(f->CedtPrice->text(), "6.25");
    EXPECT_EQ(f->CedtWPrice->text(), "12.50");
    EXPECT_EQ(f->edtWeight->text(), "0.5");
    EXPECT_TRUE(f->CedtDiscounted->hasFocus());

    f->edtWeight->setText("99");
    QString shown;
    AnswerNextMessageBox(&shown);
    QTest::keyClick(f->edtWeight, Qt::Key_Return);
    EXPECT_EQ(shown, "Invalid Input !\nWeight input format error define.");
}

TEST_F(PrintScreen, SerialNumberPickFillsBarcodeAndText) {
    auto f = Open();
    f->findChild<QGroupBox*>("rgBar")->findChildren<QRadioButton*>()[3]->click();
    OnNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<TdlgSNEntry*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->wwDBGrid1->count(), 2);
        dialog->wwDBGrid1->setCurrentRow(1);
        QTest::keyClick(dialog->wwDBGrid1, Qt::Key_Return);
    });
    TypeKey(*f, "1001");
    EXPECT_EQ(f->edtBar->text(), "SN-2");
    EXPECT_EQ(f->edtSNText->text(), "SN-2");
    EXPECT_EQ(f->Label2->text(), "Serial Number (For Scanning)");
}

TEST_F(PrintScreen, StoreChangeSetsLevelAndClears) {
    auto f = Open();
    EXPECT_EQ(f->DBEdit2->text(), "KEDAI HQ");
    TypeKey(*f, "1001");
    chosenStore = "S02";
    f->wwDBLookupComboDlg1->click();
    EXPECT_EQ(f->DBEdit2->text(), "KEDAI 2");
    EXPECT_EQ(f->wwDBLookupCombo13->currentData().toString(), "L2");
    EXPECT_EQ(f->edtPlu->text(), "");
    TypeKey(*f, "1001");
    EXPECT_EQ(f->CedtPrice->text(), "13.00");
}

TEST_F(PrintScreen, StockSearchListChoice) {
    auto f = Open();
    chosenItem = "L1001";
    f->LookupComboDg1->click();
    EXPECT_EQ(f->edtPlu->text(), "1001");
    EXPECT_EQ(f->edtDesc->text(), "Kopi O");
    chosenItem.reset();
    f->LookupComboDg1->click();
    EXPECT_EQ(f->edtPlu->text(), "");
    EXPECT_EQ(f->edtDesc->text(), "");
}

} // namespace
} // namespace zelkon
