#pragma once

#include "common/Message.h"

namespace zelkon {

// How core code talks to the user. Screens implement it with message boxes titled
// "Zelkon POS Barcode Module"; tests use a recorder; the command-line tool writes to stderr.
// Texts are shown exactly ("\r\n" as one line break), in English or translated by their message.
class UserMessages {
  public:
    virtual ~UserMessages() = default;
    virtual void ShowError(const Message& message) = 0;
    virtual void ShowInformation(const Message& message) = 0;
    // Yes/No question; true for Yes.
    virtual bool Confirm(const Message& message) = 0;
};

} // namespace zelkon
