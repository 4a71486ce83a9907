#pragma once

#include "config/SettingsFiles.h"

#include <functional>
#include <string>
#include <vector>

namespace zelkon {

class UserMessages;

// A registry of named variants in Report.ini: its section, and the file of entry i (0 the default
// file, which is not registered).
struct RegistryFiles {
    std::string section;
    std::function<std::string(const std::string& folder, int index)> path;
    std::string lineBreakMessage; // the refusal of a display name with a line break
};
// The format sets: section BARCODE, "Barcode.Ini" and "Barcode i.ini".
RegistryFiles FormatSetRegistry();

// A registry panel without its widgets: the list of entries, the entry of a new or changed display
// name, and what its five buttons do to Report.ini and the files. The format set panel of the main
// screen is one (FormatSetPanel); the shelf tag report dialogs keep their templates with another.
//
// The list holds the default entry at index 0 and the named entry i at index i. A new entry is
// always a copy of the default file, numbered after the existing entries; a rename changes only
// the display name, never the file.
class RegistryPanel {
  public:
    enum class EntryMode { None, New, Rename };

    // `defaultName` is how the default entry is listed (translated by the screen).
    RegistryPanel(std::string folder, UserMessages& messages, std::string defaultName = "Default Format",
                  RegistryFiles registry = FormatSetRegistry());

    // Lists the sets of a listing read at start (LoadAppSettings) and selects its start set.
    void Show(const FormatSetListing& listing);
    // Lists the sets afresh from Report.ini and selects: "D" the start set (DEFAULT_REPORT), "L"
    // the last entry, otherwise the index in decimal. An index outside the list selects nothing.
    // REPORT_COUNT or an index that is not a whole number throws InvalidInteger; the entries read
    // before it stay listed.
    void ViewSubReport(const std::string& selection);

    const std::vector<std::string>& Entries() const { return entries_; }
    int Selected() const { return selected_; }
    // Selects an entry (the arrow keys and the mouse); an index outside the list selects nothing.
    void Select(int index);

    // The set that becomes current: the selected one, or the default set when none is selected.
    int SelectedSet() const { return selected_ > 0 ? selected_ : 0; }
    // The set whose file is CurrentFormatSet.
    int CurrentSet() const { return current_; }
    // Makes the selected set current: CurrentFormatSet becomes its file (created by the first
    // write when it does not exist). The model and the amount picture are not read again.
    void MakeSelectedCurrent(AppSettings& settings);
    // Records which set the settings hold at start.
    void SetCurrent(int index) { current_ = index; }

    // Browsing (the list shown) or entering a name (the edit shown).
    bool Entering() const { return entering_; }
    EntryMode Mode() const { return mode_; }
    const std::string& EntryText() const { return entryText_; }
    void SetEntryText(std::string text) { entryText_ = std::move(text); }

    // Which buttons may be pressed: Save and Cancel while entering; New, Rename and Default while
    // browsing, Rename and Default only with a set selected.
    bool CanSave() const { return Entering(); }
    bool CanNew() const { return !Entering(); }
    bool CanRename() const { return !Entering() && selected_ >= 0; }
    bool CanSetDefault() const { return CanRename(); }

    // The buttons. New and Rename start an entry (Rename of the default set refuses with a
    // message); Save ends it and creates or renames the set; Cancel abandons it; Default asks and
    // makes the selected set the one chosen at start. Failures of Save and Default throw their
    // message with the panel back in browsing and the registry unchanged.
    void New();
    void Rename();
    void Save();
    void Cancel();
    void Default();

  private:
    void LeaveEntry();
    void SaveNew(const std::string& name);

    std::string folder_;
    UserMessages& messages_;
    std::string defaultName_;
    RegistryFiles registry_;
    std::vector<std::string> entries_;
    int selected_ = -1;
    int current_ = 0;
    EntryMode mode_ = EntryMode::None;
    bool entering_ = false;
    std::string entryText_;
};

using FormatSetPanel = RegistryPanel;

} // namespace zelkon
