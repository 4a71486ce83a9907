#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelkon {

// Files copied from Windows may differ in letter case from the names the program uses.
// Returns the path of an existing file or folder that matches `path` exactly or, component by
// component, without regard to case; where nothing matches, the rest of `path` is kept as given
// (so a new file gets the exact name).
std::string ResolvePath(const std::string& path);

bool PathExists(const std::string& path);

bool IsFolder(const std::string& path);

// Whole file as bytes, or nothing when it cannot be read; then `systemError`, when given, holds
// the reason (ENOENT for a file that does not exist). The path is resolved first.
std::optional<std::string> ReadFileBytes(const std::string& path, int* systemError = nullptr);

// Replaces the file's content so that a crash never leaves it half-written: a temporary file
// in the same folder is written, flushed to disk and renamed over the original, which keeps its
// permissions and, as far as this user may give them, its owner and group (a new file gets
// `newFileMode`, or 0666 less the umask without one). A symbolic link is followed: the file it
// names is replaced and the link stays. A file without any write permission is refused, as a
// read-only file is, and so is a file this user may not write. Temporary files that an earlier, killed write of the
// same file left behind are removed. Throws FileWriteError "Unable to write to <path>" when any step fails; the
// original is then untouched and no temporary file remains.
void AtomicWriteFile(const std::string& path, std::string_view bytes, std::optional<unsigned> newFileMode = {});

// Writes the bytes into the file in place: over its old content, or after it with Append (one
// write where the system allows it, so that a line another program appends at the same moment
// cannot land inside it). Throws FileWriteError with the system's message followed by the path in
// parentheses when the file cannot be opened, written or closed.
enum class WriteMode { Replace, Append };
void WriteFileBytes(const std::string& path, std::string_view bytes, WriteMode mode);

// Creates the folder and its parents. Returns false when that is not possible.
bool MakeFolders(const std::string& path);

// The folder holding the program's files, without a trailing separator ("/" gives ""):
// `option` when not empty, else $ZELKON_BARCODE_FOLDER when set and not empty, else the folder
// of the running executable.
std::string ProgramFolder(const std::string& option = {});
// The folder of the running executable (symbolic links followed).
std::string ExecutableFolder();

// "\" in a path read from settings turned into "/".
std::string SettingsPathToNative(std::string_view path);

} // namespace zelkon
