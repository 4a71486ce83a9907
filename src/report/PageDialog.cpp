/*
 * Edits a template's page size, orientation, margins and column layout in a form and hands back
 * the entered values as a PageSetup and Columns pair without touching the template. Rows appear in
 * the order the constructor creates them, since each LengthBox call appends its row to the form.
 */
#include "report/PageDialog.h"

#include "shell/SpinEdits.h"
#include "shell/UserAction.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>

namespace zelkon::report {

PageDialog::PageDialog(const Template& t, QWidget* parent) : QDialog(parent) {
    setObjectName("PageSetup");
    setWindowTitle(tr("Page"));
    auto* form = new QFormLayout(this);
    width_ = LengthBox("edtPageWidth", tr("Width"), t.page.width, 1);
    height_ = LengthBox("edtPageHeight", tr("Height"), t.page.height, 1);
    orientation_ = new QComboBox(this);
    orientation_->setObjectName("cboOrientation");
    orientation_->addItems({tr("Portrait"), tr("Landscape")});
    // The combo index is the orientation's enum value, so the order of the items must match the
    // enum's order.
    orientation_->setCurrentIndex(static_cast<int>(t.page.orientation));
    form->addRow(tr("Orientation"), orientation_);
    left_ = LengthBox("edtLeft", tr("Left margin"), t.page.left, 0);
    top_ = LengthBox("edtTop", tr("Top margin"), t.page.top, 0);
    right_ = LengthBox("edtRight", tr("Right margin"), t.page.right, 0);
    bottom_ = LengthBox("edtBottom", tr("Bottom margin"), t.page.bottom, 0);
    count_ = new QSpinBox(this);
    count_->setObjectName("edtColumns");
    count_->setRange(1, 50);
    count_->setValue(t.columns.count);
    form->addRow(tr("Columns"), count_);
    // A column width of 0 is allowed; the label tells the user it means the columns share the
    // room.
    columnWidth_ = LengthBox("edtColumnWidth", tr("Column width (0: shared)"), t.columns.width, 0);
    spacing_ = LengthBox("edtSpacing", tr("Column spacing"), t.columns.spacing, 0);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        // Shown runs inside RunUserAction, and the dialog closes only when that reports success;
        // otherwise it stays open with its entries kept.
        if (RunUserAction(this, [this] { Shown(); }))
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

QDoubleSpinBox* PageDialog::LengthBox(const char* name, const QString& label, Length value, double low) {
    auto* box = new QDoubleSpinBox(this);
    box->setObjectName(name);
    // The page width and height need at least 1 mm, while margins, column width and spacing may be
    // 0; all stop at 2000 mm. With two decimals, a template value with three decimals shows
    // rounded to hundredths.
    box->setRange(low, 2000);
    box->setDecimals(2);
    box->setSuffix(" mm");
    box->setValue(value.ToMm());
    // Appends the row to the form the constructor set as this dialog's layout, so this must not be
    // called before that layout exists.
    static_cast<QFormLayout*>(layout())->addRow(label, box);
    return box;
}

// Builds the result from the boxes alone; the template passed to the constructor is not kept.
std::pair<PageSetup, Columns> PageDialog::Shown() const {
    PageSetup page;
    page.width = Length::Mm(ShownValue(*width_));
    page.height = Length::Mm(ShownValue(*height_));
    page.orientation = static_cast<Orientation>(orientation_->currentIndex());
    page.left = Length::Mm(ShownValue(*left_));
    page.top = Length::Mm(ShownValue(*top_));
    page.right = Length::Mm(ShownValue(*right_));
    page.bottom = Length::Mm(ShownValue(*bottom_));
    return {page,
            Columns{ShownValue(*count_), Length::Mm(ShownValue(*columnWidth_)), Length::Mm(ShownValue(*spacing_))}};
}

} // namespace zelkon::report
