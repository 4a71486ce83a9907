/*
 * Generates a deterministic sample retail data set and streams it, row by row, into a DemoSink,
 * counting the rows written per table. GenerateDemoData checks the item count and derives a
 * DemoPlan: the day, the item count and the code-table sizes that grow with it. It then writes
 * sections in a fixed order, so that stores, levels, code tables and suppliers come before the
 * items and documents that refer to them. Every varying choice comes from Pick, a hash of an index
 * and a per-purpose salt, so any item's data depends only on its index and the plan. This is why
 * later sections rebuild item keys with DemoItemKeys instead of keeping them. Each table's row is
 * a reusable Row, cleared and refilled for every record.
 */
#include "data/DemoData.h"

#include "common/CheckDigit.h"
#include "common/Errors.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>

namespace zelkon {

namespace {

// A well-mixed number for (index, purpose): every value depends only on its inputs, so any item's
// data can be made without the items before it.
std::uint64_t Mix(std::uint64_t index, std::uint64_t salt) {
    // Index and salt are combined with odd multipliers, then two xor-shift-and-multiply rounds and
    // a final xor-shift spread every input bit over the result. Neighbouring indexes thus give
    // unrelated values. Unsigned arithmetic wraps modulo 2^64, which is defined.
    std::uint64_t z = index * 0x9E3779B97F4A7C15ull + salt * 0xD1B54A32D192ED03ull + 0x632BE59BD9B4E019ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// A value in [0, count). count must be at least 1, or the modulo divides by zero; PlanOf's
// minimums keep every table size above that.
std::int64_t Pick(std::uint64_t index, std::uint64_t salt, std::int64_t count) {
    return static_cast<std::int64_t>(Mix(index, salt) % static_cast<std::uint64_t>(count));
}

// Pads on the right with spaces and never truncates, so "WHOLE" becomes "WHOLE " for a
// six-character code while "RETAIL" stays as it is.
std::string Padded(std::string code, std::size_t width) {
    if (code.size() < width)
        code.append(width - code.size(), ' ');
    return code;
}

// Zero-padded to at least width digits, the width coming from the argument. Digits(7, 4) is
// "0007", while Digits(12345, 4) stays "12345".
std::string Digits(std::int64_t value, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*lld", width, static_cast<long long>(value));
    return buf;
}

// Twelve digits followed by the check digit that EanCheckDigit computes from them.
std::string Ean13(const std::string& twelve) { return twelve + EanCheckDigit(twelve); }

using Day = std::chrono::sys_days;

// Needs exactly ten characters and three numbers. year_month_day::ok() then rejects impossible
// days such as month 13 or the 31st of a 30-day month. Both failures throw the same UserError.
Day ParseDay(const std::string& text) {
    using namespace std::chrono;
    int y = 0, m = 0, d = 0;
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d", &y, &m, &d) != 3)
        throw UserError("'" + text + "' is not a date in the form YYYY-MM-DD");
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    if (!ymd.ok())
        throw UserError("'" + text + "' is not a date in the form YYYY-MM-DD");
    return Day{ymd};
}

// Always "YYYY-MM-DD HH:MM:00" with zero seconds; the default hour and minute give midnight.
std::string DateTimeText(Day day, int hour = 0, int minute = 0) {
    const std::chrono::year_month_day ymd{day};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:00", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), hour, minute);
    return buf;
}

// Several entries hold multi-byte UTF-8 characters, which Utf8Prefix keeps whole when descriptions
// are cut. Each array's size is the count Pick chooses among.
constexpr std::array kProducts = {
    "Kopi O Kaw",     "Teh Tarik",    "Beras Wangi", "Gula Melaka",   "Café Latte",  "Crème Brûlée", "Pâté de Campagne",
    "Jalapeño Chips", "Müsli Crunch", "Açaí Bowl",   "Sardin Tomato", "Kicap Manis", "Mee Segera",   "Biskut Kelapa",
    "Santan Kotak",   "Minyak Masak", "Crêpe Mix",   "Fromage Frais", "Piña Colada", "Smørbrød Rye"};
constexpr std::array kStyles = {"Asli", "Premium", "Organik", "Pedas", "Light", "Extra", "Classique", "Spécial"};
constexpr std::array kPacks = {"250g", "500g", "1kg", "1L", "330ml", "20 x 25g", "6 x 1L", "12pcs"};
constexpr std::array kOther = {"Barang Runcit", "Makanan Kering", "Minuman", "Sejuk Beku", "Kesihatan", "Dapur"};
constexpr std::array kColors = {"Merah", "Biru", "Hijau", "Crème", "Noir", "Blanc", "Kuning"};
constexpr std::array kSizes = {"S", "M", "L", "XL", "Kecil", "Besar"};
constexpr std::array kUnits = {"PCS", "PKT", "BTL", "KG", "BOX", "TIN"};
constexpr std::array kBrandNames = {"Adabi",   "Nestlé",     "Maggi", "Ayam Brand", "Boh",      "Café de Coral",
                                    "Jacob's", "Lée Frères", "Mamee", "Gardenia",   "Marigold", "Señorita"};
constexpr std::array kPlaces = {"Kuala Lumpur", "Pulau Pinang", "Johor Bahru", "Ipoh", "Melaka", "Kuching"};

// A reusable row of one table.
class Row {
  public:
    // def_ is declared before values_, so it is bound first and values_ gets one value per column.
    // The table must exist, because FindTable's result is dereferenced.
    explicit Row(const char* table) : def_(*FindTable(table)), values_(def_.columns.size()) {}
    const TableDef& Def() const { return def_; }
    // A schema mismatch throws a UserError naming the column and the table, instead of writing
    // into a wrong slot.
    int Index(const char* column) const {
        const int i = def_.ColumnIndex(column);
        if (i < 0)
            throw UserError(std::string("demo data: no column ") + column + " in " + def_.name);
        return i;
    }
    // Only each kind is reset. Any column not set after a Clear is emitted as null, which is why
    // every record starts with Clear.
    void Clear() {
        for (DemoValue& v : values_)
            v.kind = DemoValue::Null;
    }
    void Text(int i, std::string s) {
        DemoValue& v = values_[static_cast<std::size_t>(i)];
        v.kind = DemoValue::Text;
        v.s = std::move(s);
    }
    void Int(int i, std::int64_t n) {
        DemoValue& v = values_[static_cast<std::size_t>(i)];
        v.kind = DemoValue::Int;
        v.i = n;
    }
    void Real(int i, double d) {
        DemoValue& v = values_[static_cast<std::size_t>(i)];
        v.kind = DemoValue::Real;
        v.d = d;
    }
    // These name overloads look the column up on every call. StockRows, PriceRows and
    // BarcodeAndSupplierRows keep indexes instead, because they write a row per item.
    void Text(const char* c, std::string s) { Text(Index(c), std::move(s)); }
    void Int(const char* c, std::int64_t n) { Int(Index(c), n); }
    void Real(const char* c, double d) { Real(Index(c), d); }
    // Hands the current values to the sink and counts the row under its table's name. The values
    // stay until the next Clear.
    void Emit(DemoSink& sink, DemoCounts& counts) {
        sink.Row(def_, values_);
        ++counts[def_.name];
    }

  private:
    // A reference to the definition FindTable returned; the Row holds no copy of it.
    const TableDef& def_;
    std::vector<DemoValue> values_;
};

// The first `chars` characters of UTF-8 text.
std::string Utf8Prefix(const std::string& text, std::size_t chars) {
    // Each outer step passes one lead byte and then every continuation byte (10xxxxxx), so a
    // character is never split. For example, 4 characters of "Café Latte" are "Café", which is 5
    // bytes. Text shorter than chars is returned whole.
    std::size_t end = 0, seen = 0;
    while (end < text.size() && seen < chars) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        ++seen;
    }
    return text.substr(0, end);
}

// Cents to currency units, e.g. 1999 becomes 19.99.
double Money(std::int64_t cents) { return static_cast<double>(cents) / 100.0; }

} // namespace

// Built once. Store 0 is the head office. The serial register and the documents use entries 0 and
// 1, and WriteStoresAndMenus indexes kStoreLevels and kPlaces by store position, so the store
// count must not exceed theirs.
const std::vector<std::string>& DemoStoreCodes() {
    static const std::vector<std::string> codes{"HQ  ", "KL01", "PG01", "JB01"};
    return codes;
}

// Item i is numbered i+1 in its link id, barcode and ALU, and its PLU is 100000+i. Item 0 gives
// "L000000001", "100000", the EAN of "955000000001" and "ALU0000001". Items with i % 4 == 1 also
// get a second barcode on another prefix. Every key differs for every i.
DemoItem DemoItemKeys(std::int64_t i) {
    DemoItem item;
    item.linkId = "L" + Digits(i + 1, 9);
    item.pluCode = std::to_string(100000 + i);
    item.barcode = Ean13("955" + Digits(i + 1, 9));
    item.alu = "ALU" + Digits(i + 1, 7);
    if (i % 4 == 1)
        item.extraBarcode = Ean13("200" + Digits(i + 1, 9));
    return item;
}

namespace {

// Store s takes level s as its default price, and the price level rows are written in this order.
constexpr std::array<const char*, 4> kStoreLevels{"RETAIL", "MEMBER", "WHOLE", "PROMO"};

// What the sections share: the day the data is made for, the number of items and the sizes of
// the code tables, which grow with it.
struct DemoPlan {
    Day today;
    std::int64_t items;
    std::int64_t codeCount;
    std::int64_t supplierCount;
    std::int64_t shelfCount;
};

// Each size is items divided by a fixed number, clamped. For 100000 items that gives 400 codes
// (500 clamped), 1000 suppliers and 1000 shelves. For 50 items every quotient is 0, so the
// minimums 6, 4 and 4 apply.
DemoPlan PlanOf(const DemoOptions& options) {
    const std::int64_t n = options.items;
    return {ParseDay(options.today), n, std::max<std::int64_t>(6, std::min<std::int64_t>(400, n / 200)),
            std::max<std::int64_t>(4, std::min<std::int64_t>(2000, n / 100)),
            std::max<std::int64_t>(4, std::min<std::int64_t>(1000, n / 100))};
}

// Code k (from 0) of a code table: "BR0001" for the first brand.
std::string TableCode(const char* prefix, std::int64_t k) { return Padded(prefix + Digits(k + 1, 4), 6); }

// Shelf k (from 0): "A-001" to "Z-001", then "A-002".
std::string ShelfCode(std::int64_t k) {
    // For example, k = 27 gives 'A' + 1 and 27 / 26 + 1, so "B-002".
    return std::string(1, static_cast<char>('A' + k % 26)) + "-" + Digits(k / 26 + 1, 3);
}

// Unit k of a serial-numbered item.
std::string SerialNumber(const DemoItem& item, int k) { return "SN" + item.linkId.substr(1) + "-" + Digits(k, 2); }

// The stores, the user groups and their access, and the menu tables.
void WriteStoresAndMenus(DemoSink& sink, DemoCounts& counts) {
    const std::vector<std::string>& stores = DemoStoreCodes();
    Row r("Mas_Store");
    for (std::size_t s = 0; s < stores.size(); ++s) {
        r.Clear();
        r.Text("M_CODE", stores[s]);
        // Store 0 is described as the head office and the others as branches.
        r.Text("M_DESC", std::string(s == 0 ? "Ibu Pejabat " : "Cawangan ") + kPlaces[s]);
        r.Text("M_ODESC", std::string("Kedai ") + kPlaces[s]);
        r.Text("M_SHORTDESC",
               s == 0 ? "KEDAI RUNCIT MAJU" : std::string("MAJU ") + Digits(static_cast<std::int64_t>(s), 2));
        r.Text("M_DEFAULTPRICE", Padded(kStoreLevels[s], 6));
        // The first two stores are in one region and the rest in the other, both padded to six
        // characters.
        r.Text("M_REGION", Padded(s < 2 ? "CENTRL" : "SOUTH", 6));
        r.Emit(sink, counts);
    }
    Row g("Mas_UserGroup");
    // Group k = 0 has a discount of 100 and the others 5·k, which is 5 and 10. Only the third
    // group has M_SUPPLIER "T".
    for (int k = 0; k < 3; ++k) {
        g.Clear();
        g.Text("M_CODE", Padded(std::array{"ADMIN", "CASHR", "STORE"}[static_cast<std::size_t>(k)], 6));
        g.Text("M_DESC", std::array{"Administrator", "Cashier", "Storekeeper"}[static_cast<std::size_t>(k)]);
        g.Real("M_DISCOUNT", k == 0 ? 100.0 : 5.0 * k);
        g.Text("M_SUPPLIER", k == 2 ? "T" : "F");
        g.Emit(sink, counts);
    }
    Row a("MAS_USERGROUPACCESS");
    // Access rows exist only for the administrator group, whose padded code equals Padded("ADMIN",
    // 6), one for each second-level menu code written below.
    for (const char* access : {"FM0001", "FM0002", "FM0003"}) {
        a.Clear();
        a.Text("M_CODE", "ADMIN ");
        a.Text("M_ACCESS", access);
        a.Emit(sink, counts);
    }
    // The menu has three levels: one top entry "FM", then three second-level and three third-level
    // entries written in the same loop pass, all pointing at "FM".
    Row f1("MAS_FILETYPE1"), f2("MAS_FILETYPE2"), f3("MAS_FILETYPE3");
    f1.Clear();
    f1.Text("M_CODE", "FM");
    f1.Text("M_DESC", "File Maintenance");
    f1.Int("M_SEQ", 1);
    f1.Int("M_IMAGE", 0);
    f1.Emit(sink, counts);
    for (int k = 1; k <= 3; ++k) {
        f2.Clear();
        f2.Text("M_CODE", "FM000" + std::to_string(k));
        f2.Text("M_DESC", std::array{"Stock", "Supplier", "Store"}[static_cast<std::size_t>(k - 1)]);
        f2.Text("M_TYPE1", "FM");
        f2.Int("M_SEQ", k);
        f2.Int("M_IMAGE", k);
        f2.Text("M_NCODE", "ST000" + std::to_string(k));
        f2.Emit(sink, counts);
        f3.Clear();
        f3.Text("M_CODE", "FX000" + std::to_string(k));
        f3.Text("M_DESC", "Barcode Label " + std::to_string(k));
        f3.Text("M_TYPE2", "FM");
        f3.Int("M_SEQ", k);
        f3.Int("M_IMAGE", 0);
        f3.Text("M_NCODE", "BL000" + std::to_string(k));
        f3.Emit(sink, counts);
    }
}

void WritePriceLevels(DemoSink& sink, DemoCounts& counts) {
    Row r("Mas_PriceLevel");
    const std::array<const char*, 4> desc{"Harga Runcit", "Harga Ahli", "Harga Borong", "Harga Promosi"};
    // desc runs parallel to kStoreLevels, and each code is padded to six characters like the
    // stores' M_DEFAULTPRICE.
    for (std::size_t k = 0; k < kStoreLevels.size(); ++k) {
        r.Clear();
        r.Text("M_CODE", Padded(kStoreLevels[k], 6));
        r.Text("M_DESC", desc[k]);
        r.Text("M_ODESC", std::string("Niveau ") + std::to_string(k + 1) + " — prix");
        r.Emit(sink, counts);
    }
}

// Brands, categories, groups and departments.
void WriteCodeTables(const DemoPlan& plan, DemoSink& sink, DemoCounts& counts) {
    // Each three-element array is split into its table, code prefix and noun. Code k runs from
    // prefix0001 to codeCount, matching what StockRows picks.
    for (auto [table, prefix, noun] :
         std::array<std::array<const char*, 3>, 4>{{{"Mas_Brand", "BR", "Jenama"},
                                                    {"Mas_Category", "CT", "Kategori"},
                                                    {"Mas_Group", "GR", "Kumpulan"},
                                                    {"Mas_Department", "DP", "Jabatan"}}}) {
        Row r(table);
        for (std::int64_t k = 0; k < plan.codeCount; ++k) {
            r.Clear();
            r.Text("M_CODE", TableCode(prefix, k));
            // table is a const char*, so it is compared through std::string, not by pointer. Base
            // names cycle, and the k+1 suffix keeps every description distinct.
            const std::string name = std::string(table) == "Mas_Brand"
                                         ? std::string(kBrandNames[static_cast<std::size_t>(k) % kBrandNames.size()])
                                         : std::string(kOther[static_cast<std::size_t>(k) % kOther.size()]);
            r.Text("M_DESC", name + " " + std::to_string(k + 1));
            r.Text("M_ODESC", std::string(noun) + " " + std::to_string(k + 1));
            r.Emit(sink, counts);
        }
    }
}

void WriteSuppliersShelvesAndUsers(const DemoPlan& plan, DemoSink& sink, DemoCounts& counts) {
    const std::vector<std::string>& stores = DemoStoreCodes();
    Row r("Mas_Supplier");
    // Supplier codes run from SP0001. The name is cut to 40 characters by Utf8Prefix, so no
    // multi-byte character is split. The short description is ASCII, so substr counts characters.
    for (std::int64_t k = 0; k < plan.supplierCount; ++k) {
        r.Clear();
        r.Text("M_CODE", TableCode("SP", k));
        const std::string name = std::string(kBrandNames[static_cast<std::size_t>(k) % kBrandNames.size()]) +
                                 " Trading " + kPlaces[static_cast<std::size_t>(k) % kPlaces.size()];
        r.Text("M_DESC", Utf8Prefix(name, 40));
        r.Text("M_ODESC", "Pembekal " + std::to_string(k + 1));
        r.Text("M_SHORTDESC", ("SUPP " + std::to_string(k + 1)).substr(0, 20));
        r.Emit(sink, counts);
    }
    Row s("Mas_Shelf");
    // Items choose Pick(u, 13, shelfCount), so every shelf they name is written here.
    for (std::int64_t k = 0; k < plan.shelfCount; ++k) {
        s.Clear();
        s.Text("M_CODE", ShelfCode(k));
        s.Text("M_DESC", "Rak " + ShelfCode(k));
        s.Text("M_ODESC", "Étagère " + ShelfCode(k));
        s.Emit(sink, counts);
    }
    Row u("Mas_User"), l("Mas_User_Link");
    // Three users, each with a padded code such as "U001  ". M_USERGROUP uses the same padded
    // codes as Mas_UserGroup. Each user's link row shares M_LINK k+1 and names store k modulo the
    // store count.
    for (int k = 0; k < 3; ++k) {
        u.Clear();
        const std::string userCode = Padded("U" + Digits(k + 1, 3), 6);
        u.Text("M_CODE", userCode);
        u.Text("M_DESC", std::array{"Aminah Binti Ali", "José Tan", "Zoë Lim"}[static_cast<std::size_t>(k)]);
        u.Text("M_SEX", k == 1 ? "M" : "F");
        u.Text("M_USERGROUP", Padded(std::array{"ADMIN", "CASHR", "STORE"}[static_cast<std::size_t>(k)], 6));
        u.Text("M_ACTIVE", "T");
        u.Int("M_LINK", k + 1);
        u.Emit(sink, counts);
        l.Clear();
        l.Text("M_USER", userCode);
        l.Int("M_LINK", k + 1);
        l.Text("M_CODE", stores[static_cast<std::size_t>(k) % stores.size()]);
        l.Emit(sink, counts);
    }
}

// The item table's row of item i, with its column positions looked up once for all items.
class StockRows {
  public:
    // Every item's creation time is the same: 400 days before the plan's day, at 09:00.
    explicit StockRows(const DemoPlan& plan)
        : plan_(plan), created_(DateTimeText(plan.today - std::chrono::days{400}, 9, 0)) {}

    // Writes item i; its unit cost in cents and its default supplier are the price and supplier
    // sections' starting points.
    void Write(std::int64_t i, const DemoItem& keys, std::int64_t cents, const std::string& supplier, DemoSink& sink,
               DemoCounts& counts) {
        // Each attribute draws on its own salt. Salt 16 (cents) and salt 17 (supplier) are drawn
        // in WriteItems, and 19 is drawn for the second supplier. Changing one choice therefore
        // leaves the others as they were.
        const auto u = static_cast<std::uint64_t>(i);
        const Day today = plan_.today;
        stock_.Clear();
        stock_.Text(cLink_, keys.linkId);
        stock_.Text(cPlu_, keys.pluCode);
        stock_.Text(cBar_, keys.barcode);
        stock_.Text(cAlu_, keys.alu);
        const std::string desc = std::string(kProducts[static_cast<std::size_t>(Pick(u, 1, kProducts.size()))]) + " " +
                                 kStyles[static_cast<std::size_t>(Pick(u, 2, kStyles.size()))] + " " +
                                 kPacks[static_cast<std::size_t>(Pick(u, 3, kPacks.size()))];
        stock_.Text(cDesc_, desc);
        stock_.Text(cODesc_,
                    std::string(kOther[static_cast<std::size_t>(Pick(u, 4, kOther.size()))]) + " " + keys.pluCode);
        const std::string shortDesc = Utf8Prefix(desc, 20);
        stock_.Text(cShort_, shortDesc);
        // Every sixth item (i % 6 == 5) has no color, so the column stays null after Clear.
        if (i % 6 != 5)
            stock_.Text(cColor_, kColors[static_cast<std::size_t>(Pick(u, 5, kColors.size()))]);
        stock_.Text(cSize_, kSizes[static_cast<std::size_t>(Pick(u, 6, kSizes.size()))]);
        stock_.Text(cPack_, Padded(kUnits[static_cast<std::size_t>(Pick(u, 7, kUnits.size()))], 6));
        // Expiry falls 30 to 729 days after the plan's day. Items with i % 9 == 4 carry a time of
        // 14:30, and the others midnight.
        const Day expiry = today + std::chrono::days{30 + Pick(u, 8, 700)};
        stock_.Text(cExpire_, i % 9 == 4 ? DateTimeText(expiry, 14, 30) : DateTimeText(expiry));
        // These codes lie below codeCount and shelfCount, so each names a row that WriteCodeTables
        // or WriteSuppliersShelvesAndUsers writes.
        stock_.Text(cGroup_, TableCode("GR", Pick(u, 9, plan_.codeCount)));
        stock_.Text(cDept_, TableCode("DP", Pick(u, 10, plan_.codeCount)));
        stock_.Text(cCat_, TableCode("CT", Pick(u, 11, plan_.codeCount)));
        stock_.Text(cBrand_, TableCode("BR", Pick(u, 12, plan_.codeCount)));
        stock_.Text(cShelf_, ShelfCode(Pick(u, 13, plan_.shelfCount)));
        stock_.Text(cLinkCode_, "LC" + keys.pluCode);
        // i % 10 == 7 gets row -1 and i % 10 == 8 gets column -1; otherwise both are 0 to 4.
        stock_.Int(cRow_, i % 10 == 7 ? -1 : Pick(u, 14, 5));
        stock_.Int(cCol_, i % 10 == 8 ? -1 : Pick(u, 15, 5));
        stock_.Text(cActive_, i % 20 == 9 ? "F" : "T");
        // The cost is 70% of the price, with integer division truncating: 1999 cents gives 1399,
        // so 13.99.
        stock_.Real(cCost_, Money(cents * 7 / 10));
        // "T" for i % 5 == 3. These are the same items the serial register walks from 3 in steps
        // of 5, and the items whose document lines get serial rows.
        stock_.Text(cSn_, i % 5 == 3 ? "T" : "F");
        stock_.Text(cDefSupp_, supplier);
        stock_.Text(cCreate_, created_);
        // Updated 0 to 59 days before the plan's day, at 10:15.
        stock_.Text(cUpdate_, DateTimeText(today - std::chrono::days{Pick(u, 18, 60)}, 10, 15));
        // The remark appears on every seventh item, item 0 included. The others get empty text,
        // not null.
        stock_.Text(cRemark_, i % 7 == 0 ? "Barang import — « fragile »" : "");
        stock_.Text(cTax1_, "T");
        stock_.Text(cType_, "NM");
        stock_.Emit(sink, counts);
    }

  private:
    const DemoPlan& plan_;
    const std::string created_;
    // stock_ is declared before the index members, so it is constructed before their Index calls
    // run; declaring it after them would call Index on an unconstructed Row.
    Row stock_{"MAS_STOCK"};
    const int cLink_ = stock_.Index("M_PLULINKID"), cPlu_ = stock_.Index("M_PLUCODE"),
              cBar_ = stock_.Index("M_BARCODE"), cAlu_ = stock_.Index("M_ALU"), cDesc_ = stock_.Index("M_DESC"),
              cODesc_ = stock_.Index("M_ODESC"), cShort_ = stock_.Index("M_SHORTDESC"),
              cColor_ = stock_.Index("M_COLOR"), cSize_ = stock_.Index("M_SIZE"), cPack_ = stock_.Index("M_STOCKPACK"),
              cExpire_ = stock_.Index("M_EXPIRE"), cGroup_ = stock_.Index("M_GROUP"),
              cDept_ = stock_.Index("M_DEPARTMENT"), cCat_ = stock_.Index("M_CATEGORY"),
              cBrand_ = stock_.Index("M_BRAND"), cShelf_ = stock_.Index("M_SHELF"),
              cLinkCode_ = stock_.Index("M_LINKCODE"), cRow_ = stock_.Index("M_CS_ROW"),
              cCol_ = stock_.Index("M_CS_COL"), cActive_ = stock_.Index("M_ACTIVE"),
              cCost_ = stock_.Index("M_UNITCOST"), cSn_ = stock_.Index("M_SN"),
              cDefSupp_ = stock_.Index("M_DEFAULT_SUPPLIER"), cCreate_ = stock_.Index("M_CREATE"),
              cUpdate_ = stock_.Index("M_UPDATE"), cRemark_ = stock_.Index("M_REMARK"), cTax1_ = stock_.Index("M_TAX1"),
              cType_ = stock_.Index("M_TYPE");
};

// The price rows of item i: RETAIL with the offer of i % 4, MEMBER, and WHOLE's quantity breaks.
class PriceRows {
  public:
    explicit PriceRows(const DemoPlan& plan) : today_(plan.today) {}

    void Write(std::int64_t i, const DemoItem& keys, std::int64_t cents, DemoSink& sink, DemoCounts& counts) {
        const Day today = today_;
        // RETAIL always, with the offer rule of i % 4; every 25th item is not priced yet there
        // (its retail and offer prices are 0), which a batch run can leave out.
        const std::int64_t retailCents = i % 25 == 24 ? 0 : cents;
        price_.Clear();
        price_.Text(pLink_, keys.linkId);
        price_.Text(pLevel_, "RETAIL");
        price_.Real(pPrice_, Money(retailCents));
        price_.Real(pOfQty_, 1);
        price_.Real(pQty_, 1);
        // The offer depends on i % 4. Cases 0 and 1 get an offer from 10 days before to 20 days
        // after the plan's day, with time-only bounds on a fixed base day and 10% off, plus a
        // second offer 30 to 45 days ahead at 20% off; only case 0 is active. Case 2 had a 20%
        // offer that ended 31 days ago. Case 3 has no offer.
        switch (i % 4) {
        case 0:
        case 1:
            // Based on retailCents, so an unpriced item's offer price is 0 as well; 1000 cents
            // gives 900, so 9.00.
            price_.Real(pDisc_, Money(retailCents * 9 / 10));
            price_.Text(pActive_, i % 4 == 0 ? "T" : "F");
            price_.Text(pFrom_, DateTimeText(today - std::chrono::days{10}));
            price_.Text(pTo_, DateTimeText(today + std::chrono::days{20}));
            price_.Text(pTimeFrom_, "1899-12-30 08:00:00");
            price_.Text(pTimeTo_, "1899-12-30 22:00:00");
            price_.Real(pPerc_, 10);
            price_.Text(pFrom2_, DateTimeText(today + std::chrono::days{30}));
            price_.Text(pTo2_, DateTimeText(today + std::chrono::days{45}));
            price_.Real(pDisc2_, Money(retailCents * 8 / 10));
            price_.Real(pPerc2_, 20);
            break;
        case 2:
            price_.Real(pDisc_, Money(retailCents * 8 / 10));
            price_.Text(pActive_, "T");
            price_.Text(pFrom_, DateTimeText(today - std::chrono::days{60}));
            price_.Text(pTo_, DateTimeText(today - std::chrono::days{31}));
            price_.Real(pPerc_, 20);
            break;
        default:
            break;
        }
        price_.Emit(sink, counts);
        // A MEMBER row is written unless i % 3 == 2. It is 95% of cents, not of retailCents, so it
        // carries a price even when the retail price is 0.
        if (i % 3 != 2) {
            price_.Clear();
            price_.Text(pLink_, keys.linkId);
            price_.Text(pLevel_, "MEMBER");
            price_.Real(pPrice_, Money(cents * 95 / 100));
            price_.Real(pOfQty_, 1);
            price_.Real(pQty_, 1);
            price_.Text(pActive_, "F");
            price_.Emit(sink, counts);
        }
        // Even items get two WHOLE rows, whose literal equals Padded("WHOLE", 6). The first is a
        // break at 1 priced at 90%, and the second a break at 10 priced at 80% with M_QTY 12.
        if (i % 2 == 0) {
            for (int breakQty : {10, 1}) { // written out of order on purpose: the order is the reader's job
                price_.Clear();
                price_.Text(pLink_, keys.linkId);
                price_.Text(pLevel_, "WHOLE ");
                // For 1000 cents, the break at 1 gives 900 (9.00) and the break at 10 gives 800
                // (8.00).
                price_.Real(pPrice_, Money(cents * (breakQty == 1 ? 90 : 80) / 100));
                price_.Real(pOfQty_, breakQty);
                price_.Real(pQty_, breakQty == 1 ? 1 : 12);
                price_.Text(pActive_, "F");
                price_.Emit(sink, counts);
            }
        }
    }

  private:
    const Day today_;
    Row price_{"Mas_Stock_Price"};
    const int pLink_ = price_.Index("M_PLULINKID"), pLevel_ = price_.Index("M_LEVEL"),
              pPrice_ = price_.Index("M_PRICE"), pDisc_ = price_.Index("M_DISCPRICE"),
              pOfQty_ = price_.Index("M_OFQTY"), pQty_ = price_.Index("M_QTY"), pActive_ = price_.Index("M_DATEACTIVE"),
              pFrom_ = price_.Index("M_DATEFROM"), pTo_ = price_.Index("M_DATETO"),
              pTimeFrom_ = price_.Index("M_TIMEFROM"), pTimeTo_ = price_.Index("M_TIMETO"),
              pPerc_ = price_.Index("M_DISCPERC"), pFrom2_ = price_.Index("M_DATEFROM2"),
              pTo2_ = price_.Index("M_DATETO2"), pDisc2_ = price_.Index("M_DISCPRICE2"),
              pPerc2_ = price_.Index("M_DISCPERC2");
};

// Item i's extra barcodes and its suppliers.
class BarcodeAndSupplierRows {
  public:
    explicit BarcodeAndSupplierRows(const DemoPlan& plan) : plan_(plan) {}

    void Write(std::int64_t i, const DemoItem& keys, const std::string& supplier, DemoSink& sink, DemoCounts& counts) {
        const auto u = static_cast<std::uint64_t>(i);
        // Only items with i % 4 == 1 have an extra barcode from DemoItemKeys.
        if (!keys.extraBarcode.empty()) {
            xbar_.Clear();
            xbar_.Text(xBar_, keys.extraBarcode);
            xbar_.Text(xLink_, keys.linkId);
            xbar_.Emit(sink, counts);
        }
        // Item 5 exists only with at least six items. Its keys are rebuilt by DemoItemKeys,
        // because no rows are kept.
        if (i == 2 && plan_.items >= 6) { // answers to the main barcode of item 5 as well
            xbar_.Clear();
            xbar_.Text(xBar_, DemoItemKeys(5).barcode);
            xbar_.Text(xLink_, keys.linkId);
            xbar_.Emit(sink, counts);
        }
        // The primary supplier row uses the same code WriteItems gave the stock row's
        // M_DEFAULT_SUPPLIER.
        supp_.Clear();
        supp_.Text(sSupp_, supplier);
        supp_.Text(sLink_, keys.linkId);
        supp_.Emit(sink, counts);
        if (i % 3 == 0 && plan_.supplierCount > 1) {
            // Salt 17 with the same count repeats the primary's index p. Adding 1 + Pick(...,
            // count-1) moves it by 1 to count-1, modulo count, so the result never equals p. With
            // count 4, p = 3 and the second pick 2, this gives (3+1+2) % 4 = 2. The divisor
            // count-1 needs supplierCount > 1.
            const std::string second =
                TableCode("SP", (Pick(u, 17, plan_.supplierCount) + 1 + Pick(u, 19, plan_.supplierCount - 1)) %
                                    plan_.supplierCount);
            supp_.Clear();
            supp_.Text(sSupp_, second);
            supp_.Text(sLink_, keys.linkId);
            supp_.Emit(sink, counts);
        }
    }

  private:
    const DemoPlan& plan_;
    // Same order rule as StockRows: the rows are declared before the indexes read from them.
    Row xbar_{"Mas_Stock_Barcode"}, supp_{"Mas_Stock_Supp"};
    const int xBar_ = xbar_.Index("M_BARCODE"), xLink_ = xbar_.Index("M_PLULINKID");
    const int sSupp_ = supp_.Index("M_SUPPLIER"), sLink_ = supp_.Index("M_PLULINKID");
};

// The items, each followed by its prices, barcodes and suppliers.
void WriteItems(const DemoPlan& plan, DemoSink& sink, DemoCounts& counts) {
    StockRows stock(plan);
    PriceRows prices(plan);
    BarcodeAndSupplierRows others(plan);
    // The sections are interleaved per item: its stock row, then its prices, then its barcodes and
    // suppliers.
    for (std::int64_t i = 0; i < plan.items; ++i) {
        const DemoItem keys = DemoItemKeys(i);
        const auto u = static_cast<std::uint64_t>(i);
        // Cents are 50 to 20049. Both cents and supplier are drawn once here and passed on, so
        // cost, prices and supplier rows agree.
        const std::int64_t cents = 50 + Pick(u, 16, 20000);
        const std::string supplier = TableCode("SP", Pick(u, 17, plan.supplierCount));
        stock.Write(i, keys, cents, supplier, sink, counts);
        prices.Write(i, keys, cents, sink, counts);
        others.Write(i, keys, supplier, sink, counts);
    }
}

// The serial number register: serial-numbered items hold units in several stores.
void WriteSerialNumbers(const DemoPlan& plan, DemoSink& sink, DemoCounts& counts) {
    const std::vector<std::string>& stores = DemoStoreCodes();
    Row move("STK_MOVEMENT_SN");
    const int mSn = move.Index("S_SN"), mLink = move.Index("S_PLULINKID"), mStore = move.Index("S_STORE"),
              mStatus = move.Index("S_STATUS"), mStoreIn = move.Index("S_STORE_IN"), mDateIn = move.Index("S_DATE_IN"),
              mRef = move.Index("S_REFNO_IN"), mDoc = move.Index("S_DOCUMENT_IN"),
              mModify = move.Index("S_MODIFY_DATE");
    // Items 3, 8, 13 and so on: exactly those with i % 5 == 3, whose M_SN is "T".
    for (std::int64_t i = 3; i < plan.items; i += 5) {
        const DemoItem keys = DemoItemKeys(i);
        // units 1-2 free in HQ, 3 sold in HQ, 4 free in KL01
        for (int k = 1; k <= 4; ++k) {
            move.Clear();
            move.Text(mSn, SerialNumber(keys, k));
            move.Text(mLink, keys.linkId);
            move.Text(mStore, k == 4 ? stores[1] : stores[0]);
            move.Text(mStatus, k == 3 ? "S" : "F");
            move.Text(mStoreIn, k == 4 ? stores[1] : stores[0]);
            // Units came in 21 to 24 days before the plan's day, and each was modified k days
            // before it at 11:00.
            move.Text(mDateIn, DateTimeText(plan.today - std::chrono::days{20 + k}));
            move.Text(mRef, "GRN" + Digits(i % 100000, 5));
            move.Text(mDoc, "R");
            move.Text(mModify, DateTimeText(plan.today - std::chrono::days{k}, 11, 0));
            move.Emit(sink, counts);
        }
    }
}

// Receiving (R) and transfer (O) documents with their lines and serial numbers.
void WriteDocuments(const DemoPlan& plan, DemoSink& sink, DemoCounts& counts) {
    const std::vector<std::string>& stores = DemoStoreCodes();
    const std::int64_t n = plan.items;
    Row head("STK_MLEDGER"), line("STK_SLEDGER"), lineSn("STK_SLEDGER_SN");
    // For 1000 items there are 20 receipts and 10 transfers. d counts across both kinds, k within
    // its own kind.
    const std::int64_t receipts = std::max<std::int64_t>(4, std::min<std::int64_t>(20000, n / 50));
    const std::int64_t transfers = std::max<std::int64_t>(3, std::min<std::int64_t>(10000, n / 100));
    const std::array<const char*, 4> statuses{"P", "H", "T", "L"};
    for (std::int64_t d = 0; d < receipts + transfers; ++d) {
        const bool receiving = d < receipts;
        const std::int64_t k = receiving ? d : d - receipts;
        const auto u = static_cast<std::uint64_t>(d);
        // The id numbers k+1 within its kind, e.g. "TRF-00000001" for the first transfer.
        const std::string id = std::string(receiving ? "GRN" : "TRF") + "-" + Digits(k + 1, 8);
        head.Clear();
        head.Text("S_ID", id);
        head.Text("S_DOCUMENT", receiving ? "R" : "O");
        // Documents alternate between stores 0 and 1. A transfer goes to the other of the two, so
        // at least two stores are needed.
        const std::size_t from = static_cast<std::size_t>(k) % 2; // documents of HQ and KL01
        head.Text("S_STORE_FROM", stores[from]);
        if (!receiving)
            head.Text("S_STORE_TO", stores[1 - from]);
        head.Text("S_REFNO", std::string(receiving ? "R" : "T") + Digits(k + 1, 6));
        if (receiving)
            head.Text("S_SUPPLIER", TableCode("SP", Pick(u, 30, plan.supplierCount)));
        // The date is 0 to 44 days before the plan's day: at midnight when k % 3 == 0, otherwise
        // at 15:00.
        head.Text("S_DATE", DateTimeText(plan.today - std::chrono::days{Pick(u, 31, 45)}, k % 3 == 0 ? 0 : 15, 0));
        head.Text("S_PRINTLABEL", k % 3 == 1 ? "F" : "T");
        head.Text("S_STATUS", statuses[static_cast<std::size_t>(k) % statuses.size()]);
        head.Emit(sink, counts);
        // Each document has one to six lines.
        const std::int64_t lines = 1 + Pick(u, 32, 6);
        for (std::int64_t s = 1; s <= lines; ++s) {
            // the first line of every other document is a serial-numbered item
            std::int64_t item = Pick(u * 8 + static_cast<std::uint64_t>(s), 33, n);
            if (s == 1 && k % 2 == 0 && n > 3)
                item = 3 + 5 * Pick(u, 34, (n - 3 + 4) / 5);
            const DemoItem keys = DemoItemKeys(item);
            // whole quantities, and halves that round down (2.5) and up (3.5)
            const double qty = s % 4 == 0
                                   ? (k % 2 == 0 ? 2.5 : 3.5)
                                   : static_cast<double>(1 + Pick(u * 8 + static_cast<std::uint64_t>(s), 35, 24));
            line.Clear();
            line.Text("S_ID", id);
            line.Int("S_SEQNO", s);
            line.Text("S_PLULINKID", keys.linkId);
            line.Text("S_PLUCODE", keys.pluCode);
            line.Real("S_QTY", qty);
            // some lines already labelled (0), one returned short (a negative label quantity)
            line.Real("S_LABELQTY", s % 3 == 2 ? 0.0 : s == 6 ? -1.0 : qty);
            line.Emit(sink, counts);
            // Serial rows follow any serial-numbered item, forced or drawn. There are at most
            // three, and the quantity is truncated, so 2.5 gives 2.
            if (item % 5 == 3) {
                const int units = std::min(3, static_cast<int>(qty));
                for (int unit = 1; unit <= units; ++unit) {
                    lineSn.Clear();
                    lineSn.Text("S_ID", id);
                    lineSn.Int("S_SEQNO", s);
                    lineSn.Text("S_PLULINKID", keys.linkId);
                    // Unit numbers are 11 to 92, so they never reuse the register's units 1 to 4
                    // and always fit in two digits. For k = 5 and unit 1, the number is 16.
                    lineSn.Text("S_SN", SerialNumber(keys, 10 + static_cast<int>(k % 80) + unit));
                    lineSn.Emit(sink, counts);
                }
            }
        }
    }
}

} // namespace

DemoCounts GenerateDemoData(const DemoOptions& options, DemoSink& sink) {
    // Checked before PlanOf, so Pick's divisors are never zero. An unparsable day throws from
    // PlanOf before any row reaches the sink.
    if (options.items < 1)
        throw UserError("The number of items must be at least 1");
    const DemoPlan plan = PlanOf(options);
    DemoCounts counts;
    WriteStoresAndMenus(sink, counts);
    WritePriceLevels(sink, counts);
    WriteCodeTables(plan, sink, counts);
    WriteSuppliersShelvesAndUsers(plan, sink, counts);
    WriteItems(plan, sink, counts);
    WriteSerialNumbers(plan, sink, counts);
    WriteDocuments(plan, sink, counts);
    return counts;
}

} // namespace zelkon
