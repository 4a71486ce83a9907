/*
 * Converts between Windows-1252 bytes and UTF-8. Bytes 0x80 to 0x9F go through the kHigh table in
 * both directions, while bytes below 0x80 and from 0xA0 keep their value as code points. DecodeAt
 * is the single UTF-8 reader, shared by the validity check and the conversion back, so both reject
 * the same malformed input.
 */
#include "common/CodePage.h"

#include <array>
#include <cstdint>

namespace zelkon {

namespace {

// Bytes 0x80 to 0x9F.
constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes at most three bytes, which is enough for every value passed here: single bytes and kHigh
// entries are all below 0x10000.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char ToByte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    // A linear search; a code point found at index i came from byte 0x80 + i, so this reverses the
    // mapping in Windows1252ToUtf8.
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

// The code point of the well-formed UTF-8 sequence at s[i] and its length, or a length of 0 when
// the bytes there are no well-formed sequence: a stray continuation byte, a cut-off sequence, an
// overlong form, a surrogate or a value beyond U+10FFFF.
std::size_t DecodeAt(std::string_view s, std::size_t i, char32_t& cp) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t length = 0;
    if (b < 0x80) {
        cp = b;
        return 1;
    } else if (b >= 0xC2 && b <= 0xDF) {
        length = 2, cp = b & 0x1Fu;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3, cp = b & 0x0Fu;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4, cp = b & 0x07u;
    } else {
        return 0;
    }
    if (i + length > s.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0u) != 0x80u)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        cp = (cp << 6) | (c & 0x3Fu);
    }
    // Overlong three- and four-byte forms can only be told apart by their decoded value, so they
    // are caught here rather than by the lead byte.
    if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

std::string MessageToUtf8(std::string_view bytes) {
    // Plain ASCII is valid UTF-8, so it comes back unchanged either way.
    return IsValidUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        AppendUtf8(out, b >= 0x80 && b <= 0x9F ? kHigh[b - 0x80] : char32_t{b});
    }
    return out;
}

std::string Utf8ToWindows1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        const std::size_t length = DecodeAt(utf8, i, cp);
        if (length == 0) {
            out += '?'; // one for every byte that is not part of a well-formed sequence
            ++i;
            continue;
        }
        out += ToByte(cp);
        i += length;
    }
    return out;
}

bool IsValidUtf8(std::string_view text) {
    char32_t cp = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = DecodeAt(text, i, cp);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

} // namespace zelkon
