#pragma once

#include "common/Messages.h"

#include <QString>

class QWidget;

namespace zelkon {

inline constexpr const char* ApplicationTitle = "Zelkon POS Barcode Module";

// Message boxes titled with the application title; "\r\n" in a text is one line break.
class QtMessages : public UserMessages {
  public:
    explicit QtMessages(QWidget* parent = nullptr) : parent_(parent) {}
    void ShowError(const Message& message) override;
    void ShowInformation(const Message& message) override;
    bool Confirm(const Message& message) override;

    // For texts of the screens themselves (already translated).
    static void Error(QWidget* parent, const QString& text);
    static void Information(QWidget* parent, const QString& text);
    static bool Question(QWidget* parent, const QString& text);

    // Texts of core code are Windows-1252 bytes.
    // A message of the rules in the user's language: its text translated as a whole (context
    // "Messages"), then its values put in; English when the translation has no such text.
    static QString Translated(const Message& message);
    static QString ToQString(const std::string& bytes);
    static std::string FromQString(const QString& text);

  private:
    QWidget* parent_;
};

} // namespace zelkon
