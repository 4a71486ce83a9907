/*
 * Checks the per-model FormatProfile that the printer catalogue yields: the captions and controls
 * each editor shows, the order of its rows, which rows hide the second column or are disabled,
 * group titles, notes and page-3 help text. Every test reaches a profile through ProfileOf, which
 * looks the model code up with FindModelByCode and then calls FormatProfileOf. Each parameterised
 * suite has its own case struct, a PrintTo that prints only the model code, and a name generator
 * built from the model, so a failing row is reported by model.
 */
#include "config/PrinterCatalogue.h"
#include "formats/FormatKeys.h"
#include "support/RowName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zelkon {
namespace {

using F = LabelField;
using K = DeviceKeyUse;

// Looks the model up in the catalogue and returns the profile FormatProfileOf gives for that row;
// the two checks are non-fatal and stream the model code, so a failure names which model was
// missing or had no profile.
const FormatProfile& ProfileOf(const char* model) {
    const PrinterModel* row = FindModelByCode(model);
    EXPECT_NE(row, nullptr) << model;
    EXPECT_NE(FormatProfileOf(*row), nullptr) << model;
    return *FormatProfileOf(*row);
}

// What an editor shows on Page 1 and in its rows of barcodes and prices.
struct EditorCase {
    // Catalogue code passed to FindModelByCode; it also becomes the test name through the
    // generator at the end of the instantiation.
    const char* model;
    // Expected caption of the Code39 field; a model's "Code 39" row may read "Scanning Code 128",
    // as for MR4, so the caption follows the model, not the field name.
    const char* code39;
    const char* barText;
    const char* price;
    const char* expiry;
    // Expected currencyCaption, which differs per model, e.g. "Currency Symbol" for 4012PL against
    // "Currency" elsewhere.
    const char* currency;
    bool discountShown;
    bool scaleShown;
    // One of the Hidden, Enabled or Disabled aliases defined below the test.
    TextRowState textRow;
    // Expected DeviceKeyUse for three keys; the table uses NotCarried, Hidden, Shown,
    // HiddenDisabled and NoControl, so each value is checked for at least one model.
    K edgeSensor, sensorType, backfeed;
};

// gtest finds this overload by argument-dependent lookup and uses it to print a failing parameter,
// showing the model code instead of a byte dump of the struct.
void PrintTo(const EditorCase& c, std::ostream* os) { *os << c.model; }

class EditorShows : public ::testing::TestWithParam<EditorCase> {};

// Beside the per-model values, the Ean8 caption is required to be "Scanning EAN 8" for every model
// in the table.
TEST_P(EditorShows, CaptionsAndControlsOfTheMember) {
    const EditorCase& c = GetParam();
    const FormatProfile& p = ProfileOf(c.model);
    EXPECT_EQ(p.CaptionOf(F::Code39), c.code39);
    EXPECT_EQ(p.CaptionOf(F::BarText), c.barText);
    EXPECT_EQ(p.CaptionOf(F::Price), c.price);
    EXPECT_EQ(p.CaptionOf(F::Expiry), c.expiry);
    EXPECT_EQ(p.CaptionOf(F::Ean8), "Scanning EAN 8");
    EXPECT_EQ(p.currencyCaption, c.currency);
    EXPECT_EQ(p.discountShown, c.discountShown);
    EXPECT_EQ(p.scaleShown, c.scaleShown);
    EXPECT_EQ(p.textRow, c.textRow);
    EXPECT_EQ(p.edgeSensor, c.edgeSensor);
    EXPECT_EQ(p.sensorType, c.sensorType);
    EXPECT_EQ(p.backfeed, c.backfeed);
}

// Short aliases keep each EditorCase row on a few lines.
constexpr auto Hidden = TextRowState::BoxHidden;
constexpr auto Enabled = TextRowState::Enabled;
constexpr auto Disabled = TextRowState::Disabled;

// R400 and BSA4T expect "Scanning Code128" with no space, "Price" and "Expire Date"; captions are
// compared exactly, so these rows pin that wording. The lambda turns each model code into the test
// name, which gtest accepts only when the code is letters and digits, as every code here is.
INSTANTIATE_TEST_SUITE_P(
    Members, EditorShows,
    ::testing::Values(EditorCase{"CX200", "Scanning Code 39", "Code 39 Text", "Unit Price", "Expiry Date", "Currency",
                                 true, true, Hidden, K::NotCarried, K::NotCarried, K::NotCarried},
                      EditorCase{"4012PL", "Scanning Code 39", "Scanning Text", "Unit Price", "Expiry Date",
                                 "Currency Symbol", false, false, Hidden, K::NotCarried, K::NotCarried, K::NotCarried},
                      EditorCase{"MR4", "Scanning Code 128", "Code 128 Text", "Unit Price", "Expiry Date", "Currency",
                                 false, false, Enabled, K::Hidden, K::Shown, K::Shown},
                      EditorCase{"OS214", "Scanning Code 128", "Code 128 Text", "Unit Price", "Expiry Date", "Currency",
                                 false, true, Disabled, K::HiddenDisabled, K::NotCarried, K::HiddenDisabled},
                      EditorCase{"R400", "Scanning Code128", "Code 128 Text", "Price", "Expire Date", "Currency", false,
                                 false, Disabled, K::NotCarried, K::NotCarried, K::NotCarried},
                      EditorCase{"BSA4T", "Scanning Code128", "Code 128 Text", "Price", "Expire Date", "Currency",
                                 false, false, Disabled, K::NoControl, K::NotCarried, K::NoControl},
                      EditorCase{"M9642", "Scanning Code 128", "Code 128 Text", "Unit Price", "Expiry Date", "Currency",
                                 false, false, Disabled, K::NotCarried, K::NotCarried, K::NotCarried},
                      EditorCase{"MP9800", "Scanning Code 128", "Code 128 Text", "Unit Price", "Expiry Date",
                                 "Currency", false, false, Enabled, K::NotCarried, K::NotCarried, K::NotCarried},
                      EditorCase{"EASYPD4", "Scanning Code 128", "Code 128 Text", "Unit Price", "Expiry Date",
                                 "Currency", false, true, Disabled, K::HiddenDisabled, K::NotCarried,
                                 K::HiddenDisabled},
                      EditorCase{"SLPT400", "Scanning Code 128", "Code 128 Text", "Unit Price", "Expiry Date",
                                 "Currency", false, true, Disabled, K::HiddenDisabled, K::NotCarried,
                                 K::HiddenDisabled}),
    [](const auto& row) { return std::string(row.param.model); });

// Maps p.rows to captions in order, so comparing the result against a vector checks both which
// rows a model has and where each one sits.
std::vector<std::string> Captions(const FormatProfile& p) {
    std::vector<std::string> captions;
    for (LabelField field : p.rows)
        captions.emplace_back(p.CaptionOf(field));
    return captions;
}

// SLPT400 and MN4 share the first six rows; MN4 then adds Other and Short Description, drops
// Document Date, moves Supplier after Serial Number and ends with Quantity. For SRP770 only the
// row count of 20 is checked.
TEST(FormatProfileTest, ExtraRowsAndWhereTheyGo) {
    EXPECT_EQ(Captions(ProfileOf("SLPT400")), (std::vector<std::string>{"Company",
                                                                        "Plu Code Text",
                                                                        "Barcode Text",
                                                                        "Alu Text",
                                                                        "1st Description",
                                                                        "2nd Description",
                                                                        "Scanning EAN 8",
                                                                        "Scanning EAN 13",
                                                                        "Scanning Code 128",
                                                                        "Code 128 Text",
                                                                        "Unit Price",
                                                                        "Department",
                                                                        "UOM",
                                                                        "Expiry Date",
                                                                        "Document Date",
                                                                        "Supplier",
                                                                        "Category",
                                                                        "Group",
                                                                        "Brand",
                                                                        "Attribute",
                                                                        "Size",
                                                                        "Serial Number"}));
    EXPECT_EQ(Captions(ProfileOf("MN4")), (std::vector<std::string>{"Company",
                                                                    "Plu Code Text",
                                                                    "Barcode Text",
                                                                    "Alu Text",
                                                                    "1st Description",
                                                                    "2nd Description",
                                                                    "Other Description",
                                                                    "Short Description",
                                                                    "Scanning EAN 8",
                                                                    "Scanning EAN 13",
                                                                    "Scanning Code 128",
                                                                    "Code 128 Text",
                                                                    "Unit Price",
                                                                    "Department",
                                                                    "UOM",
                                                                    "Expiry Date",
                                                                    "Category",
                                                                    "Group",
                                                                    "Brand",
                                                                    "Attribute",
                                                                    "Size",
                                                                    "Serial Number",
                                                                    "Supplier",
                                                                    "Quantity"}));
    EXPECT_EQ(ProfileOf("SRP770").rows.size(), 20u);
}

// A row keeps its second column when it is not in column2Hidden; for MP9800 only four of its rows
// pass that filter.
TEST(FormatProfileTest, Monarch9800ShowsTheSecondColumnOnlyForFourRows) {
    const FormatProfile& p = ProfileOf("MP9800");
    std::vector<std::string> withColumn2;
    for (LabelField field : p.rows)
        if (!p.column2Hidden.Has(field))
            withColumn2.emplace_back(p.CaptionOf(field));
    EXPECT_EQ(withColumn2, (std::vector<std::string>{"Plu Code Text", "Barcode Text", "Alu Text", "Serial Number"}));
    // An empty set for MN4 means every MN4 row shows the second column.
    EXPECT_TRUE(ProfileOf("MN4").column2Hidden.Empty());
    // Discount captions follow the model's barcode type: Code 128 for MP9800, Code 39 for CX200.
    EXPECT_EQ(p.CaptionOf(DiscountPart::Barcode), "Discount Code 128");
    EXPECT_EQ(p.CaptionOf(DiscountPart::BarcodeText), "Code 128 Text");
    EXPECT_EQ(ProfileOf("CX200").CaptionOf(DiscountPart::Barcode), "Discount Code 39");
    EXPECT_TRUE(p.midPrint);
}

struct Ean8Case {
    const char* model;
    // True when disabledRows must equal exactly the set holding Ean8; false when it must be empty.
    bool disabled;
};

void PrintTo(const Ean8Case& c, std::ostream* os) { *os << c.model; }

class Ean8Row : public ::testing::TestWithParam<Ean8Case> {};

// The comparison is of whole sets, so a model that disabled any row besides Ean8 would fail here
// too.
TEST_P(Ean8Row, DisabledInTheMetoAndMonarch9800EditorsOnly) {
    const Ean8Case& c = GetParam();
    if (c.disabled)
        EXPECT_EQ(ProfileOf(c.model).disabledRows, FieldSet{F::Ean8}) << c.model;
    else
        EXPECT_TRUE(ProfileOf(c.model).disabledRows.Empty()) << c.model;
}

// MN4, MR4, MI4 and MP9800 expect Ean8 disabled; the other three expect no disabled rows.
INSTANTIATE_TEST_SUITE_P(FormatProfileTest, Ean8Row,
                         ::testing::ValuesIn(std::vector<Ean8Case>{
                             {"MN4", true},
                             {"MR4", true},
                             {"MI4", true},
                             {"MP9800", true},
                             {"CX200", false},
                             {"M9642", false},
                             {"SLPT400", false},
                         }),
                         [](const auto& row) { return testing::RowName(row.param.model); });

// Each discount title is compared exactly, spacing included, so R0000 and CX208 pin two different
// strings.
TEST(FormatProfileTest, GroupTitlesAndNotes) {
    EXPECT_EQ(ProfileOf("R0000").discountTitle, "Discounted PriceCommand Structure (Scale)");
    EXPECT_EQ(ProfileOf("CX208").discountTitle, "Discounted Price Command Structure (Scale)");
    // Copies p.notes into a vector of strings so EXPECT_EQ can compare it with a list of literals.
    const auto notes = [](const char* model) {
        const FormatProfile& p = ProfileOf(model);
        return std::vector<std::string>(p.notes.begin(), p.notes.end());
    };
    EXPECT_EQ(notes("MN4"), (std::vector<std::string>{"* Edit when different with the hardware", "  eg. e = MN4"}));
    EXPECT_EQ(notes("MR4"), (std::vector<std::string>{"* Edit when different with the hardware", "  eg. g,c,r = MI4"}));
    // MI4 must carry the same two lines as MR4, including the "g,c,r = MI4" example.
    EXPECT_EQ(notes("MI4"), notes("MR4"));
    // OS214 has no notes at all, not an empty line.
    EXPECT_TRUE(notes("OS214").empty());
}

// Expected page-3 text line for line; the empty strings are blank separator lines and must be
// present, since the vectors are compared element by element.
const std::vector<std::string> kBixolonPage3 = {
    "Start SS3   >> Set Speed",
    "      SD20  >> Set Density",
    "      SW800 >> Set Width",
    "      SL500,20 >> Set Length, Gap",
    "      SOT, SOB >> Orientation",
    "",
    "Tp1,p2,p3,p4,p5,p6,p7,p8,p9,(p10),'DATA'",
    " p1 >> X",
    " p2 >> Y",
    " p3 >> Font size range 0-9",
    " p4 >> Horizontal multiplier 1-4",
    " p5 >> Vertical multiplier 1-4",
    " p6 >> Right char space 5,+3,-10",
    " p7 >> Rotation (0 no rotate, 1:=90, 2:=180, 3:=270)",
    " p8 >> Reverse (N Normal, R Reverse)",
    " p9 >> Bold (N Normal, B Bold)",
    " p10 >> Text Alignment (optional) (F Left, L Right)",
    "",
    "B1p1,p2,p3,p4,p5,p6,p7,p8,(p9),'DATA'",
    "  p1 >> X",
    "  p2 >> Y",
    "  p3 >> Barcode Selection (0 Code39, 1 Code128, 7 EAN13, 8 EAN8)",
    "  p4 >> Narrow Bar Width",
    "  p5 >> Wide Bar Width",
    "  p6 >> Height",
    "  p7 >> Rotation",
    "  p8 >> Human Readable (0 no print, 1)",
};

struct Page3Case {
    const char* model;
    bool bixolon; // shows kBixolonPage3; the others have no page 3
};

void PrintTo(const Page3Case& c, std::ostream* os) { *os << c.model; }

class Page3 : public ::testing::TestWithParam<Page3Case> {};

// page3 is copied into a vector of strings for an exact comparison with kBixolonPage3; for every
// other model it must be empty.
TEST_P(Page3, OnlyInTheBixolonEditors) {
    const Page3Case& c = GetParam();
    const FormatProfile& p = ProfileOf(c.model);
    if (c.bixolon)
        EXPECT_EQ(std::vector<std::string>(p.page3.begin(), p.page3.end()), kBixolonPage3) << c.model;
    else
        EXPECT_TRUE(p.page3.empty()) << c.model;
}

// SLPT400 and SRP770 expect the Bixolon text; CX200, OS214, TTP243E and MP9800 expect no page 3.
INSTANTIATE_TEST_SUITE_P(FormatProfileTest, Page3,
                         ::testing::ValuesIn(std::vector<Page3Case>{
                             {"SLPT400", true},
                             {"SRP770", true},
                             {"CX200", false},
                             {"OS214", false},
                             {"TTP243E", false},
                             {"MP9800", false},
                         }),
                         [](const auto& row) { return testing::RowName(row.param.model); });

} // namespace
} // namespace zelkon
