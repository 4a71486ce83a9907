#pragma once

#include <QString>

class QApplication;
class QTranslator;

namespace zelkon {

class UserMessages;

// Shows every form created afterwards in the language chosen for the suite: the value "Language"
// (for example "ms") of the settings "Zelkon Pos Darero" / "Localizer". The translation is
// Language/zelkon_<language>.qm in the program folder. No choice: the built-in English texts.
// A missing folder or an unusable choice: one message, then English.
class Localizer {
  public:
    // Returns the translator installed (owned by the application), or nullptr for the built-in texts.
    static QTranslator* Load(QApplication& app, const QString& programFolder, UserMessages& messages);
};

} // namespace zelkon
