#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Marks a message's English text where the program makes it, for the translation tools (context
// "Messages"); it stands for the text itself. The same definition as Qt's, so that either header
// may come first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace zelkon {

// A message to the user: its English text, with %1 to %9 where values go, and the values. The
// text is the message's identity: the translation files know the message by it, and a screen
// shows the translation with the same values put in. A message without values is its text as it
// stands (a % in it is kept).
class Message {
  public:
    Message(const char* text) : source_(text) {}
    Message(std::string text) : source_(std::move(text)) {}
    Message(std::string source, std::vector<std::string> values)
        : source_(std::move(source)), values_(std::move(values)) {}

    const std::string& Source() const { return source_; }
    const std::vector<std::string>& Values() const { return values_; }
    // The English text with the values in their places.
    std::string Text() const;

  private:
    std::string source_;
    std::vector<std::string> values_;
};

// `pattern` with each %1 to %9 that has a value replaced by that value, in one pass from the left,
// so that a value holding "%2" stays as it is; every other % as it stands.
std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& values);

} // namespace zelkon
