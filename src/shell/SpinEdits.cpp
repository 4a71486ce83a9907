/*
 * Reads the number a spin box shows from its text rather than its stored value, and throws a user
 * error when the text is not a number within the box's range.
 */
#include "shell/SpinEdits.h"

#include "common/Errors.h"
#include "shell/QtMessages.h"

#include <QDoubleSpinBox>
#include <QSpinBox>

namespace zelkon {

int ShownValue(const QSpinBox& box) {
    const QString text = box.cleanText(); // without prefix, suffix and blanks around
    bool ok = false;
    // Parsing with the box's own locale accepts the separators the box writes when it displays
    // numbers.
    const int value = box.locale().toInt(text, &ok); // as the box writes its numbers
    // Text outside the range also throws. An empty text fails the parse, so the message names
    // "''".
    if (!ok || value < box.minimum() || value > box.maximum())
        throw InvalidInteger(QtMessages::FromQString(text));
    return value;
}

double ShownValue(const QDoubleSpinBox& box) {
    const QString text = box.cleanText();
    bool ok = false;
    const double value = box.locale().toDouble(text, &ok);
    if (!ok || value < box.minimum() || value > box.maximum())
        throw UserError(Message(QT_TRANSLATE_NOOP("Messages", "'%1' is not a valid floating point value"),
                                {QtMessages::FromQString(text)}));
    return value;
}

} // namespace zelkon
