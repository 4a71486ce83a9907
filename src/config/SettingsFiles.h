#pragma once

#include "config/IniFile.h"

#include <string>
#include <vector>

namespace zelkon {

class UserMessages;

// File names inside the program folder (held without a trailing separator).
std::string SetupIniPath(const std::string& folder);
std::string RegisterIniPath(const std::string& folder);
std::string ReportIniPath(const std::string& folder);
// Index 0 is the default set "Barcode.Ini"; index n the named set "Barcode n.ini".
std::string FormatSetPath(const std::string& folder, int index);

// The entries of a registry as its panel lists them: the default entry (index 0, not stored) and
// the named entries 1 to REPORT_COUNT of its section in Report.ini (the format sets: BARCODE).
struct FormatSetListing {
    std::vector<std::string> names; // of the named sets, in index order (names[0] is set 1)
    int selected = -1;              // the index selected, or -1 when it lies outside 0..names.size()
};

// The most named entries a registry lists; a larger REPORT_COUNT is refused as not a whole number
// that can be right.
inline constexpr int kMostRegistryEntries = 9999;

// Reads the listing of a registry section of Report.ini (BARCODE for the format sets, the layout
// name for shelf tag templates) entry by entry into `listing` and selects: "D" the start entry
// (DEFAULT_REPORT), "L" the last entry, otherwise the index in decimal. REPORT_COUNT or an index
// that is not a whole number throws InvalidInteger, and the entries read before it stay in
// `listing`; so does a REPORT_COUNT above kMostRegistryEntries, after the entries that the
// section's keys can hold.
// Whether reading Report.ini may create it when it is missing (as the screens do), or leaves the
// folder as it is (`zelkon-label check`): a missing file then reads as an empty one.
enum class RegistryFile { CreateWhenMissing, ReadOnly };

void ReadRegistryListing(const std::string& folder, const std::string& section, FormatSetListing& listing,
                         const std::string& selection = "D", RegistryFile file = RegistryFile::CreateWhenMissing);
// The BARCODE registry: the format sets.
void ReadFormatSetListing(const std::string& folder, FormatSetListing& listing, const std::string& selection = "D",
                          RegistryFile file = RegistryFile::CreateWhenMissing);

// The index of the set chosen at start: DEFAULT_REPORT, or the default set when it lies outside
// the list. Throws InvalidInteger as ReadFormatSetListing does.
int StartFormatSetIndex(const std::string& folder);

// The process-wide settings, filled once at start.
struct AppSettings {
    std::string ProgramFolder;
    std::string DefaultStore;
    std::string PosAmountPicture;
    std::string PosQtyPicture;
    std::string PluPricePrice;
    std::string DefaultMatch = "B";
    IniFile CurrentFormatSet{""};
    std::string AmountPicture = "#,###,##0";
    std::string CurrentModel;
};

// Fills the settings in the order the program does at start: Register.ini, Setup.ini, the format
// set listing and the current set from Report.ini, then its GENERAL values. Missing files give the
// defaults. A value that is not a whole number throws at its key; the fields and the listing
// entries read before it stay filled, the rest keep their defaults (the default set is current).
void LoadAppSettings(const std::string& programFolder, AppSettings& settings, FormatSetListing& listing,
                     RegistryFile file = RegistryFile::CreateWhenMissing);
AppSettings LoadAppSettings(const std::string& programFolder, RegistryFile file = RegistryFile::CreateWhenMissing);

// Registry of named variants in Report.ini. Mode "R" reads (absent: ""), "RC" reads (absent: "0"),
// "W" writes `value` and returns "", any other mode does nothing. A missing Report.ini is first
// created empty (unless `file` is ReadOnly); failing that throws the system's file error.
std::string ReportIniAccess(const std::string& folder, const std::string& section, const std::string& key,
                            const std::string& mode, const std::string& value = {},
                            RegistryFile file = RegistryFile::CreateWhenMissing);

// Makes the file of a new named variant from the default file. Missing source: error message,
// false. Existing target: information message, true (the file is used as it is). A copy that
// fails: error message naming the target and the reason, false. The copy is written atomically.
bool CopyDefaultReport(const std::string& source, const std::string& target, UserMessages& messages);

} // namespace zelkon
