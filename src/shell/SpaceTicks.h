#pragma once

class QAbstractItemView;

namespace zelkon {

// Space in a list of ticked rows (the first column checkable) ticks or unticks every selected row
// at once, whichever the current row is not: the keyboard's way to what the mouse does a row at a
// time. The ticks go through the model's setData, as a click's do.
void TickSelectedRowsWithSpace(QAbstractItemView* view);

} // namespace zelkon
