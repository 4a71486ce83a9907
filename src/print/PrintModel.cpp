/*
 * Holds the state of the label print screen and the rules behind its controls: the store, the
 * current stock item, its price rows with a grid cursor, and the item fields that go on the label.
 * Reads go through PrintData and display through PrintView. FormCreate and then FormShow set the
 * screen up from the settings and from the format set's GENERAL and model sections. Entering a key
 * runs SearchKey, which fills the description, scan code, price and details in turn. The Choose
 * methods save the chosen type back to the format set and refill, and EnterWeight and Print derive
 * the weighed price and the print job from the filled item.
 */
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

// Item text is kept in Windows-1252, the label's code page. Database text is converted here, and
// keys are converted back with Windows1252ToUtf8 before each lookup.
std::string Label(const std::string& utf8) { return Utf8ToWindows1252(utf8); }

// Characters `from` (1-based) to `from + count - 1` of a text, as a text copy does.
std::string Copy(const std::string& text, int from, int count) {
    // A start outside the text or a count of zero or less gives an empty text. substr clamps a
    // count that runs past the end, so Copy("ABCDE", 4, 10) gives "DE".
    if (count <= 0 || from < 1 || static_cast<std::size_t>(from) > text.size())
        return {};
    return text.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(count));
}

// The modulo keeps each field within its printed width, so the 16-byte buffer always fits. Day 5
// and month 3 give "05/03/" followed by the four-digit year.
std::string DayMonthYear(const DateTime& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", d.day % 100, d.month % 100, d.year % 10000);
    return text;
}

} // namespace

// The model keeps references to the settings, data and view, so all three must outlive it. The
// session is built from the same settings.
PrintScreenModel::PrintScreenModel(AppSettings& settings, PrintData& data, PrintView& view)
    : session(settings), settings_(settings), data_(data), view_(view) {}

void PrintScreenModel::FormCreate() {
    // The start store: DEFAULT_STORE, else the lowest code.
    std::optional<StoreRow> start = data_.FindStore(settings_.DefaultStore);
    if (!start)
        start = data_.FirstStore();
    // When neither store is found, a default StoreRow supplies the code and the print level.
    store = start.value_or(StoreRow{});
    CurrentStoreCode = store.code;
    printLevel = store.defaultPrice;
    item.company = Label(store.shortDescription);
    matchDate = view_.Today();
    session.singleRowForTwoColumns = false;
    session.LoadPictures();
    item.pluCode.clear();
    // ClearItem leaves pluCode alone, hence the clear just before it.
    ClearItem();
    // Only a UserError from loading the format is caught and shown; any other exception leaves
    // FormCreate unfinished.
    try {
        session.LoadFormat();
        ApplyFormatSwitches();
    } catch (const UserError& e) {
        view_.ShowError(e.GetMessage()); // the screen still opens, its fields as designed
    }
    // Said at once as well as at every print action, which refuses such a format.
    if (session.format.unusable)
        view_.ShowError(*session.format.unusable);
    // DialogDriven makes lookups use link ids and skips the document date and supplier reads.
    // InteractiveMode allows the serial-number picker and the reset after printing.
    DialogDriven = false;
    InteractiveMode = true;
}

const std::vector<ItemField>& PrintScreenModel::LockableFields() {
    using I = ItemField;
    // Built once, at the first call. Supplier is not among the lockable fields.
    static const std::vector<ItemField> fields = {
        I::PluText,          I::BarcodeText, I::AluText,      I::Description,   I::Description2, I::OtherDescription,
        I::ShortDescription, I::ScanCode,    I::Department,   I::UnitOfMeasure, I::Attribute,    I::Size,
        I::SerialNumber,     I::ExpiryDate,  I::DocumentDate, I::Category,      I::Group,        I::Brand,
        I::UnitPrice};
    return fields;
}

// A field that the label format does not switch on is hidden with its caption; it is still
// filled by the searches.
void PrintScreenModel::ApplyFormatSwitches() {
    using F = LabelField;
    using I = ItemField;
    static const std::pair<I, F> switches[] = {
        {I::PluText, F::PluText},
        {I::BarcodeText, F::BarcodeText},
        {I::AluText, F::AluText},
        {I::Description, F::Description},
        {I::Description2, F::Description2},
        {I::OtherDescription, F::OtherDescription},
        {I::ShortDescription, F::ShortDescription},
        {I::UnitPrice, F::Price},
        {I::Department, F::Department},
        {I::UnitOfMeasure, F::UnitOfMeasure},
        {I::ExpiryDate, F::Expiry},
        {I::Category, F::Category},
        {I::Group, F::Group},
        {I::Brand, F::Brand},
        {I::Attribute, F::Attribute},
        {I::Size, F::Size},
        {I::SerialNumber, F::SerialNumber},
        {I::Supplier, F::Supplier},
        {I::DocumentDate, F::DocumentDate},
    };
    const LabelFormat& format = session.format;
    // Rebuilt at each call: one entry for each of the 19 switches plus the scan code, 20 entries
    // in all.
    shownFields.clear();
    for (const auto& [field, flag] : switches)
        shownFields.emplace_back(field, format.Flag(flag));
    // The scan code is shown while any of the four barcode fields is on.
    const bool barcode =
        format.Flag(F::Ean8) || format.Flag(F::Ean13) || format.Flag(F::Code39) || format.Flag(F::BarText);
    shownFields.emplace_back(I::ScanCode, barcode);
    narrowDescription = session.format.Flag(F::Description2);

    // The format decides which of the type selectors the user may change.
    descriptionTypeChangeable = session.format.typeOfDescription;
    scanTypeChangeable = session.format.typeOfBarcode;
    priceTypeChangeable = session.format.typeOfPricing;
    detailsChangeable = session.format.detailsChangeable;
}

void PrintScreenModel::FormShow() {
    IniFile& ini = FormatSet();
    const std::string& model = settings_.CurrentModel;
    session.LoadOptions();
    const PrinterModel* row = FindModelByCode(model);
    title = row && !row->printTitle.empty() ? std::string(row->printTitle) : "Print";
    // The value is upper-cased before comparing, so "y" also turns weighing on.
    if (ToUpperAscii(ini.ReadString(model, "WITH_SCALE", "")) == "Y") {
        scaleInputShown = true;
        SetWeighing(true);
    } else {
        scaleInputShown = false;
    }

    const std::string descType = ini.ReadString("GENERAL", "DESC_TYPE", "");
    // Only "0", "1" or "2" are taken. Anything else, blank included, gives -1, and FillDescription
    // then clears both description fields.
    descriptionType = descType == "0" || descType == "1" || descType == "2" ? descType[0] - '0' : -1;
    SetDescriptionCaption();

    const std::string searchKey = ini.ReadString("GENERAL", "SEARCH_TYPE", "");
    // "1" selects barcode and "2" ALU; any other value selects PLU code.
    searchType = searchKey == "1" ? Barcode : searchKey == "2" ? Alu : PluCode;
    SetSearchCaption();
    // The table starts on the first item in the key order, with that item's price rows loaded.
    MoveTo(data_.FirstItem(KeyFieldInUse()));

    const std::string barType = ini.ReadString("GENERAL", "BARCODE_TYPE", "");
    // Only a single digit from 0 to 3 is taken; any other value falls back to barcode scanning
    // with a fixed caption.
    if (barType.size() == 1 && barType[0] >= '0' && barType[0] <= '3') {
        scanType = barType[0] - '0';
        SetScanCaption();
    } else {
        scanType = ScanBarcode;
        scanCaption = "(Code For Scanning)";
    }
    const std::string priceKey = ini.ReadString("GENERAL", "PRICE_TYPE", "");
    // Any value other than "0" or "1" gives -1, which SetPriceType captions "Nil".
    SetPriceType(priceKey == "0" ? UnitPrice : priceKey == "1" ? OfferPrice : -1);

    // Same order as the codes in FillDetails: department, category, group, brand. Only "1" shows
    // the description, and a missing key counts as "0".
    const char* codeKeys[] = {"DEPARTMENT_CODE_DESC", "CATEGORY_CODE_DESC", "GROUP_CODE_DESC", "BRAND_CODE_DESC"};
    for (std::size_t i = 0; i < showCodeDescription_.size(); ++i)
        showCodeDescription_[i] = ini.ReadString("GENERAL", codeKeys[i], "0") == "1";
    view_.SetFocus(PrintControl::Key);

    // The output in the title; a named queue becomes the current printer unless the port is used
    // through the printer driver.
    windowTitle = title + TitleSuffix();
    if (!ini.ReadBool(model, "USING_PRINTER_DRIVER", false) && !TrimView(session.printerDriver).empty())
        view_.MakeCurrentPrinter(session.printerDriver);
}

// Only the quantity control returns true. Each of the others handles Enter here and returns false.
bool PrintScreenModel::Enter(PrintControl control) {
    switch (control) {
    case PrintControl::Key:
        // Moving to the quantity ends the key entry; the search may move the focus on again.
        view_.SetFocus(PrintControl::Quantity);
        SearchKey();
        return false;
    case PrintControl::OfferDate:
        view_.SetFocus(PrintControl::Quantity);
        Reprice(PriceChange::OfferDate);
        return false;
    case PrintControl::Quantity:
        return true;
    case PrintControl::Weight:
        EnterWeight();
        return false;
    case PrintControl::NetPrice:
        view_.SetFocus(PrintControl::PrintButton);
        return false;
    case PrintControl::PrintButton:
        return false;
    }
    return false;
}

// Joins the five port settings upper-cased, separated by blanks. For example, "1", "9600", "N",
// "8" and "1" give " - COM1 9600 N 8 1". The driver flag gives " - MSCOM" with the port, and a
// named printer driver gives its own name.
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

// While DialogDriven, lookups use link ids; otherwise they use the search type's column.
KeyField PrintScreenModel::KeyFieldInUse() const {
    return DialogDriven ? KeyField::PluLinkId : SearchTypeField(searchType);
}

// Loads the found item's price rows. The grid stands on the first row, or on none (-1) when there
// is no item or no row.
void PrintScreenModel::MoveTo(std::optional<StockItem> found) {
    current = std::move(found);
    priceRows = current ? data_.PriceRows(current->linkId) : std::vector<PriceRow>{};
    priceRow = priceRows.empty() ? -1 : 0;
}

// Returns whether the key matched. On a miss the table still moves, to the first item in search
// order.
bool PrintScreenModel::LocateKey() {
    const KeyField field = KeyFieldInUse();
    std::optional<StockItem> found = data_.FindItem(field, Windows1252ToUtf8(item.pluCode));
    const bool ok = found.has_value();
    // A failed locate leaves the table on its first row, with that item's details.
    MoveTo(ok ? std::move(found) : data_.FirstItem(SearchTypeField(searchType)));
    return ok;
}

// A key made only of blanks counts as blank.
bool PrintScreenModel::PluIsBlank() const { return TrimBlanks(item.pluCode).empty(); }

void PrintScreenModel::SetDocumentDate() {
    if (!DialogDriven)
        item.documentDate = DayMonthYear(view_.Today());
}

// Under barcode search, an extra barcode from Mas_Stock_Barcode is replaced by its owner's main
// barcode, with a message, before the fills locate the key.
void PrintScreenModel::SearchKey() {
    if (searchType == Barcode && !item.pluCode.empty()) {
        if (auto link = data_.ExtraBarcodeLink(Windows1252ToUtf8(item.pluCode))) {
            if (auto owner = data_.FindItem(KeyField::PluLinkId, *link)) {
                const std::string mainBarcode = Label(owner->barcode);
                if (item.pluCode != mainBarcode) {
                    view_.ShowMessage(Message(QT_TRANSLATE_NOOP("Messages", "Multiple Barcode Found!\n\r%1 -> %2"),
                                              {item.pluCode, mainBarcode}));
                    item.pluCode = mainBarcode;
                }
            }
        }
    }
    // With ONLY_EXISTING_PLU set, an unknown key is rejected: the entry is cleared and the focus
    // returns to the key without filling anything.
    if (FormatSet().ReadBool("GENERAL", "ONLY_EXISTING_PLU", false) && !item.pluCode.empty() &&
        !data_.FindItem(KeyFieldInUse(), Windows1252ToUtf8(item.pluCode))) {
        item.pluCode.clear();
        ClearItem();
        view_.SetFocus(PrintControl::Key);
        return;
    }
    FillItem();
    // The fill located the item again after pricing it, which moved the grid to the item's first
    // price row; every later repricing works on the grid's row, so it goes back to the print level.
    LocateLevel();
    if (!item.pluCode.empty())
        view_.SetFocus(weighing ? PrintControl::Weight : PrintControl::Quantity);
}

// In Key mode each fill locates the key again itself. The quantity is reset to 1 afterwards.
void PrintScreenModel::FillItem() {
    FillDescription(FindMode::Key);
    FillScanCode(FindMode::Key);
    FillPrice(FindMode::Key);
    FillDetails(FindMode::Key);
    item.quantity = 1;
    item.quantityText = "1";
}

void PrintScreenModel::FillDescription(FindMode mode) {
    SetDocumentDate();
    // Key mode locates and clears the four description fields on a miss. Other modes need a
    // current item and a non-blank key.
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
    if (descriptionType < 0) {
        item.description.clear();
        item.description2.clear();
    } else {
        const std::string source = Label(descriptionType == ShortDescription   ? current->shortDescription
                                         : descriptionType == OtherDescription ? current->otherDescription
                                                                               : current->description);
        // Splits the source at the format's first-description length. With width 40 and a first
        // length of 25, description takes characters 1 to 25 and description2 takes 26 to 40. A
        // short description has width 20.
        const int width = descriptionType == ShortDescription ? 20 : 40;
        const int first = session.format.firstDescriptionLength;
        item.description = Copy(source, 1, first);
        item.description2 = Copy(source, first + 1, width - first);
    }
    // These two are filled whatever the description type.
    item.otherDescription = Label(current->otherDescription);
    item.shortDescription = Label(current->shortDescription);
}

void PrintScreenModel::FillScanCode(FindMode mode) {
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
    // The scan code is refilled, so a weighed scan code is forgotten and the next weighing starts
    // from the new code.
    weighedScan_.reset();
    if (found) {
        // The serial-number type gives an empty scan code until a unit is picked.
        item.scanCode = scanType == ScanPluCode   ? Label(current->pluCode)
                        : scanType == ScanBarcode ? Label(current->barcode)
                        : scanType == ScanAlu     ? Label(current->alu)
                                                  : std::string();
        item.pluText = Label(current->pluCode);
        item.barcodeText = Label(current->barcode);
        item.aluText = Label(current->alu);
    }
    // The picker opens only in interactive mode and only when the item has a PLU text.
    if (scanType == ScanSerialNumber && !TrimBlanks(item.pluText).empty() && InteractiveMode)
        ChooseSerialNumber();
}

// Offers the free serial numbers of the current item in the current store. A cancelled pick leaves
// the scan code as it was.
void PrintScreenModel::ChooseSerialNumber() {
    if (DialogDriven || !current)
        return;
    const std::vector<std::string> units = data_.FreeSerialNumbers(current->linkId, CurrentStoreCode);
    if (auto chosen = view_.PickSerialNumber(units)) {
        weighedScan_.reset();
        item.scanCode = Label(*chosen);
        item.serialNumber = item.scanCode;
    }
}

void PrintScreenModel::FillDetails(FindMode mode) {
    // Refill leaves the details unchanged, and a miss in Key mode clears the whole item.
    if (mode == FindMode::Refill)
        return;
    if (mode == FindMode::Key && !LocateKey()) {
        ClearItem();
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
    // A code is replaced by its description only when that is switched on and the code has a row;
    // otherwise the raw code is shown.
    for (std::size_t i = 0; i < 4; ++i) {
        std::string shown = *values[i];
        if (showCodeDescription_[i])
            if (auto description = data_.CodeDescription(codes[i].first, *values[i]))
                shown = *description;
        *codes[i].second = Label(shown);
    }
    // Attribute, size and unit of measure keep their previous text when the item has no value.
    if (current->color)
        item.attribute = Label(*current->color);
    if (current->size)
        item.size = Label(*current->size);
    if (current->stockPack)
        item.unitOfMeasure = Label(*current->stockPack);
    item.expiryDate = current->expire ? Label(view_.RegionalDateTimeText(*current->expire)) : std::string();
    // The supplier is read only outside dialog-driven mode and keeps its previous text when the
    // item has no supplier.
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

void PrintScreenModel::ClearItem() {
    // pluCode, company, weight, weight unit price and net price are not cleared here; Print clears
    // the weight and prices itself.
    for (std::string* text : {&item.pluText, &item.barcodeText, &item.aluText, &item.serialNumber, &item.description,
                              &item.description2, &item.otherDescription, &item.shortDescription, &item.scanCode,
                              &item.department, &item.unitOfMeasure, &item.expiryDate, &item.documentDate,
                              &item.category, &item.group, &item.brand, &item.attribute, &item.size, &item.supplier})
        text->clear();
    item.unitPrice = {};
    weighedAmount_.reset();
    weighedScan_.reset();
    priceGridShown = false;
    item.quantity = 1;
    item.quantityText = "1";
}

// Rule P on the grid's current price row.
void PrintScreenModel::ApplyPriceRule() {
    Currency price{};
    // A cursor outside the rows, such as -1 after LocateLevel fails, gives a price of zero.
    // Resetting weighedAmount_ stops EnterWeight from treating the new price as a weighed one.
    if (priceRow >= 0 && priceRow < static_cast<int>(priceRows.size()))
        price = PriceOfRow(priceRows[static_cast<std::size_t>(priceRow)], priceType, activeOffer, matchDate);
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

void PrintScreenModel::FillPrice(FindMode mode) {
    // Refill reprices the current grid row, Key locates the key again, and Search prices the
    // current item.
    const bool grid = FormatSet().ReadBool("GENERAL", "PRICING_GRID", true);
    if (mode == FindMode::Refill) {
        if (PluIsBlank())
            return;
        if (grid)
            priceGridShown = true;
        ApplyPriceRule();
        return;
    }
    // In Search mode a blank key leaves the price as it was; a miss in Key mode clears it.
    if (mode == FindMode::Key ? !LocateKey() : PluIsBlank()) {
        if (mode == FindMode::Key) {
            priceGridShown = false;
            item.unitPrice = {};
            weighedAmount_.reset();
        }
        return;
    }
    // An item without a row at the print level gets no price and a hidden grid.
    if (!LocateLevel()) {
        priceGridShown = false;
        item.unitPrice = {};
        weighedAmount_.reset();
        return;
    }
    if (grid)
        priceGridShown = true;
    ApplyPriceRule();
}

Currency PrintScreenModel::SearchPrice(const std::string& linkId, const std::string& keyText) {
    // An unknown link id keeps the current item. The key text is set before pricing, because
    // FillPrice checks it for blanks.
    if (auto found = data_.FindItem(KeyField::PluLinkId, linkId))
        MoveTo(std::move(found));
    item.pluCode = keyText;
    FillPrice(FindMode::Search);
    return item.unitPrice;
}

void PrintScreenModel::Reprice(PriceChange change) {
    // A level change moves the cursor to that level's first row, and a level the item lacks prices
    // it at 0. Any other change re-applies the price type, saves it to PRICE_TYPE (blank for -1)
    // and reprices.
    if (change == PriceChange::PriceLevel) {
        if (LocateLevel()) {
            FillPrice(FindMode::Refill);
        } else {
            item.unitPrice = {};
            weighedAmount_.reset();
        }
        return;
    }
    SetPriceType(priceType);
    FormatSet().WriteString("GENERAL", "PRICE_TYPE", priceType == UnitPrice ? "0" : priceType == OfferPrice ? "1" : "");
    FillPrice(FindMode::Refill);
}

void PrintScreenModel::SetPriceType(int index) {
    priceType = index;
    priceCaption = index == UnitPrice ? "Unit Price" : index == OfferPrice ? "Offer Price" : "Nil";
    offerControlsEnabled = index == OfferPrice;
}

void PrintScreenModel::ChoosePriceRow(int row) {
    // A row outside the grid is ignored.
    if (row < 0 || row >= static_cast<int>(priceRows.size()))
        return;
    priceRow = row;
    Reprice(PriceChange::PriceRow);
}

void PrintScreenModel::ChoosePriceLevel(const std::string& level) {
    printLevel = level;
    Reprice(PriceChange::PriceLevel);
}

void PrintScreenModel::SetSearchCaption() {
    searchCaption = searchType == Barcode ? "Search By Barcode"
                    : searchType == Alu   ? "Search By Alu"
                                          : "Search By Plu Code";
}

void PrintScreenModel::SetScanCaption() {
    static const char* const captions[] = {"Plu Code (For Scanning)", "Barcode (For Scanning)", "Alu (For Scanning)",
                                           "Serial Number (For Scanning)"};
    if (scanType >= 0 && scanType <= 3)
        scanCaption = captions[scanType];
}

void PrintScreenModel::SetDescriptionCaption() {
    static const char* const captions[] = {"Description", "Short Description", "Other Description"};
    descriptionCaption = descriptionType >= 0 && descriptionType <= 2 ? captions[descriptionType] : "Nil";
}

void PrintScreenModel::ChooseSearchType(int index) {
    // Any index other than barcode or ALU becomes PLU code, and the resulting index is what gets
    // saved.
    searchType = index == Barcode || index == Alu ? index : PluCode;
    SetSearchCaption();
    FormatSet().WriteString("GENERAL", "SEARCH_TYPE", std::to_string(searchType));
}

void PrintScreenModel::ChooseDescriptionType(int index) {
    descriptionType = index >= 0 && index <= 2 ? index : -1;
    SetDescriptionCaption();
    // No description type (-1) is saved as a blank.
    FormatSet().WriteString("GENERAL", "DESC_TYPE", descriptionType < 0 ? "" : std::to_string(descriptionType));
    FillDescription(FindMode::Refill);
}

void PrintScreenModel::ChooseScanType(int index) {
    scanType = index >= 0 && index <= 3 ? index : -1;
    SetScanCaption();
    // An invalid scan type is not saved, so the previous setting stays in the file.
    if (scanType >= 0)
        FormatSet().WriteString("GENERAL", "BARCODE_TYPE", std::to_string(scanType));
    FillScanCode(FindMode::Refill);
}

void PrintScreenModel::ChooseItem(const std::optional<std::string>& linkId) {
    // No link id means nothing was chosen: the entry is cleared and the focus returns to the key.
    if (!linkId) {
        item.pluCode.clear();
        ClearItem();
        view_.SetFocus(PrintControl::Key);
        return;
    }
    if (auto chosen = data_.FindItem(KeyField::PluLinkId, *linkId))
        MoveTo(std::move(chosen));
    // The key text follows the search type, so a later key search finds the same item.
    if (current)
        item.pluCode = Label(searchType == Barcode ? current->barcode
                             : searchType == Alu   ? current->alu
                                                   : current->pluCode);
    FillDescription(FindMode::Search);
    FillScanCode(FindMode::Search);
    FillPrice(FindMode::Search);
    FillDetails(FindMode::Search);
    if (weighing) {
        view_.SetFocus(PrintControl::Weight);
    } else {
        item.quantity = 1;
        item.quantityText = "1";
        view_.SetFocus(PrintControl::Quantity);
    }
}

void PrintScreenModel::ChooseStore(const std::optional<std::string>& code) {
    // A chosen store that is found changes the code and print level. The row is then read again by
    // CurrentStoreCode, and if that read fails the previous row stays.
    if (code) {
        if (auto chosen = data_.FindStore(*code)) {
            CurrentStoreCode = chosen->code;
            printLevel = chosen->defaultPrice;
        }
    }
    if (auto back = data_.FindStore(CurrentStoreCode)) {
        store = *back;
        item.company = Label(store.shortDescription);
    }
    item.pluCode.clear();
    ClearItem();
    view_.SetFocus(PrintControl::Key);
}

void PrintScreenModel::SetWeighing(bool on) {
    weighing = on;
    item.scaleMode = on;
    // The label's weight takes whatever weight text was last entered.
    item.weight = weightEntry;
    if (on)
        view_.SetFocus(PrintControl::Weight);
}

void PrintScreenModel::EnterWeight() {
    const std::string& entry = weightEntry;
    const std::string& prefix = session.format.weightPrefix;
    // The entry must start with the format's weight prefix, followed by WEIGHT_LENGTH characters
    // of weight. With prefix "W" and length 5, "W01.25" passes "01.25" to ReadWeight.
    if (entry.compare(0, prefix.size(), prefix) != 0) {
        view_.ShowError(QT_TRANSLATE_NOOP("Messages", "Invalid Input !\r\nWeight input format error define."));
        view_.SetFocus(PrintControl::Weight);
        return;
    }
    // Everything that can fail comes before the first change.
    const char separator = view_.DecimalSeparator();
    // Throws when the setting is not a whole number, naming the setting and the format set's file.
    const int length = StrictSettingToInt(session.format.weightLength, "GENERAL", "WEIGHT_LENGTH", FormatSet().Path());
    const DecimalNumber weight = ReadWeight(Copy(entry, static_cast<int>(prefix.size()) + 1, length), separator);
    const std::string weightText = GeneralNumberText(weight, separator);
    const int digits = PluPriceDigits(settings_.PluPricePrice);

    // Weighing the same item again starts from its unit price and from its scan code as they were
    // before the first weight entry, so that it gives what a first entry would. A price or a scan
    // code refilled or typed over since then is taken as it stands.
    Currency unitPrice = item.unitPrice;
    // A unit price still equal to the last weighed amount has not been changed since weighing, so
    // the weighing starts from the unit price saved before it.
    if (weighedAmount_ && *weighedAmount_ == item.unitPrice)
        unitPrice = item.weightUnitPrice;
    std::string scanCode = item.scanCode;
    if (weighedScan_ && weighedScan_->second == item.scanCode)
        scanCode = weighedScan_->first;
    const WeighedPrice weighed = WeighPrice(unitPrice, weight, session.priceDecimals);

    // The weighed price text, cut to the digit count of the PLU price setting, is appended to the
    // unweighed scan code.
    item.scanCode = scanCode + ScalePriceDigits(weighed.text, digits);
    item.weightUnitPrice = unitPrice;
    item.unitPrice = weighed.amount;
    weighedQuantity = weightText;
    weightEntry = weightText;
    item.weight = weightText;
    item.netPrice = weighed.amount;
    weighedAmount_ = weighed.amount;
    // Keeping the scan code from before and after weighing lets the next weighing see whether the
    // code was changed.
    weighedScan_.emplace(scanCode, item.scanCode);
    view_.SetFocus(PrintControl::NetPrice);
}

// Builds the job from a copy of the item with the current scale state, so the screen itself is
// left unchanged.
PrintScreenModel::PreparedLabel PrintScreenModel::PreparedJob() const {
    PreparedLabel prepared{item, {}};
    prepared.item.scaleMode = weighing;
    prepared.item.weight = weightEntry;
    prepared.job = PrepareLabelJob(prepared.item, session.format, session.Options(InteractiveMode));
    return prepared;
}

void PrintScreenModel::Print(const JobDelivery& deliver) {
    item.scaleMode = weighing;
    item.weight = weightEntry;
    try {
        // A SilentAbort returns the focus to the key and is rethrown; any other exception leaves
        // the screen as it is.
        CheckPrintable(item, session.format);
        // The screen keeps the item as printed (its quantity adjusted) while the job goes out.
        PreparedLabel prepared = PreparedJob();
        // The item is replaced before delivery, so the screen keeps the adjusted quantity even if
        // delivery throws.
        item = std::move(prepared.item);
        deliver(prepared.job);
    } catch (const SilentAbort&) {
        view_.SetFocus(PrintControl::Key);
        throw;
    }
    // Only interactive mode clears the weight, prices and entry after printing.
    if (!InteractiveMode)
        return;
    weightEntry.clear();
    item.weight.clear();
    item.weightUnitPrice = {};
    item.netPrice = {};
    item.pluCode.clear();
    ClearItem();
    view_.SetFocus(PrintControl::Key);
}

} // namespace zelkon
