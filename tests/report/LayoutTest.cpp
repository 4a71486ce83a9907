// Layout over records, checked on the page descriptions: columns filled left to right then down,
// page breaks before a row that would cross the footer, bands in their order on every page, the
// summary after the last record (on a page of its own when it does not fit).
#include "report/Layout.h"
#include "report/TemplateFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace zelkon::report {
namespace {

// 100 x 100 mm, 10 mm margins: 80 mm between them. Header 10, footer 10: 60 mm for details,
// three rows of 20 mm. Two columns of 30 mm, 5 mm apart.
const char* const kGrid = R"(zelkon-report 1
page width=100 height=100 left=10 top=10 right=10 bottom=10
columns count=2 width=30 spacing=5
band page-header height=10
  text x=0 y=0 w=80 h=5 text=Head
  field x=40 y=0 w=20 h=5 field=CODE
band detail height=20
  field x=1 y=2 w=20 h=5 field=CODE
  barcode x=1 y=8 w=20 h=10 field=EAN
band summary height=15
  field x=0 y=0 w=20 h=5 field=#records
  field x=30 y=0 w=20 h=5 field=CODE
band page-footer height=10
  field x=0 y=0 w=20 h=5 field=#page
)";

TableSource Records(int count) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({"C" + std::to_string(i), "EAN" + std::to_string(i)});
    return TableSource({"CODE", "EAN"}, rows);
}

// Each item as "band:x,y:text" in mm, so that a page reads as its layout.
std::vector<std::string> Describe(const Page& page) {
    const char* bands[] = {"H", "D", "S", "F"};
    std::vector<std::string> out;
    for (const PageItem& item : page.items) {
        std::string text = item.element->kind == ElementKind::Barcode ? "|" + item.text : item.text;
        out.push_back(std::string(bands[static_cast<int>(item.band)]) + ":" + item.x.Text() + "," + item.y.Text() +
                      ":" + text);
    }
    return out;
}

std::vector<Page> AllPages(const Template& t, DataSource& source) {
    PageLayout layout(t, source);
    std::vector<Page> pages;
    while (auto page = layout.NextPage())
        pages.push_back(std::move(*page));
    return pages;
}

TEST(Layout, ColumnsFillLeftToRightThenDownAndPagesBreakAboveTheFooter) {
    const Template t = ParseTemplate(kGrid, "grid.rtm");
    TableSource source = Records(7);
    const auto pages = AllPages(t, source);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(Describe(pages[0]),
              (std::vector<std::string>{"H:10,10:Head", "H:50,10:C1", "D:11,22:C1", "D:11,28:|EAN1", "D:46,22:C2",
                                        "D:46,28:|EAN2", "D:11,42:C3", "D:11,48:|EAN3", "D:46,42:C4", "D:46,48:|EAN4",
                                        "D:11,62:C5", "D:11,68:|EAN5", "D:46,62:C6", "D:46,68:|EAN6", "F:10,80:1"}));
    // The seventh record opens the second page in the left column; the summary follows its row.
    EXPECT_EQ(Describe(pages[1]), (std::vector<std::string>{"H:10,10:Head", "H:50,10:C7", "D:11,22:C7", "D:11,28:|EAN7",
                                                            "S:10,40:7", "S:40,40:C7", "F:10,80:2"}));
    EXPECT_EQ(pages[0].firstRecord, 0);
    EXPECT_EQ(pages[0].records, 6);
    EXPECT_EQ(pages[1].firstRecord, 6);
    EXPECT_EQ(pages[1].records, 1);
}

TEST(Layout, SummaryThatDoesNotFitGoesOnAPageOfItsOwn) {
    const Template t = ParseTemplate(kGrid, "grid.rtm");
    TableSource source = Records(6); // fills the first page to the footer
    const auto pages = AllPages(t, source);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].records, 6);
    EXPECT_EQ(Describe(pages[1]),
              (std::vector<std::string>{"H:10,10:Head", "H:50,10:C6", "S:10,20:6", "S:40,20:C6", "F:10,80:2"}));
}

TEST(Layout, SummaryThatExactlyFitsAboveTheFooterStaysOnThePage) {
    // Two rows of details end at 60 mm; a summary of 20 mm ends where the footer begins (80 mm).
    std::string grid = kGrid;
    grid.replace(grid.find("band summary height=15"), 22, "band summary height=20");
    const Template t = ParseTemplate(grid, "grid.rtm");
    TableSource source = Records(4);
    const auto pages = AllPages(t, source);
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string> items = Describe(pages[0]);
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(items.end() - 3, items.end()),
              (std::vector<std::string>{"S:10,60:4", "S:40,60:C4", "F:10,80:1"}));
}

TEST(Layout, NoRecordsGiveOnePageWithTheOtherBands) {
    const Template t = ParseTemplate(kGrid, "grid.rtm");
    TableSource source = Records(0);
    const auto pages = AllPages(t, source);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(Describe(pages[0]),
              (std::vector<std::string>{"H:10,10:Head", "H:50,10:", "S:10,20:0", "S:40,20:", "F:10,80:1"}));
}

struct ColumnCase {
    const char* name;
    const char* columns; // the columns line
    int records;
    std::vector<std::string> lefts; // x of each detail record on the first page, in order
    int pages;
};

class LayoutColumns : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(LayoutColumns, PlaceRecordsInOrder) {
    const ColumnCase& c = GetParam();
    const std::string text =
        std::string("zelkon-report 1\npage width=100 height=100 left=10 top=10 right=10 bottom=10\n") + c.columns +
        "\nband detail height=40\n  field x=0 y=0 w=5 h=5 field=CODE\n";
    const Template t = ParseTemplate(text, "columns.rtm");
    TableSource source = Records(c.records);
    const auto pages = AllPages(t, source);
    ASSERT_EQ(static_cast<int>(pages.size()), c.pages);
    std::vector<std::string> lefts;
    for (const PageItem& item : pages[0].items)
        lefts.push_back(item.x.Text() + "," + item.y.Text());
    EXPECT_EQ(lefts, c.lefts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutColumns,
    ::testing::Values(
        ColumnCase{"OneColumn", "columns count=1", 3, {"10,10", "10,50"}, 2},
        // Without a width the printable 80 mm are shared: 3 columns of 80/3 mm (26.666).
        ColumnCase{"SharedWidth", "columns count=3", 4, {"10,10", "36.666,10", "63.332,10", "10,50"}, 1},
        ColumnCase{
            "WidthAndSpacing", "columns count=2 width=30 spacing=10", 5, {"10,10", "50,10", "10,50", "50,50"}, 2},
        ColumnCase{"ExactlyFull", "columns count=2 width=40", 4, {"10,10", "50,10", "10,50", "50,50"}, 1}),
    [](const ::testing::TestParamInfo<ColumnCase>& row) { return std::string(row.param.name); });

// Fields of any band that the records lack, each named once, in one warning; the report's own
// fields and a column in another case are there.
TEST(Layout, FieldsTheRecordsLackAreNamedOnce) {
    const Template t = ParseTemplate(kGrid, "grid.rtm");
    EXPECT_TRUE(MissingFields(t, {"code", "Ean"}).empty());
    EXPECT_EQ(MissingFields(t, {"EAN"}), std::vector<std::string>{"CODE"});
    EXPECT_EQ(MissingFieldsWarning("grid.rtm", {"CODE"}),
              "grid.rtm shows the field CODE, which no record has: it prints blank");
    EXPECT_EQ(MissingFieldsWarning("grid.rtm", MissingFields(t, {})),
              "grid.rtm shows the fields CODE and EAN, which no record has: they print blank");
    EXPECT_EQ(MissingFieldsWarning("grid.rtm", {"A", "B", "C"}),
              "grid.rtm shows the fields A, B and C, which no record has: they print blank");
    EXPECT_EQ(MissingFieldsWarning("grid.rtm", {}), "");
}

TEST(Layout, DetailBandHigherThanThePageIsAnError) {
    const Template t = ParseTemplate("zelkon-report 1\npage width=100 height=100 left=10 top=10 right=10 bottom=10\n"
                                     "band detail height=81\n",
                                     "tall.rtm");
    TableSource source = Records(1);
    PageLayout layout(t, source);
    EXPECT_THROW(layout.NextPage(), UserError);
}

TEST(Layout, ManyRecordsArePagedOneAtATime) {
    const Template t = ParseTemplate(kGrid, "grid.rtm");
    TableSource source = Records(6001);
    PageLayout layout(t, source);
    int pages = 0;
    while (auto page = layout.NextPage()) {
        ++pages;
        EXPECT_LE(page->records, 6);
    }
    EXPECT_EQ(pages, 1001);
    EXPECT_EQ(layout.RecordsLaidOut(), 6001);
}

TEST(Layout, CsvRecordsAreReadWithQuotesAndLineBreaks) {
    testing::TempFolder folder;
    const std::string path = folder.Write("items.csv", "\xEF\xBB\xBF"
                                                       "code,Desc\r\n"
                                                       "1,\"Kopi, \"\"O\"\"\"\r\n"
                                                       "\r\n"
                                                       "2,\"two\nlines\"\n"
                                                       "3,\n");
    CsvSource source(path);
    EXPECT_EQ(source.Columns(), (std::vector<std::string>{"code", "Desc"}));
    std::vector<std::string> descs;
    while (source.Next())
        descs.push_back(source.Value("CODE") + "=" + source.Value("desc"));
    EXPECT_EQ(descs, (std::vector<std::string>{"1=Kopi, \"O\"", "2=two\nlines", "3="}));
    source.Rewind();
    ASSERT_TRUE(source.Next());
    EXPECT_EQ(source.Value("code"), "1");
    EXPECT_EQ(CsvLine({"a", "b,c", "say \"x\"", ""}), "a,\"b,c\",\"say \"\"x\"\"\",\r\n");
}

} // namespace
} // namespace zelkon::report
