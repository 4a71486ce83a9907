// The pre-flight rules, each on a small TSC job (positions in dots, label 400 x 200).
#include "render/Preflight.h"

#include <gtest/gtest.h>

namespace zelkon {
namespace {

struct PreflightCase {
    const char* name;
    // Lines are CRLF-terminated TSC commands placed after SIZE and CLS.
    std::string body;         // job lines between the size and PRINT
    // ScanCodeCheckDigitHiddenByTheJob puts 12 digits in the job but a 13-digit scan code here;
    // the check must use the item's code, because the printer would add a right check digit of its
    // own.
    std::string scanCode;     // the item's scan code, with EAN-13 on ("" : no item)
    // With this set and the second description off, the cut rule fires: the description "Kopi O"
    // is 6 characters, the count named in the DescriptionCut warning.
    std::string description2; // the rest of a cut description ("" : none)
    bool secondDescriptionOn;
    // Name and value pairs that are checked against the printer's code page.
    std::vector<std::pair<std::string, std::string>> sources;
    // Matched as a substring of the warning, so a case names only the part it is about.
    const char* expected; // part of the only warning, or "" for none
};

// Cases are named in test output by their name field alone.
void PrintTo(const PreflightCase& c, std::ostream* os) { *os << c.name; }

class Preflight : public ::testing::TestWithParam<PreflightCase> {};

TEST_P(Preflight, Warnings) {
    const PreflightCase& c = GetParam();
    // SIZE 50 mm,25 mm at 203 dpi gives 50 / 25.4 * 203 = 399.6, so 400 dots, and likewise 200
    // dots; the edge cases are measured against 400 x 200.
    const std::string job = "SIZE 50 mm,25 mm\r\nCLS\r\n" + c.body + "PRINT 1,1\r\n";
    const JobDrawing drawing = ReadLabelJob(job, "TTP243E");
    LabelItem item;
    item.description = "Kopi O";
    item.description2 = c.description2;
    item.scanCode = c.scanCode;
    LabelFormat format;
    format.SetFlag(LabelField::Ean13, true);
    format.SetFlag(LabelField::Description, true);
    format.SetFlag(LabelField::Description2, c.secondDescriptionOn);
    // Column 1's template for the second description is a TEXT line, so when the flag is on the
    // rest of the description has a place on the label.
    format.Template(1, LabelField::Description2) = "TEXT 1,1,\"1\",0,1,1,";
    PreflightInput input{&item, &format, c.sources};
    const std::vector<std::string> warnings = PreflightCheck(drawing, input);
    // An empty expected string means the job must raise no warning at all.
    if (*c.expected == 0) {
        EXPECT_TRUE(warnings.empty()) << warnings[0];
        return;
    }
    // Each warning case must give exactly one warning; if there are more, the second is shown.
    ASSERT_EQ(warnings.size(), 1u) << (warnings.empty() ? "" : warnings[1]);
    EXPECT_NE(warnings[0].find(c.expected), std::string::npos) << warnings[0];
}

// Check digits by weights 1,3: for 955600100234 the sum is 69, so the check digit is (10 - 9) = 1
// and ...7 is wrong. For EAN-8, weights 3,1 over 9638507 give 86, so the check digit is 4. These
// cases take font "1" as 8 dots per character: "A" at 392 ends on the 400-dot edge, "ABC" at 380
// ends at 404, and "AB" from 10 ends at 26 where "CD" starts.
INSTANTIATE_TEST_SUITE_P(
    Rules, Preflight,
    ::testing::Values(
        PreflightCase{
            "Ean13TwelveDigits", "BARCODE 10,10,\"EAN13\",50,1,0,2,2,\"955600100234\"\r\n", "", "", false, {}, ""},
        PreflightCase{
            "Ean13RightCheckDigit", "BARCODE 10,10,\"EAN13\",50,1,0,2,2,\"9556001002341\"\r\n", "", "", false, {}, ""},
        PreflightCase{"Ean13WrongCheckDigit",
                      "BARCODE 10,10,\"EAN13\",50,1,0,2,2,\"9556001002347\"\r\n",
                      "",
                      "",
                      false,
                      {},
                      "wrong check digit (it should be 1)"},
        PreflightCase{"Ean13ElevenDigits",
                      "BARCODE 10,10,\"EAN13\",50,1,0,2,2,\"95560010023\"\r\n",
                      "",
                      "",
                      false,
                      {},
                      "is not 12 or 13 digits"},
        PreflightCase{"Ean13Letters",
                      "BARCODE 10,10,\"EAN13\",50,1,0,2,2,\"95560010023A\"\r\n",
                      "",
                      "",
                      false,
                      {},
                      "is not 12 or 13 digits"},
        PreflightCase{
            "Ean8RightCheckDigit", "BARCODE 10,10,\"EAN8\",50,1,0,2,2,\"96385074\"\r\n", "", "", false, {}, ""},
        PreflightCase{"Ean8WrongCheckDigit",
                      "BARCODE 10,10,\"EAN8\",50,1,0,2,2,\"96385075\"\r\n",
                      "",
                      "",
                      false,
                      {},
                      "EAN-8 \"96385075\" has a wrong check digit (it should be 4)"},
        PreflightCase{"Ean8SixDigits",
                      "BARCODE 10,10,\"EAN8\",50,1,0,2,2,\"963850\"\r\n",
                      "",
                      "",
                      false,
                      {},
                      "is not 7 or 8 digits"},
        PreflightCase{"Code39Set", "BARCODE 10,10,\"39\",50,1,0,1,2,\"AB-12 $/+%.\"\r\n", "", "", false, {}, ""},
        PreflightCase{"Code39LowerCase",
                      "BARCODE 10,10,\"39\",50,1,0,1,2,\"Ab_c\"\r\n",
                      "",
                      "",
                      false,
                      {},
                      "cannot carry: \"b_c\""},
        // The job holds the first 12 digits; the printer would print a right check digit and so
        // another item's code.
        PreflightCase{"ScanCodeCheckDigitHiddenByTheJob",
                      "BARCODE 10,10,\"EAN13\",50,1,0,2,2,\"955600100234\"\r\n",
                      "9556001002347",
                      "",
                      false,
                      {},
                      "EAN-13 \"9556001002347\" has a wrong check digit"},
        PreflightCase{"TextInside", "TEXT 392,176,\"1\",0,1,1,\"A\"\r\n", "", "", false, {}, ""},
        PreflightCase{"TextPastTheRightEdge",
                      "TEXT 380,10,\"1\",0,1,1,\"ABC\"\r\n",
                      "",
                      "",
                      false,
                      {},
                      "text \"ABC\" at 380,10 runs outside the label (400 x 200 dots)"},
        PreflightCase{"BarcodeBelowTheLabel",
                      "BARCODE 10,150,\"39\",80,0,0,1,2,\"A\"\r\n",
                      "",
                      "",
                      false,
                      {},
                      "runs outside the label"},
        PreflightCase{"BoxPastTheEdge", "BOX 0,0,401,100,2\r\n", "", "", false, {}, "a box at 0,0 runs outside"},
        PreflightCase{"CodePageQuestionMarks",
                      "",
                      "",
                      "",
                      false,
                      {{"description", "Kopi \xe2\x98\x95 O"}},
                      "description \"Kopi \xe2\x98\x95 O\" prints as \"Kopi ? O\""},
        PreflightCase{"CodePageHoldsAccents", "", "", "", false, {{"description", "Caf\xc3\xa9?"}}, ""},
        PreflightCase{"DescriptionCut",
                      "",
                      "",
                      "Kaw 20 x 25g",
                      false,
                      {},
                      "the description is cut after 6 characters: \"Kaw 20 x 25g\" is not on the label"},
        PreflightCase{"DescriptionRestOnTheLabel", "", "", "Kaw 20 x 25g", true, {}, ""},
        PreflightCase{"TextsOnTheirOwnRows",
                      "TEXT 10,10,\"1\",0,1,1,\"ABC\"\r\nTEXT 10,30,\"1\",0,1,1,\"DEF\"\r\n",
                      "",
                      "",
                      false,
                      {},
                      ""},
        PreflightCase{"TextsThatTouchOnly",
                      "TEXT 10,10,\"1\",0,1,1,\"AB\"\r\nTEXT 26,10,\"1\",0,1,1,\"CD\"\r\n",
                      "",
                      "",
                      false,
                      {},
                      ""},
        PreflightCase{"TextOverText",
                      "TEXT 10,10,\"1\",0,1,1,\"ABC\"\r\nTEXT 20,15,\"1\",0,1,1,\"DEF\"\r\n",
                      "",
                      "",
                      false,
                      {},
                      "text \"ABC\" at 10,10 overlaps text \"DEF\" at 20,15"},
        PreflightCase{"BarcodeOverText",
                      "BARCODE 10,10,\"EAN13\",50,1,0,2,2,\"955600100234\"\r\nTEXT 30,30,\"1\",0,1,1,\"Kopi\"\r\n",
                      "",
                      "",
                      false,
                      {},
                      "text \"Kopi\" at 30,30 overlaps EAN-13 barcode \"955600100234\" at 10,10"},
        PreflightCase{
            "TextFramedByABox", "BOX 0,0,100,50,2\r\nTEXT 10,10,\"1\",0,1,1,\"ABC\"\r\n", "", "", false, {}, ""}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace zelkon
