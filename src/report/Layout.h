#pragma once

#include "report/DataSource.h"
#include "report/Template.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zelkon::report {

// One element placed on a page: where (from the sheet's top left corner) and what it shows: the
// formatted value of a field, the data of a barcode, the text of a static text, the file of an
// image. Its look is the template element's, which the page refers to.
struct PageItem {
    const Element* element = nullptr;
    BandKind band = BandKind::Detail;
    Length x, y;
    std::string text;
};

struct Page {
    int number = 0;
    long firstRecord = 0;        // index of the first detail record on the page (from 0)
    int records = 0;             // detail records on the page
    std::vector<PageItem> items; // in drawing order: bands from the top, elements in band order
};

// Lays a template out over the records of a source, one page at a time, so that only the page
// being drawn is held. Every page gets the page header at its top margin and the page footer at
// its bottom margin; detail records fill the columns left to right, then the next row down, and a
// row that does not fit above the footer starts a new page; the summary follows the last record,
// on a new page when it does not fit. A source without records gives one page without details.
// Fields named "#page" show the page number and "#records" the number of records laid out so far;
// the page header's fields show the page's first record (on a page without records, the last one
// laid out), the footer's and the summary's the last one laid out.
class PageLayout {
  public:
    // Rewinds the source. The template and the source must outlive the layout.
    PageLayout(const Template& tmpl, DataSource& source);
    // The next page, or nothing after the last. Throws UserError when a band can never fit.
    std::optional<Page> NextPage();
    long RecordsLaidOut() const { return records_; }

  private:
    void Place(Page& page, const Band& band, Length x, Length y, bool current);
    std::string ValueOf(const std::string& field, bool current) const;

    const Template& tmpl_;
    DataSource& source_;
    bool have_ = false; // the source stands on a record not yet laid out
    bool detailsDone_ = false;
    bool done_ = false;
    int pageNumber_ = 0;
    long records_ = 0;
    std::vector<std::string> keptFields_;           // fields of the footer and summary
    std::map<std::string, std::string> lastRecord_; // their values in the last record laid out
};

// The distinct fields the detail band shows (fields and barcodes), top to bottom, then left to
// right; the columns of the record exports.
std::vector<std::string> DetailFields(const Template& tmpl);

// The fields the template shows (fields and barcodes of every band) that are none of `columns`
// (compared without regard to case), each once, in band order; a field beginning with "#" is the
// report's own and always there.
std::vector<std::string> MissingFields(const Template& tmpl, const std::vector<std::string>& columns);
// The one warning about them for the template `name`, e.g. "Print Shelf Tag 2.rtm shows the
// field M_COLOUR, which no record has: it prints blank"; empty when none is missing.
std::string MissingFieldsWarning(const std::string& name, const std::vector<std::string>& missing);

} // namespace zelkon::report
