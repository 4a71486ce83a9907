#pragma once

#include "engine/Currency.h"

#include <string>

namespace zelkon {

// The most labels one job asks for: what the print screen's quantity holds, and what the printers
// that take the count as four digits can be sent. Every quantity a user enters is bounded by it.
inline constexpr int kMostLabels = 9999;

// The values of one label as the print screen holds them. Texts are bytes in the label's code
// page, taken as the controls hold them (not trimmed).
struct LabelItem {
    std::string pluCode; // the search key; never printed, must not be empty
    std::string company;
    std::string pluText;
    std::string barcodeText;
    std::string aluText;
    std::string serialNumber;
    std::string description;
    std::string description2;
    std::string otherDescription;
    std::string shortDescription;
    std::string scanCode;
    Currency unitPrice;
    std::string department;
    std::string unitOfMeasure;
    std::string expiryDate;
    std::string category;
    std::string group;
    std::string brand;
    std::string attribute;
    std::string size;
    std::string documentDate;
    std::string supplier;
    int quantity = 1;         // labels asked for, 1 to kMostLabels
    std::string quantityText; // the quantity as the spin edit shows it
    bool scaleMode = false;
    std::string weight;
    Currency weightUnitPrice; // price per unit of weight after a weight entry
    Currency netPrice;        // discounted price of a scale label
};

// The raw command text of one print action: bytes in the printer's code page.
using LabelJob = std::string;

} // namespace zelkon
