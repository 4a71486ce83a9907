/*
 * Keeps an amount in value_ and rewrites the text from it through AmountText whenever the value,
 * decimals or picture change or editing ends.
 */
#include "shell/CurrencyEdit.h"

#include "engine/TextHelpers.h"

namespace zelkon {

CurrencyEdit::CurrencyEdit(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight);
    // Only user edits arrive here; commas are dropped, so "1,234.5" parses as 1234.5, and text
    // that will not parse keeps the last value unless it is blank.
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
    picture_ = GroupedPicture(decimals_);
    Show();
}

void CurrencyEdit::SetPicture(std::string picture) {
    picture_ = std::move(picture);
    const std::size_t point = picture_.find('.');
    // "#,##0.00" has its point at index 5 of 8 characters, giving 8 - 5 - 1 = 2 decimals.
    decimals_ = point == std::string::npos ? 0 : static_cast<int>(picture_.size() - point - 1);
    Show();
}

void CurrencyEdit::Show() { setText(QString::fromStdString(AmountText(value_, picture_))); }

} // namespace zelkon
