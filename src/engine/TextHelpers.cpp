#include "engine/TextHelpers.h"

#include "common/Text.h"

#include <cstdint>
#include <vector>

namespace zelkon {

namespace {

// A number picture taken apart: literal text before and after the digits, and the digit rules.
struct Picture {
    std::string prefix, suffix;
    bool hasDigits = false;
    bool thousands = false;
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
};

Picture ParsePicture(std::string_view text) {
    if (auto semicolon = text.find(';'); semicolon != std::string_view::npos)
        text = text.substr(0, semicolon); // the positive section serves every amount
    Picture p;
    bool inDecimals = false;
    int integerPlaces = 0;
    int firstForcedInteger = -1;
    std::string literal;
    char quote = 0;
    for (char c : text) {
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                literal += c;
            continue;
        }
        switch (c) {
        case '"':
        case '\'':
            quote = c;
            break;
        case '#':
        case '0':
            if (!p.hasDigits) {
                p.prefix = literal;
                p.hasDigits = true;
            }
            literal.clear();
            if (inDecimals) {
                ++p.maxDecimals;
                if (c == '0')
                    p.minDecimals = p.maxDecimals;
            } else {
                if (c == '0' && firstForcedInteger < 0)
                    firstForcedInteger = integerPlaces;
                ++integerPlaces;
            }
            break;
        case '.':
            if (!inDecimals) {
                if (!p.hasDigits) {
                    p.prefix = literal;
                    p.hasDigits = true;
                }
                literal.clear();
                inDecimals = true;
            } else {
                literal += c;
            }
            break;
        case ',':
            if (!inDecimals) {
                p.thousands = true;
            } else {
                literal += c;
            }
            break;
        default:
            literal += c;
        }
    }
    if (firstForcedInteger >= 0)
        p.minIntegerDigits = integerPlaces - firstForcedInteger;
    if (p.hasDigits)
        p.suffix = literal;
    else
        p.prefix = literal;
    return p;
}

std::string PlainDecimal(std::int64_t units) {
    std::string out = std::to_string(units / Currency::Scale);
    std::int64_t fraction = units % Currency::Scale;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction + Currency::Scale).substr(1);
        while (digits.back() == '0')
            digits.pop_back();
        out += '.' + digits;
    }
    return out;
}

std::string FormatMagnitude(std::int64_t units, const Picture& p) {
    if (!p.hasDigits)
        return p.prefix;
    // Round to the picture's decimals, halves away from zero.
    const int decimals = p.maxDecimals < 4 ? p.maxDecimals : 4;
    std::int64_t step = 1;
    for (int i = decimals; i < 4; ++i)
        step *= 10;
    const std::int64_t rounded = (units + step / 2) / step; // in units of 10^-decimals
    std::int64_t divisor = 1;
    for (int i = 0; i < decimals; ++i)
        divisor *= 10;
    const std::int64_t integerPart = rounded / divisor;
    std::int64_t fractionPart = rounded % divisor;

    std::string integerDigits = integerPart == 0 ? std::string() : std::to_string(integerPart);
    while (static_cast<int>(integerDigits.size()) < p.minIntegerDigits)
        integerDigits.insert(integerDigits.begin(), '0');
    if (p.thousands && integerDigits.size() > 3) {
        std::string grouped;
        const std::size_t lead = integerDigits.size() % 3;
        for (std::size_t i = 0; i < integerDigits.size(); ++i) {
            if (i != 0 && (i + 3 - lead) % 3 == 0)
                grouped += ',';
            grouped += integerDigits[i];
        }
        integerDigits = std::move(grouped);
    }

    std::string decimalDigits;
    if (p.maxDecimals > 0) {
        decimalDigits = std::to_string(fractionPart + divisor).substr(1);
        decimalDigits.append(static_cast<std::size_t>(p.maxDecimals - decimals), '0');
        while (static_cast<int>(decimalDigits.size()) > p.minDecimals && decimalDigits.back() == '0')
            decimalDigits.pop_back();
    }
    std::string out = p.prefix + integerDigits;
    if (!decimalDigits.empty())
        out += '.' + decimalDigits;
    return out + p.suffix;
}

bool IsZeroWhenFormatted(std::int64_t units, const Picture& p) {
    if (!p.hasDigits)
        return true;
    const int decimals = p.maxDecimals < 4 ? p.maxDecimals : 4;
    std::int64_t step = 1;
    for (int i = decimals; i < 4; ++i)
        step *= 10;
    return (units + step / 2) / step == 0;
}

} // namespace

std::string AmountText(Currency amount, std::string_view picture) {
    const bool negative = amount.units < 0;
    const std::int64_t magnitude = negative ? -amount.units : amount.units;
    if (picture.empty())
        return (negative ? "-" : "") + PlainDecimal(magnitude);
    const Picture p = ParsePicture(picture);
    std::string text = Trim(FormatMagnitude(magnitude, p));
    if (negative && !IsZeroWhenFormatted(magnitude, p))
        text.insert(text.begin(), '-');
    return text;
}

bool IsNumeric(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto digit = [&](std::size_t k) { return k < n && text[k] >= '0' && text[k] <= '9'; };
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool mantissa = false;
    while (digit(i)) {
        ++i;
        mantissa = true;
    }
    if (i < n && text[i] == '.') {
        ++i;
        mantissa = true;
        while (digit(i))
            ++i;
    }
    if (!mantissa)
        return false;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (!digit(i))
            return false;
        while (digit(i))
            ++i;
    }
    while (i < n && text[i] == ' ')
        ++i;
    return i == n;
}

std::string ExtractField(std::string_view text, std::string_view delimiter, int index) {
    if (index < 0)
        return {};
    std::string source(text);
    if (!delimiter.empty()) {
        std::string replaced;
        std::size_t pos = 0;
        for (std::size_t hit; (hit = source.find(delimiter, pos)) != std::string::npos;
             pos = hit + delimiter.size())
            replaced.append(source, pos, hit - pos).push_back('\n');
        replaced.append(source, pos, std::string::npos);
        source = std::move(replaced);
    }
    // Lines as a text list splits them: CR, LF or CR LF end a line; a final break adds no line.
    int line = 0;
    std::size_t start = 0;
    while (start < source.size()) {
        std::size_t end = source.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = source.size();
        if (line == index)
            return source.substr(start, end - start);
        ++line;
        if (end < source.size() && source[end] == '\r' && end + 1 < source.size() && source[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return {};
}

int LabelCount(int quantity, std::string_view columns) {
    if (columns != "2" || quantity <= 0)
        return quantity;
    return (quantity + 1) / 2;
}

} // namespace zelkon
