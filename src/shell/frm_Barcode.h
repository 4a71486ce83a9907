#pragma once

#include "config/SettingsFiles.h"
#include "formats/FormatSets.h"
#include "shell/QtMessages.h"

#include <QWidget>

#include <functional>
#include <memory>

class QButtonGroup;
class QComboBox;
class QKeyEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zelkon {

// The working screens the main screen opens, each modal; set by the program as they exist.
struct WorkingScreens {
    std::function<void(QWidget* parent, AppSettings&)> print;
    std::function<void(QWidget* parent, AppSettings&)> shelf;
    std::function<void(QWidget* parent, AppSettings&, const std::string& editorClass)> format;
    std::function<void(QWidget* parent, AppSettings&)> setup;
};

// The main window: model selection behind an access code, the format set panel, and the buttons
// that open the working screens. Creating it fills the process-wide settings.
class TfrmBarcode : public QWidget {
    Q_OBJECT
  public:
    static constexpr const char* VersionSuffix = " v1.32a";

    explicit TfrmBarcode(const std::string& programFolder, WorkingScreens screens = {}, QWidget* parent = nullptr);

    AppSettings& Settings() { return settings_; }

    QComboBox* ComboBox1;
    QGroupBox* rgModel;
    QPushButton* BitBtn4; // Print
    QPushButton* BitBtn2; // Setup
    QPushButton* BitBtn1; // Format
    QPushButton* BitBtn5; // Model
    QPushButton* BitBtn3; // Close
    QWidget* Panel;
    QComboBox* CBoxReport;
    QLineEdit* edtReport;
    QToolButton* SBtnSave;
    QToolButton* SBtnCancel;
    QToolButton* SBtnDefault;
    QToolButton* SBtnRename;
    QToolButton* SBtnNew;

    // The model index held by rgModel; -1 when nothing is selected.
    int ModelIndex() const;
    void SetModelIndex(int index);

    // The format set panel's rules, which the panel's controls show.
    FormatSetPanel& FormatSets() { return *formatSets_; }

    // Fills the list of format sets from Report.ini and selects "D" (the start set), "L" (the
    // last) or the index given in decimal.
    void ViewSubReport(const std::string& selection);
    // The focus leaves the list of sets: the selected set becomes the current one.
    void CBoxReportExit();
    // The five speed buttons of the panel, told apart by the one clicked.
    void SBtnNewClick(QToolButton* sender);

    void SaveModel();
    void BitBtn4Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn5Click();
    void BitBtn3Click();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate(const std::string& programFolder);
    void ComboBox1Change(int index);
    void rgModelClick(int index);
    bool CBoxReportKeyPress(const QKeyEvent& key) const;
    // Shows the panel's list and entry state as the rules hold them.
    void ShowFormatSets();
    void ShowPanelState();

    AppSettings settings_;
    WorkingScreens screens_;
    QButtonGroup* modelButtons_;
    QtMessages messages_{this};
    std::unique_ptr<FormatSetPanel> formatSets_;
};

} // namespace zelkon
