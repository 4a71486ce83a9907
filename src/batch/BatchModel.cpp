/*
 * Builds the batch label search as SQL text, works out the printer pacing after each label, and
 * keeps the batch dialog's state without its widgets. FormCreate and then FormShow set the
 * defaults, and ModeChange derives which criteria controls apply. Search fills the rows from
 * BatchData, priced by the target's pricing choices. The tick operations edit those rows, and
 * PrintTicked drives the BatchTarget row by row through a BatchRunView. Search stores the amount
 * picture that UntickZeroPrice later reads the price texts back with.
 */
#include "batch/BatchModel.h"

#include "common/CodePage.h"
#include "common/Errors.h"
#include "common/FirstFailure.h"
#include "common/Text.h"
#include "data/SqlText.h"
#include "engine/TextHelpers.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace zelkon {

namespace {

constexpr const char* kCrLf = "\r\n";

// "M_Brand >= 'A' and M_Brand <= 'Z' and " (the trailing blank belongs to the line).
std::string RangeLine(const char* column, const CodeRange& range) {
    // Both bounds are always written, typed or not; the trailing " and " is closed by whatever
    // line comes next.
    return std::string(column) + " >= " + SqlQuoted(range.from) + " and " + column + " <= " + SqlQuoted(range.to) +
           " and ";
}

constexpr const char* kColumnsLine = "Select M_PluLinkID, M_PluCode, M_Desc, M_Barcode, M_ALU From Mas_Stock Where";
// Always the last condition line, so it ends the chain of trailing "and"s left by the lines before
// it.
constexpr const char* kVisibleLine = "M_CS_ROW >= 0 and M_CS_COL >= 0";
constexpr const char* kOrderLine = "Order By M_PluLinkID";

} // namespace

std::string BatchSearchConditions(const BatchCriteria& c) {
    std::vector<std::string> lines;
    // Shelf mode with pluOnly set still takes the code-range branch, because the PLU branch needs
    // Linkage mode.
    if (c.mode == BatchMode::Supplier) {
        // The supplier subquery spans two lines; its closing parenthesis sits on the second one.
        lines.push_back("M_PluLinkID In (Select Distinct M_PluLinkID From Mas_Stock_Supp Where");
        lines.push_back("M_Supplier >= " + SqlQuoted(c.supplier.from) + " and " +
                        "M_Supplier <= " + SqlQuoted(c.supplier.to) + ") and ");
    } else if (c.mode == BatchMode::Linkage && c.pluOnly) {
        lines.push_back(RangeLine("M_PluCode", c.plu));
    } else {
        lines.push_back(RangeLine("M_Brand", c.brand));
        lines.push_back(RangeLine("M_Category", c.category));
        lines.push_back(RangeLine("M_Group", c.group));
        lines.push_back(RangeLine("M_Department", c.department));
        if (c.mode == BatchMode::Shelf)
            lines.push_back(RangeLine("M_Shelf", c.shelf));
    }
    lines.push_back(kVisibleLine);
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : kCrLf) + line;
    return text;
}

std::string BatchSearchStatement(const BatchCriteria& criteria) {
    return std::string(kColumnsLine) + kCrLf + BatchSearchConditions(criteria) + kCrLf + kOrderLine;
}

long long BatchWaitMilliseconds(int printQuantity, int heldQuantity, const std::string& columns, int delayMsec) {
    // A value that is not a whole number throws here, before any wait is worked out.
    const int c = StrictToInt(columns);
    if (c > 0 && heldQuantity > c) {
        long long n = printQuantity / c;
        const int rest = printQuantity % c;
        // Rounds half to even. With Q 5 and C 2, n is 2 with rest 1, an exact half with n even, so
        // it stays 2. With Q 7 and C 2, n is 3 and odd, so it becomes 4. With Q 5 and C 4, rest 1
        // is under half, so n stays 1.
        if (2 * rest > c || (2 * rest == c && n % 2 == 1))
            ++n;
        return static_cast<long long>(delayMsec) * n;
    }
    // The delay is widened before the multiply so D x Q cannot overflow int.
    return static_cast<long long>(delayMsec) * printQuantity;
}

BatchModel::BatchModel(BatchData& data, BatchTarget& target) : data_(data), target_(target) {}

void BatchModel::FormCreate() {
    criteria.mode = BatchMode::Linkage;
    criteria.pluOnly = false;
    controls = BatchControlState{};
    recordCount = 0;
    // Only in serial mode are the first three captions replaced; "Remark" always stays.
    serialMode = target_.SerialNumberScan();
    if (serialMode) {
        columnCaptions[0] = "Serial Number";
        columnCaptions[1] = "Plu Code / Description";
        columnCaptions[2] = "Unit Price";
    }
}

void BatchModel::FormShow() {
    // Without a selected type of pricing the column keeps its own caption.
    const std::string caption = target_.PriceCaption();
    // FormShow runs after FormCreate, so a selected pricing caption overrides the serial "Unit
    // Price" too.
    if (!caption.empty())
        columnCaptions[2] = caption;
    if (auto max = data_.MaxPluCode())
        criteria.plu.to = *max;
    const std::pair<BatchCodeTable, CodeRange*> tables[] = {
        {BatchCodeTable::Brand, &criteria.brand},       {BatchCodeTable::Category, &criteria.category},
        {BatchCodeTable::Group, &criteria.group},       {BatchCodeTable::Department, &criteria.department},
        {BatchCodeTable::Supplier, &criteria.supplier}, {BatchCodeTable::Shelf, &criteria.shelf}};
    // Only "to" bounds are set; an empty table leaves its bound as it was.
    for (const auto& [table, range] : tables)
        if (auto last = data_.LastCode(table))
            range->to = *last;
}

void BatchModel::ModeChange() {
    // Starts from the default state each time, so any flag a branch does not set takes its default
    // (e.g. shelfVisible false outside Shelf mode).
    BatchControlState s;
    if (criteria.mode == BatchMode::Supplier) {
        criteria.pluOnly = false;
        s.supplierPair = true;
        s.codePairs = false;
        s.pluOnlyEnabled = false;
        s.pluPair = false;
    } else if (criteria.mode == BatchMode::Shelf) {
        // The shelf search is by the code ranges whatever the box says, so the box is not offered.
        criteria.pluOnly = false;
        s.pluOnlyEnabled = false;
        s.pluOnlyVisible = false;
        s.codePairs = true;
    } else {
        s.pluOnlyEnabled = true;
        s.pluPair = criteria.pluOnly;
        s.codePairs = !criteria.pluOnly;
    }
    // Read after the Supplier and Shelf branches have cleared pluOnly, so the box shows unticked
    // there.
    s.pluOnlyChecked = criteria.pluOnly;
    s.shelfVisible = criteria.mode == BatchMode::Shelf;
    controls = s;
}

void BatchModel::Search() {
    // Runs before rows are cleared, so a failing search statement leaves the previous list in
    // place.
    const std::vector<BatchItem> found = data_.SearchItems(criteria);
    const BatchPricing pricing = target_.Pricing();
    const bool serial = target_.SerialNumberScan();
    serialMode = serial;

    // The count of found items; in serial mode rows holds one row per free serial number, so the
    // two can differ.
    recordCount = static_cast<int>(found.size());
    rows.clear();
    const std::unordered_map<std::string, PriceRow> levelRows = data_.LevelPriceRows(criteria, pricing.printLevel);
    std::unordered_map<std::string, std::vector<std::string>> units;
    if (serial) {
        std::vector<std::string> links;
        links.reserve(found.size());
        for (const BatchItem& item : found)
            links.push_back(item.linkId);
        units = data_.FreeSerialNumbers(links);
    }
    rowsPicture_ = pricing.amountPicture;
    const AmountFormatter format(rowsPicture_);
    // Starts from the screen's shown price. An item with a key but no row of the print level gets
    // a zero price; an item with a blank key keeps the price before it.
    Currency price = pricing.shownPrice;
    rows.reserve(found.size());
    for (const BatchItem& item : found) {
        // The screen prices the item from the key it would hold; with a blank key the price it
        // shows stays the previous one.
        const std::string& key = pricing.searchType == 1   ? item.barcode
                                 : pricing.searchType == 2 ? item.alu
                                                           : item.pluCode;
        if (!TrimBlanks(key).empty()) {
            const auto row = levelRows.find(item.linkId);
            price = row == levelRows.end()
                        ? Currency{}
                        : PriceOfRow(row->second, pricing.priceType, pricing.activeOffer, pricing.matchDate);
        }
        const std::string priceText = format(price);
        if (!serial) {
            rows.push_back({item.pluCode, item.description, priceText, {}, item.linkId, false});
            continue;
        }
        const auto itemUnits = units.find(item.linkId);
        // In serial mode an item with no free serial number adds no row.
        if (itemUnits == units.end())
            continue;
        for (const std::string& sn : itemUnits->second)
            rows.push_back({sn, item.description, priceText, item.linkId, item.linkId, false});
    }
    recordText = "# Record : " + std::to_string(rows.size());
    printText = "# Print : 0/0"; // a new list has printed nothing yet
    // Enabled from the item count, not from the row count.
    tickButtonsEnabled = printEnabled = recordCount != 0;
}

// Tick operations rewrite the record text from recordCount, not from the row count.
void BatchModel::AfterTick() { recordText = "# Record : " + std::to_string(recordCount); }

void BatchModel::TickAll(bool ticked) {
    for (BatchRow& row : rows)
        row.ticked = ticked;
    AfterTick();
}

void BatchModel::UntickZeroPrice() {
    const AmountFormatter format(rowsPicture_);
    for (BatchRow& row : rows)
        if (format.Read(row.priceText).value_or(Currency{}) <= Currency{})
            row.ticked = false;
    AfterTick();
}

void BatchModel::TickRows(const std::vector<int>& selected, bool ticked) {
    // Out-of-range indexes are skipped and duplicates are harmless.
    for (int i : selected)
        if (i >= 0 && i < static_cast<int>(rows.size()))
            rows[static_cast<std::size_t>(i)].ticked = ticked;
    AfterTick();
}

void BatchModel::PrintTicked(BatchRunView& view) {
    searchEnabled = false;
    tickButtonsEnabled = false;
    running = true;
    // The destructor re-enables the controls on every exit, including a thrown failure;
    // printEnabled is never touched.
    struct Restore {
        BatchModel& m;
        ~Restore() {
            m.searchEnabled = true;
            m.tickButtonsEnabled = true;
            m.running = false;
        }
    } restore{*this};

    const auto total = std::count_if(rows.begin(), rows.end(), [](const BatchRow& r) { return r.ticked; });
    long long printed = 0;
    const auto progress = [&] {
        printText = "# Print : " + std::to_string(printed) + "/" + std::to_string(total);
        view.ShowProgress(printText);
    };
    progress();
    // In normal mode at most recordCount rows are visited; in serial mode every row is.
    const std::size_t visited = serialMode ? rows.size() : std::min(rows.size(), static_cast<std::size_t>(recordCount));
    const int quantity = printQuantity;
    bool stopped = false;
    for (std::size_t i = 0; i < visited; ++i) {
        if (!rows[i].ticked)
            continue;
        // The stop is checked only before a ticked row, so a stop during the last row's wait is
        // caught after the loop.
        if (view.StopRequested()) {
            stopped = true;
            break;
        }
        const BatchRow row = rows[i]; // the list may be repainted while the row prints
        FirstFailure failure;
        failure.Run([&] {
            target_.FillItem(row.linkId);
            if (serialMode)
                target_.SetScanCode(row.caption);
            target_.SetQuantity(quantity);
            target_.Print();
        });
        ++printed;
        progress();
        failure.Run([&] {
            // Pacing uses the quantity the screen holds after the print, against the requested
            // quantity.
            const long long wait =
                BatchWaitMilliseconds(quantity, target_.Quantity(), target_.Columns(), target_.DelayMsec());
            if (wait > 0)
                view.Wait(static_cast<int>(std::min<long long>(wait, 0x7fffffff)));
        });
        failure.Rethrow();
    }
    // Also silent when the stop came during the final wait.
    if (!stopped && !view.StopRequested())
        view.ShowInformation(QT_TRANSLATE_NOOP("Messages", "Print Completed."));
}

} // namespace zelkon
