// The program end to end, the runs from the print screen: the batch dialog's runs, the document
// dialog's run with its write-back, and the shelf tag screen with its report preview.
#include "program/ProgramFixture.h"

namespace zelkon {
namespace {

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
    // The progress, then the lines left.
    ASSERT_EQ(expected.err.rfind("# Print : 0/", 0), 0u) << expected.err;
    const std::size_t leftAt = expected.err.find("\nThese marked lines were not printed and were left as they were:\n");
    ASSERT_NE(leftAt, std::string::npos) << expected.err;
    const std::string left = expected.err.substr(leftAt + 1);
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
    EXPECT_EQ(boxes, QStringList{QString::fromStdString(left).chopped(1)});
    EXPECT_EQ(printer.WaitFor(expected.out.size()), expected.out);

    const ToolRun again = RunLabelTool(dryRun, dir.Path());
    EXPECT_EQ(again.out, "") << "printed once";
    EXPECT_EQ(again.err.substr(again.err.find("These marked lines")), left)
        << "the skipped lines are left as they were";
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

} // namespace
} // namespace zelkon
