#pragma once

#include "common/Message.h"
#include "config/IniFile.h"
#include "config/PrinterCatalogue.h"
#include "formats/FormatKeys.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zelkon {

// What a format editor's controls hold, as the text each key is stored as: flags "Y" or "N",
// NO_COLUMN "1", "2" or "3", WITH_SCALE "Y" or "N", 1ST_DESCRIPTION in decimal, the rest as typed.
// A key without a value is not written and keeps what the file holds (the layout or scale choice
// with nothing selected).
class FormatValues {
  public:
    std::optional<std::string>& operator[](const FormatKey& key) { return values_[IndexOf(key)]; }
    const std::optional<std::string>& operator[](const FormatKey& key) const { return values_[IndexOf(key)]; }

  private:
    std::array<std::optional<std::string>, FormatKeyCount> values_;
};

// What a format editor opens with: its controls' values as loaded from the model's section, and
// the message of a length that is not a whole number.
struct LoadedEditorFormat {
    FormatValues values;
    // The strict conversion's message when 1ST_DESCRIPTION (present, or "40" when absent) is not a
    // whole number; the length is then 40 and every other value is loaded all the same.
    std::optional<Message> lengthError;
};

// Loads the keys of EditorFormatKeys(model) from one reading of the model's section, as the
// editor's controls show them:
// - a flag is "Y" only for exactly "Y", "N" otherwise (absent included);
// - commands, templates, CURRENCY and the device keys as stored (absent: "");
// - NO_COLUMN and WITH_SCALE only for a value a choice stands for ("1", "2", "3"; "Y", "N"), else
//   none, so that a save keeps what the file holds;
// - 1ST_DESCRIPTION default "40", held within 0 to 40.
// Nothing for SHELF and codes not in the catalogue.
LoadedEditorFormat LoadEditorFormat(const IniSnapshot& formatSet, std::string_view model);
LoadedEditorFormat LoadEditorFormat(const IniFile& formatSet, std::string_view model);

// The shortest and longest first description length an editor holds.
inline constexpr int MinFirstDescriptionLength = 0;
inline constexpr int MaxFirstDescriptionLength = 40;

// Sets `key` (any letter case) to `value` as the model's editor would store it. Throws UserError
// saying what is wrong when the editor of the model stores no such key, or when the value is not
// one its control can hold: a flag other than "Y" or "N", NO_COLUMN other than "1", "2", "3",
// WITH_SCALE other than "Y" or "N", 1ST_DESCRIPTION other than a whole number 0 to 40 (stored in
// decimal). Text keys take any value.
void SetEditorFormatValue(FormatValues& values, std::string_view model, std::string_view key, std::string_view value);

// The catalogue row whose format editor has this class name; nothing when none has.
const PrinterModel* ModelOfEditor(std::string_view editorClass);

// Stores an editor's values into the model's section of the format set: the keys of
// EditorFormatKeys(model), in that order, in one replacement of the file. Keys the model's editor
// does not show, the other keys of the section and the other sections keep their bytes; keys new
// to the section are added at its end in the editor's order. A refused write throws
// FileWriteError "Unable to write to <path>" and leaves the file as it was. Nothing is written for
// SHELF and codes not in the catalogue.
void SaveEditorFormat(IniFile& formatSet, std::string_view model, const FormatValues& values);

} // namespace zelkon
