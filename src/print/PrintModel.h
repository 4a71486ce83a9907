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

// How a fill operation finds its row: locate the key typed in edtPlu, use the row the stock search
// list chose, or refill from the current row after a selector changed.
enum class FindMode { Key, Search, Rg };

// The print screen's controls that its rules move the focus to, or that Enter acts in.
enum class PrintControl { edtPlu, SedtQty, edtWeight, CedtDiscounted, BitBtn1, wwDBDateTimePicker1 };

// What the print rules need from the screen.
class PrintView {
public:
    virtual ~PrintView() = default;
    // A plain box with an OK button.
    virtual void ShowMessage(const std::string& text) = 0;
    virtual void ShowError(const std::string& text) = 0;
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
    enum class PriceSender { rgPrice, CheckBox1, MatchDate, PriceGrid, PrintLevel };
    enum SearchType { PluCode = 0, Barcode = 1, Alu = 2 };
    enum DescType { Description = 0, ShortDescription = 1, OtherDescription = 2 };
    enum ScanType { ScanPluCode = 0, ScanBarcode = 1, ScanAlu = 2, ScanSerialNumber = 3 };
    enum PriceType { UnitPrice = 0, OfferPrice = 1 };

    PrintScreenModel(AppSettings& settings, PrintData& data, PrintView& view);

    // The item controls: item.pluCode is edtPlu, item.unitPrice CedtPrice, item.scanCode edtBar,
    // item.weightUnitPrice CedtWPrice, item.netPrice CedtDiscounted.
    LabelItem item;
    std::string Label1, Label2, Label3, Label13;

    int rgSearch = PluCode;
    int rgDesc = -1; // -1: no selection
    int rgBar = ScanBarcode;
    int rgPrice = -1;
    bool CheckBox1 = false;   // "Active"
    DateTime matchDate;       // wwDBDateTimePicker1
    bool offerControlsEnabled = false;
    std::string printLevel;   // wwDBLookupCombo13
    StoreRow store;           // tblStore's current row
    std::string CurrentStoreCode;
    bool dgPriceVisible = false;

    bool scaleGroupVisible = true; // GroupBox1
    bool cbWeight = false;
    std::string edtWeight = "100.00";
    std::string edtWQty;

    bool DialogDriven = false;
    bool InteractiveMode = true;
    std::string title = "Print"; // the model's print title, without the output suffix
    std::string windowTitle;     // the title as shown: the print title and the output suffix
    // The current model's format, options, pictures and port settings. FormCreate loads the
    // pictures and the format, FormShow the options; the communication settings are loaded by
    // whoever delivers the jobs.
    PrintSession session;

    // What the label format decides on the screen once it has loaded: which captions and controls
    // are shown (by their names on the screen, in a fixed order), whether edtDesc is narrowed to
    // sit beside edtDesc_2, and which choices and item details the user may change.
    std::vector<std::pair<std::string, bool>> fieldControls;
    bool narrowDescription = false;
    bool rgDescEnabled = true, rgBarEnabled = true, rgPriceEnabled = true;
    bool detailsChangeable = true; // the controls of DetailControls() are enabled
    // The item detail controls that DETAILS_CHANGABLE locks; edtPlu, edtSupplier and SedtQty
    // always stay open.
    static const std::vector<std::string>& DetailControls();
    static constexpr int NarrowDescriptionWidth = 153; // pixels

    // tblStock's current item and its price rows (the grid), and the grid's current row.
    std::optional<StockItem> current;
    std::vector<PriceRow> priceRows;
    int priceRow = -1;

    void FormCreate();
    void FormShow();

    // Enter in one of the screen's controls: edtPlu and the offer date move on to the quantity
    // (leaving edtPlu runs the key search, leaving the date reprices), edtWeight takes the weight,
    // CedtDiscounted moves on to "&OK". True when Enter asks for the print action (in SedtQty).
    bool KeyEnter(PrintControl control);

    void edtPluExit();
    void FillItemFields();
    void rgDescFind(FindMode mode);
    void rgBarFind(FindMode mode);
    void rgPriceFind(FindMode mode);
    void OtherFind(FindMode mode);
    void rgSNFind();
    void BlankAll();

    void rgSearchClick(int index);
    void rgDescClick(int index);
    void rgBarClick(int index);
    void rgPriceClick(PriceSender sender);
    // The user selected a row of the price grid / changed the print price level.
    void SelectPriceRow(int row);
    void SetPrintLevel(const std::string& level);

    // The stock search list closed; `linkId` is the chosen row's M_PLULINKID when `modified`.
    void LookupComboDg1CloseUp(bool modified, const std::string& linkId);
    // The store list closed; `code` is the chosen store's M_CODE when `modified`.
    void wwDBLookupComboDlg1CloseUp(bool modified, const std::string& code);

    void cbWeightClick(bool ticked);
    // Enter in edtWeight. Entered again for the same item, the weight replaces the first one.
    void WeightEntry();

    // The print action ("&OK"). Throws SilentAbort for an empty edtPlu (after the focus went
    // there) and lets delivery errors through; clears the screen afterwards in interactive use.
    void BitBtn1Click(const JobDelivery& deliver);

    // The current item's suppliers, lowest code first, read afresh; none without a current item.
    std::vector<SupplierChoice> SupplierList();

    KeyField KeyFieldInUse() const;
    // The output part of the title: " - COM1 9600 N 8 1", " - <queue>" or " - MSCOM...".
    std::string TitleSuffix() const;

private:
    IniFile& FormatSet() { return settings_.CurrentFormatSet; }
    bool LocateKey();  // KEY mode locate of edtPlu; on failure the first item becomes current
    void MoveTo(std::optional<StockItem> item);
    bool PluIsBlank() const;
    void SetDocumentDate();
    void ApplyPriceRule();
    bool LocateLevel();
    void SetLabel1();
    void SetLabel2();
    void SetLabel3();
    void SetPriceType(int index);
    void ApplyFormatSwitches();

    AppSettings& settings_;
    PrintData& data_;
    PrintView& view_;
    std::array<bool, 4> showCodeDescription_{}; // department, category, group, brand
    // What the last weight entry left: CedtPrice, and edtBar before and after the price digits.
    // Each is forgotten when the rules write that control again.
    std::optional<Currency> weighedAmount_;
    std::optional<std::pair<std::string, std::string>> weighedScan_;
};

} // namespace zelkon
