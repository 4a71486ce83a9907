#include "common/Message.h"
#include "common/Errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelkon {
namespace {

TEST(FillPlaceholders, PutsEachValueInItsPlaceOnce) {
    struct Case {
        const char* pattern;
        std::vector<std::string> values;
        const char* expected;
    };
    const Case cases[] = {
        {"Printer not found: %1 (%2)",
         {"shelf-1", "Name or service not known"},
         "Printer not found: shelf-1 (Name or service not known)"},
        {"%2 before %1", {"one", "two"}, "two before one"},
        // A value is not read again: a path holding "%2" stays as it is.
        {"Unable to write to %1: %2",
         {"/tmp/50%2off", "No space left on device"},
         "Unable to write to /tmp/50%2off: No space left on device"},
        // A place without a value, a % before anything but a digit and a text without values stay.
        {"%1 and %3", {"a"}, "a and %3"},
        {"100% of %1%", {"x"}, "100% of x%"},
        {"LIKE '%1%'", {}, "LIKE '%1%'"},
        {"ends in %", {"x"}, "ends in %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillPlaceholders(c.pattern, c.values), c.expected) << c.pattern;
}

TEST(UserError, SaysTheMessagesTextAndKeepsTheMessage) {
    const UserError made(Message(QT_TRANSLATE_NOOP("Messages", "Cannot create %1"), {"/shop/Log"}));
    EXPECT_STREQ(made.what(), "Cannot create /shop/Log");
    EXPECT_EQ(made.GetMessage().Source(), "Cannot create %1");
    EXPECT_EQ(made.GetMessage().Values(), std::vector<std::string>{"/shop/Log"});
    // Copies share the message.
    const UserError copy = made;
    EXPECT_EQ(copy.GetMessage().Text(), "Cannot create /shop/Log");
    // Text made elsewhere is its own message, a % in it kept.
    const UserError plain(std::string("near \"%1\": syntax error"));
    EXPECT_EQ(plain.GetMessage().Source(), "near \"%1\": syntax error");
    EXPECT_STREQ(plain.what(), "near \"%1\": syntax error");
}

} // namespace
} // namespace zelkon
