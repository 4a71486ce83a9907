#include "common/Files.h"

#include "common/Errors.h"
#include "common/Text.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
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

std::optional<std::string> ReadFileBytes(const std::string& path) {
    std::FILE* f = std::fopen(ResolvePath(path).c_str(), "rb");
    if (!f)
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.append(buffer, n);
    std::fclose(f);
    return bytes;
}

void AtomicWriteFile(const std::string& path, std::string_view bytes) {
    const std::string target = ResolvePath(path);
    const auto slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string temp = (folder.empty() ? std::string() : folder) + "/." + base + ".XXXXXX";
    int error = 0;
    const auto fail = [&path, &error]() { throw FileWriteError("Unable to write to " + path, error); };

    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = errno;
        fail();
    }
    bool ok = true;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0)
        ok = ::fchmod(fd, st.st_mode & 07777) == 0;
    else
        ok = ::fchmod(fd, 0666 & ~[] { mode_t m = ::umask(0); ::umask(m); return m; }()) == 0;
    std::size_t written = 0;
    while (ok && written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false;
            if (n == 0)
                errno = EIO;
        }
        else
            written += static_cast<std::size_t>(n);
    }
    if (!ok)
        error = errno;
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        fail();
    }
    // Make the rename itself durable; a failure here leaves a complete file either way.
    int dirFd = ::open(folder.empty() ? "/" : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

void WriteFileBytes(const std::string& path, std::string_view bytes, WriteMode mode) {
    const auto fail = [](int error) { throw FileWriteError(std::strerror(error), error); };
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == WriteMode::Append ? O_APPEND : O_TRUNC);
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0)
        fail(errno);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : EIO;
            ::close(fd);
            fail(error);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0)
        fail(errno);
}

bool MakeFolders(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(ResolvePath(path), ec);
    return !ec && std::filesystem::is_directory(ResolvePath(path), ec);
}

std::string ProgramFolder(const std::string& option) {
    std::string folder = option;
    if (folder.empty()) {
        if (const char* env = std::getenv("ZELKON_BARCODE_FOLDER"); env && *env)
            folder = env;
    }
    if (folder.empty()) {
        std::error_code ec;
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        folder = ec ? std::string(".") : exe.parent_path().string();
    }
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
