/*
 * An event filter, owned by the view it watches, that turns a plain Space key into ticking or
 * unticking the selected rows through the model's check state.
 */
#include "shell/SpaceTicks.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>

namespace zelkon {

namespace {

class SpaceTicks : public QObject {
  public:
    explicit SpaceTicks(QAbstractItemView* view) : QObject(view), view_(view) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only key presses on the view itself are handled; every other event goes on to the view.
        if (watched != view_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Space || key->modifiers() != Qt::NoModifier || !view_->model())
            return false;
        // The selected rows are read in column 0, where the tick lives. With no selection, the
        // current row alone is ticked.
        QModelIndexList rows = view_->selectionModel() ? view_->selectionModel()->selectedRows(0) : QModelIndexList{};
        const QModelIndex current = view_->currentIndex();
        if (rows.isEmpty() && current.isValid())
            rows << current.siblingAtColumn(0);
        // Space is swallowed even when there is nothing to tick, so the view's own Space handling
        // never runs.
        if (rows.isEmpty())
            return true;
        // The lead row decides the new state: the current row if it is among the selection,
        // otherwise the first selected row. For example, with three rows selected and the current
        // one ticked, all three become unticked.
        const QModelIndex lead =
            current.isValid() && rows.contains(current.siblingAtColumn(0)) ? current.siblingAtColumn(0) : rows.front();
        const int state = lead.data(Qt::CheckStateRole).toInt() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
        for (const QModelIndex& row : rows)
            view_->model()->setData(row, state, Qt::CheckStateRole);
        return true;
    }

  private:
    QAbstractItemView* view_;
};

} // namespace

void TickSelectedRowsWithSpace(QAbstractItemView* view) { view->installEventFilter(new SpaceTicks(view)); }

} // namespace zelkon
