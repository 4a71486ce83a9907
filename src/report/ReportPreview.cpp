/*
 * Shows a report page by page in a maximised dialog with a toolbar for printing, exporting,
 * navigation and zoom. The first page is laid out in the constructor. A zero-interval timer then
 * lays out 20 pages a tick until the layout ends or fails, and complete_ records that end. Pages
 * go into a cache keyed by page number. PageAt lays out forward to a page it is asked for; when
 * that page has been evicted, it finishes the layout and replays it from the start with a fresh
 * PageLayout. Redraw renders the current page at screen dpi × zoom × device pixel ratio, and
 * UpdateControls keeps the spin box, page count and zoom box in step.
 */
#include "report/ReportPreview.h"

#include "report/ReportOutput.h"
#include "shell/QtMessages.h"
#include "shell/UserAction.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <cstdlib>

namespace zelkon::report {

namespace {
// At zoom 1 a page is drawn at 96 dots an inch; kZooms fills the zoom box from index 2 onward.
constexpr double kScreenDpi = 96;
const double kZooms[] = {0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4};

// The folder of the last export in this run of the program.
QString& LastExportFolder() {
    // A function-local static, so the folder outlives each dialog and lasts until the process
    // ends.
    static QString folder;
    return folder;
}

// Where the export dialog opens: the last export's folder while it is there, else the user's
// documents, else the home folder (not the working folder, which is the program folder).
QString ExportFolder() {
    // The first entry that is non-empty and names an existing folder wins.
    for (const QString& folder :
         {LastExportFolder(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)})
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    return QDir::homePath();
}
} // namespace

ReportPreview::ReportPreview(const Template& tmpl, QString folder, DataSource& source, QString printerName,
                             QWidget* parent)
    : QDialog(parent), tmpl_(tmpl), folder_(folder), source_(source), printerName_(std::move(printerName)),
      painter_(folder) {
    setObjectName("ReportPreview");
    setWindowTitle(tmpl.title.empty() ? tr("Print Preview")
                                      : tr("Print Preview - %1").arg(QString::fromStdString(tmpl.title)));
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    bar_ = new QToolBar(this);
    const auto action = [&](const QString& name, const QString& text, const QKeySequence& key, auto slot) {
        QAction* a = bar_->addAction(text, this, slot);
        a->setObjectName(name);
        if (!key.isEmpty())
            a->setShortcut(key);
        return a;
    };
    // Printing runs through RunUserAction, whose result the export path also uses to tell success.
    action("actPrint", tr("&Print"), QKeySequence::Print, [this] { RunUserAction(this, [this] { PrintAll(); }); });
    action("actExport", tr("&Export..."), QKeySequence(), [this] { ChooseExport(); });
    bar_->addSeparator();
    action("actFirst", tr("First"), QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { ShowPage(1); });
    // Prior and Next need no bounds check here because ShowPage clamps the number.
    action("actPrior", tr("Prior"), QKeySequence(), [this] { ShowPage(current_ - 1); });
    pageBox_ = new QSpinBox(bar_);
    pageBox_->setObjectName("pageBox");
    pageBox_->setRange(1, 1);
    bar_->addWidget(pageBox_);
    ofLabel_ = new QLabel(bar_);
    bar_->addWidget(ofLabel_);
    action("actNext", tr("Next"), QKeySequence(), [this] { ShowPage(current_ + 1); });
    // Last lays out every remaining page first, so KnownPages is the final count.
    action("actLast", tr("Last"), QKeySequence(Qt::CTRL | Qt::Key_End), [this] {
        LayOutAll();
        ShowPage(KnownPages());
    });
    bar_->addSeparator();
    zoomBox_ = new QComboBox(bar_);
    zoomBox_->setObjectName("zoomBox");
    zoomBox_->addItem(tr("Page Width"));
    zoomBox_->addItem(tr("Whole Page"));
    for (const double z : kZooms)
        zoomBox_->addItem(QString("%1%").arg(z * 100));
    bar_->addWidget(zoomBox_);
    action("actZoomIn", tr("Zoom In"), QKeySequence::ZoomIn, [this] { SetZoom(zoom_ * 1.25); });
    action("actZoomOut", tr("Zoom Out"), QKeySequence::ZoomOut, [this] { SetZoom(zoom_ / 1.25); });
    bar_->addSeparator();
    action("actClose", tr("&Close"), QKeySequence(), [this] { accept(); });

    area_ = new QScrollArea(this);
    area_->setObjectName("pageArea");
    area_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    area_->setBackgroundRole(QPalette::Dark);
    view_ = new QLabel;
    view_->setObjectName("pageView");
    area_->setWidget(view_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar_);
    layout->addWidget(area_, 1);

    // Values equal to the current page are ignored; UpdateControls also blocks this signal while
    // it sets the value.
    connect(pageBox_, &QSpinBox::valueChanged, this, [this](int page) {
        if (page != current_)
            ShowPage(page);
    });
    // Entries 0 and 1 are the fit modes, and each later entry maps to kZooms[index - 2]; the order
    // of the addItem calls above must match.
    connect(zoomBox_, &QComboBox::activated, this, [this](int index) {
        if (index == 0)
            ZoomToPageWidth();
        else if (index == 1)
            ZoomToWholePage();
        else
            SetZoom(kZooms[index - 2]);
    });

    layout_ = std::make_unique<PageLayout>(tmpl_, source_);
    // The first page is laid out before the window shows, so it can be drawn at once.
    RunUserAction(this, [this] { LayOutNext(); });
    background_ = new QTimer(this);
    background_->setInterval(0);
    // With a zero interval, the timer fires whenever the event loop is idle.
    connect(background_, &QTimer::timeout, this, [this] {
        // A few pages at a time, so that the window answers while the count grows.
        bool more = true;
        RunUserAction(this, [&] {
            for (int i = 0; i < 20 && more; ++i)
                more = LayOutNext();
        });
        // When a step throws, more keeps its value, but LayOutNext has already set complete_, and
        // that check stops the timer.
        if (!more || complete_)
            background_->stop();
        UpdateControls();
    });
    background_->start();
    setWindowState(windowState() | Qt::WindowMaximized);
    // Maximising leads to resizeEvent, which repeats the fit while the mode stays PageWidth.
    ZoomToPageWidth();
}

ReportPreview::~ReportPreview() = default;

namespace {
constexpr std::size_t kCachedPages = 300;
} // namespace

// Once complete_ is set, whether at the end of the data or after an exception, NextPage is not
// called again.
bool ReportPreview::LayOutNext() {
    if (complete_)
        return false;
    std::optional<Page> page;
    try {
        page = layout_->NextPage();
    } catch (...) {
        complete_ = true;
        throw;
    }
    if (!page) {
        complete_ = true;
        return false;
    }
    ++laidOut_;
    // A page is kept while the cache holds fewer than 300, or when it is within 2 of the current
    // or wanted page; with 300 cached and page 5 shown, page 301 is dropped unless it was asked
    // for.
    if (cache_.size() < kCachedPages || std::abs(laidOut_ - current_) <= 2 || std::abs(laidOut_ - wanted_) <= 2)
        cache_.emplace(laidOut_, std::move(*page));
    return true;
}

void ReportPreview::LayOutAll() {
    RunUserAction(this, [this] {
        while (LayOutNext()) {
        }
    });
    UpdateControls();
}

const Page* ReportPreview::PageAt(int number) {
    // Setting wanted_ first makes LayOutNext keep the pages around the target while it lays out
    // forward.
    wanted_ = number;
    while (!complete_ && laidOut_ < number && LayOutNext()) {
    }
    auto it = cache_.find(number);
    if (it != cache_.end())
        return &it->second;
    // Outside 1..laidOut_ there is no page; after a complete layout, laidOut_ is the last page.
    if (number < 1 || number > laidOut_)
        return nullptr;
    // Dropped from the cache: laid out again from the first record, once the background pass has
    // finished with the source.
    LayOutAll();
    // Eviction makes room for the two pages kept below. Page 1 is never chosen while any other
    // page is cached, because any other entry replaces it as the candidate.
    while (cache_.size() >= kCachedPages) {
        // The page farthest from the one asked for goes; the first page stays.
        auto far = cache_.begin();
        for (auto i = std::next(cache_.begin()); i != cache_.end(); ++i)
            if (std::abs(i->first - number) > std::abs(far->first - number) || far->first == 1)
                far = i;
        cache_.erase(far);
    }
    // The replay keeps only the asked page and the one before it, and returns null if the data
    // ends sooner this time.
    PageLayout again(tmpl_, source_);
    for (int n = 1; n <= number; ++n) {
        auto page = again.NextPage();
        if (!page)
            return nullptr;
        if (n >= number - 1)
            cache_.insert_or_assign(n, std::move(*page));
    }
    return &cache_.at(number);
}

const Page* ReportPreview::ShownPage() const {
    const auto it = cache_.find(current_);
    return it == cache_.end() ? nullptr : &it->second;
}

void ReportPreview::ShowPage(int number) {
    number = std::max(number, 1);
    RunUserAction(this, [&] { PageAt(number); });
    // After PageAt, the number is clamped to the known pages: asking for page 50 of a 30-page
    // report shows page 30.
    number = std::clamp(number, 1, std::max(KnownPages(), 1));
    current_ = number;
    Redraw();
    area_->verticalScrollBar()->setValue(0);
}

void ReportPreview::SetZoom(double zoom) {
    zoomMode_ = ZoomMode::Fixed;
    zoom_ = std::clamp(zoom, 0.1, 8.0);
    Redraw();
}

void ReportPreview::ZoomToPageWidth() {
    zoomMode_ = ZoomMode::PageWidth;
    // The sheet width in screen pixels at 100%: A4's 210 mm gives 793.7 px. With a 1000 px
    // viewport, less 24 px, the zoom is 976 / 793.7 = 1.23. The room never counts as less than 50
    // px.
    const double sheet = tmpl_.page.SheetWidth().ToMm() / 25.4 * kScreenDpi;
    const int room = area_->viewport()->width() - 24;
    zoom_ = std::max(room, 50) / sheet;
    Redraw();
}

void ReportPreview::ZoomToWholePage() {
    zoomMode_ = ZoomMode::WholePage;
    const double w = tmpl_.page.SheetWidth().ToMm() / 25.4 * kScreenDpi;
    const double h = tmpl_.page.SheetHeight().ToMm() / 25.4 * kScreenDpi;
    // The zoom is the smaller of the width and height fits, so the whole sheet is visible.
    zoom_ =
        std::min(std::max(area_->viewport()->width() - 24, 50) / w, std::max(area_->viewport()->height() - 24, 50) / h);
    Redraw();
}

void ReportPreview::Redraw() {
    const Page* page = nullptr;
    RunUserAction(this, [&] { page = PageAt(current_); });
    const double ratio = devicePixelRatioF();
    QImage image;
    if (page) // a page too large to draw says so
        RunUserAction(this, [&] { image = painter_.Render(tmpl_, *page, kScreenDpi * zoom_ * ratio); });
    if (!image.isNull()) {
        image.setDevicePixelRatio(ratio);
        view_->setPixmap(QPixmap::fromImage(image));
        view_->resize(image.size() / ratio);
    }
    UpdateControls();
}

void ReportPreview::UpdateControls() {
    // The blocker keeps setValue from sending valueChanged and starting ShowPage again.
    const QSignalBlocker block(pageBox_);
    pageBox_->setRange(1, std::max(KnownPages(), 1));
    pageBox_->setValue(current_);
    // A "+" after the count means more pages may still come.
    ofLabel_->setText(complete_ ? tr(" of %1 ").arg(KnownPages()) : tr(" of %1+ ").arg(KnownPages()));
    if (zoomMode_ == ZoomMode::Fixed)
        zoomBox_->setEditText(QString("%1%").arg(qRound(zoom_ * 100)));
    zoomBox_->setCurrentIndex(zoomMode_ == ZoomMode::PageWidth   ? 0
                              : zoomMode_ == ZoomMode::WholePage ? 1
                                                                 : zoomBox_->currentIndex());
}

void ReportPreview::PrintAll() {
    LayOutAll();
    // The whole layout is finished first, because printing runs over the source again.
    const Report report{tmpl_, folder_, source_};
    PrintReport(report, printerName_);
}

void ReportPreview::ExportTo(const QString& path) {
    const auto format = ExportFormatOf(path);
    // An unknown file type is refused before any layout work starts.
    if (!format)
        throw UserError(Message(QT_TRANSLATE_NOOP("Messages", "Unknown file type: %1"), {path.toStdString()}));
    LayOutAll();
    const Report report{tmpl_, folder_, source_};
    ExportReport(report, *format, path);
}

void ReportPreview::ChooseExport() {
    const QString path = QFileDialog::getSaveFileName(this, tr("Export"), ExportFolder(), ExportFilter());
    if (path.isEmpty())
        return;
    if (!RunUserAction(this, [&] { ExportTo(path); }))
        return;
    // The folder is remembered only when the export succeeded.
    LastExportFolder() = QFileInfo(path).absolutePath();
    QtMessages::Information(this, tr("The report was exported to\n%1").arg(QDir::toNativeSeparators(path)));
}

void ReportPreview::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_PageDown:
        ShowPage(current_ + 1);
        return;
    case Qt::Key_PageUp:
        ShowPage(current_ - 1);
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void ReportPreview::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // A fit mode is recomputed for the new viewport size; a fixed zoom is left as it is.
    if (zoomMode_ == ZoomMode::PageWidth)
        ZoomToPageWidth();
    else if (zoomMode_ == ZoomMode::WholePage)
        ZoomToWholePage();
}

} // namespace zelkon::report
