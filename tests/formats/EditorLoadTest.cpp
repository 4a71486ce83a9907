// Loading a format editor's controls from a model section, and saving them back.
#include "common/Errors.h"
#include "formats/EditorFormat.h"
#include "support/RowName.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace zelkon {
namespace {

using testing::TempFolder;
using F = LabelField;

// The section before every tested one; each save leaves its MODEL line alone, so the byte-for-byte
// comparisons also show that the editor writes only inside its own section.
const std::string kHead = "[GENERAL]\r\nMODEL=CX200\r\n";
// A section after the tested one that uses a key name the tested section also holds, so writing
// COMPANY under the wrong header would change the file.
const std::string kTail = "[CX208]\r\nCOMPANY=Y\r\n";

// Opens the editor of `model` on `file` and presses OK at once.
LoadedEditorFormat LoadAndSave(TempFolder& dir, const std::string& model, const std::string& file) {
    // Write replaces the whole file on each call, which lets one folder serve several rounds.
    dir.Write("Barcode.Ini", file);
    // The format set is opened after the write so it reads the new bytes. Saving exactly the
    // loaded values is what pressing OK without a change does.
    IniFile formatSet(dir.File("Barcode.Ini"));
    LoadedEditorFormat loaded = LoadEditorFormat(formatSet, model);
    SaveEditorFormat(formatSet, model, loaded.values);
    // The loaded values and any length error go back to the caller, which checks what the controls
    // would show.
    return loaded;
}

// Each parameter is a model code, and the suite runs once for each code.
class EveryKeyOfTheSection : public ::testing::TestWithParam<std::string> {};

// A section holding every key the model's section carries, in the print screen's reading order
// (not the editor's), with values of every kind the editor keeps: OK without a change gives back
// the very bytes, the keys that no control shows (MID_PRINT, the B-SA4T's device keys) and the
// communication keys included.
TEST_P(EveryKeyOfTheSection, SurvivesLoadAndSaveByteForByte) {
    const std::string& model = GetParam();
    // A code without a format profile has no editor, so the assertion ends the case before the
    // profile is dereferenced.
    const FormatProfile* profile = FormatProfileOf(model);
    ASSERT_NE(profile, nullptr);
    // The communication keys come first and no control shows them, so the save must keep them in
    // place with their text.
    std::string section = "[" + model + "]\r\nCOM_PORT=COM3\r\nUSING_WINXP_2000=1\r\n";
    // Flips at each flag key, so the section holds alternating Y and N values.
    bool tick = false;
    // Keys the profile does not carry are skipped, so the section holds only this model's keys, in
    // FormatKeys order.
    for (const FormatKey& key : FormatKeys()) {
        if (!Carries(*profile, key))
            continue;
        // The default for text keys is the key name, an escape byte, a byte above 127, an equals
        // sign, a backslash and x. The value must pass through with its separators and escapes
        // kept.
        std::string value = std::string(key.name) + "\x1b" + "\xe9=\\x";
        // The branches run in order. Flags take Y or N. The layout, scale and currency keys take
        // values the editor offers as choices (2, N, RM). Any other integer key takes 0, the low
        // end of the length's range, which is kept as 0 and raises no error.
        if (key.kind == FormatKeyKind::Flag)
            value = (tick = !tick) ? "Y" : "N";
        else if (key.slot == FormatSlot::Columns)
            value = "2";
        else if (key.slot == FormatSlot::WithScale)
            value = "N";
        else if (key.slot == FormatSlot::Currency)
            value = "RM";
        else if (key.kind == FormatKeyKind::Integer)
            value = "0";
        // Each line ends in CR LF like the rest of the file.
        section += std::string(key.name) + "=" + value + "\r\n";
    }
    const std::string file = kHead + section + kTail;
    TempFolder dir;
    const LoadedEditorFormat loaded = LoadAndSave(dir, model, file);
    // 0 is a valid integer, so loading reports no length error.
    EXPECT_FALSE(loaded.lengthError);
    // Equal bytes mean that no key moved into the editor's order and no value changed.
    EXPECT_EQ(dir.Read("Barcode.Ini"), file);
}

// The row name is the model code itself; each code here is letters and digits only, which gtest
// accepts as a name.
INSTANTIATE_TEST_SUITE_P(Members, EveryKeyOfTheSection,
                         ::testing::Values("CX200", "4012PL", "MN4", "MI4", "OS214", "R400", "B472QP", "MP9800",
                                           "TTP243E", "BSA4T", "SLPT400", "SRP770"),
                         [](const auto& row) { return row.param; });

// The Sato CX200 editor opened on a format set without its section: every box unticked, every
// edit empty, no layout and no scale choice, the length 40; OK adds the section in the editor's
// order without NO_COLUMN and WITH_SCALE.
TEST(EditorLoad, MissingSectionIsCreatedInTheEditorsOrder) {
    TempFolder dir;
    // The file is only the head, so the model's section does not exist when the editor loads.
    const LoadedEditorFormat loaded = LoadAndSave(dir, "CX200", kHead);
    // An absent length is no error; it loads as 40.
    EXPECT_FALSE(loaded.lengthError);
    // Layout and scale load with no value, and the expected section below has no NO_COLUMN or
    // WITH_SCALE line for them.
    EXPECT_FALSE(loaded.values[KeyOf(FormatSlot::Columns)].has_value());
    EXPECT_FALSE(loaded.values[KeyOf(FormatSlot::WithScale)].has_value());
    // The new section follows the head. Every flag is written as N, every template and the
    // currency are empty, and the length comes last as 40.
    EXPECT_EQ(dir.Read("Barcode.Ini"), kHead + "[CX200]\r\n"
                                               "COMPANY=N\r\nPLUCODE_TEXT=N\r\nBARCODE_TEXT=N\r\nALU_TEXT=N\r\n"
                                               "DESCRIPTION=N\r\nDESCRIPTION_2=N\r\nBAREAN8=N\r\nBAREAN13=N\r\n"
                                               "BARCODE39=N\r\nBARTEXT=N\r\nPRICE=N\r\nDEPARTMENT=N\r\n"
                                               "STOCK_PACK=N\r\nEXPIRE=N\r\nCATEGORY=N\r\nGROUP=N\r\n"
                                               "BRAND=N\r\nCOLOR=N\r\nSIZE=N\r\nSN=N\r\n"
                                               "START_PRINT=\r\nQUANTITY=\r\nEND_PRINT=\r\n"
                                               "1_COMPANY=\r\n2_COMPANY=\r\n1_PLUCODE_TEXT=\r\n2_PLUCODE_TEXT=\r\n"
                                               "1_BARCODE_TEXT=\r\n2_BARCODE_TEXT=\r\n1_ALU_TEXT=\r\n2_ALU_TEXT=\r\n"
                                               "1_DESCRIPTION=\r\n2_DESCRIPTION=\r\n"
                                               "1_DESCRIPTION_2=\r\n2_DESCRIPTION_2=\r\n"
                                               "1_BAR_EAN8=\r\n2_BAR_EAN8=\r\n1_BAR_EAN13=\r\n2_BAR_EAN13=\r\n"
                                               "1_BAR_CODE39=\r\n2_BAR_CODE39=\r\n1_BARTEXT=\r\n2_BARTEXT=\r\n"
                                               "1_PRICE=\r\n2_PRICE=\r\n1_DEPARTMENT=\r\n2_DEPARTMENT=\r\n"
                                               "1_STOCK_PACK=\r\n2_STOCK_PACK=\r\n1_EXPIRE=\r\n2_EXPIRE=\r\n"
                                               "1_CATEGORY=\r\n2_CATEGORY=\r\n1_GROUP=\r\n2_GROUP=\r\n"
                                               "1_BRAND=\r\n2_BRAND=\r\n1_COLOR=\r\n2_COLOR=\r\n"
                                               "1_SIZE=\r\n2_SIZE=\r\n1_SN=\r\n2_SN=\r\n"
                                               "1_T_DISCOUNT=\r\n2_T_DISCOUNT=\r\n"
                                               "1_B39_DISCOUNT=\r\n2_B39_DISCOUNT=\r\n"
                                               "1_B39_BARTEXT=\r\n2_B39_BARTEXT=\r\n1_T_PRICE=\r\n2_T_PRICE=\r\n"
                                               "CURRENCY=\r\n1ST_DESCRIPTION=40\r\n");
}

// One value as the editor shows it and as OK leaves it in the file.
struct OddValueCase {
    // Names the case in gtest output and in the row name.
    const char* name;
    const char* model;
    const char* key;
    const char* stored; // nullptr: the key is absent
    const char* shown;  // nullptr: no choice (layout, scale)
    const char* saved;  // the line OK leaves
    // True when loading must report the stored length as not an integer.
    bool lengthError = false;
};

// Lets gtest print a failing case by its name rather than by its raw fields.
void PrintTo(const OddValueCase& c, std::ostream* os) { *os << c.name; }

class OddValue : public ::testing::TestWithParam<OddValueCase> {};

TEST_P(OddValue, IsShownAndStoredAsTheEditorDoes) {
    const OddValueCase& c = GetParam();
    // The header of the model's section, searched for again after the save.
    const std::string section = std::string("[") + c.model + "]\r\n";
    // The CURRENCY line after the key shows that a failing length stops nothing else.
    std::string file = kHead + section + "COMPANY=Y\r\n";
    // With stored null the key is left out, which tests the value a missing key loads as.
    if (c.stored)
        file += std::string(c.key) + "=" + c.stored + "\r\n";
    file += "CURRENCY=RM\r\n";
    TempFolder dir;
    const LoadedEditorFormat loaded = LoadAndSave(dir, c.model, file);

    const FormatKey* key = nullptr;
    // Finds the key named by the case; the assertion below stops the case if no key has that name.
    for (const FormatKey& k : FormatKeys())
        if (k.name == c.key)
            key = &k;
    ASSERT_NE(key, nullptr);
    // A null shown means the control has no matching choice, so the loaded value must be empty
    // rather than any string.
    EXPECT_EQ(loaded.values[*key], c.shown ? std::optional<std::string>(c.shown) : std::nullopt);
    // Currency and company still load, whatever the tested key held.
    EXPECT_EQ(loaded.values[KeyOf(FormatSlot::Currency)], "RM");
    EXPECT_EQ(loaded.values[FlagKey(F::Company)], "Y");
    // With no error, both sides are empty strings. Otherwise the text is the stored value in
    // quotes, the fixed phrase, CR LF, the section and key, CR LF, and the file path. For x that
    // is 'x' is not a valid integer value, then [model] 1ST_DESCRIPTION, then the path.
    EXPECT_EQ(loaded.lengthError ? loaded.lengthError->Text() : "",
              c.lengthError ? "'" + std::string(c.stored) + "' is not a valid integer value\r\n[" + c.model +
                                  "] 1ST_DESCRIPTION\r\n" + dir.File("Barcode.Ini")
                            : "");
    const std::string text = dir.Read("Barcode.Ini");
    // CR LF on both sides keeps a key that ends another key's name, such as COMPANY inside
    // 1_COMPANY, from matching.
    const std::string line = "\r\n" + std::string(c.key) + "=" + c.saved + "\r\n";
    EXPECT_NE(text.find(section), std::string::npos);
    // The search starts at the section header, so a key of the same name elsewhere in the file
    // cannot satisfy it.
    EXPECT_NE(text.find(line, text.find(section)), std::string::npos) << text;
}

// Lengths are held to 0 through 40: 55 becomes 40, -3 becomes 0 and +7 loses its sign. Text that
// is not an integer, is empty or is beyond int loads as 40 with an error. A flag is on only for an
// upper-case Y. Layout and scale values outside the choices show nothing, yet save unchanged.
INSTANTIATE_TEST_SUITE_P(
    Values, OddValue,
    ::testing::Values(OddValueCase{"layout 4 is no choice and stays", "CX200", "NO_COLUMN", "4", nullptr, "4"},
                      OddValueCase{"empty layout stays", "CX200", "NO_COLUMN", "", nullptr, ""},
                      OddValueCase{"layout 3", "CX200", "NO_COLUMN", "3", "3", "3"},
                      OddValueCase{"lower case scale is no choice and stays", "OS214", "WITH_SCALE", "y", nullptr, "y"},
                      OddValueCase{"scale No", "OS214", "WITH_SCALE", "N", "N", "N"},
                      OddValueCase{"lower case flag is off", "CX200", "PRICE", "y", "N", "N"},
                      OddValueCase{"YES is no flag", "CX200", "PRICE", "YES", "N", "N"},
                      OddValueCase{"missing flag is off", "CX200", "PRICE", nullptr, "N", "N"},
                      OddValueCase{"length above 40 is held at 40", "CX200", "1ST_DESCRIPTION", "55", "40", "40"},
                      OddValueCase{"negative length is held at 0", "CX200", "1ST_DESCRIPTION", "-3", "0", "0"},
                      OddValueCase{"length in the range", "CX200", "1ST_DESCRIPTION", "25", "25", "25"},
                      OddValueCase{"length with a sign", "CX200", "1ST_DESCRIPTION", "+7", "7", "7"},
                      OddValueCase{"missing length is 40", "CX200", "1ST_DESCRIPTION", nullptr, "40", "40"},
                      OddValueCase{"length not a number", "CX200", "1ST_DESCRIPTION", "x", "40", "40", true},
                      OddValueCase{"empty length", "MN4", "1ST_DESCRIPTION", "", "40", "40", true},
                      OddValueCase{"length beyond int", "SLPT400", "1ST_DESCRIPTION", "99999999999", "40", "40", true},
                      // The box of the text row cannot be ticked in this member; its value passes through.
                      OddValueCase{"disabled text box keeps Y", "OS214", "BARTEXT", "Y", "Y", "Y"},
                      OddValueCase{"hidden device key keeps its text", "OS214", "EDGE_SENSOR", "e", "e", "e"},
                      OddValueCase{"template keeps control bytes", "MP9800", "2_QTY",
                                   "\x02"
                                   "A\xe9",
                                   "\x02"
                                   "A\xe9",
                                   "\x02"
                                   "A\xe9"}),
    [](const auto& row) { return testing::RowName(row.param.name); });

// A shelf section and an unknown code both have no editor format: nothing loads, and saving leaves
// the file as written.
TEST(EditorLoad, NothingForShelfAndUnknownCodes) {
    TempFolder dir;
    const std::string file = kHead + "[SHELF]\r\nCOMPANY=Y\r\n";
    // Each round writes the file again through LoadAndSave, so both codes start from the same
    // bytes.
    for (const char* model : {"SHELF", "ZEBRA"}) {
        const LoadedEditorFormat loaded = LoadAndSave(dir, model, file);
        // COMPANY=Y sits in the SHELF section, so an empty value shows that section was not read.
        EXPECT_FALSE(loaded.values[FlagKey(F::Company)].has_value()) << model;
        EXPECT_FALSE(loaded.values[KeyOf(FormatSlot::FirstDescriptionLength)].has_value()) << model;
        EXPECT_EQ(dir.Read("Barcode.Ini"), file) << model;
    }
}

} // namespace
} // namespace zelkon
