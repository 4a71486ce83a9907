#pragma once

#include "engine/Currency.h"

#include <QLineEdit>

#include <string>

namespace zelkon {

// An amount edit that shows its value in a display picture (by default with thousands separators
// and two decimals) while keeping the value's full precision; typing replaces the value.
class CurrencyEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit CurrencyEdit(QWidget* parent = nullptr);

    Currency Value() const { return value_; }
    void SetValue(Currency value);
    void SetDecimals(int decimals);
    int Decimals() const { return decimals_; }
    // The display picture ("#,##0.00", "0.00": "," for thousands separators, "." the point).
    void SetPicture(std::string picture);

  private:
    void Show();

    Currency value_;
    int decimals_ = 2;
    std::string picture_ = "#,##0.00";
};

} // namespace zelkon
