#pragma once

#include "config/SettingsFiles.h"
#include "engine/LabelItem.h"
#include "engine/PrintAction.h"
#include "engine/PrintSession.h"
#include "formats/LabelFormat.h"
#include "print/PrintData.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zelkon {

// How a fill operation finds its row: locate the key typed in, use the row the stock search list
// chose, or refill from the current row after a choice changed.
enum class FindMode { Key, Search, Refill };

// The places of the print screen that its rules move the focus to, or that Enter acts in: the
// key, the quantity, the weight, the net price of a weighed item, the print button and the offer
// date.
enum class PrintControl { Key, Quantity, Weight, NetPrice, PrintButton, OfferDate };

// The item fields of the print screen that the label format shows or hides, each with its
// caption. The scan code is the code the label's barcode carries.
enum class ItemField {
    PluText,
    BarcodeText,
    AluText,
    Description,
    Description2,
    OtherDescription,
    ShortDescription,
    UnitPrice,
    Department,
    UnitOfMeasure,
    ExpiryDate,
    Category,
    Group,
    Brand,
    Attribute,
    Size,
    SerialNumber,
    Supplier,
    DocumentDate,
    ScanCode
};

// What the print rules need from the screen.
class PrintView {
  public:
    virtual ~PrintView() = default;
    // A plain box with an OK button.
    virtual void ShowMessage(const Message& message) = 0;
    virtual void ShowError(const Message& message) = 0;
    virtual void SetFocus(PrintControl control) = 0;
    // The serial number dialog over the item's free units; nothing when the user cancels.
    virtual std::optional<std::string> PickSerialNumber(const std::vector<std::string>& units) = 0;
    // The workstation's regional form of a date (and its time when not midnight).
    virtual std::string RegionalDateTimeText(const DateTime& value) = 0;
    virtual DateTime Today() = 0;
    // The workstation's decimal separator, with which the weight is typed.
    virtual char DecimalSeparator() = 0;
    // Makes the named printer queue the process's current printer, or the default printer when
    // the workstation has no queue of that name.
    virtual void MakeCurrentPrinter(const std::string& /*queue*/) {}
};

// One supplier of the current item as the supplier list shows it; the description is empty for a
// code without a row in the supplier table. Texts are UTF-8.
struct SupplierChoice {
    std::string code, description;
};

// The print screen without its widgets: the item fields, the selectors and their settings, the
// store and price level, the type of pricing, the scale input and the print action. Item texts
// are Windows-1252 bytes, as they go into the label.
class PrintScreenModel {
  public:
    // What asks for the price again: the type of pricing, the "Active" choice, the offer date, the
    // price row chosen in the grid, the print price level.
    enum class PriceChange { PriceType, ActiveOffer, OfferDate, PriceRow, PriceLevel };
    enum SearchType { PluCode = 0, Barcode = 1, Alu = 2 };
    enum DescType { Description = 0, ShortDescription = 1, OtherDescription = 2 };
    enum ScanType { ScanPluCode = 0, ScanBarcode = 1, ScanAlu = 2, ScanSerialNumber = 3 };
    enum PriceType { UnitPrice = 0, OfferPrice = 1 };

    PrintScreenModel(AppSettings& settings, PrintData& data, PrintView& view);

    // What the item fields hold: item.pluCode is the key typed in, item.unitPrice the price,
    // item.scanCode the code for scanning, item.weightUnitPrice the price per unit of weight and
    // item.netPrice the weighed price.
    LabelItem item;
    // The captions that follow the choices: the key's search type, the code for scanning, the
    // description type and the type of pricing.
    std::string searchCaption, scanCaption, descriptionCaption, priceCaption;

    int searchType = PluCode;
    int descriptionType = -1; // -1: no selection
    int scanType = ScanBarcode;
    int priceType = -1;
    bool activeOffer = false;          // "Active": offers flagged active
    DateTime matchDate;                // the offer date
    bool offerControlsEnabled = false; // "Active" and the offer date can be changed
    std::string printLevel;            // the print price level
    StoreRow store;                    // the current store
    std::string CurrentStoreCode;
    bool priceGridShown = false;

    bool scaleInputShown = true;        // the scale input of a model WITH_SCALE
    bool weighing = false;              // the item is weighed: the weight is asked for
    std::string weightEntry = "100.00"; // the weight as typed (with its prefix), then as taken
    std::string weighedQuantity;        // the weight taken by the last entry

    bool DialogDriven = false;
    bool InteractiveMode = true;
    // Set by the document run, which writes back what was printed: a job the print queue refused
    // then ends the print action instead of passing for printed.
    bool RefusedJobEndsAction = false;
    std::string title = "Print"; // the model's print title, without the output suffix
    std::string windowTitle;     // the title as shown: the print title and the output suffix
    // The current model's format, options, pictures and port settings. FormCreate loads the
    // pictures and the format, FormShow the options; the communication settings are loaded by
    // whoever delivers the jobs.
    PrintSession session;

    // What the label format decides on the screen once it has loaded: whether each item field is
    // shown (every field once, in a fixed order), whether the first description is narrowed to
    // sit beside the second, and which choices and item details the user may change.
    std::vector<std::pair<ItemField, bool>> shownFields;
    bool narrowDescription = false;
    bool descriptionTypeChangeable = true, scanTypeChangeable = true, priceTypeChangeable = true;
    bool detailsChangeable = true; // the fields of LockableFields() can be changed
    // The item fields that DETAILS_CHANGABLE locks; the key, the supplier and the quantity always
    // stay open.
    static const std::vector<ItemField>& LockableFields();

    // The current item and its price rows (the grid), and the grid's current row.
    std::optional<StockItem> current;
    std::vector<PriceRow> priceRows;
    int priceRow = -1;

    void FormCreate();
    void FormShow();

    // Enter in one of the screen's places: the key and the offer date move on to the quantity
    // (leaving the key runs the key search, leaving the date reprices), the weight is taken, the
    // net price moves on to "&OK". True when Enter asks for the print action (in the quantity).
    bool Enter(PrintControl control);

    // The key was left: an extra barcode becomes its item's main barcode, an unknown key is wiped
    // when only existing items may be printed, and the item fields are filled from the key.
    void SearchKey();
    // Fills every item field from the key (a link id when dialog driven); the quantity becomes 1.
    void FillItem();
    void FillDescription(FindMode mode);
    void FillScanCode(FindMode mode);
    void FillPrice(FindMode mode);
    void FillDetails(FindMode mode);
    // The price that the screen shows for an item after a list (the batch search) has put the
    // item's `keyText` into the key and moved the stock table to the item: the print level's
    // first row priced by the current choices, 0 without such a row; a blank key leaves the
    // price as it was. Returns the price.
    Currency SearchPrice(const std::string& linkId, const std::string& keyText);
    void ChooseSerialNumber();
    void ClearItem();

    void ChooseSearchType(int index);
    void ChooseDescriptionType(int index);
    void ChooseScanType(int index);
    void Reprice(PriceChange change);
    // The user selected a row of the price grid / changed the print price level.
    void ChoosePriceRow(int row);
    void ChoosePriceLevel(const std::string& level);

    // The stock search list closed: `linkId` is the chosen item's M_PLULINKID, nothing when the
    // list was cancelled.
    void ChooseItem(const std::optional<std::string>& linkId);
    // The store list closed: `code` is the chosen store's M_CODE, nothing when cancelled.
    void ChooseStore(const std::optional<std::string>& code);

    void SetWeighing(bool on);
    // Takes the weight entry. Entered again for the same item, the weight replaces the first one.
    void EnterWeight();

    // The item as the print action takes it (weighing and weight from the scale input, the
    // quantity adjusted for single rows of a two-column label) and the job Print sends for it.
    // The model itself is left as it is: the preview shows this without printing.
    struct PreparedLabel {
        LabelItem item;
        LabelJob job;
    };
    PreparedLabel PreparedJob() const;

    // The print action ("&OK"). Throws SilentAbort for an empty key (after the focus went there)
    // and lets delivery errors through; clears the screen afterwards in interactive use.
    void Print(const JobDelivery& deliver);

    // The current item's suppliers, lowest code first, read afresh; none without a current item.
    std::vector<SupplierChoice> SupplierList();

    KeyField KeyFieldInUse() const;
    // The output part of the title: " - COM1 9600 N 8 1", " - <queue>" or " - MSCOM...".
    std::string TitleSuffix() const;

  private:
    IniFile& FormatSet() { return settings_.CurrentFormatSet; }
    bool LocateKey(); // KEY mode locate of the key; on failure the first item becomes current
    void MoveTo(std::optional<StockItem> item);
    bool PluIsBlank() const;
    void SetDocumentDate();
    void ApplyPriceRule();
    bool LocateLevel();
    void SetSearchCaption();
    void SetScanCaption();
    void SetDescriptionCaption();
    void SetPriceType(int index);
    void ApplyFormatSwitches();

    AppSettings& settings_;
    PrintData& data_;
    PrintView& view_;
    std::array<bool, 4> showCodeDescription_{}; // department, category, group, brand
    // What the last weight entry left: the price, and the scan code before and after the price
    // digits. Each is forgotten when the rules write that field again.
    std::optional<Currency> weighedAmount_;
    std::optional<std::pair<std::string, std::string>> weighedScan_;
};

} // namespace zelkon
