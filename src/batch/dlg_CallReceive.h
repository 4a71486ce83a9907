#pragma once

#include "batch/DocumentModel.h"
#include "batch/RunDialog.h"

#include <QAbstractTableModel>
#include <QDialog>

#include <memory>
#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;
class QWidget;

namespace zelkon {

namespace Ui {
class TdlgCallReceive;
}
class QtMessages;

// One of the dialog's grids over the model's documents, lines or serial numbers. The documents'
// "Print Label" is a tick box and the lines' "  Label Qty" an editable number; an edit is saved at
// once through the model, and a failed save leaves the value shown as it was.
class DocumentGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum class Grid { Documents, Lines, Serials };
    DocumentGridModel(DocumentModel& model, Grid grid, DocumentKind kind, QtMessages& messages,
                      QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The model's rows were replaced or changed.
    void Reset();
    // The values of the model's rows changed, not their number (a run's write-backs).
    void Refresh();

  private:
    const std::vector<DocumentColumn>& Columns() const;

    DocumentModel& model_;
    Grid grid_;
    DocumentKind kind_;
    QtMessages& messages_;
};

// The document label dialog: the receiving or transfer documents of the current store between two
// days, their lines and the lines' serial numbers, the six tick buttons, and the paced print run
// through the print screen. Every rule runs in DocumentModel; this class binds the widgets to it.
// The run keeps the window responsive: its waits run the event loop, and "&Cancel" during a run
// stops it after the line being printed.
class TdlgCallReceive : public RunDialog {
    Q_OBJECT
  public:
    // `today` is the day the dialog is created on (the date range's defaults).
    TdlgCallReceive(DocumentData& documents, DocumentTarget& target, const DateTime& today, QWidget* parent = nullptr);
    ~TdlgCallReceive() override;

    DocumentModel& Model() { return model_; }

    QComboBox* ComboBox1;
    QDateEdit *wwDBDateTimePicker1, *wwDBDateTimePicker2;
    QStackedWidget* panels;
    QWidget *Panel1, *Panel2;
    // Receiving: documents, lines, serial numbers; transfer: the same.
    QTableView *wwDBGrid1, *wwDBGrid5, *wwDBGrid2;
    QTableView *wwDBGrid3, *wwDBGrid4, *wwDBGrid6;
    QPushButton *BitBtn7, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6, *BitBtn8, *BitBtn9, *BitBtn1, *BitBtn2;
    QLabel* Label15; // a run's progress, "# Print : n/total"

    void BitBtn7Click();
    void BitBtn3Click(QPushButton* sender);
    void BitBtn5Click(QPushButton* sender);
    void BitBtn1Click();
    void BitBtn2Click();
    void ComboBox1Change();

  protected:
    void showEvent(QShowEvent* event) override;
    bool Running() const override { return model_.running; }

  public:
    void done(int result) override;

  private:
    // BatchRunView
    void ShowProgress(const std::string& text) override;
    void ShowInformation(const Message& message) override;

    // One kind's grids over the model's rows.
    void BindPanel(DocumentKind kind, QTableView* documents, QTableView* lines, QTableView* serials);
    void BuildLayout();
    void ReadControls();
    // Shows the model: the panel of its kind, the grids' rows and current rows, the buttons.
    void ShowModel();
    void ShowCurrentRows();
    void DocumentChosen(int row);
    void LineChosen(int row);
    void FormClose();

    DocumentModel model_;
    std::unique_ptr<QtMessages> messages_;
    std::unique_ptr<Ui::TdlgCallReceive> ui_;
    std::vector<DocumentGridModel*> grids_;
    bool shown_ = false;
    bool closedDown_ = false;
    bool showing_ = false;
};

} // namespace zelkon
