#include "common/Errors.h"
#include "engine/PrintAction.h"

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

namespace zelkon {
namespace {

LabelFormat TwoColumnSato() {
    LabelFormat f;
    f.startPrint = "S";
    f.quantity = "Q";
    f.endPrint = "E";
    f.columns = "2";
    return f;
}

LabelItem Item(int quantity) {
    LabelItem item;
    item.pluCode = "1001";
    item.quantity = quantity;
    item.quantityText = std::to_string(quantity);
    return item;
}

TEST(PrintActionTest, EmptyKeyIsASilentAbortWithoutAJob) {
    LabelItem item = Item(3);
    item.pluCode.clear();
    bool delivered = false;
    EXPECT_THROW(RunPrintAction(item, TwoColumnSato(), {.model = "CX200"}, [&](const LabelJob&) { delivered = true; }),
                 SilentAbort);
    EXPECT_FALSE(delivered);
    EXPECT_EQ(item.quantity, 3);
}

struct HalvedCase {
    int quantity;
    int shown;
};

void PrintTo(const HalvedCase& c, std::ostream* os) { *os << c.quantity << " shown as " << c.shown; }

class SingleRowForTwoColumns : public ::testing::TestWithParam<HalvedCase> {};

TEST_P(SingleRowForTwoColumns, HalvesTheQuantityOnTheScreen) {
    const HalvedCase c = GetParam();
    LabelItem item = Item(c.quantity);
    std::vector<LabelJob> jobs;
    RunPrintAction(item, TwoColumnSato(), {.model = "CX200", .singleRowForTwoColumns = true},
                   [&](const LabelJob& job) { jobs.push_back(job); });
    EXPECT_EQ(item.quantity, c.shown);
    EXPECT_EQ(item.quantityText, std::to_string(c.shown));
    ASSERT_EQ(jobs.size(), 1u);
    // 7 becomes 4 on the screen, and 4 labels on two columns are 2 rows.
    EXPECT_EQ(jobs[0], "S\r\nQ" + std::to_string((c.shown + 1) / 2) + "\r\nE\r\n");
}

INSTANTIATE_TEST_SUITE_P(PrintActionTest, SingleRowForTwoColumns,
                         ::testing::Values(HalvedCase{7, 4}, HalvedCase{5, 3}, HalvedCase{6, 3}, HalvedCase{1, 1}));

TEST(PrintActionTest, TscPrintsTheAdjustedQuantityUndivided) {
    LabelItem item = Item(5);
    LabelFormat f = TwoColumnSato();
    f.startPrint = "";
    LabelJob job;
    RunPrintAction(item, f, {.model = "TTP243E", .singleRowForTwoColumns = true}, [&](const LabelJob& j) { job = j; });
    EXPECT_NE(job.find("PRINT 1,3\n\r\n\rE"), std::string::npos);
}

TEST(PrintActionTest, ResetOnlyInInteractiveModeAndAfterDelivery) {
    LabelItem item = Item(1);
    EXPECT_TRUE(RunPrintAction(item, TwoColumnSato(), {.model = "CX200"}, [](const LabelJob&) {}));
    EXPECT_FALSE(RunPrintAction(item, TwoColumnSato(), {.model = "CX200", .interactiveMode = false},
                                [](const LabelJob&) {}));
    EXPECT_THROW(RunPrintAction(item, TwoColumnSato(), {.model = "CX200"},
                                [](const LabelJob&) { throw UserError("Unable to open com port: 2"); }),
                 UserError);
}

TEST(PrintActionTest, UnknownModelStillDeliversTheEmptyJob) {
    LabelItem item = Item(1);
    int deliveries = 0;
    LabelJob job = "old";
    RunPrintAction(item, TwoColumnSato(), {.model = "ZEBRA"}, [&](const LabelJob& j) {
        ++deliveries;
        job = j;
    });
    EXPECT_EQ(deliveries, 1);
    EXPECT_EQ(job, "");
}

} // namespace
} // namespace zelkon
