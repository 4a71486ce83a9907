/*
 * Fixed-point currency on a 64-bit count of ten-thousandths. It covers conversion from double,
 * checked addition and subtraction, text output without trailing zeros, and exact parsing. An
 * out-of-range value either gives nullopt (TryFromDouble, ParseCurrency) or throws UserError with
 * a message that names the operands.
 */
#include "engine/Currency.h"

#include "common/Errors.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace zelkon {

namespace {

constexpr std::int64_t kMaxUnits = std::numeric_limits<std::int64_t>::max();

} // namespace

std::string AmountOutOfRangeMessage(std::string_view amount) {
    return "Amount out of range: " + std::string(amount) + " (the largest amount is 922,337,203,685,477.5807)";
}

// Rounds to the nearest unit in the current rounding mode (ties to even by default). NaN fails the
// range test and gives nullopt.
std::optional<Currency> Currency::TryFromDouble(double amount) {
    const double scaled = std::nearbyint(amount * static_cast<double>(Scale));
    // 2^63 is the first double above the range; the lowest value, -2^63, is itself a double.
    if (!(scaled >= -9223372036854775808.0 && scaled < 9223372036854775808.0))
        return std::nullopt;
    return Currency{static_cast<std::int64_t>(scaled)};
}

Currency Currency::FromDouble(double amount) {
    if (auto value = TryFromDouble(amount))
        return *value;
    char text[40];
    // Shows the rejected amount to 15 significant digits; 1e300 appears as "1e+300".
    const auto end = std::to_chars(text, text + sizeof text, amount, std::chars_format::general, 15).ptr;
    throw UserError(AmountOutOfRangeMessage(std::string(text, end)));
}

Currency operator+(Currency a, Currency b) {
    Currency sum;
    // Overflow is checked on the raw units, so the largest amount plus 0.0001 throws instead of
    // wrapping.
    if (__builtin_add_overflow(a.units, b.units, &sum.units))
        throw UserError(AmountOutOfRangeMessage(PlainAmount(a) + " + " + PlainAmount(b)));
    return sum;
}

Currency operator-(Currency a, Currency b) {
    Currency difference;
    if (__builtin_sub_overflow(a.units, b.units, &difference.units))
        throw UserError(AmountOutOfRangeMessage(PlainAmount(a) + " - " + PlainAmount(b)));
    return difference;
}

std::string PlainAmount(Currency amount) {
    const bool negative = amount.units < 0;
    // The magnitude of the lowest value does not fit a signed number.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(amount.units) : static_cast<std::uint64_t>(amount.units);
    constexpr auto scale = static_cast<std::uint64_t>(Currency::Scale);
    std::string out = (negative ? "-" : "") + std::to_string(magnitude / scale);
    if (const std::uint64_t fraction = magnitude % scale; fraction != 0) {
        // Adding the scale pads the fraction to four digits: a fraction of 50 gives "10050", then
        // "0050", trimmed to "005", so the output reads "1.005".
        std::string digits = std::to_string(fraction + scale).substr(1);
        while (digits.back() == '0')
            digits.pop_back();
        out += '.' + digits;
    }
    return out;
}

// Accepts an optional sign, digits, and an optional point followed by digits, with nothing else:
// no spaces and no grouping. At least one digit is required overall. Decimals beyond the fourth
// round half to even: "0.00005" gives 0 and "0.00015" gives 0.0002.
std::optional<Currency> ParseCurrency(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    constexpr std::int64_t maxWhole = kMaxUnits / Currency::Scale;
    std::int64_t whole = 0;
    bool tooLarge = false;
    std::size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        if (whole > maxWhole)
            tooLarge = true; // stays above the range whatever follows
        else
            whole = whole * 10 + (text[i] - '0');
    }
    std::int64_t fraction = 0; // in ten-thousandths
    std::int64_t place = Currency::Scale / 10;
    int roundDigit = -1;      // the fifth decimal, for rounding
    bool beyondFifth = false; // any non-zero decimal after the fifth
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (std::size_t n = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++n, ++digits) {
            const int d = text[i] - '0';
            if (n < 4) {
                fraction += d * place;
                place /= 10;
            } else if (n == 4) {
                roundDigit = d;
            } else if (d != 0) {
                beyondFifth = true;
            }
        }
    }
    // Also rejects "-" or "." alone and any trailing character.
    if (digits == 0 || i != text.size() || tooLarge || whole > maxWhole)
        return std::nullopt;
    std::int64_t units = whole * Currency::Scale; // at most maxWhole x 10,000: no overflow
    if (units > kMaxUnits - fraction)
        return std::nullopt;
    units += fraction;
    // A fifth decimal of exactly 5 with nothing after it rounds toward an even last unit; any
    // later non-zero digit makes it round up.
    if (roundDigit > 5 || (roundDigit == 5 && (beyondFifth || units % 2 != 0))) {
        if (units == kMaxUnits)
            return std::nullopt;
        ++units;
    }
    return Currency{negative ? -units : units};
}

} // namespace zelkon
