/*
 * A line edit with a drop-down button inside its right edge. DropDown copies the public settings
 * into LookupDialogOptions and runs ExecuteLookupDialog inside RunUserAction. When a row is
 * chosen, that row's LookupField value becomes the text, and OnCloseUp is then told whether a
 * choice was made. The key and focus handlers keep the modified flag and the maximum length in
 * step with the lookup settings.
 */
#include "data/LookCboDlg2.h"

#include "shell/QtMessages.h"
#include "shell/UserAction.h"

#include <QKeyEvent>
#include <QStyle>
#include <QToolButton>

namespace zelkon::data {

TLookupComboDg::TLookupComboDg(QWidget* parent) : QLineEdit(parent) {
    // The button is a child drawn over the edit. NoFocus keeps a click from taking focus from the
    // text, and the 18-pixel right margin keeps the text out from under the button.
    button_ = new QToolButton(this);
    button_->setObjectName("dropDownButton");
    button_->setArrowType(Qt::DownArrow);
    button_->setCursor(Qt::ArrowCursor);
    button_->setFocusPolicy(Qt::NoFocus);
    connect(button_, &QToolButton::clicked, this, &TLookupComboDg::DropDown);
    setTextMargins(0, 0, 18, 0);
}

void TLookupComboDg::setSelected(const QStringList& lines) {
    selected_.clear();
    for (const QString& line : lines)
        selected_ << QString::fromStdString(NormaliseColumnLine(line.toStdString()));
}

void TLookupComboDg::setReadOnly(bool readOnly) {
    QLineEdit::setReadOnly(readOnly);
    // A read-only control hides its button; DropDown also refuses to open while read-only.
    button_->setVisible(!readOnly);
}

void TLookupComboDg::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    const int side = height() - 4;
    // A square two pixels smaller than the edit on each side, set against the right edge.
    button_->setGeometry(width() - side - 2, 2, side, side);
}

bool TLookupComboDg::CheckLookupSettings() {
    if (LookupTable && !LookupField.isEmpty())
        return true;
    QtMessages::Error(this, "No lookup table/lookup field specified !");
    return false;
}

void TLookupComboDg::DropDown() {
    // The settings check runs before the read-only check, so a misconfigured control reports the
    // problem even when it is read-only.
    if (!CheckLookupSettings())
        return;
    if (isReadOnly())
        return;
    // OnDropDown runs before the options are copied, so it can still change the caption, columns
    // or handlers.
    if (OnDropDown)
        OnDropDown();
    LookupDialogOptions options;
    options.columnLines = selected_;
    options.caption = Caption;
    options.onInitDialog = OnInitDialog;
    options.onCloseDialog = OnCloseDialog;
    options.onUserButton1Click = OnUserButton1Click;
    options.onUserButton2Click = OnUserButton2Click;
    options.userButton1Caption = UserButton1Caption;
    options.userButton2Caption = UserButton2Caption;
    options.defaultMatch = DefaultMatch;
    bool chosen = false;
    // chosen is assigned only when ExecuteLookupDialog returns, so a failure inside leaves it
    // false.
    RunUserAction(this, [&] { chosen = ExecuteLookupDialog(LookupTable, options, chosen_, window()); });
    if (chosen) {
        setText(chosen_.value(LookupField).toString());
    }
    // A cancelled list clears the modified flag, and a choice sets it.
    setModified(chosen);
    if (OnCloseUp)
        OnCloseUp(this, nullptr, chosen);
    setCursorPosition(static_cast<int>(text().trimmed().size()));
}

void TLookupComboDg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        setModified(false);
    QLineEdit::keyPressEvent(event);
}

void TLookupComboDg::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // No maximum length yet: take the size of the result field.
    if (maxLength() == 32767 && LookupTable && LookupTable->isOpen() && !LookupField.isEmpty())
        if (const Field* f = LookupTable->field(LookupField); f && f->size > 0)
            setMaxLength(f->size);
}

void TLookupComboDg::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Text typed while the lookup settings are incomplete produces the missing-settings message
    // when focus leaves.
    if (isModified() && (!LookupTable || LookupField.isEmpty()))
        CheckLookupSettings();
}

} // namespace zelkon::data
