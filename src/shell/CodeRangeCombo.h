#pragma once

#include <QComboBox>

#include <string>
#include <vector>

namespace zelkon {

// One row of a code table as a range bound's list shows it. Texts are UTF-8.
struct CodeRangeRow {
    std::string code, description, otherDescription;
};

// A bound of a code range (brand, category, supplier, ...): the code as typed or chosen, its list
// a table of code, description and other description, as wide as its columns need.
class CodeRangeCombo : public QComboBox {
    Q_OBJECT
  public:
    explicit CodeRangeCombo(QWidget* parent = nullptr);

    // Appends the table's rows; afterwards nothing is chosen and the box is empty.
    void AddRows(const std::vector<CodeRangeRow>& rows);
};

} // namespace zelkon
