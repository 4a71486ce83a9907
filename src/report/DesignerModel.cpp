/*
 * Keeps the template being edited, the selection and the undo history. Each editing method calls
 * Remember before it changes anything, which pushes a full copy of the template and selection,
 * clears redo and marks the model modified. MoveTo, ResizeTo, Change and SetPage return first when
 * nothing would change, leaving no step. Places and sizes are snapped to grid_ before they are
 * stored.
 */
#include "report/DesignerModel.h"

#include "report/TemplateFile.h"

#include <algorithm>

namespace zelkon::report {

DesignerModel::DesignerModel(Template tmpl, std::string path) : doc_(std::move(tmpl)), path_(std::move(path)) {}

// An unknown band or an index outside its list becomes no selection, which SelectedElement relies
// on when it indexes without checking.
void DesignerModel::Select(std::optional<ElementRef> ref) {
    if (ref) {
        const Band* band = doc_.Find(ref->band);
        if (!band || ref->index < 0 || ref->index >= static_cast<int>(band->elements.size()))
            ref.reset();
    }
    selected_ = ref;
}

const Element* DesignerModel::SelectedElement() const {
    if (!selected_)
        return nullptr;
    const Band* band = doc_.Find(selected_->band);
    return band ? &band->elements[static_cast<std::size_t>(selected_->index)] : nullptr;
}

// Reuses the const lookup; the element belongs to doc_, which is not const here.
Element* DesignerModel::SelectedMutable() { return const_cast<Element*>(SelectedElement()); }

std::optional<ElementRef> DesignerModel::HitTest(BandKind kind, Length x, Length y) const {
    const Band* band = doc_.Find(kind);
    if (!band)
        return std::nullopt;
    // Thin lines are hard to hit: a millimetre around every element counts.
    const Length slack = Length::Micrometres(1000);
    // Searched from the end, so where elements overlap the last one in the list wins.
    for (int i = static_cast<int>(band->elements.size()) - 1; i >= 0; --i) {
        const Element& e = band->elements[static_cast<std::size_t>(i)];
        if (x >= e.x - slack && x <= e.x + e.width + slack && y >= e.y - slack && y <= e.y + e.height + slack)
            return ElementRef{kind, i};
    }
    return std::nullopt;
}

void DesignerModel::Remember() {
    undo_.push_back({doc_, selected_});
    redo_.clear();
    modified_ = true;
}

// Snapped and kept at zero or more; the size depends on the kind, a missing band is made 20 mm
// high, and the new element, last in its list, is selected.
ElementRef DesignerModel::Add(ElementKind kind, BandKind bandKind, Length x, Length y, const std::string& field) {
    Remember();
    Element e;
    e.kind = kind;
    e.x = std::max(x.SnappedTo(grid_), Length{});
    e.y = std::max(y.SnappedTo(grid_), Length{});
    switch (kind) {
    case ElementKind::Text:
        e.width = 30_mm;
        e.height = 6_mm;
        e.text = "Text";
        break;
    case ElementKind::Field:
        e.width = 40_mm;
        e.height = 6_mm;
        e.field = field;
        break;
    case ElementKind::Barcode:
        e.width = 40_mm;
        e.height = 15_mm;
        e.field = field;
        break;
    case ElementKind::Line:
        e.width = 40_mm;
        e.height = Length{};
        break;
    case ElementKind::Rectangle:
        e.width = 30_mm;
        e.height = 15_mm;
        break;
    case ElementKind::Image:
        e.width = 20_mm;
        e.height = 20_mm;
        break;
    }
    Band& band = doc_.Ensure(bandKind, 20_mm);
    band.elements.push_back(e);
    selected_ = ElementRef{bandKind, static_cast<int>(band.elements.size()) - 1};
    return *selected_;
}

void DesignerModel::MoveTo(Length x, Length y) {
    Element* e = SelectedMutable();
    if (!e)
        return;
    const Length nx = std::max(x.SnappedTo(grid_), Length{});
    const Length ny = std::max(y.SnappedTo(grid_), Length{});
    if (nx == e->x && ny == e->y)
        return;
    Remember();
    e = SelectedMutable();
    e->x = nx;
    e->y = ny;
}

void DesignerModel::MoveBy(Length dx, Length dy) {
    if (const Element* e = SelectedElement())
        MoveTo(e->x + dx, e->y + dy);
}

void DesignerModel::ResizeTo(Length width, Length height) {
    Element* e = SelectedMutable();
    if (!e)
        return;
    const bool line = e->kind == ElementKind::Line;
    // Only lines may reach zero; e.g. with a 1 mm grid a box resized to -3 mm ends 1 mm wide.
    const Length least = line ? Length{} : grid_;
    const Length w = std::max(width.SnappedTo(grid_), least);
    const Length h = std::max(height.SnappedTo(grid_), least);
    if (w == e->width && h == e->height)
        return;
    Remember();
    e = SelectedMutable();
    e->width = w;
    e->height = h;
}

// An unchanged copy leaves no step, so the panel can apply the whole element after any one field
// changes.
void DesignerModel::Change(const Element& changed) {
    const Element* e = SelectedElement();
    if (!e || *e == changed)
        return;
    Remember();
    *SelectedMutable() = changed;
}

void DesignerModel::Remove() {
    if (!selected_)
        return;
    Remember();
    Band* band = doc_.Find(selected_->band);
    band->elements.erase(band->elements.begin() + selected_->index);
    selected_.reset();
}

void DesignerModel::SetBandHeight(BandKind kind, Length height) {
    const Band* band = doc_.Find(kind);
    // Compared before snapping; a missing band is created by Ensure.
    if (band && band->height == height)
        return;
    Remember();
    // The detail band keeps a height, or the template could not be read back.
    const Length least = kind == BandKind::Detail ? std::max(grid_, 1_mm) : Length{};
    doc_.Ensure(kind).height = std::max(height.SnappedTo(grid_), least);
}

void DesignerModel::SetPage(const PageSetup& page, const Columns& columns) {
    if (page == doc_.page && columns == doc_.columns)
        return;
    Remember();
    doc_.page = page;
    doc_.columns = columns;
}

// Undo and Redo move whole states between the two stacks; both mark the model modified, even when
// they reach the saved state again.
void DesignerModel::Undo() {
    if (undo_.empty())
        return;
    redo_.push_back({doc_, selected_});
    doc_ = std::move(undo_.back().doc);
    selected_ = undo_.back().selected;
    undo_.pop_back();
    modified_ = true;
}

void DesignerModel::Redo() {
    if (redo_.empty())
        return;
    undo_.push_back({doc_, selected_});
    doc_ = std::move(redo_.back().doc);
    selected_ = redo_.back().selected;
    redo_.pop_back();
    modified_ = true;
}

// If the write throws, modified_ and, in SaveAs, path_ stay as they were.
void DesignerModel::Save() {
    SaveTemplateFile(path_, doc_);
    modified_ = false;
}

void DesignerModel::SaveAs(const std::string& path) {
    SaveTemplateFile(path, doc_);
    path_ = path;
    modified_ = false;
}

} // namespace zelkon::report
