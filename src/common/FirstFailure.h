#pragma once

#include <exception>
#include <utility>

namespace zelkon {

// Runs the steps of an action that must all be tried even when one fails (a job, then its
// write-back, then the release and the pacing wait) and keeps the first failure for the end, so
// that what ended the action is what the user is told.
class FirstFailure {
  public:
    // Runs `step`; true when it finished. An exception it throws is kept if it is the first.
    template <typename Step> bool Run(Step&& step) {
        try {
            std::forward<Step>(step)();
            return true;
        } catch (...) {
            if (!first_)
                first_ = std::current_exception();
            return false;
        }
    }

    // Throws the first failure, if there was one.
    void Rethrow() const {
        if (first_)
            std::rethrow_exception(first_);
    }

  private:
    std::exception_ptr first_;
};

} // namespace zelkon
