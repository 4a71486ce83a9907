#pragma once

#include "render/LabelDrawing.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace zelkon {

// The picture of one label: one pixel a printer dot, black on white. Texts use a scalable font
// stretched to the printer font's cell; barcodes are drawn by libzint from their symbology and
// data. A barcode that cannot be made is drawn as a crossed box and named in `problems`.
QImage PaintLabel(const LabelDrawing& label, QStringList* problems = nullptr);

// Writes the pictures of every label of `drawing` as PNG files: `base`-1.png, `base`-2.png...
// (`base` without a ".png" ending). Returns the file names; throws UserError when one cannot be
// written.
QStringList WriteLabelPictures(const JobDrawing& drawing, const QString& base, QStringList* problems = nullptr);

// The Qt Gui application a command-line tool needs to paint, always on the offscreen platform
// (whatever display the environment names). Does nothing when an application exists.
void EnsureGuiApplication();

} // namespace zelkon
