#pragma once

#include "common/Messages.h"

#include <string>
#include <vector>

namespace zelkon::testing {

// Records what core code shows to the user; Confirm answers with `answer`.
class MessageRecorder : public UserMessages {
  public:
    struct Message {
        std::string kind; // "error", "information" or "confirm"
        std::string text;
        bool operator==(const Message&) const = default;
    };

    void ShowError(const std::string& text) override { shown.push_back({"error", text}); }
    void ShowInformation(const std::string& text) override { shown.push_back({"information", text}); }
    bool Confirm(const std::string& text) override {
        shown.push_back({"confirm", text});
        return answer;
    }

    std::vector<Message> shown;
    bool answer = true;
};

} // namespace zelkon::testing
