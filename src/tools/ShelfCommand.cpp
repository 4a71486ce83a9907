// zelkon-label shelf: shelf tags from the command line, as the shelf tag screen and its report
// dialog print them, to a file or to the shelf tag printer.
#include "tools/Commands.h"

#include "common/CodePage.h"
#include "common/Errors.h"
#include "common/Files.h"
#include "common/Text.h"
#include "config/SettingsFiles.h"
#include "engine/CupsPrintQueue.h"
#include "log/ActivityLog.h"
#include "render/LabelPainter.h"
#include "report/DataSource.h"
#include "report/Layout.h"
#include "report/ReportOutput.h"
#include "report/TemplateFile.h"
#include "shelf/DbShelfData.h"
#include "shelf/ReportDialogModel.h"

#include <QDir>
#include <QTemporaryDir>

#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>

namespace zelkon::tool {

namespace {

// The report dialog's Print on the command line: the tags into the file or folder given, or as a
// PDF document to the page printer of the shelf tag mode. The template was read before the records
// (its path resolved), so the path handed in is not read again.
class ShelfOutput : public ReportEngine {
  public:
    ShelfOutput(CommandContext& ctx, const report::Report& run, std::optional<report::ExportFormat> format,
                std::string outPath, const ReportDialogModel& dialog)
        : ctx_(ctx), run_(run), format_(format), outPath_(std::move(outPath)), dialog_(dialog) {}

    int pages = 0;

    void Print(const std::string&, const std::string&) override {
        if (format_)
            Export(*format_);
        else
            SendToPrinter();
    }
    // No window to show here: a preview or the designer would print the same.
    void Preview(const std::string& path, const std::string& printer) override { Print(path, printer); }
    void Design(const std::string& path, const std::string& printer) override { Print(path, printer); }

  private:
    void Export(report::ExportFormat format) {
        QString path = QString::fromStdString(outPath_);
        if (format == report::ExportFormat::Png || format == report::ExportFormat::Html) {
            if (!QDir().mkpath(path))
                throw UserError("Cannot create the folder " + outPath_);
            path = QDir(path).filePath(format == report::ExportFormat::Png ? "tags.png" : "tags.html");
        }
        const report::ExportResult result = report::ExportReport(run_, format, path);
        pages = result.pages;
        for (const QString& file : result.files)
            ctx_.out << file.toStdString() << "\n";
    }

    // The page printer's queue of the shelf tag mode (empty: the default printer), sent as PDF.
    void SendToPrinter() {
        const std::string& queue = dialog_.PrinterSetting();
        const std::string destination = CupsDestinationFor(Trim(queue));
        const std::string notFound = "The printer \"" + Trim(queue) + "\" was not found.";
        if (destination.empty())
            throw UserError(queue.empty() ? "No default printer is set up." : notFound);
        QTemporaryDir scratch;
        const QString pdf = scratch.filePath("tags.pdf");
        pages = report::ExportReport(run_, report::ExportFormat::Pdf, pdf).pages;
        std::ifstream in(pdf.toStdString(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        CupsPrintQueue cups;
        const RawPrintQueue::Result sent =
            cups.SendDocument(destination, bytes, "application/pdf", dialog_.LayoutName().c_str());
        if (sent.outcome == RawPrintQueue::Outcome::NoSuchQueue)
            throw UserError(queue.empty() ? "No default printer is set up." : notFound);
        if (sent.outcome == RawPrintQueue::Outcome::Failed)
            throw UserError(
                "Error " + std::to_string(sent.status) +
                (sent.reason.empty() ? "" : " (" + Windows1252ToUtf8(destination) + ": " + sent.reason + ")"));
    }

    CommandContext& ctx_;
    const report::Report& run_;
    std::optional<report::ExportFormat> format_;
    std::string outPath_;
    const ReportDialogModel& dialog_;
};

} // namespace

int Shelf(CommandContext& ctx) {
    const std::string store = TakeOption(ctx.args, "--store");
    const std::string level = TakeOption(ctx.args, "--level");
    const std::string pricing = TakeOption(ctx.args, "--pricing");
    const std::string layoutText = TakeOption(ctx.args, "--layout");
    const std::string templateText = TakeOption(ctx.args, "--template");
    const std::pair<const char*, report::ExportFormat> files[] = {{"--pdf", report::ExportFormat::Pdf},
                                                                  {"--png", report::ExportFormat::Png},
                                                                  {"--html", report::ExportFormat::Html},
                                                                  {"--xlsx", report::ExportFormat::Xlsx},
                                                                  {"--csv", report::ExportFormat::Csv}};
    std::string outPath;
    std::optional<report::ExportFormat> format;
    for (const auto& [option, kind] : files)
        if (const std::string path = TakeOption(ctx.args, option); !path.empty()) {
            if (format)
                throw UsageError{"give one output: --pdf, --png, --html, --xlsx, --csv or --print"};
            outPath = path;
            format = kind;
        }
    const bool print = TakeFlag(ctx.args, "--print");
    // The ranges as given; the others keep the screen's defaults.
    ShelfCriteria typed;
    bool pluGiven = false, codesGiven = false;
    pluGiven = TakeRange(ctx.args, "--plu", typed.plu);
    const std::pair<const char*, ShelfRange*> codes[] = {
        {"--brand", &typed.brand},           {"--category", &typed.category}, {"--group", &typed.group},
        {"--department", &typed.department}, {"--supplier", &typed.supplier}, {"--shelf", &typed.shelf}};
    for (auto& [option, range] : codes) {
        range->from = range->to = "\x01";
        codesGiven = TakeRange(ctx.args, option, *range) || codesGiven;
    }
    RequireNoMoreArgs(ctx.args);
    if (format && print)
        throw UsageError{"give one output: --pdf, --png, --html, --xlsx, --csv or --print"};
    if (!format && !print)
        throw UsageError{
            "shelf needs an output: --pdf FILE, --png DIR, --html DIR, --xlsx FILE, --csv FILE or --print"};
    if (pluGiven && codesGiven)
        throw UsageError{"--plu goes alone: the PLU range or the code ranges"};
    ShelfPricing chosenPricing = ShelfPricing::Unit;
    if (pricing == "offer1")
        chosenPricing = ShelfPricing::Offer1;
    else if (pricing == "offer2")
        chosenPricing = ShelfPricing::Offer2;
    else if (!pricing.empty() && pricing != "unit")
        throw UsageError{"--pricing needs unit, offer1 or offer2"};
    int layout = 2;
    if (!layoutText.empty() && (!TryToInt(layoutText, layout) || layout < 1 || layout > 4))
        throw UsageError{"--layout needs 1, 2, 3 or 4"};
    int templateIndex = -1;
    if (!templateText.empty() && (!TryToInt(templateText, templateIndex) || templateIndex < 0))
        throw UsageError{"--template needs the index of a template (0: the default one)"};

    AppSettings settings = LoadAppSettings(ctx.folder);
    EnsureGuiApplication(); // fonts for the pages

    // The report dialog of the layout, as its Print runs it.
    StreamMessages messages(ctx.err);
    ActivityReportLog log(LoadLogSettings(ctx.folder), ctx.folder);
    ReportDialogModel dialog(layout, ctx.folder, messages, log);

    // The template: the registry's start entry unless one is named, found whatever the letter case
    // of its folders and file.
    const std::string templatePath = ResolvePath(dialog.TemplatePath(dialog.ChooseTemplate(templateText)));
    const report::Template tmpl = report::ReadTemplateFile(templatePath);

    // The screen as opened, the ranges and choices as given, Refresh, every row ticked.
    DbShelfData data(ctx.folder);
    ShelfScreenModel screen(data, store.empty() ? settings.DefaultStore : store);
    screen.FormCreate();
    if (!store.empty() && screen.storeDescription == "<Na>")
        throw UserError("Store not found: " + store);
    if (!level.empty())
        screen.priceLevel = level;
    screen.pricing = chosenPricing;
    screen.layout = layout - 1;
    ShelfCriteria& c = screen.criteria;
    c.pluOnly = pluGiven;
    if (pluGiven) {
        if (!typed.plu.from.empty())
            c.plu.from = typed.plu.from;
        if (!typed.plu.to.empty())
            c.plu.to = typed.plu.to;
    }
    ShelfRange* shown[] = {&c.brand, &c.category, &c.group, &c.department, &c.supplier, &c.shelf};
    for (std::size_t i = 0; i < std::size(codes); ++i) {
        if (codes[i].second->from != "\x01")
            shown[i]->from = codes[i].second->from;
        if (codes[i].second->to != "\x01")
            shown[i]->to = codes[i].second->to;
    }
    screen.Refresh();
    while (screen.LoadPage(2000)) {
    }
    std::optional<ShelfRecords> records = screen.PrintRecords();
    if (!records) {
        ctx.err << "No item found: no tags.\n";
        return 1;
    }
    const std::size_t tags = records->rows.size();
    const std::string missing = report::MissingFieldsWarning(templatePath.substr(templatePath.rfind('/') + 1),
                                                             report::MissingFields(tmpl, records->columns));
    if (!missing.empty())
        ctx.err << "warning: " << missing << "\n";
    report::TableSource source(records->columns, std::move(records->rows));
    const report::Report run{tmpl, QString::fromStdString(ResolvePath(ctx.folder + "/Reports/Misc/")), source};

    // The dialog opened, its Print pressed and the dialog closed: each entry before what it records.
    dialog.ReadPrinter(settings.CurrentFormatSet);
    ShelfOutput output(ctx, run, format, outPath, dialog);
    dialog.Activated();
    dialog.RunReport(ReportDialogModel::Run::Print, false, output);
    dialog.Closed();
    ctx.err << tags << " tags on " << output.pages << " pages\n";
    ctx.out << std::flush;
    return 0;
}

} // namespace zelkon::tool
