/*
 * Works out weighed prices with exact decimal arithmetic. ReadWeight turns typed weight text into
 * a DecimalNumber, a digit string times a power of ten. WeighPrice multiplies that by the
 * Currency's ten-thousandths digit by digit and rounds only once, through RoundedUnits.
 * GeneralNumberText writes a weight back as text that reads back to the same number. The file also
 * checks the PLUPRICE_PRICE setting and builds the price digits a scale barcode carries.
 */
#include "print/ScaleRules.h"

#include "common/Errors.h"
#include "common/Text.h"
#include "config/IniFile.h"
#include "engine/TextHelpers.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zelkon {

namespace {

constexpr int kSignificantDigits = 10; // of a weighed price in the scale barcode

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Leading zeros off; zero has no digits and exponent 0.
void Normalise(DecimalNumber& n) {
    // The exponent belongs to the last digit, so removing leading zeros leaves it as it is: "0050"
    // with exponent -4 becomes "50" with exponent -4. Trailing zeros are kept.
    const std::size_t first = n.digits.find_first_not_of('0');
    n.digits.erase(0, first == std::string::npos ? n.digits.size() : first);
    if (n.digits.empty()) {
        n.negative = false;
        n.exponent = 0;
    }
}

// The number of digits before the point (0 or less for a value below 1); 0 for zero.
long long IntegerDigits(const DecimalNumber& n) {
    // Example: "125" with exponent -2 (1.25) gives 1; "5" with exponent -3 (0.005) gives -2.
    return n.digits.empty() ? 0 : static_cast<long long>(n.digits.size()) + n.exponent;
}

// Plain decimal text for messages; a number too long to write out keeps its exponent.
std::string Text(const DecimalNumber& n) {
    if (n.digits.empty())
        return "0";
    const std::string sign = n.negative ? "-" : "";
    const long long before = IntegerDigits(n);
    // Past 40 integer or leading fraction digits the text is written as d.ddd with an E exponent,
    // so the message stays short.
    if (before > 40 || before < -40) {
        std::string rest = n.digits.substr(1);
        while (!rest.empty() && rest.back() == '0')
            rest.pop_back();
        return sign + n.digits.substr(0, 1) + (rest.empty() ? "" : "." + rest) + "E" + std::to_string(before - 1);
    }
    std::string digits = n.digits;
    // Trace for "5" with exponent -3: fraction is 3, so three zeros go in front ("0005"), whole is
    // "0" and decimals is "005", giving "0.005".
    if (n.exponent > 0)
        digits.append(static_cast<std::size_t>(n.exponent), '0');
    const long long fraction = n.exponent < 0 ? -static_cast<long long>(n.exponent) : 0;
    if (fraction >= static_cast<long long>(digits.size()))
        digits.insert(0, static_cast<std::size_t>(fraction) - digits.size() + 1, '0');
    std::string whole = digits.substr(0, digits.size() - static_cast<std::size_t>(fraction));
    std::string decimals = digits.substr(digits.size() - static_cast<std::size_t>(fraction));
    while (!decimals.empty() && decimals.back() == '0')
        decimals.pop_back();
    return sign + whole + (decimals.empty() ? "" : "." + decimals);
}

// The exact product of the unit price and the weight.
DecimalNumber Multiply(Currency price, const DecimalNumber& weight) {
    const bool negativePrice = price.units < 0;
    // The magnitude is taken in unsigned arithmetic, so the most negative units value has a
    // magnitude too.
    const std::uint64_t magnitude =
        negativePrice ? 0 - static_cast<std::uint64_t>(price.units) : static_cast<std::uint64_t>(price.units);
    const std::string a = std::to_string(magnitude);
    const std::string& b = weight.digits;
    DecimalNumber product;
    if (magnitude == 0 || b.empty())
        return product;
    // a.size() + b.size() slots hold every digit the product can have. Column sums are carried
    // only after all the partial products are added.
    std::vector<int> sum(a.size() + b.size(), 0); // least significant digit first
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            sum[i + j] += (a[a.size() - 1 - i] - '0') * (b[b.size() - 1 - j] - '0');
    int carry = 0;
    for (int& d : sum) {
        d += carry;
        carry = d / 10;
        d %= 10;
    }
    for (auto it = sum.rbegin(); it != sum.rend(); ++it)
        product.digits += static_cast<char>('0' + *it);
    product.negative = negativePrice != weight.negative;
    // Example: a price of 2.50 is 25000 units, and a weight of "125" with exponent -2 gives
    // 3125000 with exponent -6, which is 3.125.
    product.exponent = weight.exponent - 4; // the price is in ten-thousandths
    Normalise(product);
    return product;
}

// The value in units of 10^-places, rounded once: halves away from zero or to the even
// neighbour. Digits without leading zeros, "" for zero. The caller has bounded the size.
std::string RoundedUnits(const DecimalNumber& n, int places, bool halfToEven) {
    if (n.digits.empty())
        return {};
    // Example: 3.125 ("3125", exponent -3) to 2 places gives shift -1, so one digit is cut. Kept
    // is "312" and the first dropped digit is '5' with nothing after it. Half to even keeps "312"
    // because 2 is even; half away from zero gives "313".
    const long long shift = static_cast<long long>(n.exponent) + places;
    if (shift >= 0)
        return n.digits + std::string(static_cast<std::size_t>(shift), '0');
    const std::size_t cut = static_cast<std::size_t>(-shift);
    // When cut equals the digit count, kept is empty and the first digit alone decides whether the
    // result is "1". When cut is larger, the first dropped digit is an implied zero, so the value
    // rounds to zero.
    if (cut > n.digits.size())
        return {}; // below a tenth of a unit
    std::string kept = n.digits.substr(0, n.digits.size() - cut);
    const char first = n.digits[n.digits.size() - cut];
    // Looks only at the digits after the first dropped one; a 5 followed by any non-zero digit is
    // more than a half.
    const bool restNonZero = n.digits.find_first_not_of('0', n.digits.size() - cut + 1) != std::string::npos;
    const bool lastOdd = !kept.empty() && (kept.back() - '0') % 2 != 0;
    const bool up = halfToEven ? first > '5' || (first == '5' && (restNonZero || lastOdd)) : first >= '5';
    if (up) {
        std::size_t i = kept.size();
        // The carry runs through trailing nines: "199" becomes "200", and "99" becomes "100"
        // through the inserted '1'.
        while (i > 0 && kept[i - 1] == '9')
            kept[--i] = '0';
        if (i == 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i - 1];
    }
    const std::size_t nonZero = kept.find_first_not_of('0');
    return nonZero == std::string::npos ? std::string() : kept.substr(nonZero);
}

// Digits that fit a signed 64-bit number, or nothing.
std::optional<std::int64_t> ToInt64(const std::string& digits) {
    // Digit strings of equal length without leading zeros compare as text in the same order as
    // their numbers.
    static const std::string max = "9223372036854775807";
    if (digits.size() > max.size() || (digits.size() == max.size() && digits > max))
        return std::nullopt;
    std::int64_t value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

} // namespace

DecimalNumber ReadWeight(std::string_view text, char decimalSeparator) {
    if (!IsNumeric(text, decimalSeparator))
        throw UserError(
            Message(QT_TRANSLATE_NOOP("Messages", "'%1' is not a valid floating point value"), {std::string(text)}));
    DecimalNumber n;
    std::size_t i = 0;
    // The reads from here on follow the form that IsNumeric has just accepted for this separator.
    while (text[i] == ' ')
        ++i;
    if (text[i] == '+' || text[i] == '-')
        n.negative = text[i++] == '-';
    for (; i < text.size() && IsDigit(text[i]); ++i)
        n.digits += text[i];
    long long exponent = 0;
    // Each fraction digit lowers the exponent by one: "1.25" becomes digits "125" with exponent
    // -2.
    if (i < text.size() && text[i] == decimalSeparator)
        for (++i; i < text.size() && IsDigit(text[i]); ++i) {
            n.digits += text[i];
            --exponent;
        }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negative = false;
        if (text[i] == '+' || text[i] == '-')
            negative = text[i++] == '-';
        long long written = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i)
            written = std::min(written * 10 + (text[i] - '0'), 100'000'000LL); // far beyond any amount
        exponent += negative ? -written : written;
    }
    n.exponent = static_cast<int>(exponent);
    // A typed zero such as "0.00" ends with no digits and exponent 0.
    Normalise(n);
    return n;
}

std::string GeneralNumberText(const DecimalNumber& value, char decimalSeparator) {
    if (value.digits.empty())
        return "0";
    // At most 15 significant digits, halves away from zero, trailing zeros dropped.
    DecimalNumber n = value;
    // Setting the exponent to -drop makes RoundedUnits keep the first 15 digits, rounded. Sixteen
    // nines round to "1" followed by 15 zeros with exponent value.exponent + 1. The loop below
    // then strips those zeros, so the result reads "1E16".
    if (n.digits.size() > 15) {
        const int drop = static_cast<int>(n.digits.size()) - 15;
        DecimalNumber shifted = n;
        shifted.exponent = -drop;
        n.digits = RoundedUnits(shifted, 0, false);
        n.exponent = value.exponent + drop;
    }
    while (n.digits.size() > 1 && n.digits.back() == '0') {
        n.digits.pop_back();
        ++n.exponent;
    }
    const std::string sign = n.negative ? "-" : "";
    const long long power = IntegerDigits(n) - 1; // of the first digit
    std::string sep(1, decimalSeparator);
    // Scientific form is used from 1E15 upward and below 1E-5: 0.000001 becomes "1E-6" and 0.00001
    // stays "0.00001".
    if (power >= 15 || power < -5) {
        const std::string rest = n.digits.substr(1);
        return sign + n.digits.substr(0, 1) + (rest.empty() ? "" : sep + rest) + "E" + std::to_string(power);
    }
    // Text writes '.', which is replaced with the workstation's separator so the text reads back
    // with it.
    std::string text = Text(n);
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, sep);
    return text;
}

WeighedPrice WeighPrice(Currency unitPrice, const DecimalNumber& weight, std::optional<int> decimals) {
    const DecimalNumber exact = Multiply(unitPrice, weight);
    const long long before = IntegerDigits(exact);
    if (!decimals) {
        // The currency holds at most 15 digits before the point; the last check finds the rest.
        std::optional<std::int64_t> units;
        // Checking the integer digits first keeps RoundedUnits from building huge digit strings;
        // ToInt64 then rejects anything the 64-bit units cannot hold.
        if (before <= 15)
            units = ToInt64(RoundedUnits(exact, 4, true));
        if (!units)
            throw UserError(AmountOutOfRangeMessage(Text(exact)));
        return {Currency{exact.negative ? -*units : *units}, {}};
    }
    const std::string tooLarge =
        "Weighed price too large for the scale barcode: " + Text(exact) + " (at most 10 significant digits)";
    if (before > kSignificantDigits)
        throw UserError(tooLarge);
    // places is the smallest of the requested decimals, the currency's four and the digits left
    // after the integer part. Example: 123456789.125 with 2 decimals has 9 integer digits, so
    // places is min(2, 4, 1) = 1 and the amount becomes 123456789.1.
    const int places = std::min({*decimals, 4, kSignificantDigits - static_cast<int>(std::max(before, 0LL))});
    const std::string rounded = RoundedUnits(exact, places, false);
    if (static_cast<long long>(rounded.size()) - places > kSignificantDigits) // 9,999,999,999.5 became 10 billion
        throw UserError(tooLarge);
    // An empty rounded string means zero. Otherwise at most 10 + places digits remain (14 at
    // most), which always fit.
    std::int64_t units = ToInt64(rounded).value_or(0); // below 10^10 x 10^places
    // Rescales to the currency's ten-thousandths: 1231 at 2 places becomes 123100.
    for (int i = places; i < 4; ++i)
        units *= 10;
    const Currency amount{exact.negative ? -units : units};
    // The text uses the requested decimals, which may be fewer than the places kept after the
    // significant-digit limit is applied.
    return {amount, AmountText(amount, GroupedPicture(*decimals))};
}

int PluPriceDigits(const std::string& text) {
    const int count = StrictSettingToInt(text, "POS", "PLUPRICE_PRICE", "Setup.ini");
    // The range is checked after the whole-number check, so the text is known to be a number when
    // this message names it.
    if (count < 0 || count > kMaxPluPriceDigits)
        throw UserError("PLUPRICE_PRICE in section POS of Setup.ini is " + text + ": a scale barcode carries 0 to " +
                        std::to_string(kMaxPluPriceDigits) + " price digits");
    return count;
}

std::string ScalePriceDigits(const std::string& text, int count) {
    std::string padded = text;
    // Example: "1.25" with count 5 becomes "001.25" and then "00125"; with count 3 no zeros are
    // added and the result is "125".
    if (count >= static_cast<int>(text.size()))
        padded.insert(0, static_cast<std::size_t>(count) - text.size() + 1, '0');
    std::string digits;
    for (char c : padded)
        if (c != '.' && c != ',')
            digits += c;
    return digits;
}

} // namespace zelkon
