/*
 * Moves a format editor's values between a model's section of a format set and a FormatValues
 * array with one slot per key. EditorFormatKeys(model) decides which keys each step touches.
 * Loading turns what the file holds into what the controls can show, SetEditorFormatValue checks
 * one value as its control would, and saving writes every key that has a value in a single
 * WriteStrings call.
 */
#include "formats/EditorFormat.h"

#include "common/Errors.h"
#include "common/Text.h"

#include <algorithm>
#include <vector>

namespace zelkon {

namespace {

// Exact, case-sensitive match: "y" is not "Y".
bool IsOneOf(std::string_view value, std::initializer_list<std::string_view> choices) {
    return std::find(choices.begin(), choices.end(), value) != choices.end();
}

const std::initializer_list<std::string_view> kColumnChoices{"1", "2", "3"};
const std::initializer_list<std::string_view> kYesNo{"Y", "N"};

} // namespace

LoadedEditorFormat LoadEditorFormat(const IniSnapshot& formatSet, std::string_view model) {
    LoadedEditorFormat loaded;
    for (const FormatKey* key : EditorFormatKeys(model)) {
        std::optional<std::string>& value = loaded.values[*key];
        if (key->kind == FormatKeyKind::Flag) {
            value = formatSet.ReadString(model, key->name, "") == "Y" ? "Y" : "N";
        } else if (key->kind == FormatKeyKind::Integer) {
            int length = MaxFirstDescriptionLength;
            // A value that is not a whole number keeps the length at 40 and records the message
            // while the loop goes on; a whole number outside 0 to 40 is clamped silently, so "55"
            // loads as 40.
            try {
                length = std::clamp(formatSet.ReadStrictInteger(model, key->name, key->defaultValue),
                                    MinFirstDescriptionLength, MaxFirstDescriptionLength);
            } catch (const InvalidInteger& e) {
                loaded.lengthError = e.GetMessage();
            }
            value = std::to_string(length);
        } else {
            std::string text = formatSet.ReadString(model, key->name, "");
            // Leaving these slots empty lets a later save keep the file's own NO_COLUMN or
            // WITH_SCALE text.
            if (key->slot == FormatSlot::Columns && !IsOneOf(text, kColumnChoices))
                continue;
            if (key->slot == FormatSlot::WithScale && !IsOneOf(text, kYesNo))
                continue;
            value = std::move(text);
        }
    }
    return loaded;
}

LoadedEditorFormat LoadEditorFormat(const IniFile& formatSet, std::string_view model) {
    // Reads the file once and loads from that snapshot.
    return LoadEditorFormat(formatSet.Load(), model);
}

void SetEditorFormatValue(FormatValues& values, std::string_view model, std::string_view key, std::string_view value) {
    // The key is trimmed and upper-cased but the value is taken as given, so " Y" or "y" is
    // refused.
    const std::string name = ToUpperAscii(TrimBlanks(key));
    const std::vector<const FormatKey*> keys = EditorFormatKeys(model);
    const auto found = std::find_if(keys.begin(), keys.end(), [&](const FormatKey* k) { return k->name == name; });
    if (found == keys.end())
        throw UserError("The " + std::string(model) + " label format editor has no key " + std::string(key));
    const FormatKey& k = **found;
    const auto refuse = [&](const std::string& allowed) {
        throw UserError(name + " takes " + allowed + ", not '" + std::string(value) + "'");
    };
    // WITH_SCALE is a text key but is checked as a yes-or-no choice.
    if (k.kind == FormatKeyKind::Flag || k.slot == FormatSlot::WithScale) {
        if (!IsOneOf(value, kYesNo))
            refuse("Y or N");
    } else if (k.slot == FormatSlot::Columns) {
        if (!IsOneOf(value, kColumnChoices))
            refuse("1, 2 or 3");
    } else if (k.kind == FormatKeyKind::Integer) {
        int length = 0;
        // Only plain digits pass, with no sign or blanks; TryToInt then refuses overflow, and the
        // number is stored re-formatted, so "007" is kept as "7".
        const bool digits =
            !value.empty() && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!digits || !TryToInt(value, length) || length < MinFirstDescriptionLength ||
            length > MaxFirstDescriptionLength)
            refuse("a whole number from " + std::to_string(MinFirstDescriptionLength) + " to " +
                   std::to_string(MaxFirstDescriptionLength));
        values[k] = std::to_string(length);
        return;
    }
    values[k] = std::string(value);
}

const PrinterModel* ModelOfEditor(std::string_view editorClass) {
    // An empty class name matches no row, even a row whose editor class is empty.
    for (const PrinterModel& row : PrinterModels())
        if (!editorClass.empty() && row.editorClass == editorClass)
            return &row;
    return nullptr;
}

void SaveEditorFormat(IniFile& formatSet, std::string_view model, const FormatValues& values) {
    std::vector<IniFile::KeyValue> writes;
    // Every value is checked before the single write, so one line break anywhere leaves the file
    // untouched; keys without a value are left out of the write.
    for (const FormatKey* key : EditorFormatKeys(model))
        if (const std::optional<std::string>& value = values[*key]) {
            // A line break would end the key's line and make the rest a line of its own.
            if (value->find_first_of("\r\n") != std::string::npos)
                throw UserError(
                    Message(QT_TRANSLATE_NOOP("Messages", "%1 cannot hold a line break."), {std::string(key->name)}));
            writes.emplace_back(key->name, *value);
        }
    formatSet.WriteStrings(model, writes);
}

} // namespace zelkon
