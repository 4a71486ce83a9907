#pragma once

#include "batch/BatchModel.h"
#include "batch/DocumentModel.h"
#include "engine/PrintAction.h"

#include <memory>
#include <string>

namespace zelkon {

class PrintScreenModel;

// The batch's hand-over to a print screen model without widgets (the command line, the tests):
// each print action delivers through `deliver`.
class PrintModelBatchTarget : public BatchTarget {
  public:
    PrintModelBatchTarget(PrintScreenModel& model, JobDelivery deliver);
    BatchPricing Pricing() override;
    bool SerialNumberScan() override;
    std::string PriceCaption() override;
    std::string Columns() override;
    int DelayMsec() override;
    void FillItem(const std::string& linkId) override;
    void SetScanCode(const std::string& code) override;
    void SetQuantity(int quantity) override;
    void Print() override;
    int Quantity() override;

  private:
    PrintScreenModel& model_;
    JobDelivery deliver_;
};

// The document run's hand-over to a print screen model: the batch's hand-over for the item, the
// quantity and the print action (its own over the model, each print action delivering through
// `deliver`, or one handed in, such as the print screen's), and the document's fields, flags, store
// and settings from the model.
class PrintModelDocumentTarget : public DocumentTarget {
  public:
    PrintModelDocumentTarget(PrintScreenModel& model, JobDelivery deliver);
    PrintModelDocumentTarget(PrintScreenModel& model, BatchTarget& batch);
    BatchPricing Pricing() override { return batch_->Pricing(); }
    bool SerialNumberScan() override { return batch_->SerialNumberScan(); }
    std::string PriceCaption() override { return batch_->PriceCaption(); }
    std::string Columns() override { return batch_->Columns(); }
    int DelayMsec() override { return batch_->DelayMsec(); }
    void FillItem(const std::string& linkId) override { batch_->FillItem(linkId); }
    void SetScanCode(const std::string& code) override { batch_->SetScanCode(code); }
    void SetQuantity(int quantity) override { batch_->SetQuantity(quantity); }
    void Print() override { batch_->Print(); }
    int Quantity() override { return batch_->Quantity(); }
    void SetDocumentDate(const std::string& text) override;
    void SetSupplier(const std::string& text) override;
    void SetInteractiveMode(bool on) override;
    void SetDialogDriven(bool on) override;
    std::string StoreCode() override;
    std::string StoreDescription() override;
    bool UntickPrintLabel() override;
    bool SetLabelQtyZero() override;

  private:
    PrintScreenModel& model_;
    std::unique_ptr<PrintModelBatchTarget> own_;
    BatchTarget* batch_;
};

} // namespace zelkon
