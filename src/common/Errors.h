#pragma once

#include "common/Message.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace zelkon {

// A failure that ends the current user action; what() is the exact text shown to the user, and
// GetMessage() the message it was made from (which a screen shows translated).
class UserError : public std::runtime_error {
  public:
    explicit UserError(const std::string& text)
        : std::runtime_error(text), message_(std::make_shared<const Message>(text)) {}
    explicit UserError(const Message& message)
        : std::runtime_error(message.Text()), message_(std::make_shared<const Message>(message)) {}
    explicit UserError(const char* text) : UserError(std::string(text)) {}
    const Message& GetMessage() const { return *message_; }

  private:
    // Shared, so that copying the exception cannot throw.
    std::shared_ptr<const Message> message_;
};

// Text that had to be a whole number and is not; the message names the text and, on the next
// line, where it was read from when that is known.
class InvalidInteger : public UserError {
  public:
    explicit InvalidInteger(const std::string& text);
    InvalidInteger(const std::string& text, const std::string& where);
};

// A file that could not be written; `systemError` is the errno of the step that failed.
class FileWriteError : public UserError {
  public:
    FileWriteError(const Message& message, int systemError) : UserError(message), systemError_(systemError) {}
    int SystemError() const { return systemError_; }

  private:
    int systemError_;
};

// A quiet stop: the action ends without a message, and a loop that fired it stops as well.
// Deliberately not a UserError, so that a handler for shown errors does not swallow it.
class SilentAbort : public std::exception {
  public:
    const char* what() const noexcept override { return "silent abort"; }
};

} // namespace zelkon
