/*
 * Runs a paced job: RunPaced clears the stop flag and the recorded waits, runs the job, then
 * closes the dialog if the close box was pressed meanwhile. Wait spins a nested event loop that a
 * Cancel click quits early, and StopRequested takes pending clicks before it reports the flag.
 */
#include "batch/RunDialog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace zelkon {

void RunDialog::RunPaced(const std::function<void()>& run) {
    stop_ = false;
    waits_.clear();
    run();
    if (closeAfterRun_)
        reject();
}

void RunDialog::CancelClick() {
    if (Running()) {
        stop_ = true;
        if (waitLoop_)
            waitLoop_->quit();
        return;
    }
    close();
}

void RunDialog::reject() {
    if (Running()) {
        CancelClick();
        return;
    }
    QDialog::reject();
}

void RunDialog::closeEvent(QCloseEvent* event) {
    if (Running()) {
        closeAfterRun_ = true;
        CancelClick();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void RunDialog::Wait(int milliseconds) {
    waits_.push_back(milliseconds);
    // Once a stop is asked for, each later wait is still recorded but returns at once, so the run
    // reaches its end without pausing.
    if (stop_)
        return;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    waitLoop_ = &loop;
    loop.exec();
    waitLoop_ = nullptr;
}

bool RunDialog::StopRequested() {
    QCoreApplication::processEvents();
    return stop_;
}

} // namespace zelkon
