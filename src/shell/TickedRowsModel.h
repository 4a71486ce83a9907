#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace zelkon {

// A list over a screen model's rows whose first column carries each row's tick (`Row::ticked`),
// ticked by the user through the view. No widget per row, so a search of a hundred thousand
// items shows at once. The view sees the rows up to the last Reset or Appended, so a list read a
// page at a time grows as its pages arrive.
template <typename Row> class TickedRowsModel : public QAbstractTableModel {
  public:
    using CellText = std::function<QString(const Row& row, int column)>;
    using Title = std::function<QString(int section)>;

    // `rightAligned`: the column of amounts, aligned right with its title.
    TickedRowsModel(std::vector<Row>& rows, int columns, int rightAligned, CellText cell, Title title,
                    QObject* parent = nullptr)
        : QAbstractTableModel(parent), rows_(rows), columns_(columns), rightAligned_(rightAligned),
          cell_(std::move(cell)), title_(std::move(title)) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : shown_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns_; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!IsRow(index))
            return {};
        const Row& row = rows_[static_cast<std::size_t>(index.row())];
        if (role == Qt::DisplayRole)
            return cell_(row, index.column());
        if (role == Qt::CheckStateRole && index.column() == 0)
            return row.ticked ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::TextAlignmentRole && index.column() == rightAligned_)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!IsRow(index) || index.column() != 0 || role != Qt::CheckStateRole)
            return false;
        rows_[static_cast<std::size_t>(index.row())].ticked = value.toInt() == Qt::Checked;
        emit dataChanged(index, index, {Qt::CheckStateRole});
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        if (index.column() == 0)
            f |= Qt::ItemIsUserCheckable;
        return f;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= columns_)
            return {};
        if (role == Qt::DisplayRole)
            return title_(section);
        if (role == Qt::TextAlignmentRole && section == rightAligned_)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }

    // The rows were replaced.
    void Reset() {
        beginResetModel();
        shown_ = static_cast<int>(rows_.size());
        endResetModel();
    }
    // Rows were added at the end, from `first`.
    void Appended(int first) {
        const int last = static_cast<int>(rows_.size()) - 1;
        if (last < first)
            return;
        beginInsertRows({}, first, last);
        shown_ = last + 1;
        endInsertRows();
    }
    // Ticks or column titles changed.
    void Refresh() {
        if (shown_ > 0)
            emit dataChanged(index(0, 0), index(shown_ - 1, 0), {Qt::CheckStateRole});
        emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
    }

  private:
    bool IsRow(const QModelIndex& index) const {
        return index.isValid() && index.row() < shown_ && index.row() < static_cast<int>(rows_.size());
    }

    std::vector<Row>& rows_;
    const int columns_, rightAligned_;
    const CellText cell_;
    const Title title_;
    int shown_ = 0;
};

} // namespace zelkon
