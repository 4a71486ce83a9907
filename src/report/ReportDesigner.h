#pragma once

#include "report/DataSource.h"
#include "report/DesignCanvas.h"
#include "report/DesignerModel.h"

#include <QDialog>

class QAction;
class QComboBox;
class QDoubleSpinBox;
class QListWidget;
class QScrollArea;
class QToolBar;

namespace zelkon::report {

class DesignerProperties;

// The report designer: a modal window on a template, with the palette of element kinds, the
// data source's fields to drag in, the canvas, the property panel of the selected element, undo
// and redo, zoom, a preview over the data source, Save (the template's file, written atomically)
// and Save As.
class ReportDesigner : public QDialog {
    Q_OBJECT

  public:
    // `source` (may be null) gives the field list and the preview's records.
    ReportDesigner(Template tmpl, const QString& path, DataSource* source, QWidget* parent = nullptr);

    DesignerModel& Model() { return model_; }
    DesignCanvas& Canvas() { return *canvas_; }
    // Called after every change of the model: redraws and refills the panel.
    void Changed();
    void Save();
    void SaveAs(const QString& path);
    void Preview();
    // The page's size, orientation and margins and the detail columns, in a dialog.
    void EditPage();
    // Adds an element of a kind in the detail band at its top left corner (a double click on the
    // palette or on a field).
    void AddToDetail(ElementKind kind, const QString& field = {});

  protected:
    void reject() override;

  private:
    QToolBar* BuildToolBar();
    // The palette of element kinds over the list of fields, both dragged onto the canvas.
    QWidget* BuildLists();
    void UpdateTitle();

    DesignerModel model_;
    DataSource* source_;
    bool missingWarned_ = false; // the warning about fields the records lack was shown
    DesignCanvas* canvas_ = nullptr;
    DesignerProperties* properties_ = nullptr;
    QListWidget* palette_ = nullptr;
    QListWidget* fields_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QDoubleSpinBox* gridBox_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
};

} // namespace zelkon::report
