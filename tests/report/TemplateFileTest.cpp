// The template file: every element kind read from a hand-written file, the round trip through
// the writer, the shipped templates and the errors that name the file and the line.
#include "report/TemplateFile.h"
#include "report/DefaultTemplates.h"
#include "report/Layout.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zelkon::report {
namespace {

// This one template uses every band kind and every element kind, together with quoted values,
// escaped quotes, flag settings such as bold and no-text, and lengths with up to two decimals. The
// other tests in this file reuse it.
const char* const kEveryKind = R"(zelkon-report 1
# A comment line, and blank lines, are skipped.

title "Every kind"
page width=210 height=297 orientation=landscape left=5 top=6.35 right=5 bottom=7.5
columns count=3 width=60.5 spacing=2.25
band page-header height=12.7
  text x=1 y=2 w=50 h=6 text="Price list \"A\"" font="DejaVu Sans" size=14 bold italic align=center color=#FF0000
band detail height=40
  field x=0 y=0 w=30 h=5 field=M_MINLEVEL format="#,0;-#,0" size=10 align=right valign=bottom fit=shrink
  barcode x=0 y=6 w=40 h=15 field=M_BARCODE type=ean13 size=8
  barcode x=0 y=22 w=15 h=15 field=M_PLUCODE type=qr no-text
  line x=0 y=39 w=60 h=0 pen=0.5
  rect x=0 y=0 w=60 h=40 pen=0.1 fill=#EEEEEE color=#333333
  image x=45 y=1 w=10 h=10 file="logo small.png"
band summary height=10
  field x=0 y=0 w=40 h=5 field=#records fit=wrap
band page-footer height=8
  field x=0 y=0 w=20 h=5 field=#page
)";

TEST(TemplateFile, EveryElementKindIsRead) {
    const Template t = ParseTemplate(kEveryKind, "every.rtm");
    EXPECT_EQ(t.title, "Every kind");
    EXPECT_EQ(t.page.width, 210_mm);
    EXPECT_EQ(t.page.orientation, Orientation::Landscape);
    // With orientation=landscape the sheet width is the given height: width 210 and height 297
    // give a SheetWidth of 297 mm.
    EXPECT_EQ(t.page.SheetWidth(), 297_mm);
    // Lengths are held as whole micrometres, so 6.35 becomes 6350 and 7.5 becomes 7500.
    EXPECT_EQ(t.page.top, Length::Micrometres(6350));
    EXPECT_EQ(t.page.bottom, Length::Micrometres(7500));
    EXPECT_EQ(t.columns.count, 3);
    EXPECT_EQ(t.columns.width, Length::Micrometres(60500));
    EXPECT_EQ(t.columns.spacing, Length::Micrometres(2250));
    ASSERT_EQ(t.bands.size(), 4u);
    EXPECT_EQ(t.bands[0].kind, BandKind::PageHeader);
    EXPECT_EQ(t.bands[3].kind, BandKind::PageFooter);

    const Element& text = t.bands[0].elements.at(0);
    EXPECT_EQ(text.kind, ElementKind::Text);
    EXPECT_EQ(text.text, "Price list \"A\"");
    EXPECT_EQ(text.font, (Font{"DejaVu Sans", 14, true, true}));
    EXPECT_EQ(text.align, Align::Center);
    EXPECT_EQ(text.colour, 0xFF0000u);

    const auto& detail = t.bands[1].elements;
    ASSERT_EQ(detail.size(), 6u);
    EXPECT_EQ(detail[0].format, "#,0;-#,0");
    EXPECT_EQ(detail[0].valign, VAlign::Bottom);
    EXPECT_EQ(detail[0].fit, Fit::Shrink);
    // No font was given for this field, so it takes the default family, Arial.
    EXPECT_EQ(detail[0].font.family, "Arial");
    EXPECT_EQ(detail[1].kind, ElementKind::Barcode);
    EXPECT_EQ(detail[1].symbology, Symbology::Ean13);
    // A barcode prints its human-readable text unless the no-text flag is present, as it is on the
    // QR code below.
    EXPECT_TRUE(detail[1].humanReadable);
    EXPECT_EQ(detail[2].symbology, Symbology::Qr);
    EXPECT_FALSE(detail[2].humanReadable);
    EXPECT_EQ(detail[3].kind, ElementKind::Line);
    EXPECT_EQ(detail[3].pen, Length::Micrometres(500));
    EXPECT_EQ(detail[4].kind, ElementKind::Rectangle);
    EXPECT_EQ(detail[4].fill, 0xEEEEEEu);
    EXPECT_EQ(detail[4].colour, 0x333333u);
    EXPECT_EQ(detail[5].kind, ElementKind::Image);
    // An image keeps its file name in the text member, with the space inside the quotes kept.
    EXPECT_EQ(detail[5].text, "logo small.png");
    EXPECT_EQ(t.bands[2].elements[0].field, "#records");
}

// Parsing what the writer produced must give back an equal template. Writing that template again
// must give the same text, so the writer's output does not change from one pass to the next.
TEST(TemplateFile, WritingAndReadingGivesTheSameTemplate) {
    const Template first = ParseTemplate(kEveryKind, "every.rtm");
    const std::string written = WriteTemplate(first);
    const Template second = ParseTemplate(written, "written.rtm");
    EXPECT_EQ(second, first) << written;
    EXPECT_EQ(WriteTemplate(second), written);
}

// Each text holds something the writer must quote or escape: a space, a quote, a backslash, a
// hash, an equals sign, a newline, nothing at all. The element is added to the band that Ensure
// returns for each text, and the whole template must read back equal.
TEST(TemplateFile, TextsWithSpecialCharactersSurviveTheRoundTrip) {
    Template t;
    Element e;
    e.kind = ElementKind::Text;
    for (const std::string text : {"a b", "say \"hi\"", "back\\slash", "#hash", "x=y", "two\nlines", "", "RM"}) {
        e.text = text;
        t.Ensure(BandKind::Detail, Length::Mm(20)).elements.push_back(e);
    }
    EXPECT_EQ(ParseTemplate(WriteTemplate(t), "t.rtm"), t);
}

// The same round trip, this time through a file on disk.
TEST(TemplateFile, SavedFileReadsBack) {
    testing::TempFolder folder;
    const Template t = ParseTemplate(kEveryKind, "every.rtm");
    SaveTemplateFile(folder.File("saved.rtm"), t);
    EXPECT_EQ(ReadTemplateFile(folder.File("saved.rtm")), t);
}

// Every shipped layout is a 215.9 by 279.4 mm page with 6.35 mm margins, which leaves 203.2 mm to
// share between the columns. Split by 1, 2, 3 and 4 columns that gives 203.2, 101.6, 67.73 (cut to
// two places) and 50.8. A bottom margin of {} is a default-constructed Length.
TEST(TemplateFile, ShippedTemplatesHoldTheBuiltInLayouts) {
    struct Expect {
        int columns;
        Length width, detail, bottom;
        std::vector<std::string> fields;
    };
    const Expect expected[] = {
        {1,
         Length::Mm(203.2),
         Length::Mm(50.8),
         {},
         {"M_DESC", "M_PLUCODE", "M_STOCKPACK", "M_Price1", "M_Price2", "M_BARCODE", "M_DEPARTMENT", "M_MINLEVEL",
          "M_ORDQTY"}},
        {2,
         Length::Mm(101.6),
         Length::Mm(50.8),
         Length::Mm(6.35),
         {"M_SHORTDESC", "M_PLUCODE", "M_STOCKPACK", "M_Price1", "M_Price2", "M_BARCODE", "M_DEPARTMENT", "M_MINLEVEL",
          "M_ORDQTY"}},
        {3, Length::Mm(67.73), Length::Mm(25.93), {}, {"M_DESC"}},
        {4, Length::Mm(50.8), Length::Mm(25.93), {}, {"M_DESC"}},
    };
    ASSERT_EQ(DefaultTemplateFiles().size(), 4u);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const std::string name = "Print Shelf Tag " + std::to_string(n) + ".rtm";
        // The file is read from the template folder under its shipped name, "Print Shelf Tag
        // n.rtm".
        const Template t = ReadTemplateFile(std::string(ZELKON_TEMPLATE_DIR) + "/" + name);
        // The copy built into the program is the shipped file.
        EXPECT_EQ(DefaultTemplateFiles()[static_cast<std::size_t>(n - 1)].name, name);
        EXPECT_EQ(ParseTemplate(DefaultTemplateFiles()[static_cast<std::size_t>(n - 1)].text, name), t);
        const Expect& e = expected[n - 1];
        EXPECT_EQ(t.page.width, Length::Mm(215.9));
        EXPECT_EQ(t.page.height, Length::Mm(279.4));
        EXPECT_EQ(t.page.left, Length::Mm(6.35));
        EXPECT_EQ(t.page.right, Length::Mm(6.35));
        EXPECT_EQ(t.page.top, Length::Mm(6.35));
        EXPECT_EQ(t.page.bottom, e.bottom);
        EXPECT_EQ(t.columns.count, e.columns);
        EXPECT_EQ(t.ColumnWidth(), e.width);
        ASSERT_NE(t.Find(BandKind::Detail), nullptr);
        EXPECT_EQ(t.Find(BandKind::Detail)->height, e.detail);
        // The order of DetailFields is not what is being checked, so both lists are sorted before
        // they are compared.
        auto fields = DetailFields(t);
        std::sort(fields.begin(), fields.end());
        auto want = e.fields;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(fields, want);
    }
}

// Tag 2 already exists with text that is not even a valid template. Only the other three are
// written and returned, and the existing file is left byte for byte.
TEST(TemplateFile, MissingTemplatesAreWrittenAndExistingOnesKept) {
    testing::TempFolder folder;
    folder.Write("Misc/Print Shelf Tag 2.rtm", "changed by the shop");
    const auto written = WriteMissingDefaultTemplates(folder.File("Misc"));
    EXPECT_EQ(written.size(), 3u);
    EXPECT_EQ(folder.Read("Misc/Print Shelf Tag 2.rtm"), "changed by the shop");
    EXPECT_EQ(folder.Read("Misc/Print Shelf Tag 4.rtm"), DefaultTemplateFiles()[3].text);
}

// A template text that must fail to parse, paired with the whole message expected, path and line
// number included.
struct BadTemplate {
    const char* text;
    const char* message;
};

class TemplateErrors : public ::testing::TestWithParam<BadTemplate> {};

// ParseTemplate must throw a TemplateError whose message starts with the path given here and the
// number of the line that was rejected.
TEST_P(TemplateErrors, NameTheFileAndTheLine) {
    try {
        ParseTemplate(GetParam().text, "/reports/tag.rtm");
        FAIL() << "read without an error";
    } catch (const TemplateError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TemplateErrors,
    ::testing::Values(
        BadTemplate{"", "/reports/tag.rtm:1: an empty file is not a report template"},
        BadTemplate{"<?xml version=\"1.0\"?>\n",
                    "/reports/tag.rtm:1: not a report template (the first line must be \"zelkon-report 1\")"},
        BadTemplate{"zelkon-report 2\n", "/reports/tag.rtm:1: template version 2 is not supported"},
        BadTemplate{"zelkon-report 1\npage width=abc height=279.4\n",
                    "/reports/tag.rtm:2: width=abc is not a length in millimetres"},
        BadTemplate{"zelkon-report 1\n\n# note\nband detail height=10\n  text x=1.2345 y=0 w=1 h=1 text=A\n",
                    "/reports/tag.rtm:5: x=1.2345 is not a length in millimetres"},
        BadTemplate{"zelkon-report 1\r\nband detail height=10\r\n  field x=0 y=0 w=1 h=1 field=A colour=#000000\r\n",
                    "/reports/tag.rtm:3: unknown setting \"colour\""},
        BadTemplate{"zelkon-report 1\nband detail height=10\n  text x=0 y=0 w=1 h=1 text=\"open\n",
                    "/reports/tag.rtm:3: a quote that is not closed"},
        BadTemplate{"zelkon-report 1\ntext x=0 y=0 w=1 h=1 text=A\n",
                    "/reports/tag.rtm:2: an element before the first band"},
        BadTemplate{"zelkon-report 1\nband detail height=10\nband detail height=5\n",
                    "/reports/tag.rtm:3: a second detail band"},
        BadTemplate{"zelkon-report 1\nband middle height=10\n",
                    "/reports/tag.rtm:2: a band needs its kind: page-header, detail, summary or page-footer"},
        BadTemplate{"zelkon-report 1\nband detail height=10\n  barcode x=0 y=0 w=1 h=1 field=A type=upca\n",
                    "/reports/tag.rtm:3: type=upca is not one of ean13, ean8, code128, code39, qr"},
        BadTemplate{"zelkon-report 1\ncolumns count=0\n",
                    "/reports/tag.rtm:2: count=0 is not a whole number from 1 to 50"},
        BadTemplate{"zelkon-report 1\nband detail height=10\n  rect x=0 y=0 w=1 h=1 fill=red\n",
                    "/reports/tag.rtm:3: fill=red is not a colour #RRGGBB"},
        BadTemplate{"zelkon-report 1\nband detail height=10\n  text x=0 y=0 w=1 h=1 text=A size=-3\n",
                    "/reports/tag.rtm:3: size=-3 is not a positive number"},
        BadTemplate{"zelkon-report 1\nband detail height=10\n  text x=0 y=0 x=1 w=1 h=1\n",
                    "/reports/tag.rtm:3: \"x\" given twice"},
        BadTemplate{"zelkon-report 1\nband detail height=10\n  circle x=0 y=0\n",
                    "/reports/tag.rtm:3: unknown line \"circle\""},
        // Cut short after its column line: there would be nothing but blank pages.
        BadTemplate{"zelkon-report 1\npage width=100 height=100\ncolumns count=2 width=40\n",
                    "/reports/tag.rtm:3: the template has no detail band"},
        BadTemplate{"zelkon-report 1\nband page-header height=10\n  text x=0 y=0 w=1 h=1 text=A\n\n",
                    "/reports/tag.rtm:4: the template has no detail band"},
        // Every tag would be printed on top of the one before.
        BadTemplate{"zelkon-report 1\nband page-header height=10\nband detail height=0\n",
                    "/reports/tag.rtm:3: the detail band needs a height above 0"},
        BadTemplate{"zelkon-report 1\nband detail\n  text x=0 y=0 w=1 h=1 text=A\n",
                    "/reports/tag.rtm:2: the detail band needs a height above 0"}));

// A file that cannot be opened is named without a line number.
TEST(TemplateFile, UnreadableFileIsNamed) {
    try {
        ReadTemplateFile("/nonexistent/Print Shelf Tag 9.rtm");
        FAIL();
    } catch (const TemplateError& e) {
        EXPECT_STREQ(e.what(), "/nonexistent/Print Shelf Tag 9.rtm: cannot be read");
    }
}

// Text gives back the shortest decimal form, so every string in the list reads back unchanged.
// Parse also accepts a leading dot and trailing zeros. It refuses input with no digit, a second
// dot, an exponent, a unit, or a fourth decimal place.
TEST(Length, TextAndParsingAreExact) {
    for (const char* text : {"0", "6.35", "215.9", "67.73", "-2.5", "0.001", "1000"})
        EXPECT_EQ(Length::Parse(text)->Text(), text);
    EXPECT_EQ(Length::Parse(".5"), Length::Micrometres(500));
    EXPECT_EQ(Length::Parse("6.350"), Length::Micrometres(6350));
    for (const char* bad : {"", ".", "-", "1.2.3", "1e3", "12mm", "0.0001"})
        EXPECT_FALSE(Length::Parse(bad)) << bad;
    // The arithmetic is exact in micrometres: 6350 times 3 is 19050, which is 19.05 mm.
    EXPECT_EQ(Length::Mm(6.35) * 3, Length::Mm(19.05));
    // SnappedTo rounds to the nearest multiple and takes halves away from zero: 2.4 gives 2, 2.5
    // gives 3, and -2.5 gives -3.
    EXPECT_EQ(Length::Mm(2.4).SnappedTo(1_mm), 2_mm);
    EXPECT_EQ(Length::Mm(2.5).SnappedTo(1_mm), 3_mm);
    EXPECT_EQ(Length::Mm(-2.5).SnappedTo(1_mm), -3_mm);
}

} // namespace
} // namespace zelkon::report
