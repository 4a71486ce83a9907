/*
 * Adapts a PrintScreenModel to the batch and document runs, with no widgets in between. The batch
 * target reads the model's pricing choices, label columns and delay, writes the key, scan code and
 * quantity into the model's item, and sends each print action through the delivery function it was
 * built with. The document target passes the item, quantity and print calls on to a batch target
 * (one it makes itself or one handed in), and reads or writes the document fields, flags and store
 * directly on the model. Texts from the runs arrive as UTF-8 and are turned into Windows-1252
 * bytes, the form the model's item texts are kept in.
 */
#include "print/PrintModelTargets.h"

#include "common/CodePage.h"
#include "print/PrintModel.h"

#include <algorithm>
#include <utility>

namespace zelkon {

PrintModelBatchTarget::PrintModelBatchTarget(PrintScreenModel& model, JobDelivery deliver)
    : model_(model), deliver_(std::move(deliver)) {}

BatchPricing PrintModelBatchTarget::Pricing() {
    // A snapshot of the screen's current choices and of the price it shows, so the batch prices
    // its rows the way the screen would.
    BatchPricing p;
    p.searchType = model_.searchType;
    p.priceType = model_.priceType;
    p.activeOffer = model_.activeOffer;
    p.matchDate = model_.matchDate;
    p.printLevel = model_.printLevel;
    p.amountPicture = model_.session.Settings().AmountPicture;
    p.shownPrice = model_.item.unitPrice;
    return p;
}

bool PrintModelBatchTarget::SerialNumberScan() { return model_.scanType == PrintScreenModel::ScanSerialNumber; }

std::string PrintModelBatchTarget::PriceCaption() {
    // A priceType of -1 (no selection) gives an empty caption.
    return model_.priceType == PrintScreenModel::UnitPrice    ? "Unit Price"
           : model_.priceType == PrintScreenModel::OfferPrice ? "Offer Price"
                                                              : "";
}

std::string PrintModelBatchTarget::Columns() { return model_.session.format.columns; }
int PrintModelBatchTarget::DelayMsec() { return model_.session.format.delayMsec; }

void PrintModelBatchTarget::FillItem(const std::string& linkId) {
    // The link id goes into the key, which the model's FillItem then reads as the item to fill.
    model_.item.pluCode = Utf8ToWindows1252(linkId);
    model_.FillItem();
}

void PrintModelBatchTarget::SetScanCode(const std::string& code) { model_.item.scanCode = Utf8ToWindows1252(code); }

void PrintModelBatchTarget::SetQuantity(int quantity) {
    // Out-of-range counts are pulled into range: 0 or -3 becomes 1, and anything above kMostLabels
    // becomes kMostLabels. The text copy is rewritten so both forms of the quantity agree.
    model_.item.quantity = std::clamp(quantity, 1, kMostLabels);
    model_.item.quantityText = std::to_string(model_.item.quantity);
}

void PrintModelBatchTarget::Print() { model_.Print(deliver_); }
int PrintModelBatchTarget::Quantity() { return model_.item.quantity; }

// own_ is declared before batch_, so it already holds the target made here when batch_ takes its
// address. The other constructor leaves own_ empty, and the batch target handed in must outlive
// this one.
PrintModelDocumentTarget::PrintModelDocumentTarget(PrintScreenModel& model, JobDelivery deliver)
    : model_(model), own_(std::make_unique<PrintModelBatchTarget>(model, std::move(deliver))), batch_(own_.get()) {}

PrintModelDocumentTarget::PrintModelDocumentTarget(PrintScreenModel& model, BatchTarget& batch)
    : model_(model), batch_(&batch) {}

void PrintModelDocumentTarget::SetDocumentDate(const std::string& text) {
    model_.item.documentDate = Utf8ToWindows1252(text);
}
void PrintModelDocumentTarget::SetSupplier(const std::string& text) { model_.item.supplier = Utf8ToWindows1252(text); }
void PrintModelDocumentTarget::SetInteractiveMode(bool on) { model_.InteractiveMode = on; }
void PrintModelDocumentTarget::SetDialogDriven(bool on) { model_.DialogDriven = on; }
std::string PrintModelDocumentTarget::StoreCode() { return model_.store.code; }
std::string PrintModelDocumentTarget::StoreDescription() { return model_.store.description; }
bool PrintModelDocumentTarget::UntickPrintLabel() { return model_.session.format.untickPrintLabel; }
bool PrintModelDocumentTarget::SetLabelQtyZero() { return model_.session.format.setLabelQtyZero; }

} // namespace zelkon
