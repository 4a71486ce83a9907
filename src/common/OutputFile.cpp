/*
 * Writes a file whole or not at all. The constructor checks the target and creates a hidden
 * temporary file beside it, Write appends to that file, and Commit syncs, closes and renames it
 * over the target. Fail and the destructor remove the temporary file whenever no commit took
 * place. Every failure throws FileWriteError carrying the errno value.
 */
#include "common/OutputFile.h"

#include "common/Errors.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace zelkon {

namespace {

[[noreturn]] void Throw(const std::string& path, int error) {
    throw FileWriteError(
        Message(QT_TRANSLATE_NOOP("Messages", "Unable to write to %1: %2"), {path, std::strerror(error)}), error);
}

// 0666 less the umask, read without changing it (umask() sets as it reads, which races with
// other threads).
mode_t NewFileMode() {
    // 022 stays in use when /proc cannot be opened or has no Umask line; the line is read as
    // octal, so 022 gives 0644.
    unsigned mask = 022;
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::sscanf(line, "Umask: %o", &mask) == 1)
                break;
        std::fclose(status);
    }
    return 0666 & ~static_cast<mode_t>(mask);
}

} // namespace

OutputFile::OutputFile(std::string path) : path_(std::move(path)) {
    struct stat existing {};
    const bool exists = ::stat(path_.c_str(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        Throw(path_, EISDIR);
    if (exists && (existing.st_mode & 0222) == 0)
        Throw(path_, EACCES);
    const auto slash = path_.rfind('/');
    // "a.txt" gives folder "." and base "a.txt"; "/x" gives folder "/" and the temporary name
    // "/.x.XXXXXX", not "//.x.XXXXXX".
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path_.substr(0, slash);
    const std::string base = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    temp_ = (folder == "/" ? "" : folder) + "/." + base + ".XXXXXX";
    // mkostemp replaces the X's in place, so temp_ then holds the real name that Fail and the
    // destructor unlink.
    fd_ = ::mkostemp(temp_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        // Cleared so that the destructor does not unlink a name that was never created.
        temp_.clear();
        Throw(path_, errno);
    }
    // An existing target's mode bits, including setuid, setgid and sticky, replace the temporary
    // file's own, so the rename keeps them.
    if (::fchmod(fd_, exists ? existing.st_mode & 07777 : NewFileMode()) != 0)
        Fail(errno);
}

OutputFile::OutputFile(OutputFile&& other) noexcept
    : path_(std::move(other.path_)), temp_(std::move(other.temp_)), fd_(std::exchange(other.fd_, -1)),
      committed_(std::exchange(other.committed_, true)) {}

OutputFile::~OutputFile() {
    if (fd_ >= 0)
        ::close(fd_);
    if (!committed_ && !temp_.empty())
        ::unlink(temp_.c_str());
}

void OutputFile::Write(std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        // A write that returns 0 makes no progress; it is reported as ENOSPC so the loop cannot
        // spin forever.
        if (n <= 0)
            Fail(n < 0 ? errno : ENOSPC);
        data += n;
        left -= static_cast<std::size_t>(n);
    }
}

void OutputFile::Commit() {
    // A writer that took the temporary file's name wrote through its own handle: the size the
    // file has now is the size it must keep.
    if (::fsync(fd_) != 0)
        Fail(errno);
    // fd_ becomes -1 before close, so a Fail that follows does not close the descriptor a second
    // time.
    if (::close(std::exchange(fd_, -1)) != 0)
        Fail(errno);
    struct stat target {};
    if (::stat(path_.c_str(), &target) == 0 && S_ISDIR(target.st_mode))
        Fail(EISDIR); // a folder made there while the file was written
    if (::rename(temp_.c_str(), path_.c_str()) != 0)
        Fail(errno);
    committed_ = true;
}

void OutputFile::Fail(int error) {
    if (fd_ >= 0)
        ::close(std::exchange(fd_, -1));
    if (!temp_.empty())
        ::unlink(temp_.c_str());
    temp_.clear();
    Throw(path_, error);
}

void WriteOutputFile(const std::string& path, std::string_view bytes) {
    OutputFile file(path);
    file.Write(bytes);
    file.Commit();
}

} // namespace zelkon
