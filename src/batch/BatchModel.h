#pragma once

#include "data/StockData.h"
#include "engine/Currency.h"
#include "engine/LabelItem.h"
#include "engine/PrintAction.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zelkon {

// How the batch selects its items: by the item's own codes, by its suppliers, or by its codes and
// its shelf. The values are the item indexes of the "Filter By" list.
enum class BatchMode { Linkage = 0, Supplier = 1, Shelf = 2 };

// A code range as typed: an empty bound is the empty string, which every code is at least.
struct CodeRange {
    std::string from, to;
};

// The search criteria of the batch, as the controls hold them (UTF-8). `pluOnly` switches the
// linkage mode to the PLU range; the other modes ignore it.
struct BatchCriteria {
    BatchMode mode = BatchMode::Linkage;
    bool pluOnly = false;
    CodeRange plu, brand, category, group, department, supplier, shelf;
};

// The condition lines of the search (between "Where" and "Order By"), joined by CR LF, each bound
// a quoted literal.
std::string BatchSearchConditions(const BatchCriteria& criteria);
// The whole search statement: the column line, the conditions and the order, joined by CR LF.
std::string BatchSearchStatement(const BatchCriteria& criteria);

// One row of the search statement.
struct BatchItem {
    std::string linkId, pluCode, description, barcode, alu;
};

// The code tables whose last code is a range's default "to" bound.
enum class BatchCodeTable { Brand, Category, Group, Department, Supplier, Shelf };

// What the batch reads from the suite's database, each in one statement or a few, never one per
// found item. Texts are UTF-8.
class BatchData {
  public:
    virtual ~BatchData() = default;
    // The rows of the search statement, in its order.
    virtual std::vector<BatchItem> SearchItems(const BatchCriteria& criteria) = 0;
    // For every item the criteria find that has a price row of `level`: its first row of that
    // level in the order M_OfQty, M_Qty, as the print screen's price grid would locate it.
    virtual std::unordered_map<std::string, PriceRow> LevelPriceRows(const BatchCriteria& criteria,
                                                                     const std::string& level) = 0;
    // The free serial numbers (status "F", every store) of the items, in the order read.
    virtual std::unordered_map<std::string, std::vector<std::string>>
    FreeSerialNumbers(const std::vector<std::string>& linkIds) = 0;
    virtual std::optional<std::string> MaxPluCode() = 0;
    // The highest code of the table; nothing when it is empty.
    virtual std::optional<std::string> LastCode(BatchCodeTable table) = 0;
};

// The print screen's choices that decide a listed price, read when the search runs.
struct BatchPricing {
    int searchType = 0; // 0 PLU code, 1 barcode, 2 ALU: the key the screen would hold
    int priceType = -1; // 0 unit price, 1 offer price, otherwise none
    bool activeOffer = false;
    DateTime matchDate;
    std::string printLevel;
    std::string amountPicture = "#,###,##0";
    Currency shownPrice; // the price the print screen shows before the search
};

// The print screen as the batch run drives it. Texts are UTF-8.
class BatchTarget {
  public:
    virtual ~BatchTarget() = default;
    virtual BatchPricing Pricing() = 0;
    // The code for scanning is the serial number.
    virtual bool SerialNumberScan() = 0;
    // The caption of the selected type of pricing; empty when none is selected.
    virtual std::string PriceCaption() = 0;
    // The label format's NO_COLUMN and DELAY_MSEC.
    virtual std::string Columns() = 0;
    virtual int DelayMsec() = 0;
    // Puts the link id into the key and fills every item field from it (quantity 1).
    virtual void FillItem(const std::string& linkId) = 0;
    // The code the label's barcode carries.
    virtual void SetScanCode(const std::string& code) = 0;
    // The quantity to print, 1 to kMostLabels.
    virtual void SetQuantity(int quantity) = 0;
    // The print action; throws as it does (SilentAbort on an empty key).
    virtual void Print() = 0;
    // The quantity the screen holds now.
    virtual int Quantity() = 0;
};

// The run's pacing and the dialog's part in it.
class BatchRunView {
  public:
    virtual ~BatchRunView() = default;
    // Blocks for `milliseconds` before the next row's job may be sent. May return early once a
    // stop was asked for.
    virtual void Wait(int milliseconds) = 0;
    // The progress text changed; it is shown at once.
    virtual void ShowProgress(const std::string& text) = 0;
    // Asked between rows: the user wants the run to stop.
    virtual bool StopRequested() = 0;
    virtual void ShowInformation(const Message& message) = 0;
};

// One row of the result list.
struct BatchRow {
    std::string caption, description, priceText, remark;
    std::string linkId; // the item's link key (the link list element in normal mode)
    bool ticked = false;
};

// Which criteria controls can be used in a mode.
struct BatchControlState {
    bool pluOnlyEnabled = true, pluOnlyChecked = false, pluOnlyVisible = true;
    bool pluPair = false, codePairs = true, supplierPair = false, shelfVisible = false;
};

// The wait after a printed row, in milliseconds: D x n when the quantity the screen holds is more
// than the columns C, n being Q / C rounded to the nearest whole number with halves to the even
// neighbour; D x Q otherwise. Throws InvalidInteger when the columns are not a whole number.
long long BatchWaitMilliseconds(int printQuantity, int heldQuantity, const std::string& columns, int delayMsec);

// The batch label dialog without its widgets: criteria and modes, the search and its rows, the
// tick operations, the progress texts and the print run.
class BatchModel {
  public:
    BatchModel(BatchData& data, BatchTarget& target);

    BatchCriteria criteria;
    int printQuantity = 1; // 1 to kMostLabels
    BatchControlState controls;
    std::vector<BatchRow> rows;
    int recordCount = 0;
    bool serialMode = false;
    std::vector<std::string> columnCaptions{"Plu Code", "Description", "Unit Price", "Remark"};
    std::string recordText = "# Record : 0";
    std::string printText = "# Print : 0/0";
    bool tickButtonsEnabled = false, printEnabled = false, searchEnabled = true;
    bool running = false;

    // The dialog is created: mode 0 with the controls as designed, serial-number captions.
    void FormCreate();
    // The dialog is shown: the price column's caption and the default "to" bounds.
    void FormShow();
    // The mode or the "Plu Code" box changed.
    void ModeChange();

    // Runs the search. A failure of the search statement leaves everything as it was; a failure
    // while rows are added keeps the rows added so far.
    void Search();

    void TickAll(bool ticked);
    // Unticks every row whose price text, read back through the amount picture that wrote it,
    // is not above 0 (a text that does not read as an amount counts as 0).
    void UntickZeroPrice();
    void TickRows(const std::vector<int>& selected, bool ticked);

    // Prints every ticked row through the print screen, pacing the printer; "Print Completed."
    // at the end unless a stop was asked for. An error or a silent abort of a row ends the run
    // after that row has been counted and its wait done, and is thrown on.
    void PrintTicked(BatchRunView& view);

  private:
    void AfterTick();

    BatchData& data_;
    BatchTarget& target_;
    std::string rowsPicture_; // the amount picture of the rows' price texts
};

} // namespace zelkon
