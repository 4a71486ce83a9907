/*
 * Formats fixed-point amounts through a number picture and reads such text back, alongside small
 * text tests, a field splitter and a label count. AmountFormatter parses the picture once into a
 * prefix, a suffix, digit counts and a grouping flag. Its call operator rounds the magnitude with
 * Rounded, lays it out in Magnitude and puts a minus in front only when the rounded value is not
 * zero. Read reverses that path: it trims, tries the text unsigned, then after a leading minus,
 * and ReadMagnitude strips the picture's text and group separators before ParseCurrency.
 */
#include "engine/TextHelpers.h"

#include "common/Text.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zelkon {

// Walks the picture once; for "RM #,##0.00" the literal "RM " becomes the prefix at the first "#",
// the comma turns grouping on, the "0" at integer place 3 of 4 forces one integer digit, and the
// two decimal zeros set both decimal counts to 2.
AmountFormatter::AmountFormatter(std::string_view picture) : plain_(picture.empty()) {
    if (auto semicolon = picture.find(';'); semicolon != std::string_view::npos)
        picture = picture.substr(0, semicolon); // the positive section serves every amount
    bool inDecimals = false;
    int integerPlaces = 0;
    int firstForcedInteger = -1;
    std::string literal;
    char quote = 0;
    // The first digit or point closes the prefix; later calls drop literal text met between
    // placeholders, so only text before the first and after the last placeholder survives.
    auto startDigits = [&] {
        if (!hasDigits_) {
            prefix_ = literal;
            hasDigits_ = true;
        }
        literal.clear();
    };
    for (char c : picture) {
        // Inside quotes every character, "#" and "0" included, is literal until the matching
        // quote; an unclosed quote makes the rest of the picture literal.
        if (quote) {
            if (c == quote)
                quote = 0;
            else
                literal += c;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '#' || c == '0') {
            startDigits();
            if (inDecimals) {
                ++maxDecimals_;
                // The last "0" among the decimals sets how many always show: "0.0#" shows one or
                // two, "0.#0" always two.
                if (c == '0')
                    minDecimals_ = maxDecimals_;
            } else {
                if (c == '0' && firstForcedInteger < 0)
                    firstForcedInteger = integerPlaces;
                ++integerPlaces;
            }
        } else if (c == '.' && !inDecimals) {
            startDigits();
            inDecimals = true;
        } else if (c == ',' && !inDecimals) {
            thousands_ = true;
        } else {
            literal += c;
        }
    }
    // The forced digits run from the first "0" to the point: "#0#" forces two.
    if (firstForcedInteger >= 0)
        minIntegerDigits_ = integerPlaces - firstForcedInteger;
    // A picture without placeholders is all prefix, which Magnitude returns for every amount.
    if (hasDigits_)
        suffix_ = literal;
    else
        prefix_ = literal;
}

// The magnitude rounded half away from zero to the picture's decimals (at most four), in units of
// 10^-decimals; `divisor` is 10^decimals. A magnitude is at most 2^63 ten-thousandths, so adding
// half a step cannot leave the unsigned range.
std::uint64_t AmountFormatter::Rounded(std::uint64_t magnitude, std::uint64_t& divisor) const {
    // With two decimals the step is 100 and the divisor 10000 / 100 = 100, so 12345
    // ten-thousandths (1.2345) gives (12345 + 50) / 100 = 123, shown as 1.23.
    const int decimals = maxDecimals_ < 4 ? maxDecimals_ : 4;
    std::uint64_t step = 1;
    for (int i = decimals; i < 4; ++i)
        step *= 10;
    divisor = static_cast<std::uint64_t>(Currency::Scale) / step;
    return (magnitude + step / 2) / step;
}

std::string AmountFormatter::Magnitude(std::uint64_t magnitude) const {
    if (!hasDigits_)
        return prefix_;
    std::uint64_t divisor = 1;
    const std::uint64_t rounded = Rounded(magnitude, divisor);
    const std::uint64_t integerPart = rounded / divisor;

    // A zero whole part is empty so that "#" shows nothing; forced digits then pad it with zeros
    // on the left.
    std::string integerDigits = integerPart == 0 ? std::string() : std::to_string(integerPart);
    if (static_cast<int>(integerDigits.size()) < minIntegerDigits_)
        integerDigits.insert(0, static_cast<std::size_t>(minIntegerDigits_) - integerDigits.size(), '0');
    std::string out = prefix_;
    // The first group takes size % 3 digits and a separator precedes every later group of three:
    // seven digits give lead 1 and commas before indexes 1 and 4, as in 1,234,567.
    const std::size_t lead = integerDigits.size() % 3;
    for (std::size_t i = 0; i < integerDigits.size(); ++i) {
        if (thousands_ && i != 0 && (i + 3 - lead) % 3 == 0)
            out += ',';
        out += integerDigits[i];
    }
    if (maxDecimals_ > 0) {
        // Adding the divisor before dropping the first character keeps leading zeros: remainder 5
        // over 100 gives "105", then "05". More than four decimals are padded with zeros, zeros
        // past the forced count are cut, and the point goes when no decimals remain.
        std::string decimalDigits = std::to_string(rounded % divisor + divisor).substr(1);
        decimalDigits.resize(static_cast<std::size_t>(maxDecimals_), '0');
        while (static_cast<int>(decimalDigits.size()) > minDecimals_ && decimalDigits.back() == '0')
            decimalDigits.pop_back();
        if (!decimalDigits.empty())
            out.append(1, '.').append(decimalDigits);
    }
    return out + suffix_;
}

std::string AmountFormatter::operator()(Currency amount) const {
    if (plain_)
        return PlainAmount(amount);
    const bool negative = amount.units < 0;
    // The magnitude of the lowest value does not fit a signed number.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(amount.units) : static_cast<std::uint64_t>(amount.units);
    // Trimming comes before the sign, so the minus sits against the first character shown.
    std::string text = Trim(Magnitude(magnitude));
    std::uint64_t divisor = 1;
    // The sign follows the rounded value, so -0.004 under "0.00" gives "0.00", not "-0.00"; a
    // picture without placeholders never gets one. This divisor only fills Rounded's out
    // parameter.
    if (negative && hasDigits_ && Rounded(magnitude, divisor) != 0)
        text.insert(text.begin(), '-');
    return text;
}

namespace {

// The ends that Trim removes, one side at a time.
bool TrimmedByte(char c) { return static_cast<unsigned char>(c) <= 32; }
std::string_view TrimLeftView(std::string_view text) {
    while (!text.empty() && TrimmedByte(text.front()))
        text.remove_prefix(1);
    return text;
}
std::string_view TrimRightView(std::string_view text) {
    while (!text.empty() && TrimmedByte(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::optional<Currency> AmountFormatter::Read(std::string_view text) const {
    text = TrimView(text);
    if (plain_)
        return ParseCurrency(text);
    // The sign goes in front of everything, the picture's own text included; a picture whose
    // text begins with "-" writes a positive amount that way, so the unsigned reading comes first.
    if (auto magnitude = ReadMagnitude(text))
        return magnitude;
    // A leading minus is taken as the sign only when the unsigned reading fails, and the magnitude
    // read after it is negated.
    if (!text.empty() && text.front() == '-')
        if (auto magnitude = ReadMagnitude(text.substr(1)))
            return Currency{0 - magnitude->units};
    return std::nullopt;
}

std::optional<Currency> AmountFormatter::ReadMagnitude(std::string_view text) const {
    // No digits shown: the picture's text alone.
    if (text == TrimView(prefix_ + suffix_))
        return Currency{};
    if (!hasDigits_)
        return std::nullopt;
    // The text was trimmed as a whole: blanks at the outer ends of the picture's text are gone.
    const std::string_view before = TrimLeftView(prefix_), after = TrimRightView(suffix_);
    // The picture's text must match exactly at both ends, inner blanks included; "RM 1,250.00"
    // under "RM #,##0.00" leaves "1,250.00".
    if (text.size() < before.size() + after.size() || !text.starts_with(before) || !text.ends_with(after))
        return std::nullopt;
    const std::string_view number = text.substr(before.size(), text.size() - before.size() - after.size());
    // Digits, group separators between the digits of the whole part when the picture groups, and
    // the decimals after a point.
    std::string plain;
    bool decimals = false;
    const auto digit = [&number](std::size_t i) { return i < number.size() && number[i] >= '0' && number[i] <= '9'; };
    // Commas are skipped only between two digits before the point when the picture groups, at any
    // place in the whole part; a point is kept once and only when the picture has decimals;
    // anything else refuses the text.
    for (std::size_t i = 0; i < number.size(); ++i) {
        const char c = number[i];
        if (digit(i))
            plain += c;
        else if (c == ',' && thousands_ && !decimals && i > 0 && digit(i - 1) && digit(i + 1))
            continue;
        else if (c == '.' && !decimals && maxDecimals_ > 0) {
            decimals = true;
            plain += c;
        } else
            return std::nullopt;
    }
    // ParseCurrency turns the cleaned text, "1250.00" in the example, into the amount.
    return ParseCurrency(plain);
}

std::optional<Currency> ReadAmountText(std::string_view text, std::string_view picture) {
    // The picture is parsed again on every call.
    return AmountFormatter(picture).Read(text);
}

std::string GroupedPicture(int decimals) {
    std::string picture = "#,##0";
    // Zero or negative decimals give the picture without a point.
    if (decimals > 0)
        picture += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return picture;
}

std::string AmountText(Currency amount, std::string_view picture) { return AmountFormatter(picture)(amount); }

// One left-to-right scan: " -1.5e3 " and "." pass, while "", "e5" and "1e" fail; only spaces count
// as blanks, not tabs.
bool IsNumeric(std::string_view text, char decimalSeparator) {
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
    if (i < n && text[i] == decimalSeparator) {
        ++i;
        mantissa = true;
        while (digit(i))
            ++i;
    }
    if (!mantissa)
        return false;
    // An exponent marker needs at least one digit after its optional sign.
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

bool IsAllDigits(std::string_view text) {
    // Only ASCII digits count, and an empty text is false.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string ExtractField(std::string_view text, std::string_view delimiter, int index) {
    if (index < 0)
        return {};
    // The usual case, a one-character delimiter in text without line breaks, needs no copy.
    const auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
    // With one plain delimiter and no breaks, fields are cut straight from the view; "a;;b" gives
    // "a", "", "b", as the general path would.
    if (delimiter.size() == 1 && !isBreak(delimiter[0]) && std::none_of(text.begin(), text.end(), isBreak)) {
        std::size_t start = 0;
        for (int field = 0; start < text.size(); ++field) {
            std::size_t end = text.find(delimiter[0], start);
            if (end == std::string_view::npos)
                end = text.size();
            if (field == index)
                return std::string(text.substr(start, end - start));
            start = end + 1;
        }
        return {};
    }
    // Otherwise every delimiter becomes a line feed so delimiters and breaks split alike; an empty
    // delimiter leaves only the breaks.
    std::string source(text);
    if (!delimiter.empty()) {
        std::string replaced;
        std::size_t pos = 0;
        for (std::size_t hit; (hit = source.find(delimiter, pos)) != std::string::npos; pos = hit + delimiter.size())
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
        // CR LF counts as one break; "\r\r" still leaves an empty line between the two.
        if (end < source.size() && source[end] == '\r' && end + 1 < source.size() && source[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return {};
}

int LabelCount(int quantity, std::string_view columns) {
    // Non-positive quantities and every other column setting pass through unchanged; 5 under "2"
    // gives (5 + 1) / 2 = 3.
    if (columns != "2" || quantity <= 0)
        return quantity;
    return (quantity + 1) / 2;
}

} // namespace zelkon
