/*
 * A model's label format is loaded from one snapshot of a format set file. Every FormatKeys()
 * entry that the model's profile carries is mapped by MemberOf to a LabelFormat member, a pointer
 * to a bool, string or int. The matching Reader method then fills that member. After the model
 * section, the GENERAL section's settings are read for every model, including ones with no
 * profile. When a LoadedKeys list is passed, each value read is appended to it as it is read. The
 * two entry points differ only in where the Sato escape prefix decision comes from.
 */
#include "formats/LabelFormat.h"

#include "common/Text.h"
#include "config/PrinterCatalogue.h"

#include <algorithm>
#include <iterator>

namespace zelkon {

namespace {

// Reads one key after another, recording what it loaded.
class Reader {
  public:
    // ini_ is kept by reference, so the snapshot must outlive the Reader. A null loaded means
    // nothing is recorded.
    Reader(const IniSnapshot& ini, std::string_view section, LoadedKeys* loaded)
        : ini_(ini), section_(section), loaded_(loaded) {}

    // The value as read, after `prefix`.
    std::string Text(std::string_view key, const std::string& prefix = {}) {
        // A missing key reads as empty, so the result is just the prefix. A missing Sato template
        // loaded with the prefix becomes the single escape character, and that is also what gets
        // recorded.
        std::string value = prefix + ini_.ReadString(section_, key, "");
        Record(key, value);
        return value;
    }
    bool Flag(std::string_view key) {
        // Only an exact "Y" is on; "y", "Yes" and a missing key are all off. The record is
        // normalised to "Y" or "N".
        bool on = ini_.ReadString(section_, key, "") == "Y";
        Record(key, on ? "Y" : "N");
        return on;
    }
    bool Bool(std::string_view key, bool defaultValue) {
        // The record is "1" or "0", whatever spelling the file used.
        bool value = ini_.ReadBool(section_, key, defaultValue);
        Record(key, value ? "1" : "0");
        return value;
    }
    int StrictInteger(std::string_view key, std::string_view defaultValue) {
        // The record is the parsed number turned back into text, not the text as written in the
        // file.
        int value = ini_.ReadStrictInteger(section_, key, defaultValue);
        Record(key, std::to_string(value));
        return value;
    }

  private:
    void Record(std::string_view key, const std::string& value) {
        if (!loaded_)
            return;
        // GENERAL keys get a "GENERAL/" prefix so they cannot clash with model-section keys of the
        // same name. The comparison is exact, including case.
        std::string name = section_ == "GENERAL" ? "GENERAL/" + std::string(key) : std::string(key);
        loaded_->emplace_back(std::move(name), value);
    }

    const IniSnapshot& ini_;
    std::string section_;
    LoadedKeys* loaded_;
};

} // namespace

// For example, a Column2 key for Price (field 13) yields &templates[1][13]. The returned pointer
// points into format, so it is valid only as long as format is.
FormatMember MemberOf(LabelFormat& format, const FormatKey& key) {
    const auto field = static_cast<std::size_t>(key.field);
    switch (key.slot) {
    case FormatSlot::Flag:
        return &format.flags[field];
    case FormatSlot::Column1:
        return &format.templates[0][field];
    case FormatSlot::Column2:
        return &format.templates[1][field];
    case FormatSlot::Discount1:
    case FormatSlot::Discount2: {
        DiscountTemplates& d = format.discount[key.slot == FormatSlot::Discount1 ? 0 : 1];
        // The array order must follow DiscountPart (Text, Barcode, BarcodeText, Price), because
        // part indexes it directly.
        std::string* parts[] = {&d.text, &d.barcode, &d.barcodeText, &d.price};
        return parts[static_cast<std::size_t>(key.part)];
    }
    case FormatSlot::StartPrint:
        return &format.startPrint;
    case FormatSlot::Quantity:
        return &format.quantity;
    case FormatSlot::MidPrint:
        return &format.midPrint;
    case FormatSlot::EndPrint:
        return &format.endPrint;
    case FormatSlot::Columns:
        return &format.columns;
    case FormatSlot::WithScale:
        return &format.withScale;
    case FormatSlot::Currency:
        return &format.currency;
    case FormatSlot::EdgeSensor:
        return &format.edgeSensor;
    case FormatSlot::SensorType:
        return &format.sensorType;
    case FormatSlot::Backfeed:
        return &format.backfeed;
    case FormatSlot::FirstDescriptionLength:
        return &format.firstDescriptionLength;
    }
    // This is reached only for a slot value outside the enumerators.
    return &format.firstDescriptionLength; // not reached
}

// Only command strings count here: the four frame commands, both template columns and both
// discount blocks. Flags, currency, numbers and GENERAL values are ignored. A Sato template loaded
// with the escape prefix is never empty, even when the file has no value for it.
bool HasNoCommands(const LabelFormat& format) {
    const auto empty = [](const std::string& text) { return text.empty(); };
    const std::string* frame[] = {&format.startPrint, &format.quantity, &format.midPrint, &format.endPrint};
    return std::all_of(std::begin(frame), std::end(frame), [](const std::string* t) { return t->empty(); }) &&
           std::all_of(format.templates.begin(), format.templates.end(),
                       [&](const auto& column) { return std::all_of(column.begin(), column.end(), empty); }) &&
           std::all_of(format.discount.begin(), format.discount.end(), [](const DiscountTemplates& d) {
               return d.text.empty() && d.barcode.empty() && d.barcodeText.empty() && d.price.empty();
           });
}

// Names come in FormatKeys() order and cover only the model section. The result is empty for SHELF
// and for codes without a profile.
std::vector<std::string> LabelFormatKeys(std::string_view model) {
    std::vector<std::string> keys;
    if (const FormatProfile* profile = FormatProfileOf(model))
        for (const FormatKey& key : FormatKeys())
            if (Carries(*profile, key))
                keys.emplace_back(key.name);
    return keys;
}

// Blanks are trimmed from the model name for display only. %1 goes between the brackets and %2 is
// the path.
Message MissingSectionMessage(std::string_view model, const std::string& formatSetPath) {
    return Message(
        QT_TRANSLATE_NOOP("Messages",
                          "No label format: the format set has no section for this printer model.\r\n[%1]\r\n%2"),
        {std::string(TrimBlanks(model)), formatSetPath});
}

namespace {

// This lets std::visit take one lambda per pointer alternative. The deduction guide below lets
// Overloaded{...} work out its bases from the lambdas.
template <typename... Fns> struct Overloaded : Fns... { using Fns::operator()...; };
template <typename... Fns> Overloaded(Fns...) -> Overloaded<Fns...>;

void LoadFrom(const IniSnapshot& formatSet, std::string_view model, bool escapePrefix, LabelFormat& format,
              LoadedKeys* loaded) {
    // Flags are cleared first so that flags the profile does not carry read as off. Other members
    // are assigned only for carried keys.
    format.flags.fill(false);
    // A missing section does not stop the load. Every carried key still reads as empty or as its
    // default, and each one is still recorded.
    if (!formatSet.SectionExists(model))
        format.unusable = MissingSectionMessage(model, formatSet.Path());

    // With no profile (SHELF or an unknown code), no model keys are read and only GENERAL follows.
    if (const FormatProfile* profile = FormatProfileOf(model)) {
        // The prefix needs both the request and the Sato dialect, and it is added only to Template
        // keys. Text keys such as CURRENCY never get it.
        const std::string prefix =
            escapePrefix && DialectOfCode(model) == PrinterDialect::Sato ? std::string(1, '\x1b') : "";
        Reader r(formatSet, model, loaded);
        for (const FormatKey& key : FormatKeys()) {
            if (!Carries(*profile, key))
                continue;
            std::visit(Overloaded{
                           [&](bool* flag) { *flag = r.Flag(key.name); },
                           [&](std::string* text) {
                               *text = r.Text(key.name, key.kind == FormatKeyKind::Template ? prefix : "");
                           },
                           [&](int* number) { *number = r.StrictInteger(key.name, key.defaultValue); },
                       },
                       MemberOf(format, key));
        }
    }

    // GENERAL is read for every model. Missing DELAY_MSEC reads 0, the UN_TICK and
    // SET_LABEL_QTY_ZERO flags read false, and the other four read true.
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
    // Each call takes a fresh snapshot of the file.
    LoadFrom(formatSet.Load(), model, escapePrefix, format, loaded);
}

void CheckFmt(const IniFile& formatSet, std::string_view model, LabelFormat& format, LoadedKeys* loaded) {
    const IniSnapshot snapshot = formatSet.Load();
    // USING_WINXP_2000 comes from the model's own section in the same snapshot, so the prefix
    // decision and the keys come from one reading of the file. This read is not recorded in
    // loaded.
    LoadFrom(snapshot, model, snapshot.ReadBool(model, "USING_WINXP_2000", false), format, loaded);
}

} // namespace zelkon
