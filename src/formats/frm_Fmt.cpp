/*
 * Implements the modal editor of one printer model's label format. Its tabs and controls are built
 * from the model's FormatProfile, so hidden or unsupported keys still pass through unchanged. The
 * constructor first builds the pages, then FormCreate fills them from LoadEditorFormat, and
 * FitTemplateBoxes sizes the template boxes to the loaded texts. Only after that are the change
 * signals connected to a single-shot timer that redraws the preview. EditOf and RowOf map each
 * FormatKey to its control. Values reads the controls back, converting named control codes to
 * bytes, for both the preview and the save performed by OK.
 */
#include "formats/frm_Fmt.h"

#include "common/ControlCodes.h"
#include "common/Errors.h"
#include "config/PrinterCatalogue.h"
#include "engine/Dialects.h"
#include "formats/FormatKeys.h"
#include "render/EditorPreview.h"
#include "render/LabelPreview.h"
#include "render/SampleLabels.h"
#include "shell/QtMessages.h"
#include "shell/SpinEdits.h"
#include "shell/UserAction.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace zelkon {

namespace {

// The translation context of Caption. Captions that come from profiles and the catalogue are
// translated under this context, not the one tr() uses.
constexpr const char* kContext = "zelkon::TfrmFmt";

// A caption that comes from a format profile or the catalogue, in the user's language.
QString Caption(std::string_view text) { return QCoreApplication::translate(kContext, std::string(text).c_str()); }

// The control names of a row of Page 2, by LabelField.
struct RowNames {
    // Object names of one Page 2 row's check box and its edits for columns 1 and 2.
    const char* box;
    const char* edit1;
    const char* edit2;
};

// Indexed by LabelField, so the entries must follow that enumeration's order; BuildPage2 names
// each row's controls from here.
constexpr std::array<RowNames, LabelFieldCount> kRowNames{{
    {"cbCompany", "edtCompany1", "edtCompany2"},
    {"cbPluCode", "edtPluCodeText1", "edtPluCodeText2"},
    {"cbBarcode", "edtBarcodeText1", "edtBarcodeText2"},
    {"cbAlu", "edtAluText1", "edtAluText2"},
    {"cbSN", "edtSN1", "edtSN2"},
    {"cbDescription", "edtDesc1", "edtDesc2"},
    {"cbDescription_2", "edtDesc1_2", "edtDesc2_2"},
    {"cbODescription", "edtODesc1", "edtODesc2"},
    {"cbSDescription", "edtSDesc1", "edtSDesc2"},
    {"cbEan8", "edtEan81", "edtEan82"},
    {"cbEan13", "edtEan131", "edtEan132"},
    {"cbCode39", "edtCode391", "edtCode392"},
    {"cbText", "edtBarText1", "edtBarText2"},
    {"cbPrice", "edtPrice1", "edtPrice2"},
    {"cbDept", "edtDept1", "edtDept2"},
    {"cbPack", "edtPack1", "edtPack2"},
    {"cbExpire", "edtExpire1", "edtExpire2"},
    {"cbCategory", "edtCat1", "edtCat2"},
    {"cbGroup", "edtGroup1", "edtGroup2"},
    {"cbBrand", "edtBrand1", "edtBrand2"},
    {"cbColor", "edtColor1", "edtColor2"},
    {"cbSize", "edtSize1", "edtSize2"},
    {"cbDocumentDate", "edtDocumentDate1", "edtDocumentDate2"},
    {"cbSupplier", "edtSupplier1", "edtSupplier2"},
    {"cbQty", "edtQty1", "edtQty2"},
}};

// The edits of the scale discount block, by DiscountPart and column.
constexpr std::array<std::array<const char*, 2>, DiscountPartCount> kDiscountNames{{
    {"edtDisc1", "edtDisc2"},
    {"edtB391", "edtB392"},
    {"edtBText1", "edtBText2"},
    {"edtDPrice1", "edtDPrice2"},
}};

// A picture of one of the three panel layouts: one label; two labels side by side; one label
// crossed by a dashed line at half height.
class LayoutPicture : public QWidget {
  public:
    // The layout number is the panel layout item, 0 to 2, matching the radio button under the
    // picture.
    LayoutPicture(int layout, QWidget* parent) : QWidget(parent), layout_(layout) { setFixedSize(56, 36); }

  protected:
    // With the fixed 56 x 36 size, the drawing area is 52 pixels wide after the 2-pixel inset.
    // Layout 1 draws two labels (52 - 4) / 2 = 24 pixels wide, 4 pixels apart. The other layouts
    // draw one label narrowed by a sixth of the width on each side, and layout 2 adds a dashed
    // line through its middle.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
        p.setBrush(palette().color(QPalette::Base));
        const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
        if (layout_ == 1) {
            const qreal half = (area.width() - 4) / 2;
            p.drawRoundedRect(QRectF(area.left(), area.top(), half, area.height()), 3, 3);
            p.drawRoundedRect(QRectF(area.left() + half + 4, area.top(), half, area.height()), 3, 3);
            return;
        }
        const QRectF label = area.adjusted(area.width() / 6, 0, -area.width() / 6, 0);
        p.drawRoundedRect(label, 3, 3);
        if (layout_ == 2) {
            p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DashLine));
            p.drawLine(QPointF(label.left(), label.center().y()), QPointF(label.right(), label.center().y()));
        }
    }

  private:
    // Which of the three pictures to draw; any value other than 1 or 2 draws the single label.
    int layout_;
};

QLineEdit* NewEdit(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

// The box of a template or a command. Its text is the template with its control bytes written by
// name (ControlCodeText: "<ESC>", "<<" for a "<" that would start a code), and its context menu
// has, below the usual entries, a submenu that types a code at the cursor.
class TemplateEdit : public QLineEdit {
  public:
    explicit TemplateEdit(QWidget* parent) : QLineEdit(parent) {
        // Rich text, so that the codes in the tip are shown as written.
        setToolTip("<p>" +
                   TfrmFmt::tr("Control bytes are written by name in angle brackets: <ESC>, <STX>, <CR>, <LF> "
                               "and so on. A < that would start such a name is written <<. Right-click to "
                               "insert a control code.")
                       .toHtmlEscaped() +
                   "</p>");
    }

    // The width at which the box shows `text` whole, cursor included.
    int WidthFor(const QString& text) const {
        // The style computes the frame around the content size given, so the result includes
        // borders the style adds.
        QStyleOptionFrame option;
        initStyleOption(&option);
        const QMargins margins = textMargins() + contentsMargins();
        // QLineEdit keeps 2 pixels on either side of its text.
        const int inner = fontMetrics().horizontalAdvance(text) + 2 * 2 + margins.left() + margins.right() + 2;
        return style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(inner, height()), this).width();
    }

  protected:
    // Adds a submenu of 33 codes below the standard entries: bytes 0x00 to 0x1F, and in place of
    // 0x20 the byte 0x7F. Each entry shows the named code with its hex value, for example "0A" for
    // 0x0A. Triggering an entry inserts the named text at the cursor, which ControlCodeBytes turns
    // back into the byte when the values are read.
    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu* menu = createStandardContextMenu();
        // The standard menu is created on each right-click, and this attribute deletes it once it
        // closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        QMenu* codes = menu->addMenu(TfrmFmt::tr("Insert control code"));
        codes->setObjectName("mnuControlCodes");
        // The submenu is greyed out for disabled or read-only boxes, so nothing can be inserted
        // where typing is impossible.
        codes->setEnabled(isEnabled() && !isReadOnly());
        for (int b = 0; b <= 0x20; ++b) {
            const auto byte = static_cast<unsigned char>(b < 0x20 ? b : 0x7F);
            const std::string_view name = ControlCodeName(byte);
            const QString code = "<" + QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) + ">";
            QAction* action =
                codes->addAction(code + '\t' + QString::number(byte, 16).toUpper().rightJustified(2, '0'));
            connect(action, &QAction::triggered, this, [this, code] { insert(code); });
        }
        menu->popup(event->globalPos());
    }
};

// Every template box is a TemplateEdit; FitColumn relies on this when it casts the boxes of a
// column.
QLineEdit* NewTemplateEdit(const char* name, QWidget* parent) {
    auto* e = new TemplateEdit(parent);
    e->setObjectName(name);
    return e;
}

// How control codes are written, above the boxes of templates.
QLabel* NewNote(QWidget* parent) {
    auto* note = new QLabel(TfrmFmt::tr("Control codes are written <ESC>, <STX>, <CR>, <LF> and so on; right-click "
                                        "a box to insert one."),
                            parent);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    return note;
}

// Template boxes are as wide as the longest template of their column as the editor opens, at
// least kLeastChars average characters (room to type) and at most kMostChars (for a column of
// Page 2 and the commands of Page 1; half of it for a column of the discount block), so that the
// window keeps to a 1366 x 768 screen; a longer template scrolls in its box.
constexpr int kLeastChars = 30;
constexpr int kMostChars = 56;

// Gives every box of a column the same minimum width: the widest loaded text, at least kLeastChars
// and at most mostChars average characters. For example, with a 7-pixel average, Page 2 boxes
// range from 210 to 392 pixels. For the discount block, mostChars is 28, below kLeastChars, so the
// min step always wins and every discount box is 196 pixels whatever its text.
void FitColumn(const std::vector<QLineEdit*>& column, int mostChars) {
    if (column.empty())
        return;
    // The font of the first box measures the whole column; the boxes share the dialog's font.
    const int average = column.front()->fontMetrics().averageCharWidth();
    int width = average * kLeastChars;
    for (const QLineEdit* edit : column)
        width = std::max(width, static_cast<const TemplateEdit*>(edit)->WidthFor(edit->text()));
    width = std::min(width, average * mostChars);
    for (QLineEdit* edit : column)
        edit->setMinimumWidth(width);
}

// The buddy gives the caption's mnemonic the control's focus and links the two for accessibility.
QLabel* NewLabel(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setBuddy(buddy);
    return l;
}

} // namespace

// The model must have a format profile, because it is dereferenced here; OpenFormatEditor checks
// for one before constructing the dialog.
TfrmFmt::TfrmFmt(IniFile& formatSet, const PrinterModel& model, QWidget* parent)
    : QDialog(parent), formatSet_(formatSet), model_(model.code), profile_(*FormatProfileOf(model)) {
    // The dialog's object name is the model's editor class, the same name OpenFormatEditor looks
    // the model up by.
    setObjectName(QString::fromLatin1(model.editorClass.data(), static_cast<qsizetype>(model.editorClass.size())));
    setWindowTitle(Caption(model.editorTitle));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    // The pages are added as tabs in this order; BuildPage3 adds none for a profile without Page 3
    // text.
    BuildPage1(profile_);
    BuildPage2(profile_);
    BuildPage3(profile_);

    BitBtn1 = new QPushButton(tr("&OK"), this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn2 = new QPushButton(tr("&Cancel"), this);
    BitBtn2->setObjectName("BitBtn2");
    // Enter in an edit does not press OK: it keeps its ordinary meaning.
    for (QPushButton* b : {BitBtn1, BitBtn2})
        b->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    GroupBoxPreview = new QGroupBox(tr("Preview"), this);
    GroupBoxPreview->setObjectName("GroupBoxPreview");
    preview = new LabelPreview(GroupBoxPreview);
    (new QVBoxLayout(GroupBoxPreview))->addWidget(preview);
    auto* pages = new QHBoxLayout;
    pages->addWidget(PageControl1, 1);
    pages->addWidget(GroupBoxPreview, 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pages, 1);
    layout->addLayout(buttons);

    connect(BitBtn1, &QPushButton::clicked, this, &TfrmFmt::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    // The boxes are fitted after FormCreate, because their widths depend on the texts it loads.
    FormCreate();
    FitTemplateBoxes();

    // The preview starts from the format as the print screen would load it; the controls' values
    // go over it as they change.
    try {
        // Reads the escape-prefix switch and the amount picture from the same snapshot as the
        // format, giving the preview what the print screen would use.
        const IniSnapshot snapshot = formatSet_.Load();
        escapePrefix_ = snapshot.ReadBool(model_, "USING_WINXP_2000", false);
        amountPicture_ = snapshot.ReadString("GENERAL", "AMT_PICTURE", "#,##0.00");
        // If this throws, the keys read before the failing one keep their loaded values in
        // fileFormat_, and the preview works from that partial format.
        LoadLabelFormat(formatSet_, model_, escapePrefix_, fileFormat_);
    } catch (const std::exception&) {
        // a length that is not a whole number has been reported by the loading of the controls
    }
    // A single-shot timer restarted by every change, so a burst of typing redraws the preview
    // once, 150 ms after the last keystroke.
    previewTimer_ = new QTimer(this);
    previewTimer_->setObjectName("previewTimer");
    previewTimer_->setSingleShot(true);
    previewTimer_->setInterval(150);
    connect(previewTimer_, &QTimer::timeout, this, &TfrmFmt::UpdatePreview);
    const auto later = [this] { previewTimer_->start(); };
    // Connected after FormCreate, so filling the controls queues no preview. This covers every
    // line edit, including the currency box and the hidden device boxes.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        connect(edit, &QLineEdit::textChanged, this, later);
    // Check boxes and radio buttons are the checkable buttons; OK and Cancel are not, so they are
    // skipped.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        if (button->isCheckable())
            connect(button, &QAbstractButton::toggled, this, later);
    connect(se1stDesc, &QSpinBox::valueChanged, this, later);
    // The first preview is drawn directly, because no change signal has fired yet.
    UpdatePreview();
}

void TfrmFmt::UpdatePreview() {
    FormatValues values;
    try {
        values = Values();
    } catch (const UserError&) {
        return; // a length that is no number in its range: the preview keeps what it showed
    }
    // The editor's values are laid over the format loaded from the file, so keys without a control
    // keep the file's values in the preview.
    const LabelFormat format = FormatWithEditorValues(fileFormat_, model_, escapePrefix_, values);
    const LabelItem item = SampleLabelItem();
    // A format without a command yet (a section never written) has no label to show; its job
    // would be the bare label count, which no printer takes for a command.
    const LabelJob job = HasNoCommands(format) ? LabelJob() : BuildLabelJob(item, format, model_, amountPicture_);
    preview->ShowJob(job, model_, {&item, &format, {}});
}

// Builds the general commands, the device boxes the profile gives a control, the panel layout,
// currency, first-description length, scale choice and discount block.
void TfrmFmt::BuildPage1(const FormatProfile& profile) {
    TabSheet1 = new QWidget(this);
    TabSheet1->setObjectName("TabSheet1");

    GroupBox1 = new QGroupBox(tr("General Command Structure"), TabSheet1);
    GroupBox1->setObjectName("GroupBox1");
    auto* general = new QGridLayout(GroupBox1);
    edtStart = NewTemplateEdit("edtStart", GroupBox1);
    edtQty = NewTemplateEdit("edtQty", GroupBox1);
    edtEnd = NewTemplateEdit("edtEnd", GroupBox1);
    int line = 0;
    const std::pair<QString, QLineEdit*> commands[] = {
        {tr("Start"), edtStart}, {tr("Quantity"), edtQty}, {tr("End"), edtEnd}};
    for (const auto& [text, edit] : commands) {
        general->addWidget(NewLabel(text, edit, GroupBox1), line, 0);
        general->addWidget(edit, line++, 1);
    }
    // The device keys that have a control; hidden ones pass their value through unseen.
    const struct {
        DeviceKeyUse use;
        QLineEdit*& edit;
        const char* name;
        QString caption;
    } devices[] = {
        {profile.backfeed, edtBackFeed, "edtBackFeed", tr("Backfeed")},
        {profile.sensorType, edtSensorType, "edtSensorType", tr("Sensor Type")},
        {profile.edgeSensor, edtSensor, "edtSensor", tr("Select Edge Sensor")},
    };
    for (const auto& device : devices) {
        if (device.use == DeviceKeyUse::NotCarried || device.use == DeviceKeyUse::NoControl)
            continue;
        device.edit = NewTemplateEdit(device.name, GroupBox1);
        QLabel* caption = NewLabel(device.caption, device.edit, GroupBox1);
        general->addWidget(caption, line, 0);
        general->addWidget(device.edit, line++, 1);
        // Hidden device boxes are still created, filled and read back, so their values pass
        // through a save unchanged; HiddenDisabled ones are also disabled.
        const bool shown = device.use == DeviceKeyUse::Shown;
        caption->setVisible(shown);
        device.edit->setVisible(shown);
        device.edit->setEnabled(device.use != DeviceKeyUse::HiddenDisabled);
    }
    for (std::string_view note : profile.notes)
        general->addWidget(new QLabel(Caption(note), GroupBox1), line++, 0, 1, 2);

    rgColumn = new QGroupBox(tr("Panel Layout"), TabSheet1);
    rgColumn->setObjectName("rgColumn");
    auto* panels = new QGridLayout(rgColumn);
    // Button ids 0 to 2 stand for NO_COLUMN values 1 to 3: FormCreate subtracts 1 from the stored
    // value, and Values adds it back.
    columns_ = new QButtonGroup(this);
    for (int item = 0; item < 3; ++item) {
        panels->addWidget(new LayoutPicture(item, rgColumn), 0, item, Qt::AlignHCenter);
        auto* button = new QRadioButton(rgColumn);
        button->setObjectName(QString("rgColumnItem%1").arg(item));
        button->setAccessibleName(tr("Panel Layout %1").arg(item + 1));
        columns_->addButton(button, item);
        columnItems[static_cast<std::size_t>(item)] = button;
        panels->addWidget(button, 1, item, Qt::AlignHCenter);
    }

    GroupBox2 = new QGroupBox(Caption(profile.currencyCaption), TabSheet1);
    GroupBox2->setObjectName("GroupBox2");
    edtCurrency = NewEdit("edtCurrency", GroupBox2);
    // Three characters of typing; FormCreate raises this limit for a longer symbol already in the
    // file.
    edtCurrency->setMaxLength(3);
    (new QHBoxLayout(GroupBox2))->addWidget(edtCurrency);

    GroupBox3 = new QGroupBox(tr("1st Description"), TabSheet1);
    GroupBox3->setObjectName("GroupBox3");
    se1stDesc = new QSpinBox(GroupBox3);
    se1stDesc->setObjectName("se1stDesc");
    se1stDesc->setRange(MinFirstDescriptionLength, MaxFirstDescriptionLength);
    auto* length = new QHBoxLayout(GroupBox3);
    length->addWidget(NewLabel(tr("Length"), se1stDesc, GroupBox3));
    length->addWidget(se1stDesc, 1);

    rgScale = new QGroupBox(tr("With Scale Machine"), TabSheet1);
    rgScale->setObjectName("rgScale");
    scaleYes = new QRadioButton(tr("Yes"), rgScale);
    scaleNo = new QRadioButton(tr("No"), rgScale);
    // Id 0 is Yes and id 1 is No, which Values turns into "Y" and "N".
    scale_ = new QButtonGroup(this);
    scale_->addButton(scaleYes, 0);
    scale_->addButton(scaleNo, 1);
    auto* scaleLayout = new QHBoxLayout(rgScale);
    scaleLayout->addWidget(scaleYes);
    scaleLayout->addWidget(scaleNo);
    // When hidden, the buttons are still set from the file and read back, so WITH_SCALE is kept.
    rgScale->setVisible(profile.scaleShown);

    GroupBox4 = new QGroupBox(Caption(profile.discountTitle), TabSheet1);
    GroupBox4->setObjectName("GroupBox4");
    auto* discount = new QGridLayout(GroupBox4);
    discount->addWidget(new QLabel("1.", GroupBox4), 0, 1);
    discount->addWidget(new QLabel("2.", GroupBox4), 0, 2);
    // Row 0 holds the column headings, so part p sits on row p + 1. Its caption, in column 0, is
    // the buddy of the first column's box.
    for (std::size_t part = 0; part < DiscountPartCount; ++part) {
        const int row = static_cast<int>(part) + 1;
        for (std::size_t column = 0; column < 2; ++column) {
            discountEdits[part][column] = NewTemplateEdit(kDiscountNames[part][column], GroupBox4);
            discount->addWidget(discountEdits[part][column], row, static_cast<int>(column) + 1);
        }
        discount->addWidget(
            NewLabel(Caption(profile.CaptionOf(static_cast<DiscountPart>(part))), discountEdits[part][0], GroupBox4),
            row, 0);
    }
    // The discount boxes exist and are filled even when the block is hidden, so their templates
    // survive a save.
    GroupBox4->setVisible(profile.discountShown);

    auto* left = new QVBoxLayout;
    left->addWidget(GroupBox1);
    left->addWidget(GroupBox4);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(rgColumn);
    right->addWidget(GroupBox2);
    right->addWidget(GroupBox3);
    right->addWidget(rgScale);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 2);
    columns->addLayout(right, 1);
    auto* page = new QVBoxLayout(TabSheet1);
    page->addWidget(NewNote(TabSheet1));
    page->addLayout(columns, 1);
    PageControl1->addTab(TabSheet1, tr("Page 1"));
}

// Only the fields listed in the profile get a row; the other rows' pointers stay null, and
// FitTemplateBoxes and FormCreate skip them.
void TfrmFmt::BuildPage2(const FormatProfile& profile) {
    TabSheet2 = new QWidget(this);
    TabSheet2->setObjectName("TabSheet2");
    ScrollBox1 = new QScrollArea(TabSheet2);
    ScrollBox1->setObjectName("ScrollBox1");
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Created without a parent, because setWidget below gives it to the scroll area.
    GroupBox5 = new QGroupBox(tr("Details Command Structure"));
    GroupBox5->setObjectName("GroupBox5");
    auto* grid = new QGridLayout(GroupBox5);
    grid->addWidget(new QLabel("1.", GroupBox5), 0, 2);
    grid->addWidget(new QLabel("2.", GroupBox5), 0, 3);
    // The two template columns share the extra width equally; caption and check box keep their
    // natural size.
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);
    int line = 1;
    for (LabelField field : profile.rows) {
        const auto f = static_cast<std::size_t>(field);
        Row& row = rows_[f];
        row.box = new QCheckBox(GroupBox5);
        row.box->setObjectName(kRowNames[f].box);
        row.caption = NewLabel(Caption(profile.CaptionOf(field)), row.box, GroupBox5);
        row.box->setAccessibleName(row.caption->text());
        row.edits = {NewTemplateEdit(kRowNames[f].edit1, GroupBox5), NewTemplateEdit(kRowNames[f].edit2, GroupBox5)};
        grid->addWidget(row.caption, line, 0);
        grid->addWidget(row.box, line, 1);
        grid->addWidget(row.edits[0], line, 2);
        grid->addWidget(row.edits[1], line, 3);
        ++line;

        // A row is disabled when the profile lists it. The barcode text row is also disabled when
        // the profile's text row state says so.
        bool enabled = !profile.disabledRows.Has(field);
        if (field == LabelField::BarText) {
            enabled = enabled && profile.textRow != TextRowState::Disabled;
            // A hidden box keeps its place, so that the edits stay in their columns.
            if (profile.textRow == TextRowState::BoxHidden) {
                QSizePolicy keep = row.box->sizePolicy();
                keep.setRetainSizeWhenHidden(true);
                row.box->setSizePolicy(keep);
                row.box->setVisible(false);
            }
        }
        row.box->setEnabled(enabled);
        for (QLineEdit* edit : row.edits)
            edit->setEnabled(enabled);
        // The hidden second-column edit keeps its cell, so the column's other edits do not shift;
        // it is still filled and read back.
        if (profile.column2Hidden.Has(field)) {
            QSizePolicy keep = row.edits[1]->sizePolicy();
            keep.setRetainSizeWhenHidden(true);
            row.edits[1]->setSizePolicy(keep);
            row.edits[1]->setVisible(false);
        }
    }
    // The stretch below the last row keeps the rows at the top when the page is taller than they
    // need.
    grid->setRowStretch(line, 1);
    ScrollBox1->setWidget(GroupBox5);
    auto* page = new QVBoxLayout(TabSheet2);
    page->addWidget(NewNote(TabSheet2));
    page->addWidget(ScrollBox1);
    PageControl1->addTab(TabSheet2, tr("Page 2"));
}

// Page 3 shows the profile's text lines in a fixed-pitch font without wrapping, so that lines laid
// out in columns stay aligned. It is built only when the profile has such lines.
void TfrmFmt::BuildPage3(const FormatProfile& profile) {
    if (profile.page3.empty())
        return;
    TabSheet3 = new QWidget(this);
    TabSheet3->setObjectName("TabSheet3");
    Memo1 = new QPlainTextEdit(TabSheet3);
    Memo1->setObjectName("Memo1");
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setStyleHint(QFont::TypeWriter);
    Memo1->setFont(fixed);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    QStringList lines;
    for (std::string_view line : profile.page3)
        lines << QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
    Memo1->setPlainText(lines.join('\n'));
    (new QVBoxLayout(TabSheet3))->addWidget(Memo1);
    PageControl1->addTab(TabSheet3, tr("Page 3"));
}

// Fits the general commands as one column, including only the device boxes that exist. Each column
// of the discount block and of Page 2 is fitted on its own.
void TfrmFmt::FitTemplateBoxes() {
    std::vector<QLineEdit*> commands{edtStart, edtQty, edtEnd};
    for (QLineEdit* device : {edtBackFeed, edtSensorType, edtSensor})
        if (device)
            commands.push_back(device);
    FitColumn(commands, kMostChars);
    for (std::size_t column = 0; column < 2; ++column) {
        std::vector<QLineEdit*> discount, fields;
        for (const auto& part : discountEdits)
            discount.push_back(part[column]);
        for (const Row& row : rows_)
            if (row.edits[column])
                fields.push_back(row.edits[column]);
        FitColumn(discount, kMostChars / 2);
        FitColumn(fields, kMostChars);
    }
    // The rows scroll up and down only: the page is as wide as they need, scroll bar included.
    GroupBox5->layout()->invalidate();
    ScrollBox1->setMinimumWidth(GroupBox5->minimumSizeHint().width() +
                                ScrollBox1->verticalScrollBar()->sizeHint().width() + 2 * ScrollBox1->frameWidth());
}

// Returns null for the keys that have no line edit, such as flags, panel layout, scale choice,
// first-description length and mid-print, and for device boxes that were not built.
QLineEdit* TfrmFmt::EditOf(const FormatKey& key) const {
    switch (key.slot) {
    case FormatSlot::Column1:
    case FormatSlot::Column2:
        return RowOf(key.field).edits[key.slot == FormatSlot::Column1 ? 0 : 1];
    case FormatSlot::Discount1:
    case FormatSlot::Discount2:
        return discountEdits[static_cast<std::size_t>(key.part)][key.slot == FormatSlot::Discount1 ? 0 : 1];
    case FormatSlot::StartPrint:
        return edtStart;
    case FormatSlot::Quantity:
        return edtQty;
    case FormatSlot::EndPrint:
        return edtEnd;
    case FormatSlot::Currency:
        return edtCurrency;
    case FormatSlot::EdgeSensor:
        return edtSensor;
    case FormatSlot::SensorType:
        return edtSensorType;
    case FormatSlot::Backfeed:
        return edtBackFeed;
    default:
        return nullptr;
    }
}

// Sets each control from the value loaded for its key. A missing flag, or any value other than
// "Y", leaves the box unchecked. A missing layout or scale value leaves no button checked. A
// missing length reads as 40.
void TfrmFmt::FormCreate() {
    const LoadedEditorFormat loaded = LoadEditorFormat(formatSet_, model_);
    for (const FormatKey* key : EditorFormatKeys(model_)) {
        const std::optional<std::string>& value = loaded.values[*key];
        if (key->kind == FormatKeyKind::Flag) {
            if (QCheckBox* box = RowOf(key->field).box)
                box->setChecked(value == "Y");
        } else if (key->slot == FormatSlot::Columns) {
            if (value)
                columnItems[static_cast<std::size_t>(std::stoi(*value) - 1)]->setChecked(true);
        } else if (key->slot == FormatSlot::WithScale) {
            if (value)
                (*value == "Y" ? scaleYes : scaleNo)->setChecked(true);
        } else if (key->slot == FormatSlot::FirstDescriptionLength) {
            se1stDesc->setValue(std::stoi(value.value_or("40")));
        } else if (QLineEdit* edit = EditOf(*key)) {
            // Every box but the currency's holds commands: its control bytes are shown by name.
            const std::string& bytes = value.value_or("");
            // Control bytes are written by name for the template boxes only; the currency box
            // shows its text as stored.
            const QString text = QtMessages::ToQString(edit == edtCurrency ? bytes : ControlCodeText(bytes));
            // A longer currency symbol typed into the file by hand passes through unchanged.
            if (edit == edtCurrency && text.size() > edit->maxLength())
                edit->setMaxLength(static_cast<int>(text.size()));
            edit->setText(text);
            // The cursor goes to the start so that a long template shows its beginning.
            edit->setCursorPosition(0);
        }
    }
    PageControl1->setCurrentIndex(0);
    // A length error found while loading is reported after every control has been filled, so the
    // editor still opens with the file's values.
    if (loaded.lengthError)
        QtMessages(this).ShowError(*loaded.lengthError);
}

// Mirrors FormCreate key by key. A key whose control is missing, or whose button group has nothing
// checked, stays without a value.
FormatValues TfrmFmt::Values() const {
    FormatValues values;
    for (const FormatKey* key : EditorFormatKeys(model_)) {
        std::optional<std::string>& value = values[*key];
        if (key->kind == FormatKeyKind::Flag) {
            if (const QCheckBox* box = RowOf(key->field).box)
                value = box->isChecked() ? "Y" : "N";
        } else if (key->slot == FormatSlot::Columns) {
            if (const int item = columns_->checkedId(); item >= 0)
                value = std::to_string(item + 1);
        } else if (key->slot == FormatSlot::WithScale) {
            if (const int item = scale_->checkedId(); item >= 0)
                value = item == 0 ? "Y" : "N";
        } else if (key->slot == FormatSlot::FirstDescriptionLength) {
            // ShownValue reads the number as the spin box shows it; its failure is the UserError
            // that UpdatePreview catches.
            value = std::to_string(ShownValue(*se1stDesc));
        } else if (const QLineEdit* edit = EditOf(*key)) {
            const std::string text = QtMessages::FromQString(edit->text());
            // Named control codes are turned back into bytes, the inverse of what FormCreate
            // displayed; the currency text is taken as typed.
            value = edit == edtCurrency ? text : ControlCodeBytes(text);
        }
    }
    return values;
}

void TfrmFmt::BitBtn1Click() {
    // The write is one replacement of the file: when it is refused nothing is stored, and the
    // editor stays open with what the user typed, to try again or to cancel.
    if (RunUserAction(this, [this] { SaveEditorFormat(formatSet_, model_, Values()); }))
        accept();
}

// Does nothing for an editor class that matches no model, or a model without a format profile;
// this also guards the constructor's dereference of the profile.
void OpenFormatEditor(QWidget* parent, AppSettings& settings, const std::string& editorClass) {
    const PrinterModel* model = ModelOfEditor(editorClass);
    if (!model || !FormatProfileOf(*model))
        return;
    // The editor works on the current format set by reference, so a save through OK changes it
    // directly.
    TfrmFmt editor(settings.CurrentFormatSet, *model, parent);
    editor.exec();
}

} // namespace zelkon
