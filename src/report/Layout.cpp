/*
 * Lays template bands out page by page while walking a data source forward once. Each NextPage
 * call places the page header, as many detail records as fit, possibly the summary, and the page
 * footer. Counters and flags persist between calls, so the next page resumes at the next record.
 * Because the source moves on after each record, the values the footer and summary need are copied
 * into lastRecord_ as each record is laid out. The free functions list the fields a template uses,
 * for export columns and for warnings about fields the data lacks.
 */
#include "report/Layout.h"

#include "report/DisplayFormat.h"

#include <algorithm>

namespace zelkon::report {

PageLayout::PageLayout(const Template& tmpl, DataSource& source) : tmpl_(tmpl), source_(source) {
    source_.Rewind();
    // have_ tells whether the source stands on a record not yet laid out; false here means a
    // source without records.
    have_ = source_.Next();
    // Only footer and summary fields are copied per record; ValueOf computes fields beginning with
    // "#".
    for (const BandKind kind : {BandKind::PageFooter, BandKind::Summary})
        if (const Band* band = tmpl_.Find(kind))
            for (const Element& e : band->elements)
                if (!e.field.empty() && e.field[0] != '#')
                    keptFields_.push_back(e.field);
}

std::string PageLayout::ValueOf(const std::string& field, bool current) const {
    if (field == "#page")
        return std::to_string(pageNumber_);
    if (field == "#records")
        return std::to_string(records_);
    // With no record left the current value is empty; lastRecord_ stays empty until the first
    // record is laid out.
    if (current)
        return have_ ? source_.Value(field) : std::string();
    const auto it = lastRecord_.find(field);
    return it == lastRecord_.end() ? std::string() : it->second;
}

void PageLayout::Place(Page& page, const Band& band, Length x, Length y, bool current) {
    for (const Element& e : band.elements) {
        PageItem item{&e, band.kind, x + e.x, y + e.y, {}};
        switch (e.kind) {
        case ElementKind::Text:
        case ElementKind::Image:
            item.text = e.text;
            break;
        case ElementKind::Field:
            item.text = FormatValue(ValueOf(e.field, current), e.format);
            break;
        // A barcode gets the raw value without the display format, so its digits reach the encoder
        // unchanged.
        case ElementKind::Barcode:
            item.text = ValueOf(e.field, current);
            break;
        case ElementKind::Line:
        case ElementKind::Rectangle:
            break;
        }
        page.items.push_back(std::move(item));
    }
}

std::optional<Page> PageLayout::NextPage() {
    if (done_)
        return std::nullopt;
    Page page;
    page.number = ++pageNumber_;
    page.firstRecord = records_;
    const PageSetup& setup = tmpl_.page;
    Length y = setup.top;
    const Length bottom = setup.SheetHeight() - setup.bottom;
    const Band* header = tmpl_.Find(BandKind::PageHeader);
    const Band* footer = tmpl_.Find(BandKind::PageFooter);
    const Band* detail = tmpl_.Find(BandKind::Detail);
    const Band* summary = tmpl_.Find(BandKind::Summary);
    const Length footerTop = footer ? bottom - footer->height : bottom;
    if (header) {
        // While a record waits, the header reads it, which is the page's first record; otherwise
        // it reads the copied values.
        Place(page, *header, setup.left, y, have_ || records_ == 0);
        y += header->height;
    }
    const Length detailTop = y;
    if (!detail)
        detailsDone_ = true;
    if (!detailsDone_) {
        const int columns = std::max(tmpl_.columns.count, 1);
        int column = 0;
        while (have_) {
            // The fit is tested only when a row begins; the other columns of the row share its
            // height.
            if (column == 0 && y + detail->height > footerTop) {
                // If nothing has been placed on this page yet, the band would fit on no page, so
                // the error stops an endless run of empty pages.
                if (y == detailTop)
                    throw UserError(Message(QT_TRANSLATE_NOOP(
                        "Messages", "The detail band is higher than the room between the page header and footer")));
                break;
            }
            Place(page, *detail, tmpl_.ColumnLeft(column), y, true);
            ++records_;
            ++page.records;
            // The copy must come before Next moves the source off this record.
            for (const std::string& field : keptFields_)
                lastRecord_[field] = source_.Value(field);
            have_ = source_.Next();
            if (++column == columns) {
                column = 0;
                y += detail->height;
            }
        }
        // A partly filled last row still takes up its height.
        if (column != 0)
            y += detail->height;
        if (detail->height <= Length{} && have_)
            throw UserError(Message(QT_TRANSLATE_NOOP("Messages", "The detail band has no height")));
        detailsDone_ = !have_;
    }
    if (detailsDone_) {
        if (!summary) {
            done_ = true;
        } else if (y + summary->height <= footerTop || y == detailTop) {
            Place(page, *summary, setup.left, y, false);
            done_ = true;
        }
    }
    // The footer is placed last but at its fixed spot, showing the values of the last record laid
    // out on this page or an earlier one.
    if (footer)
        Place(page, *footer, setup.left, footerTop, false);
    return page;
}

std::vector<std::string> DetailFields(const Template& tmpl) {
    std::vector<const Element*> elements;
    if (const Band* detail = tmpl.Find(BandKind::Detail))
        for (const Element& e : detail->elements)
            if ((e.kind == ElementKind::Field || e.kind == ElementKind::Barcode) && !e.field.empty() &&
                e.field[0] != '#')
                elements.push_back(&e);
    // The stable sort keeps band order for elements at the same place, and each duplicate keeps
    // its first position.
    std::stable_sort(elements.begin(), elements.end(),
                     [](const Element* a, const Element* b) { return a->y != b->y ? a->y < b->y : a->x < b->x; });
    std::vector<std::string> fields;
    for (const Element* e : elements)
        if (std::find(fields.begin(), fields.end(), e->field) == fields.end())
            fields.push_back(e->field);
    return fields;
}

std::vector<std::string> MissingFields(const Template& tmpl, const std::vector<std::string>& columns) {
    std::vector<std::string> missing;
    for (const Band& band : tmpl.bands)
        for (const Element& e : band.elements)
            if ((e.kind == ElementKind::Field || e.kind == ElementKind::Barcode) && !e.field.empty() &&
                e.field[0] != '#' && ColumnIndex(columns, e.field) < 0 &&
                std::find(missing.begin(), missing.end(), e.field) == missing.end())
                missing.push_back(e.field);
    return missing;
}

std::string MissingFieldsWarning(const std::string& name, const std::vector<std::string>& missing) {
    if (missing.empty())
        return {};
    std::string list;
    for (std::size_t i = 0; i < missing.size(); ++i)
        list += (i == 0 ? "" : i + 1 == missing.size() ? " and " : ", ") + missing[i];
    return missing.size() == 1 ? name + " shows the field " + list + ", which no record has: it prints blank"
                               : name + " shows the fields " + list + ", which no record has: they print blank";
}

} // namespace zelkon::report
