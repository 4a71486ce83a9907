/*
 * A modal password dialog. OK compares the typed text with the access code and accepts the dialog
 * on a match; otherwise it shows an error and stays open for another try. Cancel and Esc reject
 * it.
 */
#include "shell/dlg_Password.h"

#include "shell/QtMessages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelkon {

TdlgPassword::TdlgPassword(QWidget* parent) : QDialog(parent) {
    setObjectName("TdlgPassword");
    setWindowTitle(tr("Enter Password"));
    auto* label = new QLabel(tr("Password"), this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setEchoMode(QLineEdit::Password);
    Edit1->setStyleSheet("lineedit-password-character: 42"); // "*" for every character typed
    label->setBuddy(Edit1);
    OKBtn = new QPushButton(tr("OK"), this);
    OKBtn->setObjectName("OKBtn");
    // As the default button, OK is pressed by Enter in the edit.
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(tr("Cancel"), this);
    CancelBtn->setObjectName("CancelBtn");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(Edit1);
    layout->addLayout(buttons);

    connect(OKBtn, &QPushButton::clicked, this, &TdlgPassword::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject); // Esc does the same
}

void TdlgPassword::OKBtnClick() {
    // The typed text is upper-cased before the comparison, so the code is accepted in any letter
    // case. This holds only while AccessCode itself is written in upper case.
    if (Edit1->text().toUpper() == QLatin1String(AccessCode)) {
        accept();
        return;
    }
    // The dialog stays open and the edit keeps its text after a wrong code.
    QtMessages::Error(this, tr("Invalid Password !\r\nPlease try again."));
}

} // namespace zelkon
