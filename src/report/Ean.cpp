#include "report/Ean.h"

namespace zelkon::report {

namespace {

// Set A (odd parity) of the left half; set C (right half) is its complement, set B the
// complement read backwards.
const char* const kSetA[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                               "0110001", "0101111", "0111011", "0110111", "0001011"};
// Which left-half digits of an EAN-13 use set B, by the first digit.
const char* const kParity[10] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                 "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};

std::string SetC(int digit) {
    std::string out = kSetA[digit];
    for (char& c : out)
        c = c == '1' ? '0' : '1';
    return out;
}

std::string SetB(int digit) {
    const std::string c = SetC(digit);
    return std::string(c.rbegin(), c.rend());
}

bool AllDigits(std::string_view text, std::size_t count) {
    if (text.size() != count)
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

std::string Ean13Modules(std::string_view d) {
    if (!AllDigits(d, 13))
        return {};
    const char* parity = kParity[d[0] - '0'];
    std::string out = "101";
    for (int i = 1; i <= 6; ++i) {
        const int digit = d[static_cast<std::size_t>(i)] - '0';
        out += parity[i - 1] == 'A' ? std::string(kSetA[digit]) : SetB(digit);
    }
    out += "01010";
    for (int i = 7; i <= 12; ++i)
        out += SetC(d[static_cast<std::size_t>(i)] - '0');
    return out + "101";
}

std::string Ean8Modules(std::string_view d) {
    if (!AllDigits(d, 8))
        return {};
    std::string out = "101";
    for (int i = 0; i < 4; ++i)
        out += kSetA[d[static_cast<std::size_t>(i)] - '0'];
    out += "01010";
    for (int i = 4; i < 8; ++i)
        out += SetC(d[static_cast<std::size_t>(i)] - '0');
    return out + "101";
}

} // namespace zelkon::report
