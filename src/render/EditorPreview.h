#pragma once

#include "formats/EditorFormat.h"
#include "formats/LabelFormat.h"

#include <string_view>

namespace zelkon {

// The label format a format editor's controls stand for, before they are stored: `base` (the
// format as loaded from the file, for the keys the editor has no control for) with every value
// of `values` put in as the loader would read it after a save (flags on for "Y", the escape
// prefix in front of the templates when `escapePrefix` and the model speaks the Sato language,
// a length that is not a whole number left as it was).
LabelFormat FormatWithEditorValues(LabelFormat base, std::string_view model, bool escapePrefix,
                                   const FormatValues& values);

} // namespace zelkon
