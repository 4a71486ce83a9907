#pragma once

#include "engine/Currency.h"

#include <optional>
#include <string>
#include <string_view>

namespace zelkon {

// A decimal number kept exactly as it was typed: digits x 10^exponent, the digits without leading
// zeros (none at all for zero).
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// The weight characters of a weight entry read as a number written with the workstation's
// decimal separator, the same text that IsNumeric accepts with it (blanks around, a sign, an
// exponent). Throws UserError "'<text>' is not a valid floating point value" for anything else.
DecimalNumber ReadWeight(std::string_view text, char decimalSeparator);

// The weight in the shortest general number form (at most 15 significant digits, no thousands
// separators) with the workstation's decimal separator, so that the text reads back as the same
// weight: "0.5", "1.25", "100".
std::string GeneralNumberText(const DecimalNumber& value, char decimalSeparator);

// The price of a weighed quantity.
struct WeighedPrice {
    Currency amount;  // the label price
    std::string text; // the amount with thousands separators and the picture's decimals; empty
                      // when the picture decides no decimals
};

// unitPrice x weight, computed exactly and rounded once, half away from zero, to `decimals`
// places and to at most 10 significant digits. An amount with more than 10 digits before the
// point cannot be written in that form and throws UserError. Without `decimals` the amount is
// kept to the currency's four places (halves to even) and the text is empty; an amount the
// currency cannot hold throws UserError.
WeighedPrice WeighPrice(Currency unitPrice, const DecimalNumber& weight, std::optional<int> decimals);

// The most price digits a scale barcode can need: a weighed price keeps at most 10 significant
// digits, so more digits could only ever be leading zeros.
inline constexpr int kMaxPluPriceDigits = 10;

// PLUPRICE_PRICE of section POS in Setup.ini as the number of price digits. Throws InvalidInteger
// for text that is not a whole number and UserError, naming the key, for a number outside 0 to
// kMaxPluPriceDigits.
int PluPriceDigits(const std::string& text);

// The digits a weighed price adds to the scan code: when `count` is at least the length of the
// text, count - length + 1 zeros go in front (one more than the difference, for the point that
// goes next), then every "." and "," is removed.
std::string ScalePriceDigits(const std::string& text, int count);

} // namespace zelkon
