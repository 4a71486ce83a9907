/*
 * Reads and edits INI settings text. Reading splits the text into lines and builds an IniSnapshot:
 * a map from upper-cased sections to upper-cased keys holding raw values, which CleanIniValue and
 * TryToInt turn into results. IniFile's read methods load a new snapshot on every call. Writing
 * never rebuilds the file: Find locates the key's line or the end of its section in the original
 * bytes, IniTextWithValue splices in one line, and AtomicWriteFile replaces the file.
 */
#include "config/IniFile.h"

#include "common/Errors.h"
#include "common/Files.h"
#include "common/Text.h"

#include <cerrno>
#include <optional>
#include <vector>

namespace zelkon {

namespace {

// One line of the file as it lies in the byte string: [begin, end) without its line break,
// `next` the start of the following line.
struct Line {
    std::size_t begin;
    std::size_t end;
    std::size_t next;
};

// A last line without LF is still returned; an empty text gives no lines, and a trailing LF adds
// no empty line. "a\r\nb" gives {0,1,3} and {3,4,4}.
std::vector<Line> SplitLines(const std::string& text) {
    std::vector<Line> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t lf = text.find('\n', pos);
        std::size_t next = lf == std::string::npos ? text.size() : lf + 1;
        std::size_t end = lf == std::string::npos ? text.size() : lf;
        // A CR right before a line's end is dropped, so a line ending in CR LF and a last line
        // ending in a lone CR both stop before the CR.
        if (end > pos && text[end - 1] == '\r')
            --end;
        lines.push_back({pos, end, next});
        pos = next;
    }
    return lines;
}

// The section name when the line is a section header.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = TrimBlanks(line);
    // A missing ']' makes the rest of the line the name, so "[Main" reads as section Main.
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    line.remove_prefix(1);
    std::size_t close = line.find(']');
    if (close != std::string_view::npos)
        line = line.substr(0, close);
    return TrimBlanks(line);
}

struct KeyLine {
    std::string_view key;
    std::string_view rawValue;
};

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
    // The first '=' splits the line, so a value may hold '='; any line with an '=', a ';' comment
    // included, is read as a key.
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    // The key is trimmed, but the raw value keeps its blanks and quotes for CleanIniValue.
    return KeyLine{TrimBlanks(line.substr(0, eq)), line.substr(eq + 1)};
}

// Where a key lives in the text: the line of the key (if any) and where the section is.
struct Location {
    bool sectionFound = false;
    std::optional<Line> keyLine;
    std::string_view storedKey;
    std::size_t sectionEnd = 0; // just after the last non-blank line of the section
};

// Stops at the first header after the matching section, so a later section of the same name is
// ignored, and the first of duplicate keys wins. sectionEnd starts just after the header and moves
// past each non-blank line, so trailing blank lines stay below an added key.
Location Find(const std::string& text, std::string_view section, std::string_view key) {
    Location loc;
    const std::string_view wantedSection = TrimBlanks(section);
    const std::string_view wantedKey = TrimBlanks(key);
    bool inSection = false;
    for (const Line& line : SplitLines(text)) {
        std::string_view content(text.data() + line.begin, line.end - line.begin);
        if (auto name = SectionName(content)) {
            if (loc.sectionFound && inSection)
                break; // the first matching section is the one used
            inSection = EqualsNoCase(*name, wantedSection);
            if (inSection) {
                loc.sectionFound = true;
                loc.sectionEnd = line.next;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (!TrimBlanks(content).empty())
            loc.sectionEnd = line.next;
        if (loc.keyLine)
            continue;
        if (auto kl = ParseKeyLine(content); kl && EqualsNoCase(kl->key, wantedKey)) {
            loc.keyLine = line;
            loc.storedKey = kl->key;
        }
    }
    return loc;
}

} // namespace

std::string CleanIniValue(std::string_view raw) {
    std::string_view value = TrimBlanks(raw);
    // Quotes come off only when both ends match and at least two bytes remain: 'a' gives a, while
    // "a' and a lone quote stay as written.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (value.size() > IniFile::MaxValueLength)
        value = value.substr(0, IniFile::MaxValueLength);
    return std::string(value);
}

// current is null before the first header and after a repeated section, so those lines are
// skipped; try_emplace keeps the first of duplicate keys.
IniSnapshot::IniSnapshot(std::string path, const std::string& text) : path_(std::move(path)) {
    Keys* current = nullptr;
    for (const Line& line : SplitLines(text)) {
        std::string_view content(text.data() + line.begin, line.end - line.begin);
        if (auto name = SectionName(content)) {
            auto [it, added] = sections_.try_emplace(ToUpperAscii(*name));
            current = added ? &it->second : nullptr; // a repeated section is not read
            continue;
        }
        if (!current)
            continue;
        if (auto kl = ParseKeyLine(content))
            current->try_emplace(ToUpperAscii(kl->key), kl->rawValue);
    }
}

const std::string* IniSnapshot::Raw(std::string_view section, std::string_view key) const {
    // Names are trimmed and upper-cased as the constructor stored them, so " main " finds [MAIN].
    auto s = sections_.find(ToUpperAscii(TrimBlanks(section)));
    if (s == sections_.end())
        return nullptr;
    auto k = s->second.find(ToUpperAscii(TrimBlanks(key)));
    return k == s->second.end() ? nullptr : &k->second;
}

std::string IniSnapshot::ReadString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue) const {
    const std::string* raw = Raw(section, key);
    return raw ? CleanIniValue(*raw) : std::string(defaultValue);
}

bool IniSnapshot::ValueExists(std::string_view section, std::string_view key) const {
    return Raw(section, key) != nullptr;
}

std::size_t IniSnapshot::KeyCount(std::string_view section) const {
    auto s = sections_.find(ToUpperAscii(TrimBlanks(section)));
    return s == sections_.end() ? 0 : s->second.size();
}

bool IniSnapshot::SectionExists(std::string_view section) const {
    return sections_.contains(ToUpperAscii(TrimBlanks(section)));
}

int IniSnapshot::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
    int value = 0;
    // An empty default makes a missing key fail TryToInt, so missing and non-numeric values both
    // give defaultValue.
    return TryToInt(ReadString(section, key, ""), value) ? value : defaultValue;
}

bool IniSnapshot::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
    // The default goes in as 1 or 0, so a missing key returns it unchanged; "2" or "-1" reads as
    // true.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

int IniSnapshot::ReadStrictInteger(std::string_view section, std::string_view key,
                                   std::string_view defaultValue) const {
    // The default is text and goes through the same strict check, so a bad default throws too.
    return StrictSettingToInt(ReadString(section, key, defaultValue), section, key, path_);
}

int StrictSettingToInt(std::string_view text, std::string_view section, std::string_view key, const std::string& path) {
    int value = 0;
    if (!TryToInt(text, value))
        throw InvalidInteger(std::string(text), "[" + std::string(TrimBlanks(section)) + "] " +
                                                    std::string(TrimBlanks(key)) + "\r\n" + path);
    return value;
}

// When ReadFileBytes yields no value, the text is empty, so every read returns its default.
IniSnapshot IniFile::Load() const { return IniSnapshot(path_, ReadFileBytes(path_).value_or(std::string())); }

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view defaultValue) const {
    return Load().ReadString(section, key, defaultValue);
}

bool IniFile::ValueExists(std::string_view section, std::string_view key) const {
    return Load().ValueExists(section, key);
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const {
    return Load().ReadInteger(section, key, defaultValue);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
    return Load().ReadBool(section, key, defaultValue);
}

int IniFile::ReadStrictInteger(std::string_view section, std::string_view key, std::string_view defaultValue) const {
    return Load().ReadStrictInteger(section, key, defaultValue);
}

void RequireOneLine(std::string_view section, std::string_view key, std::string_view value) {
    const auto breaks = [](std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; };
    if (breaks(section) || breaks(key) || breaks(value))
        throw UserError(
            Message(QT_TRANSLATE_NOOP("Messages", "%1 cannot hold a line break."), {std::string(TrimBlanks(key))}));
}

std::string IniTextWithValue(std::string text, std::string_view section, std::string_view key, std::string_view value) {
    // A line break would end the key's line and start lines of its own (a section header that
    // shadows a real one, another key): every write is refused before the file is touched.
    RequireOneLine(section, key, value);
    Location loc = Find(text, section, key);
    const std::string_view crlf = "\r\n";
    if (loc.keyLine) {
        // The key keeps the spelling stored in the file, so writing "port" over "Port=1" leaves
        // "Port=..."; the value goes in exactly as given.
        std::string line = std::string(loc.storedKey) + "=" + std::string(value);
        // The key's line is rewritten and ends in CR LF (a last line without a break stays so).
        if (loc.keyLine->next > loc.keyLine->end)
            line += crlf;
        // The replaced span runs to next, so the old line break, LF or CR LF, gives way to the CR
        // LF added above.
        text.replace(loc.keyLine->begin, loc.keyLine->next - loc.keyLine->begin, line);
    } else {
        std::string line = std::string(TrimBlanks(key)) + "=" + std::string(value) + std::string(crlf);
        // A last line without its LF ends where it stands; one ending in a lone CR (read as the
        // line's end) gets the LF that completes it, not a second CR that would become text.
        const auto lineBreakAfter = [&text](std::size_t at) -> std::string_view {
            if (at == 0 || text[at - 1] == '\n')
                return "";
            return text[at - 1] == '\r' ? "\n" : "\r\n";
        };
        if (loc.sectionFound) {
            // Inserting at sectionEnd puts the key after the section's last non-blank line, before
            // any blank lines and the next header.
            std::size_t at = loc.sectionEnd;
            line.insert(0, lineBreakAfter(at));
            text.insert(at, line);
        } else {
            // An unfinished last line is completed first: "a=1" with section S, key k and value v
            // becomes "a=1\r\n[S]\r\nk=v\r\n".
            text += lineBreakAfter(text.size());
            text += "[" + std::string(TrimBlanks(section)) + "]" + std::string(crlf) + line;
        }
    }
    return text;
}

namespace {

// The file's text before a write; a file that exists but cannot be read is not written over.
std::string TextToWrite(const std::string& path) {
    int readError = 0;
    std::string text = ReadFileBytes(path, &readError).value_or(std::string());
    // Only ENOENT means starting from empty; any other read error stops the write before the file
    // is replaced.
    if (readError != 0 && readError != ENOENT)
        throw FileWriteError(Message(QT_TRANSLATE_NOOP("Messages", "Unable to write to %1"), {path}), readError);
    return text;
}

} // namespace

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    AtomicWriteFile(path_, IniTextWithValue(TextToWrite(path_), section, key, value));
}

void IniFile::WriteStrings(std::string_view section, std::span<const KeyValue> values) {
    // Returning early also skips reading the file, so an empty list neither throws nor rewrites
    // the file.
    if (values.empty())
        return;
    std::string text = TextToWrite(path_);
    // Each step works on the previous step's text, so a key given twice ends with its last value
    // and a new section is created only once.
    for (const auto& [key, value] : values)
        text = IniTextWithValue(std::move(text), section, key, value);
    AtomicWriteFile(path_, text);
}

void IniFile::WriteSettings(std::span<const Setting> settings) {
    if (settings.empty())
        return;
    std::string text = TextToWrite(path_);
    for (const Setting& s : settings)
        text = IniTextWithValue(std::move(text), s.section, s.key, s.value);
    AtomicWriteFile(path_, text);
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    // ReadBool reads "1" as true and "0" as false, so the value reads back as it was written.
    WriteString(section, key, value ? "1" : "0");
}

} // namespace zelkon
