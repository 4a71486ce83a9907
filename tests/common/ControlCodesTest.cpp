// Templates in the format editors: control bytes shown and typed by name, every byte string kept.
#include "common/ControlCodes.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

namespace zelkon {
namespace {

using namespace std::string_literals;

struct ShownCase {
    const char* name;
    std::string bytes;
    std::string shown;
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class TemplateText : public ::testing::TestWithParam<ShownCase> {};

// Each byte string is shown as the table says and reads back as the same bytes.
TEST_P(TemplateText, IsShownByNameAndReadBackExactly) {
    const ShownCase& c = GetParam();
    EXPECT_EQ(ControlCodeText(c.bytes), c.shown);
    EXPECT_EQ(ControlCodeBytes(c.shown), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Templates, TemplateText,
    ::testing::Values(ShownCase{"SatoField", "V0020H0040\x1bL0101\x1bXM", "V0020H0040<ESC>L0101<ESC>XM"},
                      ShownCase{"EveryControlByte",
                                std::string("\0\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f", 16) +
                                    "\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1a\x1b\x1c\x1d\x1e\x1f\x7f",
                                "<NUL><SOH><STX><ETX><EOT><ENQ><ACK><BEL><BS><HT><LF><VT><FF><CR><SO><SI>"
                                "<DLE><DC1><DC2><DC3><DC4><NAK><SYN><ETB><CAN><EM><SUB><ESC><FS><GS><RS><US><DEL>"},
                      ShownCase{"CrLfEndedLine", "\x02L\r\n", "<STX>L<CR><LF>"},
                      ShownCase{"UndefinedBytesByValue", "\x81\x8d\x8f\x90\x9d", "<81><8D><8F><90><9D>"},
                      ShownCase{"LettersOfTheCodePageStay", "P\xe2t\xe9 \x80\xff\xa0\x80",
                                "P\xe2t\xe9 \x80\xff\xa0\x80"},
                      ShownCase{"LiteralCodeNameIsDoubled", "<ESC>", "<<ESC>"},
                      ShownCase{"LiteralCodeNameInLowerCase", "T<esc>x<8d>", "T<<esc>x<<8d>"},
                      ShownCase{"LoneAngleBracketsStay", "a<b>c<", "a<b>c<"},
                      ShownCase{"LessThanBeforeNumber", "<5 kg >2", "<5 kg >2"},
                      ShownCase{"LessThanBeforeAnotherIsDoubled", "<<5", "<<<5"},
                      ShownCase{"LessThanBeforeACode", "<\x1b", "<<<ESC>"},
                      ShownCase{"CodeThenLessThan", "\x1b<", "<ESC><"},
                      ShownCase{"LiteralDoubledLessThan", "<<ESC>>", "<<<<ESC>>"},
                      ShownCase{"NotACodeName", "<ESCAPE><X><>", "<ESCAPE><X><>"},
                      ShownCase{"CodeNameWithControlByteInside", "<E\x1b>", "<E<ESC>>"}, ShownCase{"Empty", "", ""}),
    [](const auto& row) { return testing::RowName(row.param.name); });

// What staff type: a code in any letter case, "<<" for "<", and a "<" that starts no code kept.
TEST(TemplateTyping, CodesInAnyCaseAndLiteralText) {
    EXPECT_EQ(ControlCodeBytes("<esc>A<Stx><cr><lF><del><8d>"), "\x1b"
                                                                "A\x02\r\n\x7f\x8d");
    EXPECT_EQ(ControlCodeBytes("<ESC"), "<ESC");
    EXPECT_EQ(ControlCodeBytes("<1B>"), "<1B>"); // only the undefined bytes go by value
    EXPECT_EQ(ControlCodeBytes("<<<ESC>"), "<\x1b");
    EXPECT_EQ(ControlCodeBytes("<"), "<");
    EXPECT_EQ(ControlCodeBytes(">"), ">");
    EXPECT_EQ(ControlCodeBytes("< ESC>"), "< ESC>");
}

// Every byte has one name or none, and the log and the editors use the same ones.
TEST(TemplateTyping, EveryByteRoundTripsAlone) {
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        const std::string shown = ControlCodeText(one);
        EXPECT_EQ(ControlCodeBytes(shown), one) << b;
        const bool named = b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        EXPECT_EQ(!ControlCodeName(static_cast<unsigned char>(b)).empty(), named) << b;
        // What a screen shows has no control byte left in it.
        for (char c : shown)
            EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F) << b;
    }
}

// Random strings over the bytes that meet in codes ("<", ">", the letters of names, control and
// undefined bytes) all read back as they were.
TEST(TemplateTyping, RandomStringsRoundTrip) {
    const std::string alphabet = "<<<>>ESCDLTXNUBHRsce8D19F0 \x1b\x02\x0d\x0a\x7f\x81\x8d\xe9"s + '\0';
    std::mt19937 random(20261214);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 24);
    for (int round = 0; round < 100000; ++round) {
        std::string bytes;
        for (int n = length(random); n > 0; --n)
            bytes += alphabet[pick(random)];
        ASSERT_EQ(ControlCodeBytes(ControlCodeText(bytes)), bytes) << ::testing::PrintToString(bytes);
    }
}

} // namespace
} // namespace zelkon
