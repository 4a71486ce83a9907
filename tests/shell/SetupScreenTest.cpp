/*
 * Drives the label printer setup screen against a temporary Barcode.Ini. The tests cover the
 * caption chosen per model, loading each control, and writes by Apply and OK. They also cover
 * every way of cancelling, the access code that unlocks hidden groups, the printer chooser with
 * its network entry, and the handling of unreadable numbers, half-typed spin boxes and a file that
 * cannot be written. Shop builds the settings around the file. FullSet is the exact byte form a
 * write produces, so a load followed by a write can be compared byte for byte. The screen gets a
 * queue lister and a recorder that collects its messages. The test without a recorder answers a
 * real message box through AnswerNextMessageBox.
 */
#include "shell/CurrentPrinter.h"
#include "shell/frm_Setup.h"
#include "support/MessageRecorder.h"
#include "support/ModalAnswer.h"
#include "support/RowName.h"
#include "support/TempFolder.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace zelkon {
namespace {

using testing::AnswerNextMessageBox;
using testing::MessageRecorder;
using testing::OnNextModal;
using testing::TempFolder;

// A format set with a value for every control, in the order and form a write leaves them.
std::string FullSet(const std::string& model) {
    // The model's own section is named by the same string as MODEL, and keys follow the order in
    // which the screen writes them, with CRLF line ends.
    return "[GENERAL]\r\n"
           "MODEL=" +
           model +
           "\r\n"
           "WEIGHT_PREFIX=21\r\n"
           "WEIGHT_LENGTH=5\r\n"
           "QTY_PICTURE=#,##0\r\n"
           "AMT_PICTURE=#,##0.00\r\n"
           "DELAY_MSEC=250\r\n"
           "UN_TICK_PRINT_LABEL=1\r\n"
           "SET_LABEL_QTY_ZERO=0\r\n"
           "TYPE_OF_DESCRIPTION=0\r\n"
           "TYPE_OF_BARCODE=1\r\n"
           "TYPE_OF_PRICING=0\r\n"
           "DETAILS_CHANGABLE=1\r\n"
           "ONLY_EXISTING_PLU=1\r\n"
           "PRICING_GRID=0\r\n"
           "BRAND_CODE_DESC=1\r\n"
           "CATEGORY_CODE_DESC=1\r\n"
           "GROUP_CODE_DESC=0\r\n"
           "DEPARTMENT_CODE_DESC=1\r\n"
           "PRINT_SINGLE_ROW_FOR_TWO_COLUMNS=1\r\n"
           "[" +
           model +
           "]\r\n"
           "USING_WINXP_2000=1\r\n"
           "PRINTER_DRIVER=Label-Room\r\n"
           "COM_PORT=2\r\n"
           "BAUD_RATE=9600\r\n"
           "PARITY=N\r\n"
           "DATA_BITS=8\r\n"
           "STOP_BITS=1\r\n";
}

// The current format set and model as the main screen hands them over.
struct Shop {
    // The model given sets CurrentModel; it need not match the MODEL line in the text.
    explicit Shop(const std::string& model, const std::string& text) {
        path = dir.Write("Barcode.Ini", text);
        settings.ProgramFolder = dir.Path();
        settings.CurrentFormatSet = IniFile(path);
        settings.CurrentModel = model;
    }
    // The raw bytes, for exact comparison with FullSet.
    std::string Bytes() const { return dir.Read("Barcode.Ini"); }
    std::string Read(const std::string& section, const std::string& key) const {
        return IniFile(path).ReadString(section, key, "<none>");
    }

    TempFolder dir;
    std::string path;
    AppSettings settings;
};

// Finds a radio item of the group by its caption. An unknown caption records a non-fatal failure
// and yields nullptr.
QRadioButton* Radio(QGroupBox* group, const QString& caption) {
    for (QRadioButton* r : group->findChildren<QRadioButton*>())
        if (r->text() == caption)
            return r;
    ADD_FAILURE() << "no item " << caption.toStdString() << " in " << group->objectName().toStdString();
    return nullptr;
}

QString CheckedCaption(QGroupBox* group) {
    for (QRadioButton* r : group->findChildren<QRadioButton*>())
        if (r->isChecked())
            return r->text();
    return "<none>";
}

// Changes a control of each kind on every page, as a user would.
void ChangeEveryKindOfControl(TfrmSetup& f) {
    Radio(f.rgBaudrate, "2400")->click();
    Radio(f.rgParity, "Odd")->click();
    f.CheckBox9->click();
    f.ComboEdit2->setText("Office");
    f.edtPrefix->setText("29");
    f.seLength->setValue(7);
    f.ComboBox3->setCurrentIndex(1);
    f.SpinEdit1->setValue(1000);
    f.CheckBox2->click();
    f.CheckBox10->click();
}

struct CaptionCase {
    const char* model;
    const char* caption;
};

// The empty model is printed as "no model" so the failure output names it.
void PrintTo(const CaptionCase& c, std::ostream* os) { *os << (*c.model ? c.model : "no model"); }

class SetupCaption : public ::testing::TestWithParam<CaptionCase> {};

// The caption names the model once the screen is shown ("Setup" for a model without a setup
// title), the "Parameter" page comes first, and Apply writes into the model's own section, which
// the next opening shows again.
TEST_P(SetupCaption, NamesTheModelAndApplyRoundTripsItsSection) {
    const CaptionCase& c = GetParam();
    // The model's section is absent, and OTHER holds a COM_PORT of its own, so Apply's writes can
    // be told apart from a value elsewhere.
    Shop shop(c.model, "[GENERAL]\r\nMODEL=" + std::string(c.model) + "\r\n[OTHER]\r\nCOM_PORT=5\r\n");
    MessageRecorder messages;
    {
        TfrmSetup f(shop.settings, {{}, &messages});
        // The caption is "Setup" until the screen is shown.
        EXPECT_EQ(f.windowTitle(), "Setup");
        f.show();
        EXPECT_EQ(f.windowTitle(), c.caption);
        EXPECT_EQ(f.PageControl1->currentWidget(), f.TabSheet1);
        // With no COM_PORT in the model's section, no com port item is chosen.
        EXPECT_EQ(f.SerialItem(SerialChoice::ComPort), -1);
        Radio(f.rgComPort, "Com 4")->click();
        Radio(f.rgBaudrate, "2400")->click();
        Radio(f.rgParity, "Even")->click();
        Radio(f.rgDataBits, "7")->click();
        Radio(f.rgStopBits, "2")->click();
        f.ComboEdit2->setText("Label-Room");
        f.bbtnApply->click();
        EXPECT_TRUE(f.isVisible()) << "Apply keeps the screen open";
    }
    // Checked after the screen is destroyed, so nothing said while closing is missed.
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(shop.Read(c.model, "COM_PORT"), "4");
    EXPECT_EQ(shop.Read(c.model, "BAUD_RATE"), "2400");
    // Parity is stored as the first letter of its caption: Even as "E", Odd as "O", None as "N".
    EXPECT_EQ(shop.Read(c.model, "PARITY"), "E");
    EXPECT_EQ(shop.Read(c.model, "DATA_BITS"), "7");
    EXPECT_EQ(shop.Read(c.model, "STOP_BITS"), "2");
    EXPECT_EQ(shop.Read(c.model, "PRINTER_DRIVER"), "Label-Room");
    // The other section's key is left as it was.
    EXPECT_EQ(shop.Read("OTHER", "COM_PORT"), "5");

    // Never shown: the controls are filled while the screen is constructed.
    TfrmSetup again(shop.settings, {{}, &messages});
    EXPECT_EQ(CheckedCaption(again.rgComPort), "Com 4");
    EXPECT_EQ(CheckedCaption(again.rgBaudrate), "2400");
    EXPECT_EQ(CheckedCaption(again.rgParity), "Even");
    EXPECT_EQ(CheckedCaption(again.rgDataBits), "7");
    EXPECT_EQ(CheckedCaption(again.rgStopBits), "2");
    EXPECT_EQ(again.ComboEdit2->text(), "Label-Room");
}

INSTANTIATE_TEST_SUITE_P(Setup, SetupCaption,
                         ::testing::ValuesIn(std::vector<CaptionCase>{
                             {"CX200", "Sato CX200 Setup"},
                             {"CX208", "Sato CX208 Setup"},
                             {"CT400", "Sato CT400 Setup"},
                             {"CL408", "Sato CL408 Setup"},
                             {"4012PL", "Ring 4012PL Setup"},
                             {"M9642", "Monarch Paxar M9642 Setup"},
                             {"MN4", "Meto MN-4 Setup"},
                             {"MR4", "Meto MR-4 Setup"},
                             {"MI4", "Meto MI-4 Setup"},
                             {"OS214", "Argox OS-214 Setup"},
                             {"R400", "Argox R-400 Setup"},
                             {"R0000", "Argox R-600 Setup"},
                             {"XX000", "Argox X-Series Setup"},
                             {"B472QP", "Tec B-472-QP Setup"},
                             {"MP9800", "Monarch Paxar 9800 Series Setup"},
                             {"SLPT400", "Bixolon SLP-T400 Setup"},
                             {"SRP770", "Bixolon SRP-770II Setup"},
                             {"TTP243E", "Setup"},
                             {"EASYPC4", "Setup"},
                             {"EASYPD4", "Setup"},
                             {"BSA4T", "Setup"},
                             {"SHELF", "Setup"},
                             {"ZEBRA", "Setup"},
                             {"", "Setup"},
                         }),
                         [](const auto& row) { return *row.param.model ? std::string(row.param.model) : "none"; });

TEST(SetupScreen, LoadsEveryControlFromTheFormatSet) {
    Shop shop("OS214", FullSet("OS214"));
    MessageRecorder messages;
    TfrmSetup f(shop.settings, {{}, &messages});
    // A complete set loads without a single message.
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(CheckedCaption(f.rgComPort), "Com 2");
    EXPECT_EQ(CheckedCaption(f.rgBaudrate), "9600");
    EXPECT_EQ(CheckedCaption(f.rgParity), "None");
    EXPECT_EQ(CheckedCaption(f.rgDataBits), "8");
    EXPECT_EQ(CheckedCaption(f.rgStopBits), "1");
    EXPECT_TRUE(f.CheckBox9->isChecked());
    EXPECT_EQ(f.ComboEdit2->text(), "Label-Room");
    EXPECT_EQ(f.edtPrefix->text(), "21");
    EXPECT_EQ(f.seLength->value(), 5);
    EXPECT_EQ(f.edtQtyPic->text(), "#,##0");
    EXPECT_EQ(f.edtAmtPic->text(), "#,##0.00");
    EXPECT_EQ(f.SpinEdit1->value(), 250);
    // CheckBox1 to CheckBox8 follow the GENERAL keys from UN_TICK_PRINT_LABEL to PRICING_GRID in
    // order, and CheckBox10 is PRINT_SINGLE_ROW_FOR_TWO_COLUMNS.
    const std::vector<bool> ticked{f.CheckBox1->isChecked(), f.CheckBox2->isChecked(), f.CheckBox3->isChecked(),
                                   f.CheckBox4->isChecked(), f.CheckBox5->isChecked(), f.CheckBox6->isChecked(),
                                   f.CheckBox7->isChecked(), f.CheckBox8->isChecked(), f.CheckBox10->isChecked()};
    EXPECT_EQ(ticked, (std::vector<bool>{true, false, false, true, false, true, true, false, true}));
    // The four combos hold BRAND, CATEGORY, GROUP and DEPARTMENT_CODE_DESC: 1 shows "Description"
    // and 0 shows "Code".
    EXPECT_EQ(f.ComboBox1->currentText(), "Description");
    EXPECT_EQ(f.ComboBox2->currentText(), "Description");
    EXPECT_EQ(f.ComboBox3->currentText(), "Code");
    EXPECT_EQ(f.ComboBox4->currentText(), "Description");
    // Locked state: the two protected groups are hidden and the password group is shown.
    EXPECT_TRUE(f.GroupBox4->isHidden());
    EXPECT_TRUE(f.GroupBox5->isHidden());
    EXPECT_FALSE(f.GroupBox6->isHidden());

    // Unchanged controls write back the bytes they were loaded from.
    f.bbtnApply->click();
    EXPECT_EQ(shop.Bytes(), FullSet("OS214"));
}

// "Com 9" is no item: nothing is chosen, and Apply leaves the value in the file.
TEST(SetupScreen, UnmatchedSerialValueShowsNoItemAndApplyKeepsIt) {
    // PARITY is absent from the file and stays absent after Apply, so a group with no item chosen
    // writes nothing.
    Shop shop("CX200", "[CX200]\r\nCOM_PORT=9\r\nBAUD_RATE=2400\r\n");
    MessageRecorder messages;
    TfrmSetup f(shop.settings, {{}, &messages});
    EXPECT_EQ(CheckedCaption(f.rgComPort), "<none>");
    EXPECT_EQ(CheckedCaption(f.rgBaudrate), "2400");
    f.bbtnApply->click();
    EXPECT_EQ(shop.Read("CX200", "COM_PORT"), "9");
    EXPECT_EQ(shop.Read("CX200", "BAUD_RATE"), "2400");
    EXPECT_EQ(shop.Read("CX200", "PARITY"), "<none>");
}

struct CloseCase {
    const char* name;
    // Captureless lambdas in the cases convert to this plain function pointer.
    void (*close)(TfrmSetup&);
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class SetupCancel : public ::testing::TestWithParam<CloseCase> {};

// Every way of leaving without OK writes nothing, whatever was changed.
TEST_P(SetupCancel, ClosesWithoutWriting) {
    Shop shop("OS214", FullSet("OS214"));
    MessageRecorder messages;
    TfrmSetup f(shop.settings, {{}, &messages});
    f.show();
    // Keyboard cases need the screen to be the active window, or Escape and Alt+C reach no one.
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    ChangeEveryKindOfControl(f);
    GetParam().close(f);
    // Waits up to 2000 ms, since the Alt+C accelerator acts after the key event returns.
    EXPECT_TRUE(QTest::qWaitFor([&f] { return !f.isVisible(); }, 2000)); // an accelerator clicks a moment later
    // Each of the four ways leaves the dialog Rejected.
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(shop.Bytes(), FullSet("OS214"));
}

INSTANTIATE_TEST_SUITE_P(Setup, SetupCancel,
                         ::testing::ValuesIn(std::vector<CloseCase>{
                             {"cancel button", [](TfrmSetup& f) { f.BitBtn2->click(); }},
                             {"esc key", [](TfrmSetup& f) { QTest::keyClick(f.PageControl1, Qt::Key_Escape); }},
                             {"alt c", [](TfrmSetup& f) { QTest::keyClick(&f, Qt::Key_C, Qt::AltModifier); }},
                             {"close box", [](TfrmSetup& f) { f.close(); }},
                         }),
                         [](const auto& row) { return testing::RowName(row.param.name); });

// OK writes what Apply writes (same changes on a copy of the same file) and closes.
TEST(SetupScreen, OkWritesWhatApplyWritesAndCloses) {
    // Two identical files: one is changed through Apply, the other through OK, so their bytes can
    // be compared.
    Shop byApply("OS214", FullSet("OS214"));
    Shop byOk("OS214", FullSet("OS214"));
    MessageRecorder messages;
    TfrmSetup applied(byApply.settings, {{}, &messages});
    applied.show();
    ChangeEveryKindOfControl(applied);
    applied.bbtnApply->click();
    EXPECT_TRUE(applied.isVisible());
    // Cancel after Apply does not undo Apply's write.
    applied.BitBtn2->click(); // Cancel after Apply keeps what Apply wrote
    EXPECT_NE(byApply.Bytes(), FullSet("OS214"));

    TfrmSetup f(byOk.settings, {{}, &messages});
    f.show();
    ChangeEveryKindOfControl(f);
    // BitBtn1 is OK: it writes the same bytes Apply wrote and hides the screen.
    f.BitBtn1->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(byOk.Bytes(), byApply.Bytes());
    EXPECT_EQ(byOk.Read("OS214", "BAUD_RATE"), "2400");
    EXPECT_EQ(byOk.Read("OS214", "PARITY"), "O");
    // Clearing CheckBox9 stores "0".
    EXPECT_EQ(byOk.Read("OS214", "USING_WINXP_2000"), "0");
    EXPECT_EQ(byOk.Read("OS214", "PRINTER_DRIVER"), "Office");
    EXPECT_EQ(byOk.Read("GENERAL", "WEIGHT_PREFIX"), "29");
    EXPECT_EQ(byOk.Read("GENERAL", "WEIGHT_LENGTH"), "7");
    EXPECT_EQ(byOk.Read("GENERAL", "GROUP_CODE_DESC"), "1");
    EXPECT_EQ(byOk.Read("GENERAL", "DELAY_MSEC"), "1000");
    EXPECT_EQ(byOk.Read("GENERAL", "SET_LABEL_QTY_ZERO"), "1");
    EXPECT_EQ(byOk.Read("GENERAL", "PRINT_SINGLE_ROW_FOR_TWO_COLUMNS"), "0");
    EXPECT_TRUE(messages.shown.empty());
}

struct CodeCase {
    const char* name;
    const char* typed;
    bool unlocks;
};

void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

class SetupAccessCode : public ::testing::TestWithParam<CodeCase> {};

// The code is typed into the password edit (upper case as typed, a star shown for each letter) and
// Enter runs Validate: the right code shows the two hidden groups instead of the password group;
// a wrong one changes nothing and says nothing. Enter never runs OK.
TEST_P(SetupAccessCode, EnterValidatesTheTypedCode) {
    const CodeCase& c = GetParam();
    Shop shop("CX200", FullSet("CX200"));
    MessageRecorder messages;
    TfrmSetup f(shop.settings, {{}, &messages});
    f.show();
    QApplication::setActiveWindow(&f);
    // The password edit is on TabSheet4.
    f.PageControl1->setCurrentWidget(f.TabSheet4);
    f.Edit1->setFocus();
    // Typed key by key, so the edit's upper-casing and star masking act on each letter.
    QTest::keyClicks(f.Edit1, c.typed);
    EXPECT_EQ(f.Edit1->text(), QString(c.typed).toUpper());
    EXPECT_EQ(f.Edit1->displayText(), QString(static_cast<int>(std::strlen(c.typed)), '*'));
    // Return runs Validate, never OK: the screen stays open, and the file keeps its bytes in every
    // case.
    QTest::keyClick(f.Edit1, Qt::Key_Return);
    EXPECT_EQ(f.GroupBox4->isVisible(), c.unlocks);
    EXPECT_EQ(f.GroupBox5->isVisible(), c.unlocks);
    EXPECT_EQ(f.GroupBox6->isVisible(), !c.unlocks);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(shop.Bytes(), FullSet("CX200"));
}

INSTANTIATE_TEST_SUITE_P(Setup, SetupAccessCode,
                         ::testing::ValuesIn(std::vector<CodeCase>{
                             {"code in lower case", "topazriverlooms", true},
                             {"code in mixed case", "TopazRiverLooms", true},
                             {"code cut short", "topazriverloom", false},
                             {"another code", "plumgravelkit", false},
                         }),
                         [](const auto& row) { return testing::RowName(row.param.name); });

// Enter on the first page, with the focus on a radio item or a spin edit, neither writes nor closes.
TEST(SetupScreen, EnterAwayFromTheButtonsDoesNotRunOk) {
    Shop shop("CX200", FullSet("CX200"));
    MessageRecorder messages;
    TfrmSetup f(shop.settings, {{}, &messages});
    f.show();
    QApplication::setActiveWindow(&f);
    QRadioButton* com3 = Radio(f.rgComPort, "Com 3");
    com3->click();
    com3->setFocus();
    // Return on a checked radio item must not reach OK.
    QTest::keyClick(com3, Qt::Key_Return);
    f.PageControl1->setCurrentWidget(f.TabSheet3);
    f.SpinEdit1->setFocus();
    // The keypad Enter key, sent to the delay spin box on TabSheet3.
    QTest::keyClick(f.SpinEdit1, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(shop.Bytes(), FullSet("CX200"));
}

// Each opening starts locked again.
TEST(SetupScreen, UnlockLastsUntilTheScreenCloses) {
    // An empty format set: the unlock needs no file content.
    Shop shop("CX200", "");
    MessageRecorder messages;
    {
        TfrmSetup f(shop.settings, {{}, &messages});
        // The text is set directly and BitBtn3 validates it, with no typing involved.
        f.Edit1->setText(TfrmSetup::AccessCode);
        f.BitBtn3->click();
        EXPECT_FALSE(f.GroupBox4->isHidden());
    }
    TfrmSetup f(shop.settings, {{}, &messages});
    // A new screen on the same settings starts locked again.
    EXPECT_TRUE(f.GroupBox4->isHidden());
    EXPECT_TRUE(f.GroupBox5->isHidden());
    EXPECT_FALSE(f.GroupBox6->isHidden());
}

// The print queue choice behind the ellipsis.
struct QueueCase {
    const char* name;
    std::vector<std::string> queues;
    const char* pick;   // the queue picked in the list; empty: none
    bool confirm;       // OK, else Cancel
    const char* result; // the edit's text afterwards
};

void PrintTo(const QueueCase& c, std::ostream* os) { *os << c.name; }

class SetupPrintQueue : public ::testing::TestWithParam<QueueCase> {};

TEST_P(SetupPrintQueue, EllipsisPutsTheConfirmedQueueIntoTheEdit) {
    const QueueCase& c = GetParam();
    // A sentinel printer name: whether it survives shows if the chooser changed the program's
    // current printer.
    SetCurrentPrinter("<before>");
    Shop shop("SHELF", "[SHELF]\r\nPRINTER_DRIVER=Label-Room\r\n");
    MessageRecorder messages;
    int listed = 0;
    // The lister counts its calls: one ellipsis click must list the queues exactly once.
    TfrmSetup f(shop.settings, {[&] {
                                    ++listed;
                                    return c.queues;
                                },
                                &messages});
    f.show();
    bool noneShown = false, okEnabledWithoutPick = false;
    QString marked;
    OnNextModal([&](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->objectName(), "PrinterSetup");
        auto* list = modal->findChild<QListWidget*>("lstPrinters");
        auto* buttons = modal->findChild<QDialogButtonBox*>();
        ASSERT_TRUE(list && buttons);
        // On opening, the list marks the edit's printer if it is listed, else nothing.
        marked = list->currentItem() ? list->currentItem()->text() : "<none>";
        // The "no printers" label is meant to be visible exactly when the list is empty.
        noneShown = modal->findChild<QLabel*>("lblNoPrinters")->isVisibleTo(modal);
        if (*c.pick) {
            const auto found = list->findItems(c.pick, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            list->setCurrentItem(found.first());
        } else {
            // With the selection cleared, OK must be disabled. The flag is read only in the case
            // without a pick.
            list->setCurrentItem(nullptr);
            okEnabledWithoutPick = buttons->button(QDialogButtonBox::Ok)->isEnabled();
        }
        QPushButton* button = buttons->button(c.confirm ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
        // With no queues, OK cannot be pressed, so the dialog is closed, which keeps the edit's
        // old text.
        if (button->isEnabled())
            button->click();
        else
            modal->close(); // nothing to confirm: the dialog can only be left
    });
    f.ComboEdit2Button->click();
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(noneShown, c.queues.empty());
    EXPECT_FALSE(okEnabledWithoutPick);
    const bool currentListed = std::find(c.queues.begin(), c.queues.end(), "Label-Room") != c.queues.end();
    EXPECT_EQ(marked, currentListed ? "Label-Room" : "<none>");
    EXPECT_EQ(f.ComboEdit2->text(), c.result);
    // A confirmed new queue also becomes the program's current printer. When the edit still holds
    // "Label-Room" (cancelled, or no queue), the sentinel stays.
    EXPECT_EQ(CurrentPrinter(), std::string(c.result) == "Label-Room" ? "<before>" : c.result)
        << "the program's current printer";
    f.bbtnApply->click();
    // Apply stores exactly what the edit shows.
    EXPECT_EQ(shop.Read("SHELF", "PRINTER_DRIVER"), c.result);
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Setup, SetupPrintQueue,
    ::testing::ValuesIn(std::vector<QueueCase>{
        {"another queue picked and confirmed", {"Label-Room", "Office", "bench2"}, "Office", true, "Office"},
        {"queue picked then cancelled", {"Label-Room", "Office"}, "Office", false, "Label-Room"},
        {"current queue not listed", {"Office"}, "Office", true, "Office"},
        {"no queue at all", {}, "", true, "Label-Room"},
    }),
    [](const auto& row) { return testing::RowName(row.param.name); });

// The network printer's form sits in the choice beside the queues.
struct NetworkChoiceCase {
    const char* name;
    const char* driver; // PRINTER_DRIVER before
    const char* entry;  // the network entry as listed
    bool marked;        // the entry is the current item
};

void PrintTo(const NetworkChoiceCase& c, std::ostream* os) { *os << c.name; }

class SetupNetworkPrinter : public ::testing::TestWithParam<NetworkChoiceCase> {};

TEST_P(SetupNetworkPrinter, ChoiceOffersTheSocketFormAndKeepsTheCurrentPrinter) {
    const NetworkChoiceCase& c = GetParam();
    SetCurrentPrinter("<before>");
    // COM_PORT is set next to PRINTER_DRIVER, which is empty in one case.
    Shop shop("CX200", std::string("[CX200]\r\nCOM_PORT=1\r\nPRINTER_DRIVER=") + c.driver + "\r\n");
    MessageRecorder messages;
    TfrmSetup f(shop.settings, {[] { return std::vector<std::string>{"Label-Room", "Office"}; }, &messages});
    f.show();
    QStringList listed;
    bool marked = false, hintShown = false;
    OnNextModal([&](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        auto* list = modal->findChild<QListWidget*>("lstPrinters");
        auto* buttons = modal->findChild<QDialogButtonBox*>();
        ASSERT_TRUE(list && buttons);
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        hintShown = modal->findChild<QLabel*>("lblNetworkPrinter")->isVisibleTo(modal);
        marked = list->currentItem() && list->currentItem()->text() == c.entry;
        // The network entry is always the last item.
        list->setCurrentItem(list->item(list->count() - 1));
        buttons->button(QDialogButtonBox::Ok)->click();
    });
    f.ComboEdit2Button->click();
    EXPECT_EQ(listed, (QStringList{"Label-Room", "Office", c.entry}));
    EXPECT_TRUE(hintShown);
    EXPECT_EQ(marked, c.marked);
    EXPECT_EQ(f.ComboEdit2->text(), c.entry);
    // Confirming a socket entry leaves the program's current printer as it was.
    EXPECT_EQ(CurrentPrinter(), "<before>") << "an address is no printer of the system";
    f.bbtnApply->click();
    EXPECT_EQ(shop.Read("CX200", "PRINTER_DRIVER"), c.entry);
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Setup, SetupNetworkPrinter,
                         ::testing::ValuesIn(std::vector<NetworkChoiceCase>{
                             {"a queue before: the bare scheme to complete", "Label-Room", "socket://", false},
                             {"an address before: listed and marked", "socket://10.0.0.5:9101",
                              "socket://10.0.0.5:9101", true},
                             {"serial port before", "", "socket://", false},
                         }),
                         [](const auto& row) { return testing::RowName(row.param.name); });

TEST(SetupScreen, ShelfTagPrinterChoiceOffersOnlyTheQueues) {
    Shop shop("SHELF", "[SHELF]\r\nPRINTER_DRIVER=Office\r\n");
    MessageRecorder messages;
    TfrmSetup f(shop.settings, {[] { return std::vector<std::string>{"Label-Room", "Office"}; }, &messages});
    f.show();
    QStringList listed;
    // Starts true so the check below proves the hint was found hidden.
    bool hintShown = true;
    OnNextModal([&](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        auto* list = modal->findChild<QListWidget*>("lstPrinters");
        ASSERT_TRUE(list);
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
        hintShown = modal->findChild<QLabel*>("lblNetworkPrinter")->isVisibleTo(modal);
        // Cancel, so the edit keeps "Office".
        modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    });
    f.ComboEdit2Button->click();
    // In shelf mode there is no network entry and no hint.
    EXPECT_EQ(listed, (QStringList{"Label-Room", "Office"}));
    EXPECT_FALSE(hintShown);
    EXPECT_EQ(f.ComboEdit2->text(), "Office");
}

TEST(SetupScreen, ClearedPrinterStoresAnEmptyDriver) {
    Shop shop("CX200", "[CX200]\r\nPRINTER_DRIVER=Label-Room\r\n");
    MessageRecorder messages;
    TfrmSetup f(shop.settings, {{}, &messages});
    f.ComboEdit2->clear();
    f.bbtnApply->click();
    EXPECT_EQ(shop.Read("CX200", "PRINTER_DRIVER"), "");
}

// A whole number that cannot be read is shown while the screen opens; its control keeps its state
// before loading, every other control is filled, and Apply writes no other value over.
TEST(SetupScreen, BadWholeNumbersAreShownAndTheRestIsLoaded) {
    std::string text = FullSet("CX200");
    // 15 and 17 are the lengths of "WEIGHT_LENGTH=5" and "BRAND_CODE_DESC=1", so each line's value
    // is swapped in place.
    text.replace(text.find("WEIGHT_LENGTH=5"), 15, "WEIGHT_LENGTH=x");
    text.replace(text.find("BRAND_CODE_DESC=1"), 17, "BRAND_CODE_DESC=?");
    Shop shop("CX200", text);
    MessageRecorder messages;
    TfrmSetup f(shop.settings, {{}, &messages});
    // Messages come in load order. Each names the bad text, then the section and key, then the
    // file's path.
    EXPECT_EQ(messages.shown,
              (std::vector<MessageRecorder::Message>{
                  {"error", "'x' is not a valid integer value\r\n[GENERAL] WEIGHT_LENGTH\r\n" + shop.path},
                  {"error", "'?' is not a valid integer value\r\n[GENERAL] BRAND_CODE_DESC\r\n" + shop.path}}));
    // These two keep their pre-load state: the length box 0 and ComboBox1 with no item (-1). Every
    // other control is loaded.
    EXPECT_EQ(f.seLength->value(), 0);
    EXPECT_EQ(f.ComboBox1->currentIndex(), -1);
    EXPECT_EQ(f.SpinEdit1->value(), 250);
    EXPECT_EQ(f.ComboBox2->currentText(), "Description");
    EXPECT_EQ(f.ComboBox4->currentText(), "Description");
    EXPECT_TRUE(f.CheckBox7->isChecked());
    EXPECT_TRUE(f.CheckBox10->isChecked());
    EXPECT_EQ(f.edtQtyPic->text(), "#,##0");

    f.bbtnApply->click();
    std::string expected = FullSet("CX200");
    expected.replace(expected.find("WEIGHT_LENGTH=5"), 15, "WEIGHT_LENGTH=0");
    // Apply writes the two controls' states, 0 and -1, over the bad values. Every other line keeps
    // its bytes.
    expected.replace(expected.find("BRAND_CODE_DESC=1"), 17, "BRAND_CODE_DESC=-1");
    EXPECT_EQ(shop.Bytes(), expected);
}

// A spin edit keeps the last value it accepted while its text is edited: a box typed empty (or
// holding a lone minus sign) still holds its old value. Apply and OK store what the boxes show,
// so such a box is refused with its text named, nothing is written and the screen stays open; a
// number typed in is stored as typed.
struct TypedSpinCase {
    const char* name;
    // A pointer to the member chooses which of the two spin boxes a case types into.
    QSpinBox* TfrmSetup::*box;
    const char* typed;
    bool byOk;          // OK, else Apply
    const char* key;    // in GENERAL
    const char* stored; // nullptr: refused with "'<typed>' is not a valid integer value"
};

void PrintTo(const TypedSpinCase& c, std::ostream* os) { *os << c.name; }

class SetupSpinEdit : public ::testing::TestWithParam<TypedSpinCase> {};

TEST_P(SetupSpinEdit, StoresWhatTheBoxShows) {
    const TypedSpinCase& c = GetParam();
    Shop shop("CX200", FullSet("CX200"));
    MessageRecorder messages;
    TfrmSetup f(shop.settings, {{}, &messages});
    f.show();
    QApplication::setActiveWindow(&f);
    QSpinBox* box = f.*c.box;
    // Switches to the page holding the box so it can take focus and keys.
    for (int page = 0; page < f.PageControl1->count(); ++page)
        if (f.PageControl1->widget(page)->isAncestorOf(box))
            f.PageControl1->setCurrentIndex(page);
    box->setFocus();
    // Select-all then Backspace empties the box before the case's text is typed.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, c.typed);
    // Precondition: the box shows exactly what was typed, even while it still holds an older
    // value.
    ASSERT_EQ(box->text(), c.typed);
    (c.byOk ? f.BitBtn1 : f.bbtnApply)->click();
    if (c.stored) {
        EXPECT_TRUE(messages.shown.empty());
        EXPECT_EQ(shop.Read("GENERAL", c.key), c.stored);
        return;
    }
    // A refused box names only its text, with no section or file, and nothing is written.
    EXPECT_EQ(messages.shown, (std::vector<MessageRecorder::Message>{
                                  {"error", "'" + std::string(c.typed) + "' is not a valid integer value"}}));
    EXPECT_EQ(shop.Bytes(), FullSet("CX200"));
    EXPECT_TRUE(f.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Setup, SetupSpinEdit,
                         ::testing::ValuesIn(std::vector<TypedSpinCase>{
                             {"delay emptied, Apply", &TfrmSetup::SpinEdit1, "", false, "DELAY_MSEC", nullptr},
                             {"delay emptied, OK", &TfrmSetup::SpinEdit1, "", true, "DELAY_MSEC", nullptr},
                             {"delay a minus sign, Apply", &TfrmSetup::SpinEdit1, "-", false, "DELAY_MSEC", nullptr},
                             {"delay typed, Apply", &TfrmSetup::SpinEdit1, "75", false, "DELAY_MSEC", "75"},
                             {"length emptied, Apply", &TfrmSetup::seLength, "", false, "WEIGHT_LENGTH", nullptr},
                             {"length emptied, OK", &TfrmSetup::seLength, "", true, "WEIGHT_LENGTH", nullptr},
                             {"length typed, OK", &TfrmSetup::seLength, "12", true, "WEIGHT_LENGTH", "12"},
                         }),
                         [](const auto& row) { return testing::RowName(row.param.name); });

// A format set the system may not write: the message names the file, OK leaves the screen open with
// the user's values, and the file keeps its bytes.
TEST(SetupScreen, RefusedWriteIsShownAndTheScreenStaysOpen) {
    Shop shop("MN4", FullSet("MN4"));
    // Read-only for owner and group, so the screen's write to the file fails.
    std::filesystem::permissions(shop.path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    // No recorder is passed, so the failure appears as a real message box, answered below.
    TfrmSetup f(shop.settings);
    f.show();
    ChangeEveryKindOfControl(f);
    QString shown;
    AnswerNextMessageBox(&shown);
    f.BitBtn1->click();
    EXPECT_EQ(shown, QString::fromStdString("Unable to write to " + shop.path));
    EXPECT_TRUE(f.isVisible());
    // The user's changes are still in the controls after the refused OK.
    EXPECT_EQ(f.edtPrefix->text(), "29");
    EXPECT_EQ(CheckedCaption(f.rgBaudrate), "2400");
    // Owner write is given back before the final byte check.
    std::filesystem::permissions(shop.path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(shop.Bytes(), FullSet("MN4"));
}

} // namespace
} // namespace zelkon
