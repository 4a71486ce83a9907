#pragma once

#include "engine/Currency.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelkon {

// A number picture parsed once, for formatting many amounts.
class AmountFormatter {
  public:
    explicit AmountFormatter(std::string_view picture);
    std::string operator()(Currency amount) const;
    // The amount a text written with this picture shows, read back through the picture: the
    // literal text before and after the number and the group separators are left out, so
    // "RM 1,250.00" under "RM #,##0.00" is 1250 and "RM 0.00" is 0. What the text shows decides,
    // not the amount it was written from (0.004 shown as "0.00" reads as 0). A text that holds no
    // digits where the picture puts them ("#" shows 0 as nothing) reads as 0. Nothing for a text
    // that this picture does not write, or one beyond the type's range.
    std::optional<Currency> Read(std::string_view text) const;

  private:
    bool plain_; // empty picture: plain decimal form
    bool hasDigits_ = false;
    bool thousands_ = false;
    int minIntegerDigits_ = 0;
    int minDecimals_ = 0;
    int maxDecimals_ = 0;
    std::string prefix_, suffix_;

    std::string Magnitude(std::uint64_t magnitude) const;
    std::optional<Currency> ReadMagnitude(std::string_view text) const;
    std::uint64_t Rounded(std::uint64_t magnitude, std::uint64_t& divisor) const;
};

// The amount formatted with a number picture ("#" optional digit, "0" forced digit, "," thousands
// separator, "." decimal point; other characters are copied around the number), rounded half
// away from zero to the picture's decimals, then stripped of blanks and control characters at
// both ends. A negative amount is "-" followed by the formatted magnitude. An empty picture
// gives the plain decimal form ("1234.5").
std::string AmountText(Currency amount, std::string_view picture);

// A text that AmountText wrote with `picture`, read back as an amount (AmountFormatter::Read).
std::optional<Currency> ReadAmountText(std::string_view text, std::string_view picture);

// The picture with thousands separators and exactly `decimals` decimals ("#,##0", "#,##0.00").
std::string GroupedPicture(int decimals);

// True when the text is a floating-point number: blanks, an optional sign, digits with at most one
// decimal separator (at least one digit or the separator), an optional exponent, blanks. The
// separator is the workstation's, which the caller passes in. Never throws.
bool IsNumeric(std::string_view text, char decimalSeparator = '.');

// True when the text is one or more decimal digits and nothing else: the only codes that can be
// printed as EAN barcodes.
bool IsAllDigits(std::string_view text);

// The field with the given index (from 0) of the text split at the delimiter and at line breaks;
// "" when there are fewer fields.
std::string ExtractField(std::string_view text, std::string_view delimiter, int index);

// The label count written by the dialects that divide by the columns: the quantity divided by 2
// when `columns` is exactly "2" (by 1 otherwise), rounded up.
int LabelCount(int quantity, std::string_view columns);

} // namespace zelkon
