// zelkon-label print: one label of a database item, as a user prints it on the print screen.
// zelkon-label batch: the batch label run over code ranges.
// zelkon-label documents: the stock documents' labels, as the document dialog prints them.
#include "tools/Commands.h"

#include "batch/BatchModel.h"
#include "batch/DbBatchData.h"
#include "batch/DbDocumentData.h"
#include "batch/DocumentModel.h"
#include "common/CodePage.h"
#include "common/Errors.h"
#include "common/Messages.h"
#include "common/Text.h"
#include "config/SettingsFiles.h"
#include "data/dm_Barcode.h"
#include "engine/DeliveryDevices.h"
#include "engine/LabelItem.h"
#include "print/DbPrintData.h"
#include "print/PrintModel.h"
#include "print/PrintModelTargets.h"
#include "print/RegionalDates.h"
#include "render/Preflight.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>
#include <chrono>
#include <memory>
#include <ostream>
#include <thread>
#include <utility>

namespace zelkon::tool {

// Qt's SQL drivers are plugins, which need the application object: made here unless one exists.
std::unique_ptr<QCoreApplication> CoreApplication() {
    if (QCoreApplication::instance())
        return nullptr;
    static int argc = 1;
    static char name[] = "zelkon-label";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

namespace {

// The print screen's boxes and dialogs for a process without a screen: every message goes to
// standard error as UTF-8, a "\r\n" or "\n\r" as one line break. The serial number list cannot
// be shown: the serial number comes from --serial and must be one the list would offer.
class ConsoleView : public PrintView, public UserMessages {
  public:
    ConsoleView(std::ostream& err, std::string serialNumber) : err_(err), serialNumber_(std::move(serialNumber)) {}

    // An error box was shown since the last call.
    bool TakeError() { return std::exchange(error_, false); }
    // The store whose free units the serial number must be among.
    std::string store;

    void ShowMessage(const Message& message) override { Write(message.Text()); }
    void ShowError(const Message& message) override {
        error_ = true;
        Write(message.Text());
    }
    void ShowInformation(const Message& message) override { Write(message.Text()); }
    bool Confirm(const Message& message) override {
        Write(message.Text());
        return false;
    }
    void SetFocus(PrintControl) override {}
    std::optional<std::string> PickSerialNumber(const std::vector<std::string>& units) override {
        if (serialNumber_.empty())
            throw UserError(
                "The label's code scan is the serial number: give the unit's serial number with --serial SN");
        if (std::find(units.begin(), units.end(), serialNumber_) == units.end())
            throw UserError("Serial number " + serialNumber_ + " is not a free unit of this item in store " + store);
        return serialNumber_;
    }
    // The same regional forms as the print screen.
    std::string RegionalDateTimeText(const DateTime& value) override { return zelkon::RegionalDateTimeText(value); }
    DateTime Today() override { return LocalToday(); }
    char DecimalSeparator() override { return WorkstationDecimalSeparator(); }

  private:
    void Write(const std::string& bytes) {
        const std::string text = MessageToUtf8(bytes);
        std::string shown;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const bool pairedCr =
                text[i] == '\r' && ((i + 1 < text.size() && text[i + 1] == '\n') || (i > 0 && text[i - 1] == '\n'));
            if (!pairedCr)
                shown += text[i];
        }
        err_ << shown << '\n' << std::flush;
    }
    std::ostream& err_;
    std::string serialNumber_;
    bool error_ = false;
};

// A value on the command line that cannot be read is a wrong command line (status 2).
int QuantityOption(const std::string& text) {
    int value = 0;
    if (!TryToInt(text, value) || value < 1 || value > kMostLabels)
        throw UsageError{"'" + text + "' is not a valid quantity: a whole number from 1 to " +
                         std::to_string(kMostLabels) + " is needed"};
    return value;
}

// DD/MM/YYYY, a date of the calendar.
DateTime DateOption(const std::string& text, const std::string& what = "offer date") {
    int day = 0, month = 0, year = 0;
    const bool form = text.size() == 10 && text[2] == '/' && text[5] == '/' && TryToInt(text.substr(0, 2), day) &&
                      TryToInt(text.substr(3, 2), month) && TryToInt(text.substr(6, 4), year) &&
                      std::all_of(text.begin(), text.end(), [](char c) { return c == '/' || (c >= '0' && c <= '9'); });
    if (!form || !QDate(year, month, day).isValid())
        throw UsageError{"'" + text + "' is not a valid " + what + ": DD/MM/YYYY is needed"};
    return {year, month, day};
}

// What the print screen does when it is created and shown. False when the label format did not
// load (its message is out); a port value that is not accepted is shown and the screen still
// opens.
bool ShowPrintScreen(PrintScreenModel& screen, ConsoleView& view) {
    screen.session.LoadCommunication(view);
    view.TakeError();
    screen.FormCreate();
    if (view.TakeError())
        return false;
    screen.FormShow();
    return true;
}

const char* SearchName(const PrintScreenModel& model) {
    return model.searchType == PrintScreenModel::Barcode ? "Barcode"
           : model.searchType == PrintScreenModel::Alu   ? "Alu"
                                                         : "Plu Code";
}

} // namespace

int Print(CommandContext& ctx) {
    const std::string key = TakeOption(ctx.args, "--key");
    const std::string quantity = TakeOption(ctx.args, "--qty");
    const std::string store = TakeOption(ctx.args, "--store");
    const std::string level = TakeOption(ctx.args, "--level");
    const std::string weight = TakeOption(ctx.args, "--weight");
    const bool active = TakeFlag(ctx.args, "--active");
    const std::string offerDate = TakeOption(ctx.args, "--offer-date");
    const std::string pricing = TakeOption(ctx.args, "--pricing");
    const std::string serialNumber = TakeOption(ctx.args, "--serial");
    const bool dryRun = TakeFlag(ctx.args, "--dry-run");
    const bool check = TakeFlag(ctx.args, "--check");
    RequireNoMoreArgs(ctx.args);
    if (key.empty())
        throw UsageError{"print needs --key TEXT"};
    if (!pricing.empty() && pricing != "unit" && pricing != "offer")
        throw UsageError{"--pricing needs unit or offer"};
    const int labels = quantity.empty() ? 1 : QuantityOption(quantity);
    const std::optional<DateTime> matchDate = offerDate.empty() ? std::nullopt : std::optional(DateOption(offerDate));
    // Without --pricing the format set's PRICE_TYPE decides, which the check below sees.
    if (pricing == "unit" && (active || matchDate))
        throw UsageError{"--active and --offer-date apply to offer prices only: give --pricing offer"};

    AppSettings settings = LoadAppSettings(ctx.folder);
    RequireLabelModel(settings);
    const auto application = CoreApplication();
    ConsoleView view(ctx.err, serialNumber);

    // What the print screen does when it is created and shown.
    data::TdmBarcode module(settings);
    DbPrintData printData(module);
    PrintScreenModel model(settings, printData, view);
    if (!ShowPrintScreen(model, view))
        return 1;

    // The store list and the print price level list offer only what the database has.
    if (!store.empty()) {
        if (!printData.FindStore(store))
            throw UserError("Store not found: " + store);
        model.ChooseStore(store);
    }
    if (!level.empty()) {
        const std::optional<std::string> listed = printData.FindPriceLevel(level);
        if (!listed)
            throw UserError("Price level not found: " + level);
        model.ChoosePriceLevel(*listed);
    }

    view.store = model.CurrentStoreCode;

    // The choices of the "Setting" page, for this print only: unlike the screen, the command
    // leaves PRICE_TYPE in the format set as it is.
    if (!pricing.empty())
        model.priceType = pricing == "offer" ? PrintScreenModel::OfferPrice : PrintScreenModel::UnitPrice;
    if ((active || matchDate) && model.priceType != PrintScreenModel::OfferPrice)
        throw UserError("--active and --offer-date apply to offer prices only: give --pricing offer");
    model.activeOffer = active;
    if (matchDate)
        model.matchDate = *matchDate;
    if (!serialNumber.empty() && model.scanType != PrintScreenModel::ScanSerialNumber)
        throw UserError("--serial needs the code scan Serial Number (BARCODE_TYPE=3 in section GENERAL)");

    // The key typed into the PLU field and the field left. The screen would print the key alone
    // (or nothing, when unknown keys are wiped); a command says that the item is not there. A key
    // that is not valid UTF-8 names no item.
    model.item.pluCode = Utf8ToWindows1252(key);
    model.SearchKey();
    if (!IsValidUtf8(key) || model.item.pluCode.empty() ||
        !printData.FindItem(model.KeyFieldInUse(), Windows1252ToUtf8(model.item.pluCode)))
        throw UserError(std::string("Item not found: ") + SearchName(model) + " \"" + key + "\"");

    model.item.quantity = labels;
    model.item.quantityText = std::to_string(labels);
    if (!weight.empty()) {
        if (!model.weighing)
            throw UserError("Scale input is off for model " + settings.CurrentModel + ": WITH_SCALE is not Y.");
        model.weightEntry = Utf8ToWindows1252(weight);
        model.EnterWeight();
        if (view.TakeError())
            return 1;
    }

    // The pre-flight check looks at the job on its way out and warns; the job goes unchanged.
    bool warned = false;
    auto checked = [&](JobDelivery next) -> JobDelivery {
        if (!check)
            return next;
        return [&, next](const LabelJob& job) {
            PreflightInput input{&model.item, &model.session.format, {}};
            if (model.current)
                input.sourceTexts = SourceTextsOf(*model.current);
            for (const std::string& warning : PreflightCheckJob(job, settings.CurrentModel, input)) {
                ctx.err << "check: " << warning << "\n";
                warned = true;
            }
            next(job);
        };
    };
    if (dryRun) {
        model.Print(checked([&ctx](const LabelJob& job) { ctx.out << job << std::flush; }));
        return warned ? 4 : 0;
    }
    DeliveryDevices devices(settings.ProgramFolder);
    const JobDelivery deliver = checked(model.session.Delivery({devices.Port(), devices.Queue(), view}));
    view.TakeError();
    model.Print(deliver);
    devices.Port().Close(); // lets the job leave the port before the process ends
    if (view.TakeError())
        return 1; // the print queue refused the job: its message is out
    return warned ? 4 : 0;
}

namespace {

// The run on a console: real waits, progress lines on standard error (a line when the progress
// changes: the screens show it again after a write-back, which adds nothing here).
class ConsoleRun : public BatchRunView {
  public:
    ConsoleRun(std::ostream& err, bool pace) : err_(err), pace_(pace) {}
    void Wait(int milliseconds) override {
        if (pace_)
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
    void ShowProgress(const std::string& text) override {
        if (text == shown_)
            return;
        shown_ = text;
        err_ << text << '\n' << std::flush;
    }
    bool StopRequested() override { return false; }
    void ShowInformation(const Message& message) override { err_ << message.Text() << '\n' << std::flush; }

  private:
    std::ostream& err_;
    bool pace_;
    std::string shown_;
};

// The batch command's range options in the order of BatchCriteria's ranges.
struct RangeOption {
    const char* name;
    CodeRange BatchCriteria::*range;
};
constexpr RangeOption kRangeOptions[] = {{"--plu", &BatchCriteria::plu},
                                         {"--brand", &BatchCriteria::brand},
                                         {"--category", &BatchCriteria::category},
                                         {"--group", &BatchCriteria::group},
                                         {"--department", &BatchCriteria::department},
                                         {"--supplier", &BatchCriteria::supplier},
                                         {"--shelf", &BatchCriteria::shelf}};
constexpr std::size_t kPlu = 0, kSupplier = 5, kShelf = 6;

// A range the chosen mode does not read would be ignored and the run would print what the other
// ranges select (by default the whole catalogue): such a command line is refused.
void RequireRangesOfTheMode(BatchMode mode, const bool (&given)[std::size(kRangeOptions)]) {
    const auto anyCode = [&given] {
        for (std::size_t i = kPlu + 1; i < kSupplier; ++i)
            if (given[i])
                return kRangeOptions[i].name;
        return static_cast<const char*>(nullptr);
    };
    switch (mode) {
    case BatchMode::Linkage:
        if (given[kSupplier])
            throw UsageError{"--supplier goes with --by supplier"};
        if (given[kShelf])
            throw UsageError{"--shelf goes with --by shelf"};
        if (const char* code = anyCode(); code && given[kPlu])
            throw UsageError{std::string("--plu goes alone: the PLU range or the code ranges, not ") + code};
        break;
    case BatchMode::Supplier:
        for (std::size_t i = 0; i < std::size(kRangeOptions); ++i)
            if (given[i] && i != kSupplier)
                throw UsageError{std::string("--by supplier takes --supplier only, not ") + kRangeOptions[i].name};
        break;
    case BatchMode::Shelf:
        if (given[kPlu] || given[kSupplier])
            throw UsageError{
                std::string("--by shelf takes --brand, --category, --group, --department and --shelf, not ") +
                kRangeOptions[given[kPlu] ? kPlu : kSupplier].name};
        break;
    }
}

// Why a search may have found nothing: a range given with its first code after its last.
std::string ReversedRanges(const BatchCriteria& typed, const bool (&given)[std::size(kRangeOptions)]) {
    std::string reversed;
    for (std::size_t i = 0; i < std::size(kRangeOptions); ++i) {
        const CodeRange& range = typed.*kRangeOptions[i].range;
        if (given[i] && range.from != "\x01" && range.to != "\x01" && range.from > range.to)
            reversed += std::string(reversed.empty() ? " (" : ", ") + kRangeOptions[i].name + " " + range.from + ":" +
                        range.to + " runs from a later code to an earlier one";
    }
    return reversed.empty() ? reversed : reversed + ")";
}

} // namespace

int Batch(CommandContext& ctx) {
    const std::string by = TakeOption(ctx.args, "--by");
    const std::string quantity = TakeOption(ctx.args, "--qty");
    const bool skipZero = TakeFlag(ctx.args, "--skip-zero-price");
    const bool list = TakeFlag(ctx.args, "--list");
    const bool dryRun = TakeFlag(ctx.args, "--dry-run");
    BatchCriteria typed;
    bool given[std::size(kRangeOptions)] = {};
    // Each range as given; "\x01" marks a side left out, which takes the dialog's default.
    for (std::size_t i = 0; i < std::size(kRangeOptions); ++i) {
        CodeRange& range = typed.*kRangeOptions[i].range;
        range.from = range.to = "\x01";
        given[i] = TakeRange(ctx.args, kRangeOptions[i].name, range);
    }
    RequireNoMoreArgs(ctx.args);
    BatchMode mode = BatchMode::Linkage;
    if (by == "supplier")
        mode = BatchMode::Supplier;
    else if (by == "shelf")
        mode = BatchMode::Shelf;
    else if (!by.empty() && by != "linkage")
        throw UsageError{"--by needs linkage, supplier or shelf"};
    RequireRangesOfTheMode(mode, given);
    const int labels = quantity.empty() ? 1 : QuantityOption(quantity);
    if (list && dryRun)
        throw UsageError{"--list and --dry-run do not go together"};

    AppSettings settings = LoadAppSettings(ctx.folder);
    RequireLabelModel(settings);
    const auto application = CoreApplication();
    ConsoleView view(ctx.err, {});

    // The print screen as created and shown, then the dialog over it.
    data::TdmBarcode module(settings);
    DbPrintData printData(module);
    PrintScreenModel screen(settings, printData, view);
    if (!ShowPrintScreen(screen, view))
        return 1;

    std::unique_ptr<DeliveryDevices> devices;
    JobDelivery deliver = [&ctx](const LabelJob& job) { ctx.out << job << std::flush; };
    if (!dryRun && !list) {
        devices = std::make_unique<DeliveryDevices>(settings.ProgramFolder);
        deliver = screen.session.Delivery({devices->Port(), devices->Queue(), view});
    }
    PrintModelBatchTarget target(screen, deliver);
    DbBatchData batchData;
    BatchModel batch(batchData, target);
    batch.FormCreate();
    screen.DialogDriven = true;
    batch.FormShow();
    batch.criteria.mode = mode;
    // "Plu Code" is ticked whenever a PLU range is given, with either bound or none.
    batch.criteria.pluOnly = mode == BatchMode::Linkage && given[kPlu];
    for (const RangeOption& option : kRangeOptions) {
        const CodeRange& range = typed.*option.range;
        CodeRange& shown = batch.criteria.*option.range;
        if (range.from != "\x01")
            shown.from = range.from;
        if (range.to != "\x01")
            shown.to = range.to;
    }
    batch.ModeChange();
    batch.Search();
    if (batch.rows.empty()) {
        // The dialog leaves "&Print" disabled: nothing is run, and an empty search is no error.
        ctx.err << "No item matches the ranges given" << ReversedRanges(typed, given) << "; nothing "
                << (list ? "listed" : "printed") << ".\n"
                << std::flush;
        return 0;
    }
    batch.TickAll(true);
    if (skipZero)
        batch.UntickZeroPrice();
    if (list) {
        for (const BatchRow& row : batch.rows)
            if (row.ticked)
                ctx.out << row.caption << '\t' << row.description << '\t' << row.priceText << '\t' << row.remark
                        << '\n';
        ctx.out << std::flush;
        return 0;
    }
    batch.printQuantity = labels;
    ConsoleRun run(ctx.err, !dryRun);
    batch.PrintTicked(run);
    if (devices)
        devices->Port().Close();
    return view.TakeError() ? 1 : 0;
}

namespace {

// A run that prints without writing anything back: every read as it stands, no save, no lock.
class DryRunDocuments : public DocumentData {
  public:
    explicit DryRunDocuments(DocumentData& data) : data_(data) {}
    std::vector<DocumentRow> Documents(const DocumentSearch& search) override { return data_.Documents(search); }
    std::vector<DocumentLine> Lines(const std::string& documentId) override { return data_.Lines(documentId); }
    std::vector<std::string> SerialNumbers(const DocumentLine& line) override { return data_.SerialNumbers(line); }
    void SavePrintLabel(const std::string&, bool) override {}
    void SaveLabelQty(const std::string&, int, double) override {}
    std::unique_ptr<LineClaim> ClaimLine(const std::string& documentId, int seqNo, bool) override {
        struct ReadOnly : LineClaim {
            std::unique_ptr<LineClaim> read;
            std::optional<double> LabelQty() const override { return read->LabelQty(); }
            bool Marked() const override { return read->Marked(); }
            std::vector<std::string> Printed() const override { return {}; }
            void Save(double) override {}
            void Record(const std::string&) override {}
            void Commit() override {}
        };
        auto claim = std::make_unique<ReadOnly>();
        claim->read = data_.ClaimLine(documentId, seqNo, false);
        return claim;
    }

  private:
    DocumentData& data_;
};

// The documents as the dialog lists them, tab-separated: each document's grid row, then its lines
// (after one tab) and, in serial number mode, each line's serial numbers (after two).
void ListDocuments(DocumentModel& dialog, bool serials, std::ostream& out) {
    const auto row = [&out](const std::string& indent, const std::vector<std::string>& cells) {
        out << indent;
        for (std::size_t i = 0; i < cells.size(); ++i)
            out << (i ? "\t" : "") << cells[i];
        out << '\n';
    };
    for (int d = 0; d < static_cast<int>(dialog.documents.size()); ++d) {
        dialog.SelectDocument(d);
        const DocumentRow& document = dialog.documents[static_cast<std::size_t>(d)];
        std::vector<std::string> cells;
        for (int c = 0; c < static_cast<int>(DocumentGridColumns(dialog.kind).size()); ++c)
            cells.push_back(DocumentCellText(document, c));
        row("", cells);
        for (int l = 0; l < static_cast<int>(dialog.lines.size()); ++l) {
            cells.clear();
            for (int c = 0; c < static_cast<int>(LineGridColumns().size()); ++c)
                cells.push_back(LineCellText(dialog.lines[static_cast<std::size_t>(l)], c));
            row("\t", cells);
            if (!serials)
                continue;
            dialog.SelectLine(l);
            for (const std::string& unit : dialog.serialNumbers)
                row("\t\t", {unit});
        }
    }
    out << std::flush;
}

} // namespace

int Documents(CommandContext& ctx) {
    const std::string kind = TakeOption(ctx.args, "--kind");
    const std::string from = TakeOption(ctx.args, "--from");
    const std::string to = TakeOption(ctx.args, "--to");
    const std::string store = TakeOption(ctx.args, "--store");
    const bool tickAll = TakeFlag(ctx.args, "--tick-all");
    const bool untickAll = TakeFlag(ctx.args, "--untick-all");
    const bool withDetails = TakeFlag(ctx.args, "--with-details");
    const std::string tickDetails = TakeOption(ctx.args, "--tick-details");
    const std::string untickDetails = TakeOption(ctx.args, "--untick-details");
    const bool print = TakeFlag(ctx.args, "--print");
    const bool dryRun = TakeFlag(ctx.args, "--dry-run");
    RequireNoMoreArgs(ctx.args);
    if (kind != "receiving" && kind != "transfer")
        throw UsageError{"documents needs --kind receiving or --kind transfer"};
    const int actions =
        int{tickAll} + int{untickAll} + int{!tickDetails.empty()} + int{!untickDetails.empty()} + int{print};
    if (actions > 1)
        throw UsageError{"give one of --tick-all, --untick-all, --tick-details, --untick-details and --print"};
    if (withDetails && !tickAll && !untickAll)
        throw UsageError{"--with-details goes with --tick-all or --untick-all"};
    if (dryRun && !print)
        throw UsageError{"--dry-run goes with --print"};
    const std::optional<DateTime> fromDate = from.empty() ? std::nullopt : std::optional(DateOption(from, "date"));
    const std::optional<DateTime> toDate = to.empty() ? std::nullopt : std::optional(DateOption(to, "date"));

    AppSettings settings = LoadAppSettings(ctx.folder);
    if (print)
        RequireLabelModel(settings);
    const auto application = CoreApplication();
    ConsoleView view(ctx.err, {});

    // The print screen as created and shown, then the dialog over it.
    data::TdmBarcode module(settings);
    DbPrintData printData(module);
    PrintScreenModel screen(settings, printData, view);
    if (!ShowPrintScreen(screen, view) && print)
        return 1;
    if (!store.empty()) {
        if (!printData.FindStore(store))
            throw UserError("Store not found: " + store);
        screen.ChooseStore(store);
    }

    std::unique_ptr<DeliveryDevices> devices;
    JobDelivery deliver = [&ctx](const LabelJob& job) { ctx.out << job << std::flush; };
    if (print && !dryRun) {
        devices = std::make_unique<DeliveryDevices>(settings.ProgramFolder);
        // A refused job ends the run, so that it is not written back as printed.
        deliver = screen.session.Delivery({devices->Port(), devices->Queue(), view, nullptr, nullptr, true});
    }
    PrintModelDocumentTarget target(screen, deliver);
    DbDocumentData stock(module);
    DryRunDocuments unchanged(stock);
    DocumentModel dialog(dryRun ? static_cast<DocumentData&>(unchanged) : stock, target);
    dialog.FormCreate(LocalToday());
    dialog.kind = kind == "transfer" ? DocumentKind::Transfer : DocumentKind::Receiving;
    if (fromDate)
        dialog.dateFrom = *fromDate;
    if (toDate)
        dialog.dateTo = *toDate;
    dialog.FormShow();
    if (dialog.documents.empty() && tickDetails.empty() && untickDetails.empty()) {
        // An empty search is no error (the screen shows empty grids); the command says so. A
        // document named by --tick-details or --untick-details is still one that is not listed.
        ctx.err << "No " << kind << " document of store " << screen.CurrentStoreCode << " is dated from "
                << DocumentDateText(dialog.dateFrom) << " to " << DocumentDateText(dialog.dateTo)
                << (dialog.dateFrom.Key() > dialog.dateTo.Key() ? " (--from is after --to)" : "") << "; nothing "
                << (print     ? "printed"
                    : actions ? "changed"
                              : "listed")
                << ".\n"
                << std::flush;
        return 0;
    }

    if (print) {
        ConsoleRun run(ctx.err, !dryRun);
        try {
            dialog.Print(run);
        } catch (const SilentAbort&) {
            // The print action stopped; its message, if any, is out. What was printed before stays
            // written back.
            if (!view.TakeError())
                ctx.err << "The run stopped before every marked line was printed.\n";
            return 1;
        } catch (const UserError&) {
            // The lines skipped, or the error that ended the run: the jobs sent before it still go out.
            if (devices)
                devices->Port().Close();
            throw;
        }
        if (devices)
            devices->Port().Close(); // lets the last job leave the port before the process ends
        return view.TakeError() ? 1 : 0;
    }
    if (tickAll || untickAll)
        dialog.TickDocuments(tickAll, withDetails);
    for (const auto& [refNo, tick] : {std::pair{tickDetails, true}, std::pair{untickDetails, false}}) {
        if (refNo.empty())
            continue;
        bool found = false;
        for (int d = 0; d < static_cast<int>(dialog.documents.size()); ++d)
            if (dialog.documents[static_cast<std::size_t>(d)].refNo == refNo) {
                dialog.SelectDocument(d);
                dialog.TickDetails(tick);
                found = true;
            }
        if (!found)
            throw UserError("Document not listed: " + refNo);
    }
    ListDocuments(dialog, screen.scanType == PrintScreenModel::ScanSerialNumber, ctx.out);
    return 0;
}

} // namespace zelkon::tool
