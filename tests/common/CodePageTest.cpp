/*
 * Tests text conversion between UTF-8 and Windows-1252. Utf8ToWindows1252 gives one byte per
 * mappable character and "?" otherwise, and IsValidUtf8 is checked on the same ill-formed inputs.
 * Windows1252ToUtf8 must turn all 256 bytes into something that converts back unchanged.
 * MessageToUtf8 must keep well-formed UTF-8 in a message and convert stray bytes as Windows-1252.
 * Each parameter struct has a PrintTo so a failure names its case instead of dumping raw bytes.
 */
#include "common/CodePage.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace zelkon {
namespace {

TEST(CodePageTest, DatabaseTextToLabelBytes) {
    EXPECT_EQ(Utf8ToWindows1252("Caf\xc3\xa9 \xe2\x82\xac"
                                "5"),
              "Caf\xe9 \x80"
              "5");                                                         // é and the euro sign
    EXPECT_EQ(Utf8ToWindows1252("\xe2\x80\x9cQ\xe2\x80\x9d"), "\x93Q\x94"); // curly quotes
    EXPECT_EQ(Utf8ToWindows1252("\xe4\xb8\xad"
                                "A"),
              "?A");                                       // not in the code page
    EXPECT_EQ(Utf8ToWindows1252("\xf0\x9f\x98\x80"), "?"); // outside the BMP
    EXPECT_EQ(Utf8ToWindows1252("A\xc3"), "A?");           // cut-off sequence
    EXPECT_EQ(Utf8ToWindows1252("\xff"
                                "B"),
              "?B"); // invalid byte
}

// Bytes that only look like a character: each byte of an ill-formed sequence becomes "?", so that
// no search text can reach a character by a form UTF-8 forbids.
struct IllFormedCase {
    const char* name;
    std::string utf8;
    std::string bytes;
};

// gtest finds PrintTo by argument-dependent lookup in the struct's namespace and uses it in
// failure output.
void PrintTo(const IllFormedCase& c, std::ostream* os) { *os << c.name; }

class IllFormedUtf8 : public ::testing::TestWithParam<IllFormedCase> {};

TEST_P(IllFormedUtf8, IsNoCharacter) {
    EXPECT_EQ(Utf8ToWindows1252(GetParam().utf8), GetParam().bytes);
    EXPECT_FALSE(IsValidUtf8(GetParam().utf8));
}

INSTANTIATE_TEST_SUITE_P(CodePageTest, IllFormedUtf8,
                         ::testing::ValuesIn(std::vector<IllFormedCase>{
                             {"an overlong two-byte 2", "10000\xc0\xb2", "10000??"},
                             {"an overlong three-byte 2", "10000\xe0\x80\xb2", "10000???"},
                             {"an overlong four-byte 2", "\xf0\x80\x80\xb2", "????"},
                             {"an overlong slash", "a\xc1\xaf", "a??"},
                             {"a surrogate", "\xed\xa0\x80", "???"},
                             {"beyond U+10FFFF", "\xf4\x90\x80\x80", "????"},
                             {"a stray continuation byte",
                              "\x80"
                              "A",
                              "?A"},
                             {"a lead byte before ASCII",
                              "\xc3"
                              "A",
                              "?A"},
                         }),
                         [](const auto& row) { return testing::RowName(row.param.name); });

TEST(CodePageTest, WellFormedUtf8IsValid) { EXPECT_TRUE(IsValidUtf8("Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80")); }

// The string holds every byte value once, bytes the code page leaves undefined included. The round
// trip passes only if each of them comes back as itself.
TEST(CodePageTest, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
    EXPECT_EQ(Windows1252ToUtf8("\x80\x81"), "\xe2\x82\xac\xc2\x81");
}

} // namespace
// bytes is the raw message text as received; utf8 is what MessageToUtf8 must return for it.
struct MessageCase {
    const char* name;
    std::string bytes;
    std::string utf8;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class MessageText : public ::testing::TestWithParam<MessageCase> {};

// The cases show a mixed rule: a well-formed UTF-8 sequence is kept whole. A cut, overlong or
// surrogate sequence is not, and each of its bytes is converted as Windows-1252.
TEST_P(MessageText, KeepsItsUtf8PartsAndConvertsLabelBytes) {
    EXPECT_EQ(MessageToUtf8(GetParam().bytes), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    CodePageTest, MessageText,
    ::testing::ValuesIn(std::vector<MessageCase>{
        {"ASCII", "Error 1042", "Error 1042"},
        {"a Windows-1252 value", "'\xe9t\xe9' is not a valid integer value",
         "'\xc3\xa9t\xc3\xa9' is not a valid integer value"},
        {"a UTF-8 file name", "Cannot create /home/Jos\xc3\xa9/", "Cannot create /home/Jos\xc3\xa9/"},
        {"a four-byte character", "Caf\xf0\x9f\x98\x80", "Caf\xf0\x9f\x98\x80"},
        {"a cut sequence", "Caf\xc3", "Caf\xc3\x83"},
        {"an overlong form", "\xc0\xaf", "\xc3\x80\xc2\xaf"},
        {"a surrogate", "\xed\xa0\x80", "\xc3\xad\xc2\xa0\xe2\x82\xac"},
        {"Windows-1252 quotes that look like a lead byte", "\x93Kopi\x94", "\xe2\x80\x9cKopi\xe2\x80\x9d"},
    }),
    [](const auto& row) { return testing::RowName(row.param.name); });

} // namespace zelkon
