#include "data/DemoData.h"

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
    std::uint64_t z = index * 0x9E3779B97F4A7C15ull + salt * 0xD1B54A32D192ED03ull + 0x632BE59BD9B4E019ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::int64_t Pick(std::uint64_t index, std::uint64_t salt, std::int64_t count) {
    return static_cast<std::int64_t>(Mix(index, salt) % static_cast<std::uint64_t>(count));
}

std::string Padded(std::string code, std::size_t width) {
    if (code.size() < width)
        code.append(width - code.size(), ' ');
    return code;
}

std::string Digits(std::int64_t value, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*lld", width, static_cast<long long>(value));
    return buf;
}

std::string Ean13(const std::string& twelve) {
    int sum = 0;
    for (std::size_t k = 0; k < 12; ++k)
        sum += (twelve[k] - '0') * (k % 2 ? 3 : 1);
    return twelve + static_cast<char>('0' + (10 - sum % 10) % 10);
}

using Day = std::chrono::sys_days;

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

std::string DateTimeText(Day day, int hour = 0, int minute = 0) {
    const std::chrono::year_month_day ymd{day};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:00", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), hour, minute);
    return buf;
}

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
    explicit Row(const char* table) : def_(*FindTable(table)), values_(def_.columns.size()) {}
    const TableDef& Def() const { return def_; }
    int Index(const char* column) const {
        const int i = def_.ColumnIndex(column);
        if (i < 0)
            throw UserError(std::string("demo data: no column ") + column + " in " + def_.name);
        return i;
    }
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
    void Text(const char* c, std::string s) { Text(Index(c), std::move(s)); }
    void Int(const char* c, std::int64_t n) { Int(Index(c), n); }
    void Real(const char* c, double d) { Real(Index(c), d); }
    void Emit(DemoSink& sink, DemoCounts& counts) {
        sink.Row(def_, values_);
        ++counts[def_.name];
    }

  private:
    const TableDef& def_;
    std::vector<DemoValue> values_;
};

// The first `chars` characters of UTF-8 text.
std::string Utf8Prefix(const std::string& text, std::size_t chars) {
    std::size_t end = 0, seen = 0;
    while (end < text.size() && seen < chars) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        ++seen;
    }
    return text.substr(0, end);
}

double Money(std::int64_t cents) { return static_cast<double>(cents) / 100.0; }

} // namespace

const std::vector<std::string>& DemoStoreCodes() {
    static const std::vector<std::string> codes{"HQ  ", "KL01", "PG01", "JB01"};
    return codes;
}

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

DemoCounts GenerateDemoData(const DemoOptions& options, DemoSink& sink) {
    if (options.items < 1)
        throw UserError("The number of items must be at least 1");
    const Day today = ParseDay(options.today);
    const std::int64_t n = options.items;
    DemoCounts counts;
    const std::vector<std::string>& stores = DemoStoreCodes();
    const std::array<const char*, 4> storeLevels{"RETAIL", "MEMBER", "WHOLE", "PROMO"};

    // ---- stores, menu tables, price levels, code tables ----
    {
        Row r("Mas_Store");
        for (std::size_t s = 0; s < stores.size(); ++s) {
            r.Clear();
            r.Text("M_CODE", stores[s]);
            r.Text("M_DESC", std::string(s == 0 ? "Ibu Pejabat " : "Cawangan ") + kPlaces[s]);
            r.Text("M_ODESC", std::string("Kedai ") + kPlaces[s]);
            r.Text("M_SHORTDESC",
                   s == 0 ? "KEDAI RUNCIT MAJU" : std::string("MAJU ") + Digits(static_cast<std::int64_t>(s), 2));
            r.Text("M_DEFAULTPRICE", Padded(storeLevels[s], 6));
            r.Text("M_REGION", Padded(s < 2 ? "CENTRL" : "SOUTH", 6));
            r.Emit(sink, counts);
        }
        Row g("Mas_UserGroup");
        for (int k = 0; k < 3; ++k) {
            g.Clear();
            g.Text("M_CODE", Padded(std::array{"ADMIN", "CASHR", "STORE"}[static_cast<std::size_t>(k)], 6));
            g.Text("M_DESC", std::array{"Administrator", "Cashier", "Storekeeper"}[static_cast<std::size_t>(k)]);
            g.Real("M_DISCOUNT", k == 0 ? 100.0 : 5.0 * k);
            g.Text("M_SUPPLIER", k == 2 ? "T" : "F");
            g.Emit(sink, counts);
        }
        Row a("MAS_USERGROUPACCESS");
        for (const char* access : {"FM0001", "FM0002", "FM0003"}) {
            a.Clear();
            a.Text("M_CODE", "ADMIN ");
            a.Text("M_ACCESS", access);
            a.Emit(sink, counts);
        }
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
    {
        Row r("Mas_PriceLevel");
        const std::array<const char*, 4> desc{"Harga Runcit", "Harga Ahli", "Harga Borong", "Harga Promosi"};
        for (std::size_t k = 0; k < storeLevels.size(); ++k) {
            r.Clear();
            r.Text("M_CODE", Padded(storeLevels[k], 6));
            r.Text("M_DESC", desc[k]);
            r.Text("M_ODESC", std::string("Niveau ") + std::to_string(k + 1) + " — prix");
            r.Emit(sink, counts);
        }
    }
    const std::int64_t codeCount = std::max<std::int64_t>(6, std::min<std::int64_t>(400, n / 200));
    const std::int64_t supplierCount = std::max<std::int64_t>(4, std::min<std::int64_t>(2000, n / 100));
    const std::int64_t shelfCount = std::max<std::int64_t>(4, std::min<std::int64_t>(1000, n / 100));
    auto code = [](const char* prefix, std::int64_t k) { return Padded(prefix + Digits(k + 1, 4), 6); };
    auto shelf = [](std::int64_t k) {
        return std::string(1, static_cast<char>('A' + k % 26)) + "-" + Digits(k / 26 + 1, 3);
    };
    for (auto [table, prefix, noun] :
         std::array<std::array<const char*, 3>, 4>{{{"Mas_Brand", "BR", "Jenama"},
                                                    {"Mas_Category", "CT", "Kategori"},
                                                    {"Mas_Group", "GR", "Kumpulan"},
                                                    {"Mas_Department", "DP", "Jabatan"}}}) {
        Row r(table);
        for (std::int64_t k = 0; k < codeCount; ++k) {
            r.Clear();
            r.Text("M_CODE", code(prefix, k));
            const std::string name = std::string(table) == "Mas_Brand"
                                         ? std::string(kBrandNames[static_cast<std::size_t>(k) % kBrandNames.size()])
                                         : std::string(kOther[static_cast<std::size_t>(k) % kOther.size()]);
            r.Text("M_DESC", name + " " + std::to_string(k + 1));
            r.Text("M_ODESC", std::string(noun) + " " + std::to_string(k + 1));
            r.Emit(sink, counts);
        }
    }
    {
        Row r("Mas_Supplier");
        for (std::int64_t k = 0; k < supplierCount; ++k) {
            r.Clear();
            r.Text("M_CODE", code("SP", k));
            const std::string name = std::string(kBrandNames[static_cast<std::size_t>(k) % kBrandNames.size()]) +
                                     " Trading " + kPlaces[static_cast<std::size_t>(k) % kPlaces.size()];
            r.Text("M_DESC", Utf8Prefix(name, 40));
            r.Text("M_ODESC", "Pembekal " + std::to_string(k + 1));
            r.Text("M_SHORTDESC", ("SUPP " + std::to_string(k + 1)).substr(0, 20));
            r.Emit(sink, counts);
        }
        Row s("Mas_Shelf");
        for (std::int64_t k = 0; k < shelfCount; ++k) {
            s.Clear();
            s.Text("M_CODE", shelf(k));
            s.Text("M_DESC", "Rak " + shelf(k));
            s.Text("M_ODESC", "Étagère " + shelf(k));
            s.Emit(sink, counts);
        }
        Row u("Mas_User"), l("Mas_User_Link");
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

    // ---- items with prices, barcodes and suppliers ----
    Row stock("MAS_STOCK"), price("Mas_Stock_Price"), xbar("Mas_Stock_Barcode"), supp("Mas_Stock_Supp");
    const int cLink = stock.Index("M_PLULINKID"), cPlu = stock.Index("M_PLUCODE"), cBar = stock.Index("M_BARCODE"),
              cAlu = stock.Index("M_ALU"), cDesc = stock.Index("M_DESC"), cODesc = stock.Index("M_ODESC"),
              cShort = stock.Index("M_SHORTDESC"), cColor = stock.Index("M_COLOR"), cSize = stock.Index("M_SIZE"),
              cPack = stock.Index("M_STOCKPACK"), cExpire = stock.Index("M_EXPIRE"), cGroup = stock.Index("M_GROUP"),
              cDept = stock.Index("M_DEPARTMENT"), cCat = stock.Index("M_CATEGORY"), cBrand = stock.Index("M_BRAND"),
              cShelf = stock.Index("M_SHELF"), cLinkCode = stock.Index("M_LINKCODE"), cRow = stock.Index("M_CS_ROW"),
              cCol = stock.Index("M_CS_COL"), cActive = stock.Index("M_ACTIVE"), cCost = stock.Index("M_UNITCOST"),
              cSn = stock.Index("M_SN"), cDefSupp = stock.Index("M_DEFAULT_SUPPLIER"),
              cCreate = stock.Index("M_CREATE"), cUpdate = stock.Index("M_UPDATE"), cRemark = stock.Index("M_REMARK"),
              cTax1 = stock.Index("M_TAX1"), cType = stock.Index("M_TYPE");
    const int pLink = price.Index("M_PLULINKID"), pLevel = price.Index("M_LEVEL"), pPrice = price.Index("M_PRICE"),
              pDisc = price.Index("M_DISCPRICE"), pOfQty = price.Index("M_OFQTY"), pQty = price.Index("M_QTY"),
              pActive = price.Index("M_DATEACTIVE"), pFrom = price.Index("M_DATEFROM"), pTo = price.Index("M_DATETO"),
              pTimeFrom = price.Index("M_TIMEFROM"), pTimeTo = price.Index("M_TIMETO"),
              pPerc = price.Index("M_DISCPERC"), pFrom2 = price.Index("M_DATEFROM2"), pTo2 = price.Index("M_DATETO2"),
              pDisc2 = price.Index("M_DISCPRICE2"), pPerc2 = price.Index("M_DISCPERC2");
    const int xBar = xbar.Index("M_BARCODE"), xLink = xbar.Index("M_PLULINKID");
    const int sSupp = supp.Index("M_SUPPLIER"), sLink = supp.Index("M_PLULINKID");
    const std::string created = DateTimeText(today - std::chrono::days{400}, 9, 0);

    for (std::int64_t i = 0; i < n; ++i) {
        const DemoItem keys = DemoItemKeys(i);
        const auto u = static_cast<std::uint64_t>(i);
        stock.Clear();
        stock.Text(cLink, keys.linkId);
        stock.Text(cPlu, keys.pluCode);
        stock.Text(cBar, keys.barcode);
        stock.Text(cAlu, keys.alu);
        const std::string desc = std::string(kProducts[static_cast<std::size_t>(Pick(u, 1, kProducts.size()))]) + " " +
                                 kStyles[static_cast<std::size_t>(Pick(u, 2, kStyles.size()))] + " " +
                                 kPacks[static_cast<std::size_t>(Pick(u, 3, kPacks.size()))];
        stock.Text(cDesc, desc);
        stock.Text(cODesc,
                   std::string(kOther[static_cast<std::size_t>(Pick(u, 4, kOther.size()))]) + " " + keys.pluCode);
        const std::string shortDesc = Utf8Prefix(desc, 20);
        stock.Text(cShort, shortDesc);
        if (i % 6 != 5)
            stock.Text(cColor, kColors[static_cast<std::size_t>(Pick(u, 5, kColors.size()))]);
        stock.Text(cSize, kSizes[static_cast<std::size_t>(Pick(u, 6, kSizes.size()))]);
        stock.Text(cPack, Padded(kUnits[static_cast<std::size_t>(Pick(u, 7, kUnits.size()))], 6));
        const Day expiry = today + std::chrono::days{30 + Pick(u, 8, 700)};
        stock.Text(cExpire, i % 9 == 4 ? DateTimeText(expiry, 14, 30) : DateTimeText(expiry));
        stock.Text(cGroup, code("GR", Pick(u, 9, codeCount)));
        stock.Text(cDept, code("DP", Pick(u, 10, codeCount)));
        stock.Text(cCat, code("CT", Pick(u, 11, codeCount)));
        stock.Text(cBrand, code("BR", Pick(u, 12, codeCount)));
        stock.Text(cShelf, shelf(Pick(u, 13, shelfCount)));
        stock.Text(cLinkCode, "LC" + keys.pluCode);
        stock.Int(cRow, i % 10 == 7 ? -1 : Pick(u, 14, 5));
        stock.Int(cCol, i % 10 == 8 ? -1 : Pick(u, 15, 5));
        stock.Text(cActive, i % 20 == 9 ? "F" : "T");
        const std::int64_t cents = 50 + Pick(u, 16, 20000);
        stock.Real(cCost, Money(cents * 7 / 10));
        stock.Text(cSn, i % 5 == 3 ? "T" : "F");
        const std::string supplier = code("SP", Pick(u, 17, supplierCount));
        stock.Text(cDefSupp, supplier);
        stock.Text(cCreate, created);
        stock.Text(cUpdate, DateTimeText(today - std::chrono::days{Pick(u, 18, 60)}, 10, 15));
        stock.Text(cRemark, i % 7 == 0 ? "Barang import — « fragile »" : "");
        stock.Text(cTax1, "T");
        stock.Text(cType, "NM");
        stock.Emit(sink, counts);

        // RETAIL always, with the offer rule of i % 4; every 25th item is not priced yet there
        // (its retail and offer prices are 0), which a batch run can leave out.
        const std::int64_t retailCents = i % 25 == 24 ? 0 : cents;
        price.Clear();
        price.Text(pLink, keys.linkId);
        price.Text(pLevel, "RETAIL");
        price.Real(pPrice, Money(retailCents));
        price.Real(pOfQty, 1);
        price.Real(pQty, 1);
        switch (i % 4) {
        case 0:
        case 1:
            price.Real(pDisc, Money(retailCents * 9 / 10));
            price.Text(pActive, i % 4 == 0 ? "T" : "F");
            price.Text(pFrom, DateTimeText(today - std::chrono::days{10}));
            price.Text(pTo, DateTimeText(today + std::chrono::days{20}));
            price.Text(pTimeFrom, "1899-12-30 08:00:00");
            price.Text(pTimeTo, "1899-12-30 22:00:00");
            price.Real(pPerc, 10);
            price.Text(pFrom2, DateTimeText(today + std::chrono::days{30}));
            price.Text(pTo2, DateTimeText(today + std::chrono::days{45}));
            price.Real(pDisc2, Money(retailCents * 8 / 10));
            price.Real(pPerc2, 20);
            break;
        case 2:
            price.Real(pDisc, Money(retailCents * 8 / 10));
            price.Text(pActive, "T");
            price.Text(pFrom, DateTimeText(today - std::chrono::days{60}));
            price.Text(pTo, DateTimeText(today - std::chrono::days{31}));
            price.Real(pPerc, 20);
            break;
        default:
            break;
        }
        price.Emit(sink, counts);
        if (i % 3 != 2) {
            price.Clear();
            price.Text(pLink, keys.linkId);
            price.Text(pLevel, "MEMBER");
            price.Real(pPrice, Money(cents * 95 / 100));
            price.Real(pOfQty, 1);
            price.Real(pQty, 1);
            price.Text(pActive, "F");
            price.Emit(sink, counts);
        }
        if (i % 2 == 0) {
            for (int breakQty : {10, 1}) { // written out of order on purpose: the order is the reader's job
                price.Clear();
                price.Text(pLink, keys.linkId);
                price.Text(pLevel, "WHOLE ");
                price.Real(pPrice, Money(cents * (breakQty == 1 ? 90 : 80) / 100));
                price.Real(pOfQty, breakQty);
                price.Real(pQty, breakQty == 1 ? 1 : 12);
                price.Text(pActive, "F");
                price.Emit(sink, counts);
            }
        }
        if (!keys.extraBarcode.empty()) {
            xbar.Clear();
            xbar.Text(xBar, keys.extraBarcode);
            xbar.Text(xLink, keys.linkId);
            xbar.Emit(sink, counts);
        }
        if (i == 2 && n >= 6) { // answers to the main barcode of item 5 as well
            xbar.Clear();
            xbar.Text(xBar, DemoItemKeys(5).barcode);
            xbar.Text(xLink, keys.linkId);
            xbar.Emit(sink, counts);
        }
        supp.Clear();
        supp.Text(sSupp, supplier);
        supp.Text(sLink, keys.linkId);
        supp.Emit(sink, counts);
        if (i % 3 == 0 && supplierCount > 1) {
            const std::string second =
                code("SP", (Pick(u, 17, supplierCount) + 1 + Pick(u, 19, supplierCount - 1)) % supplierCount);
            supp.Clear();
            supp.Text(sSupp, second);
            supp.Text(sLink, keys.linkId);
            supp.Emit(sink, counts);
        }
    }

    // ---- serial number register: serial-numbered items hold units in several stores ----
    Row move("STK_MOVEMENT_SN");
    const int mSn = move.Index("S_SN"), mLink = move.Index("S_PLULINKID"), mStore = move.Index("S_STORE"),
              mStatus = move.Index("S_STATUS"), mStoreIn = move.Index("S_STORE_IN"), mDateIn = move.Index("S_DATE_IN"),
              mRef = move.Index("S_REFNO_IN"), mDoc = move.Index("S_DOCUMENT_IN"),
              mModify = move.Index("S_MODIFY_DATE");
    auto serial = [](const DemoItem& item, int k) { return "SN" + item.linkId.substr(1) + "-" + Digits(k, 2); };
    for (std::int64_t i = 3; i < n; i += 5) {
        const DemoItem keys = DemoItemKeys(i);
        // units 1-2 free in HQ, 3 sold in HQ, 4 free in KL01
        for (int k = 1; k <= 4; ++k) {
            move.Clear();
            move.Text(mSn, serial(keys, k));
            move.Text(mLink, keys.linkId);
            move.Text(mStore, k == 4 ? stores[1] : stores[0]);
            move.Text(mStatus, k == 3 ? "S" : "F");
            move.Text(mStoreIn, k == 4 ? stores[1] : stores[0]);
            move.Text(mDateIn, DateTimeText(today - std::chrono::days{20 + k}));
            move.Text(mRef, "GRN" + Digits(i % 100000, 5));
            move.Text(mDoc, "R");
            move.Text(mModify, DateTimeText(today - std::chrono::days{k}, 11, 0));
            move.Emit(sink, counts);
        }
    }

    // ---- documents: receiving (R) and transfers (O) with lines and serial numbers ----
    Row head("STK_MLEDGER"), line("STK_SLEDGER"), lineSn("STK_SLEDGER_SN");
    const std::int64_t receipts = std::max<std::int64_t>(4, std::min<std::int64_t>(20000, n / 50));
    const std::int64_t transfers = std::max<std::int64_t>(3, std::min<std::int64_t>(10000, n / 100));
    const std::array<const char*, 4> statuses{"P", "H", "T", "L"};
    for (std::int64_t d = 0; d < receipts + transfers; ++d) {
        const bool receiving = d < receipts;
        const std::int64_t k = receiving ? d : d - receipts;
        const auto u = static_cast<std::uint64_t>(d);
        const std::string id = std::string(receiving ? "GRN" : "TRF") + "-" + Digits(k + 1, 8);
        head.Clear();
        head.Text("S_ID", id);
        head.Text("S_DOCUMENT", receiving ? "R" : "O");
        const std::size_t from = static_cast<std::size_t>(k) % 2; // documents of HQ and KL01
        head.Text("S_STORE_FROM", stores[from]);
        if (!receiving)
            head.Text("S_STORE_TO", stores[1 - from]);
        head.Text("S_REFNO", std::string(receiving ? "R" : "T") + Digits(k + 1, 6));
        if (receiving)
            head.Text("S_SUPPLIER", code("SP", Pick(u, 30, supplierCount)));
        head.Text("S_DATE", DateTimeText(today - std::chrono::days{Pick(u, 31, 45)}, k % 3 == 0 ? 0 : 15, 0));
        head.Text("S_PRINTLABEL", k % 3 == 1 ? "F" : "T");
        head.Text("S_STATUS", statuses[static_cast<std::size_t>(k) % statuses.size()]);
        head.Emit(sink, counts);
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
            if (item % 5 == 3) {
                const int units = std::min(3, static_cast<int>(qty));
                for (int unit = 1; unit <= units; ++unit) {
                    lineSn.Clear();
                    lineSn.Text("S_ID", id);
                    lineSn.Int("S_SEQNO", s);
                    lineSn.Text("S_PLULINKID", keys.linkId);
                    lineSn.Text("S_SN", serial(keys, 10 + static_cast<int>(k % 80) + unit));
                    lineSn.Emit(sink, counts);
                }
            }
        }
    }
    return counts;
}

} // namespace zelkon
