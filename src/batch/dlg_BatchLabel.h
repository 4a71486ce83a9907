#pragma once

#include "batch/BatchModel.h"
#include "batch/RunDialog.h"
#include "shell/CodeRangeCombo.h"
#include "shell/TickedRowsModel.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTableView;
class QToolButton;

namespace zelkon {

namespace Ui {
class TdlgBatchLabel;
}
class QtMessages;

// One row of a code table as the range lists show it.
using BatchCodeRow = CodeRangeRow;

// What the batch dialog takes from the screen that opens it. Texts are UTF-8.
struct BatchDialogServices {
    // The stock search list for a PLU bound: the chosen item's M_PluCode, nothing when cancelled.
    std::function<std::optional<std::string>(QWidget* parent)> choosePlu{};
    // The rows of a code table in code order, for its range lists.
    std::function<std::vector<BatchCodeRow>(BatchCodeTable table)> codes{};
    // The print screen's DialogDriven flag: set while the dialog is open.
    std::function<void(bool)> setDialogDriven{};
};

// The result list: code or serial number with its tick, description, label price, remark.
using BatchRowsModel = TickedRowsModel<BatchRow>;

// The batch label dialog: code ranges, the found items with their label price, ticks, and a
// paced print run through the print screen. Every rule runs in BatchModel; this class binds the
// widgets to it. The run keeps the window responsive: its waits run the event loop, and
// "&Cancel" during a run stops it after the row being printed.
class TdlgBatchLabel : public RunDialog {
    Q_OBJECT
  public:
    TdlgBatchLabel(BatchData& batchData, BatchTarget& target, BatchDialogServices services, QWidget* parent = nullptr);
    ~TdlgBatchLabel() override;

    BatchModel& Model() { return model_; }
    bool Running() const override { return model_.running; }

    QComboBox* ComboBox1;
    QCheckBox* cbPluOnly;
    QLineEdit *LookupComboDg1, *LookupComboDg2;
    QToolButton *LookupComboDg1Button, *LookupComboDg2Button;
    // The code pairs: brand 3/4, category 5/6, group 7/8, department 9/10, supplier 11/12, shelf 1/2.
    CodeRangeCombo *wwDBLookupCombo1, *wwDBLookupCombo2, *wwDBLookupCombo3, *wwDBLookupCombo4, *wwDBLookupCombo5,
        *wwDBLookupCombo6, *wwDBLookupCombo7, *wwDBLookupCombo8, *wwDBLookupCombo9, *wwDBLookupCombo10,
        *wwDBLookupCombo11, *wwDBLookupCombo12;
    QLabel *LabelShelf, *LabelShelfTo;
    QSpinBox* SpinEdit1;
    QLabel *Label14, *Label15;
    QTableView* ListView1;
    BatchRowsModel* rows;
    QMenu* PopupMenu1;
    QAction *Tick1, *UnTick1;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6;

    void BitBtn1Click();
    void BitBtn3Click(QPushButton* sender);
    void BitBtn6Click();
    void BitBtn2Click();
    void ComboBox1Change();
    void Tick1Click(bool ticked);

  protected:
    void showEvent(QShowEvent* event) override;

  public:
    void done(int result) override;

  private:
    // BatchRunView
    void ShowProgress(const std::string& text) override;
    void ShowInformation(const Message& message) override;

    void BuildLayout();
    void ReadControls();
    void ShowControls();
    void ShowTexts();
    void FitColumns();
    void FormClose();

    BatchModel model_;
    BatchDialogServices services_;
    std::unique_ptr<QtMessages> messages_;
    std::unique_ptr<Ui::TdlgBatchLabel> ui_;
    bool shown_ = false;
};

} // namespace zelkon
