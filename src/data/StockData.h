#pragma once

#include "engine/Currency.h"

#include <optional>
#include <string>

// The stock data as the print, batch, shelf and label picture rules see it: rows of the suite's
// item, price and store tables, read by the data layer's adapters (or by fakes in tests).
namespace zelkon {

// A date and time as the database holds it; year 0 stands for no date.
struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;

    bool IsMidnight() const { return hour == 0 && minute == 0 && second == 0; }
    // Comparable as one number: yyyymmddhhmmss.
    long long Key() const {
        return ((((year * 100LL + month) * 100 + day) * 100 + hour) * 100 + minute) * 100 + second;
    }
};

// One visible item of the stock table (rows with a negative M_CS_ROW or M_CS_COL are never
// returned). Texts are UTF-8 as the database gives them; null columns the model must tell apart
// are optional.
struct StockItem {
    std::string linkId, pluCode, barcode, alu;
    std::string description, shortDescription, otherDescription;
    std::string department, category, group, brand;
    std::optional<std::string> color, size, stockPack;
    std::optional<DateTime> expire;
};

// One price row of an item (Mas_Stock_Price).
struct PriceRow {
    std::string level;
    std::optional<Currency> price;
    std::optional<Currency> discPrice;
    double ofQty = 0, qty = 0;
    std::optional<std::string> dateActive; // "T" or "F"
    std::optional<DateTime> dateFrom, dateTo;
};

struct StoreRow {
    std::string code, description, otherDescription, shortDescription, defaultPrice;
};

// The price of one price row for the type of pricing (0 unit price, 1 offer price, as the print
// screen numbers them; anything else none): the unit price, or the offer price when its active
// flag matches `activeOffer` and the match date (its day only) lies within the offer period, both
// ends inclusive; 0 otherwise.
Currency PriceOfRow(const PriceRow& row, int priceType, bool activeOffer, const DateTime& matchDate);

// The column an item is looked up by.
enum class KeyField { PluCode, Barcode, Alu, PluLinkId };
enum class CodeTable { Department, Category, Group, Brand, Supplier };

} // namespace zelkon
