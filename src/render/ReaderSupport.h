#pragma once

#include "render/LabelDrawing.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelkon::render {

// Helpers the dialect readers share.

// The largest number the readers take (larger ones are taken as this): far beyond any label.
inline constexpr int kMaxNumber = 100000;

// A whole number at the start of `text` (optional sign, then digits); nothing without digits.
std::optional<int> LeadingInt(std::string_view text);
// A whole number made of all of `text` (blanks around it allowed).
std::optional<int> WholeInt(std::string_view text);
// `text` without CR, LF and blanks at either end.
std::string_view TrimLine(std::string_view text);
// Lines of a job split at CR and LF; empty lines are left out.
std::vector<std::string_view> JobLines(std::string_view job);
// Parameters separated by commas; a parameter in double (or `quote`) quotes keeps its commas and
// loses its quotes.
std::vector<std::string> SplitParameters(std::string_view text, char quote = '"');

// Collects what a reader makes of one label.
class DrawingBuilder {
  public:
    DrawingBuilder(JobDrawing& out, std::string_view dialect) : out_(out), dialect_(dialect) {}
    LabelDrawing& Label() { return label_; }
    void Add(DrawOp op) {
        label_.ops.push_back(std::move(op));
        started_ = true;
    }
    void Unknown(std::string_view command);
    void Warn(Message warning) { out_.warnings.push_back(std::move(warning)); }
    // Ends the current label (when it drew anything or has a size) and starts the next.
    void Finish();
    // Turns positions measured from the bottom edge (as some printers count rows) into positions
    // from the top; the label's height must be known or is taken from the content.
    bool rowsFromBottom = false;

  private:
    JobDrawing& out_;
    std::string dialect_;
    LabelDrawing label_;
    bool started_ = false;
};

// Dots from a length in units of 1/`perInch` inch, or of 1/`perMm` mm when perInch is 0.
int DotsFromInch(double value, double perInch, int dpi);
int DotsFromMm(double value, double perMm, int dpi);

// A font or barcode magnification as printers take it: 1 to 24.
int Magnification(int value);
// Sets times copies, at least 1.
int LabelCount(int sets, int copies);

Symbology SymbologyFromName(std::string_view name); // "39", "128", "EAN13", "EAN8", ...

} // namespace zelkon::render
