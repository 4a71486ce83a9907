#pragma once

#include <QString>

namespace zelkon {

// The program's current printer: the print queue the print screen made current last (by its
// printer setting) or the one picked in the setup screen's printer choice. Empty until either
// happens; it lasts until the program ends.
QString CurrentPrinter();
void SetCurrentPrinter(const QString& name);

} // namespace zelkon
