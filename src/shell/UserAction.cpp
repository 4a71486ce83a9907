/*
 * Runs one action and turns the two expected exceptions into its end: a UserError shows its
 * message, a SilentAbort shows nothing, and both return false. Any other exception passes through
 * to the caller.
 */
#include "shell/UserAction.h"

#include "common/Errors.h"
#include "shell/QtMessages.h"

namespace zelkon {

bool RunUserAction(UserMessages& messages, const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const SilentAbort&) {
    } catch (const UserError& e) {
        messages.ShowError(e.GetMessage());
    }
    return false;
}

bool RunUserAction(QWidget* parent, const std::function<void()>& action) {
    QtMessages messages(parent);
    return RunUserAction(messages, action);
}

} // namespace zelkon
