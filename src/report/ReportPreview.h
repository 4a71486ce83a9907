#pragma once

#include "report/Layout.h"
#include "report/ReportPainter.h"

#include <QDialog>

#include <map>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QTimer;
class QToolBar;

namespace zelkon::report {

// The report on the screen: opened maximised and zoomed to the page width, with page
// navigation, zoom, print (on the report's printer queue) and export. The first page is laid out
// and drawn at once; the other pages are laid out in the background as the count of pages grows,
// and drawn when they are shown. A few hundred pages are kept; a page dropped from that cache
// is laid out again from the first record when it is shown.
class ReportPreview : public QDialog {
    Q_OBJECT

  public:
    ReportPreview(const Template& tmpl, QString folder, DataSource& source, QString printerName,
                  QWidget* parent = nullptr);
    ~ReportPreview() override;

    int CurrentPage() const { return current_; }
    // Pages laid out so far, and whether that is all of them.
    int KnownPages() const { return laidOut_; }
    bool AllPagesKnown() const { return complete_; }
    double Zoom() const { return zoom_; }
    // The page description on the screen.
    const Page* ShownPage() const;

    void ShowPage(int number);
    void SetZoom(double zoom);
    void ZoomToPageWidth();
    void ZoomToWholePage();
    // Lays out every remaining page (before printing or exporting, which run over the source
    // again).
    void LayOutAll();

  public slots:
    void PrintAll();
    void ExportTo(const QString& path);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    bool LayOutNext();
    const Page* PageAt(int number);
    void Redraw();
    void UpdateControls();
    void ChooseExport();

    const Template& tmpl_;
    QString folder_;
    DataSource& source_;
    QString printerName_;
    std::unique_ptr<PageLayout> layout_;
    std::map<int, Page> cache_; // by page number
    int laidOut_ = 0;
    int wanted_ = 1; // the page being looked for
    bool complete_ = false;
    int current_ = 1;
    double zoom_ = 1;
    enum class ZoomMode { Fixed, PageWidth, WholePage } zoomMode_ = ZoomMode::PageWidth;
    PagePainter painter_;

    QToolBar* bar_ = nullptr;
    QScrollArea* area_ = nullptr;
    QLabel* view_ = nullptr;
    QSpinBox* pageBox_ = nullptr;
    QLabel* ofLabel_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QTimer* background_ = nullptr;
};

} // namespace zelkon::report
