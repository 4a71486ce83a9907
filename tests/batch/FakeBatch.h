/*
 * Fakes for BatchData and BatchTarget that answer from fields a test fills in beforehand and
 * record what the batch run asked of them. FakeBatchData returns its stored results and remembers
 * the price level it was last asked for. Its search throws a UserError when failSearch is set.
 * FakeTarget turns fill, scan and print actions into lines in log, caps the quantity at 9999 and
 * sets it back to 1 after each fill and each completed print. A test can then compare log and
 * levelAsked with what the run should have done.
 */
#pragma once

// The batch's database and print screen as fakes, for the rules and the dialog's tests.
#include "batch/BatchModel.h"
#include "common/Errors.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zelkon {

struct FakeBatchData : BatchData {
    std::vector<BatchItem> found;
    std::unordered_map<std::string, PriceRow> levelRows;
    std::unordered_map<std::string, std::vector<std::string>> units;
    // Empty until LevelPriceRows is first called; each call after that overwrites it.
    std::string levelAsked;
    bool failSearch = false;
    std::optional<std::string> maxPlu;
    std::map<BatchCodeTable, std::string> lastCodes;

    std::vector<BatchItem> SearchItems(const BatchCriteria&) override {
        if (failSearch)
            throw UserError("TempQry: no such table");
        return found;
    }
    std::unordered_map<std::string, PriceRow> LevelPriceRows(const BatchCriteria&, const std::string& level) override {
        levelAsked = level;
        return levelRows;
    }
    std::unordered_map<std::string, std::vector<std::string>>
    FreeSerialNumbers(const std::vector<std::string>& links) override {
        std::unordered_map<std::string, std::vector<std::string>> out;
        // Only links that have an entry in units appear in the result. A link without one is left
        // out rather than mapped to an empty list, and a link given twice still gives one key.
        for (const std::string& l : links)
            if (units.count(l))
                out[l] = units[l];
        return out;
    }
    std::optional<std::string> MaxPluCode() override { return maxPlu; }
    std::optional<std::string> LastCode(BatchCodeTable table) override {
        auto it = lastCodes.find(table);
        // A table with no entry in lastCodes gives nullopt.
        return it == lastCodes.end() ? std::nullopt : std::optional(it->second);
    }
};

// The print screen as a log of what the run did to it. Row `failAt` (counted from 1) fails its
// print action with `failure`; a completed print leaves the quantity at 1.
struct FakeTarget : BatchTarget {
    BatchPricing pricing;
    bool serial = false;
    std::string priceCaption = "Unit Price";
    std::string columns = "1";
    int delay = 0;
    std::vector<std::string> log;
    int prints = 0;
    int failAt = 0;
    std::function<void()> failure;
    int quantity = 1;

    BatchPricing Pricing() override { return pricing; }
    bool SerialNumberScan() override { return serial; }
    std::string PriceCaption() override { return priceCaption; }
    std::string Columns() override { return columns; }
    int DelayMsec() override { return delay; }
    void FillItem(const std::string& linkId) override {
        log.push_back("fill " + linkId);
        quantity = 1;
    }
    void SetScanCode(const std::string& code) override { log.push_back("scan " + code); }
    // A larger request is capped: SetQuantity(12000) leaves 9999. Lower values, zero and negatives
    // included, are kept as given.
    void SetQuantity(int q) override { quantity = std::min(q, 9999); }
    void Print() override {
        // prints counts every call, the failing one too, so with failAt 3 the third call fails.
        // failAt 0 never matches because the count starts at 1. If failure returns without
        // throwing, that print is still logged.
        if (++prints == failAt)
            failure();
        log.push_back("print " + std::to_string(quantity));
        quantity = 1;
    }
    int Quantity() override { return quantity; }
};

} // namespace zelkon
