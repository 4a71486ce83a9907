// Whole jobs per dialect. Expected bytes are written out by hand from the dialect rules:
// CR LF is "\r\n", LF CR "\n\r", STX "\x02", ESC "\x1b".
#include "engine/Dialects.h"

#include <gtest/gtest.h>

#include <functional>

namespace zelkon {
namespace {

using F = LabelField;

// A small format: START "S", QUANTITY "Q", END "E", one column, currency RM.
LabelFormat BaseFormat() {
    LabelFormat f;
    f.startPrint = "S";
    f.quantity = "Q";
    f.endPrint = "E";
    f.columns = "1";
    f.currency = "RM";
    return f;
}

// Switches a field on with templates "<tag>1" and "<tag>2" for the two columns.
void On(LabelFormat& f, F field, const std::string& tag) {
    // The flag alone is not enough: the flag_on_template_empty case expects no line when the
    // template is empty, so both the flag and the templates are set. Column 2's template only
    // shows up when columns is 2 or more.
    f.SetFlag(field, true);
    f.Template(1, field) = tag + "1";
    f.Template(2, field) = tag + "2";
}

// The count in each job's tail comes from quantity: the three-column case sets quantity 5 without
// touching quantityText and still expects a count of 5.
LabelItem BaseItem() {
    LabelItem item;
    item.pluCode = "1001";
    item.quantity = 1;
    item.quantityText = "1";
    return item;
}

// One end-to-end case. The model string goes straight to BuildLabelJob, setup edits the base
// format and item, and expected holds the exact job bytes.
struct JobCase {
    const char* name;
    const char* model;
    std::function<void(LabelFormat&, LabelItem&)> setup;
    std::string expected;
};

// gtest finds this by argument-dependent lookup when it prints a parameter, so failure messages
// show the case name instead of a dump of the struct and its std::function.
void PrintTo(const JobCase& c, std::ostream* os) { *os << c.name; }

// Every dialect suite below instantiates this one fixture; only the lists of cases differ.
class Jobs : public ::testing::TestWithParam<JobCase> {};

// Setup runs after the base values are built, so a lambda overrides them. The fourth argument is
// the money picture that turns 1234.5 into "1,234.50".
TEST_P(Jobs, ByteForByte) {
    LabelFormat f = BaseFormat();
    LabelItem item = BaseItem();
    GetParam().setup(f, item);
    EXPECT_EQ(BuildLabelJob(item, f, GetParam().model, "#,###,##0.00"), GetParam().expected);
}

// gtest builds test names from this, so the case names within one instantiation must be unique and
// use only letters, digits and underscores.
std::string Name(const ::testing::TestParamInfo<JobCase>& info) { return info.param.name; }

// ---------------------------------------------------------------------------------------------
INSTANTIATE_TEST_SUITE_P(
    Sato, Jobs,
    ::testing::Values(JobCase{"code39_then_digits_text_even_with_flag_off", "CX200",
                              [](LabelFormat& f, LabelItem& i) {
                                  // The BarText flag stays off, yet the expected output still has
                                  // a bare "ABC123" line after the starred Code 39 line.
                                  On(f, F::Code39, "B");
                                  i.scanCode = "ABC123";
                              },
                              "S\r\nB1*ABC123*\r\nABC123\r\nQ1\r\nE\r\n"},
                      JobCase{"ean8_accepts_8_digits_and_writes_7", "CX208",
                              [](LabelFormat& f, LabelItem& i) {
                                  // Code 39 is also on, but an eight-digit code takes EAN-8 first.
                                  // The written code drops the last digit, so "12345670" becomes
                                  // "1234567".
                                  On(f, F::Ean8, "E");
                                  On(f, F::Code39, "B");
                                  i.scanCode = "12345670";
                              },
                              "S\r\nE11234567\r\nQ1\r\nE\r\n"},
                      JobCase{"ean13_accepts_12_digits_and_writes_12", "CT400",
                              [](LabelFormat& f, LabelItem& i) {
                                  // Twelve digits are taken as EAN-13 and written as all twelve,
                                  // with nothing added.
                                  On(f, F::Ean13, "T");
                                  i.scanCode = "955600100234";
                              },
                              "S\r\nT1955600100234\r\nQ1\r\nE\r\n"},
                      JobCase{"ean8_with_empty_template_falls_to_ean13_then_code39", "CL408",
                              [](LabelFormat& f, LabelItem& i) {
                                  On(f, F::Ean8, "E");
                                  // Only column 1's EAN-8 template is cleared. EAN-13 does not
                                  // take eight digits, so the code lands in Code 39 followed by
                                  // the bare digits line.
                                  f.Template(1, F::Ean8).clear();
                                  On(f, F::Ean13, "T");
                                  On(f, F::Code39, "B");
                                  i.scanCode = "12345670";
                              },
                              "S\r\nB1*12345670*\r\n12345670\r\nQ1\r\nE\r\n"},
                      JobCase{"ten_digits_is_code39", "CX200",
                              [](LabelFormat& f, LabelItem& i) {
                                  On(f, F::Ean8, "E");
                                  On(f, F::Ean13, "T");
                                  On(f, F::Code39, "B");
                                  // With a BarText template set, the digits line gets its "X1"
                                  // prefix instead of standing bare as in the first case.
                                  On(f, F::BarText, "X");
                                  i.scanCode = "1234567890";
                              },
                              "S\r\nB1*1234567890*\r\nX11234567890\r\nQ1\r\nE\r\n"},
                      // Reads as a number and has an EAN length, but a point cannot be an EAN digit.
                      JobCase{"ean13_length_with_a_point_is_code39", "CX200",
                              [](LabelFormat& f, LabelItem& i) {
                                  On(f, F::Ean8, "E");
                                  On(f, F::Ean13, "T");
                                  On(f, F::Code39, "B");
                                  i.scanCode = "95560010023.7";
                              },
                              "S\r\nB1*95560010023.7*\r\n95560010023.7\r\nQ1\r\nE\r\n"},
                      JobCase{"escape_prefix_alone_still_writes_the_line", "CX200",
                              [](LabelFormat& f, LabelItem& i) {
                                  // ESC and "A" are split into two literals because "A" is a hex
                                  // digit and would otherwise be swallowed into the \x escape.
                                  f.startPrint = "\x1b"
                                                 "A";
                                  f.SetFlag(F::Company, true);
                                  // A template that is only the ESC prefix still counts as
                                  // non-empty, so the company line is written as ESC plus "Kedai".
                                  f.Template(1, F::Company) = "\x1b";
                                  f.quantity = "\x1bQ";
                                  f.endPrint = "\x1bZ";
                                  i.company = "Kedai";
                              },
                              "\x1b"
                              "A\r\n\x1bKedai\r\n\x1bQ1\r\n\x1bZ\r\n"},
                      JobCase{"flag_on_template_empty_writes_nothing", "CX200",
                              [](LabelFormat& f, LabelItem& i) {
                                  // The flag is on and the company is set, but there is no
                                  // template, so no line appears. The discount block further down
                                  // behaves differently: its lines are written even with empty
                                  // templates.
                                  f.SetFlag(F::Company, true);
                                  i.company = "Kedai";
                              },
                              "S\r\nQ1\r\nE\r\n"},
                      JobCase{"two_columns_quantity_7_counts_4", "CX200",
                              [](LabelFormat& f, LabelItem& i) {
                                  // Two columns halve the count, rounding up: 7 labels over 2
                                  // columns gives 4. Column 2 writes its own "C2" line.
                                  f.columns = "2";
                                  On(f, F::Company, "C");
                                  i.company = "K";
                                  i.quantity = 7;
                                  i.quantityText = "7";
                              },
                              "S\r\nC1K\r\nC2K\r\nQ4\r\nE\r\n"},
                      JobCase{"three_columns_writes_both_and_full_count", "CX200",
                              [](LabelFormat& f, LabelItem& i) {
                                  // Three columns still write only columns 1 and 2, and the count
                                  // stays at 5 instead of being divided.
                                  f.columns = "3";
                                  On(f, F::Company, "C");
                                  i.company = "K";
                                  i.quantity = 5;
                              },
                              "S\r\nC1K\r\nC2K\r\nQ5\r\nE\r\n"},
                      JobCase{"price_with_currency_and_picture", "CX200",
                              [](LabelFormat& f, LabelItem& i) {
                                  On(f, F::Price, "P");
                                  // The optional from ParseCurrency is dereferenced, so it must
                                  // hold a value for "1234.5". The expected "RM 1,234.50" shows
                                  // the currency, a space, then the picture applied.
                                  i.unitPrice = *ParseCurrency("1234.5");
                              },
                              "S\r\nP1RM 1,234.50\r\nQ1\r\nE\r\n"},
                      JobCase{"scale_unit_of_measure_and_discount_block", "CX200",
                              [](LabelFormat& f, LabelItem& i) {
                                  // In scale mode the unit line joins weight, unit and weight unit
                                  // price. The padded " KG " comes out as "KG" with one space
                                  // before it and two after, the same as the unpadded "KG" in the
                                  // TSC case.
                                  On(f, F::UnitOfMeasure, "U");
                                  // discount[0] holds column 1's four templates. With unitPrice 10
                                  // and netPrice 8.5, the lines are the first template alone, the
                                  // saving 1.50 starred, the saving with currency, then the net
                                  // price RM 8.50.
                                  f.discount[0] = {"TD", "BD", "BT", "TP"};
                                  i.scaleMode = true;
                                  i.weight = "0.450";
                                  i.unitOfMeasure = " KG ";
                                  i.weightUnitPrice = *ParseCurrency("5.4");
                                  i.unitPrice = *ParseCurrency("10");
                                  i.netPrice = *ParseCurrency("8.5");
                              },
                              "S\r\nU10.450 KG  RM 5.40\r\nTD\r\nBD*1.50*\r\nBTRM 1.50\r\nTPRM 8.50\r\nQ1\r\nE\r\n"},
                      JobCase{"no_discount_block_when_net_price_not_lower", "CX200",
                              [](LabelFormat& f, LabelItem& i) {
                                  // Equal unit and net prices give no saving, so no discount lines
                                  // are written at all.
                                  f.discount[0] = {"TD", "BD", "BT", "TP"};
                                  i.scaleMode = true;
                                  i.unitPrice = *ParseCurrency("10");
                                  i.netPrice = *ParseCurrency("10");
                              },
                              "S\r\nQ1\r\nE\r\n"},
                      JobCase{"no_discount_block_without_scale_mode", "CX200",
                              [](LabelFormat& f, LabelItem& i) {
                                  // Without scale mode, a lower net price still gives no discount
                                  // block. The unit line is just the unit as given, with its
                                  // spaces kept.
                                  f.discount[0] = {"TD", "BD", "BT", "TP"};
                                  i.unitPrice = *ParseCurrency("10");
                                  i.netPrice = *ParseCurrency("8.5");
                                  i.unitOfMeasure = " KG ";
                                  On(f, F::UnitOfMeasure, "U");
                              },
                              "S\r\nU1 KG \r\nQ1\r\nE\r\n"},
                      JobCase{"discount_block_per_column_with_empty_templates", "CX200",
                              [](LabelFormat& f, LabelItem& i) {
                                  f.columns = "2";
                                  // Only column 2 has discount templates, yet column 1's block is
                                  // still written with empty prefixes. 2 minus 1.75 gives "*0.25*"
                                  // and "RM 0.25", then "RM 1.75".
                                  f.discount[1] = {"td", "bd", "bt", "tp"};
                                  i.scaleMode = true;
                                  i.unitPrice = *ParseCurrency("2");
                                  i.netPrice = *ParseCurrency("1.75");
                              },
                              "S\r\n\r\n*0.25*\r\nRM 0.25\r\nRM 1.75\r\n"
                              "td\r\nbd*0.25*\r\nbtRM 0.25\r\ntpRM 1.75\r\nQ1\r\nE\r\n"},
                      JobCase{"field_order_of_a_column", "CX200",
                              [](LabelFormat& f, LabelItem& i) {
                                  // Each field's tag letter is 'a' plus the field's enum value, so
                                  // the letters in the expected output depend on the LabelField
                                  // numbering. A renumbered enum changes them.
                                  for (F field : {F::Company,
                                                  F::PluText,
                                                  F::BarcodeText,
                                                  F::AluText,
                                                  F::SerialNumber,
                                                  F::Description,
                                                  F::Description2,
                                                  F::OtherDescription,
                                                  F::ShortDescription,
                                                  F::Code39,
                                                  F::Price,
                                                  F::Department,
                                                  F::UnitOfMeasure,
                                                  F::Expiry,
                                                  F::Category,
                                                  F::Group,
                                                  F::Brand,
                                                  F::Attribute,
                                                  F::Size,
                                                  F::DocumentDate,
                                                  F::Supplier,
                                                  F::Quantity})
                                      On(f, field, std::string(1, static_cast<char>('a' + static_cast<int>(field))));
                                  // This is positional aggregate initialisation: the values map
                                  // onto LabelItem's members in declaration order, so adding or
                                  // moving a member shifts them. The one-character scan code "X"
                                  // fits no EAN length and comes out as Code 39.
                                  i = {"1",   "co", "pl", "bc", "al", "sn",
                                       "d1",  "d2", "od", "sd", "X",  *ParseCurrency("1"),
                                       "de",  "um", "ex", "ca", "gr", "br",
                                       "at",  "si", "dd", "su", 1,    "1",
                                       false, "",   {},   {}};
                              },
                              // other/short description, document date, supplier and quantity are not Sato's
                              "S\r\na1co\r\nb1pl\r\nc1bc\r\nd1al\r\ne1sn\r\nf1d1\r\ng1d2\r\nl1*X*\r\nX\r\nn1RM 1.00\r\n"
                              "o1de\r\np1um\r\nq1ex\r\nr1ca\r\ns1gr\r\nt1br\r\nu1at\r\nv1si\r\nQ1\r\nE\r\n"}),
    Name);

// ---------------------------------------------------------------------------------------------
INSTANTIATE_TEST_SUITE_P(Ring, Jobs,
                         ::testing::Values(JobCase{"ean8_writes_all_8_then_digits_text", "4012PL",
                                                   [](LabelFormat& f, LabelItem& i) {
                                                       // Ring writes all eight digits and closes each field
                                                       // line with ")". The tail "Q1E" puts QUANTITY, the
                                                       // count and END_PRINT on one line.
                                                       On(f, F::Ean8, "E");
                                                       i.scanCode = "12345670";
                                                   },
                                                   "S\r\nE112345670)\r\n12345670)\r\nQ1E\r\n"},
                                           JobCase{"ean13_of_12_writes_all_12", "4012PL",
                                                   [](LabelFormat& f, LabelItem& i) {
                                                       On(f, F::Ean13, "T");
                                                       // Twelve digits come out unchanged in both the
                                                       // barcode line and the "X1" digits line.
                                                       On(f, F::BarText, "X");
                                                       i.scanCode = "955600100234";
                                                   },
                                                   "S\r\nT1955600100234)\r\nX1955600100234)\r\nQ1E\r\n"},
                                           JobCase{"nine_digits_is_code39_with_star_paren", "4012PL",
                                                   [](LabelFormat& f, LabelItem& i) {
                                                       // Nine digits fit no EAN, so the code goes to Code
                                                       // 39. The Code 39 line keeps its stars before the
                                                       // ")" closer.
                                                       On(f, F::Ean8, "E");
                                                       On(f, F::Ean13, "T");
                                                       On(f, F::Code39, "B");
                                                       On(f, F::BarText, "X");
                                                       i.scanCode = "123456789";
                                                   },
                                                   "S\r\nB1*123456789*)\r\nX1123456789)\r\nQ1E\r\n"},
                                           JobCase{"no_barcode_no_digits_text", "4012PL",
                                                   [](LabelFormat& f, LabelItem& i) {
                                                       // A three-digit code with no barcode field enabled
                                                       // gets no digits line, even though BarText is on.
                                                       // The default unit price prints as RM 0.00, and 5
                                                       // labels over 2 columns gives Q3.
                                                       On(f, F::BarText, "X");
                                                       On(f, F::Price, "P");
                                                       i.scanCode = "123";
                                                       i.quantity = 5;
                                                       f.columns = "2";
                                                   },
                                                   "S\r\nP1RM 0.00)\r\nP2RM 0.00)\r\nQ3E\r\n"}),
                         Name);

// ---------------------------------------------------------------------------------------------
INSTANTIATE_TEST_SUITE_P(
    ArgoxR, Jobs,
    ::testing::Values(JobCase{"head_writes_first_three_blank_parts", "R400",
                              [](LabelFormat& f, LabelItem&) { f.startPrint = "n c0000 D11"; },
                              "n\r\nc0000\r\nD11\r\nQ1E\r\n"},
                      JobCase{"head_drops_a_fourth_part", "R0000",
                              [](LabelFormat& f, LabelItem&) { f.startPrint = "a b c d"; }, "a\r\nb\r\nc\r\nQ1E\r\n"},
                      JobCase{"head_with_one_part_gives_two_empty_lines", "XX000",
                              [](LabelFormat& f, LabelItem&) { f.startPrint = "a"; }, "a\r\n\r\n\r\nQ1E\r\n"},
                      JobCase{"head_with_two_blanks_in_a_row", "M9642",
                              [](LabelFormat& f, LabelItem&) { f.startPrint = "a  c"; }, "a\r\n\r\nc\r\nQ1E\r\n"},
                      JobCase{"code39_and_fields_close_with_quote", "M9642",
                              [](LabelFormat& f, LabelItem& i) {
                                  // START_PRINT is split on spaces into three head lines. The
                                  // cases above show a fourth part dropped, missing parts as empty
                                  // lines, and a double space as an empty middle line, across
                                  // several model strings.
                                  f.startPrint = "a b c";
                                  On(f, F::Description, "D");
                                  // Code 39 is written as the raw code with no stars, and no
                                  // digits line follows although BarText is on. Each field line
                                  // ends with a double quote.
                                  On(f, F::Code39, "B");
                                  On(f, F::BarText, "X");
                                  i.description = "Teh";
                                  i.scanCode = "ABC-123";
                              },
                              "a\r\nb\r\nc\r\nD1Teh\"\r\nB1ABC-123\"\r\nQ1E\r\n"},
                      JobCase{"ean8_of_7_writes_7", "R400",
                              [](LabelFormat& f, LabelItem& i) {
                                  // An empty START_PRINT still yields three empty head lines.
                                  // Seven digits are taken as EAN-8 and written as they are.
                                  f.startPrint = "";
                                  On(f, F::Ean8, "E");
                                  i.scanCode = "1234567";
                              },
                              "\r\n\r\n\r\nE11234567\"\r\nQ1E\r\n"}),
    Name);

// ---------------------------------------------------------------------------------------------
INSTANTIATE_TEST_SUITE_P(Tec, Jobs,
                         ::testing::Values(JobCase{"ean8_exactly_8_all_and_count_padded", "B472QP",
                                                   [](LabelFormat& f, LabelItem& i) {
                                                       // Tec closes field lines with "|}", writes all eight
                                                       // EAN-8 digits and pads the count to four digits: 12
                                                       // becomes "0012".
                                                       On(f, F::Ean8, "E");
                                                       i.scanCode = "12345670";
                                                       i.quantity = 12;
                                                   },
                                                   "S\r\nE112345670|}\r\nQ0012E\r\n"},
                                           JobCase{"seven_digits_not_ean8_falls_to_code39", "BSA4T",
                                                   [](LabelFormat& f, LabelItem& i) {
                                                       // Seven digits are not EAN-8 here, so the code goes
                                                       // to Code 39, written without stars.
                                                       On(f, F::Ean8, "E");
                                                       On(f, F::Code39, "B");
                                                       i.scanCode = "1234567";
                                                   },
                                                   "S\r\nB11234567|}\r\nQ0001E\r\n"},
                                           JobCase{"ean13_exactly_13_all", "B472QP",
                                                   [](LabelFormat& f, LabelItem& i) {
                                                       // Thirteen digits are written whole. 3 labels over 2
                                                       // columns gives a count of 2, printed as "0002".
                                                       On(f, F::Ean13, "T");
                                                       i.scanCode = "9556001002347";
                                                       f.columns = "2";
                                                       i.quantity = 3;
                                                   },
                                                   "S\r\nT19556001002347|}\r\nT29556001002347|}\r\nQ0002E\r\n"}),
                         Name);

// ---------------------------------------------------------------------------------------------
INSTANTIATE_TEST_SUITE_P(
    Monarch9800, Jobs,
    ::testing::Values(JobCase{"three_columns_one_column_of_fields_undivided_count", "MP9800",
                              [](LabelFormat& f, LabelItem& i) {
                                  // With three columns, only column 1's fields are written and the
                                  // count stays undivided at 5. The tail is QUANTITY, the count,
                                  // MID_PRINT, "1", then END_PRINT. Field lines end with a quote
                                  // and a bar.
                                  f.columns = "3";
                                  f.midPrint = "M";
                                  On(f, F::Company, "C");
                                  i.company = "K";
                                  i.quantity = 5;
                              },
                              "S\r\nC1K\"|\r\nQ5M1E\r\n"},
                      JobCase{"two_columns_halves_the_count_and_says_2", "MP9800",
                              [](LabelFormat& f, LabelItem& i) {
                                  // Two columns round 5 up to 3 and put "2" after MID_PRINT.
                                  // Column 2's fields are still not written.
                                  f.columns = "2";
                                  f.midPrint = "M";
                                  On(f, F::Company, "C");
                                  i.company = "K";
                                  i.quantity = 5;
                              },
                              "S\r\nC1K\"|\r\nQ3M2E\r\n"},
                      // No MID_PRINT below: the tail is QUANTITY, count, "1", END_PRINT.
                      JobCase{"ean13_only_even_with_bartext_flag", "MP9800",
                              [](LabelFormat& f, LabelItem& i) {
                                  // Thirteen digits are written whole, and no digits line follows
                                  // though BarText is on.
                                  On(f, F::Ean13, "T");
                                  On(f, F::BarText, "X");
                                  i.scanCode = "9556001002347";
                              },
                              "S\r\nT19556001002347\"|\r\nQ11E\r\n"},
                      JobCase{"twelve_digits_not_ean13_code39_with_digits_text", "MP9800",
                              [](LabelFormat& f, LabelItem& i) {
                                  On(f, F::Ean8, "E");
                                  On(f, F::Ean13, "T");
                                  On(f, F::Code39, "B");
                                  On(f, F::BarText, "X");
                                  // Column 1's BarText template is cleared, so the digits line
                                  // after the Code 39 line has no prefix. The eight-digit code
                                  // goes to Code 39 here even though EAN-8 is on.
                                  f.Template(1, F::BarText).clear();
                                  i.scanCode = "12345670";
                              },
                              "S\r\nB112345670\"|\r\n12345670\"|\r\nQ11E\r\n"},
                      JobCase{"extra_fields_in_their_places", "MP9800",
                              [](LabelFormat& f, LabelItem& i) {
                                  // Tag letters again come from the enum values. documentDate is
                                  // set below but no line carries it; the others appear in this
                                  // order: Description2, OtherDescription, ShortDescription, Size,
                                  // Supplier, Quantity.
                                  for (F field : {F::Description2, F::OtherDescription, F::ShortDescription, F::Size,
                                                  F::Supplier, F::Quantity, F::DocumentDate})
                                      On(f, field, std::string(1, static_cast<char>('a' + static_cast<int>(field))));
                                  i.description2 = "d2";
                                  i.otherDescription = "od";
                                  i.shortDescription = "sd";
                                  i.size = "XL";
                                  i.supplier = "Sup";
                                  i.documentDate = "01/02/2026";
                                  i.quantity = 12;
                                  i.quantityText = "12";
                              },
                              "S\r\ng1d2\"|\r\nh1od\"|\r\ni1sd\"|\r\nv1XL\"|\r\nx1Sup\"|\r\ny112\"|\r\nQ121E\r\n"}),
    Name);

// ---------------------------------------------------------------------------------------------
INSTANTIATE_TEST_SUITE_P(
    Bixolon, Jobs,
    ::testing::Values(JobCase{"head_five_parts_count_after_end", "SLPT400",
                              [](LabelFormat& f, LabelItem& i) {
                                  // Bixolon splits START_PRINT on spaces into five head lines. The
                                  // tail is QUANTITY, then END_PRINT, then the count padded to
                                  // four digits.
                                  f.startPrint = "SM20,10 SW800 SL400,24 SOT SD20";
                                  i.quantity = 3;
                              },
                              "SM20,10\r\nSW800\r\nSL400,24\r\nSOT\r\nSD20\r\nQE0003\r\n"},
                      JobCase{"head_with_fewer_parts_writes_empty_lines", "SRP770",
                              [](LabelFormat& f, LabelItem&) { f.startPrint = "A B"; },
                              "A\r\nB\r\n\r\n\r\n\r\nQE0001\r\n"},
                      JobCase{"document_date_and_supplier_after_size", "SLPT400",
                              [](LabelFormat& f, LabelItem& i) {
                                  // Five empty head lines come first. Field lines end with an
                                  // apostrophe, and the eight-digit EAN-8 line, written whole,
                                  // comes before Size, DocumentDate and Supplier.
                                  f.startPrint = "";
                                  On(f, F::Size, "Z");
                                  On(f, F::DocumentDate, "D");
                                  On(f, F::Supplier, "U");
                                  On(f, F::Ean8, "E");
                                  i.size = "M";
                                  i.documentDate = "11/12/2026";
                                  i.supplier = "Syarikat";
                                  i.scanCode = "12345670";
                              },
                              "\r\n\r\n\r\n\r\n\r\nE112345670'\r\nZ1M'\r\nD111/12/2026'\r\nU1Syarikat'\r\nQE0001\r\n"},
                      // Eight characters that read as a number, but a sign is no EAN digit; no Code 39: no barcode.
                      JobCase{"ean8_length_with_a_sign_is_no_ean", "SLPT400",
                              [](LabelFormat& f, LabelItem& i) {
                                  f.startPrint = "";
                                  On(f, F::Ean8, "E");
                                  On(f, F::Ean13, "T");
                                  i.scanCode = "+1234567";
                              },
                              "\r\n\r\n\r\n\r\n\r\nQE0001\r\n"}),
    Name);

// ---------------------------------------------------------------------------------------------
INSTANTIATE_TEST_SUITE_P(
    ArgoxOS, Jobs,
    ::testing::Values(JobCase{"stx_head_and_no_final_line_end", "OS214",
                              [](LabelFormat& f, LabelItem& i) {
                                  // ArgoxOS puts STX before START_PRINT and writes END_PRINT with
                                  // no line end. A thirteen-digit EAN-13 is written as its first
                                  // twelve digits, and 2 labels give "Q0002".
                                  On(f, F::Ean13, "T");
                                  i.scanCode = "9556001002347";
                                  i.quantity = 2;
                              },
                              "\x02S\r\nT1955600100234\r\nQ0002\r\nE"},
                      JobCase{"code39_whole_code_no_digits_text", "OS214",
                              [](LabelFormat& f, LabelItem& i) {
                                  // Code 39 goes out as the whole code, space included, with no
                                  // stars and no digits line though BarText is on. 4 labels over 2
                                  // columns give "Q0002".
                                  On(f, F::Code39, "B");
                                  On(f, F::BarText, "X");
                                  f.columns = "2";
                                  i.scanCode = "AB 1";
                                  i.quantity = 4;
                              },
                              "\x02S\r\nB1AB 1\r\nB2AB 1\r\nQ0002\r\nE"},
                      // Twelve characters that read as a number with an exponent: Code 39, not EAN-13.
                      JobCase{"ean13_length_with_an_exponent_is_code39", "OS214",
                              [](LabelFormat& f, LabelItem& i) {
                                  On(f, F::Ean13, "T");
                                  On(f, F::Code39, "B");
                                  i.scanCode = "9556001E0234";
                              },
                              "\x02S\r\nB19556001E0234\r\nQ0001\r\nE"}),
    Name);

// ---------------------------------------------------------------------------------------------
INSTANTIATE_TEST_SUITE_P(
    Meto, Jobs,
    ::testing::Values(JobCase{"head_without_sensor_type", "MN4", [](LabelFormat& f, LabelItem&) { f.backfeed = "b"; },
                              "\x02"
                              "b\x02S\r\nQ0001\r\nE"},
                      JobCase{"head_with_sensor_type", "MR4",
                              [](LabelFormat& f, LabelItem&) {
                                  // The head is STX plus SENSOR_TYPE, then STX plus BACKFEED, then
                                  // STX plus START_PRINT. SENSOR_TYPE and its STX appear only when
                                  // it is set, while an empty backfeed still keeps its STX. The
                                  // count is padded to four digits.
                                  f.sensorType = "e";
                                  f.backfeed = "b";
                              },
                              "\x02"
                              "e\x02"
                              "b\x02S\r\nQ0001\r\nE"},
                      JobCase{"empty_backfeed_still_written", "MI4", [](LabelFormat&, LabelItem&) {},
                              "\x02\x02S\r\nQ0001\r\nE"},
                      JobCase{"eight_digits_with_ean8_and_no_code39_gives_no_barcode", "MN4",
                              [](LabelFormat& f, LabelItem& i) {
                                  // Eight digits with EAN-8 and EAN-13 on but Code 39 off give no
                                  // barcode line and no digits line.
                                  On(f, F::Ean8, "E");
                                  On(f, F::Ean13, "T");
                                  i.scanCode = "12345670";
                              },
                              "\x02\x02S\r\nQ0001\r\nE"},
                      JobCase{"code39_digits_text_with_flag_and_empty_template", "MN4",
                              [](LabelFormat& f, LabelItem& i) {
                                  // The BarText flag is on with no template, which gives a bare
                                  // "ABC" digits line after the raw, unstarred Code 39 line.
                                  On(f, F::Code39, "B");
                                  f.SetFlag(F::BarText, true);
                                  i.scanCode = "ABC";
                              },
                              "\x02\x02S\r\nB1ABC\r\nABC\r\nQ0001\r\nE"},
                      JobCase{"code39_without_bartext_flag", "MN4",
                              [](LabelFormat& f, LabelItem& i) {
                                  // Here the BarText template is set but the flag is off, so no
                                  // digits line appears; compare the previous case.
                                  On(f, F::Code39, "B");
                                  f.Template(1, F::BarText) = "X1";
                                  i.scanCode = "ABC";
                              },
                              "\x02\x02S\r\nB1ABC\r\nQ0001\r\nE"},
                      JobCase{"quantity_field_and_padded_tail", "MN4",
                              [](LabelFormat& f, LabelItem& i) {
                                  // Quantity is switched on before Supplier, yet the supplier line
                                  // comes first. Output follows the dialect's own field order, not
                                  // the setup order.
                                  On(f, F::Quantity, "N");
                                  On(f, F::Supplier, "U");
                                  i.supplier = "Sup";
                                  i.quantity = 12;
                                  i.quantityText = "12";
                              },
                              "\x02\x02S\r\nU1Sup\r\nN112\r\nQ0012\r\nE"},
                      JobCase{"second_column_with_extra_fields", "MI4",
                              [](LabelFormat& f, LabelItem& i) {
                                  // Column 1's fields are written in full, then column 2's, and
                                  // each EAN-13 is cut to twelve digits. The non-ASCII byte in the
                                  // description passes through unchanged, and 3 labels over 2
                                  // columns give "Q0002".
                                  f.columns = "2";
                                  On(f, F::OtherDescription, "O");
                                  On(f, F::Ean13, "T");
                                  i.otherDescription = "Caf\xe9";
                                  i.scanCode = "9556001002347";
                                  i.quantity = 3;
                              },
                              "\x02\x02S\r\nO1Caf\xe9\r\nT1955600100234\r\nO2Caf\xe9\r\nT2955600100234\r\nQ0002\r\nE"}),
    Name);

// ---------------------------------------------------------------------------------------------
const std::string kTscHead = "SPEED 4\n\r\n\rDENSITY 8\n\r\n\rSET CUTTER OFF\n\r\n\rSET PEEL OFF\n\r\n\r"
                             "DIRECTION 1\n\r\n\rSIZE 40 mm,30 mm\n\r\n\rGAP 2 mm,0 mm\n\r\n\r"
                             "OFFSET 0.00 \n\r\n\rREFERENCE 0,0 \n\r\n\rCLS\n\r\n\rCLS\n\r\n\r";

// START_PRINT's nine comma parts fill SPEED, DENSITY, SET CUTTER, SET PEEL and DIRECTION, plus two
// parts each for SIZE and GAP. OFFSET, REFERENCE and the two CLS lines are fixed. Head lines end
// "\n\r\n\r" and field lines end "\r\n\n\r".
INSTANTIATE_TEST_SUITE_P(
    Tsc, Jobs,
    ::testing::Values(
        JobCase{"head_from_nine_comma_parts", "TTP243E",
                [](LabelFormat& f, LabelItem&) { f.startPrint = "4,8,OFF,OFF,1,40 mm,30 mm,2 mm,0 mm"; },
                kTscHead + "PRINT 1,1\n\r\n\rE"},
        JobCase{"empty_start_leaves_keywords_alone", "TTP243E",
                [](LabelFormat& f, LabelItem&) {
                    // With an empty START_PRINT, the keywords keep their trailing spaces and SIZE
                    // and GAP keep their commas. An empty END_PRINT leaves nothing after the PRINT
                    // line.
                    f.startPrint = "";
                    f.endPrint = "";
                },
                "SPEED \n\r\n\rDENSITY \n\r\n\rSET CUTTER \n\r\n\rSET PEEL \n\r\n\rDIRECTION \n\r\n\r"
                "SIZE ,\n\r\n\rGAP ,\n\r\n\rOFFSET 0.00 \n\r\n\rREFERENCE 0,0 \n\r\n\rCLS\n\r\n\rCLS\n\r\n\r"
                "PRINT 1,1\n\r\n\r"},
        JobCase{"two_columns_quoted_fields_and_undivided_quantity", "TTP243E",
                [](LabelFormat& f, LabelItem& i) {
                    // Fields are wrapped in double quotes and EAN-8 drops its last digit. PRINT
                    // gets the full quantity 5 even with two columns.
                    f.startPrint = "4,8,OFF,OFF,1,40 mm,30 mm,2 mm,0 mm";
                    f.columns = "2";
                    On(f, F::Price, "P");
                    On(f, F::Ean8, "E");
                    i.unitPrice = *ParseCurrency("3.5");
                    i.scanCode = "12345670";
                    i.quantity = 5;
                    i.quantityText = "5";
                },
                kTscHead + "E1\"1234567\"\r\n\n\rP1\"RM 3.50\"\r\n\n\rE2\"1234567\"\r\n\n\rP2\"RM 3.50\"\r\n\n\r"
                           "PRINT 1,5\n\r\n\rE"},
        JobCase{"scale_unit_of_measure_inside_quotes", "TTP243E",
                [](LabelFormat& f, LabelItem& i) {
                    f.startPrint = "4,8,OFF,OFF,1,40 mm,30 mm,2 mm,0 mm";
                    // In scale mode the weight, unit and price sit inside one pair of quotes. The
                    // unstarred Code 39 line comes before the unit line.
                    On(f, F::UnitOfMeasure, "U");
                    On(f, F::Code39, "B");
                    i.scaleMode = true;
                    i.weight = "1.250";
                    i.unitOfMeasure = "KG";
                    i.weightUnitPrice = *ParseCurrency("12");
                    i.scanCode = "2100123";
                },
                kTscHead + "B1\"2100123\"\r\n\n\rU1\"1.250 KG  RM 12.00\"\r\n\n\rPRINT 1,1\n\r\n\rE"}),
    Name);

// ---------------------------------------------------------------------------------------------
INSTANTIATE_TEST_SUITE_P(
    EasyCoder, Jobs,
    ::testing::Values(JobCase{"head_skips_part_0", "EASYPC4",
                              [](LabelFormat& f, LabelItem& i) {
                                  // EasyCoder writes "N" first and skips part 0. Parts 1 to 5 go
                                  // on four lines, with parts 2 and 3 joined by a comma. The tail
                                  // is an empty line, "P" plus the count, then END_PRINT with no
                                  // line end.
                                  f.startPrint = "A,q812,Q304,24,S3,D10";
                                  i.quantity = 3;
                                  i.quantityText = "3";
                              },
                              "N\n\rq812\n\rQ304,24\n\rS3\n\rD10\n\r\n\rP3\n\rE"},
                      JobCase{"quoted_fields_and_barcodes", "EASYPD4",
                              [](LabelFormat& f, LabelItem& i) {
                                  // An empty START_PRINT gives an empty line, a lone comma and two
                                  // more empty lines. Fields are quoted, EAN-13 writes twelve
                                  // digits, and the count 4 is not divided by the two columns.
                                  f.startPrint = "";
                                  f.columns = "2";
                                  On(f, F::Company, "C");
                                  On(f, F::Ean13, "T");
                                  i.company = "K";
                                  i.scanCode = "9556001002347";
                                  i.quantity = 4;
                                  i.quantityText = "4";
                              },
                              "N\n\r\n\r,\n\r\n\r\n\rC1\"K\"\r\nT1\"955600100234\"\r\nC2\"K\"\r\nT2\"955600100234\"\r\n"
                              "\n\rP4\n\rE"}),
    Name);

// Three model strings are checked: a shelf-tag model, an unknown one and an empty one. Each gives
// an empty job, even with a field enabled.
TEST(BuildLabelJobTest, NoJobForShelfTagsOrUnknownModels) {
    LabelFormat f = BaseFormat();
    On(f, F::Company, "C");
    LabelItem item = BaseItem();
    item.company = "K";
    EXPECT_EQ(BuildLabelJob(item, f, "SHELF", "0"), "");
    EXPECT_EQ(BuildLabelJob(item, f, "ZEBRA", "0"), "");
    EXPECT_EQ(BuildLabelJob(item, f, "", "0"), "");
}

} // namespace
} // namespace zelkon
