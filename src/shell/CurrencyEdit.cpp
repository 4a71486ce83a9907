#include "shell/CurrencyEdit.h"

#include "engine/TextHelpers.h"

namespace zelkon {

CurrencyEdit::CurrencyEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        QString plain = text;
        plain.remove(',');
        if (auto value = ParseCurrency(plain.trimmed().toStdString()))
            value_ = *value;
        else if (plain.trimmed().isEmpty())
            value_ = {};
    });
    connect(this, &QLineEdit::editingFinished, this, &CurrencyEdit::Show);
    Show();
}

void CurrencyEdit::SetValue(Currency value) {
    value_ = value;
    Show();
}

void CurrencyEdit::SetDecimals(int decimals) {
    decimals_ = decimals;
    Show();
}

void CurrencyEdit::Show() {
    std::string picture = "#,##0";
    if (decimals_ > 0)
        picture += "." + std::string(static_cast<std::size_t>(decimals_), '0');
    setText(QString::fromStdString(AmountText(value_, picture)));
}

} // namespace zelkon
