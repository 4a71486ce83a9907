#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace zelkon {

// The label fields in the order they appear in a label job.
enum class LabelField : std::size_t {
    Company,
    PluText,
    BarcodeText,
    AluText,
    SerialNumber,
    Description,
    Description2,
    OtherDescription,
    ShortDescription,
    Ean8,
    Ean13,
    Code39,
    BarText,
    Price,
    Department,
    UnitOfMeasure,
    Expiry,
    Category,
    Group,
    Brand,
    Attribute,
    Size,
    DocumentDate,
    Supplier,
    Quantity,
};
inline constexpr std::size_t LabelFieldCount = 25;

// A set of label fields, usable in constant data.
class FieldSet {
  public:
    constexpr FieldSet() = default;
    constexpr FieldSet(std::initializer_list<LabelField> fields) {
        for (LabelField f : fields)
            bits_ |= Bit(f);
    }
    // Every field but the ones given.
    static constexpr FieldSet AllExcept(std::initializer_list<LabelField> fields) {
        FieldSet set;
        set.bits_ = ~FieldSet(fields).bits_ & ((std::uint32_t{1} << LabelFieldCount) - 1);
        return set;
    }

    constexpr bool Has(LabelField f) const { return (bits_ & Bit(f)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr bool operator==(const FieldSet&) const = default;

  private:
    static constexpr std::uint32_t Bit(LabelField f) { return std::uint32_t{1} << static_cast<std::size_t>(f); }
    std::uint32_t bits_ = 0;
};

} // namespace zelkon
