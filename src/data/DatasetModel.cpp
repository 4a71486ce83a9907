/*
 * Presents a Dataset as a Qt table model. It keeps its own copy of rows read a page at a time
 * through Dataset::fetchRows, and a list of columns tied to dataset fields by name. The dataset's
 * reset signal clears those rows and re-reads the first page inside one model reset, while
 * rowUpdated replaces one held row in place. Edits from views go through moveTo, edit,
 * setFieldValue and post, so each change is saved immediately. The resetting_ and inserting_ flags
 * keep fetchMore idle while a reset or an insertion is being announced.
 */
#include "data/DatasetModel.h"

#include <QScopedValueRollback>

namespace zelkon::data {

DatasetModel::DatasetModel(Dataset* dataset, QObject* parent) : QAbstractTableModel(parent), dataset_(dataset) {
    connect(dataset, &Dataset::reset, this, &DatasetModel::onReset);
    connect(dataset, &Dataset::rowUpdated, this, &DatasetModel::onRowUpdated);
    // The signals are connected first, and this initial reset already reads the first page of an
    // open dataset.
    useVisibleFields();
}

template <typename Change> void DatasetModel::resetWith(Change change) {
    // Until endResetModel returns, the listeners of modelReset (views, the dialog that selects the
    // current row, an item model tester) are still being told of the reset: a fetch then would
    // insert rows into it. The rows the reset brings are read inside it instead.
    const QScopedValueRollback<bool> resetting(resetting_, true);
    beginResetModel();
    change();
    // Only setColumns and useVisibleFields leave rows_ untouched, so a column change keeps the
    // rows already read. onReset empties rows_ first, so the first page is read again.
    if (rows_.isEmpty() && moreToRead())
        rows_ = readNextPage();
    endResetModel();
}

void DatasetModel::setColumns(const QList<Column>& columns) {
    resetWith([&] {
        columns_ = columns;
        defaultColumns_ = false;
    });
}

void DatasetModel::useVisibleFields() {
    resetWith([&] {
        defaultColumns_ = true;
        columns_.clear();
        if (dataset_)
            for (const Field& f : dataset_->fields())
                if (!f.hidden)
                    columns_.append({f.name, f.title, f.displayWidth});
    });
}

int DatasetModel::fieldIndexOfColumn(int column) const {
    if (!dataset_ || column < 0 || column >= columns_.size())
        return -1;
    // The column is matched to a field by name on every call. The result is -1 for an out-of-range
    // column or a field the dataset does not know.
    return dataset_->fieldIndex(columns_[column].field);
}

int DatasetModel::columnOfField(const QString& field) const {
    for (int c = 0; c < columns_.size(); ++c)
        if (columns_[c].field.compare(field.trimmed(), Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

const Row* DatasetModel::rowAt(int row) const { return row >= 0 && row < rows_.size() ? &rows_[row] : nullptr; }

void DatasetModel::ensureFirstPage() {
    // Does nothing during a reset or an insertion, because canFetchMore is false then.
    if (rows_.isEmpty() && canFetchMore())
        fetchMore();
}

void DatasetModel::onReset() {
    resetWith([&] {
        rows_.clear();
        // more_ is set again so that reading restarts at offset 0.
        more_ = true;
        lastError_.clear();
        // Only default columns follow the dataset's fields. Columns given through setColumns are
        // kept.
        if (defaultColumns_ && dataset_) {
            columns_.clear();
            for (const Field& f : dataset_->fields())
                if (!f.hidden)
                    columns_.append({f.name, f.title, f.displayWidth});
        }
    });
}

void DatasetModel::onRowUpdated(int position, const Row& row) {
    // Rows not yet held are ignored here; they will come through fetchRows when scrolled to.
    if (position < 0 || position >= rows_.size())
        return;
    rows_[position] = row;
    // The whole row is refreshed across every column.
    emit dataChanged(index(position, 0), index(position, columnCount() - 1));
}

int DatasetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int DatasetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DatasetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !dataset_ || index.row() >= rows_.size())
        return {};
    const int fi = fieldIndexOfColumn(index.column());
    if (fi < 0)
        return {};
    const Field& f = dataset_->fields()[fi];
    const Row& row = rows_[index.row()];
    try {
        switch (role) {
        case Qt::DisplayRole:
            if (f.checkBox)
                return {};
            return dataset_->displayText(row, fi);
        case Qt::EditRole:
            return dataset_->fieldValue(row, fi);
        case Qt::CheckStateRole:
            if (!f.checkBox)
                return {};
            // Trimmed field text "T" is checked. Anything else, including "F" or empty text, is
            // unchecked.
            return dataset_->fieldText(row, fi).trimmed() == "T" ? Qt::Checked : Qt::Unchecked;
        case Qt::TextAlignmentRole:
            return f.IsNumeric() ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                 : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
        }
    } catch (const UserError&) {
        // A UserError raised while formatting yields an empty cell instead of escaping into the
        // view.
        return {};
    }
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) // the row indicator marks the current row; it carries no number
        return {};
    if (section < 0 || section >= columns_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return columns_[section].title;
    if (role == Qt::TextAlignmentRole) // titles with leading blanks stand right-aligned
        return columns_[section].title.startsWith(' ') ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                       : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    const int fi = fieldIndexOfColumn(index.column());
    if (fi >= 0 && dataset_->fields()[fi].writable)
        flags |= dataset_->fields()[fi].checkBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return flags;
}

bool DatasetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const int fi = fieldIndexOfColumn(index.column());
    if (fi < 0 || !dataset_->fields()[fi].writable)
        return false;
    const Field& f = dataset_->fields()[fi];
    QVariant stored = value;
    if (f.checkBox) {
        if (role != Qt::CheckStateRole)
            return false;
        // Qt::Checked is stored as "T" and every other state as "F", the same test data() uses.
        stored = value.toInt() == Qt::Checked ? "T" : "F";
    } else if (role != Qt::EditRole) {
        return false;
    }
    try {
        // The model's row index is used as the dataset position. moveTo may read another page when
        // that row lies outside the page the dataset holds.
        if (!dataset_->moveTo(index.row()))
            return false;
        dataset_->edit();
        dataset_->setFieldValue(f.name, stored);
        dataset_->post();
    } catch (const UserError& e) {
        // Edit mode ends so the dataset is not left editing, and the message is kept for
        // lastError.
        dataset_->cancel();
        lastError_ = QString::fromStdString(e.what());
        return false;
    }
    return true;
}

bool DatasetModel::moreToRead() const { return more_ && dataset_ && dataset_->isOpen(); }

// While a reset or an insertion is being announced there is nothing to fetch: a listener asking
// for more would nest a second change inside the first (an insertion read from the same offset
// would even hold the same rows twice).
bool DatasetModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && !resetting_ && !inserting_ && moreToRead();
}

QVector<Row> DatasetModel::readNextPage() {
    QVector<Row> rows;
    try {
        // The offset is the count of rows already held. With 200 rows held this reads
        // fetchRows(200, 100).
        rows = dataset_->fetchRows(static_cast<int>(rows_.size()), PageRows);
    } catch (const UserError& e) {
        lastError_ = QString::fromStdString(e.what());
        more_ = false;
        return {};
    }
    // A short page means the end of the result: 37 rows instead of 100 stops further fetches. A
    // failed read also sets more_ to false, so fetching does not retry endlessly.
    if (rows.size() < PageRows)
        more_ = false;
    return rows;
}

void DatasetModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    const QVector<Row> rows = readNextPage();
    if (rows.isEmpty())
        return;
    // inserting_ stays true until endInsertRows returns, so a rowsInserted listener that calls
    // fetchMore gets nothing.
    const QScopedValueRollback<bool> inserting(inserting_, true);
    // With 100 rows held and 37 read, rows 100 to 136 are announced.
    beginInsertRows({}, static_cast<int>(rows_.size()), static_cast<int>(rows_.size() + rows.size() - 1));
    rows_ += rows;
    endInsertRows();
}

} // namespace zelkon::data
