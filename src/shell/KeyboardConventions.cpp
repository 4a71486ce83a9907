#include "shell/KeyboardConventions.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace zelkon {

namespace {

constexpr const char* kObjectName = "zelkonKeyboardConventions";

// The control whose whole text is selected when the focus moves into `w`, or nothing. The focus
// of a spin edit or an editable drop-down may rest on its inner line edit; the control is then
// the outer widget. A date edit keeps its own section selection.
QWidget* TextControlOf(QWidget* w) {
    if (!w)
        return nullptr;
    if (qobject_cast<QLineEdit*>(w)) {
        QWidget* parent = w->parentWidget();
        if (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent))
            return TextControlOf(parent);
        return w;
    }
    if (qobject_cast<QDateTimeEdit*>(w))
        return nullptr;
    if (qobject_cast<QAbstractSpinBox*>(w))
        return w;
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable())
        return w;
    return nullptr;
}

QLineEdit* LineEditOf(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit;
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->lineEdit();
    return control ? control->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void SelectAll(QWidget* control) {
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
        spin->selectAll();
    else if (QLineEdit* edit = LineEditOf(control))
        edit->selectAll();
}

bool AllSelected(QWidget* control) {
    const QLineEdit* edit = LineEditOf(control);
    return !edit || edit->selectedText() == edit->text();
}

// A key that puts text in or takes text out: the one the whole selection is there for.
bool EditsText(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete)
        return true;
    const QString text = key.text();
    return !text.isEmpty() && text.front().isPrint() && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

class KeyboardConventions : public QObject {
  public:
    explicit KeyboardConventions(QObject* parent) : QObject(parent) { setObjectName(kObjectName); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::FocusIn:
            FocusIn(widget, static_cast<QFocusEvent*>(event)->reason());
            break;
        case QEvent::FocusOut:
            FocusOut(widget, static_cast<QFocusEvent*>(event)->reason());
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (armed_ && (widget == armed_ || armed_->isAncestorOf(widget)))
                armed_ = nullptr;
            break;
        case QEvent::KeyPress:
            return KeyPress(widget, *static_cast<QKeyEvent*>(event));
        default:
            break;
        }
        return false;
    }

  private:
    void FocusIn(QWidget* widget, Qt::FocusReason reason) {
        QWidget* control = TextControlOf(widget);
        if (!control)
            return;
        bool select = false;
        switch (reason) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
        case Qt::OtherFocusReason:
            select = true;
            break;
        case Qt::ActiveWindowFocusReason:
            // The focus comes back with its window. When it comes back to another control than
            // the one that had it, the program moved it meanwhile.
            select = leftWith_.value(widget->window()) != widget;
            break;
        default: // a mouse click, a popup or the menu bar giving the focus back
            break;
        }
        if (!select)
            return;
        SelectAll(control);
        armed_ = control;
        // The program may still be filling the control in the handler that moved the focus.
        QTimer::singleShot(0, control, [this, control] {
            if (armed_ == control && control->hasFocus())
                SelectAll(control);
        });
    }

    void FocusOut(QWidget* widget, Qt::FocusReason reason) {
        if (reason == Qt::ActiveWindowFocusReason) {
            for (auto it = leftWith_.begin(); it != leftWith_.end();)
                it = it.value().isNull() ? leftWith_.erase(it) : std::next(it);
            leftWith_.insert(widget->window(), widget);
        }
        if (armed_ && (widget == armed_ || armed_->isAncestorOf(widget)))
            armed_ = nullptr;
    }

    bool KeyPress(QWidget* widget, const QKeyEvent& key) {
        const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        if (enter && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (auto* button = qobject_cast<QPushButton*>(widget); button && button->isEnabled()) {
                button->click();
                return true;
            }
        }
        if (armed_ && (widget == armed_ || armed_->isAncestorOf(widget))) {
            QWidget* control = armed_;
            armed_ = nullptr;
            if (EditsText(key) && !AllSelected(control))
                SelectAll(control);
        }
        return false;
    }

    QPointer<QWidget> armed_; // the control whose text the next key typed replaces
    // Per window, the control that had the focus when the window last lost it. The keys are only
    // compared, never used as windows.
    QHash<const QWidget*, QPointer<QWidget>> leftWith_;
};

} // namespace

void InstallKeyboardConventions(QApplication& app) {
    if (app.findChild<QObject*>(kObjectName, Qt::FindDirectChildrenOnly))
        return;
    app.installEventFilter(new KeyboardConventions(&app));
}

} // namespace zelkon
