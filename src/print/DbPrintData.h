#pragma once

#include "print/PrintData.h"

#include <optional>
#include <string>

namespace zelkon::data {
class TdmBarcode;
}

namespace zelkon {

// The print rules' reads over the data module's three connections. Every call is one indexed
// query with bound values, on SQLite and on PostgreSQL alike, and reads no more rows than it
// returns. Fixed-width (CHAR) columns come without their trailing blanks, as the databases
// compare them, so codes such as a price level match whichever way a row was written; other texts
// come as stored. Failures throw data::DataError. The module must outlive this object.
class DbPrintData : public PrintData {
  public:
    explicit DbPrintData(data::TdmBarcode& module);

    std::optional<StockItem> FindItem(KeyField field, const std::string& key) override;
    std::optional<StockItem> FirstItem(KeyField order) override;
    std::optional<std::string> ExtraBarcodeLink(const std::string& barcode) override;
    std::vector<PriceRow> PriceRows(const std::string& linkId) override;
    std::vector<std::string> SupplierCodes(const std::string& linkId) override;
    std::optional<std::string> CodeDescription(CodeTable table, const std::string& code) override;
    std::vector<std::string> FreeSerialNumbers(const std::string& linkId, const std::string& store) override;
    std::optional<StoreRow> FindStore(const std::string& code) override;
    std::optional<StoreRow> FirstStore() override;

    // The listed print price level (Mas_PriceLevel) with this code, as the level list gives it.
    std::optional<std::string> FindPriceLevel(const std::string& code);

  private:
    data::TdmBarcode& module_;
};

} // namespace zelkon
