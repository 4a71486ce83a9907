/*
 * Keeps the name in a function-local static created on first use.
 */
#include "shell/CurrentPrinter.h"

namespace zelkon {

namespace {
QString& Name() {
    static QString name;
    return name;
}
} // namespace

QString CurrentPrinter() { return Name(); }

void SetCurrentPrinter(const QString& name) { Name() = name; }

} // namespace zelkon
