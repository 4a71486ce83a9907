/*
 * Builds a demonstration label format for a printer model, and a fixed sample item to preview it
 * with. Each Templates value holds one language's start, quantity and end strings and the field
 * prefixes for two columns. SampleLabelFormat picks the set by the model's dialect, copies the
 * strings into a LabelFormat, and sets the flags of the six fields.
 */
#include "render/SampleLabels.h"

#include "config/PrinterCatalogue.h"

namespace zelkon {

namespace {

using F = LabelField;

// Rows of fields are columns 1 and 2. Positions follow the fields array in SampleLabelFormat, and
// empty strings are copied as they are.
struct Templates {
    const char* start;
    const char* quantity;
    const char* end;
    // company, description, EAN-13, Code 39, Code 39 digits, price; column 2 is 400 dots (or
    // 5 cm) to the right where the language has positions.
    const char* fields[2][6];
};

// The literals are split after an escape because a following letter A to F would otherwise be read
// as more hex digits of that \x escape.
const Templates kSato{"\x1b"
                      "A\x1b"
                      "A1V0300H0800",
                      "\x1bQ",
                      "\x1bZ",
                      {{"\x1bV0020\x1bH0040\x1bL0101\x1bXM", "\x1bV0060\x1bH0040\x1bL0101\x1bXS",
                        "\x1bV0100\x1bH0060\x1b"
                        "BD302080",
                        "\x1bV0100\x1bH0060\x1b"
                        "B102080",
                        "\x1bV0190\x1bH0080\x1bL0101\x1bXS", "\x1bV0220\x1bH0040\x1bL0202\x1bXM"},
                       {"\x1bV0020\x1bH0440\x1bL0101\x1bXM", "\x1bV0060\x1bH0440\x1bL0101\x1bXS",
                        "\x1bV0100\x1bH0460\x1b"
                        "BD302080",
                        "\x1bV0100\x1bH0460\x1b"
                        "B102080",
                        "\x1bV0190\x1bH0480\x1bL0101\x1bXS", "\x1bV0220\x1bH0440\x1bL0202\x1bXM"}}};

const Templates kEpl{"N q800 Q300,24",
                     "P",
                     "",
                     {{"A40,20,0,3,1,1,N,\"", "A40,60,0,2,1,1,N,\"", "B60,100,0,E30,2,2,80,B,\"",
                       "B60,100,0,3,2,5,80,B,\"", "", "A40,220,0,4,2,2,N,\""},
                      {"A440,20,0,3,1,1,N,\"", "A440,60,0,2,1,1,N,\"", "B460,100,0,E30,2,2,80,B,\"",
                       "B460,100,0,3,2,5,80,B,\"", "", "A440,220,0,4,2,2,N,\""}}};

const Templates kEasyCoder{"A,q800,Q300,24,S3,D10",
                           "",
                           "",
                           {{"A40,20,0,3,1,1,N,", "A40,60,0,2,1,1,N,", "B60,100,0,E30,2,2,80,B,",
                             "B60,100,0,3,2,5,80,B,", "", "A40,220,0,4,2,2,N,"},
                            {"A440,20,0,3,1,1,N,", "A440,60,0,2,1,1,N,", "B460,100,0,E30,2,2,80,B,",
                             "B460,100,0,3,2,5,80,B,", "", "A440,220,0,4,2,2,N,"}}};

const Templates kTec{
    "{D0400,1000,0380|}{C|}",
    "{XS;I,",
    ",0002C3000|}",
    {{"{PC000;0050,0025,1,1,H,00,B=", "{PC001;0050,0075,1,1,G,00,B=",
      "{XB01;0075,0125,5,1,02,0,0100,+0000000000,1,00,0=",
      "{XB02;0075,0125,3,1,02,02,05,05,02,0,0100,+0000000000,1,00=", "", "{PC002;0050,0275,2,2,J,00,B="},
     {"{PC003;0550,0025,1,1,H,00,B=", "{PC004;0550,0075,1,1,G,00,B=",
      "{XB03;0575,0125,5,1,02,0,0100,+0000000000,1,00,0=",
      "{XB04;0575,0125,3,1,02,02,05,05,02,0,0100,+0000000000,1,00=", "", "{PC005;0550,0275,2,2,J,00,B="}}};

// Only column 1 holds prefixes; this dialect's format gets a single column.
const Templates kMonarch{"{F,1,A,R,E,150,200,\"PRICE\"|T,1,30,V,125,10,0,1,1,1,B,L,0,0|"
                         "T,2,30,V,105,10,0,1,1,1,B,L,0,0|B,3,13,V,30,25,7,2,55,1,L,0|"
                         "B,4,20,V,30,25,4,2,55,1,L,0|T,5,20,V,10,10,0,3,2,2,B,L,0,0|T,6,20,V,12,120,0,1,1,1,B,L,0,0|}"
                         "{B,1,N,1|",
                         "}{B,1,U,",
                         "|}",
                         {{"1,\"", "2,\"", "3,\"", "4,\"", "6,\"", "5,\""}, {"", "", "", "", "", ""}}};

const Templates kBixolon{"SS3 SD20 SW800 SL300,24 SOT",
                         "P",
                         "",
                         {{"T40,20,3,1,1,0,0,N,N,'", "T40,60,1,1,1,0,0,N,N,'", "B160,100,7,2,4,80,0,1,'",
                           "B160,100,0,2,5,80,0,1,'", "", "T40,220,4,1,1,0,0,N,B,'"},
                          {"T440,20,3,1,1,0,0,N,N,'", "T440,60,1,1,1,0,0,N,N,'", "B1460,100,7,2,4,80,0,1,'",
                           "B1460,100,0,2,5,80,0,1,'", "", "T440,220,4,1,1,0,0,N,B,'"}}};

const Templates kDpl{
    "L",
    "Q",
    "E",
    {{"121100001500020", "111100001300020", "1F2205000400030", "1A5205000400030", "111100000250080", "141100000030020"},
     {"121100001500220", "111100001300220", "1F2205000400230", "1A5205000400230", "111100000250280",
      "141100000030220"}}};

const Templates kTsc{"4,8,OFF,OFF,1,100 mm,38 mm,3 mm,0 mm",
                     "",
                     "",
                     {{"TEXT 40,20,\"3\",0,1,1,", "TEXT 40,60,\"2\",0,1,1,", "BARCODE 60,100,\"EAN13\",80,1,0,2,2,",
                       "BARCODE 60,100,\"39\",80,1,0,2,5,", "", "TEXT 40,220,\"4\",0,1,1,"},
                      {"TEXT 440,20,\"3\",0,1,1,", "TEXT 440,60,\"2\",0,1,1,", "BARCODE 460,100,\"EAN13\",80,1,0,2,2,",
                       "BARCODE 460,100,\"39\",80,1,0,2,5,", "", "TEXT 440,220,\"4\",0,1,1,"}}};

const Templates kRing{
    "L", "Q", "E", {{"T1(", "T2(", "B1(", "B1", "T3(", "T4("}, {"T5(", "T6(", "B2(", "B2", "T7(", "T8("}}};

} // namespace

// Fixed values, so every preview without an item of its own shows the same 13-digit scan code,
// price and quantity 1.
LabelItem SampleLabelItem() {
    LabelItem item;
    item.pluCode = "100234";
    item.company = "KEDAI RUNCIT MAJU";
    item.pluText = "100234";
    item.description = "Kopi O Kaw 20 x 25g";
    item.scanCode = "9556001002341";
    item.unitPrice = Currency::FromDouble(12.9);
    item.unitOfMeasure = "PKT";
    item.quantity = 1;
    item.quantityText = "1";
    return item;
}

LabelFormat SampleLabelFormat(std::string_view model) {
    LabelFormat f;
    const auto dialect = DialectOfCode(model);
    // An unknown model leaves a default-constructed format.
    if (!dialect)
        return f;
    const Templates* t = nullptr;
    // The shelf-tag dialect returns before t is read; every other case sets t.
    switch (*dialect) {
    case PrinterDialect::Sato:
        t = &kSato;
        break;
    case PrinterDialect::Ring:
        t = &kRing;
        break;
    case PrinterDialect::ArgoxR:
        t = &kEpl;
        break;
    case PrinterDialect::EasyCoder:
        t = &kEasyCoder;
        break;
    case PrinterDialect::Tec:
        t = &kTec;
        break;
    case PrinterDialect::Monarch9800:
        t = &kMonarch;
        break;
    case PrinterDialect::Bixolon:
        t = &kBixolon;
        break;
    case PrinterDialect::ArgoxOS:
    case PrinterDialect::Meto:
        t = &kDpl;
        break;
    case PrinterDialect::Tsc:
        t = &kTsc;
        break;
    case PrinterDialect::ShelfTag:
        return f;
    }
    f.startPrint = t->start;
    f.quantity = t->quantity;
    f.endPrint = t->end;
    // Only the single-column dialect gets "1".
    f.columns = *dialect == PrinterDialect::Monarch9800 ? "1" : "2";
    f.currency = "RM";
    f.firstDescriptionLength = 40;
    if (*dialect == PrinterDialect::Monarch9800)
        f.midPrint = ",";
    if (*dialect == PrinterDialect::Meto)
        f.sensorType = "e";
    // Order matches the six positions of Templates::fields; BarText takes the slot of the Code 39
    // digits line.
    const F fields[6] = {F::Company, F::Description, F::Ean13, F::Code39, F::BarText, F::Price};
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < 6; ++i)
            f.Template(c + 1, fields[i]) = t->fields[c][i];
    for (F field : fields)
        f.SetFlag(field, true);
    return f;
}

} // namespace zelkon
