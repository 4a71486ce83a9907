#pragma once

#include "config/PrinterCatalogue.h"
#include "engine/LabelItem.h"
#include "formats/LabelFormat.h"

#include <string_view>

namespace zelkon {

// The barcode branches of one kind (EAN-8 or EAN-13): a scan code of digits only whose length lies
// in [minLength, maxLength] is written, its first `written` characters (0: all of them). A code
// that merely reads as a number ("+1234567", "95560010023.7") cannot be an EAN and goes on to
// Code 39.
struct EanPolicy {
    bool present = false;
    std::size_t minLength = 0;
    std::size_t maxLength = 0;
    std::size_t written = 0;
};

enum class DigitsTextLine {
    Never,
    AfterCode39,         // after the Code 39 line, always
    AfterCode39WhenFlag, // after the Code 39 line when the BARTEXT flag is on
    AfterEveryBarcode,   // after any barcode line, always
};

enum class CountForm { Plain, FourDigits };

// What one command dialect makes of the generic job form.
//
// `head` and `tail` are patterns of fixed bytes with these tokens:
//   {S} START_PRINT   {0}..{9} field i of START_PRINT split at `headDelimiter`
//   {Q} QUANTITY      {M} MID_PRINT   {E} END_PRINT   {B} BACKFEED
//   {T} STX and SENSOR_TYPE when it is not empty, nothing otherwise
//   {n} the label count in `countForm`   {t} the quantity as shown
//   {c} the column count: "2" when NO_COLUMN is "2", "1" otherwise
// A field line is template, opening, value, closing, line end.
struct DialectProfile {
    std::string_view head{};
    char headDelimiter = ' ';
    std::string_view opening{};
    std::string_view closing{};
    std::string_view lineEnd{};
    bool otherDescriptions = false; // other and short description after the second description
    std::array<LabelField, 2> trailingFields{};
    std::size_t trailingFieldCount = 0; // written after size
    EanPolicy ean8;
    EanPolicy ean13;
    std::string_view code39Opening{}; // around the code in the Code 39 line, in place of
    std::string_view code39Closing{}; // the opening and closing
    DigitsTextLine digitsText = DigitsTextLine::Never;
    bool secondColumn = true;
    bool scaleDiscount = false;
    CountForm countForm = CountForm::Plain;
    std::string_view tail{};
};

// The profile of a label dialect; nothing for ShelfTag.
const DialectProfile* ProfileOf(PrinterDialect dialect);

// The job text of one print action for `model`, amounts formatted with `amountPicture`.
// An empty job for the shelf-tag mode and for a code that is not in the catalogue.
LabelJob BuildLabelJob(const LabelItem& item, const LabelFormat& format, std::string_view model,
                       std::string_view amountPicture);

} // namespace zelkon
