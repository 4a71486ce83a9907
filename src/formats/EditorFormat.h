#pragma once

#include "config/IniFile.h"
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

// Stores an editor's values into the model's section of the format set: the keys of
// EditorFormatKeys(model), in that order, in one replacement of the file. Keys the model's editor
// does not show, the other keys of the section and the other sections keep their bytes; keys new
// to the section are added at its end in the editor's order. A refused write throws
// FileWriteError "Unable to write to <path>" and leaves the file as it was. Nothing is written for
// SHELF and codes not in the catalogue.
void SaveEditorFormat(IniFile& formatSet, std::string_view model, const FormatValues& values);

} // namespace zelkon
