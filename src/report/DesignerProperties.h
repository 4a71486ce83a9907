#pragma once

#include "report/DesignerModel.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;

namespace zelkon::report {

// An element kind as the designer names it (the palette, the property panel).
QString ElementKindTitle(ElementKind kind);

// The designer's property panel: the selected element's place, size, text, field, font, alignment,
// colour and barcode, and the height of its band (the detail band's when nothing is selected).
// An edit changes the model at once (one undo step each).
class DesignerProperties : public QWidget {
    Q_OBJECT

  public:
    // `fields`: the names the field box offers.
    DesignerProperties(DesignerModel& model, const QStringList& fields, QWidget* parent = nullptr);

    // Shows the selected element, enabling what applies to its kind; changes nothing in the model.
    void Fill();

  signals:
    // An edit of the panel changed the template.
    void edited();

  private:
    void Apply();
    QDoubleSpinBox* LengthBox(const char* name, const QString& label);

    DesignerModel& model_;
    QLabel* kindLabel_ = nullptr;
    QDoubleSpinBox *x_ = nullptr, *y_ = nullptr, *w_ = nullptr, *h_ = nullptr;
    QLineEdit* text_ = nullptr;
    QComboBox* field_ = nullptr;
    QLineEdit* format_ = nullptr;
    QLineEdit* family_ = nullptr;
    QDoubleSpinBox* size_ = nullptr;
    QCheckBox* bold_ = nullptr;
    QCheckBox* italic_ = nullptr;
    QComboBox* align_ = nullptr;
    QComboBox* valign_ = nullptr;
    QComboBox* fit_ = nullptr;
    QLineEdit* colour_ = nullptr;
    QComboBox* symbology_ = nullptr;
    QCheckBox* readable_ = nullptr;
    QDoubleSpinBox* bandHeight_ = nullptr;
    bool filling_ = false; // Fill sets the boxes: their signals change nothing meanwhile
};

} // namespace zelkon::report
