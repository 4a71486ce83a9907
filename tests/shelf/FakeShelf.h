#pragma once

// The shelf tag screen's database as a fake: stores, levels, code lists, the found items a page at a
// time, prices and print records.
#include "shelf/ShelfModel.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zelkon {

// Items "L1".."Ln" at the stored prices given (none: no row at the level).
struct FakeShelf : ShelfData {
    std::vector<ShelfItem> items;
    std::map<std::string, double> prices;
    std::vector<std::string> statements;
    std::vector<std::vector<std::string>> printed;

    std::optional<StoreRow> FindStore(const std::string& code) override {
        if (code != "HQ")
            return std::nullopt;
        return StoreRow{"HQ", "Head Office", "", "HQ Shop", "RETAIL"};
    }
    std::vector<ShelfCode> PriceLevels() override { return {{"RETAIL", ""}}; }
    std::vector<ShelfCode> Codes(ShelfCodeTable table) override {
        if (table == ShelfCodeTable::Shelf)
            return {};
        return {{"A1", ""}, {"Z9", ""}};
    }
    std::optional<ShelfRange> PluBounds() override { return ShelfRange{"100001", "100099"}; }
    std::unique_ptr<ShelfCursor> Search(const std::string& statement) override {
        statements.push_back(statement);
        struct Cursor : ShelfCursor {
            std::vector<ShelfItem> items;
            std::size_t at = 0;
            std::vector<ShelfItem> Next(int count) override {
                std::vector<ShelfItem> page;
                while (at < items.size() && static_cast<int>(page.size()) < count)
                    page.push_back(items[at++]);
                return page;
            }
        };
        auto cursor = std::make_unique<Cursor>();
        cursor->items = items;
        return cursor;
    }
    // The stored prices in the money type, as the database reads convert them.
    std::vector<std::optional<Currency>> Prices(const std::vector<std::string>& keys, const std::string&,
                                                ShelfPricing) override {
        std::vector<std::optional<Currency>> out;
        for (const std::string& k : keys)
            out.push_back(prices.contains(k) ? std::optional(Currency::FromDouble(prices[k])) : std::nullopt);
        return out;
    }
    ShelfRecords PrintRecords(const std::vector<std::string>& keys, const std::string&, ShelfPricing) override {
        printed.push_back(keys);
        ShelfRecords r;
        r.columns = {"M_PLULINKID", "M_OFFER_PRICE"};
        for (const std::string& k : keys)
            if (prices.contains(k)) {
                const Currency price = Currency::FromDouble(prices[k]);
                r.rows.push_back({k, PlainAmount(price)});
                r.offerPrices.push_back(price);
            }
        return r;
    }
};

} // namespace zelkon
