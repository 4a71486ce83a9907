#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace zelkon {

// One settings file with the conventions of the suite's INI files:
// - section and key names compare without regard to case, blanks around them ignored;
// - a value read loses blanks at both ends, then one pair of matching quotes (" or ') around it,
//   and is cut to 2,047 characters; a missing file, section or key gives the default;
// - every call goes to the file at once, nothing is cached;
// - a write changes only its key's line (or appends the key at the end of its section, or the
//   section at the end of the file), keeps every other byte, ends the lines it writes in CR LF
//   and replaces the file atomically; a refused write throws "Unable to write to <path>", and a
//   value, key or section holding a line break is refused ("<KEY> cannot hold a line break.");
// The path is matched against existing files without regard to letter case.
//
// A loader that reads many keys at once takes a snapshot (Load) and reads from it, so that the
// file is read and parsed once per load rather than once per key.
class IniSnapshot;

class IniFile {
  public:
    static constexpr std::size_t MaxValueLength = 2047;

    explicit IniFile(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }

    // The file as it is now; a file that does not exist or cannot be read reads as empty.
    IniSnapshot Load() const;

    std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
    // A whole number; a missing or non-numeric value gives the default.
    int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
    // Any non-zero number is true; a missing or non-numeric value gives the default.
    bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;
    // The text read (with `defaultValue` for a missing key) converted strictly: text that is not a
    // whole number throws InvalidInteger naming it, the key and the file.
    int ReadStrictInteger(std::string_view section, std::string_view key, std::string_view defaultValue) const;
    bool ValueExists(std::string_view section, std::string_view key) const;

    // A file that exists but cannot be read is never written (its content would be lost): the
    // write throws "Unable to write to <path>". Only a missing file is written from empty.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int value);
    void WriteBool(std::string_view section, std::string_view key, bool value);
    // Sets several keys of one section, in the order given, as one write: each key is put as
    // WriteString puts it (a key new to the section goes at its end, so new keys keep the given
    // order), and the file is replaced once. A refused write leaves the file wholly as it was.
    // Nothing is written for an empty list.
    using KeyValue = std::pair<std::string_view, std::string_view>;
    void WriteStrings(std::string_view section, std::span<const KeyValue> values);
    // The same for keys of several sections: each is put in the order given, as WriteString puts
    // it, and the file is replaced once, so that a refused write leaves it wholly as it was.
    struct Setting {
        std::string_view section;
        std::string_view key;
        std::string_view value;
    };
    void WriteSettings(std::span<const Setting> settings);

  private:
    std::string path_;
};

// The keys of one settings file as read at one moment, with the reading rules of IniFile. Of two
// sections of the same name the first counts, and of two keys in it the first.
class IniSnapshot {
  public:
    IniSnapshot(std::string path, const std::string& text);

    const std::string& Path() const { return path_; }

    std::string ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const;
    int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
    bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;
    int ReadStrictInteger(std::string_view section, std::string_view key, std::string_view defaultValue) const;
    bool ValueExists(std::string_view section, std::string_view key) const;
    // How many different keys the section holds (0 for a missing section).
    std::size_t KeyCount(std::string_view section) const;
    // The file has a section of that name (with or without keys).
    bool SectionExists(std::string_view section) const;

  private:
    // Raw values (as after the equals sign) by upper-cased section, then upper-cased key.
    using Keys = std::unordered_map<std::string, std::string>;
    const std::string* Raw(std::string_view section, std::string_view key) const;

    std::string path_;
    std::unordered_map<std::string, Keys> sections_;
};

// Converts a settings value that must be a whole number; text that is not one throws
// InvalidInteger naming the text, then on lines of their own the section and key, and the file.
int StrictSettingToInt(std::string_view text, std::string_view section, std::string_view key, const std::string& path);

// The reading rules applied to a raw value as it stands after the equals sign.
std::string CleanIniValue(std::string_view raw);

// Throws UserError "<KEY> cannot hold a line break." when the section, the key or the value holds
// a CR or LF: every write of a settings value goes through this check.
void RequireOneLine(std::string_view section, std::string_view key, std::string_view value);

// The file's text with `key` in `section` set to `value` as a write leaves it: only the key's line
// changes (or the key is added at the end of its section, or the section at the end of the text).
// Throws as RequireOneLine does, whatever the text.
std::string IniTextWithValue(std::string text, std::string_view section, std::string_view key, std::string_view value);

} // namespace zelkon
