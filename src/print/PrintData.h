#pragma once

#include "data/StockData.h"
#include "engine/Currency.h"

#include <optional>
#include <string>
#include <vector>

namespace zelkon {

// One visible item of the stock table (rows with a negative M_CS_ROW or M_CS_COL are never
// returned). Texts are UTF-8 as the database gives them; null columns the model must tell apart
// are optional.
struct StockItem {
    std::string linkId, pluCode, barcode, alu;
    std::string description, shortDescription, otherDescription;
    std::string department, category, group, brand;
    std::optional<std::string> color, size, stockPack;
    std::optional<DateTime> expire;
};

// One price row of an item (Mas_Stock_Price).
struct PriceRow {
    std::string level;
    std::optional<Currency> price;
    std::optional<Currency> discPrice;
    double ofQty = 0, qty = 0;
    std::optional<std::string> dateActive; // "T" or "F"
    std::optional<DateTime> dateFrom, dateTo;
};

struct StoreRow {
    std::string code, description, otherDescription, shortDescription, defaultPrice;
};

// The column an item is looked up by.
enum class KeyField { PluCode, Barcode, Alu, PluLinkId };
enum class CodeTable { Department, Category, Group, Brand, Supplier };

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
