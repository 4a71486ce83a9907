#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelkon {

// One key of a settings file as the program reads or writes it.
struct SettingsKey {
    std::string_view file; // "Barcode.Ini", "Setup.ini", ...; "Barcode.Ini [model]" for the model sections
    std::string section;
    std::string key;
    std::string values;       // what it may hold
    std::string defaultValue; // what a missing key reads as
    std::string meaning;
};

// Every key the program reads or writes, file by file: the hand-kept rows of the general settings
// and, for the model sections, rows made from the program's own tables (the serial choices, the
// setup options and every label format key), so that a key the program knows cannot be left out.
std::vector<SettingsKey> SettingsReference();

// The reference as Markdown tables, one per file and section (the settings part of the
// administrator's guide).
std::string SettingsReferenceMarkdown();

} // namespace zelkon
