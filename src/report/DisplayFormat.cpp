/*
 * Turns a field's raw text into its displayed form. A format with day, month or year letters and
 * no "#" or "0" takes the date path; anything else is parsed as a decimal and laid into the first,
 * second or third section of the number format. Numbers stay as decimal text throughout, so
 * rounding, zero padding and grouping never pass through floating point. FormatValue picks the
 * section from the magnitude as rounded to the first section's decimals, and FormatNumber writes
 * only the magnitude; the sign comes from the chosen section or from a prepended "-".
 */
#include "report/DisplayFormat.h"

#include <algorithm>
#include <vector>

namespace zelkon::report {

namespace {

// The parsed value as text, with the sign kept apart so that rounding and formatting work on the
// magnitude only.
struct Decimal {
    bool negative = false;
    std::string whole;    // digits, no leading zeros ("" for 0)
    std::string fraction; // digits
};

// Accepts surrounding spaces, one sign, digits and at most one point: "5.", ".5" and "-0" pass,
// while ".", "-" or a second point fail. On failure `out` may be partly filled, and the caller
// then ignores it.
bool ParseDecimal(std::string_view text, Decimal& out) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        out.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool point = false;
    bool digit = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digit = true;
            (point ? out.fraction : out.whole) += c;
        } else {
            return false;
        }
    }
    // Leading zeros are dropped so that "007" and "7" format alike and zero has an empty whole
    // part.
    const auto first = out.whole.find_first_not_of('0');
    out.whole = first == std::string::npos ? std::string() : out.whole.substr(first);
    return digit;
}

// Rounds to `places` decimals, half away from zero.
void Round(Decimal& d, std::size_t places) {
    if (d.fraction.size() <= places) {
        d.fraction.append(places - d.fraction.size(), '0');
        return;
    }
    // Only the first dropped digit decides, and since the magnitude is rounded the result is half
    // away from zero for both signs.
    const bool up = d.fraction[places] >= '5';
    d.fraction.resize(places);
    if (!up)
        return;
    // The carry runs over whole and fraction as one digit string: 9.96 to one place keeps "99" and
    // "9", makes "999", carries out to "000", becomes "1000", and splits back into 100 and "0".
    std::string digits = d.whole + d.fraction;
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0; --i) {
        if (digits[static_cast<std::size_t>(i)] == '9') {
            digits[static_cast<std::size_t>(i)] = '0';
        } else {
            ++digits[static_cast<std::size_t>(i)];
            break;
        }
    }
    // Every digit was a nine, or there were no digits: 0.5 to zero places leaves an empty digit
    // string, which becomes "1".
    if (i < 0)
        digits.insert(digits.begin(), '1');
    d.whole = digits.substr(0, digits.size() - places);
    d.fraction = digits.substr(digits.size() - places);
    const auto first = d.whole.find_first_not_of('0');
    d.whole = first == std::string::npos ? std::string() : d.whole.substr(first);
}

bool IsZero(const Decimal& d) { return d.whole.empty() && d.fraction.find_first_not_of('0') == std::string::npos; }

// Splits on semicolons outside quotes and keeps the quotes for FormatNumber; the result always has
// at least one section.
std::vector<std::string> Sections(std::string_view format) {
    std::vector<std::string> sections(1);
    char quote = 0;
    for (const char c : format) {
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ';') {
            sections.emplace_back();
            continue;
        }
        sections.back() += c;
    }
    return sections;
}

std::string FormatNumber(Decimal d, const std::string& section) {
    // The digit placeholders: where they begin and end, the decimals, the grouping.
    std::size_t firstDigit = std::string::npos, lastDigit = 0, point = std::string::npos;
    char quote = 0;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '#' || c == '0' || ((c == ',' || c == '.') && firstDigit != std::string::npos)) {
            if (c == '.' && point == std::string::npos)
                point = i;
            if (firstDigit == std::string::npos)
                firstDigit = i;
            lastDigit = i;
        } else if (c == '.' && firstDigit == std::string::npos) {
            firstDigit = point = lastDigit = i;
        }
    }
    std::string literalBefore, literalAfter;
    // Copies a span of the section, dropping the quote characters but keeping what they enclose.
    const auto literal = [&](std::size_t from, std::size_t to) {
        std::string out;
        char q = 0;
        for (std::size_t i = from; i < to && i < section.size(); ++i) {
            const char c = section[i];
            if (q) {
                if (c == q)
                    q = 0;
                else
                    out += c;
            } else if (c == '"' || c == '\'') {
                q = c;
            } else {
                out += c;
            }
        }
        return out;
    };
    // A section without placeholders shows only its text: a zero section "'nil'" gives "nil"
    // whatever the value.
    if (firstDigit == std::string::npos)
        return literal(0, section.size());
    literalBefore = literal(0, firstDigit);
    literalAfter = literal(lastDigit + 1, section.size());
    const std::string digits = section.substr(firstDigit, lastDigit - firstDigit + 1);
    const std::size_t pointAt = point == std::string::npos ? std::string::npos : point - firstDigit;
    const std::string wholePart = digits.substr(0, pointAt);
    const std::string fractionPart = pointAt == std::string::npos ? std::string() : digits.substr(pointAt + 1);
    const bool grouping = wholePart.find(',') != std::string::npos;
    // Each "0" before the point is a whole digit that always shows: 0.5 with "0.00" gets "0",
    // while with "#.##" it gets none and reads ".5".
    const std::size_t minWhole = static_cast<std::size_t>(std::count(wholePart.begin(), wholePart.end(), '0'));
    const std::size_t places = static_cast<std::size_t>(
        std::count_if(fractionPart.begin(), fractionPart.end(), [](char c) { return c == '0' || c == '#'; }));
    const std::size_t required = static_cast<std::size_t>(std::count(fractionPart.begin(), fractionPart.end(), '0'));
    Round(d, places);
    std::string whole = d.whole;
    if (whole.size() < minWhole)
        whole.insert(0, minWhole - whole.size(), '0');
    // Commas go in from the right every three digits, and inserting leftwards keeps the earlier
    // positions valid: "1234567" becomes "1234,567", then "1,234,567".
    if (grouping)
        for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3)
            whole.insert(static_cast<std::size_t>(i), 1, ',');
    std::string fraction = d.fraction;
    // Trailing zeros beyond the "0" decimals are dropped: 1.50 with "0.0#" has two places, one of
    // them required, and shows "1.5".
    while (fraction.size() > required && fraction.back() == '0')
        fraction.pop_back();
    std::string number = whole;
    if (!fraction.empty())
        number += "." + fraction;
    return literalBefore + number + literalAfter;
}

std::string FormatDate(std::string_view value, std::string_view format) {
    // Only text starting with four digits, a dash, two digits, a dash and two digits is read as a
    // date; anything else, shorter text included, comes back unchanged.
    if (value.size() < 10 || value[4] != '-' || value[7] != '-')
        return std::string(value);
    for (const std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (value[i] < '0' || value[i] > '9')
            return std::string(value);
    const std::string year(value.substr(0, 4)), month(value.substr(5, 2)), day(value.substr(8, 2));
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        // OR-ing 0x20 folds ASCII upper case to lower, so "DD" and "dd" act alike.
        const char c = static_cast<char>(format[i] | 0x20);
        if (c != 'd' && c != 'm' && c != 'y') {
            out += format[i++];
            continue;
        }
        std::size_t run = 0;
        while (i + run < format.size() && static_cast<char>(format[i + run] | 0x20) == c)
            ++run;
        i += run;
        const std::string& part = c == 'd' ? day : c == 'm' ? month : year;
        // A run of one or two "y" gives the last two year digits, and three or more the whole
        // year. A single "d" or "m" drops a leading zero (day 05 shows as 5), while longer runs
        // keep both digits.
        if (c == 'y')
            out += run <= 2 ? year.substr(2) : year;
        else if (run == 1 && part[0] == '0')
            out += part.substr(1);
        else
            out += part;
    }
    return out;
}

} // namespace

std::string FormatValue(std::string_view value, std::string_view format) {
    if (format.empty())
        return std::string(value);
    // A format holding "#" or "0" is numeric even when its quoted text contains date letters.
    if (format.find_first_of("dDmMyY") != std::string_view::npos &&
        format.find_first_of("#0") == std::string_view::npos)
        return FormatDate(value, format);
    Decimal d;
    if (!ParseDecimal(value, d))
        return std::string(value);
    const std::vector<std::string> sections = Sections(format);
    Decimal rounded = d;
    const bool negative = d.negative;
    // Formatting works on the magnitude; the sign is applied below through the choice of section.
    rounded.negative = false;
    // The section is chosen by the value as it will show: -0.001 with "0.00" is zero.
    std::string probe = FormatNumber(rounded, sections[0]);
    Decimal shown = rounded;
    {
        std::size_t places = 0;
        const std::string& s0 = sections[0];
        const auto p = s0.find('.');
        if (p != std::string::npos)
            for (std::size_t i = p + 1; i < s0.size() && (s0[i] == '0' || s0[i] == '#'); ++i)
                ++places;
        Round(shown, places);
    }
    if (IsZero(shown) && sections.size() >= 3)
        return FormatNumber(rounded, sections[2]);
    // A negative value that rounds to zero shows no sign. -1234 with "#,0;(#,0)" takes the second
    // section and shows "(1,234)".
    if (negative && !IsZero(shown)) {
        if (sections.size() >= 2)
            return FormatNumber(rounded, sections[1]);
        return "-" + probe;
    }
    return probe;
}

} // namespace zelkon::report
