#pragma once

#include "batch/BatchModel.h"
#include "batch/DocumentModel.h"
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

// The batch's reads over the same connections: the search statement as built, the print level's
// price rows of every found item in one statement, and the free serial numbers of many items a
// few hundred at a time.
class DbBatchData : public BatchData {
  public:
    std::vector<BatchItem> SearchItems(const BatchCriteria& criteria) override;
    std::unordered_map<std::string, PriceRow> LevelPriceRows(const BatchCriteria& criteria,
                                                             const std::string& level) override;
    std::unordered_map<std::string, std::vector<std::string>>
    FreeSerialNumbers(const std::vector<std::string>& linkIds) override;
    std::optional<std::string> MaxPluCode() override;
    std::optional<std::string> LastCode(BatchCodeTable table) override;
};

// The document dialog's reads over the data module's stock connection (names and descriptions
// from the other two), and its writes of S_PRINTLABEL and S_LABELQTY over the writable stock
// connection, each save one transaction that also forgets what LBL_PRINTED recorded of the
// document or line. A line claimed with `hold` is locked for the claim's length: FOR UPDATE on
// PostgreSQL, an immediate transaction on SQLite; it reads the quantity, the document's mark and
// the line's records, and writes the quantity and new records. Failures throw data::DataError.
// The module must outlive this object.
class DbDocumentData : public DocumentData {
  public:
    explicit DbDocumentData(data::TdmBarcode& module);

    std::vector<DocumentRow> Documents(const DocumentSearch& search) override;
    std::vector<DocumentLine> Lines(const std::string& documentId) override;
    std::vector<std::string> SerialNumbers(const DocumentLine& line) override;
    void SavePrintLabel(const std::string& documentId, bool mark) override;
    void SaveLabelQty(const std::string& documentId, int seqNo, double labelQty) override;
    std::unique_ptr<LineClaim> ClaimLine(const std::string& documentId, int seqNo, bool hold) override;

  private:
    data::TdmBarcode& module_;
};

} // namespace zelkon
