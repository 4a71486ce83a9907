#pragma once

#include "batch/BatchModel.h"
#include "data/StockData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zelkon {

// The stock documents whose labels are printed: the item indexes of the kind list.
enum class DocumentKind { Receiving = 0, Transfer = 1 };

// The documents listed: of one kind, dated from `from` to `to` (days, both included, whatever the
// time of day stored), of the current store: receiving documents by the store that received
// (S_STORE_FROM), transfers by the store the goods go to (S_STORE_TO).
struct DocumentSearch {
    DocumentKind kind = DocumentKind::Receiving;
    DateTime from, to; // only the day counts
    std::string store;
};

// One document header (STK_MLEDGER). Codes come without their trailing blanks; texts are UTF-8.
struct DocumentRow {
    std::string id, refNo, status, storeFrom, storeTo, supplier;
    std::optional<DateTime> date;
    std::string printLabel;  // "T" when its labels are to be printed
    std::string description; // receiving: the supplier's name; transfer: the destination store's
};

// One document line (STK_SLEDGER), with its item's description, attribute and size when the item
// is visible in the stock table (empty otherwise).
struct DocumentLine {
    std::string documentId;
    int seqNo = 0;
    std::string linkId, pluCode;
    std::string description, attribute, size;
    double quantity = 0, labelQty = 0; // null reads as 0
    // The item is in the stock table and not hidden from the print screen; a line without it has
    // nothing a label could show and is never printed.
    bool itemFound = true;
};

// A line held by the print run while a job of it is sent: no other workstation can print or change
// it until the claim ends. Ending without Commit (also by destruction) leaves the line as it was.
// A claim is held for one job only, never across the pacing waits.
class LineClaim {
  public:
    virtual ~LineClaim() = default;
    // The line's label quantity as it stands now; nothing when the line no longer exists.
    virtual std::optional<double> LabelQty() const = 0;
    // Whether the line's document is still marked "T".
    virtual bool Marked() const = 0;
    // What of the line already has its labels since its quantity or its document's mark was last
    // set: serial numbers, and "" for the line as a whole. A claim that only reads sees nothing.
    virtual std::vector<std::string> Printed() const = 0;
    // Records a new label quantity, kept by Commit. A quantity of 0 or less also forgets what was
    // recorded as printed: the line is done.
    virtual void Save(double labelQty) = 0;
    // Records a serial number ("" the whole line) as printed, kept by Commit.
    virtual void Record(const std::string& unit) = 0;
    virtual void Commit() = 0;
};

// What the document dialog reads from the stock database and the two columns it writes. Each
// save is one transaction on the writable stock connection; a failed save changes nothing.
class DocumentData {
  public:
    virtual ~DocumentData() = default;
    // In the order of the kind: by store, date and reference number.
    virtual std::vector<DocumentRow> Documents(const DocumentSearch& search) = 0;
    // In line number order.
    virtual std::vector<DocumentLine> Lines(const std::string& documentId) = 0;
    // The serial numbers recorded on the line, in order.
    virtual std::vector<std::string> SerialNumbers(const DocumentLine& line) = 0;
    // Either save also forgets what was recorded as printed of the document or the line: a mark or
    // quantity set anew asks for labels anew.
    virtual void SavePrintLabel(const std::string& documentId, bool mark) = 0;
    virtual void SaveLabelQty(const std::string& documentId, int seqNo, double labelQty) = 0;
    // Reads the line for printing. `hold`: the line stays locked against other writers until the
    // claim ends, so that what was printed can be written back; without it the claim only reads.
    virtual std::unique_ptr<LineClaim> ClaimLine(const std::string& documentId, int seqNo, bool hold) = 0;
};

// The print screen as a document run drives it: the batch's hand-over and what documents add.
class DocumentTarget : public BatchTarget {
  public:
    // The label's document date ("dd/mm/yyyy") and supplier fields.
    virtual void SetDocumentDate(const std::string& text) = 0;
    virtual void SetSupplier(const std::string& text) = 0;
    virtual void SetInteractiveMode(bool on) = 0;
    virtual void SetDialogDriven(bool on) = 0;
    // The current store: its code selects the documents, its description names the window.
    virtual std::string StoreCode() = 0;
    virtual std::string StoreDescription() = 0;
    // The format set's UN_TICK_PRINT_LABEL and SET_LABEL_QTY_ZERO.
    virtual bool UntickPrintLabel() = 0;
    virtual bool SetLabelQtyZero() = 0;
};

// The kind list's items, in the order of DocumentKind.
inline constexpr const char* DocumentKindCaptions[] = {"Stock Receiving", "Stock Transfer"};

// The dialog's buttons: the search, the six tick operations (a doubled "&" shows one), print and
// close.
inline constexpr const char* DocumentButtonCaptions[] = {"&Search >>",
                                                         "&1. Tick all documents",
                                                         "&2. Un-tick all documents",
                                                         "&3. Tick all details",
                                                         "&4. Un-tick all details",
                                                         "&5. Tick all doc. && details",
                                                         "&6. Un-tick all doc. && details",
                                                         "&Print",
                                                         "&Cancel"};

// One column of the dialog's grids: its title and the field it shows.
struct DocumentColumn {
    const char* title;
    const char* field;
};

// The documents grid of a kind: the receiving panel shows the receiving store and the supplier's
// name, the transfer panel the source store and the destination store's name.
const std::vector<DocumentColumn>& DocumentGridColumns(DocumentKind kind);
// The lines grid (both panels) and the serial numbers grid.
const std::vector<DocumentColumn>& LineGridColumns();
const std::vector<DocumentColumn>& SerialGridColumns();

// The texts the grids show: dates "dd/mm/yyyy", the status through its list ("Post", "Hold",
// "Trash", "Lock"), the mark as "T"/"F" (a tick box), quantities as plain numbers.
std::string DocumentCellText(const DocumentRow& row, int column);
std::string LineCellText(const DocumentLine& line, int column);
// A quantity as the grids show it without a display format: "3", "2.5", "-0.5".
std::string QuantityText(double value);

// A number rounded to the nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5
// gives 4).
double RoundHalfEven(double value);

// The wait after a printed document line, in milliseconds: D x n when the quantity the screen
// holds is more than the columns C, n being L / C rounded half to even; D x m otherwise, m being L
// rounded half to even. L counts the labels printed: a label quantity beyond kMostLabels (what the
// screen holds) counts as kMostLabels. Throws InvalidInteger when the columns are not a whole number.
long long DocumentWaitMilliseconds(double labelQty, int heldQuantity, const std::string& columns, int delayMsec);

// "dd/mm/yyyy".
std::string DocumentDateText(const DateTime& date);

// The document label dialog without its widgets: the kind and dates, the documents of the current
// store with the lines of the current document and the serial numbers of the current line, the
// six tick operations, the grids' edits, and the print run.
class DocumentModel {
  public:
    DocumentModel(DocumentData& data, DocumentTarget& target);

    static constexpr const char* Caption = "Retrieve Document For Label Printing";

    DocumentKind kind = DocumentKind::Receiving;
    DateTime dateFrom, dateTo;
    std::string caption = Caption;
    bool serialGridsShown = true; // collapsed outside serial mode
    // Only the panel of the chosen kind is visible.
    bool ReceivingPanelShown() const { return kind == DocumentKind::Receiving; }
    bool tickButtonsEnabled = true;
    bool running = false;

    std::vector<DocumentRow> documents;
    int currentDocument = -1;
    std::vector<DocumentLine> lines; // of the current document
    int currentLine = -1;
    std::vector<std::string> serialNumbers; // of the current line

    // The dialog is created on `today`: dates from the first of its month to it, receiving, and
    // the print screen driven by the dialog.
    void FormCreate(const DateTime& today);
    // The dialog is shown: the search, the serial grids, the store in the caption.
    void FormShow();
    // The dialog closes: the print screen is its own again.
    void FormClose();

    // Lists the documents of the kind (both panels follow it); the first becomes current.
    void Search();
    void ChangeKind(DocumentKind newKind);
    DocumentSearch CurrentSearch();
    void SelectDocument(int index);
    void SelectLine(int index);

    // "&1." / "&2." (tick or untick every listed document) and "&5." / "&6." (with their lines).
    // A failed save stops the walk; what was saved before it stays.
    void TickDocuments(bool tick, bool withDetails);
    // "&3." / "&4.": every line of the current document gets its quantity rounded half to even,
    // or 0.
    void TickDetails(bool tick);
    // The grids' edits, saved at once.
    void SetPrintLabel(int document, bool mark);
    void SetLabelQty(int line, double labelQty);

    // Prints the lines of every marked document through the print screen, pacing the printer, and
    // writes back what the settings ask for. A line's (or a serial number's) write-back follows
    // its delivered job only: a failed print leaves that line and its document as they were. With
    // either setting on, every job is claimed (its line held while it goes out, then recorded as
    // printed), so that workstations printing the same documents at once print each label once
    // between them, and a run after a failure prints only what has no label yet. A line without an
    // item that can be found is skipped and left as it is; the run goes on, and at its end a
    // UserError lists the skipped lines instead of "Print Completed.". An error ends the run after
    // the wait of the label being printed and is thrown on; "Print Completed." only when every
    // document was done. The progress, "# Print : n/total" over the lines that ask for labels, is
    // shown before the first and after each line, and after a document's mark is written back.
    void Print(BatchRunView& view);

    // A marked line the last run left as it was because its item cannot be found.
    struct SkippedLine {
        std::string refNo;
        int seqNo = 0;
        std::string pluCode, linkId;
    };
    std::vector<SkippedLine> skipped;
    // The message naming the skipped lines, one a line.
    std::string SkippedText() const;

  private:
    void LoadLines();
    void LoadSerials();
    void TickLines(const std::string& documentId, bool tick);
    void LineSaved(const std::string& documentId, int seqNo, double labelQty);
    void MarkSaved(const std::string& documentId, bool mark);
    // Prints one line, holding it while each of its jobs is sent.
    void PrintLine(const DocumentRow& document, const DocumentLine& line, BatchRunView& view, bool serial, bool zero,
                   bool untick);
    // The line's labels as one job, or one job per serial number not printed yet.
    void PrintLineJob(const DocumentRow& document, const DocumentLine& line, BatchRunView& view, bool zero,
                      bool untick);
    void PrintLineSerialNumbers(const DocumentRow& document, const DocumentLine& line, BatchRunView& view, bool zero,
                                bool untick);
    // Fills the print screen with the line's item and the document's date and supplier.
    void FillLine(const DocumentRow& document, const DocumentLine& line);

    DocumentData& data_;
    DocumentTarget& target_;
};

} // namespace zelkon
