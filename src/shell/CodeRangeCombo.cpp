/*
 * Builds an editable combo box whose drop-down is a three-column table of code, description and
 * other description, filled from CodeRangeRow lists.
 */
#include "shell/CodeRangeCombo.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

namespace zelkon {

CodeRangeCombo::CodeRangeCombo(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    // Typed codes are never added to the list.
    setInsertPolicy(QComboBox::NoInsert);
    auto* rows = new QStandardItemModel(0, 3, this);
    rows->setHorizontalHeaderLabels({tr("Code"), tr("Description"), tr("Other Description")});
    setModel(rows);
    auto* list = new QTableView(this);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setStretchLastSection(true);
    setView(list);
}

void CodeRangeCombo::AddRows(const std::vector<CodeRangeRow>& rows) {
    // Both casts hold because the constructor installed a QStandardItemModel and a QTableView.
    auto* table = static_cast<QStandardItemModel*>(model());
    for (const CodeRangeRow& row : rows)
        table->appendRow({new QStandardItem(QString::fromStdString(row.code)),
                          new QStandardItem(QString::fromStdString(row.description)),
                          new QStandardItem(QString::fromStdString(row.otherDescription))});
    auto* list = static_cast<QTableView*>(view());
    list->resizeColumnsToContents();
    // The popup is as wide as both frame edges and every column: frame 1 and columns 60, 200 and
    // 150 give 412.
    int width = 2 * list->frameWidth();
    for (int c = 0; c < table->columnCount(); ++c)
        width += list->columnWidth(c);
    list->setMinimumWidth(width);
    setCurrentIndex(-1);
    setEditText({});
}

} // namespace zelkon
