// Any bytes as a settings file: reading never fails, and a write changes the key it names and no
// other key.
#include "common/Errors.h"
#include "common/Text.h"
#include "config/IniFile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A name as a write can set it: no line break, no "=" in a key, no "]" in a section, not empty.
bool UsableName(const std::string& name, char forbidden) {
    const std::string_view trimmed = zelkon::TrimBlanks(name);
    return !trimmed.empty() && trimmed.front() != '[' && name.find_first_of("\r\n") == std::string::npos &&
           name.find(forbidden) == std::string::npos && name.find(';') == std::string::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string section = in.ConsumeRandomLengthString(16);
    const std::string key = in.ConsumeRandomLengthString(16);
    const std::string otherKey = in.ConsumeRandomLengthString(16);
    const std::string value = in.ConsumeRandomLengthString(64);
    const std::string text = in.ConsumeRemainingBytesAsString();

    const zelkon::IniSnapshot before("fuzz.ini", text);
    const std::string read = before.ReadString(section, key, "");
    if (read.size() > zelkon::IniFile::MaxValueLength)
        std::abort();
    int number = 0;
    try {
        number = before.ReadStrictInteger(section, key, "0");
    } catch (const zelkon::InvalidInteger&) {
    }
    (void)number;

    if (!UsableName(section, ']') || !UsableName(key, '=') || value.find_first_of("\r\n") != std::string::npos)
        return 0;
    const std::string written = zelkon::IniTextWithValue(text, section, key, value);
    const zelkon::IniSnapshot after("fuzz.ini", written);
    if (after.ReadString(section, key, "<none>") != zelkon::CleanIniValue(value)) {
        std::fprintf(stderr, "section [%s] key [%s] value [%s] read back [%s]\n", section.c_str(), key.c_str(),
                     value.c_str(), after.ReadString(section, key, "<none>").c_str());
        std::abort();
    }
    // Any other key keeps its value.
    if (UsableName(otherKey, '=') && !zelkon::EqualsNoCase(zelkon::TrimBlanks(otherKey), zelkon::TrimBlanks(key)) &&
        after.ReadString(section, otherKey, "<none>") != before.ReadString(section, otherKey, "<none>"))
        std::abort();
    return 0;
}
