#pragma once

#include "config/SettingsFiles.h"
#include "data/Dataset.h"

#include <QObject>

namespace zelkon::data {

// The data module of the print screen: the suite's three databases and the datasets the print
// screen, its lookups and the batch, document and serial-number dialogs work on. It lives while
// the print screen is open; Instance() reaches it from those dialogs.
class TdmBarcode : public QObject {
    Q_OBJECT
  public:
    // Connects dbSys, dbApp and dbStk read-only, opens the datasets marked open at creation
    // (details after their masters) and applies the number formats of the settings. Throws
    // DataError (nothing is left open) when a database cannot be reached or a table is missing.
    explicit TdmBarcode(const AppSettings& settings, QObject* parent = nullptr);
    ~TdmBarcode() override;

    // The process-wide reference: the module while it exists, else null.
    static TdmBarcode* Instance();

    // Qt connection names: the logical database names of the datasets.
    static constexpr const char* dbSys = "ZeBarcodeSys";
    static constexpr const char* dbApp = "ZeBarcodeApp";
    static constexpr const char* dbStk = "ZeBarcodeStk";
    // The writable connection to ZelkStk for the two document columns the program writes.
    static constexpr const char* dbStkWrite = "ZeBarcodeStkWrite";

    Dataset* tblStore = nullptr;
    Dataset* tblStock = nullptr;
    Dataset* tblStockPrice = nullptr;
    Dataset* qryStockSupp = nullptr;
    Dataset* qrySupplier = nullptr;
    Dataset* qryStock = nullptr;
    Dataset* tblPriceLevel = nullptr;
    Dataset* tblBrand = nullptr;
    Dataset* tblCategory = nullptr;
    Dataset* tblGroup = nullptr;
    Dataset* tblDepartment = nullptr;
    Dataset* tblSupplier = nullptr;
    Dataset* tblShelf = nullptr;
    Dataset* qqryStock = nullptr;
    Dataset* tblMLReceive = nullptr;
    Dataset* tblSLReceive = nullptr;
    Dataset* tblMLTransfer = nullptr;
    Dataset* tblSLTransfer = nullptr;
    Dataset* tblSLedSN = nullptr;
    Dataset* tblSLedSNT = nullptr;
    Dataset* tblMoveSN = nullptr;
    Dataset* QueryMbarcode = nullptr;
    Dataset* TempQry = nullptr;
    Dataset* TempSNBatch = nullptr;

    // A dataset by its component name (case-insensitive), or null.
    Dataset* dataset(const QString& name) const;
    const std::string& programFolder() const { return folder_; }

    // The statements of the datasets, line by line as stored.
    static QString SqlA(); // tblStore
    static QString SqlB(); // tblStockPrice
    static QString SqlC(); // qryStockSupp
    static QString SqlD(); // qrySupplier
    static QString SqlE(); // qryStock
    static QString SqlF(const QString& table);
    static QString SqlG(); // qqryStock

  private:
    std::string folder_;
    QList<Dataset*> all_;

    Dataset* make(const QString& name, Dataset::Kind kind, const char* connection);
    void build(const AppSettings& settings);
    void closeAll();
};

} // namespace zelkon::data
