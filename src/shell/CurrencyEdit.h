#pragma once

#include "engine/Currency.h"

#include <QLineEdit>

namespace zelkon {

// An amount edit that shows its value with thousands separators and a fixed number of decimals
// while keeping the value's full precision; typing replaces the value.
class CurrencyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CurrencyEdit(QWidget* parent = nullptr);

    Currency Value() const { return value_; }
    void SetValue(Currency value);
    void SetDecimals(int decimals);
    int Decimals() const { return decimals_; }

private:
    void Show();

    Currency value_;
    int decimals_ = 2;
};

} // namespace zelkon
