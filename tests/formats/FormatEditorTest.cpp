// The label format editor on the offscreen platform: what each member shows, and what OK, Cancel
// and a refused write leave in the format set.
#include "config/PrinterCatalogue.h"
#include "formats/FormatKeys.h"
#include "formats/frm_Fmt.h"
#include "render/LabelPreview.h"
#include "render/SampleLabels.h"
#include "support/ModalAnswer.h"
#include "support/RowName.h"
#include "support/ScreenChecks.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <sys/resource.h>

namespace zelkon {
namespace {

using testing::AnswerNextMessageBox;
using testing::TempFolder;

// Returns null when the code is not in the catalogue or its model has no format profile, so
// callers can skip models without a label format editor. Otherwise it builds the editor over the
// given format set.
std::unique_ptr<TfrmFmt> OpenEditor(IniFile& formatSet, const char* code) {
    const PrinterModel* model = FindModelByCode(code);
    if (!model || !FormatProfileOf(*model))
        return nullptr;
    return std::make_unique<TfrmFmt>(formatSet, *model);
}

// Shown on its page when that page is the current one.
bool Shown(const QWidget* w) {
    // Climbs the parents to the nearest page, recognised by an object name starting with TabSheet.
    const QWidget* page = w;
    while (page && !page->objectName().startsWith("TabSheet"))
        page = page->parentWidget();
    // A widget on no page counts as not shown. Otherwise the answer is whether the widget would be
    // visible were its page shown.
    return page && w->isVisibleTo(page);
}

// What a member's editor shows, written out from the editors' descriptions.
struct MemberCase {
    const char* code;
    // The expected object name of the editor window. The helpers leave it empty and With sets it.
    const char* editorClass;
    const char* caption;
    std::vector<std::string> boxes; // Page 2's check boxes, top to bottom
    const char* code39;             // row captions
    const char* barText;
    const char* price;
    const char* expiry;
    const char* currency;     // title of the currency group
    const char* discount;     // title of GroupBox4; nullptr: hidden
    const char* discountCode; // caption of the discount's barcode row
    bool scale;               // rgScale shown
    char textRow;             // 'h' box hidden, edits enabled; 'e' enabled; 'd' disabled
    // When true, the EAN 8 box and both of its edits are disabled.
    bool ean8Disabled;
    // Device edits edtBackFeed, edtSensorType, edtSensor: '-' none, 's' shown, 'd' hidden and
    // disabled, 'h' hidden.
    const char* devices;
    bool column2Mostly; // the "2." edits hidden but for Plu Code, Barcode, Alu Text and Serial Number
    // A third page holding Memo1, whose text is checked line by line.
    bool page3;
    const char* example = nullptr; // the second note beside the device edits; nullptr: no notes
};

// Gtest prints the model code instead of the struct's fields.
void PrintTo(const MemberCase& c, std::ostream* os) { *os << c.code; }

// Page 2's boxes, top to bottom, for members that show the base twenty fields.
const std::vector<std::string> kBase = {"cbCompany",       "cbPluCode", "cbBarcode", "cbAlu",    "cbDescription",
                                        "cbDescription_2", "cbEan8",    "cbEan13",   "cbCode39", "cbText",
                                        "cbPrice",         "cbDept",    "cbPack",    "cbExpire", "cbCategory",
                                        "cbGroup",         "cbBrand",   "cbColor",   "cbSize",   "cbSN"};
// The base boxes plus four more: two extra description boxes after the second description, and
// supplier and quantity at the end.
const std::vector<std::string> kMeto = {
    "cbCompany",      "cbPluCode",      "cbBarcode", "cbAlu",    "cbDescription", "cbDescription_2",
    "cbODescription", "cbSDescription", "cbEan8",    "cbEan13",  "cbCode39",      "cbText",
    "cbPrice",        "cbDept",         "cbPack",    "cbExpire", "cbCategory",    "cbGroup",
    "cbBrand",        "cbColor",        "cbSize",    "cbSN",     "cbSupplier",    "cbQty"};
// The base boxes with a document date and a supplier box between expiry and category.
const std::vector<std::string> kSlpt400 = {"cbCompany",       "cbPluCode",  "cbBarcode", "cbAlu",    "cbDescription",
                                           "cbDescription_2", "cbEan8",     "cbEan13",   "cbCode39", "cbText",
                                           "cbPrice",         "cbDept",     "cbPack",    "cbExpire", "cbDocumentDate",
                                           "cbSupplier",      "cbCategory", "cbGroup",   "cbBrand",  "cbColor",
                                           "cbSize",          "cbSN"};

// The title of the discount group for members that show it.
constexpr const char* kScale = "Discounted Price Command Structure (Scale)";

// Members built here show the base boxes and Code 39 captions. They have the discount group titled
// kScale, the scale choice, a hidden text box with enabled edits, no device edits and two pages.
MemberCase Sato(const char* code, const char* caption) {
    return {code,
            "",
            caption,
            kBase,
            "Scanning Code 39",
            "Code 39 Text",
            "Unit Price",
            "Expiry Date",
            "Currency",
            kScale,
            "Discount Code 39",
            true,
            'h',
            false,
            "---",
            false,
            false};
}
// Members built here use Code 128 captions, hide the discount group, and disable the text box and
// its edits. The caller chooses the scale and the device edits.
MemberCase Code128(const char* code, const char* caption, bool scale, const char* devices) {
    return {code,
            "",
            caption,
            kBase,
            "Scanning Code 128",
            "Code 128 Text",
            "Unit Price",
            "Expiry Date",
            "Currency",
            nullptr,
            "Discount Code 39",
            scale,
            'd',
            false,
            devices,
            false,
            false};
}
// Like Code128, but with Price and Expire Date captions, no space in Scanning Code128, no scale
// and no device edits.
MemberCase ArgoxR(const char* code, const char* caption) {
    return {code,
            "",
            caption,
            kBase,
            "Scanning Code128",
            "Code 128 Text",
            "Price",
            "Expire Date",
            "Currency",
            nullptr,
            "Discount Code 39",
            false,
            'd',
            false,
            "---",
            false,
            false};
}
// The larger box list with an enabled text box and a disabled EAN 8 row. Back feed and sensor type
// are shown and the sensor is hidden. Both notes appear beside the device edits, the second one
// passed in.
MemberCase Meto(const char* code, const char* caption, const char* example) {
    return {code,
            "",
            caption,
            kMeto,
            "Scanning Code 128",
            "Code 128 Text",
            "Unit Price",
            "Expiry Date",
            "Currency",
            nullptr,
            "Discount Code 39",
            false,
            'e',
            true,
            "ssh",
            false,
            false,
            example};
}
// Takes the case by value and returns the copy with its expected class name.
MemberCase With(MemberCase c, const char* editorClass) {
    c.editorClass = editorClass;
    return c;
}

// Two members are written out in full, and two more start from Code128 and change fields
// afterwards. The order of the returned list is the order of the test rows.
std::vector<MemberCase> Members() {
    // Code 39 captions with Scanning Text, a currency symbol title, no discount group, no scale
    // and a hidden text box.
    MemberCase ring{"4012PL",
                    "Tfrm4012PLFmt",
                    "Ring 4012PL Label Format",
                    kBase,
                    "Scanning Code 39",
                    "Scanning Text",
                    "Unit Price",
                    "Expiry Date",
                    "Currency Symbol",
                    nullptr,
                    "Discount Code 39",
                    false,
                    'h',
                    false,
                    "---",
                    false,
                    false};
    // Code 128 throughout, the larger box list, an enabled text box, EAN 8 disabled, no device
    // edits and most second-column edits hidden.
    MemberCase mp9800{"MP9800",
                      "TfrmMP9800Fmt",
                      "Monarch Paxar 9800 Label Format",
                      kMeto,
                      "Scanning Code 128",
                      "Code 128 Text",
                      "Unit Price",
                      "Expiry Date",
                      "Currency",
                      nullptr,
                      "Discount Code 128",
                      false,
                      'e',
                      true,
                      "---",
                      true,
                      false};
    // d-d: back feed and sensor are hidden and disabled, and there is no sensor type edit. This
    // member also gets its own box list and a third page.
    MemberCase slpt400 = With(Code128("SLPT400", "Bixolon SLP-T400 Label Format", true, "d-d"), "TfrmSLPT400Fmt");
    slpt400.boxes = kSlpt400;
    slpt400.page3 = true;
    MemberCase srp770 = With(Code128("SRP770", "Bixolon SRP-770 Label Format", true, "d-d"), "TfrmSRP770Fmt");
    srp770.page3 = true;
    return {
        With(Sato("CX200", "Sato CX200 Label Format"), "TfrmCX200Fmt"),
        With(Sato("CX208", "Sato CX208 Label Format"), "TfrmCX208Fmt"),
        With(Sato("CT400", "Sato CT400 Label Format"), "TfrmCT400Fmt"),
        With(Sato("CL408", "Sato CL408 Label Format"), "TfrmCL408Fmt"),
        ring,
        With(Meto("MN4", "Meto MN-4 Label Format", "  eg. e = MN4"), "TfrmMN4Fmt"),
        With(Meto("MR4", "Meto MR-4 Label Format", "  eg. g,c,r = MI4"), "TfrmMR4Fmt"),
        With(Meto("MI4", "Meto MI-4 Label Format", "  eg. g,c,r = MI4"), "TfrmMI4Fmt"),
        With(Code128("OS214", "Argox OS-214 Label Format", true, "d-d"), "TfrmOS214Fmt"),
        With(ArgoxR("R400", "Argox R-400 Label Format"), "TfrmR400Fmt"),
        With(ArgoxR("R0000", "Argox R-600 Label Format"), "TfrmR0000Fmt"),
        With(ArgoxR("XX000", "Argox X-Series Label Format"), "TfrmXX000Fmt"),
        With(Code128("B472QP", "Tec B-472-QP Label Format", false, "---"), "TfrmB472QPFmt"),
        With(Code128("M9642", "Monarch Paxar M9642 Label Format", false, "---"), "TfrmM9642Fmt"),
        mp9800,
        With(Code128("TTP243E", "TSC TTP-243(E) Label Format", true, "d-d"), "TfrmTTP243EFmt"),
        With(Code128("EASYPC4", "Easy Coder PC4 / PC41 Label Format", true, "d-d"), "TfrmEASYPC4Fmt"),
        With(Code128("EASYPD4", "Easy Coder PD4 Label Format", true, "d-d"), "TfrmEASYPD4Fmt"),
        With(ArgoxR("BSA4T", "Toshiba B-SA4T Label Format"), "TfrmBSA4TFmt"),
        slpt400,
        srp770,
    };
}

class MemberEditor : public ::testing::TestWithParam<MemberCase> {};

TEST_P(MemberEditor, ShowsTheMembersControls) {
    const MemberCase& c = GetParam();
    TempFolder dir;
    IniFile formatSet(dir.File("Barcode.Ini"));
    auto editor = OpenEditor(formatSet, c.code);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->objectName(), c.editorClass);
    EXPECT_EQ(editor->windowTitle(), c.caption);

    QTabWidget* pages = editor->PageControl1;
    // Members with page3 get exactly three tabs and the others two, each named Page n.
    ASSERT_EQ(pages->count(), c.page3 ? 3 : 2);
    EXPECT_EQ(pages->tabText(0), "Page 1");
    EXPECT_EQ(pages->tabText(1), "Page 2");
    if (c.page3) {
        EXPECT_EQ(pages->tabText(2), "Page 3");
        ASSERT_NE(editor->Memo1, nullptr);
        // Split on LF, so the 27 lines include the empty one checked at index 5.
        const QStringList lines = editor->Memo1->toPlainText().split('\n');
        ASSERT_EQ(lines.size(), 27);
        EXPECT_EQ(lines[0], "Start SS3   >> Set Speed");
        EXPECT_EQ(lines[5], "");
        EXPECT_EQ(lines[26], "  p8 >> Human Readable (0 no print, 1)");
        // Either the font's own fixed-pitch flag or the flag of the resolved font will do, since
        // QFontInfo reports the face actually used.
        EXPECT_TRUE(editor->Memo1->font().fixedPitch() || QFontInfo(editor->Memo1->font()).fixedPitch());
    }
    // The editor opens on Page 1.
    EXPECT_EQ(pages->currentIndex(), 0);

    // Page 2: the rows top to bottom.
    std::vector<std::string> boxes;
    // findChildren lists children in creation order. The expectation is that this matches the
    // top-to-bottom order of the rows.
    for (const QCheckBox* box : editor->GroupBox5->findChildren<QCheckBox*>())
        boxes.push_back(box->objectName().toStdString());
    EXPECT_EQ(boxes, c.boxes);
    const auto caption = [&](LabelField f) {
        // A field with no row in this member has a null caption, reported as <no row> so the
        // mismatch reads clearly.
        const TfrmFmt::Row& row = editor->RowOf(f);
        return row.caption ? row.caption->text() : QString("<no row>");
    };
    EXPECT_EQ(caption(LabelField::Code39), c.code39);
    EXPECT_EQ(caption(LabelField::BarText), c.barText);
    EXPECT_EQ(caption(LabelField::Price), c.price);
    EXPECT_EQ(caption(LabelField::Expiry), c.expiry);
    EXPECT_EQ(caption(LabelField::Company), "Company");
    EXPECT_EQ(caption(LabelField::Ean8), "Scanning EAN 8");

    pages->setCurrentIndex(1);
    auto* cbText = editor->findChild<QCheckBox*>("cbText");
    auto* edtBarText1 = editor->findChild<QLineEdit*>("edtBarText1");
    auto* edtBarText2 = editor->findChild<QLineEdit*>("edtBarText2");
    ASSERT_TRUE(cbText && edtBarText1 && edtBarText2);
    // 'h' means the box is hidden, so its enabled state is checked only when it is shown. 'e'
    // means the box is enabled and 'd' that it is disabled.
    EXPECT_EQ(Shown(cbText), c.textRow != 'h');
    if (c.textRow != 'h') {
        EXPECT_EQ(cbText->isEnabled(), c.textRow == 'e');
    }
    EXPECT_TRUE(Shown(edtBarText1));
    // The two edits are disabled only for 'd'; a hidden box still leaves them enabled.
    EXPECT_EQ(edtBarText1->isEnabled(), c.textRow != 'd');
    EXPECT_EQ(edtBarText2->isEnabled(), c.textRow != 'd');

    // Of these three, only the second EAN 8 edit is hidden by column2Mostly. All three follow
    // ean8Disabled.
    for (const char* name : {"cbEan8", "edtEan81", "edtEan82"}) {
        auto* w = editor->findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(Shown(w), std::string_view(name) != "edtEan82" || !c.column2Mostly) << name;
        EXPECT_EQ(w->isEnabled(), !c.ean8Disabled) << name;
    }
    // Ordinary second-column edits, hidden when column2Mostly is set.
    for (const char* name : {"edtCompany2", "edtPrice2", "edtDesc2_2"})
        EXPECT_EQ(Shown(editor->findChild<QWidget*>(name)), !c.column2Mostly) << name;
    // The second-column edits every member shows, and a first-column edit for comparison.
    for (const char* name : {"edtPluCodeText2", "edtBarcodeText2", "edtAluText2", "edtSN2", "edtCompany1"})
        EXPECT_TRUE(Shown(editor->findChild<QWidget*>(name))) << name;

    // Page 1.
    pages->setCurrentIndex(0);
    // Page 1 controls that every member shows.
    for (const char* name : {"edtStart", "edtQty", "edtEnd", "rgColumn", "edtCurrency", "se1stDesc"})
        EXPECT_TRUE(Shown(editor->findChild<QWidget*>(name))) << name;
    EXPECT_EQ(editor->GroupBox2->title(), c.currency);
    EXPECT_EQ(Shown(editor->rgScale), c.scale);
    EXPECT_EQ(Shown(editor->GroupBox4), c.discount != nullptr);
    if (c.discount) {
        EXPECT_EQ(editor->GroupBox4->title(), c.discount);
        EXPECT_TRUE(Shown(editor->findChild<QLineEdit*>("edtB392")));
    }
    // The discount barcode edit exists even when its group is hidden. Its caption is found as the
    // label whose buddy it is.
    auto* discountCode = editor->findChild<QLineEdit*>("edtB391");
    ASSERT_NE(discountCode, nullptr);
    QString discountCaption;
    for (const QLabel* label : editor->GroupBox4->findChildren<QLabel*>())
        if (label->buddy() == discountCode)
            discountCaption = label->text();
    EXPECT_EQ(discountCaption, c.discountCode);

    QStringList notes;
    // Notes are the shown labels of the device group that caption no control, that is, labels with
    // no buddy.
    for (const QLabel* label : editor->GroupBox1->findChildren<QLabel*>())
        if (!label->buddy() && Shown(label))
            notes << label->text();
    const QStringList expectedNotes =
        c.example ? QStringList{"* Edit when different with the hardware", c.example} : QStringList{};
    EXPECT_EQ(notes, expectedNotes);

    const char* deviceNames[] = {"edtBackFeed", "edtSensorType", "edtSensor"};
    // Each letter of devices governs one edit: '-' means the edit does not exist, 's' shown and
    // enabled, 'd' hidden and disabled, 'h' hidden but enabled.
    for (int i = 0; i < 3; ++i) {
        auto* edit = editor->findChild<QLineEdit*>(deviceNames[i]);
        const char use = c.devices[i];
        EXPECT_EQ(edit != nullptr, use != '-') << deviceNames[i];
        // An edit that does not exist has already been checked against '-'.
        if (!edit)
            continue;
        EXPECT_EQ(Shown(edit), use == 's') << deviceNames[i];
        EXPECT_EQ(edit->isEnabled(), use != 'd') << deviceNames[i];
    }
}

// Every caption can be read whole on every page, in English and in Malay, and each underlined
// letter works.
TEST_P(MemberEditor, EveryPageReadsWhole) {
    const MemberCase& c = GetParam();
    TempFolder dir;
    IniFile formatSet(dir.File("Barcode.Ini"));
    QTranslator malay;
    // The Malay catalogue is loaded from the build's language folder; failing to find it ends the
    // case.
    ASSERT_TRUE(malay.load("zelkon_ms", ZELKON_LANGUAGE_DIR));
    // English first, then Malay. The translator is installed before the editor is built, so its
    // texts are translated as it is constructed.
    for (const bool translated : {false, true}) {
        if (translated)
            QApplication::installTranslator(&malay);
        // A new editor for each language; the previous one was destroyed at the end of its loop
        // pass.
        auto editor = OpenEditor(formatSet, c.code);
        ASSERT_NE(editor, nullptr);
        editor->show();
        const std::string language = translated ? "ms" : "en";
        for (int page = 0; page < editor->PageControl1->count(); ++page) {
            editor->PageControl1->setCurrentIndex(page);
            // Events are processed after the page changes, so the page is laid out before the
            // checks measure it.
            QApplication::processEvents();
            const std::string where = language + " page " + std::to_string(page + 1);
            // Each helper lists the offending widgets, so a failure names them, and an empty list
            // passes.
            EXPECT_EQ(testing::UnreadableTexts(editor.get()), std::vector<std::string>{}) << where;
            EXPECT_EQ(testing::ControlsOverFrames(editor.get()), std::vector<std::string>{}) << where;
            EXPECT_EQ(testing::BrokenAccelerators(editor.get()), std::vector<std::string>{}) << where;
        }
        if (translated) {
            EXPECT_EQ(editor->PageControl1->tabText(0), "Halaman 1");
            // The title must differ from the English caption, which shows that it is translated
            // too.
            EXPECT_NE(editor->windowTitle(), c.caption);
        }
    }
    // Removed so that later cases see English texts.
    QApplication::removeTranslator(&malay);
}

// OK without a change gives the file back byte for byte, whatever a section holds: every control
// byte a line can hold, the bytes Windows-1252 leaves undefined, literal text that looks like a
// code or a doubled "<", accented letters of the suite's code page, odd flag values, a layout and
// a length outside the choices, keys of other editors and the communication settings.
// Every byte shown by name but CR and LF, which end a line of the file.
const std::string kEveryNamedByte = std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0b\x0c\x0e\x0f\x10\x11\x12"
                                                "\x13\x14\x15\x16\x17\x18\x19\x1a\x1b\x1c\x1d\x1e\x1f\x7f") +
                                    "\x81\x8d\x8f\x90\x9d";

TEST_P(MemberEditor, OkWithoutChangesKeepsEveryByte) {
    const MemberCase& c = GetParam();
    // Communication keys come before the editor's keys and must keep their place and text.
    std::string section = std::string("[") + c.code + "]\r\nCOM_PORT=2\r\nPRINTER_DRIVER=Label Room\r\n";
    // One counter serves both flags and texts. Flags therefore alternate Y and N in the order they
    // occur, and each text carries a different number.
    int n = 0;
    for (const FormatKey* key : EditorFormatKeys(c.code)) {
        std::string value;
        // Flags alternate. The layout gets 4, which is outside the editor's choices. Scale gets N
        // and the length 25, inside its range. Every other key gets a template text.
        if (key->kind == FormatKeyKind::Flag)
            value = ++n % 2 ? "Y" : "N";
        else if (key->slot == FormatSlot::Columns)
            value = "4";
        else if (key->slot == FormatSlot::WithScale)
            value = "N";
        else if (key->slot == FormatSlot::FirstDescriptionLength)
            value = "25";
        else
            value = "\x1b"
                    "V00" +
                    std::to_string(++n) + "H\xe9\x02" + std::string(key->name) + kEveryNamedByte +
                    "<ESC><esc><<5<\x1b>x<8D><";
        section += std::string(key->name) + "=" + value + "\r\n";
    }
    // Keys after the editor's keys in the section; they must keep their place and values through
    // the save.
    section += "MID_PRINT=m\r\nSUPPLIER=Y\r\n";
    TempFolder dir;
    // An OTHER section after the tested one shows that the save does not spill past its section.
    const std::string original = "[GENERAL]\r\nMODEL=CX200\r\n" + section + "[OTHER]\r\nX=1\r\n";
    dir.Write("Barcode.Ini", original);
    IniFile formatSet(dir.File("Barcode.Ini"));
    auto editor = OpenEditor(formatSet, c.code);
    ASSERT_NE(editor, nullptr);
    editor->show();
    // BitBtn1 is OK. The editor is shown first so the click acts as a user's would.
    editor->BitBtn1->click();
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_EQ(dir.Read("Barcode.Ini"), original);
}

// The boxes of the templates of the model's worked example, opened in the editor at its default
// size: each shows its whole text on its page, and the window fits a 1366 x 768 screen, even when
// every template is far too long for its box.
TEST_P(MemberEditor, TemplatesOfTheSampleFormatFitTheirBoxes) {
    const MemberCase& c = GetParam();
    TempFolder dir;
    IniFile formatSet(dir.File("Barcode.Ini"));
    // Stores the model's sample format as the editor would. Each template goes through text so
    // that the second round can lengthen it.
    const auto writeFormat = [&](const std::function<std::string(const std::string&)>& text) {
        LabelFormat format = SampleLabelFormat(c.code);
        FormatValues values;
        for (const FormatKey* key : EditorFormatKeys(c.code)) {
            // MemberOf gives a pointer into the sample format: to a bool for flags, to an int for
            // numbers, to a string otherwise.
            const FormatMember member = MemberOf(format, *key);
            if (const auto* flag = std::get_if<bool*>(&member))
                values[*key] = **flag ? "Y" : "N";
            else if (const auto* number = std::get_if<int*>(&member))
                values[*key] = std::to_string(**number);
            else if (key->slot == FormatSlot::Columns || key->slot == FormatSlot::WithScale ||
                     key->slot == FormatSlot::Currency)
                values[*key] = *std::get<std::string*>(member);
            else
                values[*key] = text(*std::get<std::string*>(member));
        }
        SaveEditorFormat(formatSet, c.code, values);
    };
    // Round one stores the sample as it is. Round two adds 300 W characters to every template, and
    // for that round only the window size is checked.
    for (const bool tooLong : {false, true}) {
        writeFormat([&](const std::string& t) { return tooLong ? t + std::string(300, 'W') : t; });
        auto editor = OpenEditor(formatSet, c.code);
        ASSERT_NE(editor, nullptr);
        editor->show();
        QApplication::processEvents();
        const std::string where = tooLong ? "too long" : "example";
        // The frame, title bar included, must fit 1366 pixels wide and 768 high less 40 pixels
        // kept for a task bar.
        EXPECT_LE(editor->frameGeometry().width(), 1366) << where;
        EXPECT_LE(editor->frameGeometry().height(), 768 - 40) << where; // a task bar below
        if (tooLong)
            continue;
        for (int page = 0; page < editor->PageControl1->count(); ++page) {
            editor->PageControl1->setCurrentIndex(page);
            QApplication::processEvents();
            // Only edits of the current page are measured, after the page has been laid out.
            for (QLineEdit* edit : editor->PageControl1->widget(page)->findChildren<QLineEdit*>()) {
                // Skips the currency box, edits hidden in this member, empty edits and the line
                // edit inside the length spin box.
                if (edit == editor->edtCurrency || !edit->isVisibleTo(editor.get()) || edit->text().isEmpty() ||
                    qobject_cast<QSpinBox*>(edit->parentWidget()))
                    continue;
                // Longer ones scroll in their boxes: two columns of them do not fit beside the
                // preview on that screen (the Monarch start command, a whole label definition of
                // hundreds of characters, and the Toshiba barcode fields of 50 and 60).
                if (edit->text().size() > 48)
                    continue;
                // The style option is filled from the edit itself, so subElementRect gives the
                // contents rectangle for that edit's frame and style.
                QStyleOptionFrame option;
                option.initFrom(edit);
                option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
                // Takes off 2 pixels on each side, the inner margin a line edit keeps around its
                // text.
                const int room =
                    edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() - 2 * 2;
                // The text's width in the edit's font must fit that room; for example, a 200-pixel
                // text in an edit with 196 pixels of room does not pass.
                EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), room)
                    << edit->objectName().toStdString() << " " << edit->text().toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Members, MemberEditor, ::testing::ValuesIn(Members()),
                         [](const auto& row) { return testing::RowName(row.param.code); });

// The head of each file written below, which every save leaves unchanged.
const std::string kHead = "[GENERAL]\r\nMODEL=CX200\r\n";

// The lines of the section, each ended by CR LF, for a search of one line.
bool HasLine(const std::string& text, const std::string& line) {
    // CR LF on both sides means only a whole line matches. The searched line therefore cannot be
    // the first of the text, and kHead's lines precede every section searched here.
    return text.find("\r\n" + line + "\r\n") != std::string::npos;
}

// The preview follows the edits a moment after each one, for the sample item, and stores nothing.
TEST(FormatEditor, PreviewFollowsTheTemplatesAsTheyAreEdited) {
    TempFolder dir;
    // A section with no head. Its commands place the company at 40,20 and the price at 40,200 on
    // the sample item's label.
    const std::string text = "[TTP243E]\r\nSTART_PRINT=4,8,OFF,OFF,1,50 mm,30 mm,2 mm,0 mm\r\nCOMPANY=Y\r\n"
                             "1_COMPANY=TEXT 40,20,\"3\",0,1,1,\r\nPRICE=Y\r\n1_PRICE=TEXT 40,200,\"4\",0,1,1,\r\n"
                             "NO_COLUMN=1\r\nCURRENCY=RM\r\n";
    dir.Write("Barcode.Ini", text);
    IniFile formatSet(dir.File("Barcode.Ini"));
    auto editor = OpenEditor(formatSet, "TTP243E");
    ASSERT_NE(editor, nullptr);
    // at(0) throws when no label is drawn. The first checks expect the drawing to exist as soon as
    // the editor is built.
    const auto ops = [&] { return editor->preview->Drawing().labels.at(0).ops; };
    // The preview is redrawn a moment after an edit: wait until it shows what the edit should give.
    const auto shows = [&](const auto& condition) {
        // qWaitFor keeps processing events until the condition holds or its timeout runs out, and
        // returns whether the condition held.
        return QTest::qWaitFor([&] {
            const auto& labels = editor->preview->Drawing().labels;
            return !labels.empty() && condition(labels[0].ops);
        });
    };
    // Two ticked rows give two operations: the company's text, and the price with the currency
    // before it.
    ASSERT_EQ(ops().size(), 2u);
    EXPECT_EQ(ops()[0].text, "KEDAI RUNCIT MAJU");
    EXPECT_EQ(ops()[0].x, 40);
    EXPECT_EQ(ops()[1].text, "RM 12.90");
    EXPECT_TRUE(editor->preview->Warnings().isEmpty());

    // Only the company's first-column command changes, so after the redraw the company moves to
    // 90,30.
    editor->RowOf(LabelField::Company).edits[0]->setText("TEXT 90,30,\"3\",0,1,1,");
    EXPECT_TRUE(shows([](const auto& o) { return !o.empty() && o[0].x == 90; }));
    EXPECT_EQ(ops()[0].x, 90);
    EXPECT_EQ(ops()[0].y, 30);

    // With company unticked and EAN 13 ticked with a barcode command, there are still two
    // operations. The barcode now comes first, with the sample item's code as its text.
    editor->RowOf(LabelField::Company).box->setChecked(false);
    editor->RowOf(LabelField::Ean13).box->setChecked(true);
    editor->RowOf(LabelField::Ean13).edits[0]->setText("BARCODE 40,60,\"EAN13\",50,1,0,2,2,");
    EXPECT_TRUE(shows([](const auto& o) { return !o.empty() && o[0].symbology == Symbology::Ean13; }));
    ASSERT_EQ(ops().size(), 2u);
    EXPECT_EQ(ops()[0].symbology, Symbology::Ean13);
    EXPECT_EQ(ops()[0].text, "955600100234");

    // Moving the price to x 300 on a 400 by 240 dot label makes its text run past the edge, which
    // the preview reports as a warning.
    editor->RowOf(LabelField::Price).edits[0]->setText("TEXT 300,200,\"4\",0,1,1,");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !editor->preview->Warnings().isEmpty(); }));
    EXPECT_EQ(editor->preview->Warnings(),
              QStringList{"text \"RM 12.90\" at 300,200 runs outside the label (400 x 240 dots)"});
    // Edits reach only the preview; the file is still as written.
    EXPECT_EQ(dir.Read("Barcode.Ini"), text);
}

// Control bytes are shown by name and typed by name in any letter case; literal text that looks
// like a code is shown with its "<" doubled. The preview and OK read the bytes.
TEST(FormatEditor, ControlCodesAreShownAndTypedByName) {
    TempFolder dir;
    // START_PRINT and 1_COMPANY hold escape bytes. 1_PRICE holds literal <ESC> text, an STX byte
    // and a lone <5, and CURRENCY holds a literal <R>.
    dir.Write("Barcode.Ini", kHead + "[CX200]\r\nSTART_PRINT=\x1b"
                                     "A\r\nCOMPANY=Y\r\n1_COMPANY=V0020H0040\x1bL0101\x1bXM\r\n"
                                     "1_PRICE=<ESC> \x02<5\r\nNO_COLUMN=1\r\nCURRENCY=<R>\r\n");
    IniFile formatSet(dir.File("Barcode.Ini"));
    auto editor = OpenEditor(formatSet, "CX200");
    editor->show();
    QLineEdit* company = editor->RowOf(LabelField::Company).edits[0];
    // Bytes show as their bracketed names. Literal <ESC> text gets its < doubled, while <5, not a
    // name, stays as it is. The currency box shows its text unchanged.
    EXPECT_EQ(editor->edtStart->text(), "<ESC>A");
    EXPECT_EQ(company->text(), "V0020H0040<ESC>L0101<ESC>XM");
    EXPECT_EQ(editor->RowOf(LabelField::Price).edits[0]->text(), "<<ESC> <STX><5");
    EXPECT_EQ(editor->edtCurrency->text(), "<R>");
    // The start edit carries a tooltip, checked only for being non-empty.
    EXPECT_FALSE(editor->edtStart->toolTip().isEmpty());

    company->clear();
    // Names typed in any letter case become bytes: <esc>, <Esc> and <ESC> each stand for one
    // escape byte.
    QTest::keyClicks(company, "<esc>V0020<Esc>H0040<ESC>L0101<ESC>XM");
    // The typed codes are commands again: the company is drawn where they place it.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const auto& labels = editor->preview->Drawing().labels;
        // The company is drawn at 40,20 as the typed commands say; starts_with allows text after
        // the name.
        return !labels.empty() && !labels[0].ops.empty() && labels[0].ops[0].text.starts_with("KEDAI RUNCIT MAJU") &&
               labels[0].ops[0].x == 40 && labels[0].ops[0].y == 20;
    }));
    EXPECT_TRUE(editor->preview->Warnings().isEmpty()) << editor->preview->Warnings().join('\n').toStdString();
    // A line break cannot be stored in the file: OK says so and nothing is written.
    const std::string before = dir.Read("Barcode.Ini");
    // <CR><LF> would put a line break inside a line of the file, so OK shows a message and neither
    // writes nor closes.
    editor->edtEnd->setText("<ETX><CR><LF>");
    QString shown;
    // Answers the message box that OK opens and records its text.
    AnswerNextMessageBox(&shown);
    editor->BitBtn1->click();
    EXPECT_EQ(shown, "END_PRINT cannot hold a line break.");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(dir.Read("Barcode.Ini"), before);
    // <ETX> becomes the byte while <<ETX> is literal text, so the stored value is that byte
    // followed by <ETX>.
    editor->edtEnd->setText("<ETX><<ETX>");
    editor->BitBtn1->click();
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    const std::string text = dir.Read("Barcode.Ini");
    // Each stored line holds raw bytes: escapes for the typed names, and the literal texts
    // unchanged.
    for (const std::string line :
         {"START_PRINT=\x1b"
          "A",
          "1_COMPANY=\x1bV0020\x1bH0040\x1bL0101\x1bXM", "1_PRICE=<ESC> \x02<5", "CURRENCY=<R>"})
        EXPECT_TRUE(HasLine(text, line)) << line << "\n" << text;
    EXPECT_TRUE(HasLine(text, "END_PRINT=\x03<ETX>")) << text;
}

// The context menu of a template box keeps the usual entries and inserts a control code at the
// cursor; the currency box has no such menu.
TEST(FormatEditor, ContextMenuInsertsAControlCode) {
    TempFolder dir;
    dir.Write("Barcode.Ini", kHead + "[TTP243E]\r\nCOMPANY=Y\r\n1_COMPANY=TEXT 40,20,\"3\",0,1,1,\r\n");
    IniFile formatSet(dir.File("Barcode.Ini"));
    auto editor = OpenEditor(formatSet, "TTP243E");
    editor->show();
    QLineEdit* edit = editor->RowOf(LabelField::Company).edits[0];
    // The cursor sits after TEXT, where the inserted code must go.
    edit->setCursorPosition(4);
    // A mouse context-menu event opens the edit's menu as a right click would.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &event);
    // The control-code submenu is found by name among the edit's children; its parent widget is
    // the standard edit menu.
    auto* codes = edit->findChild<QMenu*>("mnuControlCodes");
    ASSERT_NE(codes, nullptr);
    auto* menu = qobject_cast<QMenu*>(codes->parentWidget());
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (QAction* action : menu->actions())
        entries << action->text();
    // The standard entries remain, Paste among them.
    EXPECT_TRUE(entries.join('|').contains("&Paste")) << entries.join('|').toStdString();
    QStringList names;
    for (QAction* action : codes->actions())
        names << action->text().section('\t', 0, 0);
    // 33 names: bytes 0 to 31 in order, so index 0x1b is ESC, then DEL last.
    ASSERT_EQ(names.size(), 33);
    EXPECT_EQ(names.front(), "<NUL>");
    EXPECT_EQ(names[0x1b], "<ESC>");
    EXPECT_EQ(names.back(), "<DEL>");
    // Triggering entry 2 inserts the STX name at the cursor.
    codes->actions()[0x02]->trigger();
    menu->close();
    EXPECT_EQ(edit->text(), "TEXT<STX> 40,20,\"3\",0,1,1,");
    editor->BitBtn1->click();
    // OK stores the inserted code as its byte.
    EXPECT_TRUE(HasLine(dir.Read("Barcode.Ini"), "1_COMPANY=TEXT\x02 40,20,\"3\",0,1,1,"));

    // The currency box gets no control-code submenu.
    QContextMenuEvent again(QContextMenuEvent::Mouse, QPoint(5, 5), editor->edtCurrency->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(editor->edtCurrency, &again);
    EXPECT_EQ(editor->edtCurrency->findChild<QMenu*>("mnuControlCodes"), nullptr);
    // Closes any menu the event left open.
    for (auto* open : editor->edtCurrency->findChildren<QMenu*>())
        open->close();
}

TEST(FormatEditor, OkStoresTheEditsAndCloses) {
    TempFolder dir;
    // Holds a communication key, a ticked company with a template, layout 1, scale Y and length
    // 30.
    dir.Write("Barcode.Ini", kHead + "[CX200]\r\nCOM_PORT=COM2\r\nCOMPANY=Y\r\n1_COMPANY=old\r\nNO_COLUMN=1\r\n"
                                     "WITH_SCALE=Y\r\n1ST_DESCRIPTION=30\r\n");
    IniFile formatSet(dir.File("Barcode.Ini"));
    auto editor = OpenEditor(formatSet, "CX200");
    editor->show();
    EXPECT_TRUE(editor->findChild<QCheckBox*>("cbCompany")->isChecked());
    EXPECT_EQ(editor->findChild<QLineEdit*>("edtCompany1")->text(), "old");
    // The first layout choice is ticked for NO_COLUMN=1, and the third below saves as NO_COLUMN=3.
    EXPECT_TRUE(editor->columnItems[0]->isChecked());
    EXPECT_TRUE(editor->scaleYes->isChecked());
    EXPECT_EQ(editor->se1stDesc->value(), 30);

    editor->findChild<QCheckBox*>("cbCompany")->setChecked(false);
    editor->findChild<QCheckBox*>("cbPrice")->setChecked(true);
    // An STX byte, A, and an accented e given as UTF-8, which the save writes as the single byte
    // 0xE9.
    editor->findChild<QLineEdit*>("edtCompany1")
        ->setText(QString::fromUtf8("\x02"
                                    "A\xc3\xa9"));
    editor->findChild<QLineEdit*>("edtSN2")->setText("sn");
    editor->findChild<QLineEdit*>("edtDPrice2")->setText("dp");
    editor->edtStart->setText("S");
    editor->columnItems[2]->click();
    editor->scaleNo->click();
    editor->se1stDesc->setValue(12);
    // Typing RM$X leaves RM$: the currency box does not accept the X.
    QTest::keyClicks(editor->edtCurrency, "RM$X");
    EXPECT_EQ(editor->edtCurrency->text(), "RM$");
    editor->BitBtn1->click();

    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    const std::string text = dir.Read("Barcode.Ini");
    // BARTEXT=N: the text box this member hides, absent from the file, is written as unticked.
    for (const char* line : {"COM_PORT=COM2", "COMPANY=N", "PRICE=Y",
                             "1_COMPANY=\x02"
                             "A\xe9",
                             "2_SN=sn", "2_T_PRICE=dp", "START_PRINT=S", "NO_COLUMN=3", "WITH_SCALE=N", "CURRENCY=RM$",
                             "1ST_DESCRIPTION=12", "BARTEXT=N"})
        EXPECT_TRUE(HasLine(text, line)) << line << "\n" << text;
    // The head before the section is left exactly as it was.
    EXPECT_EQ(text.substr(0, kHead.size()), kHead);
}

// The length box keeps its last accepted value while its text is edited; OK stores what the box
// shows. Typed empty it is refused with its text named, nothing is stored and the editor stays
// open (the preview, fed as the controls change, keeps going); a length typed in is stored.
TEST(FormatEditor, LengthIsStoredAsTheBoxShowsIt) {
    TempFolder dir;
    const std::string original = kHead + "[CX200]\r\nCOMPANY=Y\r\n1ST_DESCRIPTION=30\r\n";
    dir.Write("Barcode.Ini", original);
    IniFile formatSet(dir.File("Barcode.Ini"));
    auto editor = OpenEditor(formatSet, "CX200");
    editor->show();
    // The editor is made active so that key clicks reach it.
    QApplication::setActiveWindow(editor.get());
    // Switches to whichever page holds the length box.
    for (int page = 0; page < editor->PageControl1->count(); ++page)
        if (editor->PageControl1->widget(page)->isAncestorOf(editor->se1stDesc))
            editor->PageControl1->setCurrentIndex(page);
    editor->se1stDesc->setFocus();
    // Select-all and Backspace empty the box's text while its value stays at the last accepted 30.
    QTest::keyClick(editor->se1stDesc, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor->se1stDesc, Qt::Key_Backspace);
    ASSERT_EQ(editor->se1stDesc->text(), "");
    ASSERT_EQ(editor->se1stDesc->value(), 30);
    // The preview timer is a direct child named previewTimer, and each timeout marks a preview
    // pass.
    auto* previewTimer = editor->findChild<QTimer*>("previewTimer", Qt::FindDirectChildrenOnly);
    ASSERT_NE(previewTimer, nullptr);
    QSignalSpy previewed(previewTimer, &QTimer::timeout);
    editor->edtStart->setText("S"); // the preview follows the edits meanwhile
    // A preview pass still runs while the length box is empty.
    EXPECT_TRUE(previewed.wait());
    QString shown;
    AnswerNextMessageBox(&shown);
    editor->BitBtn1->click();
    // OK refuses the empty text with the integer message naming it, keeps the editor open and
    // writes nothing.
    EXPECT_EQ(shown, "'' is not a valid integer value");
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(dir.Read("Barcode.Ini"), original);

    editor->se1stDesc->setFocus();
    QTest::keyClick(editor->se1stDesc, Qt::Key_A, Qt::ControlModifier);
    // Typing 8 over the selection gives an accepted length, which OK stores.
    QTest::keyClicks(editor->se1stDesc, "8");
    editor->BitBtn1->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(HasLine(dir.Read("Barcode.Ini"), "1ST_DESCRIPTION=8"));
}

// Values of controls the user cannot see or change go back as they came.
TEST(FormatEditor, HiddenAndDisabledControlsPassTheirValuesThrough) {
    TempFolder dir;
    // BARTEXT, EDGE_SENSOR, BACKFEED and 1_T_DISCOUNT belong to controls this member hides or
    // disables.
    const std::string section = "[OS214]\r\nBARTEXT=Y\r\nEDGE_SENSOR=e\r\nBACKFEED=b\r\n1_T_DISCOUNT=t\r\n";
    // This member's EAN 8 row is disabled and its 2_COMPANY edit hidden. MID_PRINT has no control,
    // and CURRENCY's value must come back as stored.
    const std::string mp9800 = "[MP9800]\r\nBAREAN8=Y\r\n2_COMPANY=two\r\nMID_PRINT=m\r\nCURRENCY=EURO\r\n";
    dir.Write("Barcode.Ini", kHead + section + mp9800);
    IniFile formatSet(dir.File("Barcode.Ini"));
    auto os214 = OpenEditor(formatSet, "OS214");
    // A box the user cannot tick still shows the stored tick.
    EXPECT_TRUE(os214->findChild<QCheckBox*>("cbText")->isChecked());
    // The two editors save in turn to the same format set, the second over the first's result.
    os214->BitBtn1->click();
    auto monarch = OpenEditor(formatSet, "MP9800");
    EXPECT_TRUE(monarch->findChild<QCheckBox*>("cbEan8")->isChecked());
    monarch->BitBtn1->click();

    const std::string text = dir.Read("Barcode.Ini");
    for (const char* line : {"BARTEXT=Y", "EDGE_SENSOR=e", "BACKFEED=b", "1_T_DISCOUNT=t", "BAREAN8=Y", "2_COMPANY=two",
                             "MID_PRINT=m", "CURRENCY=EURO"})
        EXPECT_TRUE(HasLine(text, line)) << line << "\n" << text;
}

struct CloseCase {
    // Names the row in gtest output and in the row name.
    const char* name;
    // Closes the editor some way other than OK.
    void (*close)(TfrmFmt&);
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class ClosingWithoutOk : public ::testing::TestWithParam<CloseCase> {};

TEST_P(ClosingWithoutOk, LeavesTheFileAsItWas) {
    TempFolder dir;
    const std::string original = kHead + "[SRP770]\r\nCOMPANY=Y\r\nNO_COLUMN=4\r\n";
    dir.Write("Barcode.Ini", original);
    IniFile formatSet(dir.File("Barcode.Ini"));
    auto editor = OpenEditor(formatSet, "SRP770");
    editor->show();
    // Made active so that the Return and Escape key clicks are delivered.
    QApplication::setActiveWindow(editor.get());
    // A box, the layout, the memo and an edit all change, and none of these may reach the file.
    editor->findChild<QCheckBox*>("cbCompany")->setChecked(false);
    editor->columnItems[1]->click();
    editor->Memo1->setPlainText("typed over");
    editor->edtStart->setFocus();
    editor->edtStart->setText("S");
    // Enter in an edit keeps its ordinary meaning: it neither stores nor closes.
    QTest::keyClick(editor->edtStart, Qt::Key_Return);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(dir.Read("Barcode.Ini"), original);

    // Closes the editor the way the row names.
    GetParam().close(*editor);
    EXPECT_FALSE(editor->isVisible());
    // Every such way leaves the dialog rejected.
    EXPECT_EQ(editor->result(), QDialog::Rejected);
    EXPECT_EQ(dir.Read("Barcode.Ini"), original);
}

// The Cancel button, Escape in an edit, and the window's close request.
INSTANTIATE_TEST_SUITE_P(Ways, ClosingWithoutOk,
                         ::testing::Values(CloseCase{"Cancel", [](TfrmFmt& e) { e.BitBtn2->click(); }},
                                           CloseCase{"Esc",
                                                     [](TfrmFmt& e) { QTest::keyClick(e.edtStart, Qt::Key_Escape); }},
                                           CloseCase{"close box", [](TfrmFmt& e) { e.close(); }}),
                         [](const auto& row) { return testing::RowName(row.param.name); });

// A length that is not a whole number is shown while the editor opens; the rest is loaded, the
// length is 40 and OK stores that.
TEST(FormatEditor, LengthNotANumberIsShownAndOkStores40) {
    TempFolder dir;
    // The length is not an integer, while the keys after it are valid.
    dir.Write("Barcode.Ini", kHead + "[CX200]\r\n1ST_DESCRIPTION=x\r\nCURRENCY=RM\r\nCOMPANY=Y\r\n");
    IniFile formatSet(dir.File("Barcode.Ini"));
    QString shown;
    // The answer is set up before the editor is built, because loading shows the message during
    // construction.
    AnswerNextMessageBox(&shown);
    auto editor = OpenEditor(formatSet, "CX200");
    // This message separates its lines with LF, unlike the CR LF of the loader's error text.
    EXPECT_EQ(shown, "'x' is not a valid integer value\n[CX200] 1ST_DESCRIPTION\n" +
                         QString::fromStdString(dir.File("Barcode.Ini")));
    EXPECT_EQ(editor->edtCurrency->text(), "RM");
    EXPECT_TRUE(editor->findChild<QCheckBox*>("cbCompany")->isChecked());
    // The length falls back to 40, and OK writes that value.
    EXPECT_EQ(editor->se1stDesc->value(), 40);
    editor->BitBtn1->click();
    EXPECT_TRUE(HasLine(dir.Read("Barcode.Ini"), "1ST_DESCRIPTION=40"));
}

// A refused write stores nothing and keeps the editor open with what was typed: OK again, once
// the file can be written, stores it.
TEST(FormatEditor, RefusedWriteKeepsTheEditorOpen) {
    TempFolder dir;
    const std::string original = kHead + "[CX200]\r\nCOMPANY=Y\r\n";
    dir.Write("Barcode.Ini", original);
    IniFile formatSet(dir.File("Barcode.Ini"));
    auto editor = OpenEditor(formatSet, "CX200");
    editor->show();
    editor->edtStart->setText("typed");

    // The file size limit refuses the new file, whoever runs the test.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 16 bytes more than the file. The edited file adds START_PRINT=typed with CR LF, 19 bytes, so
    // its write is refused.
    small.rlim_cur = original.size() + 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString shown;
    AnswerNextMessageBox(&shown);
    editor->BitBtn1->click();
    // Both are restored at once, so the second OK and any later case write normally.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    // The message names the file that could not be written.
    EXPECT_EQ(shown, "Unable to write to " + QString::fromStdString(dir.File("Barcode.Ini")));
    EXPECT_TRUE(editor->isVisible());
    EXPECT_NE(editor->result(), QDialog::Accepted);
    EXPECT_EQ(dir.Read("Barcode.Ini"), original);
    EXPECT_EQ(editor->edtStart->text(), "typed");

    // With the limit back, OK stores the text still in the edit and closes.
    editor->BitBtn1->click();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(HasLine(dir.Read("Barcode.Ini"), "START_PRINT=typed"));
}

TEST(FormatEditor, OpensOnlyForAnEditorOfTheCatalogue) {
    TempFolder dir;
    AppSettings settings;
    // The format set is a path in the empty folder, and no file exists there yet.
    settings.CurrentFormatSet = IniFile(dir.File("Barcode.Ini"));
    // An empty class, a shelf editor, an unrelated form and one member class; only the member
    // class is expected to open.
    for (const char* editorClass : {"", "TfrmShelfFmt", "TfrmPrint", "TfrmR0000Fmt"}) {
        // Fires only inside the event loop of an opened editor, and closes it.
        QString opened;
        // A zero-delay single shot fires only once an event loop runs, here the opened editor's
        // modal loop. It records the editor and closes it so the call returns.
        QTimer closer;
        closer.setSingleShot(true);
        QObject::connect(&closer, &QTimer::timeout, [&opened] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                opened = w->objectName() + " " + w->windowTitle();
                w->close();
            }
        });
        closer.start(0);
        OpenFormatEditor(nullptr, settings, editorClass);
        // Stopped in case no editor opened and the timer is still pending.
        closer.stop();
        EXPECT_EQ(opened,
                  std::string_view(editorClass) == "TfrmR0000Fmt" ? "TfrmR0000Fmt Argox R-600 Label Format" : "")
            << editorClass;
    }
    // Opening and closing editors never creates the file.
    EXPECT_FALSE(std::filesystem::exists(dir.File("Barcode.Ini")));
}

// A fresh format set's editor previews its default format without a warning, for every model: the
// defaults are a format the printer reads as written.
TEST(FormatEditor, DefaultFormatsPreviewWithoutWarnings) {
    // Each catalogue model in turn, with a fresh, empty format set, so the editor shows its
    // default format.
    for (const PrinterModel& model : PrinterModels()) {
        TempFolder dir;
        IniFile formatSet(dir.File("Barcode.Ini"));
        auto editor = OpenEditor(formatSet, std::string(model.code).c_str());
        if (!editor)
            continue; // no label format (the shelf tag printer)
        // The warnings are joined so that a failure lists them all, with the model code.
        EXPECT_EQ(editor->preview->Warnings().join(" / ").toStdString(), "") << model.code;
    }
}

} // namespace
} // namespace zelkon
