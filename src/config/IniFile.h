#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelkon {

// One settings file with the conventions of the suite's INI files:
// - section and key names compare without regard to case, blanks around them ignored;
// - a value read loses blanks at both ends, then one pair of matching quotes (" or ') around it,
//   and is cut to 2,047 characters; a missing file, section or key gives the default;
// - every call goes to the file at once, nothing is cached;
// - a write changes only its key's line (or appends the key at the end of its section, or the
//   section at the end of the file), keeps every other byte, ends the lines it writes in CR LF
//   and replaces the file atomically; a refused write throws "Unable to write to <path>".
// The path is matched against existing files without regard to letter case.
class IniFile {
public:
    static constexpr std::size_t MaxValueLength = 2047;

    explicit IniFile(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // A whole number; a missing or non-numeric value gives the default.
    int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
    // Any non-zero number is true; a missing or non-numeric value gives the default.
    bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;
    // The text read (with `defaultValue` for a missing key) converted strictly: text that is not a
    // whole number throws InvalidInteger naming it.
    int ReadStrictInteger(std::string_view section, std::string_view key,
                          std::string_view defaultValue) const;
    bool ValueExists(std::string_view section, std::string_view key) const;

    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);
    void WriteBool(std::string_view section, std::string_view key, bool value);

private:
    std::string path_;
};

// The reading rules applied to a raw value as it stands after the equals sign.
std::string CleanIniValue(std::string_view raw);

} // namespace zelkon
