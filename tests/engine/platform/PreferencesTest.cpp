/*
 * Checks a typed key-value store that lives in static state and is saved as one JSON file. Load
 * ties the store to a path, setters change memory and mark it dirty, and Save or SaveIfDirty
 * writes the file. Reset drops the memory without saving, so Reset followed by Load stands for a
 * restart. A file that cannot be read is renamed with a .corrupt suffix instead of being
 * overwritten. The last test runs the store inside a headless game, whose frames retry a failed
 * save.
 */
#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

namespace engine {
namespace {

using testing_support::TempFolder;

class PreferencesTest : public ::testing::Test {
protected:
    // The file does not exist at this point, so each test begins with an empty store.
    void SetUp() override { Preferences::Load(path); }
    void TearDown() override { Preferences::Reset(); }
    TempFolder dir;
    // Must stay below dir: members are initialised in declaration order, and this one is built
    // from it.
    std::string path = dir / "preferences.json";
};

TEST_F(PreferencesTest, ValuesSurviveSaveAndLoad) {
    // Close to the int limit of 2147483647; a detour through float would round it to 2147483648.
    Preferences::SetInt("SessionIdKey", 2147483645);
    Preferences::SetInt("Negative", -3);
    Preferences::SetFloat("BannerSizeKey", 0.1f);
    Preferences::SetFloat("Whole", 2.0f);
    Preferences::SetString("UserID", "a-b \"quoted\" ü");
    Preferences::SetString("Empty", "");
    ASSERT_TRUE(Preferences::Save());

    Preferences::Reset();
    Preferences::Load(path);
    EXPECT_EQ(Preferences::GetInt("SessionIdKey"), 2147483645);
    EXPECT_EQ(Preferences::GetInt("Negative"), -3);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("BannerSizeKey"), 0.1f);
    // Saved as 2.0, which is how the reload still knows it for a float.
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Whole"), 2.0f);
    EXPECT_EQ(Preferences::GetInt("Whole", 7), 7);  // a float is not an int
    EXPECT_EQ(Preferences::GetString("UserID"), "a-b \"quoted\" ü");
    EXPECT_TRUE(Preferences::HasKey("Empty"));
    EXPECT_EQ(Preferences::GetString("Empty", "x"), "");
    // Keys are written in sorted order, not in the order they were set.
    EXPECT_EQ(*Files::ReadText(path),
              R"({"BannerSizeKey":0.1,"Empty":"","Negative":-3,"SessionIdKey":2147483645,)"
              R"("UserID":"a-b \"quoted\" ü","Whole":2.0})");
}

TEST_F(PreferencesTest, DefaultsHasAndDelete) {
    EXPECT_EQ(Preferences::GetInt("NotificationsKey", 1), 1);
    EXPECT_EQ(Preferences::GetString("PlayerName", "anon"), "anon");
    // Asking with a default does not store that default.
    EXPECT_FALSE(Preferences::HasKey("NotificationsKey"));

    Preferences::SetInt("NotificationsKey", 0);
    Preferences::SetString("PlayerName", "Ann");
    // A stored 0 is a value like any other and wins over the default 1.
    EXPECT_EQ(Preferences::GetInt("NotificationsKey", 1), 0);
    EXPECT_EQ(Preferences::GetInt("PlayerName", 5), 5);  // wrong type reads as the default
    EXPECT_TRUE(Preferences::HasKey("NotificationsKey"));

    Preferences::DeleteKey("NotificationsKey");
    EXPECT_FALSE(Preferences::HasKey("NotificationsKey"));
    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("PlayerName"));
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(*Files::ReadText(path), "{}");
}

TEST_F(PreferencesTest, SaveIfDirtyWritesOnlyAfterAChange) {
    // With nothing changed this succeeds without creating a file.
    EXPECT_TRUE(Preferences::SaveIfDirty());
    EXPECT_FALSE(Files::Exists(path));

    Preferences::SetInt("MusicKey", 1);
    EXPECT_TRUE(Preferences::IsDirty());
    EXPECT_TRUE(Preferences::SaveIfDirty());
    EXPECT_FALSE(Preferences::IsDirty());
    EXPECT_EQ(*Files::ReadText(path), R"({"MusicKey":1})");

    Preferences::SetInt("MusicKey", 1);  // same value: nothing to write
    EXPECT_FALSE(Preferences::IsDirty());
    // Removing a key that is not there changes nothing, so the store stays clean.
    Preferences::DeleteKey("Absent");
    EXPECT_FALSE(Preferences::IsDirty());

    // Unsaved changes are lost on reset, as after a crash.
    Preferences::SetInt("MusicKey", 0);
    Preferences::Reset();
    Preferences::Load(path);
    // 1 is the last saved value: the unsaved 0 is gone, and the default 5 would mean the file was
    // not read.
    EXPECT_EQ(Preferences::GetInt("MusicKey", 5), 1);
}

TEST_F(PreferencesTest, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
    int n = 0;
    // A document cut short, valid JSON that is not an object, and bytes that are not JSON.
    for (const char* bad : {"{\"MusicKey\":1,", "[1,2]", "\x01garbage"}) {
        // The rounds expect .corrupt, then .corrupt.1, then .corrupt.2, so a later damaged file
        // does not replace an earlier copy.
        const std::string aside = path + ".corrupt" + (n ? "." + std::to_string(n) : "");
        ++n;
        // The previous round left MusicKey in memory; it must be gone before the damaged file is
        // loaded.
        Preferences::Reset();
        ASSERT_TRUE(Files::WriteText(path, bad));
        uint64_t from = Log::Memory().NextSeq();
        Preferences::Load(path);
        EXPECT_FALSE(Preferences::HasKey("MusicKey")) << bad;
        EXPECT_TRUE(Log::Memory().Contains("[Preferences] Cannot read", from)) << bad;
        EXPECT_EQ(Files::ReadText(aside), bad) << "each damaged copy is kept";
        EXPECT_FALSE(Files::Exists(path));

        Preferences::SetInt("MusicKey", 0);
        ASSERT_TRUE(Preferences::Save());
        EXPECT_EQ(*Files::ReadText(path), R"({"MusicKey":0})");
    }
}

// A path that exists but cannot be read (here a folder in its place) is kept aside too, never overwritten.
TEST_F(PreferencesTest, UnreadableFileIsMovedAsideNotOverwritten) {
    // SetUp has already loaded this path, so the store is dropped before a folder takes the file's
    // place.
    Preferences::Reset();
    ASSERT_TRUE(Files::CreateFolder(path));
    ASSERT_TRUE(Files::WriteText(Files::Join(path, "keep.txt"), "old"));
    Preferences::Load(path);
    // The folder is renamed with its contents, which frees the path for the next save.
    EXPECT_TRUE(Files::IsFolder(path + ".corrupt"));
    Preferences::SetInt("MusicKey", 0);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(Files::ReadText(Files::Join(path + ".corrupt", "keep.txt")), "old");
}

TEST_F(PreferencesTest, UnsupportedStoredValuesAreSkipped) {
    // Entries are judged one by one: the array, the bool and the number too large for an int are
    // dropped, while "a" and "d" still load.
    ASSERT_TRUE(Files::WriteText(path, R"({"a":1,"b":[1],"c":true,"d":"s","e":99999999999})"));
    Preferences::Load(path);
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    EXPECT_EQ(Preferences::GetString("d"), "s");
    EXPECT_FALSE(Preferences::HasKey("b"));
    EXPECT_FALSE(Preferences::HasKey("c"));
    EXPECT_FALSE(Preferences::HasKey("e"));
}

TEST(PreferencesDefaultTest, LivesInTheDataFolder) {
    TempFolder dir;
    // Set before the store is used, since there is no Load here and the default path comes from
    // the data folder.
    Files::SetDataFolder(dir.Path());
    Preferences::Reset();
    Preferences::SetString("UserID", "u");
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(Preferences::Path(), dir / "preferences.json");
    EXPECT_TRUE(Files::IsFile(dir / "preferences.json"));
    Preferences::Reset();
    Files::SetDataFolder("");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A folder that cannot take the file: the game's frames try the save, but the log hears of it
// once; a change or the back-off retries, and the store is saved once the folder can take it.
TEST(PreferencesUnwritable, AFailedSaveIsLoggedOnceAndRetried) {
    testsupport::HeadlessGame game;
    // A plain file in the place of the parent folder, so the folder cannot be created and each
    // save fails until it is deleted.
    const std::string blocker = game.dataDir() + "/blocker";
    ASSERT_TRUE(Files::WriteText(blocker, "a file where the folder should be"));
    Preferences::Reset();
    Preferences::Load(blocker + "/preferences.json");
    const uint64_t from = Log::Memory().NextSeq();
    // Counts error lines from any source since the mark, so the limits below cover all the retries
    // together.
    auto errors = [&] {
        size_t n = 0;
        for (auto& l : Log::Memory().Lines())
            if (l.seq >= from && l.level == LogLevel::Error) ++n;
        return n;
    };
    Preferences::SetInt("MusicKey", 1);
    game.RunFrames(120);
    // The store stays dirty through all 120 frames, yet just one line may appear.
    EXPECT_EQ(game.LoggedCount("[Preferences] Cannot save"), 1u);
    EXPECT_LE(errors(), 2u) << "the failing write and the store's line, once";
    for (int i = 0; i < 30; ++i) {
        // The value differs from the one before in each round (1 to 0, then 1, 2 and so on), so
        // the store sees a real change each time.
        Preferences::SetInt("MusicKey", i);
        game.RunFrames(1);
    }
    game.RunFrames(60 * 31);  // past the back-off
    EXPECT_LE(errors(), 2u);
    // With the file gone, the next save can create the folder itself.
    ASSERT_TRUE(Files::Delete(blocker));
    game.RunFrames(60 * 31);  // the back-off retry finds the folder usable
    EXPECT_FALSE(Preferences::IsDirty());
    EXPECT_TRUE(Files::Exists(blocker + "/preferences.json"));
    // The recovery is logged too, so the single error line does not stand as the last word.
    EXPECT_TRUE(game.Logged("[Preferences] Saved " + blocker + "/preferences.json again"));
    Preferences::Reset();
}

}  // namespace
}  // namespace engine
