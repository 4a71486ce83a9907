#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace zelkon {

// Asks for the access code that unlocks the model selector of the main screen.
class TdlgPassword : public QDialog {
    Q_OBJECT
  public:
    static constexpr const char* AccessCode = "PLUMGRAVELKIT";

    explicit TdlgPassword(QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

  private:
    void OKBtnClick();
};

} // namespace zelkon
