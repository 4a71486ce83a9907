#include "engine/TextHelpers.h"
#include "common/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <vector>

namespace zelkon {
namespace {

Currency Amount(const char* text) { return *ParseCurrency(text); }

struct PictureCase {
    const char* picture;
    const char* amount;
    const char* expected;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << '"' << c.picture << "\" of " << c.amount; }

class NumberPictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(NumberPictures, FormatTheAmount) {
    EXPECT_EQ(AmountText(Amount(GetParam().amount), GetParam().picture), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(AmountTextTest, NumberPictures,
                         ::testing::ValuesIn(std::vector<PictureCase>{
                             {"#,###,##0.00", "1234.5", "1,234.50"},
                             {"#,###,##0", "1234567", "1,234,567"},
                             {"#,###,##0", "0", "0"},
                             {"#,###,##0", "999.5", "1,000"}, // half rounds away from zero
                             {"#,###,##0", "2.5", "3"},
                             {"0.00", "5.4", "5.40"},
                             {"0.00", "0.005", "0.01"},
                             {"0.00", "0.0049", "0.00"},
                             {"0.000000", "1.5", "1.500000"}, // more decimals than the amount holds
                             {"0.0#", "1.25", "1.25"},
                             {"0.0#", "1.5", "1.5"},
                             {"#.##", "0.5", ".5"}, // no forced integer digit
                             {"#,##0.00", "1000000.1", "1,000,000.10"},
                             {"RM #,##0.00", "12.9", "RM 12.90"},  // literal text stays in front
                             {" 0.00 ", "3", "3.00"},              // blanks around the result are stripped
                             {"#,##0.00;(#,##0.00)", "7", "7.00"}, // only the first section is used
                             {"", "1234.5", "1234.5"},             // no picture: plain decimal form
                             {"", "3", "3"},
                         }));

TEST(AmountTextTest, NegativeAmountIsMinusAndTheMagnitude) {
    EXPECT_EQ(AmountText(Amount("-1234.5"), "#,##0.00"), "-1,234.50");
    EXPECT_EQ(AmountText(Amount("-2.5"), "0"), "-3");
    EXPECT_EQ(AmountText(Amount("-0.001"), "0.00"), "0.00"); // nothing left to be negative
    EXPECT_EQ(AmountText(Amount("-0.25"), ""), "-0.25");
}

// The extremes of the type format without overflowing: the lowest value has no positive twin.
TEST(AmountTextTest, ExtremesOfTheType) {
    const Currency max{std::numeric_limits<std::int64_t>::max()}; // 922,337,203,685,477.5807
    const Currency min{std::numeric_limits<std::int64_t>::min()}; // -922,337,203,685,477.5808
    EXPECT_EQ(AmountText(max, "#,##0.00"), "922,337,203,685,477.58");
    EXPECT_EQ(AmountText(max, "#,##0"), "922,337,203,685,478");
    EXPECT_EQ(AmountText(min, "#,##0.00"), "-922,337,203,685,477.58");
    EXPECT_EQ(AmountText(min, ""), "-922337203685477.5808");
}

// A price text read back through the picture that wrote it: the picture's own text before and
// after the number and its group separators are no part of the number.
struct ReadCase {
    const char* picture;
    const char* text;
    const char* amount; // nullptr: not a text the picture writes
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.text << "\" under \"" << c.picture << '"'; }
class ReadThroughPicture : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadThroughPicture, GivesTheAmountShown) {
    const std::optional<Currency> read = ReadAmountText(GetParam().text, GetParam().picture);
    if (GetParam().amount)
        EXPECT_EQ(read, Amount(GetParam().amount));
    else
        EXPECT_FALSE(read) << read->units;
}

INSTANTIATE_TEST_SUITE_P(AmountTextTest, ReadThroughPicture,
                         ::testing::ValuesIn(std::vector<ReadCase>{
                             {"#,###,##0", "1,250", "1250"},
                             {"#,##0.00", "1,234,567.50", "1234567.5"},
                             {"#,###,##0", "-1,250", "-1250"},
                             {"#,###,##0", "0", "0"},
                             {"RM #,##0.00", "RM 95.21", "95.21"}, // text in front
                             {"RM #,##0.00", "RM 1,234,567.50", "1234567.5"},
                             {"RM #,##0.00", "RM 0.00", "0"},          // shown as 0.00: zero
                             {"RM #,##0.00", "-RM 5.00", "-5"},        // the sign goes before the picture's text
                             {"#,##0.00 MYR", "1,250.00 MYR", "1250"}, // text after
                             {"'No. '0.00", "No. 5.00", "5"},          // a point in the text is no decimal point
                             {"0.00' x2'", "5.00 x2", "5"}, // nor is a digit in the text a digit of the amount
                             {"\"-\"0", "-3", "3"},         // a picture whose text begins with "-"
                             {"\"-\"0", "--3", "-3"},
                             {"#.##", "", "0"}, // "#" shows 0 as nothing
                             {"#.##", ".5", "0.5"},
                             {"RM", "RM", "0"}, // no digits at all
                             {" 0.00 ", "3.00", "3"},
                             {"", "1234.5", "1234.5"}, // no picture: plain decimal form
                             {"", "-0.25", "-0.25"},
                             {"#,###,##0", "RM 5", nullptr},
                             {"RM #,##0.00", "95.21", nullptr},
                             {"0.00", "1,250.00", nullptr}, // group separators the picture does not write
                             {"#,##0.00", "1,250,", nullptr},
                             {"0.00", "12.34.5", nullptr},
                             {"0.00", "abc", nullptr},
                         }));

// Whatever a picture writes reads back as an amount that the picture writes the same way.
TEST(AmountTextTest, EveryTextReadsBackAsTheAmountItShows) {
    const char* pictures[] = {
        "#,###,##0",  "#,###,##0.00", "0.00",     "0.0#", "#.##", "RM #,##0.00", "#,##0.00 MYR", "'No. '0.00",
        "\"-\"#,##0", " 0 ",          "0.000000", "RM",   ""};
    const char* amounts[] = {"0",
                             "0.004",
                             "0.005",
                             "0.5",
                             "7",
                             "999.5",
                             "1234.5",
                             "-1234.5",
                             "-0.001",
                             "123456789012.3456",
                             "-922337203685.4775"};
    for (const char* picture : pictures)
        for (const char* amount : amounts) {
            const std::string text = AmountText(Amount(amount), picture);
            const std::optional<Currency> read = ReadAmountText(text, picture);
            ASSERT_TRUE(read) << '"' << text << "\" under \"" << picture << '"';
            EXPECT_EQ(AmountText(*read, picture), text) << picture << " of " << amount;
        }
}

TEST(CurrencyTest, ParsingRoundsTheFifthDecimalHalfToEven) {
    EXPECT_EQ(Amount("1.2345").units, 12345);
    EXPECT_EQ(Amount("0.00005").units, 0);
    EXPECT_EQ(Amount("0.00015").units, 2);
    EXPECT_EQ(Amount("0.000051").units, 1);
    EXPECT_EQ(Amount("-5.4").units, -54000);
    EXPECT_EQ(Amount("12").units, 120000);
    for (const char* bad : {"", "-", "1,5", "1.2.3", "abc", "1e3", " 1"})
        EXPECT_FALSE(ParseCurrency(bad).has_value()) << bad;
    EXPECT_EQ(Currency::FromDouble(5.4).units, 54000);
}

// An amount the type cannot hold is refused on every way in, and sums and differences that leave
// the range are errors, never a wrapped-round amount.
TEST(CurrencyTest, EveryWayIntoTheTypeChecksItsRange) {
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(Amount("922337203685477.5807").units, max);
    EXPECT_EQ(Amount("-922337203685477.5807").units, -max);
    EXPECT_EQ(Amount("922337203685477.58064").units, max - 1);
    for (const char* beyond : {"922337203685477.5808", "922337203685477.58075", "922337203685478", "1000000000000000",
                               "99999999999999999999", "-922337203685478"})
        EXPECT_FALSE(ParseCurrency(beyond).has_value()) << beyond;

    const double beyondDoubles[] = {922337203685478.0, -922337203685478.0, 1e24, std::nan(""),
                                    std::numeric_limits<double>::infinity()};
    for (double beyond : beyondDoubles) {
        EXPECT_FALSE(Currency::TryFromDouble(beyond).has_value()) << beyond;
        EXPECT_THROW(Currency::FromDouble(beyond), UserError) << beyond;
    }
    try {
        Currency::FromDouble(922337203685478.0);
        ADD_FAILURE() << "no error";
    } catch (const UserError& e) {
        EXPECT_STREQ(e.what(), "Amount out of range: 922337203685478 (the largest amount is 922,337,203,685,477.5807)");
    }

    const Currency top{max};
    EXPECT_EQ((top - Amount("1")) + Amount("1"), top);
    EXPECT_THROW(top + Currency{1}, UserError);
    EXPECT_THROW(Currency{-max} - Currency{2}, UserError);
    EXPECT_THROW(Amount("-1") - top - Amount("1"), UserError);
}

TEST(IsNumericTest, FloatingPointText) {
    for (const char* yes : {"123", "9556001002347", " 12 ", "-1.5", "+7", "1.", ".5", ".", "1e5", "2.5E-3", "0012"})
        EXPECT_TRUE(IsNumeric(yes)) << '"' << yes << '"';
    for (const char* no : {"", " ", "ABC-123", "12a", "1.2.3", "+", "-", "1e", "1e+", "e5", "1 2", "1,5", "\t1"})
        EXPECT_FALSE(IsNumeric(no)) << '"' << no << '"';
}

// With a comma for the decimal separator the comma takes the point's place, and the point is
// just another character.
TEST(IsNumericTest, TheDecimalSeparatorIsTheCallers) {
    for (const char* yes : {"210,5", " 0,450 ", "-1,5", ",5", "1,", "2,5E-3", "12"})
        EXPECT_TRUE(IsNumeric(yes, ',')) << '"' << yes << '"';
    for (const char* no : {"210.5", "1,2,3", "1.234,5", ".5"})
        EXPECT_FALSE(IsNumeric(no, ',')) << '"' << no << '"';
}

struct FieldCase {
    const char* text;
    const char* delimiter;
    int index;
    const char* expected;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << "field " << c.index << " of \"" << c.text << '"'; }

class ExtractFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ExtractFieldTest, SplitsAtTheDelimiterAndAtLineBreaks) {
    EXPECT_EQ(ExtractField(GetParam().text, GetParam().delimiter, GetParam().index), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Fields, ExtractFieldTest,
                         ::testing::ValuesIn(std::vector<FieldCase>{
                             {"a b c", " ", 1, "b"},
                             {"a b c d", " ", 3, "d"},
                             {"a  b", " ", 1, ""}, // two delimiters in a row: an empty field
                             {"a  b", " ", 2, "b"},
                             {"a b", " ", 2, ""},       // fewer fields
                             {"", ",", 0, ""},          // empty text has no fields
                             {"a,", ",", 1, ""},        // a final break does not start another field
                             {"a\r\nb,c", ",", 1, "b"}, // breaks already in the text separate fields too
                             {"a\rb\nc", ",", 2, "c"},
                             {"4,8,OFF", ",", 2, "OFF"},
                             {"x", "", 0, "x"},
                         }));

struct CountCase {
    int quantity;
    const char* columns;
    int expected;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.quantity << " on \"" << c.columns << '"'; }

class LabelCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(LabelCountTest, QuantityPerRowRoundedUp) {
    EXPECT_EQ(LabelCount(GetParam().quantity, GetParam().columns), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Counts, LabelCountTest,
                         ::testing::ValuesIn(std::vector<CountCase>{
                             {5, "2", 3},
                             {4, "2", 2},
                             {3, "2", 2},
                             {1, "2", 1},
                             {7, "2", 4},
                             {5, "3", 5},
                             {5, "1", 5},
                             {5, "", 5},
                             {5, "02", 5},
                             {500, "1", 500},   // the old formula gave 501
                             {2000, "2", 1000}, // and 1,001 here
                             {9999, "2", 5000},
                         }));

} // namespace
} // namespace zelkon
