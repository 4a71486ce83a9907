/*
 * Builds the property panel and keeps it in step with the designer model's selection. Fill copies
 * the selected element, or a default one when nothing is selected, into the widgets and enables
 * only those that mean something for its kind; Apply reads all widgets back into a copy of the
 * element and passes it to the model's Change. The filling_ flag stays set for the whole of Fill
 * so the change signals its setters raise do not run Apply. Band height bypasses Apply and goes to
 * SetBandHeight.
 */
#include "report/DesignerProperties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <initializer_list>

namespace zelkon::report {

// Indexed by the kind's number, so the titles must follow ElementKind's order; QT_TRANSLATE_NOOP
// only marks them, and tr translates at call time.
QString ElementKindTitle(ElementKind kind) {
    const char* titles[] = {QT_TRANSLATE_NOOP("QObject", "Text"),      QT_TRANSLATE_NOOP("QObject", "Field"),
                            QT_TRANSLATE_NOOP("QObject", "Barcode"),   QT_TRANSLATE_NOOP("QObject", "Line"),
                            QT_TRANSLATE_NOOP("QObject", "Rectangle"), QT_TRANSLATE_NOOP("QObject", "Image")};
    return QObject::tr(titles[static_cast<int>(kind)]);
}

DesignerProperties::DesignerProperties(DesignerModel& model, const QStringList& fields, QWidget* parent)
    : QWidget(parent), model_(model) {
    setObjectName("propertyPanel");
    auto* form = new QFormLayout(this);
    kindLabel_ = new QLabel(this);
    form->addRow(tr("Element"), kindLabel_);
    x_ = LengthBox("edtX", tr("Left"));
    y_ = LengthBox("edtY", tr("Top"));
    w_ = LengthBox("edtWidth", tr("Width"));
    h_ = LengthBox("edtHeight", tr("Height"));
    text_ = new QLineEdit(this);
    text_->setObjectName("edtText");
    form->addRow(tr("Text / file"), text_);
    field_ = new QComboBox(this);
    field_->setObjectName("cboField");
    field_->setEditable(true);
    field_->addItems(fields);
    form->addRow(tr("Field"), field_);
    format_ = new QLineEdit(this);
    format_->setObjectName("edtFormat");
    format_->setPlaceholderText("#,0;-#,0");
    form->addRow(tr("Display format"), format_);
    family_ = new QLineEdit(this);
    family_->setObjectName("edtFont");
    form->addRow(tr("Font"), family_);
    size_ = new QDoubleSpinBox(this);
    size_->setObjectName("edtSize");
    size_->setRange(1, 400);
    size_->setDecimals(1);
    size_->setSuffix(" pt");
    // Without keyboard tracking the value is applied when typing ends or an arrow is used, not on
    // each keystroke.
    size_->setKeyboardTracking(false);
    form->addRow(tr("Size"), size_);
    bold_ = new QCheckBox(tr("Bold"), this);
    bold_->setObjectName("cbBold");
    italic_ = new QCheckBox(tr("Italic"), this);
    italic_->setObjectName("cbItalic");
    auto* styles = new QHBoxLayout;
    styles->addWidget(bold_);
    styles->addWidget(italic_);
    form->addRow(QString(), styles);
    align_ = new QComboBox(this);
    align_->setObjectName("cboAlign");
    // These entries and those of the next two boxes follow Align, VAlign and Fit, since Fill and
    // Apply cast between box index and enum.
    align_->addItems({tr("Left"), tr("Centre"), tr("Right")});
    form->addRow(tr("Alignment"), align_);
    valign_ = new QComboBox(this);
    valign_->setObjectName("cboVAlign");
    valign_->addItems({tr("Top"), tr("Middle"), tr("Bottom")});
    form->addRow(tr("Vertical"), valign_);
    fit_ = new QComboBox(this);
    fit_->setObjectName("cboFit");
    fit_->addItems({tr("Clip"), tr("Word wrap"), tr("Shrink to fit")});
    form->addRow(tr("Long text"), fit_);
    colour_ = new QLineEdit(this);
    colour_->setObjectName("edtColour");
    // The mask takes a # and six hexadecimal digits.
    colour_->setInputMask("\\#HHHHHH");
    form->addRow(tr("Colour"), colour_);
    symbology_ = new QComboBox(this);
    symbology_->setObjectName("cboBarcode");
    // Listed in Symbology's order for the same index cast; the names are not translated.
    symbology_->addItems({"EAN-13", "EAN-8", "Code 128", "Code 39", "QR"});
    form->addRow(tr("Barcode"), symbology_);
    readable_ = new QCheckBox(tr("Text under the bars"), this);
    readable_->setObjectName("cbReadable");
    form->addRow(QString(), readable_);
    bandHeight_ = new QDoubleSpinBox(this);
    bandHeight_->setObjectName("edtBandHeight");
    bandHeight_->setRange(0, 1000);
    bandHeight_->setDecimals(2);
    bandHeight_->setSuffix(" mm");
    bandHeight_->setKeyboardTracking(false);
    form->addRow(tr("Band height"), bandHeight_);

    // Line edits apply when editing finishes rather than per keystroke, so a half-typed text or
    // colour is not applied.
    for (QLineEdit* edit : {text_, format_, family_, colour_})
        connect(edit, &QLineEdit::editingFinished, this, [this] { Apply(); });
    // Fires on each keystroke in the editable box, so each typed character is applied as a change
    // of its own.
    connect(field_, &QComboBox::currentTextChanged, this, [this] { Apply(); });
    for (QComboBox* box : {align_, valign_, fit_, symbology_})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { Apply(); });
    for (QCheckBox* box : {bold_, italic_, readable_})
        connect(box, &QCheckBox::toggled, this, [this] { Apply(); });
    connect(size_, &QDoubleSpinBox::valueChanged, this, [this] { Apply(); });
    // Band height edits the band, not the element, so it skips Apply; with nothing selected it
    // sets the detail band.
    connect(bandHeight_, &QDoubleSpinBox::valueChanged, this, [this](double mm) {
        if (filling_)
            return;
        const BandKind band = model_.Selected() ? model_.Selected()->band : BandKind::Detail;
        model_.SetBandHeight(band, Length::Mm(mm));
        emit edited();
    });
}

// A box of millimetres for the element's place or size.
QDoubleSpinBox* DesignerProperties::LengthBox(const char* name, const QString& label) {
    auto* box = new QDoubleSpinBox(this);
    box->setObjectName(name);
    box->setRange(-1000, 1000);
    box->setDecimals(2);
    box->setSuffix(" mm");
    box->setKeyboardTracking(false);
    // Adds the box to the form layout the constructor set, so it must be called after that layout
    // exists.
    static_cast<QFormLayout*>(layout())->addRow(label, box);
    connect(box, &QDoubleSpinBox::valueChanged, this, [this] { Apply(); });
    return box;
}

void DesignerProperties::Fill() {
    filling_ = true;
    const Element* e = model_.SelectedElement();
    // With no selection a default element fills the widgets, whose place, size and property
    // widgets are then disabled.
    const Element shown = e ? *e : Element{};
    kindLabel_->setText(e ? ElementKindTitle(e->kind) : tr("(none)"));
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
    // Six upper-case hex digits, zero-padded: 255 shows as #0000FF.
    colour_->setText(QString("#%1").arg(shown.colour, 6, 16, QChar('0')).toUpper());
    symbology_->setCurrentIndex(static_cast<int>(shown.symbology));
    readable_->setChecked(shown.humanReadable);
    const bool any = e != nullptr;
    // Font, size, style, alignment and fit apply to text, field and barcode elements.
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
    // The selected element's band, or the detail band; a band the template lacks shows 0.
    const Band* band = model_.Doc().Find(model_.Selected() ? model_.Selected()->band : BandKind::Detail);
    bandHeight_->setValue(band ? band->height.ToMm() : 0);
    filling_ = false;
}

// The element as the panel shows it replaces the selected one.
void DesignerProperties::Apply() {
    if (filling_ || !model_.SelectedElement())
        return;
    Element e = *model_.SelectedElement();
    e.x = Length::Mm(x_->value());
    e.y = Length::Mm(y_->value());
    e.width = Length::Mm(w_->value());
    e.height = Length::Mm(h_->value());
    // Text, field and format are read only for the kinds whose boxes Fill enabled, so a disabled
    // box never overwrites another kind's value.
    if (e.kind == ElementKind::Text || e.kind == ElementKind::Image)
        e.text = text_->text().toStdString();
    if (e.kind == ElementKind::Field || e.kind == ElementKind::Barcode)
        e.field = field_->currentText().toStdString();
    if (e.kind == ElementKind::Field)
        e.format = format_->text().toStdString();
    // A blank font name keeps the element's current family.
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
    // Only a full #RRGGBB is taken; a partial entry such as #12AB keeps the old colour.
    if (ok && colour_->text().size() == 7)
        e.colour = colour;
    e.symbology = static_cast<Symbology>(symbology_->currentIndex());
    e.humanReadable = readable_->isChecked();
    model_.Change(e);
    // Emitted even when Change found nothing to record.
    emit edited();
}

} // namespace zelkon::report
