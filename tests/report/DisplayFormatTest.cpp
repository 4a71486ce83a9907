// Display formats of fields and the bars of EAN symbols.
#include "report/DisplayFormat.h"
#include "report/Ean.h"

#include <gtest/gtest.h>

namespace zelkon::report {
namespace {

// One table row: the raw value as text, the format, and the text expected on screen.
struct FormatCase {
    const char* value;
    const char* format;
    const char* shown;
};

class DisplayFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DisplayFormats, ShowTheValue) {
    EXPECT_EQ(FormatValue(GetParam().value, GetParam().format), GetParam().shown)
        << GetParam().value << " with " << GetParam().format;
}

// These rows pin down the rules. A format splits into positive;negative;zero sections. Halves
// round away from zero (12.345, -12.345, 1234567.5), and 9.995 carries into 10.00. -0.4 rounds to
// 0 and loses its sign. Quoted text is copied literally. A value that is not a number, an empty
// value, or an empty format leaves the value as it was. ISO dates are reordered and their time
// part dropped, while a date already in dd/mm/yyyy comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayFormats,
    ::testing::Values(
        FormatCase{"1234", "#,0;-#,0", "1,234"}, FormatCase{"-1234", "#,0;-#,0", "-1,234"},
        FormatCase{"1234567.5", "#,0;-#,0", "1,234,568"}, FormatCase{"0", "#,0;-#,0", "0"},
        FormatCase{"-0.4", "#,0;-#,0", "0"}, FormatCase{"12.345", "0.00", "12.35"},
        FormatCase{"12.344", "0.00", "12.34"}, FormatCase{"-12.345", "0.00", "-12.35"},
        FormatCase{"9.995", "0.00", "10.00"}, FormatCase{"7", "0.00", "7.00"}, FormatCase{".5", "0.00", "0.50"},
        FormatCase{"1234.5", "#,##0.00", "1,234.50"}, FormatCase{"5", "#,##0.00", "5.00"},
        FormatCase{"0.45", "#.00", ".45"}, FormatCase{"3.10", "0.##", "3.1"}, FormatCase{"3", "0.##", "3"},
        FormatCase{"12", "\"RM \"0.00", "RM 12.00"}, FormatCase{"-5", "0;(0)", "(5)"},
        FormatCase{"0", "0.00;-0.00;\"Free\"", "Free"}, FormatCase{"42", "000000", "000042"},
        FormatCase{"abc", "0.00", "abc"}, FormatCase{"", "0.00", ""}, FormatCase{"12.5", "", "12.5"},
        FormatCase{"2024-06-05", "dd/mm/yyyy", "05/06/2024"}, FormatCase{"2024-06-05 13:45:00", "d/m/yy", "5/6/24"},
        FormatCase{"2024-06-05", "yyyy-mm-dd", "2024-06-05"}, FormatCase{"05/06/2024", "dd/mm/yyyy", "05/06/2024"}));

// Each EAN-13 symbol is 95 modules: a 3-module guard, six 7-module digits, a 5-module centre
// guard, six more digits, and a 3-module end guard (3 + 42 + 5 + 42 + 3).
TEST(Ean, BarsOfKnownSymbols) {
    // 4006381333931: first digit 4 gives the parity ABAABB of the left half.
    EXPECT_EQ(Ean13Modules("4006381333931"), "101"
                                             "0001101"
                                             "0100111"
                                             "0101111"
                                             "0111101"
                                             "0001001"
                                             "0110011"
                                             "01010"
                                             "1000010"
                                             "1000010"
                                             "1000010"
                                             "1110100"
                                             "1000010"
                                             "1100110"
                                             "101");
    // EAN-8 uses the same guards around four digits per half: 3 + 28 + 5 + 28 + 3 = 67 modules.
    EXPECT_EQ(Ean8Modules("96385074"), "101"
                                       "0001011"
                                       "0101111"
                                       "0111101"
                                       "0110111"
                                       "01010"
                                       "1001110"
                                       "1110010"
                                       "1000100"
                                       "1011100"
                                       "101");
    // A wrong check digit is drawn as stored.
    EXPECT_EQ(Ean13Modules("4006381333932").substr(85, 7), "1101100");
    // Twelve digits, or a non-digit as in the next line, give an empty string rather than a
    // partial symbol; the substr offset above is 95 - 3 - 7 = 85, the last digit before the end
    // guard.
    EXPECT_EQ(Ean13Modules("400638133393"), "");
    EXPECT_EQ(Ean13Modules("40063813339X1"), "");
}

} // namespace
} // namespace zelkon::report
