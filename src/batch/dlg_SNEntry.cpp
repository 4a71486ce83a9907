#include "batch/dlg_SNEntry.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace zelkon {

TdlgSNEntry::TdlgSNEntry(const std::vector<std::string>& serialNumbers, QWidget* parent) : QDialog(parent) {
    setObjectName("TdlgSNEntry");
    setWindowTitle(tr("Serial Number"));
    setFixedSize(300, 320);
    auto* title = new QLabel(tr("Serial Number"), this);
    wwDBGrid1 = new QListWidget(this);
    wwDBGrid1->setObjectName("wwDBGrid1");
    for (const std::string& sn : serialNumbers)
        wwDBGrid1->addItem(QString::fromStdString(sn));
    if (wwDBGrid1->count() > 0)
        wwDBGrid1->setCurrentRow(0);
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
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(wwDBGrid1, 1);
    layout->addLayout(buttons);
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
            BitBtn2->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zelkon
