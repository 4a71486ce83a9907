#pragma once

#include <string>
#include <string_view>

namespace zelkon {

// A file the program produces (an export, a picture) written whole or not at all. The content
// goes to a temporary file in the target's folder; Commit flushes it to disk and renames it over
// the target, so that a failure at any step (a full disk, a folder that takes no new file, a
// folder where the file should be) leaves whatever file was there before untouched, and no
// temporary file remains. An existing target keeps its permissions; a new one gets 0666 less the
// umask. A target without any write permission is refused, whoever runs the program.
//
// Every failure throws FileWriteError "Unable to write to <path>: <the system's reason>".
class OutputFile {
  public:
    // Checks the target and makes the temporary file.
    explicit OutputFile(std::string path);
    // Removes the temporary file unless it was committed.
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&&) = delete;

    const std::string& Path() const { return path_; }
    // For writers that take a file name: they write here, then the caller commits.
    const std::string& TemporaryPath() const { return temp_; }

    // Appends the bytes.
    void Write(std::string_view bytes);
    // Flushes the temporary file and renames it over the target.
    void Commit();
    // Fails with `error` (an errno value): the temporary file is removed.
    [[noreturn]] void Fail(int error);

  private:
    std::string path_;
    std::string temp_;
    int fd_ = -1;
    bool committed_ = false;
};

// Writes `bytes` as the whole content of `path` through an OutputFile.
void WriteOutputFile(const std::string& path, std::string_view bytes);

} // namespace zelkon
