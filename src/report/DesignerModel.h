#pragma once

#include "report/Template.h"

#include <optional>
#include <string>
#include <vector>

namespace zelkon::report {

// Which element is selected: its band and its place in the band's list.
struct ElementRef {
    BandKind band = BandKind::Detail;
    int index = 0;
    bool operator==(const ElementRef&) const = default;
};

// The report designer without its window: the template being edited, the selection, the edits
// (each one step of undo), the millimetre grid that places and sizes snap to, and saving.
class DesignerModel {
  public:
    DesignerModel(Template tmpl, std::string path);

    const Template& Doc() const { return doc_; }
    const std::string& Path() const { return path_; }
    bool Modified() const { return modified_; }

    Length Grid() const { return grid_; }
    void SetGrid(Length grid) { grid_ = grid; }

    std::optional<ElementRef> Selected() const { return selected_; }
    void Select(std::optional<ElementRef> ref);
    const Element* SelectedElement() const;
    // The topmost element of the band under a point of the band (band coordinates).
    std::optional<ElementRef> HitTest(BandKind band, Length x, Length y) const;

    // Adds an element of a kind with its usual size at a point of a band (snapped), a field or a
    // barcode showing `field`, and selects it. The band is added when the template lacks it.
    ElementRef Add(ElementKind kind, BandKind band, Length x, Length y, const std::string& field = {});
    // The selected element moved by a distance, then snapped to the grid; never left of or above
    // its band.
    void MoveBy(Length dx, Length dy);
    void MoveTo(Length x, Length y);
    // The selected element's size, snapped, at least one grid step (a line may be 0 high or wide).
    void ResizeTo(Length width, Length height);
    // The selected element replaced by a changed copy (the property panel).
    void Change(const Element& changed);
    void Remove();
    // Snapped to the grid; the detail band is at least one grid step (1 mm without a grid) high.
    void SetBandHeight(BandKind band, Length height);
    void SetPage(const PageSetup& page, const Columns& columns);

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    void Undo();
    void Redo();

    // Writes the template atomically to its file; Save As goes to another file from then on.
    void Save();
    void SaveAs(const std::string& path);

  private:
    struct State {
        Template doc;
        std::optional<ElementRef> selected;
    };
    void Remember();
    Element* SelectedMutable();

    Template doc_;
    std::string path_;
    std::optional<ElementRef> selected_;
    Length grid_ = Length::Micrometres(1000);
    std::vector<State> undo_, redo_;
    bool modified_ = false;
};

} // namespace zelkon::report
