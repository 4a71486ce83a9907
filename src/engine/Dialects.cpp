/*
 * Builds the raw text of one label job for each printer dialect. Each dialect is a constant
 * DialectProfile: its head and tail patterns, the text put around field values, its line end, its
 * EAN rules and a few switches. ProfileOf maps a dialect to its profile, and BuildLabelJob finds
 * the model's dialect and runs a JobWriter with that profile. JobWriter expands the head, writes
 * column 1 and, when allowed, column 2, then expands the tail. Each field line is the format's
 * template for that column, followed by the opening text, the value, the closing text and the line
 * end. Brace tokens in the head and tail bring in format values, the label count and fields of
 * startPrint.
 */
#include "engine/Dialects.h"

#include "common/Text.h"
#include "engine/TextHelpers.h"

#include <cstdio>

namespace zelkon {

namespace {

using F = LabelField;

constexpr std::string_view CRLF = "\r\n";

// EAN policies: {present, min length, max length, characters written (0: all)}.
constexpr EanPolicy kNoEan{};
// Takes 7 or 8 digits and writes only the first 7: "12345670" becomes "1234567".
constexpr EanPolicy kEan8First7{true, 7, 8, 7};
// Takes 12 or 13 digits and writes only the first 12.
constexpr EanPolicy kEan13First12{true, 12, 13, 12};
// Takes exactly 8 digits and writes all of them; the 13-digit policy below does the same for 13
// digits.
constexpr EanPolicy kEan8Exact{true, 8, 8, 0};
constexpr EanPolicy kEan13Exact{true, 13, 13, 0};

// Code 39 values are framed by "*", a digits line follows only a Code 39 barcode, and this is the
// only profile with the scale discount lines. The tail puts the quantity and count on one line and
// the end text on the next.
constexpr DialectProfile kSato{
    .head = "{S}\r\n",
    .lineEnd = CRLF,
    .ean8 = kEan8First7,
    .ean13 = kEan13First12,
    .code39Opening = "*",
    .code39Closing = "*",
    .digitsText = DigitsTextLine::AfterCode39,
    .scaleDiscount = true,
    .tail = "{Q}{n}\r\n{E}\r\n",
};

// EAN values are written with every digit, short or long. Plain values close with ")" and Code 39
// values with "*)", and a digits line follows any barcode.
constexpr DialectProfile kRing{
    .head = "{S}\r\n",
    .closing = ")",
    .lineEnd = CRLF,
    .ean8 = {true, 7, 8, 0},
    .ean13 = {true, 12, 13, 0},
    .code39Opening = "*",
    .code39Closing = "*)",
    .digitsText = DigitsTextLine::AfterEveryBarcode,
    .tail = "{Q}{n}{E}\r\n",
};

// The head is the first three fields of startPrint, split on the profile's headDelimiter, each on
// its own line instead of startPrint as a whole.
constexpr DialectProfile kArgoxR{
    .head = "{0}\r\n{1}\r\n{2}\r\n",
    .closing = "\"",
    .lineEnd = CRLF,
    .ean8 = kEan8First7,
    .ean13 = kEan13First12,
    .code39Closing = "\"",
    .tail = "{Q}{n}{E}\r\n",
};

// The count is padded to four digits, e.g. 5 becomes "0005", and EAN codes must have the exact
// length.
constexpr DialectProfile kTec{
    .head = "{S}\r\n",
    .closing = "|}",
    .lineEnd = CRLF,
    .ean8 = kEan8Exact,
    .ean13 = kEan13Exact,
    .code39Closing = "|}",
    .countForm = CountForm::FourDigits,
    .tail = "{Q}{n}{E}\r\n",
};

// Has no EAN-8 and prints only column 1, even for a two-column format. The tail adds midPrint and
// the column digit after the count.
constexpr DialectProfile kMonarch9800{
    .head = "{S}\r\n",
    .closing = "\"|",
    .lineEnd = CRLF,
    .otherDescriptions = true,
    .trailingFields = {F::Supplier, F::Quantity},
    .trailingFieldCount = 2,
    .ean8 = kNoEan,
    .ean13 = kEan13Exact,
    .code39Closing = "\"|",
    .digitsText = DigitsTextLine::AfterCode39WhenFlag,
    .secondColumn = false,
    .tail = "{Q}{n}{M}{c}{E}\r\n",
};

// The head is the first five startPrint fields. The tail puts the end text before the count.
constexpr DialectProfile kBixolon{
    .head = "{0}\r\n{1}\r\n{2}\r\n{3}\r\n{4}\r\n",
    .closing = "'",
    .lineEnd = CRLF,
    .trailingFields = {F::DocumentDate, F::Supplier},
    .trailingFieldCount = 2,
    .ean8 = kEan8Exact,
    .ean13 = kEan13Exact,
    .code39Closing = "'",
    .countForm = CountForm::FourDigits,
    .tail = "{Q}{E}{n}\r\n",
};

// A 0x02 byte comes before startPrint, and the tail's end text has no line end after it.
constexpr DialectProfile kArgoxOS{
    .head = "\x02{S}\r\n",
    .lineEnd = CRLF,
    .ean8 = kEan8First7,
    .ean13 = kEan13First12,
    .countForm = CountForm::FourDigits,
    .tail = "{Q}{n}\r\n{E}",
};

// {T} writes 0x02 and sensorType only when a sensor type is set. Then come a 0x02 byte, backfeed,
// another 0x02 byte and startPrint.
constexpr DialectProfile kMeto{
    .head = "{T}\x02{B}\x02{S}\r\n",
    .lineEnd = CRLF,
    .otherDescriptions = true,
    .trailingFields = {F::Supplier, F::Quantity},
    .trailingFieldCount = 2,
    .ean8 = kNoEan,
    .ean13 = kEan13First12,
    .digitsText = DigitsTextLine::AfterCode39WhenFlag,
    .countForm = CountForm::FourDigits,
    .tail = "{Q}{n}\r\n{E}",
};

// The nine settings {0} to {8} are comma-separated fields of startPrint; values are quoted, and
// the PRINT line takes the item's quantity text.
constexpr DialectProfile kTsc{
    .head = "SPEED {0}\n\r\n\rDENSITY {1}\n\r\n\rSET CUTTER {2}\n\r\n\rSET PEEL {3}\n\r\n\r"
            "DIRECTION {4}\n\r\n\rSIZE {5},{6}\n\r\n\rGAP {7},{8}\n\r\n\rOFFSET 0.00 \n\r\n\r"
            "REFERENCE 0,0 \n\r\n\rCLS\n\r\n\rCLS\n\r\n\r",
    .headDelimiter = ',',
    .opening = "\"",
    .closing = "\"",
    .lineEnd = "\r\n\n\r",
    .ean8 = kEan8First7,
    .ean13 = kEan13First12,
    .code39Opening = "\"",
    .code39Closing = "\"",
    .tail = "PRINT 1,{t}\n\r\n\r{E}",
};

// Field 0 of startPrint is not used; fields 2 and 3 share one line, joined by a comma.
constexpr DialectProfile kEasyCoder{
    .head = "N\n\r{1}\n\r{2},{3}\n\r{4}\n\r{5}\n\r",
    .headDelimiter = ',',
    .opening = "\"",
    .closing = "\"",
    .lineEnd = CRLF,
    .ean8 = kEan8First7,
    .ean13 = kEan13First12,
    .code39Opening = "\"",
    .code39Closing = "\"",
    .tail = "\n\rP{t}\n\r{E}",
};

// Holds references to the item, format and profile, which must outlive the writer.
class JobWriter {
  public:
    JobWriter(const LabelItem& item, const LabelFormat& format, const DialectProfile& profile, std::string_view picture)
        : item_(item), format_(format), p_(profile), amountText_(picture) {}

    // Build moves the job out, so it is meant to run once for each writer.
    LabelJob Build() {
        job_.reserve(2048);
        Expand(p_.head);
        Column(1);
        // The comparison is of text: "2" passes, while "1" and "" do not.
        if (p_.secondColumn && format_.columns > std::string_view("1"))
            Column(2);
        Expand(p_.tail);
        return std::move(job_);
    }

  private:
    // An empty opening or closing adds nothing, which the scale discount lines rely on.
    void Line(std::string_view tmpl, std::string_view opening, std::string_view value, std::string_view closing) {
        job_ += tmpl;
        job_ += opening;
        job_ += value;
        job_ += closing;
        job_ += p_.lineEnd;
    }

    // A text field: written when its flag is on and its template is not empty.
    void Text(int column, F field, std::string_view value) {
        const std::string& tmpl = format_.Template(column, field);
        if (format_.Flag(field) && !tmpl.empty())
            Line(tmpl, p_.opening, value, p_.closing);
    }

    void Column(int c) {
        Text(c, F::Company, item_.company);
        Text(c, F::PluText, item_.pluText);
        Text(c, F::BarcodeText, item_.barcodeText);
        Text(c, F::AluText, item_.aluText);
        Text(c, F::SerialNumber, item_.serialNumber);
        Text(c, F::Description, item_.description);
        Text(c, F::Description2, item_.description2);
        // Only profiles with otherDescriptions write these two fields.
        if (p_.otherDescriptions) {
            Text(c, F::OtherDescription, item_.otherDescription);
            Text(c, F::ShortDescription, item_.shortDescription);
        }
        Barcode(c);
        // Written like Text, but the value is the currency text of the unit price.
        if (format_.Flag(F::Price) && !format_.Template(c, F::Price).empty())
            Line(format_.Template(c, F::Price), p_.opening, CurrencyText(item_.unitPrice), p_.closing);
        Text(c, F::Department, item_.department);
        UnitOfMeasure(c);
        Text(c, F::Expiry, item_.expiryDate);
        Text(c, F::Category, item_.category);
        Text(c, F::Group, item_.group);
        Text(c, F::Brand, item_.brand);
        Text(c, F::Attribute, item_.attribute);
        Text(c, F::Size, item_.size);
        // The profile's extra fields in order, e.g. Supplier then Quantity for Monarch9800.
        for (std::size_t i = 0; i < p_.trailingFieldCount; ++i)
            Text(c, p_.trailingFields[i], Value(p_.trailingFields[i]));
        if (p_.scaleDiscount)
            ScaleDiscount(c);
    }

    // Only the three trailing field kinds have a value; any other gives empty text.
    std::string_view Value(F field) const {
        switch (field) {
        case F::DocumentDate:
            return item_.documentDate;
        case F::Supplier:
            return item_.supplier;
        case F::Quantity:
            return item_.quantityText;
        default:
            return {};
        }
    }

    bool Ean(int c, F field, const EanPolicy& policy) {
        const std::string& code = item_.scanCode;
        const std::string& tmpl = format_.Template(c, field);
        // Any failed check returns false, so Barcode moves on to the next kind. For example, "123"
        // under the exact EAN-13 policy fails.
        if (!policy.present || !format_.Flag(field) || tmpl.empty() || code.size() < policy.minLength ||
            code.size() > policy.maxLength || !IsAllDigits(code))
            return false;
        std::string_view written(code);
        if (policy.written != 0)
            written = written.substr(0, policy.written);
        Line(tmpl, p_.opening, written, p_.closing);
        return true;
    }

    void Barcode(int c) {
        const std::string& code = item_.scanCode;
        bool code39 = false;
        // Because of short-circuiting, EAN-13 is tried only when EAN-8 was not written, and Code
        // 39 only when neither was.
        bool written = Ean(c, F::Ean8, p_.ean8) || Ean(c, F::Ean13, p_.ean13);
        if (!written && format_.Flag(F::Code39) && !format_.Template(c, F::Code39).empty()) {
            // Code 39 takes the whole scan code, with any characters, between the profile's Code
            // 39 texts.
            Line(format_.Template(c, F::Code39), p_.code39Opening, code, p_.code39Closing);
            written = code39 = true;
        }
        bool digits = false;
        switch (p_.digitsText) {
        case DigitsTextLine::Never:
            break;
        case DigitsTextLine::AfterCode39:
            digits = code39;
            break;
        case DigitsTextLine::AfterCode39WhenFlag:
            digits = code39 && format_.Flag(F::BarText);
            break;
        case DigitsTextLine::AfterEveryBarcode:
            digits = written;
            break;
        }
        if (digits)
            Line(format_.Template(c, F::BarText), p_.opening, code, p_.closing);
    }

    void UnitOfMeasure(int c) {
        if (!item_.scaleMode) {
            Text(c, F::UnitOfMeasure, item_.unitOfMeasure);
            return;
        }
        const std::string& tmpl = format_.Template(c, F::UnitOfMeasure);
        if (!format_.Flag(F::UnitOfMeasure) || tmpl.empty())
            return;
        // With weight "1.250", unit " KG ", currency "$" and an amount text of "4.00", this gives
        // "1.250 KG  $ 4.00".
        std::string value = item_.weight;
        value += ' ';
        value += TrimView(item_.unitOfMeasure);
        value += "  ";
        value += CurrencyText(item_.weightUnitPrice);
        Line(tmpl, p_.opening, value, p_.closing);
    }

    // Four lines at the end of a column of a weighed label sold below its unit price.
    void ScaleDiscount(int c) {
        // Only weighed items whose net price is strictly below the unit price get these lines;
        // equal prices write nothing.
        if (!item_.scaleMode || !(item_.netPrice < item_.unitPrice))
            return;
        // Column 1 uses discount entry 0 and column 2 uses entry 1.
        const DiscountTemplates& t = format_.discount[static_cast<std::size_t>(c - 1)];
        // A unit price of 5.0000 and a net price of 4.5000 give the amount text of 0.5000. A
        // difference Currency cannot hold throws UserError.
        const std::string discount = amountText_(item_.unitPrice - item_.netPrice);
        Line(t.text, {}, {}, {});
        // The discount barcode is always framed by "*", whatever the profile's Code 39 texts are.
        Line(t.barcode, "*", discount, "*");
        Line(t.barcodeText, {}, format_.currency + " " + discount, {});
        Line(t.price, {}, CurrencyText(item_.netPrice), {});
    }

    // The currency symbol, one blank and the amount.
    std::string CurrencyText(Currency amount) const {
        std::string text = format_.currency;
        text += ' ';
        text += amountText_(amount);
        return text;
    }

    void Expand(std::string_view pattern) {
        while (!pattern.empty()) {
            const std::size_t brace = pattern.find('{');
            job_ += pattern.substr(0, brace); // fixed text up to the next token
            // A token is three bytes, "{", a letter and one byte that is skipped unchecked. A "{"
            // within the last two bytes ends the expansion there, and those bytes are not written.
            if (brace == std::string_view::npos || brace + 2 >= pattern.size())
                return;
            const char token = pattern[brace + 1];
            pattern.remove_prefix(brace + 3);
            switch (token) {
            case 'S':
                job_ += format_.startPrint;
                break;
            case 'Q':
                job_ += format_.quantity;
                break;
            case 'M':
                job_ += format_.midPrint;
                break;
            case 'E':
                job_ += format_.endPrint;
                break;
            case 'B':
                job_ += format_.backfeed;
                break;
            case 'T':
                if (!format_.sensorType.empty()) {
                    job_ += '\x02';
                    job_ += format_.sensorType;
                }
                break;
            case 'n':
                job_ += CountText();
                break;
            case 't':
                job_ += item_.quantityText;
                break;
            case 'c':
                // Only a columns value of exactly "2" writes '2'; anything else writes '1'.
                job_ += format_.columns == "2" ? '2' : '1';
                break;
            default:
                // A digit picks that field of startPrint by its position, split on headDelimiter;
                // other unknown letters write nothing.
                if (token >= '0' && token <= '9')
                    job_ += ExtractField(format_.startPrint, std::string_view(&p_.headDelimiter, 1), token - '0');
            }
        }
    }

    std::string CountText() const {
        const int count = LabelCount(item_.quantity, format_.columns);
        char digits[16];
        // The four-digit form gives "0007" for 7 and the plain form gives "7"; 16 bytes hold any
        // int.
        std::snprintf(digits, sizeof digits, p_.countForm == CountForm::FourDigits ? "%04d" : "%d", count);
        return digits;
    }

    const LabelItem& item_;
    const LabelFormat& format_;
    const DialectProfile& p_;
    AmountFormatter amountText_;
    LabelJob job_;
};

} // namespace

// ShelfTag and any value outside the listed cases have no profile.
const DialectProfile* ProfileOf(PrinterDialect dialect) {
    switch (dialect) {
    case PrinterDialect::Sato:
        return &kSato;
    case PrinterDialect::Ring:
        return &kRing;
    case PrinterDialect::ArgoxR:
        return &kArgoxR;
    case PrinterDialect::Tec:
        return &kTec;
    case PrinterDialect::Monarch9800:
        return &kMonarch9800;
    case PrinterDialect::Bixolon:
        return &kBixolon;
    case PrinterDialect::ArgoxOS:
        return &kArgoxOS;
    case PrinterDialect::Meto:
        return &kMeto;
    case PrinterDialect::Tsc:
        return &kTsc;
    case PrinterDialect::EasyCoder:
        return &kEasyCoder;
    case PrinterDialect::ShelfTag:
        return nullptr;
    }
    return nullptr;
}

LabelJob BuildLabelJob(const LabelItem& item, const LabelFormat& format, std::string_view model,
                       std::string_view amountPicture) {
    const auto dialect = DialectOfCode(model);
    const DialectProfile* profile = dialect ? ProfileOf(*dialect) : nullptr;
    // An unknown model or a ShelfTag model gives an empty job.
    if (!profile)
        return {};
    return JobWriter(item, format, *profile, amountPicture).Build();
}

} // namespace zelkon
