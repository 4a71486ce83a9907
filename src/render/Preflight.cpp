/*
 * Collects warnings about a drawn label job before it is sent, and only reads the job.
 * PreflightMessages checks in a fixed order: first the item's scan code against the format's EAN
 * flags. Then, for each label, it checks a cut-down label size, the barcode data for each
 * symbology, elements outside a label whose size the job gave, and texts and barcodes that cover
 * one another. After that come the source texts that lose characters in the printer's code page,
 * and last a second description with no place on the label. Each warning is a Message: a
 * translatable pattern plus its values in %1, %2 order. PreflightCheck turns those into their
 * texts, and the *Job variants first read raw job bytes as the model's printer would.
 */
#include "render/Preflight.h"

#include "common/CheckDigit.h"
#include "common/CodePage.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace zelkon {

namespace {

bool AllDigits(std::string_view s) {
    // An empty string counts as not all digits, so empty data fails every check that uses this;
    // only ASCII '0' to '9' qualify.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// `right` is the computed check digit; the values are the name, the code exactly as given, and
// that one digit.
Message WrongCheckDigit(std::string_view name, const std::string& code, char right) {
    return Message(QT_TRANSLATE_NOOP("Messages", "%1 \"%2\" has a wrong check digit (it should be %3)"),
                   {std::string(name), code, std::string(1, right)});
}

// EAN data as a printer takes it: the digits without their check digit (the printer adds it), or
// with it (the printer checks it).
void CheckEan(std::string_view name, std::size_t digits, std::string_view data, std::vector<Message>& out) {
    const std::string shown(data);
    // For EAN-13 (digits 13), 12 or 13 digits pass, while 11 digits, a letter or empty data get
    // the length warning and stop here. The check digit test below therefore only ever sees clean
    // digits.
    if (!AllDigits(data) || (data.size() != digits - 1 && data.size() != digits)) {
        out.emplace_back(
            QT_TRANSLATE_NOOP("Messages", "%1 \"%2\" is not %3 or %4 digits: no scanner will read it"),
            std::vector<std::string>{std::string(name), shown, std::to_string(digits - 1), std::to_string(digits)});
        return;
    }
    // Only a full-length code carries its own check digit: the digit computed from the first
    // digits-1 is compared with the last character.
    if (data.size() == digits && EanCheckDigit(data.substr(0, digits - 1)) != data.back())
        out.push_back(WrongCheckDigit(name, shown, EanCheckDigit(data.substr(0, digits - 1))));
}

Message WithoutData(std::string_view symbology) {
    return Message(QT_TRANSLATE_NOOP("Messages", "%1 barcode without data"), {std::string(symbology)});
}

// Accepts digits, upper-case letters, space and - . $ / + %; a lower-case letter counts as a
// character Code 39 cannot carry.
bool Code39Char(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') ||
           std::string_view(" -.$/+%").find(c) != std::string_view::npos;
}

// Texts and barcodes that cover one another: a barcode over a text cannot be scanned and the text
// cannot be read. Lines and boxes are left out, which frame texts on purpose.
void CheckOverlaps(const LabelDrawing& label, std::vector<Message>& out) {
    // Only texts and barcodes with some text take part; an empty one draws nothing that could
    // cover another.
    const auto placed = [](const DrawOp& op) {
        return (op.kind == DrawKind::Text || op.kind == DrawKind::Barcode) && !op.text.empty();
    };
    // Each pair is visited once, because j starts after i, so two overlapping elements give one
    // message, not two.
    for (std::size_t i = 0; i < label.ops.size(); ++i) {
        if (!placed(label.ops[i]))
            continue;
        const DrawExtent a = ExtentOf(label.ops[i]);
        for (std::size_t j = i + 1; j < label.ops.size(); ++j) {
            if (!placed(label.ops[j]))
                continue;
            const DrawExtent b = ExtentOf(label.ops[j]);
            // Edges that only touch do not count: a spanning 0..100 and b spanning 100..200 give
            // b.left >= a.right (100 >= 100), so the pair is skipped.
            if (a.left >= b.right || b.left >= a.right || a.top >= b.bottom || b.top >= a.bottom)
                continue;
            // A text comes first, then a barcode.
            const bool swap = label.ops[i].kind == DrawKind::Barcode && label.ops[j].kind == DrawKind::Text;
            // Swapping only a barcode that comes before a text leaves three orders (text/text,
            // text/barcode, barcode/barcode), one per pattern below.
            const DrawOp& first = swap ? label.ops[j] : label.ops[i];
            const DrawOp& second = swap ? label.ops[i] : label.ops[j];
            std::vector<std::string> values;
            // Each element as the messages name it: its symbology (a barcode), its text, where it is.
            const auto add = [&values](const DrawOp& op) {
                if (op.kind == DrawKind::Barcode)
                    values.push_back(std::string(SymbologyName(op.symbology)));
                // A text adds 3 values and a barcode 4 (its symbology first), so text plus barcode
                // gives the 7 values that %1..%7 of its pattern expect.
                values.insert(values.end(), {MessageToUtf8(op.text), std::to_string(op.x), std::to_string(op.y)});
            };
            add(first);
            add(second);
            if (first.kind == DrawKind::Text && second.kind == DrawKind::Text)
                out.emplace_back(QT_TRANSLATE_NOOP("Messages", "text \"%1\" at %2,%3 overlaps text \"%4\" at %5,%6"),
                                 values);
            else if (first.kind == DrawKind::Text)
                out.emplace_back(
                    QT_TRANSLATE_NOOP("Messages", "text \"%1\" at %2,%3 overlaps %4 barcode \"%5\" at %6,%7"), values);
            else
                out.emplace_back(
                    QT_TRANSLATE_NOOP("Messages", "%1 barcode \"%2\" at %3,%4 overlaps %5 barcode \"%6\" at %7,%8"),
                    values);
        }
    }
}

} // namespace

// Warnings come out in a fixed order: scan code, then per label (size, barcode data, bounds,
// overlaps), then code page losses, then the cut description.
std::vector<Message> PreflightMessages(const JobDrawing& drawing, const PreflightInput& input) {
    std::vector<Message> out;
    // The scan code of the item: a 13-digit (or 8-digit) code whose check digit is wrong is
    // printed with the right one by printers that take 12 (7) digits, and so names another item.
    if (input.item && input.format) {
        const std::string& code = input.item->scanCode;
        // Only an all-digit code of exactly 13 or 8 digits is tested, and only when the format
        // prints that EAN kind. The else-if gives at most one warning.
        if (AllDigits(code) && code.size() == 13 && input.format->Flag(LabelField::Ean13) &&
            EanCheckDigit(std::string_view(code).substr(0, 12)) != code.back())
            out.push_back(WrongCheckDigit("EAN-13", code, EanCheckDigit(std::string_view(code).substr(0, 12))));
        else if (AllDigits(code) && code.size() == 8 && input.format->Flag(LabelField::Ean8) &&
                 EanCheckDigit(std::string_view(code).substr(0, 7)) != code.back())
            out.push_back(WrongCheckDigit("EAN-8", code, EanCheckDigit(std::string_view(code).substr(0, 7))));
    }
    for (const LabelDrawing& label : drawing.labels) {
        // A positive askedWidth marks a label whose requested size was cut down; width and height
        // then hold the part that is drawn.
        if (label.askedWidth > 0) {
            // Dots to whole millimetres: 800 dots at 203 dpi is 800 * 25.4 / 203 ≈ 100.1, shown as
            // "100".
            const auto mm = [&drawing](int dots) { return std::to_string(std::lround(dots * 25.4 / drawing.dpi)); };
            out.emplace_back(QT_TRANSLATE_NOOP("Messages", "the label is %1 x %2 dots (%3 x %4 mm), larger than a "
                                                           "label can be: only %5 x %6 dots are drawn"),
                             std::vector<std::string>{std::to_string(label.askedWidth),
                                                      std::to_string(label.askedHeight), mm(label.askedWidth),
                                                      mm(label.askedHeight), std::to_string(label.width),
                                                      std::to_string(label.height)});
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
                    // Each unsupported character is kept once, in order of first appearance:
                    // "ab-a" gives bad = "ab".
                    std::string bad;
                    for (char c : op.text)
                        if (!Code39Char(c) && bad.find(c) == std::string::npos)
                            bad += c;
                    // Empty data is reported as having no data, not as holding bad characters.
                    if (op.text.empty())
                        out.push_back(WithoutData("Code 39"));
                    else if (!bad.empty())
                        out.emplace_back(
                            QT_TRANSLATE_NOOP("Messages",
                                              "Code 39 \"%1\" holds characters Code 39 cannot carry: \"%2\""),
                            std::vector<std::string>{MessageToUtf8(op.text), MessageToUtf8(bad)});
                    break;
                }
                default:
                    // Other symbologies are only checked for having data at all.
                    if (op.text.empty())
                        out.push_back(WithoutData(SymbologyName(op.symbology)));
                    break;
                }
            }
            // Only a size given by the job gives edges to test; otherwise there are no given edges
            // to run past.
            if (label.sizeFromJob) {
                const DrawExtent e = ExtentOf(op);
                // Equal is inside: right == width still fits, while left or top below 0 runs out.
                if (e.left < 0 || e.top < 0 || e.right > label.width || e.bottom > label.height) {
                    // Where the element is and the label's size, after what the element is.
                    const std::vector<std::string> place{std::to_string(op.x), std::to_string(op.y),
                                                         std::to_string(label.width), std::to_string(label.height)};
                    // The place values go after the element's own values, so a text fills %1 and
                    // its place %2..%5.
                    const auto with = [&place](std::vector<std::string> values) {
                        values.insert(values.end(), place.begin(), place.end());
                        return values;
                    };
                    // Anything that is not a text, barcode or line is reported as a box.
                    if (op.kind == DrawKind::Text)
                        out.emplace_back(
                            QT_TRANSLATE_NOOP("Messages", "text \"%1\" at %2,%3 runs outside the label (%4 x %5 dots)"),
                            with({MessageToUtf8(op.text)}));
                    else if (op.kind == DrawKind::Barcode)
                        out.emplace_back(
                            QT_TRANSLATE_NOOP("Messages",
                                              "%1 barcode \"%2\" at %3,%4 runs outside the label (%5 x %6 dots)"),
                            with({std::string(SymbologyName(op.symbology)), MessageToUtf8(op.text)}));
                    else if (op.kind == DrawKind::Line)
                        out.emplace_back(
                            QT_TRANSLATE_NOOP("Messages", "a line at %1,%2 runs outside the label (%3 x %4 dots)"),
                            place);
                    else
                        out.emplace_back(
                            QT_TRANSLATE_NOOP("Messages", "a box at %1,%2 runs outside the label (%3 x %4 dots)"),
                            place);
                }
            }
        }
        // Overlaps are checked once per label, after every element of it has been checked on its
        // own.
        CheckOverlaps(label, out);
    }
    for (const auto& [name, text] : input.sourceTexts) {
        const std::string bytes = Utf8ToWindows1252(text);
        // Counting '?' before and after the conversion tells replaced characters from real
        // question marks. A text with one '?' of its own that converts to two gets a warning; one
        // that keeps its single '?' does not.
        if (std::count(bytes.begin(), bytes.end(), '?') > std::count(text.begin(), text.end(), '?'))
            out.emplace_back(QT_TRANSLATE_NOOP("Messages", "%1 \"%2\" prints as \"%3\": the printer's code page "
                                                           "cannot hold some of its characters"),
                             std::vector<std::string>{name, text, Windows1252ToUtf8(bytes)});
    }
    if (input.item && input.format) {
        const LabelFormat& f = *input.format;
        // The second description prints only when its flag is set and column 1 has a template for
        // it.
        const bool secondOnLabel = f.Flag(LabelField::Description2) && !f.Template(1, LabelField::Description2).empty();
        // Warns only when the item has a second description, it has no place on the label, and the
        // first description is printed. The number shown is the first description's length in
        // bytes.
        if (!input.item->description2.empty() && !secondOnLabel && f.Flag(LabelField::Description))
            out.emplace_back(
                QT_TRANSLATE_NOOP("Messages", "the description is cut after %1 characters: \"%2\" is not on the label"),
                std::vector<std::string>{std::to_string(input.item->description.size()),
                                         MessageToUtf8(input.item->description2)});
    }
    return out;
}

std::vector<std::string> PreflightCheck(const JobDrawing& drawing, const PreflightInput& input) {
    std::vector<std::string> texts;
    // Same warnings in the same order, each as its Text().
    for (const Message& warning : PreflightMessages(drawing, input))
        texts.push_back(warning.Text());
    return texts;
}

std::vector<Message> PreflightMessagesOfJob(std::string_view job, std::string_view model, const PreflightInput& input) {
    // The reader's own warnings stored in the drawing are not part of this result, because
    // PreflightMessages looks only at labels.
    return PreflightMessages(ReadLabelJob(job, model), input);
}

std::vector<std::string> PreflightCheckJob(std::string_view job, std::string_view model, const PreflightInput& input) {
    return PreflightCheck(ReadLabelJob(job, model), input);
}

std::vector<std::pair<std::string, std::string>> SourceTextsOf(const StockItem& item) {
    // The seven fixed fields are always listed, even when empty; the optional ones are listed only
    // when the item has them.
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
