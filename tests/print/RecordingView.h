#pragma once

#include "print/PrintModel.h"

#include <optional>
#include <string>
#include <vector>

namespace zelkon::testing {

// The print screen as the rules see it, recording what they show and ask: messages, errors,
// focus moves, the serial numbers offered (answered with `pick`) and the printers made current.
// Dates show as month/day/year, today is 11 December 2026; the decimal separator is a point
// unless a test sets another.
struct RecordingView : PrintView {
    std::vector<std::string> messages, errors;
    std::vector<PrintControl> focus;
    std::vector<std::vector<std::string>> offered;
    std::optional<std::string> pick;
    void ShowMessage(const Message& m) override { messages.push_back(m.Text()); }
    void ShowError(const Message& m) override { errors.push_back(m.Text()); }
    void SetFocus(PrintControl c) override { focus.push_back(c); }
    std::optional<std::string> PickSerialNumber(const std::vector<std::string>& units) override {
        offered.push_back(units);
        return pick;
    }
    std::string RegionalDateTimeText(const DateTime& d) override {
        std::string text = std::to_string(d.month) + "/" + std::to_string(d.day) + "/" + std::to_string(d.year);
        return d.IsMidnight() ? text : text + " " + std::to_string(d.hour) + ":" + std::to_string(d.minute);
    }
    DateTime Today() override { return {2026, 12, 11}; }
    char decimalSeparator = '.';
    char DecimalSeparator() override { return decimalSeparator; }
    std::vector<std::string> printersMadeCurrent;
    void MakeCurrentPrinter(const std::string& queue) override { printersMadeCurrent.push_back(queue); }
};

} // namespace zelkon::testing
