/*
 * Checks RunPrintAction, which turns a LabelItem and a LabelFormat into one LabelJob for a
 * delivery callback, under PrintOptions that name the model, the two-column halving and the
 * interactive mode. Two builders give a two-column format and an item with key 1001 and a matching
 * quantity text. The tests fix the order inside the action: an empty key ends it quietly before
 * anything else, and an unusable format is reported before the shown quantity changes. Errors
 * thrown by the callback itself reach the caller.
 */
#include "engine/PrintAction.h"
#include "common/Errors.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

namespace zelkon {
namespace {

// The frame commands are single letters so that expected jobs can be written out in full; the
// column count "2" is what makes the halving cases divide into rows.
LabelFormat TwoColumnSato() {
    LabelFormat f;
    f.startPrint = "S";
    f.quantity = "Q";
    f.endPrint = "E";
    f.columns = "2";
    return f;
}

// quantityText is kept in step with quantity because the halving tests check both after the
// action.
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
    // The key is checked before delivery, so the callback never runs and the quantity stays 3.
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
    // With singleRowForTwoColumns the item's own quantity is halved and rounded up: 5 is shown as
    // (5+1)/2 = 3, and the job then asks for (3+1)/2 = 2 rows.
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
    // For TTP243E with halving on, 5 becomes 3 on the screen and the job prints 3 as it is rather
    // than 2 rows; find matches anywhere in the job text.
    RunPrintAction(item, f, {.model = "TTP243E", .singleRowForTwoColumns = true}, [&](const LabelJob& j) { job = j; });
    EXPECT_NE(job.find("PRINT 1,3\n\r\n\rE"), std::string::npos);
}

TEST(PrintActionTest, ResetOnlyInInteractiveModeAndAfterDelivery) {
    LabelItem item = Item(1);
    // The returned flag is true in interactive mode, which is the default, and false when it is
    // off; an error from the callback propagates instead of giving a result.
    EXPECT_TRUE(RunPrintAction(item, TwoColumnSato(), {.model = "CX200"}, [](const LabelJob&) {}));
    EXPECT_FALSE(
        RunPrintAction(item, TwoColumnSato(), {.model = "CX200", .interactiveMode = false}, [](const LabelJob&) {}));
    EXPECT_THROW(RunPrintAction(item, TwoColumnSato(), {.model = "CX200"},
                                [](const LabelJob&) { throw UserError("Unable to open com port: 2"); }),
                 UserError);
}

TEST(PrintActionTest, UnknownModelStillDeliversTheEmptyJob) {
    LabelItem item = Item(1);
    int deliveries = 0;
    // Starting from "old" proves that the callback ran exactly once and overwrote it with the
    // empty job built for the unrecognised model.
    LabelJob job = "old";
    RunPrintAction(item, TwoColumnSato(), {.model = "ZEBRA"}, [&](const LabelJob& j) {
        ++deliveries;
        job = j;
    });
    EXPECT_EQ(deliveries, 1);
    EXPECT_EQ(job, "");
}

// A format set without the model's section gives a format whose job would hold only its frame
// (for a Sato CX208 "\r\n3\r\n\r\n"): the action names the section and the file and sends
// nothing; an empty key still ends it quietly. A section without keys is the model's own.
TEST(PrintActionTest, FormatSetWithoutTheModelsSectionSendsNothing) {
    testing::TempFolder dir;
    const IniFile set(dir.Write("Barcode.Ini", "[GENERAL]\r\nMODEL=CX208\r\n[CX200]\r\nQUANTITY=Q\r\n[MN4]\r\n"));
    LabelFormat missing, empty;
    // CX208 has no section in this set and MN4 has one with no keys; only the format filled from
    // MN4 is expected to be usable.
    CheckFmt(set, "CX208", missing);
    CheckFmt(set, "MN4", empty);
    EXPECT_FALSE(empty.unusable);

    LabelItem item = Item(3);
    int deliveries = 0;
    const auto deliver = [&](const LabelJob&) { ++deliveries; };
    const PrintOptions options{.model = "CX208", .singleRowForTwoColumns = true};
    try {
        RunPrintAction(item, missing, options, deliver);
        ADD_FAILURE() << "printed";
    } catch (const UserError& e) {
        // The message ends with the bracketed section and the set's path, with CRLF between the
        // lines.
        EXPECT_EQ(std::string(e.what()),
                  "No label format: the format set has no section for this printer model.\r\n[CX208]\r\n" + set.Path());
    }
    EXPECT_EQ(deliveries, 0);
    EXPECT_EQ(item.quantity, 3); // not halved for a job that never went

    RunPrintAction(item, empty, {.model = "MN4"}, deliver);
    EXPECT_EQ(deliveries, 1);
    item.pluCode.clear();
    // Even with the unusable format an empty key is still a SilentAbort, so the key check runs
    // before the format check.
    EXPECT_THROW(RunPrintAction(item, missing, options, deliver), SilentAbort);
}

} // namespace
} // namespace zelkon
