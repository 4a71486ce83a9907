/*
 * Runs the shelf tag report dialog's logic without widgets. A layout number from 1 to 4 gives the
 * dialog its layout name, caption, window name and template registry. The model also picks the
 * template file a run uses, reads the shelf printer, and writes the dialog's activity log entries
 * through a ReportLog. A run logs first, then resolves the template path from the registry's
 * selection, then calls one ReportEngine method, so an exception from the log stops the run before
 * the engine starts.
 */
#include "shelf/ReportDialogModel.h"

#include "common/CodePage.h"
#include "common/Errors.h"
#include "config/IniFile.h"
#include "config/SettingsFiles.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace zelkon {

namespace {

constexpr const char* kModule = "Barcode Module";

std::string LayoutNameOf(int layout) {
    // Any other layout throws here, so the model's constructor fails before it builds the
    // registry.
    if (layout < 1 || layout > 4)
        throw std::out_of_range("a shelf tag layout is 1 to 4, not " + std::to_string(layout));
    return "Print Shelf Tag " + std::to_string(layout);
}

} // namespace

RegistryFiles ShelfTemplateRegistry(const std::string& layoutName) {
    return {layoutName,
            [layoutName](const std::string& folder, int index) {
                // Example: folder "F", layout name "Print Shelf Tag 2", index 0 gives
                // "F/Reports/Misc/Print Shelf Tag 2.rtm", and index 3 gives "F/Reports/Misc/Print
                // Shelf Tag 2 3.rtm".
                return folder + "/Reports/Misc/" + layoutName +
                       (index == 0 ? std::string() : " " + std::to_string(index)) + ".rtm";
            },
            QT_TRANSLATE_NOOP("Messages", "A template name cannot hold a line break.")};
}

ActivityReportLog::ActivityReportLog(LogSettings settings, std::string programFolder, LogClock clock)
    : settings_(std::move(settings)), folder_(std::move(programFolder)), clock_(std::move(clock)) {}

void ActivityReportLog::Write(const std::string& code, const std::string& subject, const std::string& action,
                              const std::string& detail) {
    WriteActivityLog(settings_, code, kModule, subject, action, folder_, detail, clock_);
}

// templates_ reads folder_ and layoutName_, which are constructed first only because the class
// declares them before templates_. Reordering the members would pass it strings that are not yet
// constructed.
ReportDialogModel::ReportDialogModel(int layout, std::string programFolder, UserMessages& messages, ReportLog& log,
                                     std::string defaultName)
    : layout_(layout), folder_(std::move(programFolder)), log_(log), layoutName_(LayoutNameOf(layout)),
      caption_(layout <= 2 ? "Reporting" : "Listing"),
      templates_(folder_, messages, std::move(defaultName), ShelfTemplateRegistry(layoutName_)) {}

std::string ReportDialogModel::WindowName() const { return "TdlgPrintShelf0" + std::to_string(layout_); }

void ReportDialogModel::OpenTemplates() { templates_.ViewSubReport("D"); }

std::string ReportDialogModel::TemplatePath(int index) const {
    // Builds a registry only to use its path function, so the result does not depend on the
    // panel's state.
    return ShelfTemplateRegistry(layoutName_).path(folder_, index);
}

// A selection below 0 (nothing selected) falls back to entry 0, the default template.
std::string ReportDialogModel::RunTemplatePath() const { return TemplatePath(std::max(0, templates_.Selected())); }

int ReportDialogModel::ChooseTemplate(const std::string& index) {
    templates_.ViewSubReport(index.empty() ? "D" : index);
    // After ViewSubReport, a negative selection means no entry matched. For an empty index, the
    // message names the DEFAULT_REPORT value read from Report.ini ("0" when absent) instead of the
    // "D" request.
    if (templates_.Selected() < 0) {
        const std::string named =
            index.empty() ? IniFile(ReportIniPath(folder_)).ReadString(layoutName_, "DEFAULT_REPORT", "0") : index;
        throw UserError(Message(QT_TRANSLATE_NOOP("Messages", "There is no template %1 of %2"), {named, layoutName_}));
    }
    return templates_.Selected();
}

void ReportDialogModel::ReadPrinter(const IniFile& formatSet) {
    printerSetting_ = formatSet.ReadString("SHELF", "PRINTER_DRIVER", "");
    // The stored bytes stay in printerSetting_, and only the converted copy goes to the engine.
    printerName_ = Windows1252ToUtf8(printerSetting_);
}

void ReportDialogModel::Activated() {
    if (activated_)
        return;
    activated_ = true;
    log_.Write(kWindowCode, caption_, "Activate", "");
}

void ReportDialogModel::Closed() {
    if (closed_)
        return;
    closed_ = true;
    log_.Write(kWindowCode, caption_, "Close", "");
}

void ReportDialogModel::DesignTicked(bool ticked) {
    log_.Write(kReportCode, layoutName_, "Design", ticked ? "Tick" : "Un-Tick");
}

void ReportDialogModel::RunReport(Run run, bool design, ReportEngine& engine) {
    // The entry is written before the template is resolved, so a log failure leaves the engine
    // uncalled.
    log_.Write(kReportCode, layoutName_, run == Run::Preview ? "Preview" : "Print", "");
    const std::string path = RunTemplatePath();
    // The design tick overrides the run kind: both Preview and Print open the designer when it is
    // set.
    if (design)
        engine.Design(path, printerName_);
    else if (run == Run::Preview)
        engine.Preview(path, printerName_);
    else
        engine.Print(path, printerName_);
}

} // namespace zelkon
