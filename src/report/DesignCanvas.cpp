/*
 * Draws the model's bands as a stack of to-scale areas and turns mouse, key and drop events into
 * edits of the designer model. Every position comes from BandOrigin, which lays the bands out top
 * to bottom in kBands order, so painting, hit testing and the size hint agree. A drag keeps only a
 * preview offset while the button is down and changes the model once, on release, so a drag makes
 * at most one undo step. Each handled event emits edited().
 */
#include "report/DesignCanvas.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace zelkon::report {

namespace {

// Screen dots per inch assumed; with 25.4 mm an inch, zoom 1.5 gives Scale() = 1.5 × 96 / 25.4 ≈
// 5.67 pixels per millimetre.
constexpr double kScreenDpi = 96;
// Stacking order of the bands, top to bottom; every layout and hit-test loop walks this list.
const BandKind kBands[] = {BandKind::PageHeader, BandKind::Detail, BandKind::Summary, BandKind::PageFooter};

QString BandTitle(BandKind kind) {
    switch (kind) {
    case BandKind::PageHeader:
        return QObject::tr("Page Header");
    case BandKind::Detail:
        return QObject::tr("Detail");
    case BandKind::Summary:
        return QObject::tr("Summary");
    case BandKind::PageFooter:
        return QObject::tr("Page Footer");
    }
    return {};
}

// What an element shows in the designer: the field's name, a sample code for a barcode.
std::string SampleText(const Element& e) {
    switch (e.kind) {
    case ElementKind::Field:
        return "[" + e.field + "]";
    case ElementKind::Barcode:
        switch (e.symbology) {
        // Fixed samples of the right length (13 and 8 digits) let the EAN kinds render; other
        // symbologies show the field name, or CODE without one.
        case Symbology::Ean13:
            return "1234567890128";
        case Symbology::Ean8:
            return "12345670";
        default:
            return e.field.empty() ? std::string("CODE") : e.field;
        }
    default:
        return e.text;
    }
}

} // namespace

// Strong focus gives the canvas the arrow and Delete keys; with tracking off, move events come
// only while a button is held, which is all dragging needs.
DesignCanvas::DesignCanvas(DesignerModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName("designCanvas");
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setMouseTracking(false);
}

double DesignCanvas::Scale() const { return zoom_ * kScreenDpi / 25.4; }

void DesignCanvas::SetZoom(double zoom) {
    zoom_ = std::clamp(zoom, 0.25, 8.0);
    resize(sizeHint());
    update();
}

// The detail band is as wide as the template's column; the others span the sheet less its left and
// right margins.
Length DesignCanvas::BandWidth(BandKind band) const {
    const Template& t = model_.Doc();
    if (band == BandKind::Detail)
        return t.ColumnWidth();
    return t.page.SheetWidth() - t.page.left - t.page.right;
}

// Rounded, at least 6 pixels so a very low band stays clickable; a missing band gets a 12-pixel
// placeholder. E.g. 20 mm at zoom 1.5 gives 113 pixels.
int DesignCanvas::BandPixels(BandKind kind) const {
    const Band* band = model_.Doc().Find(kind);
    return band ? std::max(6, static_cast<int>(band->height.ToMm() * Scale() + 0.5)) : 12;
}

// Each band adds its title strip, then its area and a 6-pixel gap, so the result is the top-left
// of the area under the title: Page Header's origin is (12, 30).
QPoint DesignCanvas::BandOrigin(BandKind kind) const {
    int y = kMargin;
    for (const BandKind k : kBands) {
        y += kTitleHeight;
        if (k == kind)
            break;
        y += BandPixels(k) + 6;
    }
    return QPoint(kMargin, y);
}

// A title strip counts as its band, with y clamped to 0; x is not checked, and the gaps between
// bands return false.
bool DesignCanvas::BandAt(QPoint point, BandKind& band, Length& x, Length& y) const {
    for (const BandKind k : kBands) {
        const QPoint origin = BandOrigin(k);
        if (point.y() >= origin.y() - kTitleHeight && point.y() < origin.y() + BandPixels(k)) {
            band = k;
            x = Length::Mm((point.x() - origin.x()) / Scale());
            y = Length::Mm(std::max(0, point.y() - origin.y()) / Scale());
            return true;
        }
    }
    return false;
}

QSize DesignCanvas::sizeHint() const {
    int width = 0;
    for (const BandKind k : kBands)
        width = std::max(width, static_cast<int>(BandWidth(k).ToMm() * Scale()));
    const QPoint last = BandOrigin(BandKind::PageFooter);
    return QSize(width + 2 * kMargin, last.y() + BandPixels(BandKind::PageFooter) + kMargin);
}

QRectF DesignCanvas::ElementRect(BandKind band, const Element& e) const {
    const QPoint origin = BandOrigin(band);
    const double s = Scale();
    return QRectF(origin.x() + e.x.ToMm() * s, origin.y() + e.y.ToMm() * s, e.width.ToMm() * s, e.height.ToMm() * s);
}

void DesignCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Dark));
    const double s = Scale();
    const Length grid = model_.Grid();
    for (const BandKind kind : kBands) {
        const QPoint origin = BandOrigin(kind);
        const Band* band = model_.Doc().Find(kind);
        const int width = static_cast<int>(BandWidth(kind).ToMm() * s);
        const int height = BandPixels(kind);
        p.setPen(palette().color(QPalette::BrightText));
        const QString title =
            band ? QString("%1  %2 mm").arg(BandTitle(kind), QString::fromStdString(band->height.Text()))
                 : BandTitle(kind) + tr("  (none: drop an element here)");
        p.drawText(QRect(origin.x(), origin.y() - kTitleHeight, width, kTitleHeight), Qt::AlignVCenter | Qt::AlignLeft,
                   title);
        // A band the template lacks is drawn grey with a hint and nothing inside, as a drop
        // target.
        p.fillRect(QRect(origin, QSize(width, height)), band ? Qt::white : QColor(230, 230, 230));
        if (!band)
            continue;
        // The grid, where its dots stand far enough apart to be seen.
        const double step = grid.ToMm() * s;
        // Also skips a zero grid, whose loop would never advance; a 1 mm grid shows dots only from
        // about zoom 1.59.
        if (step >= 6) {
            p.setPen(QColor(200, 200, 220));
            for (double gx = 0; gx <= width; gx += step)
                for (double gy = 0; gy <= height; gy += step)
                    p.drawPoint(QPointF(origin.x() + gx, origin.y() + gy));
        }
        // The band's elements, each at its own place and with its designer sample instead of
        // record data, are rendered as one page by the page painter.
        Page page;
        for (const Element& e : band->elements)
            page.items.push_back({&e, kind, e.x, e.y, SampleText(e)});
        const QImage image = painter_.RenderArea(BandWidth(kind), band->height, page, kScreenDpi * zoom_);
        p.drawImage(origin, image);
        // Outlines of the elements, so that empty boxes can be found.
        p.setPen(QPen(QColor(160, 160, 160), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        for (const Element& e : band->elements)
            p.drawRect(ElementRect(kind, e));
    }
    // Drawn from a copy so the drag preview offset is added without touching the model; the filled
    // square is the resize handle.
    if (const auto selected = model_.Selected()) {
        Element e = *model_.SelectedElement();
        if (drag_ == Drag::Move) {
            e.x = dragStart_.x + Length::Mm(dragDelta_.x());
            e.y = dragStart_.y + Length::Mm(dragDelta_.y());
        } else if (drag_ == Drag::Resize) {
            e.width = dragStart_.width + Length::Mm(dragDelta_.x());
            e.height = dragStart_.height + Length::Mm(dragDelta_.y());
        }
        const QRectF r = ElementRect(selected->band, e);
        p.setPen(QPen(QColor(0, 90, 220), 2));
        p.drawRect(r);
        p.fillRect(QRectF(r.bottomRight() - QPointF(4, 4), QSizeF(8, 8)), QColor(0, 90, 220));
    }
}

void DesignCanvas::mousePressEvent(QMouseEvent* event) {
    setFocus();
    if (event->button() != Qt::LeftButton)
        return;
    BandKind band;
    Length x, y;
    drag_ = Drag::None;
    if (!BandAt(event->position().toPoint(), band, x, y)) {
        model_.Select(std::nullopt);
        emit edited();
        return;
    }
    // The handle of the selected element resizes it.
    if (const auto selected = model_.Selected()) {
        const QRectF r = ElementRect(selected->band, *model_.SelectedElement());
        // The hit area is a 12-pixel square around the bottom-right corner, larger than the
        // 8-pixel square painted.
        if (QRectF(r.bottomRight() - QPointF(6, 6), QSizeF(12, 12)).contains(event->position())) {
            drag_ = Drag::Resize;
            dragStart_ = *model_.SelectedElement();
            pressAt_ = event->position().toPoint();
            dragDelta_ = {};
            return;
        }
    }
    // Any other click selects the topmost element under it, or clears the selection, and a move
    // starts only when something was hit.
    model_.Select(model_.HitTest(band, x, y));
    if (model_.Selected()) {
        drag_ = Drag::Move;
        dragStart_ = *model_.SelectedElement();
        pressAt_ = event->position().toPoint();
        dragDelta_ = {};
    }
    emit edited();
}

void DesignCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (drag_ == Drag::None)
        return;
    const QPointF d = event->position() - QPointF(pressAt_);
    dragDelta_ = d / Scale();
    update();
}

// The distance is taken from the release point; MoveTo and ResizeTo snap it and do nothing when
// the element is unchanged, so a plain click adds no undo step.
void DesignCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (drag_ == Drag::None)
        return;
    const QPointF d = (event->position() - QPointF(pressAt_)) / Scale();
    if (drag_ == Drag::Move)
        model_.MoveTo(dragStart_.x + Length::Mm(d.x()), dragStart_.y + Length::Mm(d.y()));
    else
        model_.ResizeTo(dragStart_.width + Length::Mm(d.x()), dragStart_.height + Length::Mm(d.y()));
    drag_ = Drag::None;
    emit edited();
}

void DesignCanvas::keyPressEvent(QKeyEvent* event) {
    const Element* e = model_.SelectedElement();
    if (!e) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Arrows step one grid step, or 1 mm with no grid; Shift changes the size instead of the
    // place. Other keys, and all keys without a selection, go to QWidget.
    const Length step = model_.Grid() > Length{} ? model_.Grid() : Length::Micrometres(1000);
    Length dx, dy;
    switch (event->key()) {
    case Qt::Key_Left:
        dx = -step;
        break;
    case Qt::Key_Right:
        dx = step;
        break;
    case Qt::Key_Up:
        dy = -step;
        break;
    case Qt::Key_Down:
        dy = step;
        break;
    case Qt::Key_Delete:
        model_.Remove();
        emit edited();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier)
        model_.ResizeTo(e->width + dx, e->height + dy);
    else
        model_.MoveBy(dx, dy);
    emit edited();
}

void DesignCanvas::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasFormat(kKindMime) || event->mimeData()->hasFormat(kFieldMime))
        event->acceptProposedAction();
}

void DesignCanvas::dragMoveEvent(QDragMoveEvent* event) {
    BandKind band;
    Length x, y;
    if (BandAt(event->position().toPoint(), band, x, y))
        event->acceptProposedAction();
    else
        event->ignore();
}

void DesignCanvas::dropEvent(QDropEvent* event) {
    BandKind band;
    Length x, y;
    if (!BandAt(event->position().toPoint(), band, x, y))
        return;
    const QMimeData* mime = event->mimeData();
    if (mime->hasFormat(kFieldMime)) {
        model_.Add(ElementKind::Field, band, x, y, mime->data(kFieldMime).toStdString());
    } else if (mime->hasFormat(kKindMime)) {
        // The number must lie between 0 and Image before the cast; text that is no number reads as
        // 0.
        const int kind = mime->data(kKindMime).toInt();
        if (kind < 0 || kind > static_cast<int>(ElementKind::Image))
            return;
        model_.Add(static_cast<ElementKind>(kind), band, x, y);
    } else {
        return;
    }
    event->acceptProposedAction();
    setFocus();
    emit edited();
}

} // namespace zelkon::report
