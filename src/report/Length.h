#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelkon::report {

// A distance on the page, held exactly in micrometres so that millimetre values with up to three
// decimals (6.35, 67.73) survive reading, arithmetic and writing without drift.
class Length {
  public:
    constexpr Length() = default;

    static constexpr Length Micrometres(std::int64_t um) { return Length(um); }
    // Rounded to the nearest micrometre.
    static Length Mm(double mm);
    static Length Points(double pt);

    constexpr std::int64_t Um() const { return um_; }
    double ToMm() const { return static_cast<double>(um_) / 1000.0; }
    double ToPoints() const { return static_cast<double>(um_) * 72.0 / 25400.0; }
    double ToInches() const { return static_cast<double>(um_) / 25400.0; }

    // Millimetres as the shortest decimal text: "6.35", "215.9", "0", "-2".
    std::string Text() const;
    // Millimetres written as a decimal number with at most three decimals ("12", "6.35", "-0.5").
    static std::optional<Length> Parse(std::string_view text);

    constexpr Length operator+(Length other) const { return Length(um_ + other.um_); }
    constexpr Length operator-(Length other) const { return Length(um_ - other.um_); }
    constexpr Length operator-() const { return Length(-um_); }
    constexpr Length operator*(std::int64_t n) const { return Length(um_ * n); }
    Length& operator+=(Length other) {
        um_ += other.um_;
        return *this;
    }
    Length& operator-=(Length other) {
        um_ -= other.um_;
        return *this;
    }
    constexpr auto operator<=>(const Length&) const = default;

    // Rounded to the nearest multiple of `step` (half away from zero); a step of 0 leaves it.
    Length SnappedTo(Length step) const;

  private:
    constexpr explicit Length(std::int64_t um) : um_(um) {}
    std::int64_t um_ = 0;
};

constexpr Length operator""_mm(unsigned long long mm) {
    return Length::Micrometres(static_cast<std::int64_t>(mm) * 1000);
}

} // namespace zelkon::report
