#pragma once

// Checks that hold for every window of the program, in every language: each text can be read
// whole, and each underlined letter works.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableView>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

namespace zelkon::testing {

// A caption as it is shown: "&" marks the underlined letter, "&&" is an "&".
inline QString ShownText(QString text) {
    text.replace("&&", QString(QChar(0xE000)));
    text.remove('&');
    return text.replace(QChar(0xE000), '&');
}

inline std::string Describe(const QWidget* w, const QString& text) {
    return (w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName()).toStdString() + " \"" +
           text.toStdString() + "\"";
}

// The captions, titles and values that are cut, elided or wider than their room in the window's
// visible controls: labels, buttons, check boxes, radio buttons, frame titles, page tabs, the
// entries of drop-down lists, and the column titles and cells of grids. Each entry names the
// control and its text.
inline std::vector<std::string> UnreadableTexts(QWidget* window) {
    std::vector<std::string> found;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (w != window && (w->window() != window || !w->isVisibleTo(window)))
            continue; // hidden, or a control of another window (a dialog the window owns)
        const QFontMetrics fm = w->fontMetrics();
        QStyle* style = w->style();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->text().isEmpty() && !label->wordWrap() && label->minimumSizeHint().width() > label->width())
                found.push_back(Describe(w, label->text()));
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            const int need = fm.horizontalAdvance(ShownText(button->text())) +
                             style->pixelMetric(QStyle::PM_ButtonMargin) +
                             2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                             (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
            if (!button->text().isEmpty() && need > button->width())
                found.push_back(Describe(w, button->text()));
        } else if (auto* check = qobject_cast<QAbstractButton*>(w)) {
            if (!check->text().isEmpty() && check->sizeHint().width() > check->width())
                found.push_back(Describe(w, check->text()));
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            if (!box->title().trimmed().isEmpty() && box->minimumSizeHint().width() > box->width())
                found.push_back(Describe(w, box->title()));
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabRect(i).width() < fm.horizontalAdvance(ShownText(tabs->tabText(i))) +
                                                   style->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs))
                    found.push_back(Describe(w, tabs->tabText(i)));
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            const int room =
                style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
            for (int i = 0; i < combo->count(); ++i)
                if (fm.horizontalAdvance(combo->itemText(i)) > room)
                    found.push_back(Describe(w, combo->itemText(i)));
        } else if (auto* grid = qobject_cast<QTableView*>(w)) {
            const QHeaderView* header = grid->horizontalHeader();
            const QAbstractItemView* view = grid;
            for (int c = 0; grid->model() && c < grid->model()->columnCount(); ++c) {
                if (grid->isColumnHidden(c))
                    continue;
                const QString title = grid->model()->headerData(c, Qt::Horizontal).toString();
                if (!header->isHidden() && header->sectionSize(c) < header->sectionSizeHint(c))
                    found.push_back(Describe(w, title + " (title)"));
                if (grid->columnWidth(c) < view->sizeHintForColumn(c))
                    found.push_back(Describe(w, title + " (values)"));
            }
        }
    }
    return found;
}

// Controls that lie on a frame's line or title instead of inside the frame.
inline std::vector<std::string> ControlsOverFrames(QWidget* window) {
    std::vector<std::string> found;
    for (QGroupBox* box : window->findChildren<QGroupBox*>()) {
        if (box->window() != window || !box->isVisibleTo(window))
            continue;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.subControls =
            QStyle::SC_GroupBoxFrame | (box->title().isEmpty() ? QStyle::SC_None : QStyle::SC_GroupBoxLabel);
        option.textAlignment = box->alignment();
        option.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
        const QRect inside =
            box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, box);
        for (QWidget* child : box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->isVisibleTo(window) && !child->isWindow() && !inside.contains(child->geometry()))
                found.push_back(Describe(child, box->title()));
    }
    return found;
}

// The columns of a drop-down list that do not fit into the open list side by side.
inline std::vector<std::string> ColumnsBeyondTheList(QComboBox* box) {
    std::vector<std::string> found;
    auto* view = qobject_cast<QTableView*>(box->view());
    if (!view)
        return found;
    int right = 0;
    for (int c = 0; c < box->model()->columnCount(); ++c) {
        if (view->isColumnHidden(c))
            continue;
        right += view->columnWidth(c);
        const int shown = view->viewport()->width();
        if (right > shown + 1 && c + 1 < box->model()->columnCount())
            found.push_back(Describe(box, box->model()->headerData(c, Qt::Horizontal).toString()));
    }
    return found;
}

// Accelerators that cannot work: two controls (or a control and a shortcut of the window) that
// take the same Alt+letter, a button whose underlined letter is not its shortcut, and a label
// whose underlined letter leads to no control.
inline std::vector<std::string> BrokenAccelerators(QWidget* window) {
    std::vector<std::string> found;
    std::map<QString, std::vector<std::string>> owners; // key -> controls and shortcuts taking it
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        if (w != window && (w->window() != window || !w->isVisibleTo(window)))
            continue; // hidden, or a control of another window (a dialog the window owns)
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const QKeySequence key = QKeySequence::mnemonic(button->text());
            if (key.isEmpty())
                continue;
            owners[key.toString()].push_back(Describe(w, button->text()));
            if (button->shortcut() != key)
                found.push_back(Describe(w, button->text()) + ": " + key.toString().toStdString() +
                                " is not its shortcut (" + button->shortcut().toString().toStdString() + ")");
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            const QKeySequence key = QKeySequence::mnemonic(label->text());
            if (key.isEmpty())
                continue;
            owners[key.toString()].push_back(Describe(w, label->text()));
            if (!label->buddy() || !label->buddy()->isVisibleTo(window))
                found.push_back(Describe(w, label->text()) + ": leads to no control");
        } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
            const QKeySequence key = QKeySequence::mnemonic(box->title());
            if (!key.isEmpty())
                owners[key.toString()].push_back(Describe(w, box->title()));
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                const QKeySequence key = QKeySequence::mnemonic(tabs->tabText(i));
                if (!key.isEmpty())
                    owners[key.toString()].push_back(Describe(w, tabs->tabText(i)));
            }
        }
    }
    const auto ofWindow = [window](const QObject* o) {
        for (; o; o = o->parent()) // a menu is a window of its own: its menu bar's window counts
            if (o->isWidgetType() && !qobject_cast<const QMenu*>(o))
                return static_cast<const QWidget*>(o)->window() == window;
        return false;
    };
    for (const QShortcut* shortcut : window->findChildren<QShortcut*>())
        if (ofWindow(shortcut) && shortcut->isEnabled() && !shortcut->key().isEmpty())
            owners[shortcut->key().toString()].push_back("shortcut " + shortcut->key().toString().toStdString());
    for (const QAction* action : window->findChildren<QAction*>()) {
        if (!action->isVisible() || !ofWindow(action))
            continue;
        const QKeySequence key = action->menu() ? QKeySequence::mnemonic(action->text()) : action->shortcut();
        if (!key.isEmpty())
            owners[key.toString()].push_back("menu " + ShownText(action->text()).toStdString());
    }
    for (const auto& [key, names] : owners)
        if (names.size() > 1) {
            std::string all = key.toStdString() + " taken by";
            for (const std::string& name : names)
                all += " " + name;
            found.push_back(all);
        }
    return found;
}

// Every text a window shows or offers, as its code gives it ("&" included): its title, the texts
// of its actions (menus and tool bars), labels, buttons, frame titles, tabs, and the entries of
// drop-down lists and lists. For checks of the language a window speaks.
inline QStringList ShownTexts(QWidget* window) {
    QStringList texts{window->windowTitle()};
    for (const QAction* action : window->findChildren<QAction*>())
        texts.append(action->text());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(w))
            texts.append(label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts.append(button->text());
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            texts.append(box->title());
        else if (auto* tabs = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts.append(tabs->tabText(i));
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                texts.append(combo->itemText(i));
        else if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                texts.append(list->item(i)->text());
    }
    return texts;
}

} // namespace zelkon::testing
