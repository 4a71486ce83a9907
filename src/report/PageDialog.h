#pragma once

#include "report/Template.h"

#include <QDialog>

#include <utility>

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

namespace zelkon::report {

// The designer's page dialog: the page's size, orientation and margins and the detail columns of a
// template. OK closes it only when every box shows a number in its range; otherwise the box's
// message is shown and the dialog stays open.
class PageDialog : public QDialog {
    Q_OBJECT

  public:
    PageDialog(const Template& t, QWidget* parent = nullptr);

    // The page and the columns as the boxes show them; a UserError names a box that shows no
    // number in its range.
    std::pair<PageSetup, Columns> Shown() const;

  private:
    QDoubleSpinBox* LengthBox(const char* name, const QString& label, Length value, double low);

    QDoubleSpinBox *width_, *height_;
    QComboBox* orientation_;
    QDoubleSpinBox *left_, *top_, *right_, *bottom_;
    QSpinBox* count_;
    QDoubleSpinBox *columnWidth_, *spacing_;
};

} // namespace zelkon::report
