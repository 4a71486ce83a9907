#include "batch/DocumentModel.h"

#include "common/CodePage.h"
#include "common/Errors.h"
#include "common/FirstFailure.h"
#include "common/Text.h"
#include "engine/LabelItem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

namespace zelkon {

namespace {

constexpr const char* kPrintCompleted = QT_TRANSLATE_NOOP("Messages", "Print Completed.");

int WaitArgument(long long milliseconds) {
    return static_cast<int>(std::clamp<long long>(milliseconds, 0, 0x7fffffff));
}

// The quantity the print screen is given for a label quantity: at most what one job asks for.
int ScreenQuantity(double labelQty) {
    return static_cast<int>(std::clamp(RoundHalfEven(labelQty), 0.0, double{kMostLabels}));
}

// Puts the print screen's InteractiveMode back on when a step that turned it off ends.
class InteractiveOff {
  public:
    explicit InteractiveOff(DocumentTarget& target) : target_(target) { target_.SetInteractiveMode(false); }
    ~InteractiveOff() {
        try {
            target_.SetInteractiveMode(true);
        } catch (...) {
        }
    }
    InteractiveOff(const InteractiveOff&) = delete;
    InteractiveOff& operator=(const InteractiveOff&) = delete;

  private:
    DocumentTarget& target_;
};

// Whether the line, as it stands under the claim, still has labels to print: another workstation
// may have printed and cleared or recorded it since it was listed. Its label quantity, or none.
std::optional<double> StandingLabelQty(const LineClaim& claim, bool untick) {
    const std::optional<double> standing = claim.LabelQty();
    if (!standing || !(*standing > 0) || (untick && !claim.Marked()))
        return std::nullopt;
    return standing;
}

} // namespace

double RoundHalfEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5)
        return below + 1;
    if (fraction < 0.5)
        return below;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1;
}

long long DocumentWaitMilliseconds(double labelQty, int heldQuantity, const std::string& columns, int delayMsec) {
    const int c = StrictToInt(columns);
    const double printed = std::min(labelQty, double{kMostLabels});
    const double count = c > 0 && heldQuantity > c ? RoundHalfEven(printed / c) : RoundHalfEven(printed);
    const double wait = static_cast<double>(delayMsec) * count;
    return static_cast<long long>(std::clamp(wait, -9.0e18, 9.0e18));
}

std::string DocumentDateText(const DateTime& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.day % 100, date.month % 100, date.year % 10000);
    return text;
}

const std::vector<DocumentColumn>& DocumentGridColumns(DocumentKind kind) {
    static const std::vector<DocumentColumn> receiving{{"Doc.Date", "S_DATE"},      {"Ref.No.", "S_REFNO"},
                                                       {"Status", "S_STATUS"},      {"Store", "S_STORE_FROM"},
                                                       {"Description", "SuppDesc"}, {"Print Label", "S_PRINTLABEL"}};
    static const std::vector<DocumentColumn> transfer{{"Doc.Date", "S_DATE"},         {"Ref.No.", "S_REFNO"},
                                                      {"Status", "S_STATUS"},         {"Trf.From", "S_STORE_FROM"},
                                                      {"Description", "StoreToDesc"}, {"Print Label", "S_PRINTLABEL"}};
    return kind == DocumentKind::Receiving ? receiving : transfer;
}

const std::vector<DocumentColumn>& LineGridColumns() {
    static const std::vector<DocumentColumn> columns{{"Plu Code", "S_PLUCODE"}, {"Description", "StkDesc"},
                                                     {"Attribute", "StkAttr"},  {"Size", "StkSize"},
                                                     {"   Quantity", "S_QTY"},  {"  Label Qty", "S_LABELQTY"}};
    return columns;
}

const std::vector<DocumentColumn>& SerialGridColumns() {
    static const std::vector<DocumentColumn> columns{{"Seq No.", "S_SEQNO"}, {"Serial Number", "S_SN"}};
    return columns;
}

std::string QuantityText(double value) {
    // As printf's "%.15g" would write it, but always with a point: to_chars ignores the locale.
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15).ptr;
    return std::string(text, end);
}

std::string DocumentCellText(const DocumentRow& row, int column) {
    switch (column) {
    case 0:
        return row.date ? DocumentDateText(*row.date) : std::string{};
    case 1:
        return row.refNo;
    case 2: {
        static const std::pair<const char*, const char*> statuses[] = {
            {"P", "Post"}, {"H", "Hold"}, {"T", "Trash"}, {"L", "Lock"}};
        for (const auto& [code, text] : statuses)
            if (row.status == code)
                return text;
        return row.status;
    }
    case 3:
        return row.storeFrom;
    case 4:
        return row.description;
    case 5:
        return row.printLabel;
    default:
        return {};
    }
}

std::string LineCellText(const DocumentLine& line, int column) {
    switch (column) {
    case 0:
        return line.pluCode;
    case 1:
        return line.description;
    case 2:
        return line.attribute;
    case 3:
        return line.size;
    case 4:
        return QuantityText(line.quantity);
    case 5:
        return QuantityText(line.labelQty);
    default:
        return {};
    }
}

DocumentModel::DocumentModel(DocumentData& data, DocumentTarget& target) : data_(data), target_(target) {}

void DocumentModel::FormCreate(const DateTime& today) {
    dateTo = DateTime{today.year, today.month, today.day};
    dateFrom = DateTime{today.year, today.month, 1};
    kind = DocumentKind::Receiving;
    target_.SetDialogDriven(true);
}

void DocumentModel::FormShow() {
    Search();
    serialGridsShown = target_.SerialNumberScan();
    caption = std::string(Caption) + " [" + target_.StoreDescription() + "]";
}

void DocumentModel::FormClose() { target_.SetDialogDriven(false); }

DocumentSearch DocumentModel::CurrentSearch() { return DocumentSearch{kind, dateFrom, dateTo, target_.StoreCode()}; }

void DocumentModel::Search() {
    std::vector<DocumentRow> found = data_.Documents(CurrentSearch());
    documents = std::move(found);
    currentDocument = documents.empty() ? -1 : 0;
    LoadLines();
}

void DocumentModel::ChangeKind(DocumentKind newKind) {
    kind = newKind;
    Search();
}

void DocumentModel::SelectDocument(int index) {
    if (index < 0 || index >= static_cast<int>(documents.size()))
        return;
    currentDocument = index;
    LoadLines();
}

void DocumentModel::SelectLine(int index) {
    if (index < 0 || index >= static_cast<int>(lines.size()))
        return;
    currentLine = index;
    LoadSerials();
}

void DocumentModel::LoadLines() {
    lines = currentDocument < 0 ? std::vector<DocumentLine>{}
                                : data_.Lines(documents[static_cast<std::size_t>(currentDocument)].id);
    currentLine = lines.empty() ? -1 : 0;
    LoadSerials();
}

void DocumentModel::LoadSerials() {
    serialNumbers = currentLine < 0 ? std::vector<std::string>{}
                                    : data_.SerialNumbers(lines[static_cast<std::size_t>(currentLine)]);
}

void DocumentModel::LineSaved(const std::string& documentId, int seqNo, double labelQty) {
    for (DocumentLine& line : lines)
        if (line.documentId == documentId && line.seqNo == seqNo)
            line.labelQty = labelQty;
}

void DocumentModel::MarkSaved(const std::string& documentId, bool mark) {
    for (DocumentRow& document : documents)
        if (document.id == documentId)
            document.printLabel = mark ? "T" : "F";
}

void DocumentModel::TickLines(const std::string& documentId, bool tick) {
    for (const DocumentLine& line : data_.Lines(documentId)) {
        const double labelQty = tick ? RoundHalfEven(line.quantity) : 0.0;
        data_.SaveLabelQty(documentId, line.seqNo, labelQty);
        LineSaved(documentId, line.seqNo, labelQty);
    }
}

void DocumentModel::TickDocuments(bool tick, bool withDetails) {
    const std::vector<DocumentRow> listed = documents;
    for (const DocumentRow& document : listed) {
        data_.SavePrintLabel(document.id, tick);
        MarkSaved(document.id, tick);
        if (withDetails)
            TickLines(document.id, tick);
    }
}

void DocumentModel::TickDetails(bool tick) {
    if (currentDocument < 0)
        return;
    TickLines(documents[static_cast<std::size_t>(currentDocument)].id, tick);
}

void DocumentModel::SetPrintLabel(int document, bool mark) {
    if (document < 0 || document >= static_cast<int>(documents.size()))
        return;
    const std::string id = documents[static_cast<std::size_t>(document)].id;
    data_.SavePrintLabel(id, mark);
    MarkSaved(id, mark);
}

void DocumentModel::SetLabelQty(int line, double labelQty) {
    if (line < 0 || line >= static_cast<int>(lines.size()))
        return;
    const DocumentLine& l = lines[static_cast<std::size_t>(line)];
    const std::string id = l.documentId;
    const int seqNo = l.seqNo;
    data_.SaveLabelQty(id, seqNo, labelQty);
    LineSaved(id, seqNo, labelQty);
}

void DocumentModel::FillLine(const DocumentRow& document, const DocumentLine& line) {
    const bool receiving = kind == DocumentKind::Receiving;
    if (document.date)
        target_.SetDocumentDate(DocumentDateText(*document.date));
    else
        target_.SetDocumentDate("");
    if (receiving)
        target_.SetSupplier(document.supplier);
    {
        InteractiveOff off(target_);
        target_.FillItem(line.linkId);
    }
    // The item's own supplier may have replaced the document's.
    if (receiving && !document.supplier.empty())
        target_.SetSupplier(document.supplier);
    if (!receiving && !document.storeFrom.empty())
        target_.SetSupplier(document.storeFrom);
}

void DocumentModel::PrintLine(const DocumentRow& document, const DocumentLine& line, BatchRunView& view, bool serial,
                              bool zero, bool untick) {
    if (serial)
        PrintLineSerialNumbers(document, line, view, zero, untick);
    else
        PrintLineJob(document, line, view, zero, untick);
}

void DocumentModel::PrintLineJob(const DocumentRow& document, const DocumentLine& line, BatchRunView& view, bool zero,
                                 bool untick) {
    // Jobs are claimed whenever something is written back; with nothing written back every run
    // prints the line again, so there is nothing to claim.
    const bool hold = zero || untick;
    std::unique_ptr<LineClaim> claim = data_.ClaimLine(document.id, line.seqNo, hold);
    const std::optional<double> standing = StandingLabelQty(*claim, untick);
    if (!standing)
        return;
    for (const std::string& unit : claim->Printed())
        if (unit.empty())
            return;
    const double labelQty = *standing;

    FirstFailure failure;
    const bool printed = failure.Run([&] {
        FillLine(document, line);
        target_.SetQuantity(ScreenQuantity(labelQty));
        target_.Print();
    });
    // The line is written back only once its job went out, and released before the pacing wait so
    // that other workstations are not held for it.
    if (printed && hold)
        failure.Run([&] {
            if (zero)
                claim->Save(0);
            else
                claim->Record("");
            claim->Commit();
            if (zero)
                LineSaved(document.id, line.seqNo, 0);
        });
    claim.reset();
    failure.Run([&] {
        const long long wait =
            DocumentWaitMilliseconds(labelQty, target_.Quantity(), target_.Columns(), target_.DelayMsec());
        if (wait > 0)
            view.Wait(WaitArgument(wait));
    });
    failure.Rethrow();
}

// One label per serial number, the item kept on the screen between them. Each serial number is
// claimed on its own: the line is read again, the first serial number without a label is printed
// and recorded, and the line is let go before the wait. With the quantity counted down, the line
// ends when it reaches 0.
void DocumentModel::PrintLineSerialNumbers(const DocumentRow& document, const DocumentLine& line, BatchRunView& view,
                                           bool zero, bool untick) {
    const bool hold = zero || untick;
    const std::vector<std::string> units = data_.SerialNumbers(line);
    std::vector<std::string> done; // printed by this walk (a claim that only reads records nothing)
    const auto next = [&](const LineClaim& claim) -> const std::string* {
        const std::vector<std::string> printed = claim.Printed();
        for (const std::string& unit : units)
            if (std::find(printed.begin(), printed.end(), unit) == printed.end() &&
                std::find(done.begin(), done.end(), unit) == done.end())
                return &unit;
        return nullptr;
    };
    {
        std::unique_ptr<LineClaim> claim = data_.ClaimLine(document.id, line.seqNo, hold);
        if (!StandingLabelQty(*claim, untick) || !next(*claim))
            return;
    }
    FillLine(document, line);
    target_.SetQuantity(1);
    InteractiveOff off(target_);
    for (;;) {
        std::unique_ptr<LineClaim> claim = data_.ClaimLine(document.id, line.seqNo, hold);
        // Counted down, only 0 ends the line: a quantity that is not a whole number passes it.
        const std::optional<double> standing = claim->LabelQty();
        const bool open = standing && !(zero && *standing == 0) && !(untick && !claim->Marked());
        const std::string* unit = open ? next(*claim) : nullptr;
        if (!unit)
            return;

        FirstFailure failure;
        bool left = true;
        failure.Run([&] {
            target_.SetScanCode(*unit);
            target_.Print();
            done.push_back(*unit);
            if (hold) {
                claim->Record(*unit);
                if (zero)
                    claim->Save(*standing - 1);
                claim->Commit();
                if (zero) {
                    LineSaved(document.id, line.seqNo, *standing - 1);
                    left = *standing - 1 != 0;
                }
            }
        });
        claim.reset();
        failure.Run([&] {
            const int d = target_.DelayMsec();
            if (d > 0)
                view.Wait(d);
        });
        failure.Rethrow();
        if (!left)
            return;
    }
}

std::string DocumentModel::SkippedText() const {
    std::string text = "These marked lines were not printed and were left as they were:";
    for (const SkippedLine& line : skipped) {
        text += "\nDocument " + line.refNo + ", line " + std::to_string(line.seqNo) + ": ";
        if (TrimBlanks(line.linkId).empty())
            text += "the line names no item";
        else
            text += "item " + line.linkId + (line.pluCode.empty() ? "" : " (PLU " + line.pluCode + ")") +
                    " is not found or is hidden";
    }
    return text;
}

void DocumentModel::Print(BatchRunView& view) {
    tickButtonsEnabled = false;
    running = true;
    skipped.clear();
    struct Restore {
        DocumentModel& m;
        ~Restore() {
            m.tickButtonsEnabled = true;
            m.running = false;
        }
    } restore{*this};

    const bool serial = target_.SerialNumberScan();
    const bool zero = target_.SetLabelQtyZero();
    const bool untick = target_.UntickPrintLabel();
    // The marked documents and their lines that ask for labels, read before the first job so that
    // the progress counts them all ("# Print : n/total", a line counted once it is done).
    std::vector<std::pair<DocumentRow, std::vector<DocumentLine>>> marked;
    int total = 0;
    for (const DocumentRow& document : documents) { // the grids may be repainted meanwhile
        if (document.printLabel != "T")
            continue;
        std::vector<DocumentLine> asking;
        for (DocumentLine& line : data_.Lines(document.id))
            if (line.labelQty > 0)
                asking.push_back(std::move(line));
        total += static_cast<int>(asking.size());
        marked.emplace_back(document, std::move(asking));
    }
    int done = 0;
    const auto progress = [&] { view.ShowProgress("# Print : " + std::to_string(done) + "/" + std::to_string(total)); };
    progress();
    try {
        for (const auto& [document, asking] : marked) {
            bool whole = true;
            for (const DocumentLine& line : asking) {
                if (view.StopRequested())
                    return;
                // A label of an item that cannot be found would carry no code, description or
                // price; the line waits, as it is and with its document marked, until its item is
                // there.
                if (TrimBlanks(line.linkId).empty() || !line.itemFound) {
                    skipped.push_back({document.refNo, line.seqNo, line.pluCode, line.linkId});
                    whole = false;
                    ++done;
                    progress();
                    continue;
                }
                // Counted whether or not its labels went out: an error ends the run all the same.
                try {
                    PrintLine(document, line, view, serial, zero, untick);
                } catch (...) {
                    ++done;
                    progress();
                    throw;
                }
                ++done;
                progress();
            }
            const int d = target_.DelayMsec();
            if (d > 0)
                view.Wait(d);
            if (untick && whole) {
                data_.SavePrintLabel(document.id, false);
                MarkSaved(document.id, false);
                progress(); // the mark shown as it is written back
            }
        }
    } catch (...) {
        // The error ends the run; the lines skipped before it are still named.
        if (!skipped.empty())
            view.ShowInformation(SkippedText());
        throw;
    }
    if (view.StopRequested())
        return;
    if (!skipped.empty())
        throw UserError(SkippedText());
    view.ShowInformation(kPrintCompleted);
}

} // namespace zelkon
