// The settings reference: every key the program reads or writes is in it, and the administrator's guide
// carries it as the program makes it.
#include "formats/SettingsReference.h"
#include "config/IniFile.h"
#include "config/SetupSettings.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

namespace zelkon {
namespace {

using testing::TempFolder;

// The (file, key) pairs of the reference; model sections count as "Barcode.Ini [model]".
std::set<std::pair<std::string, std::string>> Documented() {
    std::set<std::pair<std::string, std::string>> keys;
    for (const SettingsKey& key : SettingsReference())
        keys.insert({std::string(key.file), key.key});
    return keys;
}

// The keys of each section of an INI text.
std::vector<std::pair<std::string, std::string>> SectionKeys(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> keys;
    std::istringstream in(text);
    std::string section;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with('['))
            section = line.substr(1, line.find(']') - 1);
        else if (const auto eq = line.find('='); eq != std::string::npos)
            keys.push_back({section, line.substr(0, eq)});
    }
    return keys;
}

TEST(SettingsReference, HoldsEveryKeyTheSetupScreenWrites) {
    TempFolder folder;
    IniFile formatSet(folder.Write("Barcode.Ini", ""));
    SetupValues values;
    for (auto& item : values.serial)
        item = 0;
    StoreSetupValues(formatSet, "OS214", values);
    const auto documented = Documented();
    const auto written = SectionKeys(folder.Read("Barcode.Ini"));
    ASSERT_FALSE(written.empty());
    for (const auto& [section, key] : written) {
        const std::string file = section == "GENERAL" ? "Barcode.Ini" : "Barcode.Ini [model]";
        EXPECT_TRUE(documented.contains({file, key})) << section << " " << key;
    }
}

TEST(SettingsReference, KeysAreListedOncePerFileAndSection) {
    std::set<std::tuple<std::string, std::string, std::string>> seen;
    for (const SettingsKey& key : SettingsReference()) {
        const std::string section = key.file == "Barcode.Ini [model]" ? std::string() : key.section;
        EXPECT_TRUE(seen.insert({std::string(key.file), section, key.key}).second) << key.file << " " << key.key;
        EXPECT_FALSE(key.meaning.empty()) << key.key;
    }
}

// Every key the program reads by name is in the reference: the reads of the sources, found as
// Read...(section, "KEY", ...). Keys read through the program's tables (format keys, serial
// choices, setup options, database and port keys) are in it because the reference is made from
// those same tables.
TEST(SettingsReference, HoldsEveryKeyTheProgramReadsByName) {
    std::set<std::string> documented;
    for (const SettingsKey& key : SettingsReference())
        documented.insert(key.key);
    const std::regex read(R"re(\bRead(?:String|Integer|Bool|StrictInteger)\(\s*[^,;()]+,\s*"([^"]+)")re");
    std::size_t reads = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(ZELKON_SOURCE_DIR) + "/src")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (auto m = std::sregex_iterator(source.begin(), source.end(), read); m != std::sregex_iterator(); ++m) {
            ++reads;
            EXPECT_TRUE(documented.contains((*m)[1].str()))
                << (*m)[1].str() << " is read in " << entry.path().filename().string() << " but not in the reference";
        }
    }
    EXPECT_GT(reads, 0u) << "the pattern no longer finds the reads";
}

// docs/ADMIN.md holds the tables between its markers exactly as the program makes them; when a
// key is added, `zelkon-label keys` prints the new tables.
TEST(SettingsReference, TheAdministratorsGuideCarriesTheProgramsTables) {
    std::ifstream in(std::string(ZELKON_SOURCE_DIR) + "/docs/ADMIN.md", std::ios::binary);
    ASSERT_TRUE(in) << "docs/ADMIN.md";
    const std::string guide{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string begin = "<!-- settings keys: made by `zelkon-label keys` -->\n";
    const std::string end = "<!-- end of the settings keys -->\n";
    const auto from = guide.find(begin);
    const auto to = guide.find(end);
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    EXPECT_EQ(guide.substr(from + begin.size(), to - from - begin.size()), SettingsReferenceMarkdown());
}

} // namespace
} // namespace zelkon
