#pragma once

class QDoubleSpinBox;
class QSpinBox;

namespace zelkon {

// The whole number a spin edit shows. While its text is being edited a spin edit keeps the last
// value it accepted, so an emptied or half-typed box still holds a value it no longer shows; what
// is printed or stored is read from the text instead. Text that is not a whole number within the
// box's range throws InvalidInteger naming the text ("'' is not a valid integer value").
int ShownValue(const QSpinBox& box);
// The same for a box of decimal numbers: "'<text>' is not a valid floating point value".
double ShownValue(const QDoubleSpinBox& box);

} // namespace zelkon
