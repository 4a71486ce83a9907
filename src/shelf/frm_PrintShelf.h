#pragma once

#include "config/SettingsFiles.h"
#include "shelf/ShelfModel.h"
#include "shelf/dlg_Report.h"
#include "shell/CodeRangeCombo.h"
#include "shell/TickedRowsModel.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
class QToolButton;
class QWidget;

namespace zelkon {

namespace Ui {
class TfrmPrintShelf;
}
class QtMessages;

// The found items: the PLU code with its tick, then short description, price, barcode, ALU code,
// colour, size and link key.
using ShelfRowsModel = TickedRowsModel<ShelfRow>;

// The shelf tag screen: the store, price level, tag layout and type of pricing, the code ranges
// or the PLU range, the found items with ticks, and Print, which opens the report dialog of the
// layout over the ticked items' records. Every rule runs in ShelfScreenModel. Refresh reads the
// items a page at a time between the screen's events, so the list grows while the buttons stay
// usable.
class TfrmPrintShelf : public QDialog {
    Q_OBJECT
  public:
    // `choosePlu` is the stock search list of the PLU range boxes: the chosen active item's
    // M_PluCode, nothing when cancelled (no list without it).
    using PluChoice = std::function<std::optional<std::string>(QWidget* parent)>;
    TfrmPrintShelf(AppSettings& settings, ShelfData& shelf, ReportActions actions = {}, QWidget* parent = nullptr,
                   PluChoice choosePlu = {});
    ~TfrmPrintShelf() override;

    ShelfScreenModel& Model() { return model_; }

    QWidget* Panel1;
    QLineEdit* LookupComboDg1;
    QLabel *Label18, *Label19, *Label17;
    QComboBox *wwDBLookupCombo1, *ComboBox1, *ComboBox2;
    QCheckBox* CheckBox1;
    QLineEdit *LookupComboDg2, *LookupComboDg3;
    QToolButton *LookupComboDg2Button, *LookupComboDg3Button;
    // The code pairs: brand 3/4, category 5/6, group 7/8, department 9/10, supplier 11/12, shelf 13/14.
    CodeRangeCombo *wwDBLookupCombo3, *wwDBLookupCombo4, *wwDBLookupCombo5, *wwDBLookupCombo6, *wwDBLookupCombo7,
        *wwDBLookupCombo8, *wwDBLookupCombo9, *wwDBLookupCombo10, *wwDBLookupCombo11, *wwDBLookupCombo12,
        *wwDBLookupCombo13, *wwDBLookupCombo14;
    QTableView* ListView1;
    ShelfRowsModel* rows;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6, *BitBtn7;

    void CheckBox1Click();
    void BitBtn1Click(); // Refresh
    void BitBtn6Click(); // Print
    // Reads the rest of a refresh at once (for the tests and the pictures).
    void FinishLoading();

  private:
    void BuildLayout();
    void ReadControls();
    void LoadNextPage();

    AppSettings& settings_;
    ShelfScreenModel model_;
    ReportActions actions_;
    PluChoice choosePlu_;
    std::unique_ptr<QtMessages> messages_;
    std::unique_ptr<Ui::TfrmPrintShelf> ui_;
    QTimer* loader_ = nullptr;
};

// The main screen's Print in the shelf tag mode: opens the screen modally over connections of its
// own; a database that cannot be opened is shown and no screen opens.
void OpenShelfScreen(QWidget* parent, AppSettings& settings);

} // namespace zelkon
