#pragma once

#include "data/Schema.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zelkon {

// One value of a generated row. Date-times are text in the stored form "YYYY-MM-DD HH:MM:SS".
struct DemoValue {
    enum Kind { Null, Int, Real, Text } kind = Null;
    std::int64_t i = 0;
    double d = 0;
    std::string s;
};

// Receives the generated rows, one table row at a time in table column order. Rows of different
// tables come interleaved (an item's prices follow the item).
class DemoSink {
  public:
    virtual ~DemoSink() = default;
    virtual void Row(const TableDef& table, const std::vector<DemoValue>& values) = 0;
};

struct DemoOptions {
    std::int64_t items = 12;
    // The day the data is made for, "YYYY-MM-DD": offers, expiry dates and documents lie around it.
    std::string today = "2024-06-15";
};

// Row counts by table name.
using DemoCounts = std::map<std::string, std::int64_t>;

// Fills a sink with the suite's data for a shop: stores, price levels, code tables, items with
// several price levels, quantity breaks and offers, extra barcodes, suppliers, hidden items,
// receiving and transfer documents with lines and serial numbers, and the serial number register.
// The same options always give the same rows. Item i (from 0) follows fixed rules, so tests can
// name the items they need:
//   i % 10 == 7: M_CS_ROW = -1;  i % 10 == 8: M_CS_COL = -1 (hidden from the print screen)
//   i % 5 == 3: serial-numbered (M_SN "T"), with serial numbers in the register and on documents
//   i % 6 == 5: no attribute (M_COLOR null);  i % 20 == 9: inactive (M_ACTIVE "F")
//   price levels: "RETAIL" always; "MEMBER" unless i % 3 == 2; "WHOLE" for even i, as two rows
//   (quantity breaks of 1 and 10); the RETAIL row carries an offer by i % 4: 0 active and current,
//   1 inactive and current, 2 active and expired, 3 none; i % 25 == 24: RETAIL price (and offer) 0
//   suppliers: one each, a second one when i % 3 == 0; brands, categories, groups, departments,
//   suppliers and shelves: several of each, picked per item
//   i % 4 == 1: one extra barcode; item 2 (with at least 6 items) also answers to the main barcode
//   of item 5
DemoCounts GenerateDemoData(const DemoOptions& options, DemoSink& sink);

// Keys of generated item i.
struct DemoItem {
    std::string linkId;       // "L000000001" for item 0
    std::string pluCode;      // "100000" for item 0
    std::string barcode;      // EAN-13 "955000000001" + check digit for item 0
    std::string alu;          // "ALU0000001" for item 0
    std::string extraBarcode; // "" unless i % 4 == 1
};
DemoItem DemoItemKeys(std::int64_t i);

// Codes of the generated stores: "HQ  " (default level RETAIL), "KL01" (MEMBER), "PG01" (WHOLE),
// "JB01" (PROMO, a level no item has).
const std::vector<std::string>& DemoStoreCodes();

} // namespace zelkon
