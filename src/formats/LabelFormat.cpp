#include "formats/LabelFormat.h"

#include "common/Text.h"
#include "config/PrinterCatalogue.h"

namespace zelkon {

namespace {

constexpr std::array<LabelFieldKeys, LabelFieldCount> kFieldKeys{{
    {"COMPANY", "1_COMPANY", "2_COMPANY"},
    {"PLUCODE_TEXT", "1_PLUCODE_TEXT", "2_PLUCODE_TEXT"},
    {"BARCODE_TEXT", "1_BARCODE_TEXT", "2_BARCODE_TEXT"},
    {"ALU_TEXT", "1_ALU_TEXT", "2_ALU_TEXT"},
    {"SN", "1_SN", "2_SN"},
    {"DESCRIPTION", "1_DESCRIPTION", "2_DESCRIPTION"},
    {"DESCRIPTION_2", "1_DESCRIPTION_2", "2_DESCRIPTION_2"},
    {"ODESCRIPTION", "1_ODESCRIPTION", "2_ODESCRIPTION"},
    {"SDESCRIPTION", "1_SDESCRIPTION", "2_SDESCRIPTION"},
    {"BAREAN8", "1_BAR_EAN8", "2_BAR_EAN8"},
    {"BAREAN13", "1_BAR_EAN13", "2_BAR_EAN13"},
    {"BARCODE39", "1_BAR_CODE39", "2_BAR_CODE39"},
    {"BARTEXT", "1_BARTEXT", "2_BARTEXT"},
    {"PRICE", "1_PRICE", "2_PRICE"},
    {"DEPARTMENT", "1_DEPARTMENT", "2_DEPARTMENT"},
    {"STOCK_PACK", "1_STOCK_PACK", "2_STOCK_PACK"},
    {"EXPIRE", "1_EXPIRE", "2_EXPIRE"},
    {"CATEGORY", "1_CATEGORY", "2_CATEGORY"},
    {"GROUP", "1_GROUP", "2_GROUP"},
    {"BRAND", "1_BRAND", "2_BRAND"},
    {"COLOR", "1_COLOR", "2_COLOR"},
    {"SIZE", "1_SIZE", "2_SIZE"},
    {"DOCUMENT_DATE", "1_DOCUMENT_DATE", "2_DOCUMENT_DATE"},
    {"SUPPLIER", "1_SUPPLIER", "2_SUPPLIER"},
    {"QTY", "1_QTY", "2_QTY"},
}};

// What a model's section holds beyond the base set.
struct KeySet {
    bool documentDateAndSupplier = false; // SLPT400
    bool metoFields = false;              // other and short description, supplier, quantity
    bool edgeSensorAndBackfeed = false;
    bool sensorType = false;
    bool midPrint = false;
};

bool IsExtraField(LabelField f) {
    switch (f) {
    case LabelField::OtherDescription:
    case LabelField::ShortDescription:
    case LabelField::DocumentDate:
    case LabelField::Supplier:
    case LabelField::Quantity:
        return true;
    default:
        return false;
    }
}

bool Carries(const KeySet& set, LabelField f) {
    if (!IsExtraField(f))
        return true;
    if (set.metoFields && f != LabelField::DocumentDate)
        return true;
    return set.documentDateAndSupplier && (f == LabelField::DocumentDate || f == LabelField::Supplier);
}

// Nothing for SHELF and unknown codes: the caller checks IsLabelModel first.
KeySet KeySetOf(std::string_view model) {
    KeySet set;
    if (model == "SLPT400") {
        set.documentDateAndSupplier = true;
        set.edgeSensorAndBackfeed = true;
    } else if (model == "MN4" || model == "MR4" || model == "MI4") {
        set.metoFields = true;
        set.edgeSensorAndBackfeed = true;
        set.sensorType = true;
    } else if (model == "MP9800") {
        set.metoFields = true;
        set.midPrint = true;
    } else if (model == "OS214" || model == "TTP243E" || model == "EASYPC4" || model == "EASYPD4" ||
               model == "BSA4T" || model == "SRP770") {
        set.edgeSensorAndBackfeed = true;
    }
    return set;
}

bool IsLabelModel(std::string_view model) {
    auto dialect = DialectOfCode(model);
    return dialect && *dialect != PrinterDialect::ShelfTag;
}

constexpr std::array<std::string_view, 4> kDiscountSuffixes{"T_DISCOUNT", "B39_DISCOUNT", "B39_BARTEXT", "T_PRICE"};

std::string* DiscountSlot(LabelFormat& format, std::size_t column, std::size_t which) {
    DiscountTemplates& d = format.discount[column];
    std::string* slots[] = {&d.text, &d.barcode, &d.barcodeText, &d.price};
    return slots[which];
}

// Reads one key after another, recording what it loaded.
class Reader {
public:
    Reader(const IniSnapshot& ini, std::string_view section, LoadedKeys* loaded)
        : ini_(ini), section_(section), loaded_(loaded) {}

    // The value as read, after `prefix`.
    std::string Text(std::string_view key, const std::string& prefix = {}) {
        std::string value = prefix + ini_.ReadString(section_, key, "");
        Record(key, value);
        return value;
    }
    bool Flag(std::string_view key) {
        bool on = ini_.ReadString(section_, key, "") == "Y";
        Record(key, on ? "Y" : "N");
        return on;
    }
    bool Bool(std::string_view key, bool defaultValue) {
        bool value = ini_.ReadBool(section_, key, defaultValue);
        Record(key, value ? "1" : "0");
        return value;
    }
    int StrictInteger(std::string_view key, std::string_view defaultValue) {
        int value = ini_.ReadStrictInteger(section_, key, defaultValue);
        Record(key, std::to_string(value));
        return value;
    }

private:
    void Record(std::string_view key, const std::string& value) {
        if (!loaded_)
            return;
        std::string name = section_ == "GENERAL" ? "GENERAL/" + std::string(key) : std::string(key);
        loaded_->emplace_back(std::move(name), value);
    }

    const IniSnapshot& ini_;
    std::string section_;
    LoadedKeys* loaded_;
};

} // namespace

const LabelFieldKeys& KeysOf(LabelField field) { return kFieldKeys[static_cast<std::size_t>(field)]; }

std::vector<std::string> LabelFormatKeys(std::string_view model) {
    std::vector<std::string> keys;
    if (!IsLabelModel(model))
        return keys;
    const KeySet set = KeySetOf(model);
    auto forEachField = [&](auto&& fn) {
        for (std::size_t i = 0; i < LabelFieldCount; ++i)
            if (Carries(set, static_cast<LabelField>(i)))
                fn(kFieldKeys[i]);
    };
    forEachField([&](const LabelFieldKeys& k) { keys.emplace_back(k.flag); });
    keys.emplace_back("START_PRINT");
    keys.emplace_back("QUANTITY");
    if (set.midPrint)
        keys.emplace_back("MID_PRINT");
    keys.emplace_back("END_PRINT");
    forEachField([&](const LabelFieldKeys& k) { keys.emplace_back(k.column1); });
    forEachField([&](const LabelFieldKeys& k) { keys.emplace_back(k.column2); });
    for (const char* column : {"1_", "2_"})
        for (std::string_view suffix : kDiscountSuffixes)
            keys.push_back(column + std::string(suffix));
    keys.emplace_back("NO_COLUMN");
    keys.emplace_back("WITH_SCALE");
    keys.emplace_back("CURRENCY");
    if (set.edgeSensorAndBackfeed)
        keys.emplace_back("EDGE_SENSOR");
    if (set.sensorType)
        keys.emplace_back("SENSOR_TYPE");
    if (set.edgeSensorAndBackfeed)
        keys.emplace_back("BACKFEED");
    keys.emplace_back("1ST_DESCRIPTION");
    return keys;
}

namespace {

void LoadFrom(const IniSnapshot& formatSet, std::string_view model, bool escapePrefix, LabelFormat& format,
              LoadedKeys* loaded) {
    format.flags.fill(false);

    if (IsLabelModel(model)) {
        const std::string prefix =
            escapePrefix && DialectOfCode(model) == PrinterDialect::Sato ? std::string(1, '\x1b') : "";
        Reader r(formatSet, model, loaded);
        for (const std::string& key : LabelFormatKeys(model)) {
            // Each key goes where it belongs; the list fixes the order.
            bool handled = false;
            for (std::size_t i = 0; i < LabelFieldCount && !handled; ++i) {
                const LabelFieldKeys& k = kFieldKeys[i];
                if (key == k.flag) {
                    format.flags[i] = r.Flag(key);
                    handled = true;
                } else if (key == k.column1 || key == k.column2) {
                    format.templates[key == k.column1 ? 0 : 1][i] = r.Text(key, prefix);
                    handled = true;
                }
            }
            for (std::size_t column = 0; column < 2 && !handled; ++column)
                for (std::size_t which = 0; which < kDiscountSuffixes.size() && !handled; ++which)
                    if (key == std::string(column == 0 ? "1_" : "2_") + std::string(kDiscountSuffixes[which])) {
                        *DiscountSlot(format, column, which) = r.Text(key, prefix);
                        handled = true;
                    }
            if (handled)
                continue;
            if (key == "START_PRINT")
                format.startPrint = r.Text(key, prefix);
            else if (key == "QUANTITY")
                format.quantity = r.Text(key, prefix);
            else if (key == "MID_PRINT")
                format.midPrint = r.Text(key);
            else if (key == "END_PRINT")
                format.endPrint = r.Text(key, prefix);
            else if (key == "NO_COLUMN")
                format.columns = r.Text(key);
            else if (key == "WITH_SCALE")
                format.withScale = r.Text(key);
            else if (key == "CURRENCY")
                format.currency = r.Text(key);
            else if (key == "EDGE_SENSOR")
                format.edgeSensor = r.Text(key);
            else if (key == "SENSOR_TYPE")
                format.sensorType = r.Text(key);
            else if (key == "BACKFEED")
                format.backfeed = r.Text(key);
            else if (key == "1ST_DESCRIPTION")
                format.firstDescriptionLength = r.StrictInteger(key, "40");
        }
    }

    Reader g(formatSet, "GENERAL", loaded);
    format.weightPrefix = g.Text("WEIGHT_PREFIX");
    format.weightLength = g.Text("WEIGHT_LENGTH");
    format.delayMsec = g.StrictInteger("DELAY_MSEC", "0");
    format.untickPrintLabel = g.Bool("UN_TICK_PRINT_LABEL", false);
    format.setLabelQtyZero = g.Bool("SET_LABEL_QTY_ZERO", false);
    format.typeOfDescription = g.Bool("TYPE_OF_DESCRIPTION", true);
    format.typeOfBarcode = g.Bool("TYPE_OF_BARCODE", true);
    format.typeOfPricing = g.Bool("TYPE_OF_PRICING", true);
    format.detailsChangeable = g.Bool("DETAILS_CHANGABLE", true);
}

} // namespace

void LoadLabelFormat(const IniFile& formatSet, std::string_view model, bool escapePrefix, LabelFormat& format,
                     LoadedKeys* loaded) {
    LoadFrom(formatSet.Load(), model, escapePrefix, format, loaded);
}

void CheckFmt(const IniFile& formatSet, std::string_view model, LabelFormat& format, LoadedKeys* loaded) {
    const IniSnapshot snapshot = formatSet.Load();
    LoadFrom(snapshot, model, snapshot.ReadBool(model, "USING_WINXP_2000", false), format, loaded);
}

} // namespace zelkon
