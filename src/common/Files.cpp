#include "common/Files.h"

#include "common/Errors.h"
#include "common/Text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace zelkon {

namespace {

std::vector<std::string> SplitComponents(const std::string& path) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : path) {
        if (c == '/') {
            if (!current.empty())
                parts.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        parts.push_back(std::move(current));
    return parts;
}

std::optional<std::string> FindNoCase(const std::string& folder, const std::string& name) {
    DIR* dir = opendir(folder.empty() ? "/" : folder.c_str());
    if (!dir)
        return std::nullopt;
    std::optional<std::string> found;
    while (dirent* entry = readdir(dir)) {
        if (EqualsNoCase(entry->d_name, name)) {
            found = entry->d_name;
            break;
        }
    }
    closedir(dir);
    return found;
}

} // namespace

bool PathExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::string ResolvePath(const std::string& path) {
    if (path.empty() || PathExists(path))
        return path;
    const bool absolute = path.front() == '/';
    std::string resolved = absolute ? "" : ".";
    bool matching = true;
    for (const std::string& part : SplitComponents(path)) {
        std::string next = resolved + "/" + part;
        if (matching && !PathExists(next) && part != "." && part != "..") {
            if (auto alt = FindNoCase(resolved, part))
                next = resolved + "/" + *alt;
            else
                matching = false;
        }
        resolved = next;
    }
    if (!absolute)
        resolved.erase(0, 2); // drop the "./" the walk started from
    return resolved;
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::string> ReadFileBytes(const std::string& path, int* systemError) {
    const auto failed = [systemError](int error) -> std::optional<std::string> {
        if (systemError)
            *systemError = error;
        return std::nullopt;
    };
    const int fd = ::open(ResolvePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return failed(errno);
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno; // a folder opens, but reading it fails with EISDIR
            ::close(fd);
            return failed(error);
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (systemError)
        *systemError = 0;
    return bytes;
}

namespace {

// The file a write lands in: symbolic links followed to the file they name, which need not exist.
std::string FollowLinks(std::string path) {
    for (int hop = 0; hop < 40; ++hop) {
        char target[4096];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
        if (n < 0)
            return path; // not a link (or gone): the path itself
        std::string next(target, static_cast<std::size_t>(n));
        if (next.front() != '/') {
            const auto slash = path.rfind('/');
            next = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + next;
        }
        path = std::move(next);
    }
    return path; // a loop of links: the rename below fails on it and reports the write
}

mode_t CurrentUmask() {
    // Read without changing it (umask() sets as it reads, which races with other threads).
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status))
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found)
            return static_cast<mode_t>(mask);
    }
    return 022;
}

// Temporary files are named "." + the file's name + "." + six characters; a writer holds an
// exclusive lock on its own until the rename. One that can be locked belongs to a write that was
// killed, and goes.
bool IsTemporaryOf(std::string_view entry, std::string_view base) {
    return entry.size() == base.size() + 8 && entry.front() == '.' && entry.substr(1, base.size()) == base &&
           entry[base.size() + 1] == '.';
}

void RemoveStaleTemporaries(const std::string& folder, const std::string& base, const std::string& own) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!IsTemporaryOf(name, base) || folder + "/" + name == own)
            continue;
        const std::string stale = folder + "/" + name;
        const int fd = ::open(stale.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(stale.c_str());
        ::close(fd);
    }
    ::closedir(dir);
}

// Creates and locks the temporary file. A cleaner of another writer may remove a file between its
// creation and the lock; then it is made again.
int CreateLockedTemporary(std::string& temp, const std::string& pattern) {
    for (int attempt = 0; attempt < 10; ++attempt) {
        temp = pattern;
        const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        struct stat st {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0)
            return fd;
        ::close(fd);
    }
    errno = EAGAIN;
    return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

void AtomicWriteFile(const std::string& path, std::string_view bytes, std::optional<unsigned> newFileMode) {
    const std::string target = FollowLinks(ResolvePath(path));
    const auto slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    const std::string folderPath = folder.empty() ? "/" : folder;
    const auto fail = [&path](int error) {
        throw FileWriteError(Message(QT_TRANSLATE_NOOP("Messages", "Unable to write to %1"), {path}), error);
    };

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    // A read-only file is refused whoever runs the program, as the suite's own modules do; so is a
    // file this user may not write, even where the folder would let the new file replace it (it
    // would then belong to this user, with the owner's content gone).
    if (exists && (existing.st_mode & 0222) == 0)
        fail(EACCES);
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        fail(errno);

    std::string temp;
    const int fd = CreateLockedTemporary(temp, folder + "/." + base + ".XXXXXX");
    if (fd < 0)
        fail(errno);
    RemoveStaleTemporaries(folderPath, base, temp);

    bool ok = true;
    if (exists) {
        ok = ::fchmod(fd, existing.st_mode & 07777) == 0;
        // Best effort: the file keeps its owner and group. An administrator can give both; another
        // user who may write the file (through its group) can keep at least the group.
        if (ok && (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) &&
            ::fchown(fd, existing.st_uid, existing.st_gid) != 0)
            (void)!::fchown(fd, static_cast<uid_t>(-1), existing.st_gid);
    } else {
        ok = ::fchmod(fd, newFileMode ? static_cast<mode_t>(*newFileMode & 0777) : 0666 & ~CurrentUmask()) == 0;
    }
    ok = ok && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok)
        ::unlink(temp.c_str());
    ::close(fd); // after the rename or the unlink, so that no cleaner takes the file for stale
    if (!ok)
        fail(error);
    // Make the rename itself durable; a failure here leaves a complete file either way.
    const int dirFd = ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

void WriteFileBytes(const std::string& path, std::string_view bytes, WriteMode mode) {
    const auto fail = [&path](int error) {
        throw FileWriteError(std::string(std::strerror(error)) + " (" + path + ")", error);
    };
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == WriteMode::Append ? O_APPEND : O_TRUNC);
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0)
        fail(errno);
    if (!WriteAll(fd, bytes)) {
        const int error = errno;
        ::close(fd);
        fail(error);
    }
    if (::close(fd) != 0)
        fail(errno);
}

bool MakeFolders(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(ResolvePath(path), ec);
    return !ec && std::filesystem::is_directory(ResolvePath(path), ec);
}

std::string ExecutableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

std::string ProgramFolder(const std::string& option) {
    std::string folder = option;
    if (folder.empty()) {
        if (const char* env = std::getenv("ZELKON_BARCODE_FOLDER"); env && *env)
            folder = env;
    }
    if (folder.empty())
        folder = ExecutableFolder();
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    return folder;
}

std::string SettingsPathToNative(std::string_view path) {
    std::string out(path);
    for (char& c : out)
        if (c == '\\')
            c = '/';
    return out;
}

} // namespace zelkon
