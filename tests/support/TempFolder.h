/*
 * Gives each test its own folder, made by mkdtemp under the system's temporary folder, with
 * helpers that write and read files in it byte for byte. The destructor removes the folder and all
 * it holds, passing an error code so that a failed removal does not throw. Copying is deleted, so
 * two objects never remove the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace zelkon::testing {

// A fresh folder under the system's temporary folder, removed with its content at the end.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zelkon-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

    // Writes bytes exactly as given.
    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string file = File(name);
        // Creates any subfolders that a name such as "Language/x.qm" needs before the file is
        // opened.
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

  private:
    std::string path_;
};

} // namespace zelkon::testing
