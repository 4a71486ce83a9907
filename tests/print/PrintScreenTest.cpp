// The print screen's widgets bound to its rules, with the database and the devices replaced:
// printing, the preview and the check, the quantity and the weight, the lists the screen opens, and
// how its pages, menus, price grid and amounts look.
#include "batch/dlg_SNEntry.h"
#include "print/PrintScreenFixture.h"
#include "print/RegionalDates.h"
#include "render/LabelPreview.h"
#include "shell/CurrencyEdit.h"
#include "support/ModalAnswer.h"
#include "support/RowName.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTranslator>

namespace zelkon {
namespace {

using testing::AnswerNextMessageBox;
using testing::FocusName;
using testing::OnNextModal;
using testing::PrintScreen;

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
    // The log names the control bytes; the job went out as it is.
    EXPECT_EQ(f->Memo1->toPlainText().toStdString(), "<STX>L\nDKopi O\nT955600100234\nPRM 12.50\nQ0002\nE");
    EXPECT_EQ(f->edtPlu->text(), "");
    EXPECT_EQ(f->edtDesc->text(), "");
    EXPECT_TRUE(f->edtPlu->hasFocus());
    EXPECT_EQ(dir.Read("Log/Temp/Barcode.Txt"), port.written + "\r\n");
}

// The preview draws the job the print action would build from the values shown, with its
// warnings, prints nothing and leaves the screen as it is; a second click follows the edits.
TEST_F(PrintScreen, PreviewShowsTheLabelOfTheCurrentValues) {
    IniFile ini(dir.File("Barcode.Ini"));
    ini.WriteString("OS214", "1_DESCRIPTION", "121100001000020");
    ini.WriteString("OS214", "1_BAR_EAN13", "1F2205000200030");
    ini.WriteString("OS214", "1_PRICE", "141100000050020");
    auto f = Open();
    TypeKey(*f, "1001");
    f->SedtQty->setValue(2);
    f->BitBtnPreview->click();
    ASSERT_NE(f->previewWindow, nullptr);
    EXPECT_TRUE(f->previewWindow->isVisible());
    const JobDrawing& drawing = f->previewWindow->preview->Drawing();
    ASSERT_EQ(drawing.labels.size(), 1u);
    const LabelDrawing& label = drawing.labels[0];
    EXPECT_EQ(label.count, 2);
    std::vector<std::string> texts;
    for (const DrawOp& op : label.ops)
        texts.push_back(op.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Kopi O", "955600100234", "RM 12.50"}));
    EXPECT_EQ(label.ops[0].x, 41); // 0.20 inch at 203 dots an inch
    EXPECT_EQ(label.ops[1].symbology, Symbology::Ean13);
    // The item's warning first; the fixture's one-letter templates leave every field where the
    // printer puts a field without a place, over one another, which is warned of after it.
    ASSERT_FALSE(f->previewWindow->preview->Warnings().isEmpty());
    EXPECT_EQ(f->previewWindow->preview->Warnings().front(),
              "EAN-13 \"9556001002347\" has a wrong check digit (it should be 1)");
    EXPECT_TRUE(f->previewWindow->preview->Warnings().back().contains(" overlaps "));
    EXPECT_EQ(port.written, "");
    EXPECT_EQ(f->edtDesc->text(), "Kopi O");
    EXPECT_EQ(f->SedtQty->value(), 2);

    f->edtDesc->setText(QString::fromUtf8("Teh Tarik \xe2\x98\x95"));
    f->BitBtnPreview->click();
    EXPECT_EQ(f->previewWindow->preview->Drawing().labels.at(0).ops.at(0).text, "Teh Tarik ?");
    EXPECT_TRUE(f->previewWindow->preview->Warnings().contains(
        QString::fromUtf8("description \"Teh Tarik \xe2\x98\x95\" prints as \"Teh Tarik ?\": the printer's code page "
                          "cannot hold some of its characters")));
    EXPECT_EQ(port.written, "");
}

// With the Malay translation the warnings of the check, under the item and in the preview window,
// are in Malay, the names of the item's texts among them; the values stay as they are.
TEST_F(PrintScreen, WarningsInMalay) {
    QTranslator malay;
    ASSERT_TRUE(malay.load("zelkon_ms", ZELKON_LANGUAGE_DIR));
    QApplication::installTranslator(&malay);
    const std::unique_ptr<QTranslator, void (*)(QTranslator*)> installed(
        &malay, [](QTranslator* t) { QApplication::removeTranslator(t); });
    IniFile ini(dir.File("Barcode.Ini"));
    ini.WriteString("OS214", "1_DESCRIPTION", "121100001000020");
    ini.WriteString("OS214", "1_BAR_EAN13", "1F2205000200030");
    auto f = Open();
    TypeKey(*f, "1001");
    f->edtDesc->setText(QString::fromUtf8("Teh Tarik \xe2\x98\x95"));
    f->BitBtnPreview->click();
    ASSERT_NE(f->previewWindow, nullptr);
    const QStringList expected{
        "EAN-13 \"9556001002347\" mempunyai digit semak yang salah (sepatutnya 1)",
        QString::fromUtf8("keterangan \"Teh Tarik \xe2\x98\x95\" dicetak sebagai \"Teh Tarik ?\": halaman kod pencetak "
                          "tidak dapat memuatkan sebahagian aksaranya"),
    };
    struct Shown {
        const char* where;
        QStringList lines;
    };
    const Shown shown[] = {
        {"under the item", f->lblCheck->text().split('\n')},
        {"preview window", f->previewWindow->preview->Warnings()},
        {"preview window's box",
         f->previewWindow->findChild<QPlainTextEdit*>("memoWarnings")->toPlainText().split('\n')},
    };
    for (const Shown& s : shown)
        for (const QString& line : expected)
            EXPECT_TRUE(s.lines.contains(line)) << s.where << ": " << s.lines.join(" | ").toStdString();
    EXPECT_EQ(f->previewWindow->windowTitle(), "Pratonton Label");
}

// The check of a printed job warns on the screen and the job goes all the same; a job without
// anything to warn about clears the warning.
TEST_F(PrintScreen, CheckWarnsWithoutBlockingThePrint) {
    auto f = Open();
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    const QRect placed = f->geometry();
    const QPoint ok = f->BitBtn1->mapTo(f.get(), QPoint());
    TypeKey(*f, "1001");
    QTest::keyClick(f->SedtQty, Qt::Key_Return);
    EXPECT_EQ(port.written, "\x02L\r\nDKopi O\r\nT955600100234\r\nPRM 12.50\r\nQ0001\r\nE");
    EXPECT_TRUE(f->lblCheck->isVisible());
    EXPECT_EQ(f->lblCheck->text(), "EAN-13 \"9556001002347\" has a wrong check digit (it should be 1)");
    QCoreApplication::processEvents();
    EXPECT_EQ(f->geometry(), placed) << "the warning has its space already";
    EXPECT_EQ(f->BitBtn1->mapTo(f.get(), QPoint()), ok) << "OK stays under the mouse";

    data.items[0].barcode = "9556001002341";
    TypeKey(*f, "1001");
    QTest::keyClick(f->SedtQty, Qt::Key_Return);
    EXPECT_FALSE(f->lblCheck->isVisible());
}

TEST_F(PrintScreen, EmptyKeyPrintsNothing) {
    auto f = Open();
    f->BitBtn1->click();
    EXPECT_EQ(port.written, "");
    EXPECT_TRUE(f->edtPlu->hasFocus());
}

// A model whose section the format set lacks: the screen says so when it opens and at "&OK",
// naming the section and the file, and sends nothing to the port or a queue.
TEST_F(PrintScreen, ModelWithoutItsSectionSaysSoAndPrintsNothing) {
    IniFile(dir.File("Barcode.Ini")).WriteString("GENERAL", "MODEL", "CX208");
    settings.CurrentModel = "CX208";
    const QString message = QString::fromStdString(
        "No label format: the format set has no section for this printer model.\n[CX208]\n" + dir.File("Barcode.Ini"));
    const testing::MessageBoxes boxes;
    auto f = Open();
    EXPECT_TRUE(boxes.Texts().contains(message)) << boxes.Texts().join(" | ").toStdString();
    const qsizetype opening = boxes.Texts().size();
    TypeKey(*f, "1001");
    EXPECT_EQ(f->edtDesc->text(), "Kopi O");
    QTest::keyClick(f->SedtQty, Qt::Key_Return);
    ASSERT_EQ(boxes.Texts().size(), opening + 1);
    EXPECT_EQ(boxes.Last(), message);
    EXPECT_EQ(port.written, "");
    EXPECT_EQ(queue.sent, "");
    EXPECT_EQ(f->Memo1->toPlainText(), "");
}

// Typed into the quantity: 40, Tab, Shift+Tab back, the whole text selected and erased, then the
// case's text. The box still holds 40 as its value; the print action reads what the box shows, so
// a box that shows no number from 1 to 9999 is refused and nothing is printed. What is typed next
// is what prints.
struct QuantityCase {
    const char* name;
    const char* typed;
    bool byEnter; // Enter in the box, else "&OK"
};
void PrintTo(const QuantityCase& c, std::ostream* os) { *os << c.name; }

class QuantityShown : public PrintScreen, public ::testing::WithParamInterface<QuantityCase> {};

TEST_P(QuantityShown, IsWhatPrintsOrIsRefused) {
    const QuantityCase& c = GetParam();
    auto f = Open();
    TypeKey(*f, "1001");
    ASSERT_EQ(FocusName(), "SedtQty");
    QTest::keyClicks(f->SedtQty, "40");
    QTest::keyClick(f->SedtQty, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(FocusName(), "SedtQty");
    QTest::keyClick(f->SedtQty, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f->SedtQty, Qt::Key_Backspace);
    QTest::keyClicks(f->SedtQty, c.typed);
    ASSERT_EQ(f->SedtQty->text(), c.typed);
    ASSERT_EQ(f->SedtQty->value(), 40);

    QString shown;
    AnswerNextMessageBox(&shown);
    if (c.byEnter)
        QTest::keyClick(f->SedtQty, Qt::Key_Return);
    else
        f->BitBtn1->click();
    EXPECT_EQ(shown, QString("'%1' is not a valid integer value").arg(c.typed));
    EXPECT_EQ(port.written, "");
    EXPECT_EQ(f->edtDesc->text(), "Kopi O"); // the item stays for another try

    f->SedtQty->setFocus();
    QTest::keyClick(f->SedtQty, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f->SedtQty, "7");
    QTest::keyClick(f->SedtQty, Qt::Key_Return);
    EXPECT_NE(port.written.find("\r\nQ0007\r\n"), std::string::npos) << port.written;
}

INSTANTIATE_TEST_SUITE_P(PrintScreen, QuantityShown,
                         ::testing::Values(QuantityCase{"emptied then Enter", "", true},
                                           QuantityCase{"emptied then OK", "", false},
                                           QuantityCase{"zero then Enter", "0", true},
                                           QuantityCase{"zero then OK", "0", false}),
                         [](const auto& row) { return testing::RowName(row.param.name); });

TEST_F(PrintScreen, FieldSwitchesHideTheirControls) {
    auto f = Open();
    EXPECT_TRUE(f->edtDesc->isVisible());
    EXPECT_TRUE(f->edtSNText->isVisible());
    EXPECT_TRUE(f->edtBar->isVisible());
    for (QWidget* hidden : std::initializer_list<QWidget*>{f->edtODesc, f->edtBrand, f->edtSupplier, f->edtDesc_2,
                                                           f->captions["Label21"], f->captions["Label10"]})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_FALSE(f->GroupBox1->isVisible()) << "no scale for this model";
    // The window has the size of what is shown from the start, without room for the scale box: it
    // does not shrink once the layouts have caught up.
    const QSize shown = f->size();
    QTest::qWait(50);
    EXPECT_EQ(f->size(), shown);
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

// The weight is typed with the decimal separator of the workstation's locale, and shown with it.
TEST_F(PrintScreen, WeightTakesTheLocalesDecimalSeparator) {
    struct DefaultLocale {
        QLocale previous;
        explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
        ~DefaultLocale() { QLocale::setDefault(previous); }
    } german(QLocale(QLocale::German, QLocale::Germany));
    IniFile(dir.File("Barcode.Ini")).WriteString("OS214", "WITH_SCALE", "Y");
    auto f = Open();
    TypeKey(*f, "1001");
    f->edtWeight->setText("210,500");
    QTest::keyClick(f->edtWeight, Qt::Key_Return);
    EXPECT_EQ(f->edtBar->text(), "955600100234700625");
    EXPECT_EQ(f->CedtPrice->text(), "6.25");
    EXPECT_EQ(f->edtWeight->text(), "0,5");

    f->edtWeight->setText("210.500");
    QString shown;
    AnswerNextMessageBox(&shown);
    QTest::keyClick(f->edtWeight, Qt::Key_Return);
    EXPECT_EQ(shown, "'0.500' is not a valid floating point value");
    EXPECT_EQ(f->edtBar->text(), "955600100234700625");
}

TEST_F(PrintScreen, SerialNumberPickFillsBarcodeAndText) {
    auto f = Open();
    f->findChild<QGroupBox*>("rgBar")->findChildren<QRadioButton*>()[3]->click();
    OnNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<TdlgSNEntry*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->wwDBGrid1->count(), 2);
        auto* titles = dialog->findChild<QHeaderView*>();
        ASSERT_NE(titles, nullptr);
        EXPECT_EQ(titles->model()->headerData(0, Qt::Horizontal).toString(), "Serial Number");
        EXPECT_EQ(dialog->windowTitle(), "Serial Number");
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

// The price grid: titles with their leading blanks, prices and quantities in the suite's
// pictures, dates as day/month/year, the active flag as a check box; a row picked with the keys
// prices the label as a click does.
TEST_F(PrintScreen, PriceGridColumnsAndFormats) {
    settings.PosAmountPicture = "#,##0.00";
    settings.PosQtyPicture = "#,##0.000";
    data.prices["L1001"] = {
        {"L1", *ParseCurrency("1234.5"), *ParseCurrency("999"), 1, 1500, "T", DateTime{2026, 3, 1},
         DateTime{2026, 12, 31, 23, 59, 0}},
        {"L1", *ParseCurrency("1100"), std::nullopt, 10, 0, std::nullopt, std::nullopt, std::nullopt},
    };
    auto f = Open();
    TypeKey(*f, "1001");
    f->PageControl1->setCurrentIndex(0);
    QTableWidget* grid = f->dgPrice;
    ASSERT_TRUE(grid->isVisible());
    QStringList titles;
    for (int c = 0; c < grid->columnCount(); ++c)
        titles << grid->horizontalHeaderItem(c)->text();
    EXPECT_EQ(titles, (QStringList{"Level", "       Price", "Offer Price", "     Of Qty", "         Qty", "Active",
                                   "Date From", "Date To"}));
    struct Cell {
        int row, column;
        const char* text;
    } cells[] = {{0, 0, "L1"},         {0, 1, "1,234.50"},   {0, 2, "999.00"},   {0, 3, "1.000"}, {0, 4, "1,500.000"},
                 {0, 6, "01/03/2026"}, {0, 7, "31/12/2026"}, {1, 1, "1,100.00"}, {1, 2, ""},      {1, 6, ""}};
    for (const Cell& c : cells)
        EXPECT_EQ(grid->item(c.row, c.column)->text(), c.text) << c.row << "," << c.column;
    EXPECT_EQ(grid->item(0, 5)->checkState(), Qt::Checked);
    EXPECT_EQ(grid->item(1, 5)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(grid->item(0, 5)->flags() & Qt::ItemIsUserCheckable) << "the grid only shows the flag";

    EXPECT_EQ(f->CedtPrice->text(), "1,234.50");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(f->CedtPrice->text(), "1,100.00");
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(f->CedtPrice->text(), "1,234.50");

    // An empty picture leaves the plain number.
    settings.PosAmountPicture.clear();
    settings.PosQtyPicture.clear();
    auto plain = Open();
    TypeKey(*plain, "1001");
    EXPECT_EQ(plain->dgPrice->item(0, 1)->text(), "1234.5");
    EXPECT_EQ(plain->dgPrice->item(0, 4)->text(), "1500");
}

// The screen as designed: its pages, menus, buttons and the print price level list; it keeps
// its size, and Esc closes it like "&Cancel", port included.
TEST_F(PrintScreen, PagesMenusButtonsAndClosing) {
    auto f = Open();
    QStringList pages;
    for (int i = 0; i < f->PageControl1->count(); ++i)
        pages << f->PageControl1->tabText(i);
    EXPECT_EQ(pages, (QStringList{"Pricing", "Search", "Setting", "Printing Log"}));
    EXPECT_EQ(f->PageControl1->currentIndex(), 2);

    struct Item {
        QAction* action;
        const char* text;
        QKeySequence shortcut;
    } items[] = {{f->Search1, "Search Stock", QKeySequence(Qt::Key_F2)},
                 {f->SelectStore1, "Select Store", QKeySequence(Qt::Key_F5)},
                 {f->RetrieveDocument1, "Retrieve Document", QKeySequence(Qt::Key_F6)},
                 {f->ViewPrintFormat1, "View Print Format", QKeySequence()}};
    for (const Item& i : items) {
        EXPECT_EQ(i.action->text(), i.text);
        EXPECT_EQ(i.action->shortcut(), i.shortcut) << i.text;
    }
    QStringList menus;
    for (QAction* a : f->findChild<QMenuBar*>()->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{"Navigator", "View"}));
    EXPECT_TRUE(f->ViewPrintFormat1->isCheckable());

    const std::pair<QPushButton*, const char*> buttons[] = {
        {f->BitBtn3, "&Document"}, {f->BitBtn4, "&Batch"}, {f->BitBtn1, "&OK"}, {f->BitBtn2, "&Cancel"}};
    for (const auto& [button, caption] : buttons)
        EXPECT_EQ(button->text(), caption);
    f->BitBtn4->click();
    f->BitBtn3->click();
    EXPECT_EQ(opened, (std::vector<std::string>{"batch", "document"}));

    // The print price level: the chosen code in the box, the list with its three columns.
    EXPECT_EQ(f->wwDBLookupCombo13->currentText(), "L1");
    const QAbstractItemModel* levels = f->wwDBLookupCombo13->model();
    EXPECT_EQ(levels->columnCount(), 3);
    EXPECT_EQ(levels->headerData(2, Qt::Horizontal).toString(), "Other Description");
    EXPECT_EQ(levels->index(1, 2).data().toString(), "Ahli");

    const QSize size = f->size();
    f->resize(size.width() + 200, size.height() + 200);
    EXPECT_EQ(f->size(), size);

    TypeKey(*f, "1001");
    QTest::keyClick(f->SedtQty, Qt::Key_Return);
    ASSERT_TRUE(port.open);
    QTest::keyClick(f->edtPlu, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(port.open);
}

// VIEW_PRINT_FORMAT shows the "View" menu with its item checked, and hides it unchecked.
struct ViewMenuCase {
    const char* name;
    const char* value; // nullptr: not in the file
    bool shown;
};
void PrintTo(const ViewMenuCase& c, std::ostream* os) { *os << c.name; }

class ViewMenu : public PrintScreen, public ::testing::WithParamInterface<ViewMenuCase> {};

TEST_P(ViewMenu, FollowsViewPrintFormat) {
    const ViewMenuCase& c = GetParam();
    if (c.value)
        IniFile(dir.File("Barcode.Ini")).WriteString("GENERAL", "VIEW_PRINT_FORMAT", c.value);
    auto f = Open();
    EXPECT_EQ(f->ViewMenu->menuAction()->isVisible(), c.shown);
    EXPECT_EQ(f->ViewPrintFormat1->isChecked(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(PrintScreen, ViewMenu,
                         ::testing::Values(ViewMenuCase{"missing_shows_it", nullptr, true},
                                           ViewMenuCase{"1_shows_it", "1", true},
                                           ViewMenuCase{"0_hides_it", "0", false}),
                         [](const auto& row) { return testing::RowName(row.param.name); });

// The price shows with AMT_PICTURE's decimals; when the picture decides none, the price keeps its
// thousands separators and the scale amounts show without.
struct AmountPictureCase {
    const char* name;
    const char* picture;
    const char* price;
    const char* scale;
};
void PrintTo(const AmountPictureCase& c, std::ostream* os) { *os << '"' << c.picture << '"'; }

class AmountPicture : public PrintScreen, public ::testing::WithParamInterface<AmountPictureCase> {};

TEST_P(AmountPicture, DecidesThePriceDisplay) {
    const AmountPictureCase& c = GetParam();
    settings.AmountPicture = c.picture;
    auto f = Open();
    f->CedtPrice->SetValue(*ParseCurrency("1234.5"));
    f->CedtWPrice->SetValue(*ParseCurrency("1234.5"));
    f->CedtDiscounted->SetValue(*ParseCurrency("1234.5"));
    EXPECT_EQ(f->CedtPrice->text(), c.price);
    EXPECT_EQ(f->CedtWPrice->text(), c.scale);
    EXPECT_EQ(f->CedtDiscounted->text(), c.scale);
    EXPECT_EQ(f->CedtPrice->Value(), *ParseCurrency("1234.5")) << "the value keeps its precision";
}

INSTANTIATE_TEST_SUITE_P(PrintScreen, AmountPicture,
                         ::testing::Values(AmountPictureCase{"two_decimals", "#,###,##0.00", "1,234.50", "1,234.50"},
                                           AmountPictureCase{"no_decimals", "#,###,##0", "1,235", "1,235"},
                                           AmountPictureCase{"no_decimal_part_in_the_picture", "#,###", "1,234.50",
                                                             "1234.50"}),
                         [](const auto& row) { return testing::RowName(row.param.name); });

// A queue named in PRINTER_DRIVER that the workstation does not have: the title still names it,
// and the current printer falls back to the default one (none here: no print server answers).
TEST_F(PrintScreen, MissingQueueIsStillNamedInTheTitle) {
    IniFile(dir.File("Barcode.Ini")).WriteString("OS214", "PRINTER_DRIVER", "Missing Queue");
    const QByteArray server = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", QByteArray(dir.File("no-server.sock").c_str()));
    auto f = Open();
    if (server.isNull())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", server);
    EXPECT_EQ(f->windowTitle(), "Argox OS-214 Printing Module - Missing Queue");
    EXPECT_EQ(TfrmPrint::CurrentPrinter(), "");
}

TEST_F(PrintScreen, SupplierListShowsCodesWithTheirDescriptions) {
    data.suppliers["L1001"] = {"S001", "S009"};
    data.codes[{CodeTable::Supplier, "S001"}] = "Syarikat Kopi";
    auto f = Open();
    TypeKey(*f, "1001");
    EXPECT_EQ(f->edtSupplier->currentText(), "S001");
    const QAbstractItemModel* list = f->edtSupplier->model();
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->headerData(1, Qt::Horizontal).toString(), "Description");
    EXPECT_EQ(list->index(0, 1).data().toString(), "Syarikat Kopi");
    EXPECT_EQ(list->index(1, 0).data().toString(), "S009");
    EXPECT_EQ(list->index(1, 1).data().toString(), ""); // a code without a row in the supplier table
}

// The regional time form has no time zone: the locale's long time format without its zone fields.
struct ZoneFormatCase {
    const char* name;
    const char* format;
    const char* expected;
};
void PrintTo(const ZoneFormatCase& c, std::ostream* os) { *os << '"' << c.format << '"'; }

class TimeFormatWithoutItsZone : public ::testing::TestWithParam<ZoneFormatCase> {};

TEST_P(TimeFormatWithoutItsZone, DropsTheZoneFields) {
    const ZoneFormatCase& c = GetParam();
    EXPECT_EQ(TimeFormatWithoutZone(c.format), c.expected) << c.format;
}

INSTANTIATE_TEST_SUITE_P(
    RegionalDates, TimeFormatWithoutItsZone,
    ::testing::Values(ZoneFormatCase{"zone_at_the_end", "HH:mm:ss t", "HH:mm:ss"},
                      ZoneFormatCase{"zone_after_am_pm", "h:mm:ss AP t", "h:mm:ss AP"},
                      ZoneFormatCase{"long_zone_at_the_start", "tttt HH:mm:ss", "HH:mm:ss"},
                      ZoneFormatCase{"zone_after_quoted_units", "HH 'h' mm 'min' ss 's' tt", "HH 'h' mm 'min' ss 's'"},
                      ZoneFormatCase{"quoted_letters_stay", "'at' HH:mm 'tea' t", "'at' HH:mm 'tea'"},
                      ZoneFormatCase{"no_zone", "HH:mm:ss", "HH:mm:ss"}),
    [](const auto& row) { return testing::RowName(row.param.name); });

TEST(RegionalDates, DateTimeTextInTheLocalesShortForm) {
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(RegionalDateTimeText({2027, 1, 5, 14, 30, 0}, german), "05.01.27 14:30:00");
    EXPECT_EQ(RegionalDateTimeText({2027, 1, 5}, german), "05.01.27");
}

} // namespace
} // namespace zelkon
