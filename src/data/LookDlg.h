#pragma once

// The lookup list: a modal dialog over a dataset that the user narrows by typing, choosing the
// column to search by and a match mode. Over an SQL query the narrowing rewrites the query's
// statement (SqlApplySearch) and runs it again; over a table it moves to the first matching row.

#include "data/Dataset.h"
#include "data/SqlText.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace zelkon::data {

class DatasetModel;
class TfrmLookupDlg;

using TLookupDialogEvent = std::function<void(TfrmLookupDlg* LookupDialog)>;

// The row the user chose: every field's value in the dataset's field order, beside the
// upper-cased field names.
struct ChosenRow {
    QStringList names;
    QVariantList values;
    // Empty when nothing was chosen or the name is absent.
    QVariant value(const QString& name) const;
    void clear();
};

class TfrmLookupDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmLookupDlg(Dataset* dataset, QWidget* parent = nullptr);
    ~TfrmLookupDlg() override;

    Dataset* dataset() const { return dataset_; }
    DatasetModel* model() const { return model_; }

    // Grid columns and the "Search By" entries from column lines ("field<TAB>width<TAB>title").
    void setColumnLines(const QStringList& lines);
    const QStringList& columnLines() const { return columnLines_; }
    void setMatchMode(MatchMode mode);
    MatchMode matchMode() const;

    // What the dialog keeps.
    QString baseSql;   // the query's statement as the dialog found it
    QString condition; // the current search condition, empty at first
    QString searchField;
    bool firstShown = false;

    TLookupDialogEvent OnInitDialog, OnCloseDialog, OnUserButton1Click, OnUserButton2Click;

    // Handlers, named as the screen's events.
    void cboSearchByChange();
    void edtSearchChrEnter(bool control);
    void btnOkClick();

    QLabel* lblSearchChr;
    QLineEdit* edtSearchChr;
    QTableView* grdLookup;
    QLabel* lblSearchBy;
    QComboBox* cboSearchBy;
    QRadioButton* rbExact;
    QRadioButton* rbBegin;
    QRadioButton* rbPartial;
    QPushButton* btnOk;
    QPushButton* btnCancel;
    QPushButton* btnUser1;
    QPushButton* btnUser2;

  protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void runSearch(const QString& sql);
    void moveColumnFirst(const QString& field);
    void syncCurrentRow();
    void selectCurrentRow();
    int charWidth() const;
    // Sets each grid column to its width in characters, or wider where its title or a value of
    // the rows read so far needs more room.
    void applyColumnWidths();

    Dataset* dataset_;
    DatasetModel* model_;
    QStringList columnLines_;
    bool textChanged_ = false;
};

// Shows the lookup list over `dataset` and returns true when the user chose a row, which is then
// stored in `chosen`. A query's statement and open state are put back afterwards, and the query
// is moved to the chosen row.
struct LookupDialogOptions {
    QStringList columnLines;
    QString caption;
    TLookupDialogEvent onInitDialog, onCloseDialog, onUserButton1Click, onUserButton2Click;
    QString userButton1Caption, userButton2Caption;
    QString defaultMatch = "P";
};
bool ExecuteLookupDialog(Dataset* dataset, const LookupDialogOptions& options, ChosenRow& chosen,
                         QWidget* parent = nullptr);

// The text as a value of the field's type: text as it is; whole numbers 0 for blank text; floats
// 0.00 for blank text; date-times read as dd/MM/yyyy [hh:mm[:ss]]. A text that is not a number or
// a date gives a null value.
QVariant TextToFieldValue(const QString& text, ColumnType type);

// Locates by the fields (separated by ";" or ",") whose value is not null and which exist in the
// dataset and are not lookup fields; false without a locate when none is left.
bool LocateByFields(Dataset* dataset, const QString& names, const QVariantList& values, LocateOptions options);

} // namespace zelkon::data
