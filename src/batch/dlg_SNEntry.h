#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace zelkon {

// The serial number dialog: the item's free units; the current row is the choice.
class TdlgSNEntry : public QDialog {
    Q_OBJECT
  public:
    explicit TdlgSNEntry(const std::vector<std::string>& serialNumbers, QWidget* parent = nullptr);

    // S_SN of the current row ("" when the list is empty).
    std::string Chosen() const;

    QListWidget* wwDBGrid1;
    QPushButton* BitBtn2; // OK
    QPushButton* BitBtn3; // Cancel
    QPushButton* BitBtn1; // Lookup, kept hidden

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace zelkon
