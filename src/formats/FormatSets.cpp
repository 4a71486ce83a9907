#include "formats/FormatSets.h"

#include "common/Errors.h"
#include "common/Files.h"
#include "common/Messages.h"

#include <array>
#include <cstdio>

namespace zelkon {

RegistryFiles FormatSetRegistry() {
    return {"BARCODE", &FormatSetPath, QT_TRANSLATE_NOOP("Messages", "A format name cannot hold a line break.")};
}

RegistryPanel::RegistryPanel(std::string folder, UserMessages& messages, std::string defaultName,
                             RegistryFiles registry)
    : folder_(std::move(folder)), messages_(messages), defaultName_(std::move(defaultName)),
      registry_(std::move(registry)) {
    entries_.push_back(defaultName_);
}

void RegistryPanel::Show(const FormatSetListing& listing) {
    entries_.assign(1, defaultName_);
    entries_.insert(entries_.end(), listing.names.begin(), listing.names.end());
    Select(listing.selected);
}

void RegistryPanel::ViewSubReport(const std::string& selection) {
    FormatSetListing listing;
    try {
        ReadRegistryListing(folder_, registry_.section, listing, selection);
    } catch (const UserError&) {
        Show(listing); // what was read before the bad value stays listed
        throw;
    }
    Show(listing);
}

void RegistryPanel::Select(int index) {
    selected_ = index >= 0 && index < static_cast<int>(entries_.size()) ? index : -1;
}

void RegistryPanel::MakeSelectedCurrent(AppSettings& settings) {
    current_ = SelectedSet();
    settings.CurrentFormatSet = IniFile(registry_.path(folder_, current_));
}

void RegistryPanel::New() {
    if (!CanNew())
        return;
    entryText_.clear();
    mode_ = EntryMode::New;
    entering_ = true;
}

void RegistryPanel::Rename() {
    if (!CanRename())
        return;
    if (selected_ == 0) {
        messages_.ShowInformation(QT_TRANSLATE_NOOP("Messages", "Default Report Not Allow To Rename !"));
        return;
    }
    entryText_ = entries_[static_cast<std::size_t>(selected_)];
    mode_ = EntryMode::Rename;
    entering_ = true;
}

void RegistryPanel::LeaveEntry() { entering_ = false; }

void RegistryPanel::Cancel() {
    if (!Entering())
        return;
    entryText_.clear();
    mode_ = EntryMode::None;
    LeaveEntry();
}

void RegistryPanel::Save() {
    if (!Entering())
        return;
    // A line break would end the name's line in Report.ini and turn the rest into a line of its own.
    if (entryText_.find_first_of("\r\n") != std::string::npos)
        throw UserError(registry_.lineBreakMessage);
    LeaveEntry();
    const std::string name = entryText_;
    if (mode_ == EntryMode::New) {
        SaveNew(name);
    } else if (mode_ == EntryMode::Rename && selected_ > 0) {
        const int renamed = selected_;
        ReportIniAccess(folder_, registry_.section, std::to_string(renamed), "W", name);
        ViewSubReport(std::to_string(renamed));
    }
}

// The new set's number is the count of entries (the default set included): the set after the last.
// Its file is a copy of the default set's file; a numbered file left from earlier use is taken as
// it is. The count and the name go into Report.ini in one write, so that a refused write registers
// nothing, and the copy made for it is removed again.
void RegistryPanel::SaveNew(const std::string& name) {
    const int number = static_cast<int>(entries_.size());
    const std::string file = registry_.path(folder_, number);
    const bool existed = PathExists(ResolvePath(file));
    if (!CopyDefaultReport(registry_.path(folder_, 0), file, messages_))
        return;
    const std::string key = std::to_string(number);
    const std::array<IniFile::KeyValue, 2> registration{{{"REPORT_COUNT", key}, {key, name}}};
    try {
        IniFile(ReportIniPath(folder_)).WriteStrings(registry_.section, registration);
    } catch (const UserError&) {
        if (!existed)
            std::remove(ResolvePath(file).c_str());
        throw;
    }
    ViewSubReport("L");
}

void RegistryPanel::Default() {
    if (!CanSetDefault())
        return;
    const int index = selected_;
    if (!messages_.Confirm(Message(QT_TRANSLATE_NOOP("Messages", "%1 Set As Default Report ?"),
                                   {entries_[static_cast<std::size_t>(index)]})))
        return;
    ReportIniAccess(folder_, registry_.section, "DEFAULT_REPORT", "W", std::to_string(index));
}

} // namespace zelkon
