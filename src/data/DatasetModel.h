#pragma once

#include "data/Dataset.h"

#include <QAbstractTableModel>
#include <QPointer>

namespace zelkon::data {

// A grid's view of a dataset: rows are read a page at a time as the view scrolls (fetchMore),
// never the whole result. A reset (the dataset opened, closed or re-read, other columns) brings the
// first page of an open dataset with it, and no rows are fetched until the reset has been announced
// to every listener: a listener of modelReset finds the first page at hand, and rows are never
// inserted into a reset still under way. Check-box fields show a check state and, when writable,
// toggle between "T" and "F"; other writable fields take edits. Every change is posted at once.
class DatasetModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    struct Column {
        QString field;
        QString title;
        int widthChars = 10;
    };

    explicit DatasetModel(Dataset* dataset, QObject* parent = nullptr);

    Dataset* dataset() const { return dataset_; }
    // The columns shown; by default the visible fields in field order with their titles and widths.
    void setColumns(const QList<Column>& columns);
    void useVisibleFields();
    const QList<Column>& columns() const { return columns_; }
    int fieldIndexOfColumn(int column) const;
    int columnOfField(const QString& field) const;

    const Row* rowAt(int row) const;
    // Reads the first page when nothing has been read yet (not while a reset is being announced).
    void ensureFirstPage();
    // The last read failure, if any (shown by the screen).
    QString lastError() const { return lastError_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& parent = {}) const override;
    void fetchMore(const QModelIndex& parent = {}) override;

    static constexpr int PageRows = 100;

  private:
    QPointer<Dataset> dataset_;
    QList<Column> columns_;
    bool defaultColumns_ = true;
    QVector<Row> rows_;
    bool more_ = true;
    bool resetting_ = false; // from beginResetModel until modelReset has reached every listener
    bool inserting_ = false; // a page is being inserted: its signals are under way
    QString lastError_;

    // Runs `change` as one model reset, which also reads the first page when no row is held.
    template <typename Change> void resetWith(Change change);
    bool moreToRead() const;
    // The page after the rows held; empty when there is none or reading failed (lastError_).
    QVector<Row> readNextPage();
    void onReset();
    void onRowUpdated(int position, const Row& row);
};

} // namespace zelkon::data
