/*
 * Drives the barcode module's shell through its widgets and its start path, checking what the user
 * sees and what ends up in the ini files. Each test writes ini files into a TempFolder, builds the
 * main screen (TfrmBarcode) on that folder, then reads widget state or presses buttons and keys.
 * WorkingScreens callbacks stand in for the print, shelf, setup and format screens, so a test can
 * record which screen opened and with which format set. Message boxes and modal dialogs run their
 * own event loops, so their handlers are registered before the action that opens them. The
 * StartTest cases go through RunProgram, the single-instance guard and the language loader.
 */
#include "common/Errors.h"
#include "engine/Delivery.h"
#include "engine/NetworkPrinter.h"
#include "formats/LabelFormat.h"
#include "print/ScaleRules.h"
#include "shell/Localizer.h"
#include "shell/Program.h"
#include "shell/QtMessages.h"
#include "shell/SingleInstance.h"
#include "shell/dlg_Password.h"
#include "shell/frm_Barcode.h"
#include "shell/frm_Setup.h"
#include "support/MessageRecorder.h"
#include "support/ModalAnswer.h"
#include "support/TempFolder.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>

namespace zelkon {
namespace {

using testing::AnswerNextMessageBox;
using testing::MessageRecorder;
using testing::OnNextModal;
using testing::TempFolder;

std::string ModelInFile(const TempFolder& dir, const char* file = "Barcode.Ini") {
    return IniFile(dir.File(file)).ReadString("GENERAL", "MODEL", "<none>");
}

// The lower-case model in the file is matched and stored upper-cased. The selector starts disabled
// and rgModel hidden.
TEST(MainScreen, SelectsTheModelOfTheFormatSetUpperCased) {
    TempFolder dir;
    dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=os214\r\n");
    TfrmBarcode f(dir.Path());
    EXPECT_EQ(f.windowTitle(), "Zelkon POS Barcode Module v1.32a");
    EXPECT_EQ(f.ModelIndex(), 8);
    EXPECT_EQ(f.ComboBox1->currentText(), "Argox OS-214");
    EXPECT_FALSE(f.ComboBox1->isEnabled());
    EXPECT_TRUE(f.rgModel->isHidden());
    EXPECT_EQ(f.Settings().CurrentModel, "OS214");
    f.BitBtn2->click(); // Setup saves the model first
    // The file now holds the upper-cased "OS214", not the "os214" it was written with.
    EXPECT_EQ(ModelInFile(dir), "OS214");
}

TEST(MainScreen, ShelfShowsItsListName) {
    TempFolder dir;
    dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=SHELF\r\n");
    TfrmBarcode f(dir.Path());
    // SHELF is matched to entry 19, whose list text names the shelf tag mode rather than a
    // printer.
    EXPECT_EQ(f.ModelIndex(), 19);
    EXPECT_EQ(f.ComboBox1->currentText(), "Print Shelf Tag");
}

TEST(MainScreen, ModelPickedIsSavedByCloseButtonNotByCloseBox) {
    TempFolder dir;
    dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=CX200\r\n");
    {
        // This instance only changes the selection and leaves by the close box. Its scope ends
        // before the second instance reads the same folder, so the second starts from what the
        // file then holds, CX200.
        TfrmBarcode f(dir.Path());
        // The selector is locked until the password is given, so the test enables it by hand.
        // activated is emitted by hand because setCurrentIndex does not raise it, while a user's
        // pick does.
        f.ComboBox1->setEnabled(true);
        f.ComboBox1->setCurrentIndex(10);
        emit f.ComboBox1->activated(10);
        EXPECT_EQ(f.ModelIndex(), 10);
        f.show();
        f.close(); // the window's close box
        EXPECT_EQ(ModelInFile(dir), "CX200");
    }
    TfrmBarcode f(dir.Path());
    // The selector stays disabled here. setCurrentIndex still works from code, and the emitted
    // activated makes index 10 the picked model.
    f.ComboBox1->setCurrentIndex(10);
    emit f.ComboBox1->activated(10);
    f.show();
    // Close saves the picked model, which index 10 writes as R0000, updates the settings and hides
    // the window.
    f.BitBtn3->click();
    EXPECT_EQ(ModelInFile(dir), "R0000");
    EXPECT_EQ(f.Settings().CurrentModel, "R0000");
    EXPECT_FALSE(f.isVisible());
}

TEST(MainScreen, UnknownModelSelectsNothingAndSavesNothing) {
    TempFolder dir;
    dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=ZEBRA\r\n");
    int prints = 0, formats = 0;
    WorkingScreens screens;
    screens.print = [&](QWidget*, AppSettings&) { ++prints; };
    screens.format = [&](QWidget*, AppSettings&, const std::string&) { ++formats; };
    TfrmBarcode f(dir.Path(), screens);
    // ZEBRA matches no entry, so both the screen's model index and the list show -1.
    EXPECT_EQ(f.ModelIndex(), -1);
    EXPECT_EQ(f.ComboBox1->currentIndex(), -1);
    // Print still opens the label print screen, counted by prints.
    f.BitBtn4->click();
    QString shown;
    // The handler is set before the click because the box blocks inside the click until it is
    // answered.
    AnswerNextMessageBox(&shown);
    f.BitBtn1->click();
    EXPECT_EQ(prints, 1);  // the label print screen opens
    EXPECT_EQ(formats, 0); // no editor for an unknown model, and it says so
    EXPECT_EQ(shown, "No printer model is selected.\nChoose one with Model first.");
    // Neither button rewrote the unknown model.
    EXPECT_EQ(ModelInFile(dir), "ZEBRA");
}

TEST(MainScreen, PrintOpensTheShelfScreenForShelfAndFormatOpensTheModelsEditor) {
    TempFolder dir;
    dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=SHELF\r\n");
    std::vector<std::string> opened;
    WorkingScreens screens;
    screens.print = [&](QWidget*, AppSettings&) { opened.push_back("print"); };
    screens.shelf = [&](QWidget*, AppSettings&) { opened.push_back("shelf"); };
    screens.format = [&](QWidget*, AppSettings&, const std::string& editor) { opened.push_back(editor); };
    TfrmBarcode f(dir.Path(), screens);
    // In shelf mode Print opens the shelf screen instead of the print screen.
    f.BitBtn4->click();
    QString shown;
    AnswerNextMessageBox(&shown);
    f.BitBtn1->click(); // no editor for the shelf-tag mode: it says so
    EXPECT_EQ(shown, "The shelf tag mode has no label format:\nits tags are laid out by the shelf tag reports.");
    // Picking index 13 switches to a printer model. Format then opens its editor, named by the
    // callback's third argument, and Print opens the ordinary print screen.
    f.SetModelIndex(13);
    f.BitBtn1->click();
    f.BitBtn4->click();
    // The order shows that each press opened exactly one screen and that the refused Format opened
    // none.
    EXPECT_EQ(opened, (std::vector<std::string>{"shelf", "TfrmM9642Fmt", "print"}));
}

TEST(MainScreen, StartFormatSetFromReportIni) {
    TempFolder dir;
    // REPORT_COUNT lists two named sets numbered from 1, and DEFAULT_REPORT=2 makes "Promo" the
    // starting set.
    dir.Write("Report.ini", "[BARCODE]\r\nREPORT_COUNT=2\r\n1=Shelf A\r\n2=Promo\r\nDEFAULT_REPORT=2\r\n");
    dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=CX200\r\n");
    dir.Write("Barcode 2.ini", "[GENERAL]\r\nMODEL=TTP243E\r\n");
    TfrmBarcode f(dir.Path());
    // The list holds the default set at index 0 plus the two named ones, so 3 items, with "Promo"
    // at index 2.
    ASSERT_EQ(f.CBoxReport->count(), 3);
    EXPECT_EQ(f.CBoxReport->itemText(0), "Default Format");
    EXPECT_EQ(f.CBoxReport->currentText(), "Promo");
    // The model index comes from the starting set's file, Barcode 2.ini with TTP243E, not from
    // Barcode.Ini.
    EXPECT_EQ(f.ModelIndex(), 15);
}

TEST(MainScreen, BadReportCountIsShownAndTheScreenStillOpens) {
    TempFolder dir;
    dir.Write("Register.ini", "[STORE]\r\nDEFAULT_STORE=HQ\r\n");
    dir.Write("Report.ini", "[BARCODE]\r\nREPORT_COUNT=x\r\n");
    QString shown;
    // The error box appears during construction, so its handler is set first.
    AnswerNextMessageBox(&shown);
    TfrmBarcode f(dir.Path());
    // The message gives the bad value, then the section and key, then the file's full path, each
    // on its own line.
    EXPECT_EQ(shown, QString::fromStdString("'x' is not a valid integer value\n[BARCODE] REPORT_COUNT\n" +
                                            dir.File("Report.ini")));
    EXPECT_EQ(f.ModelIndex(), -1);
    // Register.ini is still read after the failed Report.ini. With no Barcode.Ini the model stays
    // unselected.
    EXPECT_EQ(f.Settings().DefaultStore, "HQ");
    ASSERT_EQ(f.CBoxReport->count(), 1);
    // Only the default entry is left when the count cannot be read.
    EXPECT_EQ(f.CBoxReport->itemText(0), "Default Format");
}

TEST(MainScreen, BadStartSetKeepsTheListedSets) {
    TempFolder dir;
    dir.Write("Report.ini", "[BARCODE]\r\nREPORT_COUNT=2\r\n1=Shelf A\r\n2=Promo\r\nDEFAULT_REPORT=?\r\n");
    QString shown;
    AnswerNextMessageBox(&shown);
    TfrmBarcode f(dir.Path());
    // The two named sets are still listed, but the unreadable start set leaves nothing selected.
    EXPECT_TRUE(shown.startsWith("'?' is not a valid integer value")) << shown.toStdString();
    ASSERT_EQ(f.CBoxReport->count(), 3);
    EXPECT_EQ(f.CBoxReport->itemText(2), "Promo");
    EXPECT_EQ(f.CBoxReport->currentIndex(), -1);
}

// The format set panel as the user drives it: a shown main screen, the mouse on the speed
// buttons, the keyboard in the name and the list.
class FormatSetPanelScreen : public ::testing::Test {
  protected:
    // The default set Barcode.Ini holds CX200, and Report.ini lists two sets with no
    // DEFAULT_REPORT. The print callback records the path of the current format set at the moment
    // Print is pressed. The window is shown and activated so that focus changes and QTest key
    // events reach its widgets.
    void SetUp() override {
        dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=CX200\r\n");
        dir.Write("Report.ini", "[BARCODE]\r\nREPORT_COUNT=2\r\n1=Shelf A\r\n2=Promo\r\n");
        screens.print = [this](QWidget*, AppSettings& s) { opened.push_back(s.CurrentFormatSet.Path()); };
        f = std::make_unique<TfrmBarcode>(dir.Path(), screens);
        f->show();
        QApplication::setActiveWindow(f.get());
        f->CBoxReport->setFocus();
    }
    // Presses through QTest mouse events, as a user's click would, rather than through click().
    void Click(QToolButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Which controls the panel shows and lets be pressed, in the order list, edit, Save, Cancel,
    // Default, Rename, New.
    std::string PanelState() const {
        // Example: "L-00111" means the list is shown and the edit hidden, Save and Cancel are
        // disabled, and Default, Rename and New are enabled. "-E11000" is the editing state, the
        // reverse.
        std::string state;
        state += f->CBoxReport->isVisible() ? 'L' : '-';
        state += f->edtReport->isVisible() ? 'E' : '-';
        for (QToolButton* b : {f->SBtnSave, f->SBtnCancel, f->SBtnDefault, f->SBtnRename, f->SBtnNew})
            state += b->isEnabled() ? '1' : '0';
        return state;
    }

    TempFolder dir;
    WorkingScreens screens;
    // Paths of the current format set, one per Print press.
    std::vector<std::string> opened;
    // Held by pointer so it can be built in SetUp, after the files and callbacks exist.
    std::unique_ptr<TfrmBarcode> f;
};

TEST_F(FormatSetPanelScreen, NewNameSaveThenTheSetIsCurrentOnceTheFocusLeavesTheList) {
    // The browsing state before New.
    EXPECT_EQ(PanelState(), "L-00111");
    Click(f->SBtnNew);
    // New swaps the list for the name box, enables only Save and Cancel, and gives the box the
    // focus.
    EXPECT_EQ(PanelState(), "-E11000");
    EXPECT_TRUE(f->edtReport->hasFocus());
    QTest::keyClicks(f->edtReport, "Weekend");
    Click(f->SBtnSave);
    EXPECT_EQ(PanelState(), "L-00111");
    EXPECT_TRUE(f->CBoxReport->hasFocus());
    EXPECT_EQ(f->CBoxReport->currentText(), "Weekend");
    // The new set is appended after the default and the two listed sets, so its index is 3 and its
    // file is numbered 3.
    EXPECT_EQ(f->CBoxReport->currentIndex(), 3);
    // The new set's file is created holding only the current model.
    EXPECT_EQ(dir.Read("Barcode 3.ini"), "[GENERAL]\r\nMODEL=CX200\r\n");
    EXPECT_EQ(f->Settings().CurrentFormatSet.Path(), dir.File("Barcode.Ini")) << "current before the focus leaves";

    // Tab moves the focus off the list, and that is when the selected set becomes the current one.
    QTest::keyClick(f->CBoxReport, Qt::Key_Tab);
    EXPECT_FALSE(f->CBoxReport->hasFocus());
    EXPECT_EQ(f->Settings().CurrentFormatSet.Path(), dir.File("Barcode 3.ini"));
}

// The arrow keys choose another set and Print opens the print screen on it, the model saved into it.
TEST_F(FormatSetPanelScreen, ArrowKeysThenPrintMakeTheSetCurrentAndSaveTheModelIntoIt) {
    // Starting from index 0, each Down moves one entry: first Shelf A, then Promo at 2.
    QTest::keyClick(f->CBoxReport, Qt::Key_Down);
    QTest::keyClick(f->CBoxReport, Qt::Key_Down);
    EXPECT_EQ(f->CBoxReport->currentText(), "Promo");
    // Print makes the selected set current without the focus leaving the list. It also saves the
    // model into that set's file, which SetUp never wrote.
    QTest::mouseClick(f->BitBtn4, Qt::LeftButton);
    EXPECT_EQ(opened, std::vector<std::string>{dir.File("Barcode 2.ini")});
    EXPECT_EQ(ModelInFile(dir, "Barcode 2.ini"), "CX200");
}

TEST_F(FormatSetPanelScreen, TypingInTheListDoesNotMoveTheSelection) {
    // The list ignores typed text, so it stays on the default set at index 0 rather than moving to
    // the matching "Promo".
    QTest::keyClicks(f->CBoxReport, "Promo");
    EXPECT_EQ(f->CBoxReport->currentIndex(), 0);
}

TEST_F(FormatSetPanelScreen, RenameShowsTheNameAndCancelKeepsIt) {
    // Index 2, "Promo", is a named set. Rename is refused for the default at 0.
    f->CBoxReport->setCurrentIndex(2);
    Click(f->SBtnRename);
    EXPECT_EQ(PanelState(), "-E11000");
    // Rename fills the box with the set's current name.
    EXPECT_EQ(f->edtReport->text(), "Promo");
    QTest::keyClicks(f->edtReport, " Week");
    Click(f->SBtnCancel);
    EXPECT_EQ(PanelState(), "L-00111");
    // Cancel brings the list back with the old name and drops the typed " Week".
    EXPECT_EQ(f->CBoxReport->currentText(), "Promo");

    Click(f->SBtnRename);
    EXPECT_EQ(f->edtReport->text(), "Promo") << "the cancelled name does not come back";
    // keyClicks appends to the prefilled name, so the text is selected first and the typing
    // replaces it.
    f->edtReport->selectAll();
    QTest::keyClicks(f->edtReport, "Weekend");
    Click(f->SBtnSave);
    // Renaming keeps the set at index 2 and writes the new name under key "2" of the BARCODE
    // section.
    EXPECT_EQ(f->CBoxReport->currentIndex(), 2);
    EXPECT_EQ(f->CBoxReport->currentText(), "Weekend");
    EXPECT_EQ(IniFile(dir.File("Report.ini")).ReadString("BARCODE", "2", ""), "Weekend");
}

TEST_F(FormatSetPanelScreen, EnterInTheNameBoxSavesAndEscCancels) {
    f->CBoxReport->setCurrentIndex(2);
    Click(f->SBtnRename);
    QTest::keyClicks(f->edtReport, " Week");
    // Esc in the name box acts as Cancel.
    QTest::keyClick(f->edtReport, Qt::Key_Escape);
    EXPECT_EQ(PanelState(), "L-00111");
    EXPECT_EQ(f->CBoxReport->currentText(), "Promo");

    Click(f->SBtnNew);
    QTest::keyClicks(f->edtReport, "Weekend");
    // Keypad Enter in the box acts as Save, creating Barcode 3.ini just as New then Save does.
    QTest::keyClick(f->edtReport, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(PanelState(), "L-00111");
    EXPECT_EQ(f->CBoxReport->currentText(), "Weekend");
    EXPECT_EQ(dir.Read("Barcode 3.ini"), "[GENERAL]\r\nMODEL=CX200\r\n");
}

TEST_F(FormatSetPanelScreen, RenameOfTheDefaultSetIsRefusedWithItsMessage) {
    QString shown;
    AnswerNextMessageBox(&shown);
    // The list starts on the default set at index 0. Rename refuses it with a message and leaves
    // the panel unchanged.
    Click(f->SBtnRename);
    EXPECT_EQ(shown, "Default Report Not Allow To Rename !");
    EXPECT_EQ(PanelState(), "L-00111");
}

TEST_F(FormatSetPanelScreen, DefaultAsksWithTheSetsName) {
    f->CBoxReport->setCurrentIndex(1);
    QString shown;
    // Yes is given as the answer so the change goes through. The question quotes the selected
    // set's name.
    AnswerNextMessageBox(&shown, QMessageBox::Yes);
    Click(f->SBtnDefault);
    EXPECT_EQ(shown, "Shelf A Set As Default Report ?");
    // The default is saved as the set's number, 1 for "Shelf A".
    EXPECT_EQ(IniFile(dir.File("Report.ini")).ReadString("BARCODE", "DEFAULT_REPORT", ""), "1");
}

// Report.ini cannot be written: the message says so and the panel is back to the list, unchanged.
TEST_F(FormatSetPanelScreen, RefusedSaveShowsTheMessageAndTheListAgain) {
    // Report.ini is made read-only for its owner, so writing the new name fails.
    std::filesystem::permissions(dir.File("Report.ini"), std::filesystem::perms::owner_read);
    Click(f->SBtnNew);
    QTest::keyClicks(f->edtReport, "Weekend");
    QString shown;
    AnswerNextMessageBox(&shown);
    Click(f->SBtnSave);
    EXPECT_EQ(shown, QString::fromStdString("Unable to write to " + dir.File("Report.ini")));
    EXPECT_EQ(PanelState(), "L-00111");
    EXPECT_EQ(f->CBoxReport->count(), 3);
    // The list keeps its 3 entries, and no set file is left for the refused set.
    EXPECT_FALSE(std::filesystem::exists(dir.File("Barcode 3.ini")));
}

TEST(PasswordDialog, WrongCodeStaysOpenRightCodeInAnyCaseUnlocks) {
    TempFolder dir;
    TfrmBarcode f(dir.Path());
    f.show();
    QString wrongMessage;
    bool stillOpenAfterWrongCode = false;
    // The callback runs inside the dialog's own modal loop, started by the click below, so the
    // whole exchange happens before that click returns.
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<TdlgPassword*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->Edit1->setText("plumgravel");
        AnswerNextMessageBox(&wrongMessage);
        dialog->OKBtn->click(); // the error box runs its own loop and is answered there
        // A wrong code keeps the dialog open and leaves the typed text in place.
        stillOpenAfterWrongCode = dialog->isVisible() && dialog->Edit1->text() == "plumgravel";
        dialog->Edit1->setText("plumGravelKit");
        dialog->OKBtn->click();
    });
    // BitBtn5 opens the password dialog modally.
    f.BitBtn5->click();
    EXPECT_EQ(wrongMessage, "Invalid Password !\nPlease try again.");
    EXPECT_TRUE(stillOpenAfterWrongCode);
    // The accepted code unlocks the model selector.
    EXPECT_TRUE(f.ComboBox1->isEnabled());
    EXPECT_EQ(f.findChild<QLineEdit*>("Edit1"), nullptr) << "the dialog is destroyed when it closes";
}

TEST(PasswordDialog, EntryShowsAStarForEveryCharacter) {
    TdlgPassword dialog;
    QTest::keyClicks(dialog.Edit1, "plum");
    EXPECT_EQ(dialog.Edit1->text(), "plum");
    // The entry shows one star per character, while text() keeps what was typed.
    EXPECT_EQ(dialog.Edit1->displayText(), "****");
    EXPECT_EQ(dialog.windowTitle(), "Enter Password");
}

TEST(PasswordDialog, CancelLeavesTheSelectorLocked) {
    TempFolder dir;
    TfrmBarcode f(dir.Path());
    // Cancel closes the dialog without unlocking.
    OnNextModal([](QWidget* modal) { qobject_cast<TdlgPassword*>(modal)->CancelBtn->click(); });
    f.BitBtn5->click();
    EXPECT_FALSE(f.ComboBox1->isEnabled());
}

// The environment for a start: a private runtime folder for the guard and a private settings
// folder for the language choice.
class StartTest : public ::testing::Test {
  protected:
    // XDG_RUNTIME_DIR points the single-instance guard at a fresh folder, so no other copy or test
    // can hold it. User-scope QSettings files go into config_, so the language choice is written
    // there. program_ is the program folder for the ini files.
    void SetUp() override {
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime_.Path()));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(config_.Path()));
    }
    // Unset so that later code does not use the removed folder.
    void TearDown() override { qunsetenv("XDG_RUNTIME_DIR"); }

    void ChooseLanguage(const QString& language) {
        // Stores the choice where Localizer::Load reads it, under the same organisation and
        // application names.
        QSettings("Zelkon Pos Darero", "Localizer").setValue("Language", language);
    }

    TempFolder runtime_, config_, program_;
};

TEST_F(StartTest, SecondCopyShowsTheMessageAndEndsWithStatus0) {
    // Holding the guard here makes RunProgram run as the second copy.
    SingleInstanceGuard first(SingleInstanceName);
    ASSERT_EQ(first.GetState(), SingleInstanceGuard::State::Acquired);
    MessageRecorder messages;
    // RunProgram returns the exit status. The last argument is an empty WorkingScreens.
    const int status = RunProgram(*qApp, program_.Path(), messages, {});
    EXPECT_EQ(status, 0);
    EXPECT_EQ(messages.shown, (std::vector<MessageRecorder::Message>{{"error", "Program Already Running !"}}));
    // No window is left open and no ini file is written: the copy ends before the main screen is
    // built.
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    EXPECT_EQ(ModelInFile(program_), "<none>");
}

TEST_F(StartTest, GuardIsFreeAgainWhenTheFirstCopyEnds) {
    { SingleInstanceGuard first(SingleInstanceName); }
    SingleInstanceGuard second(SingleInstanceName);
    EXPECT_EQ(second.GetState(), SingleInstanceGuard::State::Acquired);
}

TEST_F(StartTest, StartRunsUntilTheMainScreenCloses) {
    program_.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=MN4\r\n");
    MessageRecorder messages;
    bool mainShown = false;
    // Poll until the main screen is up (the splash lets events run before it exists).
    std::function<void()> closeMainScreen = [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TfrmBarcode*>(w); f && f->isVisible()) {
                mainShown = true;
                EXPECT_EQ(f->ComboBox1->currentText(), "Meto MN-4");
                // Close ends the program.
                f->BitBtn3->click();
                return;
            }
        QTimer::singleShot(10, closeMainScreen);
    };
    QTimer::singleShot(0, closeMainScreen);
    EXPECT_EQ(RunProgram(*qApp, program_.Path(), messages, {}), 0);
    EXPECT_TRUE(mainShown);
    EXPECT_TRUE(messages.shown.empty());
    // Close saves back the model read at start, unchanged.
    EXPECT_EQ(ModelInFile(program_), "MN4");
}

// The main screen by keyboard, as the program starts it: Enter presses the button that has the
// focus, every accelerator presses its button, and Esc presses Close as Alt+C does.
TEST_F(StartTest, MainScreenButtonsByKeyboard) {
    // Two cases, one per closing key, each a full run of the program.
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } closings[] = {{"Esc", Qt::Key_Escape, Qt::NoModifier}, {"Alt+C", Qt::Key_C, Qt::AltModifier}};
    for (const Case& c : closings) {
        SCOPED_TRACE(c.name);
        // Rewritten each round so both runs start from MN4.
        program_.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=MN4\r\n");
        std::vector<std::string> opened;
        WorkingScreens screens;
        screens.print = [&](QWidget*, AppSettings&) { opened.push_back("print"); };
        screens.setup = [&](QWidget*, AppSettings&) { opened.push_back("setup"); };
        screens.format = [&](QWidget*, AppSettings&, const std::string& editor) { opened.push_back(editor); };
        // closedByKey turns false only if the fallback timer closed the screen.
        bool passwordCancelled = false, closedByKey = true;
        std::function<void()> drive = [&] {
            TfrmBarcode* f = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* found = qobject_cast<TfrmBarcode*>(w); found && found->isVisible())
                    f = found;
            if (!f) {
                QTimer::singleShot(10, drive);
                return;
            }
            QApplication::setActiveWindow(f);
            // Whatever fails below, the program ends.
            QTimer::singleShot(5000, f, [f, &closedByKey] {
                closedByKey = false;
                f->close();
            });
            // Sends one key, then waits up to 2 s until exactly count screens have been recorded,
            // naming the key on failure. count is cumulative over the run.
            const auto press = [&](QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, std::size_t count) {
                QTest::keyClick(target, key, modifiers);
                EXPECT_TRUE(QTest::qWaitFor([&] { return opened.size() == count; }, 2000))
                    << QKeySequence(key | modifiers).toString().toStdString();
            };
            // The program gives Print the starting focus.
            ASSERT_EQ(QApplication::focusWidget(), f->BitBtn4);
            press(f->BitBtn4, Qt::Key_Return, Qt::NoModifier, 1);
            // Tab from Print lands on Setup.
            QTest::keyClick(f->BitBtn4, Qt::Key_Tab);
            press(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier, 2); // Setup
            // Alt+F opens the model's format editor, TfrmMN4Fmt for MN4. Alt+S then opens Setup
            // and Alt+P opens Print again.
            press(f, Qt::Key_F, Qt::AltModifier, 3);
            press(f, Qt::Key_S, Qt::AltModifier, 4);
            press(f, Qt::Key_P, Qt::AltModifier, 5);
            // Alt+M opens the password dialog modally. This callback runs inside its loop, and
            // Return on the focused Cancel closes it.
            OnNextModal([&](QWidget* modal) {
                auto* dialog = qobject_cast<TdlgPassword*>(modal);
                ASSERT_NE(dialog, nullptr);
                dialog->CancelBtn->setFocus();
                QTest::keyClick(dialog->CancelBtn, Qt::Key_Return);
                passwordCancelled = !dialog->isVisible();
            });
            QTest::keyClick(f, Qt::Key_M, Qt::AltModifier);
            EXPECT_TRUE(QTest::qWaitFor([&] { return passwordCancelled; }, 2000));
            EXPECT_FALSE(f->ComboBox1->isEnabled());
            QApplication::setActiveWindow(f); // the window system gives it back when the dialog goes
            // The closing key for this case. Close saves the model and ends the event loop.
            QTest::keyClick(f, c.key, c.modifiers);
        };
        QTimer::singleShot(0, drive);
        MessageRecorder messages;
        EXPECT_EQ(RunProgram(*qApp, program_.Path(), messages, screens), 0);
        // The five screens appear in the order of the keys: Return, keypad Enter, Alt+F, Alt+S,
        // Alt+P.
        EXPECT_EQ(opened, (std::vector<std::string>{"print", "setup", "TfrmMN4Fmt", "setup", "print"}));
        EXPECT_TRUE(passwordCancelled);
        EXPECT_TRUE(closedByKey);
        EXPECT_EQ(ModelInFile(program_), "MN4"); // Close saved the model
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST_F(StartTest, MalayTranslationShowsTheScreensInMalay) {
    // ZELKON_LANGUAGE_DIR is copied in as the program's Language folder, so the loader finds the
    // translations next to the program.
    std::filesystem::copy(ZELKON_LANGUAGE_DIR, program_.File("Language"));
    ChooseLanguage("ms");
    MessageRecorder messages;
    QTranslator* translator = Localizer::Load(*qApp, QString::fromStdString(program_.Path()), messages);
    // A loaded translator is returned to the caller, which removes and deletes it at the end.
    ASSERT_NE(translator, nullptr);
    EXPECT_TRUE(messages.shown.empty());
    {
        TfrmBarcode f(program_.Path());
        EXPECT_EQ(f.BitBtn4->text(), "&Cetak ");
        EXPECT_EQ(f.CBoxReport->itemText(0), "Format Lalai");
        TdlgPassword d;
        EXPECT_EQ(d.windowTitle(), "Masukkan Kata Laluan");
        AppSettings settings;
        settings.CurrentFormatSet = IniFile(program_.File("Barcode.Ini"));
        settings.CurrentModel = "SHELF";
        TfrmSetup setup(settings);
        setup.show();
        EXPECT_EQ(setup.windowTitle(), "Tetapan");
        EXPECT_EQ(setup.PageControl1->tabText(3), "Keselamatan ");
        EXPECT_EQ(setup.bbtnApply->text(), "&Guna");
        // A message is translated as a whole by its English text, its values put in as they
        // are: a number, a device, a file, the system's words.
        const auto malay = [](const Message& message) { return QtMessages::Translated(message).toStdString(); };
        // Stub queue on which every send fails, with code 1282 and the service-not-running reason.
        struct Queue : RawPrintQueue {
            Result SendRaw(const std::string&, std::string_view) override {
                return {Outcome::Failed, 1282, kPrintServiceNotRunning};
            }
        } stopped;
        // Collects errors, and Confirm always refuses.
        struct Said : UserMessages {
            std::vector<Message> errors;
            void ShowError(const Message& m) override { errors.push_back(m); }
            void ShowInformation(const Message&) override {}
            bool Confirm(const Message&) override { return false; }
        } said;
        // The failed send returns false and reports one error holding the code and the printer
        // name.
        EXPECT_FALSE(SendRawToPrinter(stopped, "label", "job", said));
        ASSERT_EQ(said.errors.size(), 1u);
        EXPECT_EQ(malay(said.errors[0]), "Ralat 1282 (label: perkhidmatan cetakan tidak berjalan)");
        // DeviceError puts the error number in %1 and the device, with the system's text for the
        // error, in %2. The system text stays untranslated.
        EXPECT_EQ(malay(DeviceError(QT_TRANSLATE_NOOP("Messages", "Unable to open com port: %1 (%2)"), ENOENT,
                                    "/dev/ttyUSB9")),
                  "Tidak dapat membuka port com: 2 (/dev/ttyUSB9: No such file or directory)");
        try {
            ParseSocketAddress("tcp:shelf printer");
            ADD_FAILURE() << "an address with a blank is refused";
        } catch (const UserError& e) {
            EXPECT_EQ(malay(e.GetMessage()), "Alamat pencetak tidak sah: tcp:shelf printer");
        }
        // Values such as an IPv6 address with its port are inserted as given.
        EXPECT_EQ(malay(Message(
                      QT_TRANSLATE_NOOP("Messages", "Connection to printer lost: %1 (the job was not printed whole)"),
                      {"[::1]:9100"})),
                  "Sambungan ke pencetak terputus: [::1]:9100 (kerja cetakan tidak dicetak sepenuhnya)");
        // A model without its section: the first line translated, the section and the file kept.
        EXPECT_EQ(malay(MissingSectionMessage("CX208 ", "/shop/Barcode.Ini")),
                  "Tiada format label: set format tiada bahagian untuk model pencetak ini.\r\n[CX208]\r\n"
                  "/shop/Barcode.Ini");
        try {
            // Empty input is refused as an invalid float, with the quoted value left empty.
            ReadWeight("", '.');
            ADD_FAILURE() << "an empty weight is refused";
        } catch (const UserError& e) {
            EXPECT_EQ(malay(e.GetMessage()), "'' bukan nilai titik apung yang sah");
        }
        // Text that is no message of the program's own (a database server's words) stays English.
        EXPECT_EQ(malay(Message("Error 7: disk I/O error")), "Error 7: disk I/O error");
    }
    // Removed before deletion so later tests see the English screens.
    QApplication::removeTranslator(translator);
    delete translator;
}

TEST_F(StartTest, LanguageProblemsGiveOneMessageThenEnglish) {
    MessageRecorder none;
    // With no choice stored, Load returns nullptr and shows nothing.
    EXPECT_EQ(Localizer::Load(*qApp, QString::fromStdString(program_.Path()), none), nullptr);
    EXPECT_TRUE(none.shown.empty()) << "no choice: English without a message";

    ChooseLanguage("ms");
    MessageRecorder noFolder;
    EXPECT_EQ(Localizer::Load(*qApp, QString::fromStdString(program_.Path()), noFolder), nullptr);
    ASSERT_EQ(noFolder.shown.size(), 1u);
    // The message names the expected folder path inside the program folder.
    EXPECT_EQ(noFolder.shown[0].text, "Language folder not found:\r\n" + program_.File("Language"));

    std::filesystem::create_directory(program_.File("Language"));
    // The folder now exists but holds nothing for "xx".
    ChooseLanguage("xx");
    MessageRecorder unusable;
    EXPECT_EQ(Localizer::Load(*qApp, QString::fromStdString(program_.Path()), unusable), nullptr);
    ASSERT_EQ(unusable.shown.size(), 1u);
    EXPECT_EQ(unusable.shown[0].kind, "error");
    // After a failed load the screens show their English text.
    TfrmBarcode f(program_.Path());
    EXPECT_EQ(f.BitBtn4->text(), "&Print ");
}

} // namespace
} // namespace zelkon

namespace zelkon {
namespace {

// One row: the test name, the raw bytes handed to ShowError and the expected box text.
struct BoxCase {
    const char* name;
    std::string bytes;
    const char* shown; // UTF-8
};

// Lets GoogleTest print a row by its name rather than by its raw bytes.
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class MessageBoxes : public ::testing::TestWithParam<BoxCase> {};

// Messages carry label bytes (Windows-1252) and system texts (UTF-8 file names, server texts).
TEST_P(MessageBoxes, ShowWindows1252AndUtf8PartsReadably) {
    QtMessages messages;
    QString shown;
    testing::AnswerNextMessageBox(&shown);
    // ShowError receives bytes, not a QString, and the box text is what the user reads.
    messages.ShowError(GetParam().bytes);
    EXPECT_EQ(shown.toStdString(), GetParam().shown);
}

// The rows cover bytes that are not valid UTF-8, which are converted; valid UTF-8, which is kept
// as is; and CRLF, which becomes a single line break. The last argument names each generated test
// after its row.
INSTANTIATE_TEST_SUITE_P(Shell, MessageBoxes,
                         ::testing::ValuesIn(std::vector<BoxCase>{
                             {"label_bytes_converted", "'\xe9t\xe9' is not a valid integer value",
                              "'\xc3\xa9t\xc3\xa9' is not a valid integer value"},
                             {"utf8_file_name_kept", "Cannot create /home/Jos\xc3\xa9/Log/Temp/",
                              "Cannot create /home/Jos\xc3\xa9/Log/Temp/"},
                             {"crlf_one_line_break", "Port Not Defined !\r\nPlease define the port.",
                              "Port Not Defined !\nPlease define the port."},
                         }),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace zelkon
