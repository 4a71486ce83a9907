// The program end to end, the print screen: a scanned item's job on the serial port and on the raw
// queue, the format set it prints with, its lists, the weight entry, and what it says when it
// cannot open as designed.
#include "program/ProgramFixture.h"

namespace zelkon {
namespace {

TEST_F(Program, ScanEnterEnterSendsTheToolsJobToTheSerialPort) {
    // PrinterEnd reads what the screen writes to COM1, which the fixture maps into the same
    // pseudo-terminal folder, so it is started before the screen opens; WaitFor below returns the
    // bytes it has collected.
    PrinterEnd printer(testing::PtyDir() + "/printer");
    printer.Start();
    LabelItem printed;
    RunPrintScreen([&](TfrmPrint& f) {
        // The demo's CX200 prints on COM1, so the title ends with the port and its line settings
        // rather than a queue name.
        EXPECT_TRUE(f.windowTitle().endsWith(" - COM1 9600 N 8 1")) << f.windowTitle().toStdString();
        TypeKey(f, "100002");
        EXPECT_EQ(f.edtDesc->text().toStdString(),
                  "P\xc3\xa2t\xc3\xa9 de Campagne Classique 500"); // 1ST_DESCRIPTION=30
        EXPECT_TRUE(f.SedtQty->hasFocus());
        f.SedtQty->setValue(3);
        // The expected job is built from the screen's model item before Enter prints and clears
        // the fields.
        printed = f.Model().item;
        printed.quantity = 3; // the screen reads its controls when Enter prints
        QTest::keyClick(f.SedtQty, Qt::Key_Return);
        EXPECT_EQ(f.edtPlu->text(), "");
        EXPECT_TRUE(f.edtPlu->hasFocus());
    });
    // ToolJob runs zelkon-label job on the same item, so the bytes on the line must equal the
    // command-line tool's output for it.
    const std::string job = ToolJob(printed);
    ASSERT_FALSE(job.empty());
    // The screen shows the text as UTF-8, while the job holds the single-byte form checked here.
    EXPECT_NE(job.find("P\xe2t\xe9 de Campagne"), std::string::npos) << "Windows-1252 on the label";
    EXPECT_EQ(printer.WaitFor(job.size()), job);
    // The printed job is also kept in Log/Temp/Barcode.Txt, followed by a CRLF.
    EXPECT_EQ(dir.Read("Log/Temp/Barcode.Txt"), job + "\r\n");
}

// A new format set made on the main screen, taken by leaving the list, is the one the print screen
// prints with: its queue and its description length, not the default set's.
TEST_F(Program, NewFormatSetSavedAndLeftIsThePrintScreensFormat) {
    RunPrintScreen(
        [&](TfrmPrint& f) {
            // A title ending in the queue name shows that the print screen took the new set, not
            // Barcode.Ini.
            EXPECT_TRUE(f.windowTitle().endsWith(" - shelfq")) << f.windowTitle().toStdString();
            TypeKey(f, "100002");
            EXPECT_EQ(f.edtDesc->text().toStdString(), "P\xc3\xa2t\xc3\xa9 de Ca"); // 1ST_DESCRIPTION=10
        },
        nullptr,
        [&](TfrmBarcode& main) {
            // Focus and key clicks reach only the active window, so the main screen is activated
            // before its controls are driven.
            QApplication::setActiveWindow(&main);
            main.CBoxReport->setFocus();
            QTest::mouseClick(main.SBtnNew, Qt::LeftButton);
            QTest::keyClicks(main.edtReport, "Shelf A");
            QTest::mouseClick(main.SBtnSave, Qt::LeftButton);
            // The saved set starts as a copy of the default set; only after that check are its
            // queue and description length changed, so the print screen's 10-character description
            // proves it reads Barcode 1.ini.
            ASSERT_EQ(dir.Read("Barcode 1.ini"), dir.Read("Barcode.Ini"));
            IniFile shelfA(dir.File("Barcode 1.ini"));
            shelfA.WriteString("CX200", "PRINTER_DRIVER", "shelfq");
            shelfA.WriteString("CX200", "1ST_DESCRIPTION", "10");
            // Tab leaves the format set list, and that is when the new set is taken.
            QTest::keyClick(main.CBoxReport, Qt::Key_Tab);
        });
    EXPECT_EQ(IniFile(dir.File("Report.ini")).ReadString("BARCODE", "1", ""), "Shelf A");
    EXPECT_EQ(IniFile(dir.File("Barcode 1.ini")).ReadString("GENERAL", "MODEL", ""), "CX200");
    // The default set must still have no PRINTER_DRIVER: the change went only to the new file.
    EXPECT_EQ(FormatSet().ReadString("CX200", "PRINTER_DRIVER", "<none>"), "<none>");
}

TEST_F(Program, ScanEnterEnterSendsTheToolsJobToTheRawQueue) {
    // CreateRawQueue returns the file that the queue's output lands in, compared with the tool's
    // job at the end.
    const std::string output = testing::CreateRawQueue(testing::CupsDir(), "program");
    // With PRINTER_DRIVER set to a queue name, the job goes to CUPS through the socket SetUp put
    // in CUPS_SERVER.
    FormatSet().WriteString("CX200", "PRINTER_DRIVER", "program");
    LabelItem printed;
    RunPrintScreen([&](TfrmPrint& f) {
        EXPECT_TRUE(f.windowTitle().endsWith(" - program")) << f.windowTitle().toStdString();
        TypeKey(f, "100003");
        printed = f.Model().item;
        // The quantity is left at the screen's value, so the model item taken above already
        // matches what is printed.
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
        // The list runs modally and click returns only once it closes, so its handler is set up
        // before the click.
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
        // The second list is closed without a choice.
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
            // Row 1 is a store other than the one shown, so DBEdit1 must change.
            list->grdLookup->selectRow(1);
            QTest::keyClick(list->grdLookup, Qt::Key_Return);
        });
        f.wwDBLookupComboDlg1->click();
        EXPECT_NE(f.DBEdit1->text(), before);
        // After a store change, the price level matches the store's, the PLU field is emptied and
        // focus goes back to it.
        EXPECT_EQ(f.wwDBLookupCombo13->currentData().toString(), f.DBEdit3->text().trimmed());
        EXPECT_EQ(f.edtPlu->text(), "");
        EXPECT_EQ(f.focusWidget(), f.edtPlu);
    });
}

TEST_F(Program, WeightEntryOnAScaleLabel) {
    // WITH_SCALE=Y shows the weight group and moves focus to the weight after a PLU is entered.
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
        // The barcode ends with the price with its separators removed and padded to five digits:
        // "12.50" gives "1250", then "01250".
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
        // The demo was made with 40 items, so PLUs 100000 to 100039 are tried until one has free
        // units in the current store; key keeps that PLU.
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
            // The last row is picked, so free.back() must appear in both the barcode and the
            // serial number fields.
            dialog->wwDBGrid1->setCurrentRow(dialog->wwDBGrid1->count() - 1);
            QTest::keyClick(dialog->wwDBGrid1, Qt::Key_Return);
        });
        TypeKey(f, QString::fromStdString(key));
        EXPECT_EQ(f.edtBar->text().toStdString(), free.back());
        EXPECT_EQ(f.edtSNText->text().toStdString(), free.back());
    });
}

TEST_F(Program, PrintScreenWithoutItsDatabaseShowsTheErrorAndDoesNotOpen) {
    // Without this database the print screen cannot connect; it is opened directly, not through
    // RunPrintScreen, because no screen comes up.
    std::filesystem::remove(dir.File("Data/ZelkApp.db"));
    QtMessages boxes;
    TfrmBarcode main(dir.Path(), {});
    QString shown;
    // The answer is set up before the call that shows the box, since the box is modal.
    AnswerNextMessageBox(&shown);
    OpenPrintScreen(&main, main.Settings(), boxes);
    EXPECT_TRUE(shown.startsWith("Cannot connect to ")) << shown.toStdString();
}

TEST_F(Program, BadLabelFormatValueIsShownAndTheScreenOpensAsDesigned) {
    // "two" is not an integer; the box is caught through shownAtOpen, and RunPrintScreen still
    // expects the screen to open after it.
    FormatSet().WriteString("CX200", "1ST_DESCRIPTION", "two");
    QString shown;
    RunPrintScreen([&](TfrmPrint&) {}, &shown);
    // The message gives the value, then the section and key, then the file's path.
    EXPECT_EQ(shown, QString::fromStdString("'two' is not a valid integer value\n[CX200] 1ST_DESCRIPTION\n" +
                                            dir.File("Barcode.Ini")));
}

} // namespace
} // namespace zelkon
