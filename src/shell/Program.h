#pragma once

#include "shell/frm_Barcode.h"

#include <QString>

class QApplication;

namespace zelkon {

class UserMessages;

inline constexpr const char* SingleInstanceName = "ZELKON_POS_BARCODE_MODULE";

// The start of the program after the application object exists: the single-instance guard, the
// language, the splash, the main screen, and the event loop until the main screen closes.
// Returns the exit status; a second copy shows "Program Already Running !" and returns 0 at once.
int RunProgram(QApplication& app, const std::string& programFolder, UserMessages& messages, WorkingScreens screens);

} // namespace zelkon
