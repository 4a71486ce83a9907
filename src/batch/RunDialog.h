#pragma once

#include "batch/BatchModel.h"

#include <QDialog>

#include <functional>
#include <vector>

class QCloseEvent;
class QEventLoop;

namespace zelkon {

// A dialog that runs a paced print (the batch and document dialogs). Its waits run the event loop,
// so the window repaints and takes clicks while the printer works; "&Cancel" during a run stops it
// after the row being printed, and the close box stops it the same way and closes the dialog once
// the run has ended.
class RunDialog : public QDialog, protected BatchRunView {
  public:
    explicit RunDialog(QWidget* parent = nullptr) : QDialog(parent) {}

    // The waits of the last run, in milliseconds, in order (for the screen tests).
    const std::vector<int>& Waits() const { return waits_; }

  protected:
    // Whether a run is going on.
    virtual bool Running() const = 0;
    // Runs `run` with no stop asked for and no waits yet; afterwards closes the dialog when the
    // close box was pressed meanwhile.
    void RunPaced(const std::function<void()>& run);
    // "&Cancel": stops a run, else closes the dialog.
    void CancelClick();

    void reject() override;
    void closeEvent(QCloseEvent* event) override;

    // BatchRunView: the wait ends when its time has passed or a stop is asked for; the clicks made
    // meanwhile are taken before the run asks whether to stop.
    void Wait(int milliseconds) override;
    bool StopRequested() override;

  private:
    bool stop_ = false;
    bool closeAfterRun_ = false;
    QEventLoop* waitLoop_ = nullptr;
    std::vector<int> waits_;
};

} // namespace zelkon
