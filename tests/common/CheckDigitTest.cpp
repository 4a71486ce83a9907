/*
 * A parameterised test checks IsEanPayload and EanCheckDigit against the same cases. A case with a
 * digit expects the payload accepted and that check digit returned. A case marked refused expects
 * rejection and a std::invalid_argument from EanCheckDigit. The accepted payloads are 7, 11 and 12
 * digits long, while 0, 6, 8, 10 and 13 digits and any non-digit byte are refused. Each case's
 * name becomes its test name.
 */
#include "common/CheckDigit.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace zelkon {
namespace {

struct CheckDigitCase {
    const char* name;
    const char* payload;
    // This is the char value zero, not '0', which is a real check digit, as the all-zero payload
    // case shows.
    char expected; // 0: refused
};

class EanCheckDigitTest : public ::testing::TestWithParam<CheckDigitCase> {};

TEST_P(EanCheckDigitTest, ComputesOrRefuses) {
    const CheckDigitCase& c = GetParam();
    if (c.expected == 0) {
        EXPECT_FALSE(IsEanPayload(c.payload));
        EXPECT_THROW(EanCheckDigit(c.payload), std::invalid_argument);
    } else {
        EXPECT_TRUE(IsEanPayload(c.payload));
        EXPECT_EQ(EanCheckDigit(c.payload), c.expected);
    }
}

// The expected digits are those printed on the published codes named.
INSTANTIATE_TEST_SUITE_P(
    Cases, EanCheckDigitTest,
    ::testing::Values(
        CheckDigitCase{"Ean13Of4006381333931", "400638133393", '1'},
        CheckDigitCase{"Ean13OfIsbn9780306406157", "978030640615", '7'},
        CheckDigitCase{"Ean13OfMalaysianItem9556001002341", "955600100234", '1'},
        // the last payload digit weighs 3: a sum of 3, and 7 brings it to 10
        CheckDigitCase{"Ean13WeightsTheLastPayloadDigitThree", "000000000001", '7'},
        CheckDigitCase{"Ean13SumAlreadyAMultipleOfTenGivesZero", "000000000000", '0'},
        CheckDigitCase{"Ean8Of96385074", "9638507", '4'}, CheckDigitCase{"Ean8Of55123457", "5512345", '7'},
        CheckDigitCase{"UpcAOf036000291452", "03600029145", '2'}, CheckDigitCase{"EmptyRefused", "", 0},
        CheckDigitCase{"SixDigitsRefused", "963850", 0}, CheckDigitCase{"EightDigitsRefused", "96385074", 0},
        CheckDigitCase{"TenDigitsRefused", "0360002914", 0},
        CheckDigitCase{"WholeEan13WithItsCheckDigitRefused", "4006381333931", 0},
        CheckDigitCase{"LetterRefused", "40063813339X", 0}, CheckDigitCase{"BlankRefused", "963850 ", 0},
        CheckDigitCase{"SignRefused", "-963850", 0}, CheckDigitCase{"ByteAboveAsciiRefused", "963850\xB9", 0}),
    [](const ::testing::TestParamInfo<CheckDigitCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace zelkon
