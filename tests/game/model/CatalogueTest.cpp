/*
 * Feeds a small hand-written tag list and picture list through GameManagerData and checks the
 * resulting pages, their order and the events raised. The first load builds the categories from
 * the tags, places the pictures and reads saved progress; a later update replaces the pictures but
 * keeps what belongs to the player. Further cases cover which source the pictures come from, what
 * happens to an unreadable cached copy, item lookup, and the XML written back out. The fixture
 * installs the sample assets before each test, and the tests build their own managers on top of
 * them.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "DataFixture.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Xml.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameManagerData.h"
#include "game/core/GameSessionData.h"
#include "game/model/Categories.h"
#include "game/model/Data.h"
#include "game/model/ModelFields.h"
#include "game/model/SavedData.h"
#include "game/model/XmlItem.h"
#include "game/utils/CommonStrings.h"

using engine::Files;
using game::core::GameManagerData;
using game::core::GameSessionData;
using game::model::Category;
using game::model::ItemType;

namespace {

// The ids do not follow the order of the list, so a mix-up of id and position shows. "main" is
// spelled both "false" and "0", and "My" differs from the special "my" in case only.
const char* const kTags = R"(<?xml version="1.0" encoding="utf-8"?>
<tags>
  <tag en="All" ru="Все" es="Todos" pt="Todos" categoryId="0" main="true">all</tag>
  <tag en="My" categoryId="100" main="false">my</tag>
  <tag en="Community" categoryId="101" main="0">community</tag>
  <tag en="Offline" categoryId="102" main="false">offline</tag>
  <tag en="Animals" categoryId="3" main="false">animals</tag>
  <tag en="Flowers" categoryId="2" main="false">flowers</tag>
  <tag en="Mine" categoryId="7" main="false">My</tag>
</tags>)";

// Orders are chosen so the sort, its stability and the key-less pictures all show.
const char* const kCatalogue = R"(<?xml version="1.0" encoding="utf-8"?>
<data>
  <picture name="a" category="3" type="Free" offline="true" new="false">
    <tags><tag name="all" order="5"/><tag name="animals" order="2"/></tags>
  </picture>
  <picture name="b" category="3" type="Ads" offline="true" new="true">
    <tags><tag name="all" order="1"/><tag name="animals" order="2"/><tag name="offline" order="9"/></tags>
  </picture>
  <picture name="c" category="2" type="2" offline="false">
    <tags><tag name="all" order="3"/><tag name="flowers" order="0"/><tag name="nowhere" order="0"/></tags>
  </picture>
  <picture name="d" category="2" type="Free" offline="true">
    <tags><tag name="flowers" order="4"/><tag name="flowers" order="1"/><tag name="offline" order="0"/></tags>
  </picture>
  <picture name="e" category="3" type="Free" offline="true"/>
  <picture name="../f" category="3" type="Free" offline="true"><tags><tag name="all" order="0"/></tags></picture>
</data>)";

// Reduces a page to its picture names in page order, so that one comparison checks content, order
// and duplicates.
std::vector<std::string> Names(const Category& category) {
    std::vector<std::string> names;
    for (const auto& item : category.items) names.push_back(item->itemName);
    return names;
}

class CatalogueTest : public model_tests::DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        // The sample lists must be in place before a test calls LoadLocalItemsData, because that
        // call is what reads them.
        UseAssets(kTags, kCatalogue);
    }

    // Goes from title to position through CategoriesDictionary, then to the page. Both steps use
    // at(), so an unknown title throws and fails the test instead of quietly adding an entry. The
    // reference is valid only while the manager keeps its itemsData.
    const Category& Page(const GameManagerData& manager, const std::string& title) {
        return manager.itemsData->categories.at(manager.itemsData->CategoriesDictionary.at(title));
    }

    // Managers receive a pointer to this, so it must outlive them; as a fixture member it does,
    // and a test may change it between managers.
    game::configs::GameConfig config_;
};

TEST_F(CatalogueTest, CategoriesFromTheListInItsOrder) {
    GameManagerData manager(&config_);
    manager.LoadLocalItemsData();
    const auto& categories = manager.itemsData->categories;
    // Stops the test on a wrong size, since the loop below indexes the expected rows by the
    // position of the category.
    ASSERT_EQ(categories.size(), 7u);
    struct Expected {
        std::string title;
        int categoryId;
        bool main, my, community, offline;
    };
    const Expected expected[] = {
        {"all", 0, true, false, false, false},         {"my", 100, false, true, false, false},
        {"community", 101, false, false, true, false}, {"offline", 102, false, false, false, true},
        {"animals", 3, false, false, false, false},    {"flowers", 2, false, false, false, false},
        {"My", 7, false, false, false, false}};
    for (size_t i = 0; i < categories.size(); ++i) {
        SCOPED_TRACE(expected[i].title);
        EXPECT_EQ(categories[i].categoryTitle, expected[i].title);
        EXPECT_EQ(categories[i].categoryId, expected[i].categoryId);
        // tabId is the position in the list and categoryId comes from the file: "animals" has
        // tabId 4 and categoryId 3.
        EXPECT_EQ(categories[i].tabId, static_cast<int>(i));
        EXPECT_EQ(categories[i].main, expected[i].main);
        // Only the lower-case "my" becomes the gallery; the last row, "My" with id 7, is an
        // ordinary category.
        EXPECT_EQ(categories[i].isMyGallery, expected[i].my);
        EXPECT_EQ(categories[i].isCommunity, expected[i].community);
        EXPECT_EQ(categories[i].isOffline, expected[i].offline);
        EXPECT_EQ(manager.itemsData->CategoriesDictionary.at(expected[i].title), static_cast<int>(i));
    }
    EXPECT_EQ(manager.itemsData->structureTags.tag[0].ru, "Все");
}

// A picture is placed by its tags, not by its category attribute, and each page is sorted by the
// order given in the tag for that page. On "all" the orders are b 1, c 3 and a 5, hence b, c, a.
TEST_F(CatalogueTest, PicturesPlacedAndSortedPerCategory) {
    GameManagerData manager(&config_);
    manager.LoadLocalItemsData();
    const std::map<std::string, std::vector<std::string>> expected = {
        // Key-less "d" and "e" first in document order, then by order, ties in document order.
        {"all", {"b", "c", "a"}},
        {"animals", {"a", "b"}},
        // "d" names flowers twice and is listed twice; its key is its first flowers tag.
        {"flowers", {"c", "d", "d"}},
        // Every offline picture; those without an "offline" tag first, in document order.
        {"offline", {"a", "e", "d", "b"}},
        {"my", {}},
        {"community", {}},
        {"My", {}},
    };
    for (const auto& [title, names] : expected) {
        SCOPED_TRACE(title);
        EXPECT_EQ(Names(Page(manager, title)), names);
    }
    std::vector<std::string> all;
    for (const auto& item : manager.itemsData->allItems) all.push_back(item->itemName);
    // "e" has no tags but still belongs to the full list. "../f" is refused because of its name,
    // which accounts for the log line checked next, and it is absent from "all" as well.
    EXPECT_EQ(all, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_TRUE(Logged("Picture skipped"));

    // allItems keeps document order, so index 1 is "b" and index 2 is "c".
    const auto& b = *manager.itemsData->allItems[1];
    EXPECT_EQ(b.type, ItemType::Ads);
    EXPECT_TRUE(b.isNew);
    EXPECT_TRUE(b.isOffline);
    // "c" gives its type as the number 2 rather than by name; the number is kept as the enum
    // value.
    EXPECT_EQ(static_cast<int>(manager.itemsData->allItems[2]->type), 2);
}

// Listeners of the first load may use saved progress at once, so the progress file must be read
// before the event is raised. The session flag is set only after the listeners have run, which is
// why it is false inside the callback and true afterwards.
TEST_F(CatalogueTest, FirstLoadReadsProgressBeforeRaisingTheEvent) {
    ASSERT_TRUE(
        Files::WriteText(Data("cdata.cd"), R"({"coloredItems":[{"collectionId":3,"itemName":"a"}]})"));
    GameManagerData manager(&config_);
    int deserialized = 0, updated = 0;
    manager.onDataDeserialized.Add([&] {
        ++deserialized;
        EXPECT_TRUE(manager.itemsData->GetSavedData().HasColoredItem(3, "a"));
        EXPECT_FALSE(GameSessionData::wasDataDeserialised);
    });
    manager.onDataUpdated.Add([&] { ++updated; });
    manager.LoadLocalItemsData();
    EXPECT_EQ(deserialized, 1);
    // A first load is not reported as an update as well, so a listener on both events does its
    // work once.
    EXPECT_EQ(updated, 0);
    EXPECT_TRUE(GameSessionData::wasDataDeserialised);
}

// An update swaps the catalogue pictures but leaves the contents of "my" and "community" alone,
// since those do not come from the picture list.
TEST_F(CatalogueTest, UpdateKeepsCommunityAndMyGalleryAndRaisesOnlyUpdated) {
    GameManagerData manager(&config_);
    manager.LoadLocalItemsData();
    // This reference is used again after the update, so the update has to refill the same
    // Categories object; replacing it would leave the reference dangling.
    auto& categories = manager.itemsData->categories;
    auto mine = std::make_shared<game::model::XmlItem>("mine");
    categories[1].items.push_back(mine);
    categories[2].items.push_back(mine);
    // Set to a value other than the usual one, so that a category rebuilt from scratch during the
    // update would be noticed.
    categories[2].needTryDownloadCommunityDataAgain = true;
    // Exists in memory only for this test and for a picture the catalogue does not contain; it
    // must survive all the same.
    manager.itemsData->SetFreeModeProgressItem(9, "kept", 1);

    // "z" also names the "my" tag. The gallery must still hold just "mine" afterwards, so a tag in
    // the catalogue cannot put a picture there.
    ASSERT_TRUE(Files::WriteText(manager.CachedCatalogPath(), R"(<data>
      <picture name="z" category="3" offline="true"><tags><tag name="animals" order="1"/><tag name="my" order="0"/></tags></picture>
    </data>)"));
    int deserialized = 0, updated = 0;
    manager.onDataDeserialized.Add([&] { ++deserialized; });
    manager.onDataUpdated.Add([&] { ++updated; });
    manager.UpdateItemsData();

    EXPECT_EQ(deserialized, 0);
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(Names(categories[1]), (std::vector<std::string>{"mine"}));
    EXPECT_EQ(Names(categories[2]), (std::vector<std::string>{"mine"}));
    EXPECT_TRUE(categories[2].needTryDownloadCommunityDataAgain);
    EXPECT_EQ(Names(Page(manager, "animals")), (std::vector<std::string>{"z"}));
    // "z" has no "offline" tag; its offline attribute alone puts it on this page.
    EXPECT_EQ(Names(Page(manager, "offline")), (std::vector<std::string>{"z"}));
    // The old pictures are gone and "z" has no "all" tag, so the page ends up empty instead of
    // keeping its former items.
    EXPECT_TRUE(Names(Page(manager, "all")).empty());
    ASSERT_EQ(manager.itemsData->allItems.size(), 1u);
    // Progress in memory is not reloaded by an update.
    EXPECT_TRUE(manager.itemsData->GetSavedData().HasColoredItem(9, "kept"));
}

// Each case loads once and then updates with no cached file present. The second row shows the
// point of the update step: "cached" stays in use although its file is gone, so a missing file
// does not send an update back to the built-in list.
TEST_F(CatalogueTest, SourceOfThePictures) {
    const char* cached =
        R"(<data><picture name="cached" category="3"><tags><tag name="all"/></tags></picture></data>)";
    struct Case {
        const char* name;
        bool offlineConfig;
        bool writeCache;
        std::vector<std::string> first;
        std::vector<std::string> afterUpdate;
    };
    const std::vector<std::string> builtIn = {"a", "b", "c", "d", "e"};
    const Case cases[] = {
        {"no cache: built-in, an update reuses it", false, false, builtIn, builtIn},
        {"cache wins over built-in", false, true, {"cached"}, {"cached"}},
        {"offline configuration ignores the cache", true, true, builtIn, builtIn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        config_.useOfflineData = c.offlineConfig;
        // A fresh manager for every case, since a manager that has already loaded keeps its
        // pictures when an update finds no file.
        GameManagerData manager(&config_);
        manager.SetCachedCatalogPath(Data("my_data.xml"));
        // Removes what an earlier case or the default path may have left, so that writeCache alone
        // decides whether a cached file exists.
        Files::Delete(manager.CachedCatalogPath());
        if (c.writeCache) {
            ASSERT_TRUE(Files::WriteText(manager.CachedCatalogPath(), cached));
        }
        manager.LoadLocalItemsData();
        std::vector<std::string> names;
        for (const auto& item : manager.itemsData->allItems) names.push_back(item->itemName);
        EXPECT_EQ(names, c.first);
        // Done for every row, so that the update cannot simply read the same file again.
        Files::Delete(manager.CachedCatalogPath());
        manager.UpdateItemsData();
        names.clear();
        for (const auto& item : manager.itemsData->allItems) names.push_back(item->itemName);
        EXPECT_EQ(names, c.afterUpdate);
    }
}

TEST_F(CatalogueTest, UnreadableCacheFallsBackAndIsDropped) {
    GameManagerData manager(&config_);
    // The stored date describes the cached file. It has to go together with the file, or it would
    // vouch for a copy that is no longer there.
    engine::Preferences::SetString(game::utils::CommonStrings::LastModifiedDataXmlKey,
                                   "Mon, 05 Jan 2026 10:00:00 GMT");
    // A sign-in page saved in place of the catalogue, cut off before its closing tags, so it does
    // not parse as XML.
    ASSERT_TRUE(Files::WriteText(manager.CachedCatalogPath(), "<html><body>Sign in to the Wi-Fi"));
    manager.LoadLocalItemsData();
    // Five are the valid pictures of the built-in sample; the sixth, "../f", is skipped there too.
    EXPECT_EQ(manager.itemsData->allItems.size(), 5u);
    EXPECT_FALSE(Files::Exists(manager.CachedCatalogPath()));
    EXPECT_FALSE(engine::Preferences::HasKey(game::utils::CommonStrings::LastModifiedDataXmlKey));
    EXPECT_TRUE(GameSessionData::wasDataDeserialised);

    // A bad copy arriving later keeps the catalogue in use.
    ASSERT_TRUE(
        Files::WriteText(manager.CachedCatalogPath(), R"(<data><picture name="x" category="abc"/></data>)"));
    int updated = 0;
    manager.onDataUpdated.Add([&] { ++updated; });
    manager.UpdateItemsData();
    // The event is raised even though the new copy was refused, so listeners waiting for the end
    // of an update are not left hanging.
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(manager.itemsData->allItems.size(), 5u);
}

TEST_F(CatalogueTest, FindItemAndCollectionName) {
    GameManagerData manager(&config_);
    manager.LoadLocalItemsData();
    auto found = manager.itemsData->FindItem(3, "b");
    // Compares pointers: the lookup hands out the shared item itself, so a change made through it
    // is seen by the pages too.
    EXPECT_EQ(found, manager.itemsData->allItems[1]);

    // One name that does not exist and one that exists under category 3 but not 2: both id and
    // name must match. A miss gives a placeholder carrying the requested name and default values,
    // never null, so callers can read its fields without a check.
    for (auto [id, name] : {std::pair{3, "unknown"}, std::pair{2, "a"}}) {
        SCOPED_TRACE(name);
        auto missing = manager.itemsData->FindItem(id, name);
        ASSERT_NE(missing, nullptr);
        EXPECT_EQ(missing->itemName, name);
        EXPECT_EQ(missing->categoryId, 0);
        EXPECT_EQ(missing->type, ItemType::Free);
        EXPECT_FALSE(missing->isOffline);
        // The placeholder is a plain item; a failed cast to XmlItem therefore tells it from a
        // catalogue picture.
        EXPECT_EQ(dynamic_cast<game::model::XmlItem*>(missing.get()), nullptr);
    }
    EXPECT_EQ(manager.itemsData->GetCollectionName(2), "flowers");
    EXPECT_EQ(manager.itemsData->GetCollectionName(55), "");
    // Stays at zero although "my", "community" and "My" hold no pictures; an empty page does not
    // count as a completed one here.
    EXPECT_EQ(manager.itemsData->GetCompletedCollectionsCount(), 0);
}

// Writes one picture and reads it back. The text is checked as well as the values, because a round
// trip alone would also pass if writer and reader agreed on a wrong attribute name.
TEST_F(CatalogueTest, CatalogueWrittenAsTheAppReadsIt) {
    game::model::Data data;
    game::model::XmlItem item("9_color");
    item.categoryId = 4;
    item.type = ItemType::Ads;
    item.isNew = true;
    item.tags.tag = {{"all", 0}, {"animals", 3}};
    data.pictures.push_back(item);
    const std::string text = engine::Xml::Write(data, "data");
    // The attributes must appear in this order, the type by its name and the flags as true or
    // false. Searching for a fragment leaves the header and indentation free.
    EXPECT_NE(text.find(R"(<picture name="9_color" category="4" type="Ads" offline="false" new="true">)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"(<tag name="animals" order="3" />)"), std::string::npos) << text;

    game::model::Data back;
    ASSERT_TRUE(engine::Xml::Read(text, back));
    ASSERT_EQ(back.pictures.size(), 1u);
    EXPECT_EQ(back.pictures[0].type, ItemType::Ads);
    EXPECT_TRUE(back.pictures[0].isNew);
    // Must hold before the second tag is read by index below.
    ASSERT_EQ(back.pictures[0].tags.tag.size(), 2u);
    EXPECT_EQ(back.pictures[0].tags.tag[1].order, 3);
}

}  // namespace
