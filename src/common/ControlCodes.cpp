/*
 * Translates between raw template bytes and text in which named bytes appear as "<NAME>" codes.
 * ControlCodeName looks up a name from a byte and the private CodeAt looks up a byte from text,
 * both over the same three tables. ControlCodeText uses both to decide when a literal "<" must be
 * doubled, and ControlCodeBytes undoes that doubling.
 */
#include "common/ControlCodes.h"

#include <array>

namespace zelkon {

namespace {

constexpr std::array<std::string_view, 32> kControlNames{
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT", "LF",  "VT",  "FF", "CR", "SO", "SI",
    "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM", "SUB", "ESC", "FS", "GS", "RS", "US"};

// Paired by index with kUndefinedBytes.
constexpr std::array<std::string_view, 5> kUndefinedNames{"81", "8D", "8F", "90", "9D"};
constexpr std::array<unsigned char, 5> kUndefinedBytes{0x81, 0x8D, 0x8F, 0x90, 0x9D};

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The byte of the code that `text` starts with ("<ESC>..." in any letter case) and the code's
// length; length 0 when it starts with none.
struct Code {
    unsigned char byte = 0;
    std::size_t length = 0;
};

Code CodeAt(std::string_view text) {
    if (text.size() < 3 || text[0] != '<')
        return {};
    // Only a ">" among the first five characters closes a code, so names are one to three
    // characters: "<esc>x" gives close 4, name "ESC", byte 0x1B and length 5.
    const std::size_t close = text.substr(0, 5).find('>', 1);
    if (close == std::string_view::npos)
        return {};
    std::string name;
    for (char c : text.substr(1, close - 1))
        name += Upper(c);
    const auto length = close + 1;
    for (std::size_t b = 0; b < kControlNames.size(); ++b)
        if (name == kControlNames[b])
            return {static_cast<unsigned char>(b), length};
    if (name == "DEL")
        return {0x7F, length};
    for (std::size_t i = 0; i < kUndefinedNames.size(); ++i)
        if (name == kUndefinedNames[i])
            return {kUndefinedBytes[i], length};
    return {};
}

} // namespace

std::string_view ControlCodeName(unsigned char byte) {
    if (byte < kControlNames.size())
        return kControlNames[byte];
    if (byte == 0x7F)
        return "DEL";
    for (std::size_t i = 0; i < kUndefinedBytes.size(); ++i)
        if (byte == kUndefinedBytes[i])
            return kUndefinedNames[i];
    return {};
}

std::string ControlCodeText(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 4);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (const std::string_view name = ControlCodeName(b); !name.empty()) {
            text += '<';
            text += name;
            text += '>';
            continue;
        }
        text += static_cast<char>(b);
        // A trailing "<" stays single, since with nothing after it no code can form.
        if (b != '<' || i + 1 == bytes.size())
            continue;
        // A "<" read back on its own must not join what follows into a code or a doubled "<".
        const std::string_view rest = bytes.substr(i + 1);
        const auto next = static_cast<unsigned char>(rest[0]);
        // Doubling is needed when the next byte is "<", is itself shown as a code, or the text
        // from here spells a code: the bytes "<ESC>" become "<<ESC>", which reads back as "<"
        // followed by "ESC>".
        if (next == '<' || !ControlCodeName(next).empty() || CodeAt(bytes.substr(i)).length > 0)
            text += '<';
    }
    return text;
}

std::string ControlCodeBytes(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // Tested before CodeAt so that "<<<ESC>" yields "<" and then byte 0x1B.
        if (text[i] == '<' && i + 1 < text.size() && text[i + 1] == '<') {
            bytes += '<';
            i += 2;
        } else if (const Code code = CodeAt(text.substr(i)); code.length > 0) {
            bytes += static_cast<char>(code.byte);
            i += code.length;
        } else {
            bytes += text[i++];
        }
    }
    return bytes;
}

} // namespace zelkon
