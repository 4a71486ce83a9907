/*
 * Builds the paths of the program folder's INI files, reads the start-up settings, and reads and
 * writes the registries of named entries in Report.ini. ReportIniAccess is the one gate for
 * registry values and creates an empty Report.ini first when allowed. ReadRegistryListing reads
 * the count through it, then takes one snapshot of Report.ini for all the names and resolves the
 * selection. LoadAppSettings chains Register.ini, Setup.ini, the format set listing and the chosen
 * set in that order. CopyDefaultReport makes a new named file from the default one and reports
 * each outcome through UserMessages.
 */
#include "config/SettingsFiles.h"

#include "common/Errors.h"
#include "common/Files.h"
#include "common/Messages.h"
#include "common/Text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <sys/stat.h>

namespace zelkon {

std::string SetupIniPath(const std::string& folder) { return folder + "/Setup.ini"; }
std::string RegisterIniPath(const std::string& folder) { return folder + "/Register.ini"; }
std::string ReportIniPath(const std::string& folder) { return folder + "/Report.ini"; }

// For example index 0 gives "<folder>/Barcode.Ini" and index 3 gives "<folder>/Barcode 3.ini"; no
// range check is made.
std::string FormatSetPath(const std::string& folder, int index) {
    if (index == 0)
        return folder + "/Barcode.Ini";
    return folder + "/Barcode " + std::to_string(index) + ".ini";
}

namespace {

// Reads in mode "RC", so an absent key converts as "0". The strict conversion names the section,
// the key and the Report.ini path when the text is not a whole number.
int RegistryNumber(const std::string& folder, const std::string& section, const std::string& key, RegistryFile file) {
    return StrictSettingToInt(ReportIniAccess(folder, section, key, "RC", {}, file), section, key,
                              ReportIniPath(folder));
}

} // namespace

void ReadFormatSetListing(const std::string& folder, FormatSetListing& listing, const std::string& selection,
                          RegistryFile file) {
    ReadRegistryListing(folder, "BARCODE", listing, selection, file);
}

void ReadRegistryListing(const std::string& folder, const std::string& section, FormatSetListing& listing,
                         const std::string& selection, RegistryFile file) {
    // Cleared first, so nothing from an earlier call survives; whatever is pushed below stays
    // there if a later step throws.
    listing = {};
    // The count goes through ReportIniAccess, which may create Report.ini. This must come before
    // the snapshot on the next line, so the snapshot reads the file as it now stands.
    const std::string countText = ReportIniAccess(folder, section, "REPORT_COUNT", "RC", {}, file);
    const int count = StrictSettingToInt(countText, section, "REPORT_COUNT", ReportIniPath(folder));
    const IniSnapshot registry = IniFile(ReportIniPath(folder)).Load(); // one read for all the names
    // A key left out gives an empty entry, but no list of sets runs to ten thousand: such a count
    // is damage, and reading that many names would only fill memory with empty entries. Then the
    // entries the section's keys can hold are listed, and the count is refused.
    if (count > kMostRegistryEntries) {
        // The listing is capped both by the section's key count and by the limit. For example
        // REPORT_COUNT 20000 in a section with 12 keys lists names "1" to "12" and then throws.
        const int held = static_cast<int>(std::min<std::size_t>(registry.KeyCount(section), kMostRegistryEntries));
        for (int i = 1; i <= held; ++i)
            listing.names.push_back(registry.ReadString(section, std::to_string(i), ""));
        throw InvalidInteger(countText, "[" + section + "] REPORT_COUNT\r\n" + ReportIniPath(folder));
    }
    // A count of zero or below runs no iteration and leaves names empty.
    for (int i = 1; i <= count; ++i)
        listing.names.push_back(registry.ReadString(section, std::to_string(i), ""));
    // Index 0 is the unstored default entry, so the valid indexes are 0 to last.
    const int last = static_cast<int>(listing.names.size()); // a count below zero lists no entry
    // "L" keeps this value: the last named entry, or 0 (the default) when there are none.
    int index = last;
    if (selection == "D")
        index = RegistryNumber(folder, section, "DEFAULT_REPORT", file);
    else if (selection != "L" && !TryToInt(selection, index))
        throw InvalidInteger(selection);
    // For example, with 3 names, DEFAULT_REPORT 2 selects 2, while 5 or -1 selects -1.
    listing.selected = index >= 0 && index <= last ? index : -1;
}

int StartFormatSetIndex(const std::string& folder) {
    FormatSetListing listing;
    ReadFormatSetListing(folder, listing);
    // A selection of -1 becomes 0, the default set.
    return std::max(listing.selected, 0);
}

void LoadAppSettings(const std::string& programFolder, AppSettings& s, FormatSetListing& listing, RegistryFile file) {
    // Both outputs are reset, so a throw partway leaves only the values read up to that point.
    s = AppSettings{};
    listing = {};
    s.ProgramFolder = programFolder;
    // The default set is made current before the listing is read. If ReadFormatSetListing throws,
    // the default set stays current, as the header promises.
    s.CurrentFormatSet = IniFile(FormatSetPath(programFolder, 0));
    const IniFile reg(RegisterIniPath(programFolder));
    s.DefaultStore = reg.ReadString("STORE", "DEFAULT_STORE", "");
    // One snapshot serves all four Setup.ini keys.
    const IniSnapshot setup = IniFile(SetupIniPath(programFolder)).Load();
    s.PosAmountPicture = setup.ReadString("GENERAL", "AMT_PICTURE", "");
    s.PosQtyPicture = setup.ReadString("GENERAL", "QTY_PICTURE", "");
    s.PluPricePrice = setup.ReadString("POS", "PLUPRICE_PRICE", "");
    s.DefaultMatch = ToUpperAscii(setup.ReadString("GENERAL", "DEFAULT_TRIMING_SEARCH_RECORD", "B"));
    ReadFormatSetListing(programFolder, listing, "D", file);
    // An out-of-range selection (-1) falls back to set 0.
    s.CurrentFormatSet = IniFile(FormatSetPath(programFolder, std::max(listing.selected, 0)));
    const IniSnapshot general = s.CurrentFormatSet.Load();
    s.AmountPicture = general.ReadString("GENERAL", "AMT_PICTURE", "#,###,##0");
    // Upper-cased, because FindModelByCode compares exactly against the upper-case catalogue
    // codes.
    s.CurrentModel = ToUpperAscii(general.ReadString("GENERAL", "MODEL", ""));
}

AppSettings LoadAppSettings(const std::string& programFolder, RegistryFile file) {
    AppSettings settings;
    FormatSetListing listing;
    LoadAppSettings(programFolder, settings, listing, file);
    return settings;
}

std::string ReportIniAccess(const std::string& folder, const std::string& section, const std::string& key,
                            const std::string& mode, const std::string& value, RegistryFile file) {
    const std::string path = ReportIniPath(folder);
    // Only a missing file is opened with "wb", so an existing Report.ini is never truncated.
    // Closing it at once leaves an empty file.
    if (file == RegistryFile::CreateWhenMissing && !PathExists(ResolvePath(path))) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f)
            throw UserError(
                Message(QT_TRANSLATE_NOOP("Messages", "Cannot create file \"%1\". %2"), {path, std::strerror(errno)}));
        std::fclose(f);
    }
    IniFile ini(path);
    // The modes are compared exactly and case-sensitively. Only "R" and "RC" return a value; "W"
    // and any unknown mode return "".
    if (mode == "R")
        return ini.ReadString(section, key, "");
    if (mode == "RC")
        return ini.ReadString(section, key, "0");
    if (mode == "W")
        ini.WriteString(section, key, value);
    return {};
}

bool CopyDefaultReport(const std::string& source, const std::string& target, UserMessages& messages) {
    const std::string from = ResolvePath(source);
    if (!PathExists(from)) {
        messages.ShowError(Message(
            QT_TRANSLATE_NOOP("Messages", "Default Report Not Exists !\r\nNo additional report to be create.\r\n%1"),
            {source}));
        return false;
    }
    // An existing target is kept as it is and counts as success, without reading the source.
    if (PathExists(ResolvePath(target))) {
        messages.ShowInformation(Message(
            QT_TRANSLATE_NOOP("Messages", "Report Exists ! \r\nThe existing report will be use.\r\n%1"), {target}));
        return true;
    }
    int readError = 0;
    // A failed read reports the errno that ReadFileBytes stored in readError.
    auto bytes = ReadFileBytes(from, &readError);
    if (!bytes) {
        messages.ShowError(
            Message(QT_TRANSLATE_NOOP("Messages", "Unable to copy to %1\r\n%2"), {target, std::strerror(readError)}));
        return false;
    }
    // The copy is as private as the file it copies (a set kept from other users stays so).
    struct stat sourceStatus {};
    std::optional<unsigned> mode;
    // Only the permission bits are kept, not the file-type bits. If stat fails, mode stays empty
    // and is passed on as such.
    if (::stat(from.c_str(), &sourceStatus) == 0)
        mode = sourceStatus.st_mode & 0777;
    try {
        AtomicWriteFile(target, *bytes, mode);
    } catch (const FileWriteError& e) {
        messages.ShowError(Message(QT_TRANSLATE_NOOP("Messages", "Unable to copy to %1\r\n%2"),
                                   {target, std::strerror(e.SystemError())}));
        return false;
    }
    return true;
}

} // namespace zelkon
