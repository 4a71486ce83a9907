// The print screen from the keyboard: the tab order, where Enter leads, what a move into a field
// selects, the menu shortcuts, and the switches that lock controls.
#include "print/PrintScreenFixture.h"
#include "shell/CurrencyEdit.h"
#include "support/RowName.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace zelkon {
namespace {

using testing::FocusName;
using testing::PrintScreen;

// Tab runs through the screen in its fixed order; hidden and locked controls drop out, and the
// store buttons, the stock search button, "&Document" and "&Batch" are never in it.
struct TabOrderCase {
    const char* name;
    std::string model;
    std::vector<const char*> fields;
    std::vector<std::pair<const char*, const char*>> general; // GENERAL keys
    bool scale;
    std::vector<std::string> chain;
};
void PrintTo(const TabOrderCase& c, std::ostream* os) { *os << c.name; }

class TabOrder : public PrintScreen, public ::testing::WithParamInterface<TabOrderCase> {};

TEST_P(TabOrder, RunsInItsFixedOrder) {
    const TabOrderCase& c = GetParam();
    UseModel(c.model, c.fields);
    IniFile ini(dir.File("Barcode.Ini"));
    for (const auto& [key, value] : c.general)
        ini.WriteString("GENERAL", key, value);
    ini.WriteString(c.model, "WITH_SCALE", c.scale ? "Y" : "N");
    auto f = Open();
    f->edtPlu->setFocus();
    std::vector<std::string> chain;
    do {
        chain.push_back(FocusName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } while (QApplication::focusWidget() != f->edtPlu && chain.size() < 60);
    EXPECT_EQ(chain, c.chain);
}

INSTANTIATE_TEST_SUITE_P(
    PrintScreen, TabOrder,
    ::testing::Values(TabOrderCase{"every field of a Monarch format, scale input and offer price",
                                   "MN4",
                                   {"PLUCODE_TEXT", "BARCODE_TEXT", "ALU_TEXT", "SN", "DESCRIPTION", "DESCRIPTION_2",
                                    "ODESCRIPTION", "SDESCRIPTION", "BAREAN13", "PRICE", "DEPARTMENT", "STOCK_PACK",
                                    "EXPIRE", "CATEGORY", "GROUP", "BRAND", "COLOR", "SIZE", "SUPPLIER"},
                                   {{"PRICE_TYPE", "1"}},
                                   true,
                                   {"edtPlu",
                                    "edtBar",
                                    "EdtPluText",
                                    "EdtBarText",
                                    "EdtAluText",
                                    "edtDesc",
                                    "edtODesc",
                                    "edtSDesc",
                                    "edtBrand",
                                    "edtCat",
                                    "edtGroup",
                                    "edtDept",
                                    "edtColor",
                                    "edtSize",
                                    "edtPack",
                                    "edtExpire",
                                    "edtSupplier",
                                    "CedtPrice",
                                    "SedtQty",
                                    "edtWeight",
                                    "PageControl1",
                                    "rgDesc:Description",
                                    "rgBar:Barcode",
                                    "rgPrice:Offer Price",
                                    "CheckBox1",
                                    "wwDBDateTimePicker1",
                                    "BitBtn1",
                                    "BitBtn2",
                                    "wwDBLookupCombo13",
                                    "edtDesc_2",
                                    "edtSNText"}},
                      TabOrderCase{"locked details drop out; the document date closes the round",
                                   "SLPT400",
                                   {"PLUCODE_TEXT", "DESCRIPTION", "BAREAN13", "PRICE", "SUPPLIER", "DOCUMENT_DATE"},
                                   {{"DETAILS_CHANGABLE", "0"}, {"DESC_TYPE", "1"}},
                                   false,
                                   {"edtPlu", "edtSupplier", "SedtQty", "PageControl1", "rgDesc:Short Description",
                                    "rgBar:Barcode", "rgPrice:Unit Price", "BitBtn1", "BitBtn2", "wwDBLookupCombo13"}},
                      TabOrderCase{"edtDocumentDate last when it can be typed in",
                                   "SLPT400",
                                   {"DOCUMENT_DATE"},
                                   {},
                                   false,
                                   {"edtPlu", "SedtQty", "PageControl1", "rgDesc:Description", "rgBar:Barcode",
                                    "rgPrice:Unit Price", "BitBtn1", "BitBtn2", "wwDBLookupCombo13",
                                    "edtDocumentDate"}}),
    [](const auto& row) { return testing::RowName(row.param.name); });

// Enter moves on as a user expects: from the key and the offer date to the quantity, from the net
// price to "&OK", and on a focused button it presses it.
TEST_F(PrintScreen, EnterPaths) {
    IniFile ini(dir.File("Barcode.Ini"));
    ini.WriteString("GENERAL", "ONLY_EXISTING_PLU", "1");
    ini.WriteString("OS214", "WITH_SCALE", "Y");
    auto f = Open();
    f->cbWeight->click(); // off: Enter in a found key ends in the quantity
    TypeKey(*f, "1001");
    EXPECT_EQ(FocusName(), "SedtQty");
    EXPECT_EQ(f->edtDesc->text(), "Kopi O");

    TypeKey(*f, "9999"); // unknown with ONLY_EXISTING_PLU: wiped, and back in the key
    EXPECT_EQ(FocusName(), "edtPlu");
    EXPECT_EQ(f->edtPlu->text(), "");

    // The offer date reprices once on its way to the quantity.
    data.prices["L1001"][0].discPrice = *ParseCurrency("9.9");
    data.prices["L1001"][0].dateActive = "F";
    data.prices["L1001"][0].dateFrom = DateTime{2026, 1, 1};
    data.prices["L1001"][0].dateTo = DateTime{2026, 12, 31};
    TypeKey(*f, "1001");
    f->findChild<QGroupBox*>("rgPrice")->findChildren<QRadioButton*>()[1]->click();
    f->wwDBDateTimePicker1->setFocus();
    f->wwDBDateTimePicker1->setDate(QDate(2026, 6, 1));
    QTest::keyClick(f->wwDBDateTimePicker1, Qt::Key_Return);
    EXPECT_EQ(FocusName(), "SedtQty");
    EXPECT_EQ(f->CedtPrice->text(), "9.90");
    f->wwDBDateTimePicker1->setFocus();
    f->wwDBDateTimePicker1->setDate(QDate(2027, 1, 1));
    QTest::keyClick(f->wwDBDateTimePicker1, Qt::Key_Tab); // leaving by Tab reprices as well
    EXPECT_EQ(f->CedtPrice->text(), "0.00");

    // Scale input: weight, net price, "&OK", and the second Enter prints.
    f->findChild<QGroupBox*>("rgPrice")->findChildren<QRadioButton*>()[0]->click();
    f->cbWeight->click();
    TypeKey(*f, "1001");
    EXPECT_EQ(FocusName(), "edtWeight");
    f->edtWeight->setText("210.500");
    QTest::keyClick(f->edtWeight, Qt::Key_Return);
    EXPECT_EQ(FocusName(), "CedtDiscounted");
    QTest::keyClick(f->CedtDiscounted, Qt::Key_Return);
    EXPECT_EQ(FocusName(), "BitBtn1");
    EXPECT_EQ(port.written, "");
    QTest::keyClick(f->BitBtn1, Qt::Key_Return);
    EXPECT_NE(port.written.find("PRM 6.25"), std::string::npos) << port.written;

    // Enter in a field that has no path of its own prints nothing.
    TypeKey(*f, "1001");
    port.written.clear();
    f->edtDesc->setFocus();
    QTest::keyClick(f->edtDesc, Qt::Key_Return);
    EXPECT_EQ(port.written, "");
}

// The keyboard or the rules moving the focus into a field select its whole text, so that what is
// typed or scanned next replaces it instead of joining it; a click places the cursor.
TEST_F(PrintScreen, FocusFromTheKeyboardOrTheRulesSelectsTheWholeText) {
    const auto selected = [](QWidget* w) {
        auto* edit = qobject_cast<QLineEdit*>(w) ? qobject_cast<QLineEdit*>(w) : w->findChild<QLineEdit*>();
        return edit->selectedText().toStdString();
    };
    auto f = Open();
    // After the key search the quantity's "1" is selected: a scan into it replaces it.
    TypeKey(*f, "1001");
    ASSERT_EQ(FocusName(), "SedtQty");
    EXPECT_EQ(selected(f->SedtQty), "1");
    QTest::keyClicks(f->SedtQty, "3");
    EXPECT_EQ(f->SedtQty->value(), 3);
    // The next search sets the quantity back to 1 after the focus has moved into it: the "1" is
    // selected once the search is done, and the first key replaces it even before that.
    TypeKey(*f, "1001");
    EXPECT_EQ(f->SedtQty->value(), 1);
    QTest::keyClicks(f->SedtQty, "2");
    EXPECT_EQ(f->SedtQty->value(), 2);
    TypeKey(*f, "1001");
    QApplication::processEvents();
    EXPECT_EQ(selected(f->SedtQty), "1");
    QTest::keyClicks(f->SedtQty, "4");
    QTest::keyClick(f->SedtQty, Qt::Key_Return);
    EXPECT_NE(port.written.find("Q0004"), std::string::npos) << port.written;
}

// After a key search, each way into a field: the keys and the rules select its whole text, a
// click places the cursor.
struct FocusMoveCase {
    const char* how;
    void (*move)(TfrmPrint&);
    QWidget* (*into)(TfrmPrint&);
    std::string selectedText;
};
void PrintTo(const FocusMoveCase& c, std::ostream* os) { *os << c.how; }

class FocusMove : public PrintScreen, public ::testing::WithParamInterface<FocusMoveCase> {};

TEST_P(FocusMove, SelectsTheWholeTextUnlessByAClick) {
    const FocusMoveCase& c = GetParam();
    auto f = Open();
    TypeKey(*f, "1001");
    c.move(*f);
    QWidget* into = c.into(*f);
    EXPECT_EQ(QApplication::focusWidget(), into);
    auto* edit = qobject_cast<QLineEdit*>(into) ? qobject_cast<QLineEdit*>(into) : into->findChild<QLineEdit*>();
    EXPECT_EQ(edit->selectedText().toStdString(), c.selectedText);
}

INSTANTIATE_TEST_SUITE_P(
    PrintScreen, FocusMove,
    ::testing::Values(
        FocusMoveCase{"Tab",
                      [](TfrmPrint& f) {
                          QTest::mouseClick(f.edtBar, Qt::LeftButton);
                          QTest::keyClick(f.edtBar, Qt::Key_Tab);
                      },
                      [](TfrmPrint& f) -> QWidget* { return f.edtDesc; }, "Kopi O"},
        FocusMoveCase{"Shift+Tab",
                      [](TfrmPrint& f) {
                          f.edtDesc->setFocus();
                          QTest::keyClick(f.edtDesc, Qt::Key_Backtab, Qt::ShiftModifier);
                      },
                      [](TfrmPrint& f) -> QWidget* { return f.edtBar; }, "9556001002347"},
        FocusMoveCase{"the program", [](TfrmPrint& f) { f.CedtPrice->setFocus(); },
                      [](TfrmPrint& f) -> QWidget* { return f.CedtPrice; }, "12.50"},
        FocusMoveCase{"a click", [](TfrmPrint& f) { QTest::mouseClick(f.edtDesc, Qt::LeftButton, {}, QPoint(5, 5)); },
                      [](TfrmPrint& f) -> QWidget* { return f.edtDesc; }, ""}),
    [](const auto& row) { return testing::RowName(row.param.how); });

// F2, F5 and F6 work wherever the focus is on the screen.
struct ShortcutCase {
    Qt::Key key;
    const char* opens;
};
void PrintTo(const ShortcutCase& c, std::ostream* os) { *os << c.opens; }

class MenuShortcut : public PrintScreen, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(MenuShortcut, WorksFromTheKeyAndTheQuantity) {
    const ShortcutCase& c = GetParam();
    auto f = Open();
    for (QWidget* from : std::initializer_list<QWidget*>{f->edtPlu, f->SedtQty}) {
        opened.clear();
        from->setFocus();
        QTest::keyClick(from, c.key);
        EXPECT_EQ(opened, std::vector<std::string>{c.opens}) << from->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(PrintScreen, MenuShortcut,
                         ::testing::Values(ShortcutCase{Qt::Key_F2, "search"}, ShortcutCase{Qt::Key_F5, "store"},
                                           ShortcutCase{Qt::Key_F6, "document"}),
                         [](const auto& row) { return testing::RowName(row.param.opens); });

TEST_F(PrintScreen, MenuShortcuts) {
    auto f = Open();
    // F2 from the key: the chosen item fills the screen and, as the focus leaves the key, the key
    // search runs with the item's code.
    chosenItem = "L1001";
    f->edtPlu->setFocus();
    QTest::keyClick(f->edtPlu, Qt::Key_F2);
    EXPECT_EQ(f->edtPlu->text(), "1001");
    EXPECT_EQ(f->edtDesc->text(), "Kopi O");
    EXPECT_EQ(FocusName(), "SedtQty");
}

// Each of the four switches locks only its own controls.
struct LockCase {
    const char* key;    // nullptr: no switch set
    const char* locked; // a radio group, or "details"
};
void PrintTo(const LockCase& c, std::ostream* os) { *os << (c.key ? c.key : "none"); }

class TypeOfLocks : public PrintScreen, public ::testing::WithParamInterface<LockCase> {};

TEST_P(TypeOfLocks, LockOnlyTheirOwnControls) {
    const LockCase& c = GetParam();
    const QStringList details = {"EdtPluText", "EdtBarText", "EdtAluText", "edtDesc",   "edtDesc_2",
                                 "edtODesc",   "edtSDesc",   "edtBar",     "edtDept",   "edtPack",
                                 "edtColor",   "edtSize",    "edtSNText",  "edtExpire", "edtDocumentDate",
                                 "edtCat",     "edtGroup",   "edtBrand",   "CedtPrice"};
    if (c.key)
        IniFile(dir.File("Barcode.Ini")).WriteString("GENERAL", c.key, "0");
    auto f = Open();
    for (const char* group : {"rgDesc", "rgBar", "rgPrice"})
        EXPECT_EQ(f->findChild<QGroupBox*>(group)->isEnabled(), std::string(c.locked) != group) << group;
    for (const QString& name : details)
        EXPECT_EQ(f->findChild<QWidget*>(name)->isEnabled(), std::string(c.locked) != "details") << name.toStdString();
    for (QWidget* open : std::initializer_list<QWidget*>{f->edtPlu, f->edtSupplier, f->SedtQty})
        EXPECT_TRUE(open->isEnabled()) << open->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(PrintScreen, TypeOfLocks,
                         ::testing::Values(LockCase{nullptr, ""}, LockCase{"TYPE_OF_DESCRIPTION", "rgDesc"},
                                           LockCase{"TYPE_OF_BARCODE", "rgBar"}, LockCase{"TYPE_OF_PRICING", "rgPrice"},
                                           LockCase{"DETAILS_CHANGABLE", "details"}),
                         [](const auto& row) {
                             return row.param.key ? testing::RowName(row.param.key) : std::string("none");
                         });

// Locked details: a key can still be typed and the quantity changed, the found values not.
TEST_F(PrintScreen, LockedDetailsStillTakeAKeyAndAQuantity) {
    IniFile(dir.File("Barcode.Ini")).WriteString("GENERAL", "DETAILS_CHANGABLE", "0");
    auto f = Open();
    TypeKey(*f, "1001");
    EXPECT_EQ(f->edtDesc->text(), "Kopi O");
    f->SedtQty->setValue(3);
    QTest::keyClick(f->SedtQty, Qt::Key_Return);
    EXPECT_NE(port.written.find("Q0003"), std::string::npos);
}

} // namespace
} // namespace zelkon
