#pragma once

#include "render/LabelDrawing.h"
#include "render/Preflight.h"

#include <QDialog>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace zelkon {

// The picture of a label job as its printer would print it, with the reader's notes and the
// pre-flight warnings under it. The print screen shows it on demand, the format editors beside
// their templates.
class LabelPreview : public QWidget {
    Q_OBJECT
  public:
    explicit LabelPreview(QWidget* parent = nullptr);

    // Reads `job` as `model`'s printer would, draws its first label and lists the warnings.
    void ShowJob(const std::string& job, const std::string& model, const PreflightInput& input = {});

    const JobDrawing& Drawing() const { return drawing_; }
    QStringList Warnings() const { return warnings_; }

    QLabel* lblPicture; // the first label, scaled to fit
    QLabel* lblSize;    // its size and count
    QPlainTextEdit* memoWarnings;

  private:
    JobDrawing drawing_;
    QStringList warnings_;
};

// The print screen's preview window: the label the current values would print.
class TdlgLabelPreview : public QDialog {
    Q_OBJECT
  public:
    explicit TdlgLabelPreview(QWidget* parent = nullptr);
    LabelPreview* preview;
};

} // namespace zelkon
