#pragma once

#include "config/SettingsFiles.h"
#include "log/ActivityLog.h"
#include "shelf/ReportDialogModel.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace zelkon {

namespace report {
class DataSource;
}
namespace Ui {
class TdlgReport;
}
class QtMessages;

// What a report dialog does with its template; the program's report engine by default, other
// hands in the tests. `printer` is the queue of PRINTER_DRIVER in section SHELF.
struct ReportActions {
    std::function<void(QWidget*parent, const std::string&templatePath, report::DataSource&records,
                       const std::string&printer)>
        preview, print, design;
};
ReportActions EngineReportActions();

// The shelf tag report dialog of one layout (its rules in ReportDialogModel; the widgets in
// dlg_Report.ui): the template list and its registry buttons, the "Report Designer" switch, preview
// and print over the shelf tag screen's records, and the activity log entries of each of them
// (written before the action; an entry that cannot be written stops a preview or print with its
// message).
class TdlgReport : public QDialog {
    Q_OBJECT
  public:
    // `layout` is 1 to 4; the caption is "Reporting" for layouts 1 and 2, "Listing" for 3 and 4.
    TdlgReport(int layout, AppSettings& settings, report::DataSource& records, ReportActions actions = {},
               QWidget* parent = nullptr, LogClock clock = SystemLogMoment);
    ~TdlgReport() override;

    const std::string& LayoutName() const { return model_->LayoutName(); }
    const std::string& PrinterName() const { return model_->PrinterName(); }
    RegistryPanel& Templates() { return model_->Templates(); }
    ReportDialogModel& Model() { return *model_; }
    // The template file of the selected entry.
    std::string TemplatePath() const;

    QGroupBox* rgDocument;
    QRadioButton* rgDocumentItem;
    QComboBox* CBoxReport;
    QLineEdit* edtReport;
    QToolButton *SBtnNew, *SBtnRename, *SBtnDefault, *SBtnSave, *SBtnCancel;
    QCheckBox* cbDesign;
    QPushButton *BitBtn1, *BitBtn3, *BitBtn2;

    void SBtnNewClick(QToolButton* sender);
    void cbDesignClick();
    // "Pre&view" (BitBtn1) and "&Print" (BitBtn3).
    void BitBtn1Click(QPushButton* sender);

  protected:
    void showEvent(QShowEvent* event) override;

  public:
    void done(int result) override;

  private:
    class Engine;
    void ShowTemplates();

    std::unique_ptr<Ui::TdlgReport> ui_;
    std::unique_ptr<QtMessages> messages_;
    // Over the log settings the program read at start (read here once when it made none).
    std::unique_ptr<ActivityReportLog> log_;
    std::unique_ptr<ReportDialogModel> model_;
    std::unique_ptr<Engine> engine_;
};

// The four layouts' dialogs.
class TdlgPrintShelf01 : public TdlgReport {
    Q_OBJECT
  public:
    TdlgPrintShelf01(AppSettings& s, report::DataSource& r, ReportActions a = {}, QWidget* p = nullptr)
        : TdlgReport(1, s, r, std::move(a), p) {}
};
class TdlgPrintShelf02 : public TdlgReport {
    Q_OBJECT
  public:
    TdlgPrintShelf02(AppSettings& s, report::DataSource& r, ReportActions a = {}, QWidget* p = nullptr)
        : TdlgReport(2, s, r, std::move(a), p) {}
};
class TdlgPrintShelf03 : public TdlgReport {
    Q_OBJECT
  public:
    TdlgPrintShelf03(AppSettings& s, report::DataSource& r, ReportActions a = {}, QWidget* p = nullptr)
        : TdlgReport(3, s, r, std::move(a), p) {}
};
class TdlgPrintShelf04 : public TdlgReport {
    Q_OBJECT
  public:
    TdlgPrintShelf04(AppSettings& s, report::DataSource& r, ReportActions a = {}, QWidget* p = nullptr)
        : TdlgReport(4, s, r, std::move(a), p) {}
};

// Opens the dialog of the layout (1 to 4) modally.
void OpenShelfReport(int layout, AppSettings& settings, report::DataSource& records, QWidget* parent,
                     ReportActions actions = {});

} // namespace zelkon
