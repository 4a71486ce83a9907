/*
 * Converts between micrometre lengths, millimetre or point values, and text, using integer
 * arithmetic wherever text is involved so that written values read back exactly.
 */
#include "report/Length.h"

#include <cmath>
#include <cstdlib>

namespace zelkon::report {

// llround rounds half away from zero.
Length Length::Mm(double mm) { return Length(static_cast<std::int64_t>(std::llround(mm * 1000.0))); }

// One point is 25400/72 µm, so 72 points give exactly 25400 µm (25.4 mm).
Length Length::Points(double pt) { return Length(static_cast<std::int64_t>(std::llround(pt * 25400.0 / 72.0))); }

std::string Length::Text() const {
    // Working on the magnitude keeps division and remainder non-negative: -500 µm gives "-0" with
    // a fraction of 500, written "-0.5".
    const std::int64_t magnitude = um_ < 0 ? -um_ : um_;
    std::string text = (um_ < 0 ? "-" : "") + std::to_string(magnitude / 1000);
    std::int64_t fraction = magnitude % 1000;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        // The fraction is padded to three digits before trimming: 5 µm is "005" and shows as
        // "0.005".
        digits.insert(0, 3 - digits.size(), '0');
        while (digits.back() == '0')
            digits.pop_back();
        text += "." + digits;
    }
    return text;
}

std::optional<Length> Length::Parse(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    std::int64_t whole = 0;
    std::int64_t fraction = 0;
    int fractionDigits = 0;
    bool seenPoint = false;
    bool seenDigit = false;
    for (const char c : text) {
        if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else if (c >= '0' && c <= '9') {
            seenDigit = true;
            if (seenPoint) {
                // A fourth decimal is rejected rather than rounded, since micrometres hold only
                // three.
                if (++fractionDigits > 3)
                    return std::nullopt;
                fraction = fraction * 10 + (c - '0');
            } else {
                // Stops the whole part before whole * 1000 could leave the 64-bit range.
                if (whole > 1'000'000'000)
                    return std::nullopt;
                whole = whole * 10 + (c - '0');
            }
        } else {
            return std::nullopt;
        }
    }
    if (!seenDigit)
        return std::nullopt;
    // Scales the decimals to micrometres: "6.35" reads a fraction of 35 over two digits, which
    // becomes 350, for 6350 µm in all.
    for (int i = fractionDigits; i < 3; ++i)
        fraction *= 10;
    const std::int64_t um = whole * 1000 + fraction;
    return Length(negative ? -um : um);
}

Length Length::SnappedTo(Length step) const {
    if (step.um_ <= 0)
        return *this;
    const std::int64_t magnitude = um_ < 0 ? -um_ : um_;
    // Adds half a step before truncating: 1250 µm to a 500 µm step gives (1250 + 250) / 500 = 3,
    // so 1500 µm; negative values mirror this.
    const std::int64_t snapped = (magnitude + step.um_ / 2) / step.um_ * step.um_;
    return Length(um_ < 0 ? -snapped : snapped);
}

} // namespace zelkon::report
