/*
 * Ties a DesignerModel to a design canvas, a property panel and a toolbar inside a modal dialog.
 * Edits from the canvas, the panel, undo, redo, delete, double clicks in the two lists and the
 * page dialog all end in Changed, which resizes and repaints the canvas, enables or disables undo
 * and redo, refills the panel and retitles the window. The constructor's order matters:
 * BuildToolBar creates undo_, redo_ and zoomBox_, BuildLists fills fields_, whose names the panel
 * needs, and only then does the first Changed run. Saving, the page dialog and the preview go
 * through RunUserAction, and closing asks to save a modified template first.
 */
#include "report/ReportDesigner.h"

#include "report/DesignerProperties.h"
#include "report/PageDialog.h"
#include "report/ReportPreview.h"
#include "shell/UserAction.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollArea>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

namespace zelkon::report {

namespace {

// A list whose items are dragged as one kind of data: the item's user data under a mime type.
class DragList : public QListWidget {
  public:
    // DragOnly lets items be dragged out of the list while the list accepts no drops of its own.
    DragList(const char* mime, QWidget* parent) : QListWidget(parent), mime_(mime) {
        setDragEnabled(true);
        setDragDropMode(QAbstractItemView::DragOnly);
    }

  protected:
    // Each list offers exactly one mime type: the palette uses kKindMime and the field list uses
    // kFieldMime.
    QStringList mimeTypes() const override { return {mime_}; }
    // Only the first dragged item is carried. Its UserRole text is encoded as UTF-8, for example
    // "3" for a palette kind or a column name for a field. An empty selection yields no drag data.
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override {
        if (items.isEmpty())
            return nullptr;
        auto* mime = new QMimeData;
        mime->setData(mime_, items.first()->data(Qt::UserRole).toString().toUtf8());
        return mime;
    }

  private:
    QString mime_;
};

} // namespace

ReportDesigner::ReportDesigner(Template tmpl, const QString& path, DataSource* source, QWidget* parent)
    : QDialog(parent), model_(std::move(tmpl), path.toStdString()), source_(source) {
    setObjectName("ReportDesigner");
    setModal(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(1200, 800);

    // BuildToolBar must come before the first Changed, which uses undo_ and redo_. BuildLists must
    // come before the panel, because fieldNames is read from fields_.
    QToolBar* bar = BuildToolBar();
    QWidget* lists = BuildLists();
    // The canvas is created without a parent; QScrollArea::setWidget takes ownership of it.
    canvas_ = new DesignCanvas(model_);
    connect(canvas_, &DesignCanvas::edited, this, &ReportDesigner::Changed);
    auto* area = new QScrollArea(this);
    area->setObjectName("canvasArea");
    area->setWidget(canvas_);
    area->setBackgroundRole(QPalette::Dark);
    // 1.5 matches the zoom box's index 3 ("150%"). That index was set before the box was
    // connected, so the canvas, which did not exist yet, was never asked to zoom and gets its zoom
    // here instead.
    canvas_->SetZoom(1.5);
    // The names include the two special entries "#page" and "#records" that BuildLists adds.
    QStringList fieldNames;
    for (int i = 0; i < fields_->count(); ++i)
        fieldNames << fields_->item(i)->text();
    properties_ = new DesignerProperties(model_, fieldNames, this);
    connect(properties_, &DesignerProperties::edited, this, &ReportDesigner::Changed);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(lists);
    splitter->addWidget(area);
    auto* panelArea = new QScrollArea(this);
    panelArea->setWidget(properties_);
    panelArea->setWidgetResizable(true);
    splitter->addWidget(panelArea);
    // Only the canvas area (index 1) takes extra width when the window grows.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({180, 700, 300});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(splitter, 1);
    // This first call sizes the canvas, sets the undo and redo state, fills the panel and sets the
    // title.
    Changed();
    canvas_->setFocus();
}

QToolBar* ReportDesigner::BuildToolBar() {
    auto* bar = new QToolBar(this);
    // WindowShortcut makes each shortcut work wherever the focus is inside the designer window.
    const auto action = [&](const QString& name, const QString& text, const QKeySequence& key, auto slot) {
        QAction* a = bar->addAction(text, this, slot);
        a->setObjectName(name);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        return a;
    };
    action("actSave", tr("&Save"), QKeySequence::Save, [this] { RunUserAction(this, [this] { Save(); }); });
    action("actSaveAs", tr("Save &As..."), QKeySequence::SaveAs, [this] {
        // The dialog opens at the template's current path. Cancelling returns an empty name, and
        // then nothing is saved.
        const QString file = QFileDialog::getSaveFileName(this, tr("Save As"), QString::fromStdString(model_.Path()),
                                                          tr("Report templates (*.rtm)"));
        if (!file.isEmpty())
            RunUserAction(this, [&] { SaveAs(file); });
    });
    bar->addSeparator();
    // Undo and redo go through Changed so that both buttons' enabled state follows the model's
    // history.
    undo_ = action("actUndo", tr("&Undo"), QKeySequence::Undo, [this] {
        model_.Undo();
        Changed();
    });
    redo_ = action("actRedo", tr("&Redo"), QKeySequence::Redo, [this] {
        model_.Redo();
        Changed();
    });
    // Delete has no shortcut of its own, because QKeySequence() is an empty key.
    action("actDelete", tr("&Delete"), QKeySequence(), [this] {
        model_.Remove();
        Changed();
    });
    bar->addSeparator();
    action("actPage", tr("Pa&ge..."), QKeySequence(), [this] { EditPage(); });
    action("actPreview", tr("&Preview"), QKeySequence(Qt::CTRL | Qt::Key_P), [this] { Preview(); });
    bar->addSeparator();
    bar->addWidget(new QLabel(tr(" Zoom "), bar));
    zoomBox_ = new QComboBox(bar);
    zoomBox_->setObjectName("zoomBox");
    // Each item's data is the zoom factor: "50%" carries 0.5 and "150%" carries 1.5.
    for (const int z : {50, 75, 100, 150, 200, 300, 400})
        zoomBox_->addItem(QString("%1%").arg(z), z / 100.0);
    zoomBox_->setCurrentIndex(3);
    bar->addWidget(zoomBox_);
    bar->addWidget(new QLabel(tr(" Grid (mm) "), bar));
    gridBox_ = new QDoubleSpinBox(bar);
    gridBox_->setObjectName("gridBox");
    // The grid goes from 0 to 20 mm in 0.5 mm steps, shown with one decimal.
    gridBox_->setRange(0, 20);
    gridBox_->setDecimals(1);
    gridBox_->setSingleStep(0.5);
    gridBox_->setValue(model_.Grid().ToMm());
    bar->addWidget(gridBox_);
    connect(zoomBox_, &QComboBox::currentIndexChanged, this,
            [this] { canvas_->SetZoom(zoomBox_->currentData().toDouble()); });
    // A grid change only repaints the canvas; it does not go through Changed, so the panel, the
    // undo buttons and the title are left as they are.
    connect(gridBox_, &QDoubleSpinBox::valueChanged, this, [this](double mm) {
        model_.SetGrid(Length::Mm(mm));
        canvas_->update();
    });
    return bar;
}

QWidget* ReportDesigner::BuildLists() {
    auto* lists = new QWidget(this);
    auto* layout = new QVBoxLayout(lists);
    layout->addWidget(new QLabel(tr("Elements"), lists));
    palette_ = new DragList(DesignCanvas::kKindMime, lists);
    palette_->setObjectName("palette");
    // Lists each ElementKind whose value runs from 0 to that of Image. The item's data is the
    // value as text, which the double click handler turns back into the kind.
    for (int k = 0; k <= static_cast<int>(ElementKind::Image); ++k) {
        auto* item = new QListWidgetItem(ElementKindTitle(static_cast<ElementKind>(k)), palette_);
        item->setData(Qt::UserRole, QString::number(k));
    }
    layout->addWidget(palette_);
    layout->addWidget(new QLabel(tr("Fields"), lists));
    fields_ = new DragList(DesignCanvas::kFieldMime, lists);
    fields_->setObjectName("fieldList");
    // With no data source, only the two special entries are listed.
    if (source_)
        for (const std::string& column : source_->Columns()) {
            auto* item = new QListWidgetItem(QString::fromStdString(column), fields_);
            item->setData(Qt::UserRole, QString::fromStdString(column));
        }
    for (const char* special : {"#page", "#records"}) {
        auto* item = new QListWidgetItem(special, fields_);
        item->setData(Qt::UserRole, QString(special));
    }
    layout->addWidget(fields_, 1);
    connect(palette_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { AddToDetail(static_cast<ElementKind>(item->data(Qt::UserRole).toInt())); });
    connect(fields_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { AddToDetail(ElementKind::Field, item->data(Qt::UserRole).toString()); });
    return lists;
}

// Both lengths are zero, so the element goes in at the detail band's top left corner. Focus goes
// back to the canvas afterwards.
void ReportDesigner::AddToDetail(ElementKind kind, const QString& field) {
    model_.Add(kind, BandKind::Detail, Length{}, Length{}, field.toStdString());
    Changed();
    canvas_->setFocus();
}

// Resizing to sizeHint lets the scroll area follow changes of the canvas's size after an edit.
void ReportDesigner::Changed() {
    canvas_->resize(canvas_->sizeHint());
    canvas_->update();
    undo_->setEnabled(model_.CanUndo());
    redo_->setEnabled(model_.CanRedo());
    properties_->Fill();
    UpdateTitle();
}

// The title reads, for example, "Report Designer - sales.rtm*"; the star is shown only while the
// model is modified.
void ReportDesigner::UpdateTitle() {
    setWindowTitle(tr("Report Designer - %1%2")
                       .arg(QFileInfo(QString::fromStdString(model_.Path())).fileName(), model_.Modified() ? "*" : ""));
}

void ReportDesigner::Save() {
    model_.Save();
    UpdateTitle();
}

void ReportDesigner::SaveAs(const QString& path) {
    model_.SaveAs(path.toStdString());
    UpdateTitle();
}

// Nothing changes unless the dialog is accepted. Shown can still throw a UserError inside
// RunUserAction, and in that case Changed is not called.
void ReportDesigner::EditPage() {
    PageDialog dialog(model_.Doc(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const bool set = RunUserAction(this, [&] {
        const auto [page, columns] = dialog.Shown();
        model_.SetPage(page, columns);
    });
    if (set)
        Changed();
}

// A preview with no data source runs over an empty TableSource. `empty` lives in the same scope as
// the preview that refers to it.
void ReportDesigner::Preview() {
    TableSource empty({}, {});
    DataSource& source = source_ ? *source_ : empty;
    const Template shown = model_.Doc();
    // Said once while the designer is open: a field the records do not have prints blank.
    if (source_ && !missingWarned_) {
        const std::string name = QFileInfo(QString::fromStdString(model_.Path())).fileName().toStdString();
        const std::string missing = MissingFieldsWarning(name, MissingFields(shown, source_->Columns()));
        if (!missing.empty()) {
            missingWarned_ = true;
            QMessageBox::warning(this, windowTitle(), QString::fromStdString(missing));
        }
    }
    RunUserAction(this, [&] {
        // Image paths are resolved against the folder of the template's file.
        ReportPreview preview(shown, QFileInfo(QString::fromStdString(model_.Path())).absolutePath(), source, {}, this);
        preview.exec();
    });
}

// Cancel keeps the designer open, and so does Yes when the save fails (RunUserAction returns
// false). No closes the window without saving.
void ReportDesigner::reject() {
    if (model_.Modified()) {
        const auto answer = QMessageBox::question(this, windowTitle(), tr("Save the changes to the template?"),
                                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel)
            return;
        if (answer == QMessageBox::Yes && !RunUserAction(this, [this] { Save(); }))
            return;
    }
    QDialog::reject();
}

} // namespace zelkon::report
