#pragma once

// What the PDF writer and the printer share: the sheet of a template and the painting of its
// pages one after the other.
#include "report/Layout.h"
#include "report/ReportOutput.h"
#include "report/ReportPainter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>

namespace zelkon::report {

inline QPageSize SheetSize(const Template& t) {
    return QPageSize(QSizeF(t.page.width.ToMm(), t.page.height.ToMm()), QPageSize::Millimeter, QString(),
                     QPageSize::ExactMatch);
}

inline QPageLayout::Orientation SheetOrientation(const Template& t) {
    return t.page.orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}

// Paints every page on a device that turns pages with `newPage`.
template <typename Device>
int PaintPages(const Report& report, Device& device, QPainter& painter, const PageProgress& progress) {
    PagePainter pagePainter(report.folder);
    PageLayout layout(report.tmpl, report.source);
    const double dotsPerMm = device.resolution() / 25.4;
    int pages = 0;
    while (auto page = layout.NextPage()) {
        if (pages > 0)
            device.newPage();
        pagePainter.Paint(painter, *page, dotsPerMm);
        ++pages;
        if (progress && !progress(pages))
            break;
    }
    return pages;
}

} // namespace zelkon::report
