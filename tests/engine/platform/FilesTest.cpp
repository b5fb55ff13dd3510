/*
 * Exercises reading, writing, listing, moving and deleting files in a real temporary folder. A
 * write must replace its target whole or not at all: the new content goes to a temporary file
 * first, so a writer that dies half way leaves the old content readable. The write hook and the
 * data folder are static state, so they are put back after use.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

using testing_support::TempFolder;

class FilesTest : public ::testing::Test {
protected:
    void TearDown() override { Files::SetWriteHook(nullptr); }
    TempFolder dir;
};

TEST_F(FilesTest, TextAndBytesRoundTripThroughNewFolders) {
    std::string text = dir / "a/b/c.txt";
    std::string bin = dir / "x/img.bin";
    ASSERT_TRUE(Files::WriteText(text, "line 1\nline 2"));
    // Zero bytes at the start and in the middle would cut the data short if it were handled as a C
    // string.
    std::vector<uint8_t> bytes = {0, 1, 2, 255, 0, 7};
    ASSERT_TRUE(Files::WriteBytes(bin, bytes));

    EXPECT_EQ(Files::ReadText(text), "line 1\nline 2");
    EXPECT_EQ(Files::ReadBytes(bin), bytes);
    EXPECT_EQ(Files::Size(bin), 6u);
    EXPECT_TRUE(Files::IsFolder(dir / "a/b"));
    EXPECT_TRUE(Files::IsFile(text));

    // Replacing keeps nothing of the longer old content.
    ASSERT_TRUE(Files::WriteText(text, "x"));
    EXPECT_EQ(Files::ReadText(text), "x");
    ASSERT_TRUE(Files::WriteText(text, ""));
    EXPECT_EQ(Files::ReadText(text), "");
}

TEST_F(FilesTest, MissingFilesReadAsNothingWithoutErrors) {
    uint64_t from = Log::Memory().NextSeq();
    EXPECT_FALSE(Files::ReadText(dir / "none.txt"));
    EXPECT_FALSE(Files::ReadBytes(dir / "none.bin"));
    EXPECT_FALSE(Files::Exists(dir / "none.txt"));
    EXPECT_FALSE(Files::Exists(""));
    // Deleting what is already absent counts as success.
    EXPECT_TRUE(Files::Delete(dir / "none.txt"));
    EXPECT_FALSE(Log::Memory().Contains("[Files]", from));
    // A folder is not a file.
    EXPECT_FALSE(Files::ReadText(dir.Path()));
}

TEST_F(FilesTest, FailedWriteIsReportedAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(Files::WriteText(dir / "plain", "i am a file"));
    uint64_t from = Log::Memory().NextSeq();
    // The parent "folder" is a file, so nothing can be created under it.
    EXPECT_FALSE(Files::WriteText(dir / "plain/child.txt", "x"));
    EXPECT_TRUE(Log::Memory().Contains("[Files]", from));

    // A target that is a folder cannot be replaced; the temporary file goes away again.
    ASSERT_TRUE(Files::CreateFolder(dir / "folder"));
    // Here the failure comes after the temporary file could be made, unlike the case above where
    // the parent is no folder.
    EXPECT_FALSE(Files::WriteText(dir / "folder", "x"));
    size_t entries = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.Path())) entries += e.path().empty() ? 0 : 1;
    // Just "plain" and "folder" remain; a leftover temporary file would make three.
    EXPECT_EQ(entries, 2u);
}

// A forked child starts a large write and stops inside the write hook, and the parent kills it
// there. That gives a real death in mid-write at a known point, without relying on timing.
TEST_F(FilesTest, WriterKilledMidWriteLeavesOldContentWhole) {
    std::string path = dir / "cdata.cd";
    const std::string old = "{\"items\":[1,2,3]}";
    ASSERT_TRUE(Files::WriteText(path, old));

    // The child reports on toParent that it is in mid-write. Nothing is ever written to toChild,
    // so the child's read on it blocks until the kill.
    int toParent[2], toChild[2];
    ASSERT_EQ(::pipe(toParent), 0);
    ASSERT_EQ(::pipe(toChild), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // After the first chunk, tell the parent and wait to be killed.
        Files::SetWriteHook([&](size_t written, size_t total) {
            // The call that reports all bytes written is not mid-write, so it must not stop the
            // child.
            if (written >= total) return;
            char c = 'w';
            (void)!::write(toParent[1], &c, 1);
            (void)!::read(toChild[0], &c, 1);
        });
        // 1 << 20 is 1048576 bytes, large enough that the hook runs while bytes are still
        // outstanding.
        Files::WriteText(path, std::string(1 << 20, 'n'));
        ::_exit(0);
    }
    char c = 0;
    // Blocks until the child reports from the hook, so the kill cannot come before the write has
    // begun.
    ASSERT_EQ(::read(toParent[0], &c, 1), 1);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Proves the child died by the signal and did not get as far as its _exit(0).
    ASSERT_TRUE(WIFSIGNALED(status));
    for (int fd : {toParent[0], toParent[1], toChild[0], toChild[1]}) ::close(fd);

    EXPECT_EQ(Files::ReadText(path), old);
    // The half-written temporary file exists but is not listed as content.
    bool sawTemp = false;
    for (auto& e : std::filesystem::directory_iterator(dir.Path()))
        sawTemp |= e.path().filename().string().ends_with(".velmotmp");
    EXPECT_TRUE(sawTemp);
    EXPECT_EQ(Files::List(dir.Path()), std::vector<std::string>{path});

    // The next write replaces the old content normally.
    ASSERT_TRUE(Files::WriteText(path, "new"));
    EXPECT_EQ(Files::ReadText(path), "new");
}

TEST_F(FilesTest, ListingIsSortedAndRecursiveOnRequest) {
    for (const char* rel : {"b.png", "a.png", "sub/z.png", "sub/deeper/y.png"})
        ASSERT_TRUE(Files::WriteText(dir / rel, rel));
    // Results are full paths in sorted order, though b.png was written first. Without the
    // recursive flag, neither the folder "sub" nor its files appear.
    EXPECT_EQ(Files::List(dir.Path()), (std::vector<std::string>{dir / "a.png", dir / "b.png"}));
    // Sorting goes by the whole path, so sub/deeper/y.png comes before sub/z.png.
    EXPECT_EQ(Files::List(dir.Path(), true),
              (std::vector<std::string>{dir / "a.png", dir / "b.png", dir / "sub/deeper/y.png",
                                        dir / "sub/z.png"}));
    // Goes one level down only: sub/deeper is not reported.
    EXPECT_EQ(Files::ListFolders(dir.Path()), std::vector<std::string>{dir / "sub"});
    EXPECT_TRUE(Files::List(dir / "missing", true).empty());
}

TEST_F(FilesTest, MoveCopyAndDeleteFolders) {
    ASSERT_TRUE(Files::WriteText(dir / "p/1/a.txt", "a"));
    ASSERT_TRUE(Files::WriteText(dir / "p/2/b.txt", "b"));
    ASSERT_TRUE(Files::WriteText(dir / "target.txt", "old"));

    // Move replaces an existing target, so "old" is gone afterwards.
    EXPECT_TRUE(Files::Move(dir / "p/1/a.txt", dir / "target.txt"));
    EXPECT_EQ(Files::ReadText(dir / "target.txt"), "a");
    EXPECT_FALSE(Files::Exists(dir / "p/1/a.txt"));

    // The folder "copies" does not exist yet; Copy creates it.
    EXPECT_TRUE(Files::Copy(dir / "target.txt", dir / "copies/t.txt"));
    EXPECT_EQ(Files::ReadText(dir / "copies/t.txt"), "a");
    EXPECT_FALSE(Files::Copy(dir / "none", dir / "copies/none"));

    EXPECT_TRUE(Files::DeleteFolder(dir / "p"));
    EXPECT_FALSE(Files::Exists(dir / "p"));
    EXPECT_TRUE(Files::DeleteFolder(dir / "p"));
}

TEST_F(FilesTest, DataFolderIsCreatedAndJoined) {
    // The trailing slash is dropped, so later joins do not double it.
    Files::SetDataFolder(dir / "data/");
    EXPECT_EQ(Files::DataFolder(), dir / "data");
    EXPECT_TRUE(Files::IsFolder(dir / "data"));
    EXPECT_EQ(Files::InData("CommunityImages/x"), dir / "data/CommunityImages/x");
    EXPECT_EQ(Files::Parent("a/b/c.png"), "a/b");
    EXPECT_EQ(Files::FileName("a/b/c.png"), "c.png");
    EXPECT_EQ(Files::Join("a/", "/b"), "a/b");
    // The data folder outlives the fixture, so it is cleared before the temporary folder goes
    // away.
    Files::SetDataFolder("");
}

}  // namespace
}  // namespace engine
