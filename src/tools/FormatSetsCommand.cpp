// zelkon-label formatsets: the format sets as the main screen's panel keeps them.
#include "common/CodePage.h"
#include "common/Errors.h"
#include "common/Text.h"
#include "config/SettingsFiles.h"
#include "formats/FormatSets.h"
#include "tools/Commands.h"

#include <filesystem>
#include <ostream>

namespace zelkon::tool {

namespace {

int IndexArgument(std::vector<std::string>& args, const char* command) {
    if (args.empty())
        throw UsageError{std::string("formatsets ") + command + " needs the index of a format set"};
    int index = 0;
    if (!TryToInt(args.front(), index))
        throw UsageError{"'" + args.front() + "' is not the index of a format set"};
    args.erase(args.begin());
    return index;
}

std::string NameArgument(std::vector<std::string>& args, const char* command) {
    if (args.empty())
        throw UsageError{std::string("formatsets ") + command + " needs a name"};
    std::string name = Utf8ToWindows1252(args.front()); // names are kept in the suite's code page
    args.erase(args.begin());
    return name;
}

// Lists the sets as the main screen's panel does: a damaged Report.ini (a count or start set that
// is not a whole number) shows its message and leaves the sets read before it listed, so that New
// can repair the count as it does on the screen. False when the message was shown.
bool ViewSets(FormatSetPanel& panel, const std::string& selection, StreamMessages& messages) {
    try {
        panel.ViewSubReport(selection);
        return true;
    } catch (const UserError& e) {
        messages.ShowError(e.what());
        return false;
    }
}

// Selects the set `index` on the panel; an index that lists no set is an error.
void SelectSet(FormatSetPanel& panel, int index, StreamMessages& messages) {
    ViewSets(panel, std::to_string(index), messages);
    if (panel.Selected() < 0)
        throw UserError("There is no format set " + std::to_string(index) + ": the sets are 0 to " +
                        std::to_string(panel.Entries().size() - 1) + ".");
}

// One line per set: index, display name, file, and "start" for the set chosen at start.
void List(CommandContext& ctx, const FormatSetPanel& panel, int start) {
    const auto& entries = panel.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int index = static_cast<int>(i);
        ctx.out << index << '\t' << Windows1252ToUtf8(entries[i]) << '\t'
                << std::filesystem::path(FormatSetPath(ctx.folder, index)).filename().string();
        if (index == start)
            ctx.out << "\tstart";
        ctx.out << '\n';
    }
}

} // namespace

// formatsets                  lists the sets
// formatsets new NAME         a new set, a copy of the default set's file
// formatsets rename INDEX NAME
// formatsets default INDEX    the set chosen at start
// The same files, Report.ini keys and messages as the panel; status 1 when the panel would refuse
// (and for a list that a damaged Report.ini cut short).
int FormatSets(CommandContext& ctx) {
    std::string action;
    if (!ctx.args.empty()) {
        action = ctx.args.front();
        ctx.args.erase(ctx.args.begin());
    }
    StreamMessages messages(ctx.err, /*answer=*/true);
    FormatSetPanel panel(ctx.folder, messages);
    if (action.empty()) {
        RequireNoMoreArgs(ctx.args);
        const bool whole = ViewSets(panel, "D", messages);
        List(ctx, panel, panel.SelectedSet());
        return whole ? 0 : 1;
    }
    if (action == "new") {
        const std::string name = NameArgument(ctx.args, "new");
        RequireNoMoreArgs(ctx.args);
        ViewSets(panel, "L", messages);
        messages.TakeError(); // the new set is registered after the sets listed, as on the screen
        panel.New();
        panel.SetEntryText(name);
        panel.Save();
        if (messages.TakeError())
            return 1;
        ctx.out << panel.Selected() << '\t' << Windows1252ToUtf8(name) << '\t'
                << std::filesystem::path(FormatSetPath(ctx.folder, panel.Selected())).filename().string() << '\n';
        return 0;
    }
    if (action == "rename") {
        const int index = IndexArgument(ctx.args, "rename");
        const std::string name = NameArgument(ctx.args, "rename");
        RequireNoMoreArgs(ctx.args);
        SelectSet(panel, index, messages);
        panel.Rename();
        if (!panel.Entering())
            return 1; // the default set: its message is out
        panel.SetEntryText(name);
        panel.Save();
        return 0;
    }
    if (action == "default") {
        const int index = IndexArgument(ctx.args, "default");
        RequireNoMoreArgs(ctx.args);
        SelectSet(panel, index, messages);
        panel.Default();
        return 0;
    }
    throw UsageError{"unknown formatsets action: " + action};
}

} // namespace zelkon::tool
