/*
 * Stands in for PrintData with plain vectors and maps that a test fills before calling the
 * overrides. Item and store lookups scan their vectors and return the first match. Barcode links,
 * prices, supplier codes and code descriptions are keyed map lookups.
 */
#pragma once

#include "print/PrintData.h"

#include <algorithm>
#include <map>

namespace zelkon::testing {

// Tables in memory with the lookups the print rules make; items are kept in PLU code order.
struct FakePrintData : PrintData {
    std::vector<StockItem> items;
    std::map<std::string, std::string> extraBarcodes; // barcode -> link id
    std::map<std::string, std::vector<PriceRow>> prices;
    std::map<std::string, std::vector<std::string>> suppliers;
    std::map<std::pair<CodeTable, std::string>, std::string> codes;
    struct Unit {
        std::string sn, linkId, store, status;
    };
    std::vector<Unit> units;
    std::vector<StoreRow> stores;

    // Maps a key field to the item member it compares; any KeyField other than Barcode, Alu and
    // PluLinkId falls back to the PLU code.
    static const std::string& Field(const StockItem& i, KeyField f) {
        switch (f) {
        case KeyField::Barcode:
            return i.barcode;
        case KeyField::Alu:
            return i.alu;
        case KeyField::PluLinkId:
            return i.linkId;
        default:
            return i.pluCode;
        }
    }
    std::optional<StockItem> FindItem(KeyField field, const std::string& key) override {
        // Returns the first item in vector order whose chosen field equals the key exactly, so a
        // duplicate key resolves to the earlier entry.
        for (const StockItem& i : items)
            if (Field(i, field) == key)
                return i;
        return std::nullopt;
    }
    std::optional<StockItem> FirstItem(KeyField order) override {
        if (items.empty())
            return std::nullopt;
        // min_element keeps the earliest of equal keys, so ties go to the item stored first.
        return *std::min_element(items.begin(), items.end(),
                                 [order](const auto& a, const auto& b) { return Field(a, order) < Field(b, order); });
    }
    std::optional<std::string> ExtraBarcodeLink(const std::string& barcode) override {
        auto it = extraBarcodes.find(barcode);
        return it == extraBarcodes.end() ? std::nullopt : std::optional(it->second);
    }
    // operator[] inserts an empty list for an unknown link id, so such a lookup returns an empty
    // vector rather than failing; the same holds for SupplierCodes.
    std::vector<PriceRow> PriceRows(const std::string& linkId) override { return prices[linkId]; }
    std::vector<std::string> SupplierCodes(const std::string& linkId) override { return suppliers[linkId]; }
    std::optional<std::string> CodeDescription(CodeTable table, const std::string& code) override {
        auto it = codes.find({table, code});
        return it == codes.end() ? std::nullopt : std::optional(it->second);
    }
    std::vector<std::string> FreeSerialNumbers(const std::string& linkId, const std::string& store) override {
        std::vector<std::string> out;
        // Only units whose status is exactly "F" for this link and store count, returned in the
        // order they were added.
        for (const Unit& u : units)
            if (u.linkId == linkId && u.store == store && u.status == "F")
                out.push_back(u.sn);
        return out;
    }
    std::optional<StoreRow> FindStore(const std::string& code) override {
        for (const StoreRow& s : stores)
            if (s.code == code)
                return s;
        return std::nullopt;
    }
    std::optional<StoreRow> FirstStore() override {
        if (stores.empty())
            return std::nullopt;
        // Unlike FirstItem, this is the first store added, not the lowest code.
        return stores.front();
    }
};

} // namespace zelkon::testing
