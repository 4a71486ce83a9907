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

    void ShowError(const zelkon::Message& message) override { shown.push_back({"error", message.Text()}); }
    void ShowInformation(const zelkon::Message& message) override { shown.push_back({"information", message.Text()}); }
    bool Confirm(const zelkon::Message& message) override {
        shown.push_back({"confirm", message.Text()});
        return answer;
    }

    std::vector<Message> shown;
    bool answer = true;
};

} // namespace zelkon::testing
