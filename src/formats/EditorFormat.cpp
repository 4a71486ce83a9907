#include "formats/EditorFormat.h"

#include <vector>

namespace zelkon {

void SaveEditorFormat(IniFile& formatSet, std::string_view model, const FormatValues& values) {
    std::vector<IniFile::KeyValue> writes;
    for (const FormatKey* key : EditorFormatKeys(model))
        if (const std::optional<std::string>& value = values[*key])
            writes.emplace_back(key->name, *value);
    formatSet.WriteStrings(model, writes);
}

} // namespace zelkon
