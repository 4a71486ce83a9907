/*
 * Tests the printer catalogue held by PrinterModels. Lookup by code and lookup by index must
 * return pointers into that same table, and each model's index must equal its position. Codes must
 * be unique and matched exactly. Selected rows are checked for their title, dialect and profile
 * columns, and every model for its dialect in catalogue order. Unknown codes and out-of-range
 * indexes give nullptr, and DialectOfCode gives an empty optional for them.
 */
#include "config/PrinterCatalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zelkon {
namespace {

TEST(Catalogue, RowsWhereTheColumnsDiffer) {
    const PrinterModel* r600 = FindModelByCode("R0000");
    ASSERT_NE(r600, nullptr);
    EXPECT_EQ(r600->index, 10);
    EXPECT_EQ(r600->selectorName, "Argox R-600");
    EXPECT_EQ(r600->printTitle, "Argox R-600 Printing Module");

    const PrinterModel* shelf = FindModelByIndex(19);
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(shelf->code, "SHELF");
    EXPECT_EQ(shelf->selectorName, "Shelf Printer");
    EXPECT_EQ(shelf->listName, "Print Shelf Tag");
    EXPECT_EQ(shelf->printTitle, "");
    EXPECT_EQ(shelf->editorClass, "");
    EXPECT_EQ(shelf->dialect, PrinterDialect::ShelfTag);
    EXPECT_EQ(shelf->profile, FormatProfileId::None); // no label format, no editor

    const PrinterModel* srp = FindModelByCode("SRP770");
    ASSERT_NE(srp, nullptr);
    EXPECT_EQ(srp->selectorName, "Bixolon SRP-770");
    EXPECT_EQ(srp->printTitle, "Bixolon SRP-770II Printing Module");
    EXPECT_EQ(srp->setupTitle, "Bixolon SRP-770II Setup");
    EXPECT_EQ(srp->editorTitle, "Bixolon SRP-770 Label Format");

    const PrinterModel* mp = FindModelByCode("MP9800");
    ASSERT_NE(mp, nullptr);
    EXPECT_EQ(mp->editorTitle, "Monarch Paxar 9800 Label Format");
    EXPECT_EQ(mp->setupTitle, "Monarch Paxar 9800 Series Setup");

    EXPECT_EQ(FindModelByCode("EASYPC4")->printTitle, "Intermec Easycoder PC4 / PC41 Printing Module");
    EXPECT_EQ(FindModelByCode("B472QP")->selectorName, "Tec B-472-QP / Tec B-SX4T");
}

TEST(Catalogue, ModelsWithoutSetupTitleKeepTheScreensOwn) {
    for (const char* code : {"TTP243E", "EASYPC4", "EASYPD4", "BSA4T", "SHELF"})
        EXPECT_EQ(FindModelByCode(code)->setupTitle, "") << code;
}

// The last check ties two columns together: a model has a format profile exactly when it names an
// editor class.
TEST(Catalogue, IndexMatchesPositionAndCodesAreUnique) {
    std::set<std::string> codes;
    for (std::size_t i = 0; i < PrinterModels().size(); ++i) {
        const PrinterModel& m = PrinterModels()[i];
        EXPECT_EQ(m.index, static_cast<int>(i));
        EXPECT_EQ(FindModelByIndex(m.index), &m);
        EXPECT_EQ(FindModelByCode(m.code), &m);
        EXPECT_TRUE(codes.insert(std::string(m.code)).second) << m.code;
        EXPECT_EQ(m.profile != FormatProfileId::None, !m.editorClass.empty()) << m.code;
    }
}

TEST(Catalogue, LookupsThatFindNothing) {
    EXPECT_EQ(FindModelByCode("r0000"), nullptr); // readers upper-case first
    EXPECT_EQ(FindModelByCode(""), nullptr);
    EXPECT_EQ(FindModelByCode("ZEBRA"), nullptr);
    EXPECT_EQ(FindModelByIndex(-1), nullptr);
    // DialectOfEveryModel finds models at indexes 0 to 21, so 22 is the first index past the
    // table.
    EXPECT_EQ(FindModelByIndex(22), nullptr);
    EXPECT_FALSE(DialectOfCode("ZEBRA").has_value());
}

TEST(Catalogue, DialectOfEveryModel) {
    using D = PrinterDialect;
    const std::pair<const char*, D> expected[] = {
        {"CX200", D::Sato},        {"CX208", D::Sato},        {"CT400", D::Sato},         {"CL408", D::Sato},
        {"4012PL", D::Ring},       {"MN4", D::Meto},          {"MR4", D::Meto},           {"MI4", D::Meto},
        {"OS214", D::ArgoxOS},     {"R400", D::ArgoxR},       {"R0000", D::ArgoxR},       {"XX000", D::ArgoxR},
        {"B472QP", D::Tec},        {"M9642", D::ArgoxR},      {"MP9800", D::Monarch9800}, {"TTP243E", D::Tsc},
        {"EASYPC4", D::EasyCoder}, {"EASYPD4", D::EasyCoder}, {"BSA4T", D::Tec},          {"SHELF", D::ShelfTag},
        {"SLPT400", D::Bixolon},   {"SRP770", D::Bixolon},
    };
    // index walks the expected array, so the array must follow catalogue order. For example
    // "R0000" is its eleventh entry, index 10, which agrees with the check at the top of
    // RowsWhereTheColumnsDiffer, and "SHELF" lands on 19.
    int index = 0;
    for (const auto& [code, dialect] : expected) {
        EXPECT_EQ(FindModelByIndex(index++)->code, code);
        EXPECT_EQ(DialectOfCode(code), dialect) << code;
    }
}

} // namespace
} // namespace zelkon
