#include "report/ReportDesigner.h"

#include "report/ReportPreview.h"
#include "shell/SpinEdits.h"
#include "shell/UserAction.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

namespace zelkon::report {

namespace {

constexpr double kScreenDpi = 96;
const char* const kKindMime = "application/x-zelkon-report-kind";
const char* const kFieldMime = "application/x-zelkon-report-field";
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

QString KindTitle(ElementKind kind) {
    const char* titles[] = {"Text", "Field", "Barcode", "Line", "Rectangle", "Image"};
    return QObject::tr(titles[static_cast<int>(kind)]);
}

// A list whose items are dragged as one kind of data: the item's user data under a mime type.
class DragList : public QListWidget {
  public:
    DragList(const char* mime, QWidget* parent) : QListWidget(parent), mime_(mime) {
        setDragEnabled(true);
        setDragDropMode(QAbstractItemView::DragOnly);
    }

  protected:
    QStringList mimeTypes() const override { return {mime_}; }
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override {
        if (items.isEmpty())
            return nullptr;
        auto* mime = new QMimeData;
        mime->setData(mime_, items.first()->data(Qt::UserRole).toString().toUtf8());
        return mime;
    }

  private:
    QString mime_;
};

// What an element shows in the designer: the field's name, a sample code for a barcode.
std::string SampleText(const Element& e) {
    switch (e.kind) {
    case ElementKind::Field:
        return "[" + e.field + "]";
    case ElementKind::Barcode:
        switch (e.symbology) {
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

DesignCanvas::DesignCanvas(DesignerModel& model, ReportDesigner& designer) : model_(model), designer_(designer) {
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

Length DesignCanvas::BandWidth(BandKind band) const {
    const Template& t = model_.Doc();
    if (band == BandKind::Detail)
        return t.ColumnWidth();
    return t.page.SheetWidth() - t.page.left - t.page.right;
}

int DesignCanvas::BandPixels(BandKind kind) const {
    const Band* band = model_.Doc().Find(kind);
    return band ? std::max(6, static_cast<int>(band->height.ToMm() * Scale() + 0.5)) : 12;
}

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
        p.fillRect(QRect(origin, QSize(width, height)), band ? Qt::white : QColor(230, 230, 230));
        if (!band)
            continue;
        // The grid, where its dots stand far enough apart to be seen.
        const double step = grid.ToMm() * s;
        if (step >= 6) {
            p.setPen(QColor(200, 200, 220));
            for (double gx = 0; gx <= width; gx += step)
                for (double gy = 0; gy <= height; gy += step)
                    p.drawPoint(QPointF(origin.x() + gx, origin.y() + gy));
        }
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
        designer_.Changed();
        return;
    }
    // The handle of the selected element resizes it.
    if (const auto selected = model_.Selected()) {
        const QRectF r = ElementRect(selected->band, *model_.SelectedElement());
        if (QRectF(r.bottomRight() - QPointF(6, 6), QSizeF(12, 12)).contains(event->position())) {
            drag_ = Drag::Resize;
            dragStart_ = *model_.SelectedElement();
            pressAt_ = event->position().toPoint();
            dragDelta_ = {};
            return;
        }
    }
    model_.Select(model_.HitTest(band, x, y));
    if (model_.Selected()) {
        drag_ = Drag::Move;
        dragStart_ = *model_.SelectedElement();
        pressAt_ = event->position().toPoint();
        dragDelta_ = {};
    }
    designer_.Changed();
}

void DesignCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (drag_ == Drag::None)
        return;
    const QPointF d = event->position() - QPointF(pressAt_);
    dragDelta_ = d / Scale();
    update();
}

void DesignCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (drag_ == Drag::None)
        return;
    const QPointF d = (event->position() - QPointF(pressAt_)) / Scale();
    if (drag_ == Drag::Move)
        model_.MoveTo(dragStart_.x + Length::Mm(d.x()), dragStart_.y + Length::Mm(d.y()));
    else
        model_.ResizeTo(dragStart_.width + Length::Mm(d.x()), dragStart_.height + Length::Mm(d.y()));
    drag_ = Drag::None;
    designer_.Changed();
}

void DesignCanvas::keyPressEvent(QKeyEvent* event) {
    const Element* e = model_.SelectedElement();
    if (!e) {
        QWidget::keyPressEvent(event);
        return;
    }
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
        designer_.Changed();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier)
        model_.ResizeTo(e->width + dx, e->height + dy);
    else
        model_.MoveBy(dx, dy);
    designer_.Changed();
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
        const int kind = mime->data(kKindMime).toInt();
        if (kind < 0 || kind > static_cast<int>(ElementKind::Image))
            return;
        model_.Add(static_cast<ElementKind>(kind), band, x, y);
    } else {
        return;
    }
    event->acceptProposedAction();
    setFocus();
    designer_.Changed();
}

ReportDesigner::ReportDesigner(Template tmpl, const QString& path, DataSource* source, QWidget* parent)
    : QDialog(parent), model_(std::move(tmpl), path.toStdString()), source_(source) {
    setObjectName("ReportDesigner");
    setModal(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(1200, 800);

    auto* bar = new QToolBar(this);
    const auto action = [&](const QString& name, const QString& text, const QKeySequence& key, auto slot) {
        QAction* a = bar->addAction(text, this, slot);
        a->setObjectName(name);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        return a;
    };
    action("actSave", tr("&Save"), QKeySequence::Save, [this] { RunUserAction(this, [this] { Save(); }); });
    action("actSaveAs", tr("Save &As..."), QKeySequence::SaveAs, [this] {
        const QString file = QFileDialog::getSaveFileName(this, tr("Save As"), QString::fromStdString(model_.Path()),
                                                          tr("Report templates (*.rtm)"));
        if (!file.isEmpty())
            RunUserAction(this, [&] { SaveAs(file); });
    });
    bar->addSeparator();
    undo_ = action("actUndo", tr("&Undo"), QKeySequence::Undo, [this] {
        model_.Undo();
        Changed();
    });
    redo_ = action("actRedo", tr("&Redo"), QKeySequence::Redo, [this] {
        model_.Redo();
        Changed();
    });
    action("actDelete", tr("&Delete"), QKeySequence(), [this] {
        model_.Remove();
        Changed();
    });
    bar->addSeparator();
    action("actPage", tr("Pa&ge..."), QKeySequence(), [this] { EditPage(); });
    action("actPreview", tr("&Preview"), QKeySequence(Qt::CTRL | Qt::Key_P), [this] { Preview(); });
    bar->addSeparator();
    bar->addWidget(new QLabel(tr(" Zoom "), bar));
    zoomBox_ = new QComboBox(bar);
    zoomBox_->setObjectName("zoomBox");
    for (const int z : {50, 75, 100, 150, 200, 300, 400})
        zoomBox_->addItem(QString("%1%").arg(z), z / 100.0);
    zoomBox_->setCurrentIndex(3);
    bar->addWidget(zoomBox_);
    bar->addWidget(new QLabel(tr(" Grid (mm) "), bar));
    gridBox_ = new QDoubleSpinBox(bar);
    gridBox_->setObjectName("gridBox");
    gridBox_->setRange(0, 20);
    gridBox_->setDecimals(1);
    gridBox_->setSingleStep(0.5);
    gridBox_->setValue(model_.Grid().ToMm());
    bar->addWidget(gridBox_);
    connect(zoomBox_, &QComboBox::currentIndexChanged, this,
            [this] { canvas_->SetZoom(zoomBox_->currentData().toDouble()); });
    connect(gridBox_, &QDoubleSpinBox::valueChanged, this, [this](double mm) {
        model_.SetGrid(Length::Mm(mm));
        canvas_->update();
    });

    // The palette and the fields.
    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->addWidget(new QLabel(tr("Elements"), left));
    palette_ = new DragList(kKindMime, left);
    palette_->setObjectName("palette");
    for (int k = 0; k <= static_cast<int>(ElementKind::Image); ++k) {
        auto* item = new QListWidgetItem(KindTitle(static_cast<ElementKind>(k)), palette_);
        item->setData(Qt::UserRole, QString::number(k));
    }
    leftLayout->addWidget(palette_);
    leftLayout->addWidget(new QLabel(tr("Fields"), left));
    fields_ = new DragList(kFieldMime, left);
    fields_->setObjectName("fieldList");
    if (source_)
        for (const std::string& column : source_->Columns()) {
            auto* item = new QListWidgetItem(QString::fromStdString(column), fields_);
            item->setData(Qt::UserRole, QString::fromStdString(column));
        }
    for (const char* special : {"#page", "#records"}) {
        auto* item = new QListWidgetItem(special, fields_);
        item->setData(Qt::UserRole, QString(special));
    }
    leftLayout->addWidget(fields_, 1);
    connect(palette_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { AddToDetail(static_cast<ElementKind>(item->data(Qt::UserRole).toInt())); });
    connect(fields_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { AddToDetail(ElementKind::Field, item->data(Qt::UserRole).toString()); });

    canvas_ = new DesignCanvas(model_, *this);
    area_ = new QScrollArea(this);
    area_->setObjectName("canvasArea");
    area_->setWidget(canvas_);
    area_->setBackgroundRole(QPalette::Dark);
    canvas_->SetZoom(1.5);

    // The property panel.
    auto* panel = new QWidget(this);
    panel->setObjectName("propertyPanel");
    auto* form = new QFormLayout(panel);
    kindLabel_ = new QLabel(panel);
    form->addRow(tr("Element"), kindLabel_);
    const auto lengthBox = [&](const char* name, const QString& label) {
        auto* box = new QDoubleSpinBox(panel);
        box->setObjectName(name);
        box->setRange(-1000, 1000);
        box->setDecimals(2);
        box->setSuffix(" mm");
        box->setKeyboardTracking(false);
        form->addRow(label, box);
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] { ApplyPanel(); });
        return box;
    };
    x_ = lengthBox("edtX", tr("Left"));
    y_ = lengthBox("edtY", tr("Top"));
    w_ = lengthBox("edtWidth", tr("Width"));
    h_ = lengthBox("edtHeight", tr("Height"));
    text_ = new QLineEdit(panel);
    text_->setObjectName("edtText");
    form->addRow(tr("Text / file"), text_);
    field_ = new QComboBox(panel);
    field_->setObjectName("cboField");
    field_->setEditable(true);
    for (int i = 0; i < fields_->count(); ++i)
        field_->addItem(fields_->item(i)->text());
    form->addRow(tr("Field"), field_);
    format_ = new QLineEdit(panel);
    format_->setObjectName("edtFormat");
    format_->setPlaceholderText("#,0;-#,0");
    form->addRow(tr("Display format"), format_);
    family_ = new QLineEdit(panel);
    family_->setObjectName("edtFont");
    form->addRow(tr("Font"), family_);
    size_ = new QDoubleSpinBox(panel);
    size_->setObjectName("edtSize");
    size_->setRange(1, 400);
    size_->setDecimals(1);
    size_->setSuffix(" pt");
    size_->setKeyboardTracking(false);
    form->addRow(tr("Size"), size_);
    bold_ = new QCheckBox(tr("Bold"), panel);
    bold_->setObjectName("cbBold");
    italic_ = new QCheckBox(tr("Italic"), panel);
    italic_->setObjectName("cbItalic");
    auto* styles = new QHBoxLayout;
    styles->addWidget(bold_);
    styles->addWidget(italic_);
    form->addRow(QString(), styles);
    align_ = new QComboBox(panel);
    align_->setObjectName("cboAlign");
    align_->addItems({tr("Left"), tr("Centre"), tr("Right")});
    form->addRow(tr("Alignment"), align_);
    valign_ = new QComboBox(panel);
    valign_->setObjectName("cboVAlign");
    valign_->addItems({tr("Top"), tr("Middle"), tr("Bottom")});
    form->addRow(tr("Vertical"), valign_);
    fit_ = new QComboBox(panel);
    fit_->setObjectName("cboFit");
    fit_->addItems({tr("Clip"), tr("Word wrap"), tr("Shrink to fit")});
    form->addRow(tr("Long text"), fit_);
    colour_ = new QLineEdit(panel);
    colour_->setObjectName("edtColour");
    colour_->setInputMask("\\#HHHHHH");
    form->addRow(tr("Colour"), colour_);
    symbology_ = new QComboBox(panel);
    symbology_->setObjectName("cboBarcode");
    symbology_->addItems({"EAN-13", "EAN-8", "Code 128", "Code 39", "QR"});
    form->addRow(tr("Barcode"), symbology_);
    readable_ = new QCheckBox(tr("Text under the bars"), panel);
    readable_->setObjectName("cbReadable");
    form->addRow(QString(), readable_);
    bandHeight_ = new QDoubleSpinBox(panel);
    bandHeight_->setObjectName("edtBandHeight");
    bandHeight_->setRange(0, 1000);
    bandHeight_->setDecimals(2);
    bandHeight_->setSuffix(" mm");
    bandHeight_->setKeyboardTracking(false);
    form->addRow(tr("Band height"), bandHeight_);
    for (QLineEdit* edit : {text_, format_, family_, colour_})
        connect(edit, &QLineEdit::editingFinished, this, [this] { ApplyPanel(); });
    connect(field_, &QComboBox::currentTextChanged, this, [this] { ApplyPanel(); });
    for (QComboBox* box : {align_, valign_, fit_, symbology_})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { ApplyPanel(); });
    for (QCheckBox* box : {bold_, italic_, readable_})
        connect(box, &QCheckBox::toggled, this, [this] { ApplyPanel(); });
    connect(size_, &QDoubleSpinBox::valueChanged, this, [this] { ApplyPanel(); });
    connect(bandHeight_, &QDoubleSpinBox::valueChanged, this, [this](double mm) {
        if (filling_)
            return;
        const BandKind band = model_.Selected() ? model_.Selected()->band : BandKind::Detail;
        model_.SetBandHeight(band, Length::Mm(mm));
        Changed();
    });

    auto* splitter = new QSplitter(this);
    splitter->addWidget(left);
    splitter->addWidget(area_);
    auto* panelArea = new QScrollArea(this);
    panelArea->setWidget(panel);
    panelArea->setWidgetResizable(true);
    splitter->addWidget(panelArea);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({180, 700, 300});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(splitter, 1);
    Changed();
    canvas_->setFocus();
}

void ReportDesigner::AddToDetail(ElementKind kind, const QString& field) {
    model_.Add(kind, BandKind::Detail, Length{}, Length{}, field.toStdString());
    Changed();
    canvas_->setFocus();
}

void ReportDesigner::Changed() {
    canvas_->resize(canvas_->sizeHint());
    canvas_->update();
    undo_->setEnabled(model_.CanUndo());
    redo_->setEnabled(model_.CanRedo());
    FillPanel();
    UpdateTitle();
}

void ReportDesigner::UpdateTitle() {
    setWindowTitle(tr("Report Designer - %1%2")
                       .arg(QFileInfo(QString::fromStdString(model_.Path())).fileName(), model_.Modified() ? "*" : ""));
}

void ReportDesigner::FillPanel() {
    filling_ = true;
    const Element* e = model_.SelectedElement();
    const Element shown = e ? *e : Element{};
    kindLabel_->setText(e ? KindTitle(e->kind) : tr("(none)"));
    x_->setValue(shown.x.ToMm());
    y_->setValue(shown.y.ToMm());
    w_->setValue(shown.width.ToMm());
    h_->setValue(shown.height.ToMm());
    text_->setText(QString::fromStdString(shown.text));
    field_->setCurrentText(QString::fromStdString(shown.field));
    format_->setText(QString::fromStdString(shown.format));
    family_->setText(QString::fromStdString(shown.font.family));
    size_->setValue(shown.font.points);
    bold_->setChecked(shown.font.bold);
    italic_->setChecked(shown.font.italic);
    align_->setCurrentIndex(static_cast<int>(shown.align));
    valign_->setCurrentIndex(static_cast<int>(shown.valign));
    fit_->setCurrentIndex(static_cast<int>(shown.fit));
    colour_->setText(QString("#%1").arg(shown.colour, 6, 16, QChar('0')).toUpper());
    symbology_->setCurrentIndex(static_cast<int>(shown.symbology));
    readable_->setChecked(shown.humanReadable);
    const bool any = e != nullptr;
    const bool textual =
        any && (e->kind == ElementKind::Text || e->kind == ElementKind::Field || e->kind == ElementKind::Barcode);
    for (QWidget* w : std::initializer_list<QWidget*>{x_, y_, w_, h_})
        w->setEnabled(any);
    text_->setEnabled(any && (e->kind == ElementKind::Text || e->kind == ElementKind::Image));
    field_->setEnabled(any && (e->kind == ElementKind::Field || e->kind == ElementKind::Barcode));
    format_->setEnabled(any && e->kind == ElementKind::Field);
    for (QWidget* w : std::initializer_list<QWidget*>{family_, size_, bold_, italic_, align_, valign_, fit_})
        w->setEnabled(textual);
    colour_->setEnabled(any && e->kind != ElementKind::Image);
    symbology_->setEnabled(any && e->kind == ElementKind::Barcode);
    readable_->setEnabled(any && e->kind == ElementKind::Barcode);
    const Band* band = model_.Doc().Find(model_.Selected() ? model_.Selected()->band : BandKind::Detail);
    bandHeight_->setValue(band ? band->height.ToMm() : 0);
    filling_ = false;
}

void ReportDesigner::ApplyPanel() {
    if (filling_ || !model_.SelectedElement())
        return;
    Element e = *model_.SelectedElement();
    e.x = Length::Mm(x_->value());
    e.y = Length::Mm(y_->value());
    e.width = Length::Mm(w_->value());
    e.height = Length::Mm(h_->value());
    if (e.kind == ElementKind::Text || e.kind == ElementKind::Image)
        e.text = text_->text().toStdString();
    if (e.kind == ElementKind::Field || e.kind == ElementKind::Barcode)
        e.field = field_->currentText().toStdString();
    if (e.kind == ElementKind::Field)
        e.format = format_->text().toStdString();
    if (!family_->text().trimmed().isEmpty())
        e.font.family = family_->text().trimmed().toStdString();
    e.font.points = size_->value();
    e.font.bold = bold_->isChecked();
    e.font.italic = italic_->isChecked();
    e.align = static_cast<Align>(align_->currentIndex());
    e.valign = static_cast<VAlign>(valign_->currentIndex());
    e.fit = static_cast<Fit>(fit_->currentIndex());
    bool ok = false;
    const uint colour = colour_->text().mid(1).toUInt(&ok, 16);
    if (ok && colour_->text().size() == 7)
        e.colour = colour;
    e.symbology = static_cast<Symbology>(symbology_->currentIndex());
    e.humanReadable = readable_->isChecked();
    model_.Change(e);
    Changed();
}

void ReportDesigner::Save() {
    model_.Save();
    UpdateTitle();
}

void ReportDesigner::SaveAs(const QString& path) {
    model_.SaveAs(path.toStdString());
    UpdateTitle();
}

void ReportDesigner::EditPage() {
    QDialog dialog(this);
    dialog.setObjectName("PageSetup");
    dialog.setWindowTitle(tr("Page"));
    auto* form = new QFormLayout(&dialog);
    const Template& t = model_.Doc();
    const auto lengthBox = [&](const char* name, const QString& label, Length value, double low) {
        auto* box = new QDoubleSpinBox(&dialog);
        box->setObjectName(name);
        box->setRange(low, 2000);
        box->setDecimals(2);
        box->setSuffix(" mm");
        box->setValue(value.ToMm());
        form->addRow(label, box);
        return box;
    };
    QDoubleSpinBox* width = lengthBox("edtPageWidth", tr("Width"), t.page.width, 1);
    QDoubleSpinBox* height = lengthBox("edtPageHeight", tr("Height"), t.page.height, 1);
    auto* orientation = new QComboBox(&dialog);
    orientation->setObjectName("cboOrientation");
    orientation->addItems({tr("Portrait"), tr("Landscape")});
    orientation->setCurrentIndex(static_cast<int>(t.page.orientation));
    form->addRow(tr("Orientation"), orientation);
    QDoubleSpinBox* left = lengthBox("edtLeft", tr("Left margin"), t.page.left, 0);
    QDoubleSpinBox* top = lengthBox("edtTop", tr("Top margin"), t.page.top, 0);
    QDoubleSpinBox* right = lengthBox("edtRight", tr("Right margin"), t.page.right, 0);
    QDoubleSpinBox* bottom = lengthBox("edtBottom", tr("Bottom margin"), t.page.bottom, 0);
    auto* count = new QSpinBox(&dialog);
    count->setObjectName("edtColumns");
    count->setRange(1, 50);
    count->setValue(t.columns.count);
    form->addRow(tr("Columns"), count);
    QDoubleSpinBox* columnWidth = lengthBox("edtColumnWidth", tr("Column width (0: shared)"), t.columns.width, 0);
    QDoubleSpinBox* spacing = lengthBox("edtSpacing", tr("Column spacing"), t.columns.spacing, 0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    // The page is what the boxes show; a box that shows no number in its range keeps the dialog
    // open with its message.
    const auto shown = [&] {
        PageSetup page;
        page.width = Length::Mm(ShownValue(*width));
        page.height = Length::Mm(ShownValue(*height));
        page.orientation = static_cast<Orientation>(orientation->currentIndex());
        page.left = Length::Mm(ShownValue(*left));
        page.top = Length::Mm(ShownValue(*top));
        page.right = Length::Mm(ShownValue(*right));
        page.bottom = Length::Mm(ShownValue(*bottom));
        return std::pair{
            page, Columns{ShownValue(*count), Length::Mm(ShownValue(*columnWidth)), Length::Mm(ShownValue(*spacing))}};
    };
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        if (RunUserAction(&dialog, [&] { shown(); }))
            dialog.accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const bool set = RunUserAction(this, [&] {
        const auto [page, columns] = shown();
        model_.SetPage(page, columns);
    });
    if (set)
        Changed();
}

void ReportDesigner::Preview() {
    TableSource empty({}, {});
    DataSource& source = source_ ? *source_ : empty;
    const Template shown = model_.Doc();
    // Said once while the designer is open: a field the records do not have prints blank.
    if (source_ && !missingWarned_) {
        const std::string name = QFileInfo(QString::fromStdString(model_.Path())).fileName().toStdString();
        const std::string missing = MissingFieldsWarning(name, MissingFields(shown, source_->Columns()));
        if (!missing.empty()) {
            missingWarned_ = true;
            QMessageBox::warning(this, windowTitle(), QString::fromStdString(missing));
        }
    }
    RunUserAction(this, [&] {
        ReportPreview preview(shown, QFileInfo(QString::fromStdString(model_.Path())).absolutePath(), source, {}, this);
        preview.exec();
    });
}

void ReportDesigner::reject() {
    if (model_.Modified()) {
        const auto answer = QMessageBox::question(this, windowTitle(), tr("Save the changes to the template?"),
                                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel)
            return;
        if (answer == QMessageBox::Yes && !RunUserAction(this, [this] { Save(); }))
            return;
    }
    QDialog::reject();
}

} // namespace zelkon::report
