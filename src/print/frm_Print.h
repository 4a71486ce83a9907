#pragma once

#include "common/Message.h"
#include "engine/Delivery.h"
#include "print/PrintModel.h"

#include <QDialog>

#include <functional>
#include <map>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class QToolButton;
class QButtonGroup;

namespace zelkon {

namespace Ui {
class TfrmPrint;
}
class TdlgLabelPreview;

class CurrencyEdit;
class QtMessages;

// One row of the print price level list.
struct PriceLevelRow {
    std::string code, description, otherDescription;
};

// What the print screen works with besides the settings; the program supplies it from the data
// module and the delivery devices.
struct PrintScreenServices {
    PrintData& data;
    SerialPort& serialPort;
    RawPrintQueue& printQueue;
    // The stock search list: the chosen item's M_PLULINKID, or nothing when cancelled.
    std::function<std::optional<std::string>(QWidget* parent, int searchType)> searchStock{};
    // The store list: the chosen store's M_CODE, or nothing when cancelled.
    std::function<std::optional<std::string>(QWidget* parent)> chooseStore{};
    // The print price levels, in code order.
    std::function<std::vector<PriceLevelRow>()> priceLevels{};
    // "&Document" and "&Batch".
    std::function<void(QWidget* parent)> openDocumentDialog{};
    std::function<void(QWidget* parent)> openBatchDialog{};
};

// The print screen: one item at a time, printed on the current model. Every rule runs in the
// headless PrintScreenModel; this class binds the widgets to it.
class TfrmPrint : public QDialog, private PrintView, private PrintingLog {
    Q_OBJECT
  public:
    TfrmPrint(AppSettings& settings, PrintScreenServices services, QWidget* parent = nullptr);
    ~TfrmPrint() override;

    PrintScreenModel& Model() { return *model_; }
    PrintScreenServices& Services() { return services_; }

    // Store panel.
    QLineEdit* DBEdit1;
    QToolButton* wwDBLookupComboDlg1;
    QLineEdit* DBEdit2;
    QLineEdit* DBEdit3;
    QComboBox* wwDBLookupCombo13;
    // Item fields.
    QLabel *Label1, *Label2, *Label3, *Label13;
    QLineEdit* edtPlu;
    QToolButton* LookupComboDg1;
    QLineEdit *edtDesc, *edtDesc_2, *edtODesc, *edtSDesc, *edtBar, *EdtPluText, *EdtBarText, *EdtAluText, *edtSNText;
    QLineEdit *edtDept, *edtCat, *edtGroup, *edtBrand, *edtColor, *edtSize, *edtPack, *edtExpire, *edtDocumentDate;
    QComboBox* edtSupplier;
    CurrencyEdit* CedtPrice;
    QSpinBox* SedtQty;
    // Scale input.
    QGroupBox* GroupBox1;
    QCheckBox* cbWeight;
    QLineEdit* edtWeight;
    CurrencyEdit* CedtWPrice;
    CurrencyEdit* CedtDiscounted;
    QLabel* Label16;
    // Pages.
    QTabWidget* PageControl1;
    QTableWidget* dgPrice;
    QGroupBox *rgSearch, *rgDesc, *rgBar, *rgPrice;
    QCheckBox* CheckBox1;
    QDateEdit* wwDBDateTimePicker1;
    QPlainTextEdit* Memo1;
    // Buttons and menus.
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4;
    QPushButton* BitBtnPreview;                // "Pre&view": the label the current values would print
    TdlgLabelPreview* previewWindow = nullptr; // made by the first preview, then kept
    QLabel* lblCheck; // the pre-flight warnings of the last job printed or previewed; hidden when none
    QAction *Search1, *SelectStore1, *RetrieveDocument1, *ViewPrintFormat1;
    QMenu* ViewMenu;

    // The labels beside the item fields that the field switches hide with them.
    std::map<std::string, QLabel*> captions;

    // "&OK": the print action on the item shown, delivered to the current model's printer, with
    // the quantity the box shows (none shown: refused, nothing printed). False when the action
    // ended early (its message, if any, has been shown).
    bool BitBtn1Click();
    // "Pre&view": the label job the print action would build from the values shown, drawn with
    // its pre-flight warnings; nothing is printed and nothing on the screen changes.
    void BitBtnPreviewClick();
    void ShowCheck(const std::vector<Message>& warnings);
    std::vector<std::pair<std::string, std::string>> ScreenTexts() const;
    // Leaving the key: the key search fills the item fields.
    void edtPluExit();
    // Fills the item fields from the key as the batch and document runs set it. False when the
    // fill ended early (its message, if any, has been shown).
    bool FillItemFields();

    // The printer that the last shown print screen made current (a CUPS queue name); empty
    // until one did.
    static QString CurrentPrinter();

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // PrintView
    void ShowMessage(const Message& message) override;
    void ShowError(const Message& message) override;
    void SetFocus(PrintControl control) override;
    std::optional<std::string> PickSerialNumber(const std::vector<std::string>& units) override;
    std::string RegionalDateTimeText(const DateTime& value) override;
    DateTime Today() override;
    char DecimalSeparator() override;
    void MakeCurrentPrinter(const std::string& queue) override;
    // PrintingLog
    void ShowJob(const LabelJob& job) override;

    void BuildLayout();
    void Connect();
    void FormCreate();
    void FormShow();
    void ApplyFormat();
    std::pair<QWidget*, QWidget*> FieldWidgets(ItemField field);
    void ReadControls();
    // Whether the quantity box shows a number of labels it takes (1 to kMostLabels); when it does not,
    // the refusal shows why ("'' is not a valid integer value") and returns true.
    bool QuantityShown() const;
    bool RefuseQuantityNotShown();
    void ShowModel();
    void ShowPriceGrid();
    // Runs one operation of the model between reading and showing the controls; errors are shown.
    bool Run(const std::function<void()>& operation);

    // The width of the first description when it sits beside the second, in pixels.
    static constexpr int NarrowDescriptionWidth = 153;

    std::unique_ptr<Ui::TfrmPrint> ui_;
    AppSettings& settings_;
    PrintScreenServices services_;
    std::unique_ptr<QtMessages> messages_;
    std::unique_ptr<PrintScreenModel> model_;
    ViewPrintFormat viewPrintFormat_;
    QButtonGroup *searchButtons_, *descButtons_, *barButtons_, *priceButtons_;
    bool showing_ = false;    // ShowModel is writing the widgets
    bool modelFocus_ = false; // the rules are moving the focus: leaving a control runs nothing
    bool inPluExit_ = false;
    // Why the offer date last lost the focus: to another window, or to a control of this screen.
    Qt::FocusReason dateFocusOut_ = Qt::OtherFocusReason;
};

} // namespace zelkon
