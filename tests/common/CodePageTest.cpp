#include "common/CodePage.h"

#include <gtest/gtest.h>

namespace zelkon {
namespace {

TEST(CodePageTest, DatabaseTextToLabelBytes) {
    EXPECT_EQ(Utf8ToWindows1252("Caf\xc3\xa9 \xe2\x82\xac" "5"), "Caf\xe9 \x80" "5"); // é and the euro sign
    EXPECT_EQ(Utf8ToWindows1252("\xe2\x80\x9cQ\xe2\x80\x9d"), "\x93Q\x94");           // curly quotes
    EXPECT_EQ(Utf8ToWindows1252("\xe4\xb8\xad" "A"), "?A");                            // not in the code page
    EXPECT_EQ(Utf8ToWindows1252("\xf0\x9f\x98\x80"), "?");                             // outside the BMP
    EXPECT_EQ(Utf8ToWindows1252("A\xc3"), "A?");                                       // cut-off sequence
    EXPECT_EQ(Utf8ToWindows1252("\xff" "B"), "?B");                                    // invalid byte
}

TEST(CodePageTest, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
    EXPECT_EQ(Windows1252ToUtf8("\x80\x81"), "\xe2\x82\xac\xc2\x81");
}

} // namespace
} // namespace zelkon
