/*
 * Builds and owns the print screen's datasets over three read-only connections, plus a writable
 * connection opened only when first needed. The constructor opens the connections and lets build()
 * create every dataset, recording each in all_ in creation order. It then opens a fixed subset and
 * only after that publishes itself as the process-wide instance. Detail datasets follow their
 * masters through setMaster, and the document ledgers write one column each through the lazily
 * opened writer. closeAll undoes all of this in reverse creation order and serves both the
 * constructor's failure path and the destructor.
 */
#include "data/dm_Barcode.h"

namespace zelkon::data {

namespace {

// Set as the constructor's last step and reset only by the destructor of the object it points to.
TdmBarcode* g_instance = nullptr;

// Joins the lines with newlines, each read as UTF-8; {"Select", "M_Code"} becomes
// "Select\nM_Code".
QString Lines(std::initializer_list<const char*> lines) {
    QStringList out;
    for (const char* l : lines)
        out << QString::fromUtf8(l);
    return out.join('\n');
}

// Sets the title of each listed field when one is given; a null title keeps the field's current
// title. The hidden flag is written for every listed field, so with the default false this also
// un-hides them.
void Titles(Dataset* d, std::initializer_list<std::pair<const char*, const char*>> titles, bool hidden = false) {
    for (const auto& [field, title] : titles) {
        FieldSetup& s = d->fieldSetup(field);
        if (title)
            s.title = QString::fromUtf8(title);
        s.hidden = hidden;
    }
}

void Hidden(Dataset* d, std::initializer_list<const char*> fields) {
    for (const char* f : fields)
        d->fieldSetup(f).hidden = true;
}

} // namespace

QString TdmBarcode::SqlA() {
    return Lines(
        {"Select", "M_Code, M_Desc, M_ODesc, M_ShortDesc, M_DefaultPrice", "From", "Mas_Store", "Order By", "M_Code"});
}
QString TdmBarcode::SqlB() {
    return Lines({"Select",
                  "M_Level, M_Price, M_DiscPrice, M_OfQty, M_Qty, M_PluLinkID, M_DateActive,M_DateFrom, M_DateTo",
                  "From", "Mas_Stock_Price", "Where", "M_PluLinkID=:M_PluLinkID", "Order By",
                  "M_PluLinkID, M_Level, M_OfQty, M_Qty"});
}
QString TdmBarcode::SqlC() {
    return Lines({"Select", "M_Supplier, M_PluLinkID", "From", "Mas_Stock_Supp", "Where", "M_PluLinkID=:M_PluLinkID",
                  "Order By", "M_Supplier"});
}
QString TdmBarcode::SqlD() { return Lines({"Select", "M_Code, M_Desc", "From Mas_Supplier", "Order By", "M_Code"}); }
QString TdmBarcode::SqlE() {
    // Uses the same visibility condition as VisibleItems and tblStock's filter, so hidden items
    // show in neither the search list nor the stock table.
    return Lines({"Select", "M_BARCODE, M_DESC, M_ODESC, M_COLOR,  M_SIZE,",
                  "M_PLUCODE, M_ALU, M_SHORTDESC, M_STOCKPACK, M_EXPIRE,",
                  "M_GROUP, M_DEPARTMENT, M_CATEGORY, M_BRAND,", "M_PLULINKID, M_LINKCODE, M_CS_ROW, M_CS_COL", "From",
                  "Mas_Stock", "Where", "M_CS_ROW>=0 and M_CS_COL>=0"});
}
// The code tables share one three-column statement, and `table` is pasted into the text as it is
// given.
QString TdmBarcode::SqlF(const QString& table) {
    return "Select\nM_Code, M_Desc, M_ODesc\nFrom\n" + table + "\nOrder By\nM_Code";
}
QString TdmBarcode::SqlG() {
    return Lines({"Select", "M_Plucode, M_Desc, M_ODesc,", "M_Color, M_Size", "From", "Mas_Stock"});
}

// Null before the first successful construction and again after that module is destroyed.
TdmBarcode* TdmBarcode::Instance() { return g_instance; }

// Each dataset is parented to the module and appended to all_, whose creation order closeAll
// reverses so that details close before their masters.
Dataset* TdmBarcode::make(const QString& name, Dataset::Kind kind, const char* connection) {
    auto* d = new Dataset(name, kind, connection, this);
    all_.append(d);
    return d;
}

// Linear search ignoring case; when names differ only in case, the first created wins.
Dataset* TdmBarcode::dataset(const QString& name) const {
    for (Dataset* d : all_)
        if (d->name().compare(name, Qt::CaseInsensitive) == 0)
            return d;
    return nullptr;
}

TdmBarcode::TdmBarcode(const AppSettings& settings, QObject* parent)
    : QObject(parent), folder_(settings.ProgramFolder) {
    setObjectName("dmBarcode");
    // A throw from any connection, from build or from an open leaves part of the work done; the
    // catch closes and deletes all of it before rethrowing, so Instance() never sees this object.
    try {
        OpenConnection(folder_, Alias::Sys, dbSys, Access::ReadOnly);
        OpenConnection(folder_, Alias::App, dbApp, Access::ReadOnly);
        OpenConnection(folder_, Alias::Stk, dbStk, Access::ReadOnly);
        build(settings);
        // Only these eleven datasets are opened here and the rest stay closed. tblStock comes
        // before tblStockPrice, qryStockSupp and tblMoveSN, which follow it as their master.
        for (Dataset* d : {tblStore, tblStock, tblStockPrice, qryStockSupp, qrySupplier, qryStock, tblPriceLevel,
                           tblMLReceive, tblSLedSN, tblSLedSNT, tblMoveSN})
            d->open();
    } catch (...) {
        closeAll();
        throw;
    }
    // Published last, so Instance() never returns a module whose construction threw.
    g_instance = this;
}

TdmBarcode::~TdmBarcode() {
    // The check matters because a newer module may have replaced the reference; destroying an
    // older one must not clear it.
    if (g_instance == this)
        g_instance = nullptr;
    closeAll();
}

void TdmBarcode::closeAll() {
    // Details first, so that none re-reads while its master closes.
    for (auto it = all_.rbegin(); it != all_.rend(); ++it)
        (*it)->close();
    // Datasets are deleted only after every one is closed. The list is then emptied so that a
    // later call has nothing to close or delete twice.
    qDeleteAll(all_);
    all_.clear();
    // The writable connection is included because the ledger writers may have opened it after
    // construction.
    for (const char* c : {dbStkWrite, dbStk, dbApp, dbSys})
        CloseConnection(c);
}

void TdmBarcode::build(const AppSettings& settings) {
    using K = Dataset::Kind;
    // The POS amount and quantity pictures from the settings become the display formats of the
    // price grid's amount and quantity columns.
    const QString amount = QString::fromStdString(settings.PosAmountPicture);
    const QString quantity = QString::fromStdString(settings.PosQtyPicture);
    // The writer captures a copy of the folder rather than `this`, and datasets may call it long
    // after build returns.
    const std::string folder = folder_;
    // Opens dbStkWrite read-write on its first call only and afterwards just returns the name, so
    // every ledger and line dataset shares one writable connection.
    auto writer = [folder]() -> QString {
        if (!QSqlDatabase::contains(dbStkWrite))
            OpenConnection(folder, Alias::Stk, dbStkWrite, Access::ReadWrite);
        return dbStkWrite;
    };

    tblStore = make("tblStore", K::Query, dbSys);
    tblStore->setSql(SqlA());
    Titles(tblStore, {{"M_CODE", "Code"}, {"M_DESC", "Description"}, {"M_ODESC", "Other Description"}});
    Hidden(tblStore, {"M_SHORTDESC", "M_DEFAULTPRICE"});

    tblStock = make("tblStock", K::Table, dbApp);
    // Same columns as SqlE, so both views of the stock table carry the same fields; columns hidden
    // below are still selected for lookups and the filter.
    tblStock->setTable("MAS_STOCK", {"M_BARCODE", "M_DESC", "M_ODESC", "M_COLOR", "M_SIZE", "M_PLUCODE", "M_ALU",
                                     "M_SHORTDESC", "M_STOCKPACK", "M_EXPIRE", "M_GROUP", "M_DEPARTMENT", "M_CATEGORY",
                                     "M_BRAND", "M_PLULINKID", "M_LINKCODE", "M_CS_ROW", "M_CS_COL"});
    tblStock->setFilter("M_CS_ROW>=0 and M_CS_COL>=0");
    tblStock->setOrder("M_PLUCODE");
    Titles(tblStock, {{"M_BARCODE", "Barcode"},
                      {"M_DESC", "Description"},
                      {"M_ODESC", "Other Description"},
                      {"M_COLOR", "Attribute"},
                      {"M_SIZE", "Size"},
                      {"M_PLUCODE", "Plu Code"},
                      {"M_ALU", "ALU"}});
    // These fields get titles but are hidden. M_CS_ROW and M_CS_COL keep whatever title they
    // already had.
    Titles(tblStock,
           {{"M_SHORTDESC", "Short Description"},
            {"M_STOCKPACK", "Stock Pack"},
            {"M_EXPIRE", "Expire Date"},
            {"M_GROUP", "Group"},
            {"M_DEPARTMENT", "Department"},
            {"M_CATEGORY", "Category"},
            {"M_BRAND", "Brand"},
            {"M_PLULINKID", "Plu Link ID"},
            {"M_LINKCODE", "Link Code"},
            {"M_CS_ROW", nullptr},
            {"M_CS_COL", nullptr}},
           true);

    tblStockPrice = make("tblStockPrice", K::Query, dbApp);
    tblStockPrice->setSql(SqlB());
    // Linked to tblStock with no field names. The statement's :M_PluLinkID parameter restricts it
    // to one item's prices, and it is ordered as the price grid expects.
    tblStockPrice->setMaster(tblStock);
    tblStockPrice->setFieldOrder({"M_LEVEL", "M_PRICE", "M_DISCPRICE", "M_OFQTY", "M_QTY", "M_DATEACTIVE", "M_DATEFROM",
                                  "M_DATETO", "M_PLULINKID"});
    Titles(tblStockPrice, {{"M_LEVEL", "Level"},
                           {"M_PRICE", "       Price"},
                           {"M_DISCPRICE", "Offer Price"},
                           {"M_OFQTY", "     Of Qty"},
                           {"M_QTY", "         Qty"},
                           {"M_DATEACTIVE", "Active"},
                           {"M_DATEFROM", "Date From"},
                           {"M_DATETO", "Date To"}});
    Hidden(tblStockPrice, {"M_PLULINKID"});
    tblStockPrice->fieldSetup("M_PRICE").displayFormat = amount;
    tblStockPrice->fieldSetup("M_DISCPRICE").displayFormat = amount;
    tblStockPrice->fieldSetup("M_OFQTY").displayFormat = quantity;
    tblStockPrice->fieldSetup("M_QTY").displayFormat = quantity;
    tblStockPrice->fieldSetup("M_DATEFROM").displayFormat = "dd/MM/yyyy";
    tblStockPrice->fieldSetup("M_DATETO").displayFormat = "dd/MM/yyyy";
    // Shown as a check box over the "T" or "F" the column holds.
    tblStockPrice->fieldSetup("M_DATEACTIVE").checkBox = true;

    // Built before qryStockSupp and tblMLReceive, because both take their SuppDesc lookup from it.
    qrySupplier = make("qrySupplier", K::Query, dbApp);
    qrySupplier->setSql(SqlD());

    qryStockSupp = make("qryStockSupp", K::Query, dbApp);
    qryStockSupp->setSql(SqlC());
    qryStockSupp->setMaster(tblStock);
    // SuppDesc shows the description of the qrySupplier row whose M_CODE equals M_SUPPLIER; the
    // field order refers to it in upper case.
    qryStockSupp->addLookupField("SuppDesc", "M_SUPPLIER", qrySupplier, "M_CODE", "M_DESC", 40, "Description");
    qryStockSupp->setFieldOrder({"M_SUPPLIER", "SUPPDESC", "M_PLULINKID"});
    Titles(qryStockSupp, {{"M_SUPPLIER", "Supplier"}});
    Hidden(qryStockSupp, {"M_PLULINKID"});

    qryStock = make("qryStock", K::Query, dbApp);
    qryStock->setSql(SqlE());
    qryStock->setFieldOrder({"M_PLUCODE", "M_ALU", "M_BARCODE", "M_DESC", "M_ODESC", "M_COLOR", "M_SIZE", "M_BRAND",
                             "M_CATEGORY", "M_GROUP", "M_DEPARTMENT"});
    Titles(qryStock, {{"M_PLUCODE", "Plu Code"},
                      {"M_ALU", "ALU"},
                      {"M_BARCODE", "Barcode"},
                      {"M_DESC", "Description"},
                      {"M_ODESC", "Other Description"},
                      {"M_COLOR", "Attribute"},
                      {"M_SIZE", "Size"},
                      {"M_BRAND", "Brand"},
                      {"M_CATEGORY", "Category"},
                      {"M_GROUP", "Group"},
                      {"M_DEPARTMENT", "Department"}});
    Hidden(qryStock, {"M_SHORTDESC", "M_STOCKPACK", "M_EXPIRE", "M_PLULINKID", "M_LINKCODE", "M_CS_ROW", "M_CS_COL"});

    // Each code table gets the same statement shape and the same three titled columns, with only
    // the table name changing.
    auto codeTable = [&](const char* name, const char* table) {
        Dataset* d = make(name, K::Query, dbApp);
        d->setSql(SqlF(table));
        Titles(d, {{"M_CODE", "Code"}, {"M_DESC", "Description"}, {"M_ODESC", "Other Description"}});
        return d;
    };
    tblPriceLevel = codeTable("tblPriceLevel", "Mas_PriceLevel");
    tblBrand = codeTable("tblBrand", "Mas_Brand");
    tblCategory = codeTable("tblCategory", "Mas_Category");
    tblGroup = codeTable("tblGroup", "Mas_Group");
    tblDepartment = codeTable("tblDepartment", "Mas_Department");
    tblSupplier = codeTable("tblSupplier", "Mas_Supplier");
    tblShelf = codeTable("tblShelf", "Mas_Shelf");

    qqryStock = make("qqryStock", K::Query, dbApp);
    qqryStock->setSql(SqlG());
    Titles(qqryStock, {{"M_PLUCODE", "Plu Code"},
                       {"M_DESC", "Description"},
                       {"M_ODESC", "Other Description"},
                       {"M_COLOR", "Attribute"},
                       {"M_SIZE", "Size"}});

    // Maps the one-letter S_STATUS codes of the ledgers to the words shown in the grid.
    const QList<QPair<QString, QString>> statusList{{"P", "Post"}, {"H", "Hold"}, {"T", "Trash"}, {"L", "Lock"}};
    // Each ledger is STK_MLEDGER filtered to one document kind, with S_PRINTLABEL as its only
    // writable field, written through the shared writer connection. `document` is placed between
    // quotes as it is given.
    auto ledger = [&](const char* name, const char* document, const char* order) {
        Dataset* d = make(name, K::Table, dbStk);
        d->setTable("STK_MLEDGER");
        d->setFilter(QString("S_Document='%1'").arg(document));
        d->setOrder(order);
        d->setWritable({"S_PRINTLABEL"}, writer);
        d->fieldSetup("S_PRINTLABEL").checkBox = true;
        d->fieldSetup("S_STATUS").valueList = statusList;
        return d;
    };
    // Receipts are document "R", ordered by source store, date and reference. Transfers below are
    // "O" and are ordered by destination store instead.
    tblMLReceive = ledger("tblMLReceive", "R", "S_STORE_FROM;S_DATE;S_REFNO");
    tblMLReceive->addLookupField("SuppDesc", "S_SUPPLIER", qrySupplier, "M_CODE", "M_DESC", 40, "Description");
    tblMLReceive->setFieldOrder({"S_DATE", "S_REFNO", "S_STATUS", "S_STORE_FROM", "SUPPDESC", "S_PRINTLABEL",
                                 "S_SUPPLIER", "S_ID", "S_DOCUMENT"});
    Titles(tblMLReceive, {{"S_DATE", "Doc.Date"},
                          {"S_REFNO", "Ref.No."},
                          {"S_STATUS", "Status"},
                          {"S_STORE_FROM", "Store"},
                          {"S_PRINTLABEL", "Print Label"}});
    // Hidden; S_SUPPLIER gets a title, and the other three keep their existing titles.
    Titles(tblMLReceive,
           {{"S_SUPPLIER", "Supplier"}, {"S_ID", nullptr}, {"S_DOCUMENT", nullptr}, {"S_STORE_TO", nullptr}}, true);

    tblMLTransfer = ledger("tblMLTransfer", "O", "S_STORE_To;S_DATE;S_REFNO");
    // Looks up the destination store's description in tblStore, which therefore has to be built
    // earlier.
    tblMLTransfer->addLookupField("StoreToDesc", "S_STORE_TO", tblStore, "M_CODE", "M_DESC", 40, "Description");
    tblMLTransfer->setFieldOrder({"S_DATE", "S_REFNO", "S_STATUS", "S_STORE_FROM", "STORETODESC", "S_PRINTLABEL",
                                  "S_STORE_TO", "S_ID", "S_DOCUMENT"});
    Titles(tblMLTransfer, {{"S_DATE", "Doc.Date"},
                           {"S_REFNO", "Ref.No."},
                           {"S_STATUS", "Status"},
                           {"S_STORE_FROM", "Trf.From"},
                           {"S_PRINTLABEL", "Print Label"}});
    Hidden(tblMLTransfer, {"S_STORE_TO", "S_ID", "S_DOCUMENT", "S_SUPPLIER"});

    // Each line dataset holds the STK_SLEDGER rows of its master's current document, matched on
    // S_ID, and S_LABELQTY is its only writable field. The five lookups into tblStock by link id
    // supply description, attribute, size, barcode and ALU; the last two have no title and an
    // extra flag set.
    auto lines = [&](const char* name, Dataset* master) {
        Dataset* d = make(name, K::Table, dbStk);
        d->setTable("STK_SLEDGER");
        d->setOrder("S_ID;S_SEQNO");
        d->setMaster(master, "S_ID");
        d->setWritable({"S_LABELQTY"}, writer);
        d->addLookupField("StkDesc", "S_PLULINKID", tblStock, "M_PLULINKID", "M_DESC", 40, "Description");
        d->addLookupField("StkAttr", "S_PLULINKID", tblStock, "M_PLULINKID", "M_COLOR", 20, "Attribute");
        d->addLookupField("StkSize", "S_PLULINKID", tblStock, "M_PLULINKID", "M_SIZE", 20, "Size");
        d->addLookupField("StkBar", "S_PLULINKID", tblStock, "M_PLULINKID", "M_BARCODE", 40, {}, true);
        d->addLookupField("StkAlu", "S_PLULINKID", tblStock, "M_PLULINKID", "M_ALU", 40, {}, true);
        d->setFieldOrder({"S_PLUCODE", "STKDESC", "STKATTR", "STKSIZE", "S_QTY", "S_LABELQTY", "STKBAR", "STKALU",
                          "S_ID", "S_PLULINKID", "S_SEQNO"});
        Titles(d, {{"S_PLUCODE", "Plu Code"}, {"S_QTY", "   Quantity"}, {"S_LABELQTY", "  Label Qty"}});
        Hidden(d, {"S_ID", "S_PLULINKID", "S_SEQNO"});
        return d;
    };
    tblSLReceive = lines("tblSLReceive", tblMLReceive);
    tblSLTransfer = lines("tblSLTransfer", tblMLTransfer);

    // The same field list is used both as the sort order and as the master link, so the receipt
    // and transfer serial datasets link on their three fields in different orders.
    auto serials = [&](const char* name, Dataset* master, const char* order) {
        Dataset* d = make(name, K::Table, dbStk);
        d->setTable("STK_SLEDGER_SN");
        d->setOrder(order);
        d->setMaster(master, order);
        d->setFieldOrder({"S_SEQNO", "S_SN", "S_ID", "S_PLULINKID"});
        Titles(d, {{"S_SEQNO", "Seq No."}, {"S_SN", "Serial Number"}});
        Hidden(d, {"S_ID", "S_PLULINKID"});
        return d;
    };
    tblSLedSN = serials("tblSLedSN", tblSLReceive, "S_SEQNO;S_ID;S_PLULINKID");
    tblSLedSNT = serials("tblSLedSNT", tblSLTransfer, "S_ID;S_SEQNO;S_PLULINKID");

    tblMoveSN = make("tblMoveSN", K::Table, dbStk);
    tblMoveSN->setTable("STK_MOVEMENT_SN");
    tblMoveSN->setFilter("S_STATUS='F'");
    tblMoveSN->setOrder("S_PLULINKID");
    // Rows with S_STATUS 'F' for the current stock item, matched on S_PLULINKID to tblStock's
    // M_PLULINKID.
    tblMoveSN->setMaster(tblStock, "S_PLULINKID", "M_PLULINKID");
    tblMoveSN->setFieldOrder({"S_SN"});
    Titles(tblMoveSN, {{"S_SN", "Serial Number"}});
    // Hides every column in the table's definition except S_SN, so the grid shows only the serial
    // number whatever columns the table has.
    for (const ColumnDef& c : FindTable("STK_MOVEMENT_SN")->columns)
        if (c.name != "S_SN")
            tblMoveSN->fieldSetup(QString::fromStdString(c.name)).hidden = true;

    // These three get neither a statement nor a table here.
    QueryMbarcode = make("QueryMbarcode", K::Query, dbApp);
    TempQry = make("TempQry", K::Query, dbApp);
    TempSNBatch = make("TempSNBatch", K::Query, dbStk);
}

} // namespace zelkon::data
