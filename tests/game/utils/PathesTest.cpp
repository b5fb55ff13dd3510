/*
 * Checks the paths that Pathes builds for saved pictures, previews, paint textures and content
 * keys, and its refusal of names that could lead out of their folder. The builders combine
 * engine::Files' data folder with either their arguments or the picture open in GameSessionData.
 * The tests set that session directly through Open, and the fixture resets it before and after
 * each test because it is static.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "game/core/GameSessionData.h"
#include "game/model/Item.h"
#include "game/model/ItemToSave.h"
#include "game/scenes/GameProcessState.h"
#include "game/utils/Pathes.h"

using game::core::GameSessionData;
using game::utils::Pathes;

namespace {

// Serves as the prefix of the expected paths.
const std::string kData = "/tmp/velmo-pathes-test/data";

class PathesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files::SetDataFolder(kData);
        // Clears a picture left by an earlier test; CurrentPicturePathsFollowTheSessionAtCallTime
        // relies on starting with none.
        game::scenes::GameProcessState::Reset();
    }
    void TearDown() override { game::scenes::GameProcessState::Reset(); }
    // Sets the two session values that the builders for the current picture read, without loading
    // a scene.
    static void Open(int collectionId, const std::string& name) {
        GameSessionData::CollectionId = collectionId;
        GameSessionData::Item = std::make_shared<game::model::Item>(name);
    }
};

TEST_F(PathesTest, SafePathComponentTable) {
    struct Case {
        std::string part;
        bool safe;
    };
    // Dots are refused only when they are the whole name, so "a..b" and "..." pass while "." and
    // ".." do not. Both kinds of slash are refused, as are control characters. The text with a
    // zero byte is built with its length, since the plain literal would end at that byte and leave
    // the harmless "a".
    const Case cases[] = {
        {"1_color", true},
        {"cat.png", true},
        {"a..b", true},
        {"...", true},
        {"My Picture", true},
        {"\xD0\xBA\xD0\xBE\xD1\x82", true},  // UTF-8 text
        {"", false},
        {".", false},
        {"..", false},
        {"../cdata.cd", false},
        {"a/b", false},
        {"/etc", false},
        {"a\\b", false},
        {"..\\..\\x", false},
        {std::string("a\0b", 3), false},
        {"line\nbreak", false},
        {"tab\t", false},
        {"del\x7f", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Pathes::IsSafePathComponent(c.part), c.safe) << "'" << c.part << "'";
}

TEST_F(PathesTest, EveryBuilderUnderTheDataFolder) {
    // The builders without arguments below must use this picture: folder 3, name owl.
    Open(3, "owl");
    EXPECT_EQ(Pathes::PathToColoredData(), kData + "/cdata.cd");
    EXPECT_EQ(Pathes::PathToRatedImagesData(), kData + "/rated_img_data.json");
    EXPECT_EQ(Pathes::PathToPublishedImagesData(), kData + "/published_img_data.json");
    EXPECT_EQ(Pathes::GetPathToPublishedImagesData(), kData + "/published_img_data.json");
    EXPECT_EQ(Pathes::GetPathToShareImage(), kData + "/share_image.png");
    EXPECT_EQ(Pathes::GetPathToShareVideo(), kData + "/share_video.mp4");
    EXPECT_EQ(Pathes::GetPathToCommunityImagesDirectory(), kData + "/CommunityImages");
    EXPECT_EQ(Pathes::GetPathToCurrentDirectory(), kData + "/3");

    using Opt = std::optional<std::string>;
    // Builders that put a name into the path return an optional, empty when the name is refused;
    // those with fixed file names return a plain string.
    EXPECT_EQ(Pathes::GetPathToPreviewByNumbers(12, "1_color"), Opt(kData + "/12/1_color.png"));
    // A negative collection id is valid and simply gives the folder "-1".
    EXPECT_EQ(Pathes::GetPathToPreviewByNumbers(game::model::ItemToSave(-1, "cat")),
              Opt(kData + "/-1/cat.png"));
    EXPECT_EQ(Pathes::GetPathToPreviewFreeMode(12, "1_color"), Opt(kData + "/12/1_color_free.png"));
    EXPECT_EQ(Pathes::GetPathToCurrentPreviewByNumbers(), Opt(kData + "/3/owl.png"));
    EXPECT_EQ(Pathes::GetPathToCurrentPreviewFreeMode(), Opt(kData + "/3/owl_free.png"));
    EXPECT_EQ(Pathes::GetPathToDataByNumbers(), Opt(kData + "/3/owl.txt"));
    EXPECT_EQ(Pathes::GetPathToDataFreeMode(), Opt(kData + "/3/owl_free.txt"));
    EXPECT_EQ(Pathes::GetPathToCachedCommunityImage("3_owl", "f0a1.png"),
              Opt(kData + "/CommunityImages/3_owl/f0a1.png"));
    EXPECT_EQ(Pathes::GetPathToPaintTexture("owl", 7, "1700000000123"),
              Opt(kData + "/Paint/owl/7/1700000000123.png"));
    EXPECT_EQ(Pathes::GetPathToFolderPaintTextures("owl", 7), Opt(kData + "/Paint/owl/7"));
    EXPECT_EQ(Pathes::GetPathToFolderPaintPicture("owl"), Opt(kData + "/Paint/owl"));
    // Content keys are relative, so they do not begin with the data folder.
    EXPECT_EQ(Pathes::GetPreviewContentKey(3, "owl"), Opt("Previews/3/owl.png"));
    EXPECT_EQ(Pathes::GetColoringPreviewContentKey(3, "owl"), Opt("ColoringPreviews/3/owl.png"));
    EXPECT_EQ(Pathes::GetPictureSavePath(5, "owl"), Opt(kData + "/TextureSave/5/owl"));
}

TEST_F(PathesTest, CurrentPicturePathsFollowTheSessionAtCallTime) {
    // With no picture open there is no path, rather than one with an empty name.
    EXPECT_EQ(Pathes::GetPathToDataFreeMode(), std::nullopt);  // no picture yet
    Open(1, "fox");
    EXPECT_EQ(Pathes::GetPathToDataFreeMode(), kData + "/1/fox_free.txt");
    // The second Open must show at once: a path remembered from the first picture would save one
    // picture over another.
    Open(2, "bee");
    EXPECT_EQ(Pathes::GetPathToDataFreeMode(), kData + "/2/bee_free.txt");
    EXPECT_EQ(Pathes::GetPathToCurrentDirectory(), kData + "/2");
}

TEST_F(PathesTest, OutsideNamesAreRefusedAndLogged) {
    const std::string bad[] = {"",    ".", "..", "../../etc/passwd", "a/b", "a\\b", std::string("x\0y", 3),
                               "x\ny"};
    for (const auto& name : bad) {
        SCOPED_TRACE("'" + name + "'");
        // Marks the log position before the calls, so that the check at the end of the loop finds
        // only lines of this name and not those of an earlier one.
        auto from = engine::Log::Memory().NextSeq();
        EXPECT_EQ(Pathes::GetPathToPreviewByNumbers(1, name), std::nullopt);
        EXPECT_EQ(Pathes::GetPathToPreviewFreeMode(1, name), std::nullopt);
        // Each text argument gets the bad name in turn while the other stays valid, so a refusal
        // can only come from that one position.
        EXPECT_EQ(Pathes::GetPathToCachedCommunityImage(name, "f.png"), std::nullopt);
        EXPECT_EQ(Pathes::GetPathToCachedCommunityImage("1_cat", name), std::nullopt);
        EXPECT_EQ(Pathes::GetPathToPaintTexture(name, 0, "1"), std::nullopt);
        EXPECT_EQ(Pathes::GetPathToPaintTexture("cat", 0, name), std::nullopt);
        EXPECT_EQ(Pathes::GetPathToFolderPaintTextures(name, 0), std::nullopt);
        EXPECT_EQ(Pathes::GetPathToFolderPaintPicture(name), std::nullopt);
        EXPECT_EQ(Pathes::GetPreviewContentKey(1, name), std::nullopt);
        EXPECT_EQ(Pathes::GetPictureSavePath(1, name), std::nullopt);
        // The session takes the bad name as it is; the refusal comes when a path is built from it.
        Open(1, name);
        EXPECT_EQ(Pathes::GetPathToDataFreeMode(), std::nullopt);
        EXPECT_EQ(Pathes::GetPathToDataByNumbers(), std::nullopt);
        EXPECT_EQ(Pathes::GetPathToCurrentPreviewFreeMode(), std::nullopt);
        EXPECT_TRUE(engine::Log::Memory().Contains("[Pathes] ", from));
    }
}

TEST_F(PathesTest, DataFolderWithTrailingSlashJoinsOnce) {
    // Replaces the folder from SetUp; the results must still have a single slash at the joint.
    engine::Files::SetDataFolder(kData + "/");
    EXPECT_EQ(Pathes::PathToColoredData(), kData + "/cdata.cd");
    EXPECT_EQ(Pathes::GetPathToFolderPaintPicture("owl"), kData + "/Paint/owl");
}

}  // namespace
