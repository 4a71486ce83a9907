#pragma once

#include "formats/FormatSets.h"
#include "log/ActivityLog.h"

#include <string>

namespace zelkon {

class IniFile;
class UserMessages;

// The shelf tag templates of a layout: Report.ini section L, the default template
// "Reports/Misc/L.rtm" and copy i "Reports/Misc/L i.rtm".
RegistryFiles ShelfTemplateRegistry(const std::string& layoutName);

// What a report run does with its template: the report engine in the program (the dialog's preview,
// printer and designer; the command's files and print queue), a fake in the tests. `printer` is
// PRINTER_DRIVER of section SHELF in UTF-8, empty for the default printer.
class ReportEngine {
  public:
    virtual ~ReportEngine() = default;
    virtual void Preview(const std::string& templatePath, const std::string& printer) = 0;
    virtual void Print(const std::string& templatePath, const std::string& printer) = 0;
    virtual void Design(const std::string& templatePath, const std::string& printer) = 0;
};

// Where the report runs' activity log entries go. A failure throws its message.
class ReportLog {
  public:
    virtual ~ReportLog() = default;
    virtual void Write(const std::string& code, const std::string& subject, const std::string& action,
                       const std::string& detail) = 0;
};

// The activity log of the program folder, as module "Barcode Module".
class ActivityReportLog : public ReportLog {
  public:
    ActivityReportLog(LogSettings settings, std::string programFolder, LogClock clock = SystemLogMoment);
    void Write(const std::string& code, const std::string& subject, const std::string& action,
               const std::string& detail) override;

  private:
    LogSettings settings_;
    std::string folder_;
    LogClock clock_;
};

// The shelf tag report dialog of one layout without its widgets: its names, the template registry
// and which template a run uses, the printer of the shelf tag mode, and the activity log entries,
// each written before what it records (an entry that cannot be written stops its run).
// The dialogs TdlgPrintShelf01 to 04 and `zelkon-label shelf` run their reports through it.
class ReportDialogModel {
  public:
    enum class Run { Preview, Print };

    // The log codes: "#2  " for the window's Activate and Close (subject the caption), "#3  " for
    // the designer switch and the runs (subject the layout name).
    static constexpr const char* kWindowCode = "#2  ";
    static constexpr const char* kReportCode = "#3  ";

    // `layout` is 1 to 4 (std::out_of_range otherwise). `defaultName` is how the default template
    // is listed (translated by the screen); `messages` answer the registry's questions.
    ReportDialogModel(int layout, std::string programFolder, UserMessages& messages, ReportLog& log,
                      std::string defaultName = "Default Format");

    int Layout() const { return layout_; }
    // "Print Shelf Tag N": the Report.ini section, the templates' file name and the runs' log subject.
    const std::string& LayoutName() const { return layoutName_; }
    // "Reporting" for layouts 1 and 2, "Listing" for 3 and 4: the window's title and log subject.
    const std::string& Caption() const { return caption_; }
    // "TdlgPrintShelf0N".
    std::string WindowName() const;

    RegistryPanel& Templates() { return templates_; }
    const RegistryPanel& Templates() const { return templates_; }
    // Lists the templates and selects the start entry (DEFAULT_REPORT), as the dialog opens. A
    // registry that cannot be read throws its message, with what was read before listed.
    void OpenTemplates();
    // The template file of entry `index` (0 the default template).
    std::string TemplatePath(int index) const;
    // The template a run uses: the selected entry's, the default one's when none is selected.
    std::string RunTemplatePath() const;
    // A run without the dialog: selects entry `index` (a whole number as typed), or the start entry
    // when `index` is empty, and returns the entry. Throws UserError "There is no template I of L"
    // when the registry has no such entry, I as typed or as DEFAULT_REPORT holds it.
    int ChooseTemplate(const std::string& index);

    // Reads PRINTER_DRIVER of section SHELF from the format set.
    void ReadPrinter(const IniFile& formatSet);
    // As stored (Windows-1252), and in UTF-8 as shown and handed to the engine.
    const std::string& PrinterSetting() const { return printerSetting_; }
    const std::string& PrinterName() const { return printerName_; }

    // The window shown for the first time, closed for the first time: their entries, once each.
    void Activated();
    void Closed();
    // The designer switch ticked or unticked: its entry.
    void DesignTicked(bool ticked);
    // A run: its entry ("Preview" or "Print"), then the template of RunTemplatePath() in the
    // designer when `design` is ticked, else previewed or printed. A failed entry throws before
    // the engine is called.
    void RunReport(Run run, bool design, ReportEngine& engine);

  private:
    int layout_;
    std::string folder_;
    ReportLog& log_;
    std::string layoutName_;
    std::string caption_;
    RegistryPanel templates_;
    std::string printerSetting_;
    std::string printerName_;
    bool activated_ = false;
    bool closed_ = false;
};

} // namespace zelkon
