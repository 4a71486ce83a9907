#pragma once

#include <functional>

class QWidget;

namespace zelkon {

class UserMessages;

// The boundary of one user action (a click, a key, a screen or list opening): every message that
// ends an action passes here. A UserError ends the action with its message, shown by `messages`
// (translated and converted as every message of the rules is); a silent abort ends it without a
// word. Returns true when the action ran to its end.
bool RunUserAction(UserMessages& messages, const std::function<void()>& action);
// The same with the program's message boxes over `parent`.
bool RunUserAction(QWidget* parent, const std::function<void()>& action);

} // namespace zelkon
