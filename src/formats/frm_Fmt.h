#pragma once

#include "config/SettingsFiles.h"
#include "formats/EditorFormat.h"
#include "formats/LabelFormat.h"

#include <QDialog>

#include <array>
#include <string>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class QTimer;

namespace zelkon {

class LabelPreview;

struct PrinterModel;

// The label format editor of one printer model: the model's section of the current format set,
// shown and stored as the model's format profile says. One class serves the 21 label printers;
// the window carries the member's editor class name as its object name.
class TfrmFmt : public QDialog {
    Q_OBJECT
  public:
    // Loads the controls from `formatSet` (a length that is not a whole number is shown in a
    // message box, and the editor opens with the rest loaded). `model` must be a label printer.
    TfrmFmt(IniFile& formatSet, const PrinterModel& model, QWidget* parent = nullptr);

    // One row of Page 2: its caption, its flag and its two templates.
    struct Row {
        QLabel* caption = nullptr;
        QCheckBox* box = nullptr;
        std::array<QLineEdit*, 2> edits{};
    };
    // The row of a field, or a row of nulls for a field the member does not carry.
    const Row& RowOf(LabelField field) const { return rows_[static_cast<std::size_t>(field)]; }

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3 = nullptr; // only where the profile has a reference text
    QPlainTextEdit* Memo1 = nullptr;

    // Page 1
    QGroupBox* GroupBox1; // "General Command Structure"
    QLineEdit* edtStart;
    QLineEdit* edtQty;
    QLineEdit* edtEnd;
    QLineEdit* edtBackFeed = nullptr;   // where the section carries BACKFEED with a control
    QLineEdit* edtSensorType = nullptr; // SENSOR_TYPE
    QLineEdit* edtSensor = nullptr;     // EDGE_SENSOR
    QGroupBox* rgColumn;
    std::array<QRadioButton*, 3> columnItems{};
    QGroupBox* GroupBox2; // the currency
    QLineEdit* edtCurrency;
    QGroupBox* GroupBox3; // "1st Description"
    QSpinBox* se1stDesc;
    QGroupBox* rgScale;
    QRadioButton* scaleYes;
    QRadioButton* scaleNo;
    QGroupBox* GroupBox4; // the scale discount block
    std::array<std::array<QLineEdit*, 2>, DiscountPartCount> discountEdits{};

    // Page 2
    QScrollArea* ScrollBox1;
    QGroupBox* GroupBox5; // "Details Command Structure"

    // Beside the pages: the label the templates print for a sample item, redrawn a moment after
    // each change.
    QGroupBox* GroupBoxPreview; // "Preview"
    LabelPreview* preview;
    void UpdatePreview();

    QPushButton* BitBtn1; // "&OK"
    QPushButton* BitBtn2; // "&Cancel"

    // The controls' values as the editor stores them; a length that is no number from 0 to 40
    // throws.
    FormatValues Values() const;

    void BitBtn1Click();

  private:
    void BuildPage1(const FormatProfile& profile);
    void BuildPage2(const FormatProfile& profile);
    void BuildPage3(const FormatProfile& profile);
    void FormCreate();
    // Widens the template boxes to the templates loaded, within the screen.
    void FitTemplateBoxes();
    // The edit of a text key, or nullptr.
    QLineEdit* EditOf(const FormatKey& key) const;

    IniFile& formatSet_;
    std::string model_;
    const FormatProfile& profile_;
    std::array<Row, LabelFieldCount> rows_{};
    QButtonGroup* columns_;
    QButtonGroup* scale_;
    QTimer* previewTimer_;
    LabelFormat fileFormat_; // as the file holds it, for the keys without a control
    bool escapePrefix_ = false;
    std::string amountPicture_;
};

// The Format button of the main screen: opens the editor with this class name modally over the
// current format set; nothing opens for a name no model has.
void OpenFormatEditor(QWidget* parent, AppSettings& settings, const std::string& editorClass);

} // namespace zelkon
