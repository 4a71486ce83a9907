#pragma once

#include "batch/BatchModel.h"
#include "common/Messages.h"

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

class QCoreApplication;

namespace zelkon {
struct AppSettings;
}

namespace zelkon::tool {

// A wrong command line; main writes the usage text and ends with status 2.
struct UsageError {
    std::string message;
};

// What a command gets: the program folder and its own arguments (options and values).
struct CommandContext {
    std::string folder;
    std::vector<std::string> args;
    std::ostream& out;
    std::ostream& err;
};

// Each returns the process exit status.
int Models(CommandContext& ctx);
int Keys(CommandContext& ctx);
int Format(CommandContext& ctx);
int Job(CommandContext& ctx);
int Demo(CommandContext& ctx);       // DemoCommand.cpp
int Print(CommandContext& ctx);      // PrintCommand.cpp, in builds with the data module
int Batch(CommandContext& ctx);      // PrintCommand.cpp, in builds with the data module
int Documents(CommandContext& ctx);  // PrintCommand.cpp, in builds with the data module
int FormatSets(CommandContext& ctx); // FormatSetsCommand.cpp
int Init(CommandContext& ctx);       // InstallCommands.cpp, in builds with the data module
int Check(CommandContext& ctx);      // InstallCommands.cpp, in builds with the data module
int Language(CommandContext& ctx);   // InstallCommands.cpp, in builds with the data module
int Printer(CommandContext& ctx);    // PrinterCommand.cpp: the virtual label printer
int Shelf(CommandContext& ctx);      // ShelfCommand.cpp, in builds with the report engine
int Render(CommandContext& ctx);     // RenderCommand.cpp, in builds with the painter
// The pictures of the labels of a job file as `model`'s printer lays them out, beside the file
// (its name without ".prn", then -1.png, -2.png...); returns their names. RenderCommand.cpp.
std::vector<std::string> WriteJobPictures(const std::string& jobFile, const std::string& model);

// The application object Qt's SQL drivers and devices need, made unless one exists (nothing then).
// PrintCommand.cpp, in builds with the data module.
std::unique_ptr<QCoreApplication> CoreApplication();

// Messages of a command on standard error, "\r\n" as one line break. A question is written and
// answered with `answer` (the command line itself is the user's answer).
class StreamMessages : public UserMessages {
  public:
    explicit StreamMessages(std::ostream& out, bool answer = false) : out_(out), answer_(answer) {}
    // An error was shown since the last call.
    bool TakeError() { return std::exchange(error_, false); }
    void ShowError(const Message& message) override {
        error_ = true;
        Write(message.Text());
    }
    void ShowInformation(const Message& message) override { Write(message.Text()); }
    bool Confirm(const Message& message) override {
        if (!answer_)
            Write(message.Text());
        return answer_;
    }

  private:
    void Write(const std::string& text);
    std::ostream& out_;
    bool answer_;
    bool error_ = false;
};

// Writes bytes below 32 or above 126, and the backslash, as \xNN.
std::string Escaped(const std::string& bytes);

// The value of option `name` in args (removed from args), or "" when absent.
// Throws UsageError when the option has no value.
std::string TakeOption(std::vector<std::string>& args, const std::string& name);
bool TakeFlag(std::vector<std::string>& args, const std::string& name);
// The range option `name` ("FROM:TO", either side may be left out) into `range`, which keeps what
// it holds for a side left out; false when the option is not given.
bool TakeRange(std::vector<std::string>& args, const std::string& name, CodeRange& range);
void RequireNoMoreArgs(const std::vector<std::string>& args);

// The printer model a label is printed on: `option` (any case) when given, else MODEL of the
// current format set. Throws UsageError when the option names no label printer model, and
// UserError saying what is wrong when the format set selects none (no MODEL, an unknown code,
// the shelf tag mode, or a format set file that does not exist), so that an empty job never
// passes for a printed label.
std::string RequireLabelModel(const AppSettings& settings, const std::string& option = {});

// Where the installation keeps what it ships beside the program (`name`: "Language",
// "Reports/Misc"): the folder of this executable, else (in a build tree) the screens' build
// folder; empty when neither has it.
std::string ShippedFolder(const std::string& name);
// Copies the shipped files of folder `name` whose names end in `extension` into `folder`/`name`,
// each only where it is missing, and says "wrote" or "kept" with the path on `out` when given.
void CopyShippedFiles(const std::string& folder, const std::string& name, const std::string& extension,
                      std::ostream* out);
// A new Report.ini: the default format set alone, no shelf tag template copies.
extern const char* const kNewReportIni;

} // namespace zelkon::tool
