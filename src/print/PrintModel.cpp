#include "print/PrintModel.h"

#include "common/CodePage.h"
#include "common/Errors.h"
#include "common/Text.h"
#include "config/PrinterCatalogue.h"
#include "engine/TextHelpers.h"
#include "print/ScaleRules.h"

#include <cstdio>

namespace zelkon {

namespace {

std::string Label(const std::string& utf8) { return Utf8ToWindows1252(utf8); }

// Characters `from` (1-based) to `from + count - 1` of a text, as a text copy does.
std::string Copy(const std::string& text, int from, int count) {
    if (count <= 0 || from < 1 || static_cast<std::size_t>(from) > text.size())
        return {};
    return text.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(count));
}

std::string DayMonthYear(const DateTime& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", d.day % 100, d.month % 100, d.year % 10000);
    return text;
}

} // namespace

PrintScreenModel::PrintScreenModel(AppSettings& settings, PrintData& data, PrintView& view)
    : session(settings), settings_(settings), data_(data), view_(view) {}

void PrintScreenModel::FormCreate() {
    // The start store: DEFAULT_STORE, else the lowest code.
    std::optional<StoreRow> start = data_.FindStore(settings_.DefaultStore);
    if (!start)
        start = data_.FirstStore();
    store = start.value_or(StoreRow{});
    CurrentStoreCode = store.code;
    printLevel = store.defaultPrice;
    item.company = Label(store.shortDescription);
    matchDate = view_.Today();
    session.singleRowForTwoColumns = false;
    session.LoadPictures();
    item.pluCode.clear();
    BlankAll();
    try {
        session.LoadFormat();
        ApplyFormatSwitches();
    } catch (const UserError& e) {
        view_.ShowError(e.what()); // the screen still opens, its fields as designed
    }
    DialogDriven = false;
    InteractiveMode = true;
}

const std::vector<std::string>& PrintScreenModel::DetailControls() {
    static const std::vector<std::string> names = {
        "EdtPluText", "EdtBarText", "EdtAluText", "edtDesc", "edtDesc_2", "edtODesc", "edtSDesc",
        "edtBar",     "edtDept",    "edtPack",    "edtColor", "edtSize",  "edtSNText", "edtExpire",
        "edtDocumentDate", "edtCat", "edtGroup",  "edtBrand", "CedtPrice"};
    return names;
}

// A field that the label format does not switch on hides its caption and control; they are still
// filled by the searches.
void PrintScreenModel::ApplyFormatSwitches() {
    using F = LabelField;
    struct Pair {
        F field;
        const char* caption; // nullptr: the control has no caption of its own
        const char* control;
    };
    static const Pair pairs[] = {
        {F::PluText, "Label24", "EdtPluText"},   {F::BarcodeText, "Label25", "EdtBarText"},
        {F::AluText, "Label26", "EdtAluText"},   {F::Description, "Label3", "edtDesc"},
        {F::Description2, nullptr, "edtDesc_2"}, {F::OtherDescription, "Label21", "edtODesc"},
        {F::ShortDescription, "Label22", "edtSDesc"}, {F::Price, "Label13", "CedtPrice"},
        {F::Department, "Label5", "edtDept"},    {F::UnitOfMeasure, "Label6", "edtPack"},
        {F::Expiry, "Label7", "edtExpire"},      {F::Category, "Label8", "edtCat"},
        {F::Group, "Label9", "edtGroup"},        {F::Brand, "Label10", "edtBrand"},
        {F::Attribute, "Label11", "edtColor"},   {F::Size, "Label12", "edtSize"},
        {F::SerialNumber, "Label28", "edtSNText"}, {F::Supplier, "Label23", "edtSupplier"},
        {F::DocumentDate, "Label29", "edtDocumentDate"},
    };
    fieldControls.clear();
    for (const Pair& p : pairs) {
        if (p.caption)
            fieldControls.emplace_back(p.caption, session.format.Flag(p.field));
        fieldControls.emplace_back(p.control, session.format.Flag(p.field));
    }
    // The scan code is shown while any of the four barcode fields is on.
    const bool barcode = session.format.Flag(F::Ean8) || session.format.Flag(F::Ean13) || session.format.Flag(F::Code39) ||
                         session.format.Flag(F::BarText);
    fieldControls.emplace_back("Label2", barcode);
    fieldControls.emplace_back("edtBar", barcode);
    narrowDescription = session.format.Flag(F::Description2);

    rgDescEnabled = session.format.typeOfDescription;
    rgBarEnabled = session.format.typeOfBarcode;
    rgPriceEnabled = session.format.typeOfPricing;
    detailsChangeable = session.format.detailsChangeable;
}

void PrintScreenModel::FormShow() {
    IniFile& ini = FormatSet();
    const std::string& model = settings_.CurrentModel;
    session.LoadOptions();
    const PrinterModel* row = FindModelByCode(model);
    title = row && !row->printTitle.empty() ? std::string(row->printTitle) : "Print";
    if (ToUpperAscii(ini.ReadString(model, "WITH_SCALE", "")) == "Y") {
        scaleGroupVisible = true;
        cbWeightClick(true);
    } else {
        scaleGroupVisible = false;
    }

    const std::string descType = ini.ReadString("GENERAL", "DESC_TYPE", "");
    rgDesc = descType == "0" || descType == "1" || descType == "2" ? descType[0] - '0' : -1;
    SetLabel3();

    const std::string searchType = ini.ReadString("GENERAL", "SEARCH_TYPE", "");
    rgSearch = searchType == "1" ? Barcode : searchType == "2" ? Alu : PluCode;
    SetLabel1();
    MoveTo(data_.FirstItem(KeyFieldInUse()));

    const std::string barType = ini.ReadString("GENERAL", "BARCODE_TYPE", "");
    if (barType.size() == 1 && barType[0] >= '0' && barType[0] <= '3') {
        rgBar = barType[0] - '0';
        SetLabel2();
    } else {
        rgBar = ScanBarcode;
        Label2 = "(Code For Scanning)";
    }
    const std::string priceType = ini.ReadString("GENERAL", "PRICE_TYPE", "");
    SetPriceType(priceType == "0" ? UnitPrice : priceType == "1" ? OfferPrice : -1);

    const char* codeKeys[] = {"DEPARTMENT_CODE_DESC", "CATEGORY_CODE_DESC", "GROUP_CODE_DESC", "BRAND_CODE_DESC"};
    for (std::size_t i = 0; i < showCodeDescription_.size(); ++i)
        showCodeDescription_[i] = ini.ReadString("GENERAL", codeKeys[i], "0") == "1";
    view_.SetFocus(PrintControl::edtPlu);

    // The output in the title; a named queue becomes the current printer unless the port is used
    // through the printer driver.
    windowTitle = title + TitleSuffix();
    if (!ini.ReadBool(model, "USING_PRINTER_DRIVER", false) && !TrimView(session.printerDriver).empty())
        view_.MakeCurrentPrinter(session.printerDriver);
}

bool PrintScreenModel::KeyEnter(PrintControl control) {
    switch (control) {
    case PrintControl::edtPlu:
        // Moving to the quantity ends the key entry; the search may move the focus on again.
        view_.SetFocus(PrintControl::SedtQty);
        edtPluExit();
        return false;
    case PrintControl::wwDBDateTimePicker1:
        view_.SetFocus(PrintControl::SedtQty);
        rgPriceClick(PriceSender::MatchDate);
        return false;
    case PrintControl::SedtQty:
        return true;
    case PrintControl::edtWeight:
        WeightEntry();
        return false;
    case PrintControl::CedtDiscounted:
        view_.SetFocus(PrintControl::BitBtn1);
        return false;
    case PrintControl::BitBtn1:
        return false;
    }
    return false;
}

std::string PrintScreenModel::TitleSuffix() const {
    const IniFile& ini = settings_.CurrentFormatSet;
    const std::string& model = settings_.CurrentModel;
    std::string port;
    for (const char* key : {"COM_PORT", "BAUD_RATE", "PARITY", "DATA_BITS", "STOP_BITS"})
        port += (port.empty() ? "" : " ") + ToUpperAscii(ini.ReadString(model, key, ""));
    if (ini.ReadBool(model, "USING_PRINTER_DRIVER", false))
        return " - MSCOM" + port;
    if (!TrimView(session.printerDriver).empty())
        return " - " + session.printerDriver;
    return " - COM" + port;
}

// The stock table is kept in the order of the search type's column, also while the batch and
// document dialogs look items up by their link id.
static KeyField SearchTypeField(int searchType) {
    return searchType == PrintScreenModel::Barcode ? KeyField::Barcode
           : searchType == PrintScreenModel::Alu   ? KeyField::Alu
                                                    : KeyField::PluCode;
}

KeyField PrintScreenModel::KeyFieldInUse() const { return DialogDriven ? KeyField::PluLinkId : SearchTypeField(rgSearch); }

void PrintScreenModel::MoveTo(std::optional<StockItem> found) {
    current = std::move(found);
    priceRows = current ? data_.PriceRows(current->linkId) : std::vector<PriceRow>{};
    priceRow = priceRows.empty() ? -1 : 0;
}

bool PrintScreenModel::LocateKey() {
    const KeyField field = KeyFieldInUse();
    std::optional<StockItem> found = data_.FindItem(field, Windows1252ToUtf8(item.pluCode));
    const bool ok = found.has_value();
    // A failed locate leaves the table on its first row, with that item's details.
    MoveTo(ok ? std::move(found) : data_.FirstItem(SearchTypeField(rgSearch)));
    return ok;
}

bool PrintScreenModel::PluIsBlank() const { return TrimBlanks(item.pluCode).empty(); }

void PrintScreenModel::SetDocumentDate() {
    if (!DialogDriven)
        item.documentDate = DayMonthYear(view_.Today());
}

void PrintScreenModel::edtPluExit() {
    if (rgSearch == Barcode && !item.pluCode.empty()) {
        if (auto link = data_.ExtraBarcodeLink(Windows1252ToUtf8(item.pluCode))) {
            if (auto owner = data_.FindItem(KeyField::PluLinkId, *link)) {
                const std::string mainBarcode = Label(owner->barcode);
                if (item.pluCode != mainBarcode) {
                    view_.ShowMessage("Multiple Barcode Found!\n\r" + item.pluCode + " -> " + mainBarcode);
                    item.pluCode = mainBarcode;
                }
            }
        }
    }
    if (FormatSet().ReadBool("GENERAL", "ONLY_EXISTING_PLU", false) && !item.pluCode.empty() &&
        !data_.FindItem(KeyFieldInUse(), Windows1252ToUtf8(item.pluCode))) {
        item.pluCode.clear();
        BlankAll();
        view_.SetFocus(PrintControl::edtPlu);
        return;
    }
    FillItemFields();
    // The fill located the item again after pricing it, which moved the grid to the item's first
    // price row; every later repricing works on the grid's row, so it goes back to the print level.
    LocateLevel();
    if (!item.pluCode.empty())
        view_.SetFocus(cbWeight ? PrintControl::edtWeight : PrintControl::SedtQty);
}

void PrintScreenModel::FillItemFields() {
    rgDescFind(FindMode::Key);
    rgBarFind(FindMode::Key);
    rgPriceFind(FindMode::Key);
    OtherFind(FindMode::Key);
    item.quantity = 1;
    item.quantityText = "1";
}

void PrintScreenModel::rgDescFind(FindMode mode) {
    SetDocumentDate();
    if (mode == FindMode::Key) {
        if (!LocateKey()) {
            item.description.clear();
            item.description2.clear();
            item.otherDescription.clear();
            item.shortDescription.clear();
            return;
        }
    } else if (PluIsBlank() || !current) {
        return;
    }
    if (rgDesc < 0) {
        item.description.clear();
        item.description2.clear();
    } else {
        const std::string source = Label(rgDesc == ShortDescription ? current->shortDescription
                                         : rgDesc == OtherDescription ? current->otherDescription
                                                                      : current->description);
        const int width = rgDesc == ShortDescription ? 20 : 40;
        const int first = session.format.firstDescriptionLength;
        item.description = Copy(source, 1, first);
        item.description2 = Copy(source, first + 1, width - first);
    }
    item.otherDescription = Label(current->otherDescription);
    item.shortDescription = Label(current->shortDescription);
}

void PrintScreenModel::rgBarFind(FindMode mode) {
    SetDocumentDate();
    bool found = true;
    if (mode == FindMode::Key) {
        found = LocateKey();
        if (!found) {
            item.scanCode.clear();
            item.pluText.clear();
            item.barcodeText.clear();
            item.aluText.clear();
            item.serialNumber.clear();
        }
    } else if (PluIsBlank() || !current) {
        return;
    }
    weighedScan_.reset();
    if (found) {
        item.scanCode = rgBar == ScanPluCode ? Label(current->pluCode)
                        : rgBar == ScanBarcode ? Label(current->barcode)
                        : rgBar == ScanAlu     ? Label(current->alu)
                                               : std::string();
        item.pluText = Label(current->pluCode);
        item.barcodeText = Label(current->barcode);
        item.aluText = Label(current->alu);
    }
    if (rgBar == ScanSerialNumber && !TrimBlanks(item.pluText).empty() && InteractiveMode)
        rgSNFind();
}

void PrintScreenModel::rgSNFind() {
    if (DialogDriven || !current)
        return;
    const std::vector<std::string> units = data_.FreeSerialNumbers(current->linkId, CurrentStoreCode);
    if (auto chosen = view_.PickSerialNumber(units)) {
        weighedScan_.reset();
        item.scanCode = Label(*chosen);
        item.serialNumber = item.scanCode;
    }
}

void PrintScreenModel::OtherFind(FindMode mode) {
    if (mode == FindMode::Rg)
        return;
    if (mode == FindMode::Key && !LocateKey()) {
        BlankAll();
        return;
    }
    if (!current)
        return;
    const std::pair<CodeTable, std::string*> codes[] = {
        {CodeTable::Department, &item.department},
        {CodeTable::Category, &item.category},
        {CodeTable::Group, &item.group},
        {CodeTable::Brand, &item.brand},
    };
    const std::string* values[] = {&current->department, &current->category, &current->group, &current->brand};
    for (std::size_t i = 0; i < 4; ++i) {
        std::string shown = *values[i];
        if (showCodeDescription_[i])
            if (auto description = data_.CodeDescription(codes[i].first, *values[i]))
                shown = *description;
        *codes[i].second = Label(shown);
    }
    if (current->color)
        item.attribute = Label(*current->color);
    if (current->size)
        item.size = Label(*current->size);
    if (current->stockPack)
        item.unitOfMeasure = Label(*current->stockPack);
    item.expiryDate = current->expire ? Label(view_.RegionalDateTimeText(*current->expire)) : std::string();
    if (!DialogDriven) {
        const std::vector<std::string> suppliers = data_.SupplierCodes(current->linkId);
        if (!suppliers.empty())
            item.supplier = Label(suppliers.front());
    }
}

std::vector<SupplierChoice> PrintScreenModel::SupplierList() {
    std::vector<SupplierChoice> list;
    if (!current)
        return list;
    for (const std::string& code : data_.SupplierCodes(current->linkId))
        list.push_back({code, data_.CodeDescription(CodeTable::Supplier, code).value_or("")});
    return list;
}

void PrintScreenModel::BlankAll() {
    for (std::string* text :
         {&item.pluText, &item.barcodeText, &item.aluText, &item.serialNumber, &item.description, &item.description2,
          &item.otherDescription, &item.shortDescription, &item.scanCode, &item.department, &item.unitOfMeasure,
          &item.expiryDate, &item.documentDate, &item.category, &item.group, &item.brand, &item.attribute, &item.size,
          &item.supplier})
        text->clear();
    item.unitPrice = {};
    weighedAmount_.reset();
    weighedScan_.reset();
    dgPriceVisible = false;
    item.quantity = 1;
    item.quantityText = "1";
}

// Rule P on the grid's current price row.
void PrintScreenModel::ApplyPriceRule() {
    Currency price{};
    if (priceRow >= 0 && priceRow < static_cast<int>(priceRows.size())) {
        const PriceRow& row = priceRows[static_cast<std::size_t>(priceRow)];
        if (rgPrice == UnitPrice) {
            price = row.price.value_or(Currency{});
        } else if (rgPrice == OfferPrice && row.discPrice) {
            const bool rowActive = row.dateActive && *row.dateActive == "T";
            const DateTime day{matchDate.year, matchDate.month, matchDate.day};
            const long long from = row.dateFrom ? row.dateFrom->Key() : 0;
            const long long to = row.dateTo ? row.dateTo->Key() : 0;
            if (rowActive == CheckBox1 && day.Key() >= from && day.Key() <= to)
                price = *row.discPrice;
        }
    }
    item.unitPrice = price;
    weighedAmount_.reset();
}

// Moves the grid to the first row of the print price level; false when the item has none, and
// then the grid stands on no row, so that a repricing gives 0 instead of another level's price.
bool PrintScreenModel::LocateLevel() {
    for (std::size_t i = 0; i < priceRows.size(); ++i)
        if (priceRows[i].level == printLevel) {
            priceRow = static_cast<int>(i);
            return true;
        }
    priceRow = -1;
    return false;
}

void PrintScreenModel::rgPriceFind(FindMode mode) {
    const bool grid = FormatSet().ReadBool("GENERAL", "PRICING_GRID", true);
    if (mode == FindMode::Rg) {
        if (PluIsBlank())
            return;
        if (grid)
            dgPriceVisible = true;
        ApplyPriceRule();
        return;
    }
    if (mode == FindMode::Key ? !LocateKey() : PluIsBlank()) {
        if (mode == FindMode::Key) {
            dgPriceVisible = false;
            item.unitPrice = {};
            weighedAmount_.reset();
        }
        return;
    }
    if (!LocateLevel()) {
        dgPriceVisible = false;
        item.unitPrice = {};
        weighedAmount_.reset();
        return;
    }
    if (grid)
        dgPriceVisible = true;
    ApplyPriceRule();
}

void PrintScreenModel::rgPriceClick(PriceSender sender) {
    if (sender == PriceSender::PrintLevel) {
        if (LocateLevel()) {
            rgPriceFind(FindMode::Rg);
        } else {
            item.unitPrice = {};
            weighedAmount_.reset();
        }
        return;
    }
    SetPriceType(rgPrice);
    FormatSet().WriteString("GENERAL", "PRICE_TYPE",
                            rgPrice == UnitPrice ? "0" : rgPrice == OfferPrice ? "1" : "");
    rgPriceFind(FindMode::Rg);
}

void PrintScreenModel::SetPriceType(int index) {
    rgPrice = index;
    Label13 = index == UnitPrice ? "Unit Price" : index == OfferPrice ? "Offer Price" : "Nil";
    offerControlsEnabled = index == OfferPrice;
}

void PrintScreenModel::SelectPriceRow(int row) {
    if (row < 0 || row >= static_cast<int>(priceRows.size()))
        return;
    priceRow = row;
    rgPriceClick(PriceSender::PriceGrid);
}

void PrintScreenModel::SetPrintLevel(const std::string& level) {
    printLevel = level;
    rgPriceClick(PriceSender::PrintLevel);
}

void PrintScreenModel::SetLabel1() {
    Label1 = rgSearch == Barcode ? "Search By Barcode" : rgSearch == Alu ? "Search By Alu" : "Search By Plu Code";
}

void PrintScreenModel::SetLabel2() {
    static const char* const captions[] = {"Plu Code (For Scanning)", "Barcode (For Scanning)", "Alu (For Scanning)",
                                           "Serial Number (For Scanning)"};
    if (rgBar >= 0 && rgBar <= 3)
        Label2 = captions[rgBar];
}

void PrintScreenModel::SetLabel3() {
    static const char* const captions[] = {"Description", "Short Description", "Other Description"};
    Label3 = rgDesc >= 0 && rgDesc <= 2 ? captions[rgDesc] : "Nil";
}

void PrintScreenModel::rgSearchClick(int index) {
    rgSearch = index == Barcode || index == Alu ? index : PluCode;
    SetLabel1();
    FormatSet().WriteString("GENERAL", "SEARCH_TYPE", std::to_string(rgSearch));
}

void PrintScreenModel::rgDescClick(int index) {
    rgDesc = index >= 0 && index <= 2 ? index : -1;
    SetLabel3();
    FormatSet().WriteString("GENERAL", "DESC_TYPE", rgDesc < 0 ? "" : std::to_string(rgDesc));
    rgDescFind(FindMode::Rg);
}

void PrintScreenModel::rgBarClick(int index) {
    rgBar = index >= 0 && index <= 3 ? index : -1;
    SetLabel2();
    if (rgBar >= 0)
        FormatSet().WriteString("GENERAL", "BARCODE_TYPE", std::to_string(rgBar));
    rgBarFind(FindMode::Rg);
}

void PrintScreenModel::LookupComboDg1CloseUp(bool modified, const std::string& linkId) {
    if (!modified) {
        item.pluCode.clear();
        BlankAll();
        view_.SetFocus(PrintControl::edtPlu);
        return;
    }
    if (auto chosen = data_.FindItem(KeyField::PluLinkId, linkId))
        MoveTo(std::move(chosen));
    if (current)
        item.pluCode = Label(rgSearch == Barcode ? current->barcode : rgSearch == Alu ? current->alu : current->pluCode);
    rgDescFind(FindMode::Search);
    rgBarFind(FindMode::Search);
    rgPriceFind(FindMode::Search);
    OtherFind(FindMode::Search);
    if (cbWeight) {
        view_.SetFocus(PrintControl::edtWeight);
    } else {
        item.quantity = 1;
        item.quantityText = "1";
        view_.SetFocus(PrintControl::SedtQty);
    }
}

void PrintScreenModel::wwDBLookupComboDlg1CloseUp(bool modified, const std::string& code) {
    if (modified) {
        if (auto chosen = data_.FindStore(code)) {
            CurrentStoreCode = chosen->code;
            printLevel = chosen->defaultPrice;
        }
    }
    if (auto back = data_.FindStore(CurrentStoreCode)) {
        store = *back;
        item.company = Label(store.shortDescription);
    }
    item.pluCode.clear();
    BlankAll();
    view_.SetFocus(PrintControl::edtPlu);
}

void PrintScreenModel::cbWeightClick(bool ticked) {
    cbWeight = ticked;
    item.scaleMode = ticked;
    item.weight = edtWeight;
    if (ticked)
        view_.SetFocus(PrintControl::edtWeight);
}

void PrintScreenModel::WeightEntry() {
    const std::string& entry = edtWeight;
    const std::string& prefix = session.format.weightPrefix;
    if (entry.compare(0, prefix.size(), prefix) != 0) {
        view_.ShowError("Invalid Input !\r\nWeight input format error define.");
        view_.SetFocus(PrintControl::edtWeight);
        return;
    }
    // Everything that can fail comes before the first change.
    const char separator = view_.DecimalSeparator();
    const int length = StrictSettingToInt(session.format.weightLength, "GENERAL", "WEIGHT_LENGTH", FormatSet().Path());
    const DecimalNumber weight = ReadWeight(Copy(entry, static_cast<int>(prefix.size()) + 1, length), separator);
    const std::string weightText = GeneralNumberText(weight, separator);
    const int digits = PluPriceDigits(settings_.PluPricePrice);

    // Weighing the same item again starts from its unit price and from its scan code as they were
    // before the first weight entry, so that it gives what a first entry would. A price or a scan
    // code refilled or typed over since then is taken as it stands.
    Currency unitPrice = item.unitPrice;
    if (weighedAmount_ && *weighedAmount_ == item.unitPrice)
        unitPrice = item.weightUnitPrice;
    std::string scanCode = item.scanCode;
    if (weighedScan_ && weighedScan_->second == item.scanCode)
        scanCode = weighedScan_->first;
    const WeighedPrice weighed = WeighPrice(unitPrice, weight, session.priceDecimals);

    item.scanCode = scanCode + ScalePriceDigits(weighed.text, digits);
    item.weightUnitPrice = unitPrice;
    item.unitPrice = weighed.amount;
    edtWQty = weightText;
    edtWeight = weightText;
    item.weight = weightText;
    item.netPrice = weighed.amount;
    weighedAmount_ = weighed.amount;
    weighedScan_.emplace(scanCode, item.scanCode);
    view_.SetFocus(PrintControl::CedtDiscounted);
}

void PrintScreenModel::BitBtn1Click(const JobDelivery& deliver) {
    item.scaleMode = cbWeight;
    item.weight = edtWeight;
    bool reset = false;
    try {
        reset = RunPrintAction(item, session.format, session.Options(InteractiveMode), deliver);
    } catch (const SilentAbort&) {
        view_.SetFocus(PrintControl::edtPlu);
        throw;
    }
    if (!reset)
        return;
    edtWeight.clear();
    item.weight.clear();
    item.weightUnitPrice = {};
    item.netPrice = {};
    item.pluCode.clear();
    BlankAll();
    view_.SetFocus(PrintControl::edtPlu);
}

} // namespace zelkon
