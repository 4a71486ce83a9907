/*
 * Copies a loaded label format and writes over it each value held for the format keys the editor
 * shows for this model, turning each value into the kind of member that key points at.
 */
#include "render/EditorPreview.h"

#include "config/PrinterCatalogue.h"

#include <charconv>
#include <variant>

namespace zelkon {

LabelFormat FormatWithEditorValues(LabelFormat base, std::string_view model, bool escapePrefix,
                                   const FormatValues& values) {
    const std::string prefix =
        escapePrefix && DialectOfCode(model) == PrinterDialect::Sato ? std::string(1, '\x1b') : std::string();
    for (const FormatKey* key : EditorFormatKeys(model)) {
        // Keys with no value keep the member the base format had.
        const std::optional<std::string>& value = values[*key];
        if (!value)
            continue;
        const FormatMember member = MemberOf(base, *key);
        // Only exactly "Y" turns a flag on; "y" or "N" turn it off.
        if (bool* const* flag = std::get_if<bool*>(&member)) {
            **flag = *value == "Y";
        } else if (std::string* const* text = std::get_if<std::string*>(&member)) {
            **text = key->kind == FormatKeyKind::Template ? prefix + *value : *value;
        } else if (int* const* number = std::get_if<int*>(&member)) {
            int n = 0;
            const auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), n);
            // A value is taken only when all of it is a number: "12mm" leaves the member as it
            // was.
            if (ec == std::errc() && end == value->data() + value->size())
                **number = n;
        }
    }
    return base;
}

} // namespace zelkon
