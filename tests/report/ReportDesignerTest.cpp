// The designer driven on the offscreen platform: a field added from the field list, moved with
// the arrow keys, an undo, saved and read back from the file; a field dropped at a point of a
// band, an element dragged with the mouse, and a change in the property panel.
#include "report/ReportDesigner.h"
#include "report/TemplateFile.h"
#include "support/ModalAnswer.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace zelkon::report {
namespace {

// With 5 mm margins the printable width is 90 mm; the one detail element spans 20..40 by 10..16 mm
// at 14 points, which the mouse tests click inside.
const char* const kTag = R"(zelkon-report 1
page width=100 height=100 left=5 top=5 right=5 bottom=5
band page-header height=10
band detail height=40
  text x=20 y=10 w=20 h=6 text=RM size=14
)";

// Supplies the names shown in the field list; its single row only gives the source content.
TableSource Fields() { return TableSource({"M_PLUCODE", "M_DESC", "M_Price1"}, {{"100234", "Kopi O", "12"}}); }

class DesignerTest : public ::testing::Test {
  protected:
    // The file name has spaces to check that such a path opens and saves. Waiting until the window
    // is exposed is needed before the key and mouse events below, since they use the canvas's real
    // geometry.
    void SetUp() override {
        path = folder.Write("Print Shelf Tag 9.rtm", kTag);
        designer = std::make_unique<ReportDesigner>(ReadTemplateFile(path), QString::fromStdString(path), &source);
        designer->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(designer.get()));
    }

    // at() throws on a missing index instead of reading past the end.
    const Element& DetailElement(const Template& t, std::size_t index) const {
        return t.Find(BandKind::Detail)->elements.at(index);
    }

    // A point of the canvas at millimetres of a band.
    QPoint At(BandKind band, double x, double y) {
        // Millimetres become pixels through the canvas scale, offset by the band's origin; with a
        // scale of 4, for example, 25,12 mm becomes origin + (100,48).
        const DesignCanvas& canvas = designer->Canvas();
        return canvas.BandOrigin(band) + QPoint(qRound(x * canvas.Scale()), qRound(y * canvas.Scale()));
    }

    // The designer keeps a pointer to source, and members are destroyed in reverse order, so the
    // designer is declared last and goes before the source it uses.
    testing::TempFolder folder;
    std::string path;
    TableSource source = Fields();
    std::unique_ptr<ReportDesigner> designer;
};

TEST_F(DesignerTest, FieldAddedMovedByKeysUndoneOnceAndSavedStandsWhereItWasPut) {
    auto* fields = designer->findChild<QListWidget*>("fieldList");
    ASSERT_TRUE(fields);
    const auto found = fields->findItems("M_DESC", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    const QRect item = fields->visualItemRect(found[0]);
    // The single click selects M_DESC, and the double click adds it as a field, which starts at
    // 0,0 and 40 mm wide, as the numbers below show.
    QTest::mouseClick(fields->viewport(), Qt::LeftButton, {}, item.center());
    QTest::mouseDClick(fields->viewport(), Qt::LeftButton, {}, item.center());
    ASSERT_TRUE(designer->Model().SelectedElement());
    EXPECT_EQ(designer->Model().SelectedElement()->field, "M_DESC");

    // Each arrow key moves by 1 mm: three right and two down give 3,2; Shift+Right widens instead,
    // from 40 to 41 mm.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&designer->Canvas(), Qt::Key_Right);
    for (int i = 0; i < 2; ++i)
        QTest::keyClick(&designer->Canvas(), Qt::Key_Down);
    QTest::keyClick(&designer->Canvas(), Qt::Key_Right, Qt::ShiftModifier); // one millimetre wider
    EXPECT_EQ(designer->Model().SelectedElement()->x, 3_mm);
    EXPECT_EQ(designer->Model().SelectedElement()->y, 2_mm);
    EXPECT_EQ(designer->Model().SelectedElement()->width, 41_mm);

    // Each key press is a separate undo step, so two undos leave x 3, y 1, and width 40 mm, which
    // is what the saved file must hold.
    designer->findChild<QAction*>("actUndo")->trigger(); // the widening
    designer->findChild<QAction*>("actUndo")->trigger(); // the second step down
    designer->findChild<QAction*>("actSave")->trigger();
    EXPECT_FALSE(designer->Model().Modified());

    const Template saved = ReadTemplateFile(path);
    ASSERT_EQ(saved.Find(BandKind::Detail)->elements.size(), 2u);
    const Element& added = DetailElement(saved, 1);
    EXPECT_EQ(added.kind, ElementKind::Field);
    EXPECT_EQ(added.field, "M_DESC");
    EXPECT_EQ(added.x, 3_mm);
    EXPECT_EQ(added.y, 1_mm);
    EXPECT_EQ(added.width, 40_mm);
    // The rest of the template is as it was.
    EXPECT_EQ(DetailElement(saved, 0), DetailElement(ParseTemplate(kTag, "tag"), 0));
}

TEST_F(DesignerTest, FieldDroppedOnABandLandsOnTheGridPointUnderTheMouse) {
    // The canvas accepts only this MIME type; the drag enter must be accepted before the drop is
    // sent.
    QMimeData mime;
    mime.setData("application/x-zelkon-report-field", "M_Price1");
    // 30.3 and 4.4 mm snap to 30 and 4 on the 1 mm grid; the header starts empty, so the new field
    // is its only element.
    const QPoint point = At(BandKind::PageHeader, 30.3, 4.4);
    QDragEnterEvent enter(point, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&designer->Canvas(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(point), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&designer->Canvas(), &drop);
    const Band* header = designer->Model().Doc().Find(BandKind::PageHeader);
    ASSERT_EQ(header->elements.size(), 1u);
    EXPECT_EQ(header->elements[0].field, "M_Price1");
    EXPECT_EQ(header->elements[0].x, 30_mm);
    EXPECT_EQ(header->elements[0].y, 4_mm);
}

TEST_F(DesignerTest, ElementDraggedWithTheMouseSnapsToTheGrid) {
    QWidget* canvas = &designer->Canvas();
    // 25,12 mm lies inside the text element, so the press selects it.
    QTest::mousePress(canvas, Qt::LeftButton, {}, At(BandKind::Detail, 25, 12));
    ASSERT_TRUE(designer->Model().Selected());
    const QPointF to(At(BandKind::Detail, 32.2, 19.7));
    // The move is built by hand so that it reports the left button as held during the drag.
    QMouseEvent move(QEvent::MouseMove, to, canvas->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, At(BandKind::Detail, 32.2, 19.7));
    const Element& moved = DetailElement(designer->Model().Doc(), 0);
    EXPECT_EQ(moved.x, 27_mm); // 20 + 7.2
    EXPECT_EQ(moved.y, 18_mm); // 10 + 7.7
    // One undo restores x 20, so the whole drag is a single step.
    designer->findChild<QAction*>("actUndo")->trigger();
    EXPECT_EQ(DetailElement(designer->Model().Doc(), 0).x, 20_mm);
}

TEST_F(DesignerTest, PropertyPanelChangesTheSelectedElement) {
    QTest::mouseClick(&designer->Canvas(), Qt::LeftButton, {}, At(BandKind::Detail, 25, 12));
    // The size box follows the selected element's font, 14 points here.
    auto* size = designer->findChild<QDoubleSpinBox*>("edtSize");
    ASSERT_TRUE(size && size->isEnabled());
    EXPECT_EQ(size->value(), 14);
    // Setting the box's value changes the model at once; after the undo, the box reads 14 again,
    // taken back from the model.
    size->setValue(36);
    EXPECT_EQ(DetailElement(designer->Model().Doc(), 0).font.points, 36);
    designer->findChild<QAction*>("actUndo")->trigger();
    EXPECT_EQ(DetailElement(designer->Model().Doc(), 0).font.points, 14);
    EXPECT_EQ(size->value(), 14);
}

TEST_F(DesignerTest, PageDialogSetsTheColumnsAndTheDetailBandNarrows) {
    const int wide = designer->Canvas().sizeHint().width();
    // The callback runs when the page dialog opens, because trigger() below blocks until that
    // dialog closes.
    testing::OnNextModal([](QWidget* modal) {
        ASSERT_TRUE(modal && modal->objectName() == "PageSetup");
        modal->findChild<QSpinBox*>("edtColumns")->setValue(3);
        modal->findChild<QDoubleSpinBox*>("edtSpacing")->setValue(1.5);
        modal->findChild<QDoubleSpinBox*>("edtBottom")->setValue(0);
        static_cast<QDialog*>(modal)->accept();
    });
    designer->findChild<QAction*>("actPage")->trigger();
    const Template& t = designer->Model().Doc();
    EXPECT_EQ(t.columns.count, 3);
    EXPECT_EQ(t.columns.spacing, Length::Mm(1.5));
    EXPECT_EQ(t.page.bottom, Length{});
    EXPECT_EQ(t.page.left, 5_mm);
    // With 3 columns, 1.5 mm spacing, and 90 mm printable: (90 - 2 x 1.5) / 3 = 29 mm per column.
    EXPECT_EQ(t.ColumnWidth(), 29_mm); // (90 - 2 x 1.5) / 3
    // The page header keeps the page's width; the detail band is one column wide.
    EXPECT_EQ(designer->Canvas().sizeHint().width(), wide);
    // The whole dialog edit is one undo step, so one undo brings the count back to 1.
    designer->findChild<QAction*>("actUndo")->trigger();
    EXPECT_EQ(designer->Model().Doc().columns.count, 1);
}

// A box of the page dialog keeps its last accepted value while its text is edited; OK takes what
// the boxes show, so a box typed empty is refused with its text named and the dialog stays open.
// Cancelled then, the page is as it was.
TEST_F(DesignerTest, PageDialogRefusesABoxTypedEmpty) {
    // For each box, the message expected on OK after its text is cleared.
    const std::pair<const char*, QString> boxes[] = {{"edtColumns", "'' is not a valid integer value"},
                                                     {"edtPageWidth", "'' is not a valid floating point value"}};
    for (const auto& [name, message] : boxes) {
        QString shown;
        bool stayedOpen = false;
        // The name is copied into the capture explicitly because, before C++20, a structured
        // binding cannot be captured by a lambda.
        testing::OnNextModal([&, name = name](QWidget* modal) {
            ASSERT_TRUE(modal && modal->objectName() == "PageSetup");
            auto* box = modal->findChild<QAbstractSpinBox*>(name);
            // Ctrl+A then Backspace leaves the box's text empty.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box, Qt::Key_Backspace);
            // The next message box is answered automatically, and its text is stored in shown.
            testing::AnswerNextMessageBox(&shown);
            modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            // Read before reject(), so it reflects only the refused OK.
            stayedOpen = modal->isVisible();
            static_cast<QDialog*>(modal)->reject();
        });
        designer->findChild<QAction*>("actPage")->trigger();
        EXPECT_EQ(shown, message) << name;
        EXPECT_TRUE(stayedOpen) << name;
        // After the cancel, the page keeps one column and the model is unmodified, so the refused
        // edit reached nothing.
        EXPECT_EQ(designer->Model().Doc().columns.count, 1);
        EXPECT_FALSE(designer->Model().Modified());
    }
}

} // namespace
} // namespace zelkon::report
