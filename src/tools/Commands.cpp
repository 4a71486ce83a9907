/*
 * Provides the shared command-line helpers of the label tool and its keys, models, format and job
 * commands, plus helpers that copy the files shipped beside the program. Each command gets a
 * CommandContext, and the Take… helpers remove what they consume from ctx.args. A command must
 * take all its options first and then call RequireNoMoreArgs, which reports whatever is left as an
 * unknown option. Format either lists the stored keys of a model's section or stores --set pairs
 * through the format editor's load-and-save path. Job reads an item file, settles the printer
 * model, loads a PrintSession, and then writes the job bytes to the output or delivers them. A
 * wrong command line throws UsageError and a wrong installation throws UserError.
 */
#include "tools/Commands.h"

#include "common/Errors.h"
#include "common/Files.h"
#include "common/Messages.h"
#include "common/Text.h"
#include "config/PrinterCatalogue.h"
#include "config/SettingsFiles.h"
#include "engine/Delivery.h"
#include "engine/PrintAction.h"
#include "engine/PrintSession.h"
#include "formats/SettingsReference.h"
#ifdef ZELKON_LABEL_SEND
#include "engine/DeliveryDevices.h"
#endif
#include "common/CodePage.h"
#include "formats/EditorFormat.h"
#include "formats/LabelFormat.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <utility>

namespace zelkon::tool {

// Each byte outside printable ASCII, and the backslash itself, becomes four characters: the ESC
// byte 0x1B gives "\x1B" and a backslash gives "\x5C". Because the backslash is escaped too,
// ValueBytes can read the output back without ambiguity.
std::string Escaped(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        // Casting to unsigned char makes bytes from 128 up compare above 126 instead of as
        // negative numbers.
        const auto b = static_cast<unsigned char>(c);
        if (b < 32 || b > 126 || b == '\\') {
            // The buffer holds the four characters "\xNN" and the terminating NUL.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

// Only the first occurrence is taken, so a repeated option leaves its later copies in args. The
// value is taken as it stands, even when it starts with "--". An option given with an empty value
// looks the same as an absent one.
std::string TakeOption(std::vector<std::string>& args, const std::string& name) {
    auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end())
        return {};
    if (it + 1 == args.end())
        throw UsageError{"option " + name + " needs a value"};
    std::string value = *(it + 1);
    // The name and its value are both removed, so RequireNoMoreArgs does not report either of
    // them.
    args.erase(it, it + 2);
    return value;
}

// For "A:B" both sides are set, for "A:" only range.from, and for ":" neither side, though true is
// still returned.
bool TakeRange(std::vector<std::string>& args, const std::string& name, CodeRange& range) {
    const std::string text = TakeOption(args, name);
    if (text.empty())
        return false;
    const auto colon = text.find(':');
    if (colon == std::string::npos)
        throw UsageError{name + " needs FROM:TO"};
    if (colon > 0)
        range.from = text.substr(0, colon);
    if (colon + 1 < text.size())
        range.to = text.substr(colon + 1);
    return true;
}

// Only the first copy of the flag is removed; a repeated flag leaves one behind, which
// RequireNoMoreArgs then reports as unknown.
bool TakeFlag(std::vector<std::string>& args, const std::string& name) {
    auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end())
        return false;
    args.erase(it);
    return true;
}

void RequireNoMoreArgs(const std::vector<std::string>& args) {
    if (!args.empty())
        throw UsageError{"unknown option: " + args.front()};
}

std::string RequireLabelModel(const AppSettings& settings, const std::string& option) {
    // A code is accepted only when the catalogue knows it and its dialect is not the shelf tag
    // one.
    const auto isLabelPrinter = [](const std::string& code) {
        const PrinterModel* row = FindModelByCode(code);
        return row != nullptr && row->dialect != PrinterDialect::ShelfTag;
    };
    if (!option.empty()) {
        // The option is put in capitals before the lookup, so "cx200" is accepted and returned as
        // "CX200".
        const std::string model = ToUpperAscii(option);
        if (!isLabelPrinter(model))
            throw UsageError{option + " is not a label printer model"};
        return model;
    }
    const std::string& file = settings.CurrentFormatSet.Path();
    const std::string problem = "No printer model is selected in the format set " + file;
    // The missing file is tested before MODEL so that it gets its own reason rather than a bare
    // "no model".
    if (!PathExists(ResolvePath(file)))
        throw UserError(problem + ": the file does not exist");
    if (settings.CurrentModel.empty())
        throw UserError(problem);
    if (!isLabelPrinter(settings.CurrentModel))
        throw UserError(problem + ": MODEL " + settings.CurrentModel + " is not a label printer model");
    return settings.CurrentModel;
}

int Keys(CommandContext& ctx) {
    RequireNoMoreArgs(ctx.args);
    ctx.out << SettingsReferenceMarkdown() << std::flush;
    return 0;
}

int Models(CommandContext& ctx) {
    RequireNoMoreArgs(ctx.args);
    // Each catalogue row becomes one tab-separated line of nine fields, in catalogue order.
    for (const PrinterModel& m : PrinterModels()) {
        ctx.out << m.index << '\t' << m.code << '\t' << m.selectorName << '\t' << m.listName << '\t' << m.printTitle
                << '\t' << m.setupTitle << '\t' << m.editorClass << '\t' << m.editorTitle << '\t'
                << DialectName(m.dialect) << '\n';
    }
    return 0;
}

namespace {

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// A value typed on the command line as the label format's bytes: "\xNN" is the byte NN (the form
// `format` prints), the rest is UTF-8 text in the settings files' code page.
std::string ValueBytes(std::string_view typed) {
    // Plain characters collect in text and are converted at each escape, so the code-page
    // conversion never sees a raw byte. For example "A\x1BB" gives 'A', the byte 0x1B and then
    // 'B'.
    std::string bytes, text;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        // An escape needs both hex digits to be present, so a trailing "\x4" stays literal text.
        if (typed[i] == '\\' && i + 3 < typed.size() && typed[i + 1] == 'x' && IsHexDigit(typed[i + 2]) &&
            IsHexDigit(typed[i + 3])) {
            bytes += Utf8ToWindows1252(std::exchange(text, {}));
            bytes += static_cast<char>(std::stoi(std::string(typed.substr(i + 2, 2)), nullptr, 16));
            // This skips the 'x' and the two digits; the loop's ++i then moves past the last
            // digit.
            i += 3;
        } else {
            text += typed[i];
        }
    }
    return bytes + Utf8ToWindows1252(text);
}

// Stores KEY=VALUE pairs into the model's section as its format editor does: loaded, changed and
// saved in one write. Nothing is written when any pair is refused.
int SetFormat(const AppSettings& settings, const std::string& modelOption, const std::vector<std::string>& pairs) {
    // The model is resolved first, so a missing format set file or an unknown model throws before
    // anything is loaded or written.
    const std::string model = RequireLabelModel(settings, modelOption);
    // The format set is copied so that the settings can stay const while the section is saved.
    IniFile formatSet = settings.CurrentFormatSet;
    LoadedEditorFormat loaded = LoadEditorFormat(formatSet, model);
    bool lengthSet = false;
    for (const std::string& pair : pairs) {
        const auto equals = pair.find('=');
        if (equals == std::string::npos || equals == 0)
            throw UsageError{"--set needs KEY=VALUE, not " + pair};
        const std::string key = pair.substr(0, equals);
        // Pairs are applied in command-line order, so a key given twice keeps its last value.
        SetEditorFormatValue(loaded.values, model, key, ValueBytes(pair.substr(equals + 1)));
        // The key is compared trimmed and in capitals, so " 1st_description" also counts as
        // setting the first-description length.
        lengthSet = lengthSet || ToUpperAscii(TrimBlanks(key)) == KeyOf(FormatSlot::FirstDescriptionLength).name;
    }
    // The editor would show this and then store 40; a script is told and nothing is stored.
    if (loaded.lengthError && !lengthSet)
        throw UserError(*loaded.lengthError);
    // There is one save after all the pairs, so a pair that throws leaves the file untouched.
    SaveEditorFormat(formatSet, model, loaded.values);
    return 0;
}

} // namespace

int Format(CommandContext& ctx) {
    std::string model = TakeOption(ctx.args, "--model");
    std::vector<std::string> pairs;
    // Every --set is collected in order; TakeOption removes each one it takes, which ends the
    // loop.
    while (std::find(ctx.args.begin(), ctx.args.end(), "--set") != ctx.args.end())
        pairs.push_back(TakeOption(ctx.args, "--set"));
    RequireNoMoreArgs(ctx.args);
    AppSettings settings = LoadAppSettings(ctx.folder);
    // A file that cannot be read reads as empty, which would list every default as if stored.
    const std::string& file = settings.CurrentFormatSet.Path();
    int readError = 0;
    // Readability is tested only for an existing file; a missing one goes on and reads as
    // defaults. readError receives the errno value.
    if (PathExists(ResolvePath(file)) && !ReadFileBytes(ResolvePath(file), &readError))
        throw UserError(file + " cannot be read: " + std::strerror(readError));
    // With pairs, --model goes through RequireLabelModel's checks. Without pairs, an empty model
    // falls back to CurrentModel without any check.
    if (!pairs.empty())
        return SetFormat(settings, model, pairs);
    if (model.empty())
        model = settings.CurrentModel;
    LabelFormat format;
    LoadedKeys loaded;
    // CheckFmt fills loaded with the keys it read; each one is printed as KEY=value with the value
    // escaped.
    CheckFmt(settings.CurrentFormatSet, ToUpperAscii(model), format, &loaded);
    for (const auto& [key, value] : loaded)
        ctx.out << key << '=' << Escaped(value) << '\n';
    return 0;
}

} // namespace zelkon::tool

namespace zelkon::tool {

void StreamMessages::Write(const std::string& text) {
    std::string shown;
    // Only the CR of a CR LF pair is dropped, so "a\r\nb" prints as "a\nb" while a lone CR is
    // kept.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        shown += text[i];
    }
    // The flush puts each message out at once, in step with anything written to the other stream.
    out_ << shown << '\n' << std::flush;
}

namespace {

Currency AmountOption(const IniFile& file, const char* key) {
    // Both a missing key and an empty value read as "0"; any other text that ParseCurrency refuses
    // throws, naming the key.
    const std::string text = file.ReadString("LABEL", key, "0");
    auto amount = ParseCurrency(text.empty() ? "0" : text);
    if (!amount)
        throw UserError(std::string("'") + text + "' is not a valid amount for " + key);
    return *amount;
}

LabelItem ReadItemFile(const std::string& path) {
    if (!PathExists(ResolvePath(path)))
        throw UserError("Item file not found: " + path);
    const IniFile file(path);
    // Every key is read from section LABEL, and a missing text key becomes "".
    auto text = [&file](const char* key) { return file.ReadString("LABEL", key, ""); };
    LabelItem item;
    item.pluCode = text("pluCode");
    item.company = text("company");
    item.pluText = text("pluText");
    item.barcodeText = text("barcodeText");
    item.aluText = text("aluText");
    item.serialNumber = text("serialNumber");
    item.description = text("description");
    item.description2 = text("description2");
    item.otherDescription = text("otherDescription");
    item.shortDescription = text("shortDescription");
    item.scanCode = text("scanCode");
    item.unitPrice = AmountOption(file, "unitPrice");
    item.department = text("department");
    item.unitOfMeasure = text("unitOfMeasure");
    item.expiryDate = text("expiryDate");
    item.category = text("category");
    item.group = text("group");
    item.brand = text("brand");
    item.attribute = text("attribute");
    item.size = text("size");
    item.documentDate = text("documentDate");
    item.supplier = text("supplier");
    const std::string quantity = text("quantity");
    int value = 0;
    // An empty quantity gives 0 and quantityText "0"; a given one must be a whole number from 1 to
    // kMostLabels.
    if (quantity.empty())
        value = 0;
    else if (!TryToInt(quantity, value) || value < 1 || value > kMostLabels)
        throw UserError("'" + quantity + "' is not a valid quantity: a whole number from 1 to " +
                        std::to_string(kMostLabels) + " is needed");
    item.quantity = value;
    item.quantityText = std::to_string(value);
    const std::string scale = text("scaleMode");
    // Only "", "0" and "1" are accepted, and only "1" turns scale mode on.
    if (scale != "" && scale != "0" && scale != "1")
        throw UserError("'" + scale + "' is not a valid scaleMode: 1 or 0 is needed");
    item.scaleMode = scale == "1";
    item.weight = text("weight");
    item.weightUnitPrice = AmountOption(file, "weightUnitPrice");
    item.netPrice = AmountOption(file, "netPrice");
    return item;
}

} // namespace

int Job(CommandContext& ctx) {
    const std::string model = TakeOption(ctx.args, "--model");
    const std::string itemFile = TakeOption(ctx.args, "--item");
    const bool send = TakeFlag(ctx.args, "--send");
    RequireNoMoreArgs(ctx.args);
    if (itemFile.empty())
        throw UsageError{"job needs --item FILE"};
    // The item file is read before the settings, so its errors come first.
    LabelItem item = ReadItemFile(itemFile);

    AppSettings settings = LoadAppSettings(ctx.folder);
    // CurrentModel is replaced by the resolved model, so the session uses the --model choice.
    settings.CurrentModel = RequireLabelModel(settings, model);
    StreamMessages messages(ctx.err);
    PrintSession session(settings);
    if (send) // as the print screen does it: the port settings first, then the format
        session.LoadCommunication(messages);
    session.LoadFormat();
    session.LoadOptions();
    // Without --send no communication settings are loaded and each job is written to the output
    // stream.
    if (!send) {
        RunPrintAction(item, session.format, session.Options(),
                       [&ctx](const LabelJob& job) { ctx.out << job << std::flush; });
        return 0;
    }
#ifdef ZELKON_LABEL_SEND
    DeliveryDevices devices(settings.ProgramFolder);
    // The delivery is bound to the serial port, the print queue and the messages, which collect a
    // refusal for the check below.
    const JobDelivery deliver = session.Delivery({devices.Port(), devices.Queue(), messages});
    messages.TakeError(); // a port value that is not accepted is shown, and the job still goes
    RunPrintAction(item, session.format, session.Options(), deliver);
    devices.Port().Close();              // lets the job leave the port before the process ends
    return messages.TakeError() ? 1 : 0; // the print queue refused the job: its message is out
#else
    // A build without ZELKON_LABEL_SEND refuses --send only after the format and options have
    // loaded.
    throw UserError("This build of zelkon-label cannot send jobs.");
#endif
}

std::string ShippedFolder(const std::string& name) {
    // The executable's own folder comes first; the build folder is tried only when the program
    // runs from a build tree.
    const std::string own = ExecutableFolder() + "/" + name;
    if (IsFolder(own))
        return own;
#ifdef ZELKON_BUILD_SHIPPED_DIR
    const std::string built = std::string(ZELKON_BUILD_SHIPPED_DIR) + "/" + name;
    if (IsFolder(built))
        return built;
#endif
    return {};
}

// The extension is compared exactly, dot included. An existing target is never replaced. copy_file
// does not create folders, so folder/name must already exist; Init and Demo make their Language
// folder first.
void CopyShippedFiles(const std::string& folder, const std::string& name, const std::string& extension,
                      std::ostream* out) {
    const std::string from = ShippedFolder(name);
    if (from.empty())
        return;
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        if (entry.path().extension() != extension)
            continue;
        const std::string to = folder + "/" + name + "/" + entry.path().filename().string();
        if (PathExists(to)) {
            if (out)
                *out << "kept " << to << "\n";
            continue;
        }
        std::filesystem::copy_file(entry.path(), to);
        if (out)
            *out << "wrote " << to << "\n";
    }
}

// Both Init and Demo write this text through WithCrLf, and only where Report.ini is missing.
const char* const kNewReportIni =
    "; The names of the format sets (section BARCODE: REPORT_COUNT, DEFAULT_REPORT and one key\n"
    "; per set) and of the shelf tag report variants; the main screen keeps them.\n"
    "[BARCODE]\nREPORT_COUNT=0\nDEFAULT_REPORT=0\n";

} // namespace zelkon::tool
