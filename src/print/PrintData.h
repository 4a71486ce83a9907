#pragma once

#include "data/StockData.h"

#include <optional>
#include <string>
#include <vector>

namespace zelkon {

// What the print rules read from the suite's database. Every lookup compares exactly and
// case-sensitively. Implemented over the data module by the screens, and by fakes in tests.
class PrintData {
  public:
    virtual ~PrintData() = default;
    virtual std::optional<StockItem> FindItem(KeyField field, const std::string& key) = 0;
    // The first visible item in the order of `field` (where a failed locate leaves the table).
    virtual std::optional<StockItem> FirstItem(KeyField order) = 0;
    // M_PluLinkID of the first Mas_Stock_Barcode row with this extra barcode.
    virtual std::optional<std::string> ExtraBarcodeLink(const std::string& barcode) = 0;
    // In the order M_Level, M_OfQty, M_Qty.
    virtual std::vector<PriceRow> PriceRows(const std::string& linkId) = 0;
    // Supplier codes of the item, lowest first.
    virtual std::vector<std::string> SupplierCodes(const std::string& linkId) = 0;
    virtual std::optional<std::string> CodeDescription(CodeTable table, const std::string& code) = 0;
    // S_SN of the item's units with status "F" held by the store.
    virtual std::vector<std::string> FreeSerialNumbers(const std::string& linkId, const std::string& store) = 0;
    virtual std::optional<StoreRow> FindStore(const std::string& code) = 0;
    virtual std::optional<StoreRow> FirstStore() = 0;
};

} // namespace zelkon
