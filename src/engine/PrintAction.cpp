/*
 * Runs one print action without its screen: CheckPrintable refuses first, PrepareLabelJob adjusts
 * the quantity in the caller's item for single rows and builds the job, and RunPrintAction
 * delivers it and tells whether the screen is to be cleared.
 */
#include "engine/PrintAction.h"

#include "common/Errors.h"
#include "engine/Dialects.h"

namespace zelkon {

void AdjustQuantityForSingleRow(LabelItem& item) {
    int quantity = item.quantity;
    // Rounding up keeps the odd last label: 7 becomes 8, then 4 rows.
    if (quantity % 2 != 0)
        ++quantity;
    item.quantity = quantity / 2;
    item.quantityText = std::to_string(item.quantity);
}

void CheckPrintable(const LabelItem& item, const LabelFormat& format) {
    if (item.pluCode.empty())
        throw SilentAbort();
    if (format.unusable)
        throw UserError(*format.unusable);
}

LabelJob PrepareLabelJob(LabelItem& item, const LabelFormat& format, const PrintOptions& options) {
    if (options.singleRowForTwoColumns)
        AdjustQuantityForSingleRow(item);
    return BuildLabelJob(item, format, options.model, options.amountPicture);
}

bool RunPrintAction(LabelItem& item, const LabelFormat& format, const PrintOptions& options,
                    const JobDelivery& deliver) {
    CheckPrintable(item, format);
    deliver(PrepareLabelJob(item, format, options));
    return options.interactiveMode;
}

} // namespace zelkon
