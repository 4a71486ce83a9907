#pragma once

#include "batch/DocumentModel.h"

#include <memory>
#include <string>
#include <vector>

namespace zelkon::data {
class TdmBarcode;
}

namespace zelkon {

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
