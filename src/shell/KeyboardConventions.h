#pragma once

class QApplication;

namespace zelkon {

// The keyboard conventions of the desktop the shop staff learnt on, for every window of the
// program. Installed once on the application object; installing it again changes nothing.
//
// - An edit, a spin edit or a currency edit (an editable drop-down too) selects its whole text
//   when the keyboard (Tab, Shift+Tab, an accelerator) or the program moves the focus into it, so
//   that what is typed or scanned next replaces the text instead of joining it. The text stays
//   selected when the program changes it before the user types into the control or clicks it. A
//   mouse click places the cursor as usual, and the focus coming back with its window (after a
//   message box) leaves the selection as it was.
// - Enter on a push button that has the focus presses it, as Space does.
void InstallKeyboardConventions(QApplication& app);

} // namespace zelkon
