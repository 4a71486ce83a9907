// zelkon-label: the label rules without a screen.
#include "common/CodePage.h"
#include "common/Errors.h"
#include "common/Files.h"
#include "tools/Commands.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <map>

namespace {

// Written to standard error after the message of every UsageError, just before exit status 2. The
// text is the same in every build, so it lists render, print, shelf and the others even when their
// entries are left out of the command map below. Such a command then fails as an unknown command.
const char* const kUsage = R"(usage: zelkon-label [--folder DIR] COMMAND [options]

commands:
  models                        the printer model catalogue, one tab-separated line per model
  keys                          every settings key the program reads or writes, with its values,
                                default and meaning (Markdown tables, as in docs/ADMIN.md)
  format [--model CODE]         the label format as the print screen loads it
  format [--model CODE] --set KEY=VALUE [--set KEY=VALUE ...]
                                stores label format keys of the model's section of the current
                                format set as its format editor does (OK with those changes):
                                only the keys that editor stores; flags and WITH_SCALE Y or N,
                                NO_COLUMN 1, 2 or 3, 1ST_DESCRIPTION 0 to 40; \xNN in a value is
                                the byte NN, as format prints it
  job [--model CODE] --item FILE [--send]
                                the job of one print action (to standard output, or delivered)
  print --key TEXT [--qty N] [--store CODE] [--level CODE] [--pricing unit|offer] [--active]
        [--offer-date DD/MM/YYYY] [--serial SN] [--weight TEXT] [--dry-run] [--check]
                                prints the item with this key from the database as the print
                                screen does; --dry-run writes the job to standard output instead;
                                --check writes the pre-flight warnings (barcode data, characters
                                the code page cannot hold, a cut description, content outside
                                the label) to standard error, prints all the same and ends with
                                status 4 when there were any
  batch [--by linkage|supplier|shelf] [--plu FROM:TO] [--brand FROM:TO] [--category FROM:TO]
        [--group FROM:TO] [--department FROM:TO] [--supplier FROM:TO] [--shelf FROM:TO]
        [--qty N] [--skip-zero-price] [--list | --dry-run]
                                labels for every item of the code ranges, as the batch dialog
                                prints them with every row ticked: --plu selects by PLU code in
                                the linkage mode; a bound left out is the dialog's (from: empty,
                                to: the last code); each mode takes only its own ranges
                                (linkage: --plu alone or brand to department; supplier:
                                --supplier; shelf: brand to department and --shelf); --list
                                writes the rows (caption, description, price, remark;
                                tab-separated), --dry-run the jobs in order, else they are
                                printed paced by DELAY_MSEC with progress on standard error
  documents --kind receiving|transfer [--from DD/MM/YYYY] [--to DD/MM/YYYY] [--store CODE]
        [--tick-all | --untick-all [--with-details] | --tick-details REFNO |
         --untick-details REFNO | --print [--dry-run]]
                                the stock documents of the store between the two days (default:
                                the first of this month to today; the print screen's store) as
                                the document dialog lists them: each document, then its lines
                                after a tab (tab-separated; in serial number mode each line's
                                serial numbers after two tabs). The tick options do what the
                                dialog's buttons do, then list; --print prints every marked
                                document's lines, paced by DELAY_MSEC, and writes back what
                                UN_TICK_PRINT_LABEL and SET_LABEL_QTY_ZERO ask for, a line only
                                once its job was delivered; --dry-run writes the jobs to standard
                                output and changes nothing. Lines whose item cannot be found are
                                left as they were and named on standard error at the end (1)
  shelf [--plu FROM:TO | --brand FROM:TO --category .. --group .. --department ..
         --supplier .. --shelf ..] [--store CODE] [--level CODE] [--pricing unit|offer1|offer2]
        [--layout 1..4] [--template INDEX]
        (--pdf FILE | --png DIR | --html DIR | --xlsx FILE | --csv FILE | --print)
                                shelf tags as the shelf tag screen and its report dialog print
                                them: the active items of the ranges (a bound left out is the
                                screen's: the list's first or last code), every one ticked, at
                                the store's price level; the layout's template (default: the one
                                chosen at start); to a file, or with --print as PDF to the queue
                                of PRINTER_DRIVER in section SHELF; the activity log as for a
                                print from the dialog
  formatsets                    the format sets: index, name, file, and "start" for the set
                                chosen at start (tab-separated)
  formatsets new NAME           a new format set, a copy of the default set's file
  formatsets rename INDEX NAME  changes the display name of a named set (its file stays)
  formatsets default INDEX      the set chosen at start (0: the default set)
  init [--database sqlite|postgresql --host HOST [--port PORT] --dbname NAME] [--create-schema]
                                prepares the program folder for a shop: the settings files with
                                their defaults and comments, Database.ini for the engine (SQLite
                                files under Data/ by default), the log and report folders, the
                                translations and the default shelf tag templates; a file that
                                exists is kept. --create-schema creates the tables and indexes
                                in the databases, which must hold none of them
  check                         checks the installation in the program folder, one line each
                                ("ok" or "WRONG"): the settings files, the format set and model,
                                the communication settings, the serial port or print queue, each
                                database with its tables, columns and indexes, and the writable
                                connection; status 1 when something is wrong
  language [CODE | --english]   shows the language the program starts in and the installed
                                translations; CODE chooses one, --english the built-in texts
  demo [--items N] [--date YYYY-MM-DD] [--overwrite]
                                makes DIR a demo program folder: settings, Database.ini and the
                                SQLite databases filled with N generated items (default 2000)
  render --model CODE [--dpi N] [JOBFILE] --png OUT
                                the pictures of the labels of a job (JOBFILE or standard input)
                                as the model's printer lays them out: OUT-1.png, OUT-2.png...
                                one a label (a ".png" ending of OUT is dropped), listed with
                                their size in dots and label count; commands it does not know and
                                the pre-flight warnings on standard error
  printer --listen tcp:PORT|pty:PATH [--listen ...] [--bind ADDRESS] --out DIR [--gap MS]
        [--model CODE]
                                a virtual label printer: takes raw jobs on TCP PORT (on the
                                loopback unless --bind names another address; PORT 0 picks a
                                free one) and on a pseudo-terminal linked as PATH (name it as a
                                COM port in Ports.ini), and writes each job to DIR as
                                job-N-YYYYMMDD-HHMMSS.prn, listed on standard output with its
                                size; a TCP job ends with its connection, a serial one after MS
                                quiet milliseconds (default 200); runs until SIGINT or SIGTERM;
                                with --model each job's label pictures are written beside it
                                (job-N-...-1.png, ...), listed as "picture N" lines

The program folder is DIR, else $ZELKON_BARCODE_FOLDER, else the folder of this program.

exit status:
  0  done: the job was written, or delivered to the port or the print queue
  1  an error, its message on standard error: nothing printed, or a delivery that failed
  2  a wrong command line, with this text: an unknown option, a value that cannot be read,
     options that do not go together
  batch and documents end with 0 when their search finds nothing, and say so on standard error
  3  the print action stopped quietly, as the screen does for an empty PLU code; one line on
     standard error says so
  4  print --check: the label was printed (or written) and the check warned about it
)";

} // namespace

// Prepares the process, takes out --folder and the command name, and runs the command's function,
// whose return value becomes the exit status. Three exception types are turned into statuses here:
// a usage error gives 2, a silent abort gives 3 and a user error gives 1. Any other exception is
// not caught here.
int main(int argc, char** argv) {
    using namespace zelkon::tool;
    // The tool draws pages and labels without a screen: a DISPLAY that names a display which is
    // gone (or one it may not use) must not stop it.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A file that grows past the size the system allows fails its write (and is reported as a
    // file that cannot be written) instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // Holds the arguments without the program name. It is a mutable vector because the option
    // helpers and the commands take their options out of it as they read them.
    std::vector<std::string> args(argv + 1, argv + argc);
    // Maps the exact command word to its function; the lookup is case-sensitive. Entries under
    // ZELKON_LABEL_RENDER, ZELKON_LABEL_PRINT or ZELKON_LABEL_SHELF exist only in builds that
    // define them. Without such a definition, render, print, batch, documents, init, check,
    // language or shelf is reported as an unknown command.
    const std::map<std::string, int (*)(CommandContext&)> commands{
        {"models", &Models},   {"keys", &Keys},   {"format", &Format},
        {"job", &Job},         {"demo", &Demo},   {"formatsets", &FormatSets},
        {"printer", &Printer},
#ifdef ZELKON_LABEL_RENDER
        {"render", &Render},
#endif
#ifdef ZELKON_LABEL_PRINT
        {"print", &Print},     {"batch", &Batch}, {"documents", &Documents},
        {"init", &Init},       {"check", &Check}, {"language", &Language},
#endif
#ifdef ZELKON_LABEL_SHELF
        {"shelf", &Shelf},
#endif
    };
    // The try block covers the --folder option, the command lookup and the whole run of the
    // command. An error thrown anywhere in them ends with one message and a status from the
    // handlers below.
    try {
        // Taken out before the command word is looked at. With "--folder DIR render ...", the
        // front of the arguments afterwards is "render".
        std::string folderOption = TakeOption(args, "--folder");
        // Both the lack of a command and an unknown word are usage errors (status 2). The second
        // names the word given, for example "unknown command: rendr".
        if (args.empty() || !commands.contains(args.front()))
            throw UsageError{args.empty() ? "no command given" : "unknown command: " + args.front()};
        // The command word is erased after the lookup, so the command's function sees only its own
        // options and operands. Render, for example, treats a word left over as the job file.
        auto command = commands.at(args.front());
        args.erase(args.begin());
        // Every command writes its results to standard output and its warnings to standard error
        // through this context. The folder comes from ProgramFolder, which receives the --folder
        // value as taken above.
        CommandContext ctx{zelkon::ProgramFolder(folderOption), args, std::cout, std::cerr};
        return command(ctx);
    } catch (const UsageError& e) {
        // The program name and message come first, then an empty line, then the full usage text,
        // all on standard error.
        std::cerr << "zelkon-label: " << e.message << "\n\n" << kUsage;
        return 2;
    } catch (const zelkon::SilentAbort&) {
        // A fixed message replaces any text the abort might carry. Status 3 separates this quiet
        // stop from a failure (1) and a wrong command line (2).
        std::cerr << "zelkon-label: nothing printed: the PLU code is empty\n";
        return 3;
    } catch (const zelkon::UserError& e) {
        // The message is passed through MessageToUtf8 before it is written, and it carries no
        // "zelkon-label:" prefix, unlike the two messages above.
        std::cerr << zelkon::MessageToUtf8(e.what()) << '\n';
        return 1;
    }
}
