#include "shelf/ShelfModel.h"

#include "common/Text.h"
#include "data/SqlText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zelkon {

double RoundToMode(double value, int digits, int mode) {
    const double scale = std::pow(10.0, digits);
    const double scaled = value * scale;
    double rounded = 0;
    if (mode == 1)
        rounded = std::floor(scaled);
    else if (mode == 2)
        rounded = std::ceil(scaled);
    else
        rounded = std::round(scaled);
    return rounded / scale;
}

double RoundByMode(int digits, int mode, bool enabled, double value) {
    if (value == 0 || !enabled)
        return value;
    const double nudged = mode == 2 ? value - 0.000001 : value + 0.000001;
    const double result = RoundToMode(nudged, digits, mode);
    return std::isfinite(result) ? result : value;
}

namespace {

// The shortest decimal text of a whole number: "12", "90", "-3", never "9e+01".
std::string WholeText(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f", value);
    const std::string out = text;
    return out == "-0" ? "0" : out;
}

} // namespace

ShelfPriceTexts ShelfPriceText(double price) {
    // To the cent first (halves away from zero): the tag shows what the price rounds to.
    const double cents = std::round(price * 100.0) / 100.0;
    const double whole = RoundByMode(0, 1, true, cents);
    char rest[32];
    std::snprintf(rest, sizeof rest, "%.2f", std::fabs(cents - whole));
    return {WholeText(whole), std::string(rest).substr(1)};
}

std::string ShelfSearchStatement(const ShelfCriteria& c) {
    const auto between = [](const ShelfRange& r) { return SqlQuoted(r.from) + " And " + SqlQuoted(r.to); };
    if (c.pluOnly)
        return "Select * From Mas_Stock Where M_PluCode Between " + between(c.plu) +
               " And M_Active='T' ORDER BY M_PLULINKID ";
    const std::string lineBreak = "\n\r";
    return "Select * From Mas_Stock Where (M_Brand Between " + between(c.brand) + ") And " + lineBreak +
           "(M_Category Between " + between(c.category) + ") And " + lineBreak + "(M_Group Between " +
           between(c.group) + ") And " + lineBreak + "(M_Department Between " + between(c.department) +
           ") And " + lineBreak + "(M_Default_Supplier Between " + between(c.supplier) + ") And " + lineBreak +
           "(M_Shelf Between " + between(c.shelf) + ") " + " And M_Active='T' " + "ORDER BY M_PLULINKID";
}

std::string ShelfPrintStatementHead(ShelfPricing pricing) {
    const char* dates = pricing == ShelfPricing::Offer2
                            ? "P.M_DATEFROM2 M_DATE_FROM, P.M_DATETO2 M_DATE_TO, P.M_TIMEFROM2 M_TIME_FROM, "
                              "P.M_TIMETO2 M_TIME_TO, "
                            : "P.M_DATEFROM M_DATE_FROM, P.M_DATETO M_DATE_TO, P.M_TIMEFROM M_TIME_FROM, "
                              "P.M_TIMETO M_TIME_TO, ";
    const char* offer = pricing == ShelfPricing::Unit     ? "P.M_PRICE M_OFFER_PRICE, P.M_DISCPERC M_OFFER_PERC "
                        : pricing == ShelfPricing::Offer1 ? "P.M_DISCPRICE M_OFFER_PRICE, P.M_DISCPERC M_OFFER_PERC "
                                                          : "P.M_DISCPRICE2 M_OFFER_PRICE, P.M_DISCPERC2 M_OFFER_PERC ";
    return std::string("Select S.*, P.M_LEVEL, P.M_PRICE M_NORMAL_PRICE, ") + dates + offer +
           "From Mas_Stock S Inner Join Mas_Stock_Price P on P.M_PluLinkID=S.M_PluLinkID Where S.M_PluLinkID in (";
}

int ShelfRecords::Column(const std::string& name) const {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (EqualsNoCase(columns[i], name))
            return static_cast<int>(i);
    return -1;
}

void AddShelfPriceTexts(ShelfRecords& records) {
    const int price = records.Column("M_OFFER_PRICE");
    records.columns.push_back("M_Price1");
    records.columns.push_back("M_Price2");
    for (auto& row : records.rows) {
        const double p = price >= 0 ? std::strtod(row[static_cast<std::size_t>(price)].c_str(), nullptr) : 0.0;
        const ShelfPriceTexts texts = ShelfPriceText(p);
        row.push_back(texts.whole);
        row.push_back(texts.fraction);
    }
}

ShelfScreenModel::ShelfScreenModel(ShelfData& data, std::string defaultStore)
    : data_(data), defaultStore_(std::move(defaultStore)) {}

void ShelfScreenModel::FormCreate() {
    storeCode = defaultStore_;
    storeDescription = storeShortDescription = "<Na>";
    if (const auto store = data_.FindStore(defaultStore_)) {
        storeDescription = store->description;
        storeShortDescription = store->shortDescription;
        priceLevel = store->defaultPrice;
    }
    layout = 1;
    pricing = ShelfPricing::Unit;
    // Each range spans its list: from the first code to the last, the lists in code order.
    if (const auto plu = data_.PluBounds())
        criteria.plu = *plu;
    const std::pair<ShelfCodeTable, ShelfRange*> ranges[] = {
        {ShelfCodeTable::Brand, &criteria.brand},           {ShelfCodeTable::Category, &criteria.category},
        {ShelfCodeTable::Group, &criteria.group},           {ShelfCodeTable::Department, &criteria.department},
        {ShelfCodeTable::Supplier, &criteria.supplier},     {ShelfCodeTable::Shelf, &criteria.shelf}};
    for (const auto& [table, range] : ranges) {
        const std::vector<ShelfCode> codes = data_.Codes(table);
        if (!codes.empty())
            *range = {codes.front().code, codes.back().code};
    }
    criteria.pluOnly = false;
}

void ShelfScreenModel::Refresh() {
    cursor_.reset();
    loading = false;
    rows.clear();
    searchLevel_ = priceLevel;
    searchPricing_ = pricing;
    cursor_ = data_.Search(ShelfSearchStatement(criteria));
    loading = true;
}

bool ShelfScreenModel::LoadPage(int count) {
    if (!cursor_)
        return false;
    const std::vector<ShelfItem> items = cursor_->Next(count);
    std::vector<std::string> keys;
    keys.reserve(items.size());
    for (const ShelfItem& item : items)
        keys.push_back(item.linkId);
    const std::vector<std::optional<double>> prices =
        keys.empty() ? std::vector<std::optional<double>>{} : data_.Prices(keys, searchLevel_, searchPricing_);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ShelfItem& item = items[i];
        char price[48] = "0.00";
        if (i < prices.size() && prices[i])
            std::snprintf(price, sizeof price, "%.2f", *prices[i]);
        // An attribute or size that is only blanks shows empty.
        const auto shown = [](const std::string& text) { return Trim(text).empty() ? std::string() : text; };
        rows.push_back({item.pluCode, item.shortDescription, price, item.barcode, item.alu, shown(item.color),
                        shown(item.size), item.linkId, true});
    }
    recordText = "# Record : " + std::to_string(rows.size());
    if (static_cast<int>(items.size()) < count) {
        cursor_.reset();
        loading = false;
        return false;
    }
    return true;
}

void ShelfScreenModel::ClearAll() {
    cursor_.reset();
    loading = false;
    rows.clear();
}

void ShelfScreenModel::TickAll(bool ticked) {
    for (ShelfRow& row : rows)
        row.ticked = ticked;
}

void ShelfScreenModel::UntickZeroPrice() {
    for (ShelfRow& row : rows)
        if (!(std::strtod(row.priceText.c_str(), nullptr) > 0))
            row.ticked = false;
}

int ShelfScreenModel::TickedCount() const {
    int n = 0;
    for (const ShelfRow& row : rows)
        n += row.ticked ? 1 : 0;
    return n;
}

std::optional<ShelfRecords> ShelfScreenModel::PrintRecords() {
    std::vector<std::string> keys;
    for (const ShelfRow& row : rows)
        if (row.ticked)
            keys.push_back(row.linkId);
    if (keys.empty())
        return std::nullopt;
    ShelfRecords records = data_.PrintRecords(keys, priceLevel, pricing);
    AddShelfPriceTexts(records);
    return records;
}

} // namespace zelkon
