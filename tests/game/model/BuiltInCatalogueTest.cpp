/*
 * Loads the catalogue that ships with the game and checks that nothing in it is lost on the way.
 * The tag and picture files are parsed directly with pugixml and counted, then GameManagerData
 * loads the same data and its categories, items and log lines must agree with those counts. A
 * second case switches the configuration to the test structure and looks for one known picture
 * there.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <set>
#include <string>

#include "DataFixture.h"
#include "engine/platform/Resources.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameManagerData.h"
#include "game/core/GameSessionData.h"
#include "game/model/Categories.h"
#include "game/model/XmlItem.h"

using game::core::GameManagerData;
using game::core::GameSessionData;

namespace {

// The real built-in files, as a first start without network reads them.
class BuiltInCatalogueTest : public model_tests::DataFixture {};

TEST_F(BuiltInCatalogueTest, FirstStartWithoutNetworkFillsEveryCategory) {
    pugi::xml_document tags, pictures;
    // pugixml parses its own copy of the text, so the temporary string may go away at the end of
    // the statement.
    ASSERT_TRUE(tags.load_string(engine::Resources::LoadText("my_tags").value_or("").c_str()));
    ASSERT_TRUE(pictures.load_string(engine::Resources::LoadText("my_data_android").value_or("").c_str()));
    size_t tagCount = 0, pictureCount = 0;
    for (auto node : tags.document_element().children("tag")) {
        (void)node;
        ++tagCount;
    }
    for (auto node : pictures.document_element().children("picture")) {
        (void)node;
        ++pictureCount;
    }
    // Without this, an empty picture file would pass the comparisons below as 0 == 0.
    ASSERT_GT(pictureCount, 0u);

    game::configs::GameConfig config;
    GameManagerData manager(&config);
    manager.LoadLocalItemsData();

    EXPECT_TRUE(Logged("DeserializationTags: Categories count - " + std::to_string(tagCount)));
    EXPECT_TRUE(Logged("DeserializationData: Items count - " + std::to_string(pictureCount)));
    EXPECT_EQ(manager.itemsData->categories.size(), tagCount);
    EXPECT_EQ(manager.itemsData->allItems.size(), pictureCount);
    // The equal counts already show that no picture was dropped; this also catches a picture that
    // was refused and logged.
    EXPECT_FALSE(Logged("Picture skipped"));
    std::set<std::string> special;
    for (const auto& category : manager.itemsData->categories) {
        SCOPED_TRACE(category.categoryTitle);
        if (category.isMyGallery || category.isCommunity) {
            special.insert(category.categoryTitle);
            EXPECT_TRUE(category.items.empty());
        } else {
            EXPECT_FALSE(category.items.empty());
        }
    }
    // Comparing the whole set shows that the two flags landed on exactly these titles and that
    // neither page is missing.
    EXPECT_EQ(special, (std::set<std::string>{"my", "community"}));
    EXPECT_EQ(manager.itemsData->GetStartedItemsCount(), 0);
    EXPECT_TRUE(GameSessionData::wasDataDeserialised);
}

TEST_F(BuiltInCatalogueTest, TestStructureHasTheTestPicture) {
    game::configs::GameConfig config;
    // Has to be set before the load, which is when the source of the catalogue is chosen.
    config.useTestStruct = true;
    GameManagerData manager(&config);
    manager.LoadLocalItemsData();
    EXPECT_FALSE(manager.itemsData->categories.empty());
    bool hasTestPicture = false;
    for (const auto& item : manager.itemsData->allItems) hasTestPicture |= item->itemName == "1_color";
    EXPECT_TRUE(hasTestPicture);
}

}  // namespace
