/*
 * A widget that shows the first label of a job, scaled into a fixed box, with its size and count
 * and a list of warnings, and a dialog that holds it with a Close button. Each ShowJob call
 * replaces the stored drawing and rebuilds the warnings: pre-flight messages first, then the
 * problems met while painting barcodes, then the reader's notes. Drawing() and Warnings() return
 * what the last call found.
 */
#include "render/LabelPreview.h"

#include "render/LabelPainter.h"
#include "shell/QtMessages.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelkon {

namespace {
// The smallest size of the picture box; images are scaled 8 pixels smaller so they stay inside its
// frame.
constexpr int kPictureWidth = 420;
constexpr int kPictureHeight = 220;
} // namespace

LabelPreview::LabelPreview(QWidget* parent) : QWidget(parent) {
    lblPicture = new QLabel(this);
    lblPicture->setObjectName("lblPicture");
    lblPicture->setAlignment(Qt::AlignCenter);
    lblPicture->setMinimumSize(kPictureWidth, kPictureHeight);
    lblPicture->setFrameShape(QFrame::StyledPanel);
    // A grey backdrop makes the white label's edges visible.
    lblPicture->setStyleSheet("background: #d8d8d8");
    lblSize = new QLabel(this);
    lblSize->setObjectName("lblSize");
    memoWarnings = new QPlainTextEdit(this);
    memoWarnings->setObjectName("memoWarnings");
    memoWarnings->setReadOnly(true);
    memoWarnings->setMaximumHeight(90);
    auto* layout = new QVBoxLayout(this);
    // No margins, so the widget sits flush where a format editor places it.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lblPicture);
    layout->addWidget(lblSize);
    layout->addWidget(memoWarnings);
}

void LabelPreview::ShowJob(const std::string& job, const std::string& model, const PreflightInput& input) {
    drawing_ = ReadLabelJob(job, model);
    QStringList problems;
    // Cleared first so repeated calls do not pile up old messages.
    warnings_.clear();
    for (const Message& w : PreflightMessages(drawing_, input))
        warnings_.append(QtMessages::Translated(w));
    // No labels, for instance for the shelf-tag mode or unknown codes, shows a text in place of a
    // picture.
    if (drawing_.labels.empty()) {
        lblPicture->setPixmap({});
        lblPicture->setText(tr("No label"));
        lblSize->clear();
    } else {
        const LabelDrawing& label = drawing_.labels.front();
        const QImage image = PaintLabel(label, &problems);
        lblPicture->setPixmap(QPixmap::fromImage(
            image.scaled(kPictureWidth - 8, kPictureHeight - 8, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        // Example: at 203 dpi a dot is 0.125 mm, so 800 dots read as 100.1 mm.
        const double mmPerDot = 25.4 / drawing_.dpi;
        // %n picks the plural form for the label count.
        lblSize->setText(tr("%1 x %2 mm, %n label(s)", nullptr, label.count)
                             .arg(label.width * mmPerDot, 0, 'f', 1)
                             .arg(label.height * mmPerDot, 0, 'f', 1));
    }
    warnings_.append(problems);
    for (const Message& w : drawing_.warnings)
        warnings_.append(QtMessages::Translated(w));
    memoWarnings->setPlainText(warnings_.join('\n'));
}

TdlgLabelPreview::TdlgLabelPreview(QWidget* parent) : QDialog(parent) {
    setObjectName("TdlgLabelPreview");
    setWindowTitle(tr("Label Preview"));
    preview = new LabelPreview(this);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    close->setObjectName("BitBtnClose");
    // Close has the reject role, so it closes the dialog as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(preview);
    layout->addWidget(buttons);
}

} // namespace zelkon
