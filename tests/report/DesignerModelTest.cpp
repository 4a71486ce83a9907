// The designer's edits without its window: snapping to the grid, undo and redo, saving.
#include "report/DesignerModel.h"
#include "report/TemplateFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace zelkon::report {
namespace {

// Shared starting template for these tests: a 100 by 100 mm page whose 30 mm detail band holds one
// text element at 2,2 mm, 20 by 5 mm. That element is detail index 0, so anything added to the
// detail band lands at index 1.
Template TagTemplate() {
    return ParseTemplate("zelkon-report 1\npage width=100 height=100\nband detail height=30\n"
                         "  text x=2 y=2 w=20 h=5 text=Price\n",
                         "tag.rtm");
}

TEST(DesignerModel, AddedFieldSnapsToTheGridAndIsSelected) {
    DesignerModel model(TagTemplate(), "tag.rtm");
    // No grid is set, and the expectations show a 1 mm step: 10.4 rounds to 10 and 7.6 to 8. The
    // new field follows the existing text, so its reference is Detail index 1, and Add also makes
    // it the selection.
    const ElementRef ref = model.Add(ElementKind::Field, BandKind::Detail, Length::Mm(10.4), Length::Mm(7.6), "M_DESC");
    EXPECT_EQ(ref, (ElementRef{BandKind::Detail, 1}));
    ASSERT_EQ(model.Selected(), ref);
    const Element* e = model.SelectedElement();
    EXPECT_EQ(e->field, "M_DESC");
    EXPECT_EQ(e->x, 10_mm);
    EXPECT_EQ(e->y, 8_mm);
    EXPECT_TRUE(model.Modified());
}

// A detail band of no height would put every record on the one before, and the file would not
// read back: the designer keeps it one grid step high.
TEST(DesignerModel, DetailBandKeepsAHeightAndReadsBack) {
    testing::TempFolder folder;
    DesignerModel model(TagTemplate(), folder.File("tag.rtm"));
    model.SetBandHeight(BandKind::Detail, Length{});
    // The requested zero height is raised to 1 mm, the default grid step; only the detail band is
    // held to this, as the summary check shows.
    EXPECT_EQ(model.Doc().Find(BandKind::Detail)->height, 1_mm);
    model.SetBandHeight(BandKind::Summary, Length{});
    EXPECT_EQ(model.Doc().Find(BandKind::Summary)->height, Length{});
    model.Save();
    // Comparing the reread file with Doc() proves that the raised height is what gets written.
    EXPECT_EQ(ReadTemplateFile(folder.File("tag.rtm")), model.Doc());
}

TEST(DesignerModel, MovesSnapAndStayInsideTheBand) {
    DesignerModel model(TagTemplate(), "tag.rtm");
    // With a 0.5 mm grid, the text at 2,2 moved by 0.3,-0.2 reaches 2.3,1.8, which rounds to
    // 2.5,2.
    model.SetGrid(Length::Mm(0.5));
    model.Select(ElementRef{BandKind::Detail, 0});
    model.MoveBy(Length::Mm(0.3), -Length::Mm(0.2)); // 2.3, 1.8 -> 2.5, 2
    EXPECT_EQ(model.SelectedElement()->x, Length::Mm(2.5));
    EXPECT_EQ(model.SelectedElement()->y, 2_mm);
    // Moving 10 mm left and up from 2.5,2 would go negative; the element is held at the band's
    // top-left corner, 0,0.
    model.MoveBy(-10_mm, -10_mm);
    EXPECT_EQ(model.SelectedElement()->x, Length{});
    EXPECT_EQ(model.SelectedElement()->y, Length{});
    // Sizes snap too, but never below one step: 0.1 gives 0.5 rather than 0, and 12.2 rounds down
    // to 12.
    model.ResizeTo(Length::Mm(0.1), Length::Mm(12.2));
    EXPECT_EQ(model.SelectedElement()->width, Length::Mm(0.5));
    EXPECT_EQ(model.SelectedElement()->height, 12_mm);
}

TEST(DesignerModel, UndoAndRedoStepThroughTheEdits) {
    DesignerModel model(TagTemplate(), "tag.rtm");
    const Template original = model.Doc();
    // The add and the two moves below make three separate undo steps.
    model.Add(ElementKind::Barcode, BandKind::Detail, 30_mm, 5_mm, "M_BARCODE");
    model.MoveBy(1_mm, 0_mm);
    model.MoveBy(1_mm, 0_mm);
    const Template moved = model.Doc();
    EXPECT_EQ(model.SelectedElement()->x, 32_mm);
    model.Undo();
    EXPECT_EQ(model.SelectedElement()->x, 31_mm);
    // These two undo the first move and then the add, so the added barcode is gone and no
    // selection is left.
    model.Undo();
    model.Undo();
    EXPECT_EQ(model.Doc(), original);
    EXPECT_FALSE(model.CanUndo());
    EXPECT_FALSE(model.Selected());
    model.Redo();
    model.Redo();
    model.Redo();
    EXPECT_EQ(model.Doc(), moved);
    EXPECT_FALSE(model.CanRedo());
    // A new edit after an undo drops what could be redone.
    model.Undo();
    // The undo left the barcode selected, so Remove deletes it; one detail element, the original
    // text, remains.
    model.Remove();
    EXPECT_FALSE(model.CanRedo());
    EXPECT_EQ(model.Doc().Find(BandKind::Detail)->elements.size(), 1u);
}

TEST(DesignerModel, NothingChangedIsNoUndoStep) {
    DesignerModel model(TagTemplate(), "tag.rtm");
    model.Select(ElementRef{BandKind::Detail, 0});
    // Since 2.2 rounds back to 2, the position does not change.
    model.MoveBy(Length::Mm(0.2), Length{}); // snaps back onto 2 mm
    // Passing the element's own current value is also no change, so neither call leaves an undo
    // step or sets Modified.
    model.Change(*model.SelectedElement());
    EXPECT_FALSE(model.CanUndo());
    EXPECT_FALSE(model.Modified());
}

TEST(DesignerModel, SaveWritesTheFileAndSaveAsMovesToTheNewOne) {
    testing::TempFolder folder;
    const std::string path = folder.Write("tag.rtm", WriteTemplate(TagTemplate()));
    DesignerModel model(ReadTemplateFile(path), path);
    // The template has no page footer; the text added there is selected, so the Remove further
    // down deletes it.
    model.Add(ElementKind::Text, BandKind::PageFooter, 0_mm, 0_mm);
    model.Save();
    EXPECT_FALSE(model.Modified());
    EXPECT_EQ(ReadTemplateFile(path), model.Doc());
    model.Remove();
    // SaveAs writes the new file and makes it the model's path; the old file still holds the
    // footer text, which is why it now differs from Doc().
    model.SaveAs(folder.File("copy.rtm"));
    EXPECT_EQ(model.Path(), folder.File("copy.rtm"));
    EXPECT_NE(ReadTemplateFile(path), model.Doc());
    EXPECT_EQ(ReadTemplateFile(folder.File("copy.rtm")), model.Doc());
}

TEST(DesignerModel, HitTestFindsTheTopmostElement) {
    DesignerModel model(TagTemplate(), "tag.rtm");
    model.Add(ElementKind::Rectangle, BandKind::Detail, 0_mm, 0_mm);
    // The point 5,4 mm lies inside the text at 2..22 by 2..7 mm and also under the rectangle added
    // after it; the later element, index 1, is returned.
    EXPECT_EQ(model.HitTest(BandKind::Detail, 5_mm, 4_mm), (ElementRef{BandKind::Detail, 1}));
    EXPECT_EQ(model.HitTest(BandKind::Detail, 60_mm, 25_mm), std::nullopt);
    // The template has no summary band, so nothing can be hit there.
    EXPECT_EQ(model.HitTest(BandKind::Summary, 5_mm, 4_mm), std::nullopt);
}

} // namespace
} // namespace zelkon::report
