/*
 * Provides shared text helpers: trimming by two different sets of blanks, ASCII-only case folding
 * and comparison, and whole-number parsing. Parse failures become InvalidInteger, a UserError
 * whose message names the text and, in the two-argument form, where that text came from.
 */
#include "common/Text.h"

#include "common/Errors.h"

#include <charconv>
#include <limits>

namespace zelkon {

InvalidInteger::InvalidInteger(const std::string& text)
    : UserError(Message(QT_TRANSLATE_NOOP("Messages", "'%1' is not a valid integer value"), {text})) {}

InvalidInteger::InvalidInteger(const std::string& text, const std::string& where)
    : UserError(Message(QT_TRANSLATE_NOOP("Messages", "'%1' is not a valid integer value\r\n%2"), {text, where})) {}

std::string_view TrimView(std::string_view text) {
    // Every byte up to 32 counts as blank, so tab, CR, LF and other control bytes are trimmed; the
    // unsigned cast keeps bytes above 127 from reading as negative and being trimmed.
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string RightTrimmed(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

std::string_view TrimBlanks(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z')
            x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = static_cast<char>(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

bool TryToInt(std::string_view text, int& value) {
    std::string_view s = text;
    // Only spaces are skipped, and only before the sign: " 12" parses, but "12 " fails because
    // from_chars must reach the end.
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Requiring a digit here stops from_chars from taking a second sign, as in "--5" or "+-5".
    if (s.empty() || s.front() < '0' || s.front() > '9')
        return false;
    long long magnitude = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
    if (ec != std::errc() || end != s.data() + s.size())
        return false;
    // The magnitude is read as long long, so "-2147483648" fits before the range check; text
    // beyond the long long range fails in from_chars instead.
    long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue < std::numeric_limits<int>::min() || signedValue > std::numeric_limits<int>::max())
        return false;
    value = static_cast<int>(signedValue);
    return true;
}

int StrictToInt(std::string_view text) {
    int value = 0;
    if (!TryToInt(text, value))
        throw InvalidInteger(std::string(text));
    return value;
}

} // namespace zelkon
