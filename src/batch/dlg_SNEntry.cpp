/*
 * Shows the given serial numbers as rows of a one-column list, under a header view that only
 * carries the column title. OK accepts and Cancel rejects. Enter pressed in the list reaches
 * eventFilter and clicks OK. Chosen reads the current row once the dialog has closed.
 */
#include "batch/dlg_SNEntry.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace zelkon {

TdlgSNEntry::TdlgSNEntry(const std::vector<std::string>& serialNumbers, QWidget* parent) : QDialog(parent) {
    setObjectName("TdlgSNEntry");
    setWindowTitle(tr("Serial Number"));
    // One column "Serial Number", 80 characters wide, under its title.
    const int columnWidth = fontMetrics().horizontalAdvance(QLatin1Char('0')) * 80;
    // A model with no rows exists only to give the header view its one label.
    auto* titles = new QStandardItemModel(0, 1, this);
    titles->setHorizontalHeaderLabels({tr("Serial Number")});
    auto* title = new QHeaderView(Qt::Horizontal, this);
    title->setObjectName("wwDBGrid1Titles");
    title->setModel(titles);
    title->resizeSection(0, columnWidth);
    wwDBGrid1 = new QListWidget(this);
    wwDBGrid1->setObjectName("wwDBGrid1");
    for (const std::string& sn : serialNumbers)
        wwDBGrid1->addItem(QString::fromStdString(sn));
    // Without this, an untouched list would have no current item and OK would yield an empty
    // choice; an empty list keeps none.
    if (wwDBGrid1->count() > 0)
        wwDBGrid1->setCurrentRow(0);
    // Routes the list's key presses through eventFilter below before the list itself handles them.
    wwDBGrid1->installEventFilter(this);
    BitBtn2 = new QPushButton(tr("OK"), this);
    BitBtn2->setObjectName("BitBtn2");
    BitBtn3 = new QPushButton(tr("Cancel"), this);
    BitBtn3->setObjectName("BitBtn3");
    BitBtn1 = new QPushButton(tr("Lookup"), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->hide();
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    auto* grid = new QVBoxLayout;
    grid->setSpacing(0);
    grid->addWidget(title);
    grid->addWidget(wwDBGrid1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);
    // The width fits the 80-character column plus the list frame on both sides and the layout
    // margins; the height is fixed at 320.
    setFixedSize(columnWidth + 2 * wwDBGrid1->frameWidth() + layout->contentsMargins().left() +
                     layout->contentsMargins().right(),
                 320);
    // Uses rect() of the fixed size just set, so it must follow setFixedSize; with no primary
    // screen the dialog stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

std::string TdlgSNEntry::Chosen() const {
    const QListWidgetItem* row = wwDBGrid1->currentItem();
    return row ? row->text().toStdString() : std::string();
}

// Enter in the list acts as OK.
bool TdlgSNEntry::eventFilter(QObject* watched, QEvent* event) {
    if (watched == wwDBGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Clicking emits clicked, which is connected to accept; returning true keeps the list
            // from also handling the key.
            BitBtn2->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zelkon
