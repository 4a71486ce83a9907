#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace zelkon::testing {

// Arms a one-shot that acts on the next modal window (a message box or a dialog) once the event
// loop of its exec() runs. Arm it before the action that opens the window.
inline void OnNextModal(std::function<void(QWidget*)> act, int attempt = 0) {
    QTimer::singleShot(attempt == 0 ? 0 : 20, [act = std::move(act), attempt]() mutable {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && attempt < 100) {
            OnNextModal(std::move(act), attempt + 1);
            return;
        }
        act(modal);
    });
}

// Acts once, from the event loop, as soon as `ready` holds (asked every few milliseconds while
// `context` lives): a step of a paced run, not a moment in time, however slow the machine.
inline void OnceWhen(QObject* context, std::function<bool()> ready, std::function<void()> act) {
    auto* poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context, [poll, ready = std::move(ready), act = std::move(act)] {
        if (!ready())
            return;
        poll->stop();
        poll->deleteLater();
        act();
    });
    poll->start(5);
}

// While it lives, answers every message box that comes up (OK, else closed) and records its text:
// for runs whose boxes come at moments the test does not know.
class MessageBoxes {
  public:
    MessageBoxes() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts_.push_back(box->text());
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->close();
        });
        poll_.start(10);
    }
    const QStringList& Texts() const { return texts_; }
    // The last box's text, empty when none came.
    QString Last() const { return texts_.isEmpty() ? QString() : texts_.back(); }

  private:
    QTimer poll_;
    QStringList texts_;
};

// Records the text of the next message box and closes it with its default button.
inline void AnswerNextMessageBox(QString* text, QMessageBox::StandardButton button = QMessageBox::Ok) {
    OnNextModal([text, button](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            *text = "<no message box>";
            if (modal)
                modal->close();
            return;
        }
        *text = box->text();
        if (QAbstractButton* b = box->button(button))
            b->click();
        else
            box->close();
    });
}

} // namespace zelkon::testing
