/*
 * Checks how Resources turns a bare name into text or bytes below an assets directory, and which
 * names it refuses. The fixture points the shared static directory at a fresh temporary folder for
 * each test and puts the old one back afterwards. The last test stays outside the fixture so that
 * it sees the default directory.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {

using testing_support::TempFolder;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved as a copy before the switch, so TearDown can restore it whatever becomes of the
        // stored string.
        previous = Resources::AssetsDir();
        Resources::SetAssetsDir(dir.Path());
    }
    void TearDown() override { Resources::SetAssetsDir(previous); }
    TempFolder dir;
    std::string previous;
};

TEST_F(ResourcesTest, TextByNameLooksInDataFirstThenTheAssetsFolder) {
    // my_tags exists in both places with different contents, so the text returned shows which one
    // won.
    ASSERT_TRUE(Files::WriteText(dir / "data/my_tags.xml", "<tags/>"));
    ASSERT_TRUE(Files::WriteText(dir / "my_tags.json", "{}"));
    ASSERT_TRUE(Files::WriteText(dir / "data/notes.txt", "n"));
    ASSERT_TRUE(Files::WriteText(dir / "top.json", "{\"a\":1}"));
    ASSERT_TRUE(Files::WriteText(dir / "data/raw.csv", "1,2"));

    EXPECT_EQ(Resources::LoadText("my_tags"), "<tags/>");
    EXPECT_EQ(Resources::LoadText("notes"), "n");
    EXPECT_EQ(Resources::LoadText("top"), "{\"a\":1}");
    EXPECT_EQ(Resources::LoadText("raw.csv"), "1,2");
    EXPECT_FALSE(Resources::LoadText("my_data_android"));
}

TEST_F(ResourcesTest, PathsCannotLeaveTheAssetsFolder) {
    ASSERT_TRUE(Files::WriteText(dir / "content/p.png", "png"));
    EXPECT_EQ(Resources::LoadBytes("content/p.png"), (std::vector<uint8_t>{'p', 'n', 'g'}));
    EXPECT_TRUE(Resources::Exists("content/p.png"));
    // content/../../x starts inside the folder, steps back to it and then climbs one level above.
    for (const char* bad : {"../secret", "content/../../x", "/etc/passwd", "", "a\nb"}) {
        EXPECT_EQ(Resources::Path(bad), "") << bad;
        EXPECT_FALSE(Resources::LoadText(bad)) << bad;
        EXPECT_FALSE(Resources::Exists(bad)) << bad;
    }
}

TEST(ResourcesDefaultTest, FindsTheSourceTreeAssets) {
    // Test executables sit in the build tree; the fallback is the source tree's assets folder.
    const std::string& dir = Resources::AssetsDir();
    EXPECT_FALSE(dir.empty());
    EXPECT_TRUE(dir.ends_with("/assets")) << dir;
}

}  // namespace
}  // namespace engine
