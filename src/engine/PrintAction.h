#pragma once

#include "engine/LabelItem.h"
#include "formats/LabelFormat.h"

#include <functional>
#include <string_view>

namespace zelkon {

// The print screen's state that the print action reads besides the item and the format.
struct PrintOptions {
    std::string_view model{};            // CurrentModel
    std::string_view amountPicture{};    // AmountPicture
    bool singleRowForTwoColumns = false; // PRINT_SINGLE_ROW_FOR_TWO_COLUMNS
    bool interactiveMode = true;         // cleared by the document run while it prints
};

// Sends a finished job on its way (job file, printing log, printer); throws to stop the action.
using JobDelivery = std::function<void(const LabelJob&)>;

// Halves the quantity for a two-column label printed as single rows: an odd quantity is first
// raised by one (5 gives 3, 6 gives 3, 1 gives 1). quantityText follows.
void AdjustQuantityForSingleRow(LabelItem& item);

// What refuses the print action before anything is built: an empty pluCode (SilentAbort) and a
// format that cannot carry a label (UserError with LabelFormat::unusable).
void CheckPrintable(const LabelItem& item, const LabelFormat& format);

// The job the print action sends for `item`; the quantity is first adjusted in `item` for single
// rows of a two-column label.
LabelJob PrepareLabelJob(LabelItem& item, const LabelFormat& format, const PrintOptions& options);

// The print action without its screen: an empty pluCode ends it with SilentAbort (the screen puts
// the focus on the PLU field); a format that cannot carry a label (LabelFormat::unusable) ends
// it with that message and nothing is sent; otherwise the quantity is adjusted in `item`, the job built and
// delivered. Returns true when the screen is to be cleared for the next item, which is only the
// case in interactive mode and after a delivery that did not throw.
bool RunPrintAction(LabelItem& item, const LabelFormat& format, const PrintOptions& options,
                    const JobDelivery& deliver);

} // namespace zelkon
