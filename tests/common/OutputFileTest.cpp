// Output files written whole or not at all: the old file stays until the new one is complete, keeps
// its permissions, and no temporary file is left behind either way.
#include "common/OutputFile.h"
#include "common/Errors.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

namespace zelkon {
namespace {

// std::filesystem::directory_iterator skips "." and "..", so the count is the real files and
// folders. The tests use it to prove that no temporary file is left.
std::size_t Entries(const std::string& folder) {
    return static_cast<std::size_t>(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()));
}

// The first Read shows that writes stay invisible until Commit. After it, the 0640 set on the old
// file is still in place and the folder holds one entry.
TEST(OutputFile, ReplacesTheOldFileOnlyOnCommitAndKeepsItsMode) {
    testing::TempFolder dir;
    const std::string path = dir.Write("tags.csv", "old");
    ::chmod(path.c_str(), 0640);
    {
        OutputFile file(path);
        file.Write("new ");
        file.Write("content");
        EXPECT_EQ(dir.Read("tags.csv"), "old");
        file.Commit();
    }
    EXPECT_EQ(dir.Read("tags.csv"), "new content");
    // Masking with 07777 drops the file-type bits and keeps only permission, setuid, setgid and
    // sticky bits.
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(Entries(dir.Path()), 1u);
}

// Leaving the scope without Commit must discard the partial write.
TEST(OutputFile, AFileNotCommittedLeavesTheOldOneAndNoTemporary) {
    testing::TempFolder dir;
    dir.Write("tags.pdf", "old");
    {
        OutputFile file(dir.File("tags.pdf"));
        file.Write("half a page");
    } // an error ended the export before the commit
    EXPECT_EQ(dir.Read("tags.pdf"), "old");
    EXPECT_EQ(Entries(dir.Path()), 1u);
}

// Each case must throw FileWriteError whose text is "Unable to write to", the path and the
// system's reason. The path is a directory, a read-only file and a path under a missing folder.
TEST(OutputFile, RefusesWithTheReason) {
    testing::TempFolder dir;
    std::filesystem::create_directories(dir.File("folder.pdf"));
    const std::string readOnly = dir.Write("read-only.pdf", "old");
    ::chmod(readOnly.c_str(), 0444);
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {dir.File("folder.pdf"), "Unable to write to " + dir.File("folder.pdf") + ": Is a directory"},
        {readOnly, "Unable to write to " + readOnly + ": Permission denied"},
        {dir.File("missing/tags.pdf"),
         "Unable to write to " + dir.File("missing/tags.pdf") + ": No such file or directory"},
    };
    for (const auto& c : cases) {
        try {
            WriteOutputFile(c.path, "new");
            ADD_FAILURE() << c.path << " written";
        } catch (const FileWriteError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    EXPECT_EQ(dir.Read("read-only.pdf"), "old");
    // Two entries, the directory and the read-only file, means no failed attempt left anything
    // behind.
    EXPECT_EQ(Entries(dir.Path()), 2u);
}

} // namespace
} // namespace zelkon
