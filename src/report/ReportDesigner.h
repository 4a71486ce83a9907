#pragma once

#include "report/DataSource.h"
#include "report/DesignerModel.h"
#include "report/ReportPainter.h"

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollArea;

namespace zelkon::report {

class ReportDesigner;

// The bands of the template drawn to scale, one under the other with a title strip each; the
// elements are selected, moved and resized with the mouse and the arrow keys, and element kinds
// and fields are dropped onto it.
class DesignCanvas : public QWidget {
    Q_OBJECT

  public:
    DesignCanvas(DesignerModel& model, ReportDesigner& designer);
    double Zoom() const { return zoom_; }
    void SetZoom(double zoom);
    // Pixels in a millimetre at the current zoom.
    double Scale() const;
    // The band under a point of the canvas and the point in the band's millimetres.
    bool BandAt(QPoint point, BandKind& band, Length& x, Length& y) const;
    // Where a band's area begins on the canvas.
    QPoint BandOrigin(BandKind band) const;
    QSize sizeHint() const override;

    static constexpr int kTitleHeight = 18;
    static constexpr int kMargin = 12;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    Length BandWidth(BandKind band) const;
    int BandPixels(BandKind band) const;
    QRectF ElementRect(BandKind band, const Element& e) const;

    DesignerModel& model_;
    ReportDesigner& designer_;
    PagePainter painter_;
    double zoom_ = 1.5;
    enum class Drag { None, Move, Resize } drag_ = Drag::None;
    QPoint pressAt_;
    Element dragStart_;
    QPointF dragDelta_; // in mm, while the mouse is down
};

// The report designer: a modal window on a template, with the palette of element kinds, the
// data source's fields to drag in, the canvas, the property panel of the selected element, undo
// and redo, zoom, a preview over the data source, Save (the template's file, written atomically)
// and Save As.
class ReportDesigner : public QDialog {
    Q_OBJECT

  public:
    // `source` (may be null) gives the field list and the preview's records.
    ReportDesigner(Template tmpl, const QString& path, DataSource* source, QWidget* parent = nullptr);

    DesignerModel& Model() { return model_; }
    DesignCanvas& Canvas() { return *canvas_; }
    // Called after every change of the model: redraws and refills the panel.
    void Changed();
    void Save();
    void SaveAs(const QString& path);
    void Preview();
    // The page's size, orientation and margins and the detail columns, in a dialog.
    void EditPage();
    // Adds an element of a kind in the detail band at its top left corner (a double click on the
    // palette or on a field).
    void AddToDetail(ElementKind kind, const QString& field = {});

  protected:
    void reject() override;

  private:
    void FillPanel();
    void ApplyPanel();
    void UpdateTitle();

    DesignerModel model_;
    DataSource* source_;
    bool missingWarned_ = false; // the warning about fields the records lack was shown
    DesignCanvas* canvas_ = nullptr;
    QScrollArea* area_ = nullptr;
    QListWidget* palette_ = nullptr;
    QListWidget* fields_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QDoubleSpinBox* gridBox_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    // The property panel.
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
    bool filling_ = false;
};

} // namespace zelkon::report
