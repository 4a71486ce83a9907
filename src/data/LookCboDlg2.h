#pragma once

// A text box with a drop-down button that opens the lookup list over a dataset; the chosen row's
// value of LookupField becomes the text.

#include "data/LookDlg.h"

#include <QLineEdit>

class QToolButton;

namespace zelkon::data {

class TLookupComboDg : public QLineEdit {
    Q_OBJECT
  public:
    explicit TLookupComboDg(QWidget* parent = nullptr);

    Dataset* LookupTable = nullptr;
    QString LookupField;
    QString Caption = "Trimming Search Record";
    QString DefaultMatch = "P";
    QString UserButton1Caption, UserButton2Caption;
    TLookupDialogEvent OnUserButton1Click, OnUserButton2Click, OnInitDialog, OnCloseDialog;
    std::function<void()> OnDropDown;
    // Sender, the dataset the control is bound to (none here), and whether a row was chosen.
    std::function<void(TLookupComboDg* Sender, Dataset* FillTable, bool modified)> OnCloseUp;

    // Grid columns, one line per column; each line is normalised on assignment (NormaliseColumnLine).
    void setSelected(const QStringList& lines);
    const QStringList& Selected() const { return selected_; }

    // The chosen row of the last opening.
    const ChosenRow& chosenRow() const { return chosen_; }
    QVariant chosenValue(const QString& fieldName) const { return chosen_.value(fieldName); }

    void setReadOnly(bool readOnly);
    QToolButton* button() const { return button_; }

    // Opens the list (the button, or a menu command such as the print screen's F2).
    void DropDown();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    bool CheckLookupSettings();

    QToolButton* button_;
    QStringList selected_;
    ChosenRow chosen_;
};

} // namespace zelkon::data
