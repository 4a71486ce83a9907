#include "render/Preflight.h"

#include "common/CheckDigit.h"
#include "common/CodePage.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace zelkon {

namespace {

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// EAN data as a printer takes it: the digits without their check digit (the printer adds it), or
// with it (the printer checks it).
void CheckEan(std::string_view name, std::size_t digits, std::string_view data, std::vector<std::string>& out) {
    const std::string shown(data);
    if (!AllDigits(data) || (data.size() != digits - 1 && data.size() != digits)) {
        out.push_back(std::string(name) + " \"" + shown + "\" is not " + std::to_string(digits - 1) + " or " +
                      std::to_string(digits) + " digits: no scanner will read it");
        return;
    }
    if (data.size() == digits && EanCheckDigit(data.substr(0, digits - 1)) != data.back())
        out.push_back(std::string(name) + " \"" + shown + "\" has a wrong check digit (it should be " +
                      EanCheckDigit(data.substr(0, digits - 1)) + ")");
}

bool Code39Char(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
           std::string_view(" -.$/+%").find(c) != std::string_view::npos;
}

} // namespace

std::vector<std::string> PreflightCheck(const JobDrawing& drawing, const PreflightInput& input) {
    std::vector<std::string> out;
    // The scan code of the item: a 13-digit (or 8-digit) code whose check digit is wrong is
    // printed with the right one by printers that take 12 (7) digits, and so names another item.
    if (input.item && input.format) {
        const std::string& code = input.item->scanCode;
        if (AllDigits(code) && code.size() == 13 && input.format->Flag(LabelField::Ean13) &&
            EanCheckDigit(std::string_view(code).substr(0, 12)) != code.back())
            out.push_back("EAN-13 \"" + code + "\" has a wrong check digit (it should be " +
                          EanCheckDigit(std::string_view(code).substr(0, 12)) + ")");
        else if (AllDigits(code) && code.size() == 8 && input.format->Flag(LabelField::Ean8) &&
                 EanCheckDigit(std::string_view(code).substr(0, 7)) != code.back())
            out.push_back("EAN-8 \"" + code + "\" has a wrong check digit (it should be " +
                          EanCheckDigit(std::string_view(code).substr(0, 7)) + ")");
    }
    for (const LabelDrawing& label : drawing.labels) {
        if (label.askedWidth > 0) {
            const auto mm = [&drawing](int dots) { return std::to_string(std::lround(dots * 25.4 / drawing.dpi)); };
            out.push_back("the label is " + std::to_string(label.askedWidth) + " x " +
                          std::to_string(label.askedHeight) + " dots (" + mm(label.askedWidth) + " x " +
                          mm(label.askedHeight) + " mm), larger than a label can be: only " +
                          std::to_string(label.width) + " x " + std::to_string(label.height) + " dots are drawn");
        }
        for (const DrawOp& op : label.ops) {
            if (op.kind == DrawKind::Barcode) {
                switch (op.symbology) {
                case Symbology::Ean13:
                    CheckEan("EAN-13", 13, op.text, out);
                    break;
                case Symbology::Ean8:
                    CheckEan("EAN-8", 8, op.text, out);
                    break;
                case Symbology::Code39: {
                    std::string bad;
                    for (char c : op.text)
                        if (!Code39Char(c) && bad.find(c) == std::string::npos)
                            bad += c;
                    if (op.text.empty())
                        out.push_back("Code 39 barcode without data");
                    else if (!bad.empty())
                        out.push_back("Code 39 \"" + MessageToUtf8(op.text) +
                                      "\" holds characters Code 39 cannot carry: \"" + MessageToUtf8(bad) + "\"");
                    break;
                }
                default:
                    if (op.text.empty())
                        out.push_back(std::string(SymbologyName(op.symbology)) + " barcode without data");
                    break;
                }
            }
            if (label.sizeFromJob) {
                const DrawExtent e = ExtentOf(op);
                if (e.left < 0 || e.top < 0 || e.right > label.width || e.bottom > label.height) {
                    std::string what =
                        op.kind == DrawKind::Text ? "text \"" + MessageToUtf8(op.text) + "\""
                        : op.kind == DrawKind::Barcode
                            ? std::string(SymbologyName(op.symbology)) + " barcode \"" + MessageToUtf8(op.text) + "\""
                        : op.kind == DrawKind::Line ? std::string("a line")
                                                    : std::string("a box");
                    out.push_back(what + " at " + std::to_string(op.x) + "," + std::to_string(op.y) +
                                  " runs outside the label (" + std::to_string(label.width) + " x " +
                                  std::to_string(label.height) + " dots)");
                }
            }
        }
    }
    for (const auto& [name, text] : input.sourceTexts) {
        const std::string bytes = Utf8ToWindows1252(text);
        if (std::count(bytes.begin(), bytes.end(), '?') > std::count(text.begin(), text.end(), '?'))
            out.push_back(name + " \"" + text + "\" prints as \"" + Windows1252ToUtf8(bytes) +
                          "\": the printer's code page cannot hold some of its characters");
    }
    if (input.item && input.format) {
        const LabelFormat& f = *input.format;
        const bool secondOnLabel = f.Flag(LabelField::Description2) && !f.Template(1, LabelField::Description2).empty();
        if (!input.item->description2.empty() && !secondOnLabel && f.Flag(LabelField::Description))
            out.push_back("the description is cut after " + std::to_string(input.item->description.size()) +
                          " characters: \"" + MessageToUtf8(input.item->description2) + "\" is not on the label");
    }
    return out;
}

std::vector<std::string> PreflightCheckJob(std::string_view job, std::string_view model, const PreflightInput& input) {
    return PreflightCheck(ReadLabelJob(job, model), input);
}

std::vector<std::pair<std::string, std::string>> SourceTextsOf(const StockItem& item) {
    std::vector<std::pair<std::string, std::string>> texts{{"description", item.description},
                                                           {"short description", item.shortDescription},
                                                           {"other description", item.otherDescription},
                                                           {"department", item.department},
                                                           {"category", item.category},
                                                           {"group", item.group},
                                                           {"brand", item.brand}};
    if (item.color)
        texts.emplace_back("attribute", *item.color);
    if (item.size)
        texts.emplace_back("size", *item.size);
    if (item.stockPack)
        texts.emplace_back("UOM", *item.stockPack);
    return texts;
}

} // namespace zelkon
