#pragma once

#include "report/DesignerModel.h"
#include "report/ReportPainter.h"

#include <QWidget>

namespace zelkon::report {

// The bands of the template drawn to scale, one under the other with a title strip each; the
// elements are selected, moved and resized with the mouse and the arrow keys, and element kinds
// and fields are dropped onto it.
class DesignCanvas : public QWidget {
    Q_OBJECT

  public:
    // What is dropped onto the canvas: an element kind's number, or a field's name.
    static constexpr const char* kKindMime = "application/x-zelkon-report-kind";
    static constexpr const char* kFieldMime = "application/x-zelkon-report-field";

    explicit DesignCanvas(DesignerModel& model, QWidget* parent = nullptr);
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

  signals:
    // The mouse, a key or a drop changed the template or the selection.
    void edited();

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
    PagePainter painter_;
    double zoom_ = 1.5;
    enum class Drag { None, Move, Resize } drag_ = Drag::None;
    QPoint pressAt_;
    Element dragStart_;
    QPointF dragDelta_; // in mm, while the mouse is down
};

} // namespace zelkon::report
