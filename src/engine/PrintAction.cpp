#include "engine/PrintAction.h"

#include "common/Errors.h"
#include "engine/Dialects.h"

namespace zelkon {

void AdjustQuantityForSingleRow(LabelItem& item) {
    int quantity = item.quantity;
    if (quantity % 2 != 0)
        ++quantity;
    item.quantity = quantity / 2;
    item.quantityText = std::to_string(item.quantity);
}

bool RunPrintAction(LabelItem& item, const LabelFormat& format, const PrintOptions& options,
                    const JobDelivery& deliver) {
    if (item.pluCode.empty())
        throw SilentAbort();
    if (!format.unusable.empty())
        throw UserError(format.unusable);
    if (options.singleRowForTwoColumns)
        AdjustQuantityForSingleRow(item);
    const LabelJob job = BuildLabelJob(item, format, options.model, options.amountPicture);
    deliver(job);
    return options.interactiveMode;
}

} // namespace zelkon
