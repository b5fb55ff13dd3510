// The preparation tool's catalogue entry writer against the game's own readers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Node.h"
#include "engine/platform/Files.h"
#include "engine/platform/Xml.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameManagerData.h"
#include "game/model/Categories.h"
#include "game/model/ModelFields.h"
#include "game/prep/PreprocessingItemsData.h"
#include "game/prep/PreprocessingSurroundManager.h"

namespace {

using engine::Files;
using game::prep::ItemsDataType;
using game::prep::PrepResult;
using game::prep::PreprocessingItemsData;
using game::prep::PreprocessingSurroundManager;

// Each Save() is a full run of the tool on the same base path, so consecutive calls act like
// separate runs that find what the last one left on disk. The base path has no extension:
// Categories end up in the .xml file and Collections in the .json file.
class CatalogueWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name in the path keeps the tests apart, and the removal clears what an
        // aborted run may have left, since an old catalogue would change the entry counts.
        dir_ = ::testing::TempDir() + "catalogue_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(dir_);
        Files::SetDataFolder(dir_ + "/data");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // One tool run: read the catalogue, take the picture's identity, write its entry.
    PrepResult Save(ItemsDataType type, const std::string& collection, const std::string& asset,
                    bool keepFlags = false) {
        auto items = std::make_shared<PreprocessingItemsData>();
        items->itemsDataType = type;
        items->pathToItemsFile = dir_ + "/out/catalogue";
        // An unreadable catalogue ends the run here, before a surround exists that could write
        // over it.
        if (const PrepResult r = items->Load(); r != PrepResult::Ok) return r;
        auto* surround = engine::Node::Create("surround")->AddComponent<PreprocessingSurroundManager>();
        surround->itemsData = items;
        surround->keepFlags = keepFlags;
        // SaveItem is called by hand below and its result is what the tests check; a write on
        // disable would be a second one.
        surround->saveOnDisable = false;
        surround->Init(collection, asset, nullptr);
        return surround->SaveItem();
    }
    std::string Xml() const { return dir_ + "/out/catalogue.xml"; }
    std::string Json() const { return dir_ + "/out/catalogue.json"; }

    engine::App app_;
    std::string dir_;
};

// The leading number becomes the id, and the name starts after a single blank: "3  two  blanks"
// keeps its second blank, while the one at the end of "12 big cats " is dropped. Text without a
// number gives 0 and an empty name; id starts at -1, so the 0 must have been written by the call.
TEST_F(CatalogueWriterTest, IdentityComesFromTheCollectionText) {
    struct Case {
        const char* full;
        int id;
        const char* name;
    } cases[] = {{"12 big cats ", 12, "big cats"},
                 {"abc", 0, ""},
                 {"7 Birds", 7, "Birds"},
                 {"3  two  blanks", 3, " two  blanks"}};
    for (const auto& c : cases) {
        int id = -1;
        std::string name;
        PreprocessingSurroundManager::ParseCollectionName(c.full, id, name);
        EXPECT_EQ(id, c.id) << c.full;
        EXPECT_EQ(name, c.name) << c.full;
    }
}

// A picture is known by category and name together: saving the owl again under 3 Animals replaces
// its entry, while 2 Flowers adds another. Each save puts its entry on top, so the file goes from
// fox, owl to owl, fox and ends as Flowers owl, Animals owl, fox.
TEST_F(CatalogueWriterTest, TheGameReadsAnEntryTheToolWroteAndAReSaveReplacesIt) {
    ASSERT_EQ(Save(ItemsDataType::Categories, "3 Animals", "owl"), PrepResult::Ok);
    ASSERT_EQ(Save(ItemsDataType::Categories, "3 Animals", "fox"), PrepResult::Ok);

    game::core::GameManagerData game(nullptr);
    // Set before the load, so that the game's reader takes the file the tool has just written.
    game.SetCachedCatalogPath(Xml());
    game.LoadLocalItemsData();
    auto& items = *game.itemsData;
    ASSERT_EQ(items.allItems.size(), 2u);
    EXPECT_EQ(items.allItems[0]->itemName, "fox") << "the latest entry is at the top";
    const auto& animals = items.categories[static_cast<size_t>(items.CategoriesDictionary.at("animals"))];
    ASSERT_EQ(animals.items.size(), 2u);
    EXPECT_EQ(animals.items[1]->itemName, "owl");
    EXPECT_EQ(animals.items[1]->categoryId, 3);
    const auto& all = items.categories[static_cast<size_t>(items.CategoriesDictionary.at("all"))];
    EXPECT_EQ(all.items.size(), 2u);
    EXPECT_EQ(items.FindItem(3, "owl")->type, game::model::ItemType::Free);

    // Hand edits of the owl's entry: its tags stay on a re-save, its flags only with keep-flags.
    std::string text = *Files::ReadText(Xml());
    text.replace(text.find("<tag name=\"animals\" order=\"0\" />", text.find("owl")), 33,
                 "<tag name=\"animals\" order=\"9\" />");
    // Both edits search from the owl's name onwards, because the fox stands above it with the same
    // type and a tag of the same name.
    text.replace(text.find("type=\"Free\"", text.find("owl")), 11, "type=\"Ads\"");
    ASSERT_TRUE(Files::WriteText(Xml(), text));
    ASSERT_EQ(Save(ItemsDataType::Categories, "3 Animals", "owl", true), PrepResult::Ok);
    // The backup equals the hand-edited text, that is, the file as it stood just before this save.
    EXPECT_EQ(*Files::ReadText(Xml() + ".bak"), text) << "the replaced file is kept";
    game::model::Data kept;
    ASSERT_TRUE(engine::Xml::Read(*Files::ReadText(Xml()), kept));
    EXPECT_EQ(kept.pictures[0].itemName, "owl");
    EXPECT_EQ(kept.pictures[0].type, game::model::ItemType::Ads) << "keep-flags keeps the hand-set type";
    ASSERT_EQ(Save(ItemsDataType::Categories, "3 Animals", "owl"), PrepResult::Ok);
    // Another collection's picture of the same name is a picture of its own.
    ASSERT_EQ(Save(ItemsDataType::Categories, "2 Flowers", "owl"), PrepResult::Ok);

    game::model::Data data;
    ASSERT_TRUE(engine::Xml::Read(*Files::ReadText(Xml()), data));
    ASSERT_EQ(data.pictures.size(), 3u);
    EXPECT_EQ(data.pictures[0].categoryId, 2);
    EXPECT_EQ(data.pictures[1].itemName, "owl");
    EXPECT_EQ(data.pictures[1].categoryId, 3);
    ASSERT_EQ(data.pictures[1].tags.tag.size(), 2u);
    // The hand-set 9 has come through both re-saves, although the second one put the type back to
    // Free.
    EXPECT_EQ(data.pictures[1].tags.tag[1].order, 9);
    EXPECT_EQ(data.pictures[1].type, game::model::ItemType::Free) << "a plain re-save resets the flags";
    EXPECT_EQ(data.pictures[2].itemName, "fox");
}

// Both copies of the owl go, the one below jay included, and a single entry goes in on top. The
// order 2 comes from the first copy; the second has no tags to offer.
TEST_F(CatalogueWriterTest, AReSaveLeavesOneEntryEvenWhereTheFileListedItTwice) {
    ASSERT_TRUE(Files::CreateFolder(dir_ + "/out"));
    ASSERT_TRUE(Files::WriteText(
        Xml(),
        "<data>"
        "<picture name='owl' category='3' type='Free'><tags><tag name='animals' order='2'/></tags></picture>"
        "<picture name='jay' category='3' type='Free'/>"
        "<picture name='owl' category='3' type='Ads'/>"
        "</data>"));
    ASSERT_EQ(Save(ItemsDataType::Categories, "3 Animals", "owl"), PrepResult::Ok);
    game::model::Data data;
    ASSERT_TRUE(engine::Xml::Read(*Files::ReadText(Xml()), data));
    ASSERT_EQ(data.pictures.size(), 2u);
    EXPECT_EQ(data.pictures[0].itemName, "owl");
    ASSERT_EQ(data.pictures[0].tags.tag.size(), 1u) << "the first copy's tags are kept";
    EXPECT_EQ(data.pictures[0].tags.tag[0].order, 2);
    EXPECT_EQ(data.pictures[1].itemName, "jay");
}

// The xml is well formed but its category is not a number, and the json breaks off inside a list.
// Either makes Load() fail, so SaveItem is not reached and the file keeps its text.
TEST_F(CatalogueWriterTest, ACatalogueThatDoesNotParseIsRefusedAndLeftAlone) {
    for (auto type : {ItemsDataType::Categories, ItemsDataType::Collections}) {
        const std::string path = type == ItemsDataType::Categories ? Xml() : Json();
        const std::string broken = type == ItemsDataType::Categories
                                       ? "<data><picture name=\"a\" category=\"x\"/></data>"
                                       : "{\"collections\": [";
        ASSERT_TRUE(Files::WriteText(path, broken));
        EXPECT_EQ(Save(type, "3 Animals", "owl"), PrepResult::InvalidInput);
        EXPECT_EQ(*Files::ReadText(path), broken);
        // Checked before the blank case, whose save replaces a file and may leave a backup of its
        // own.
        EXPECT_FALSE(Files::Exists(path + ".bak"));
        // A blank file is an empty catalogue, not a broken one.
        ASSERT_TRUE(Files::WriteText(path, " \n"));
        EXPECT_EQ(Save(type, "3 Animals", "owl"), PrepResult::Ok);
    }
}

// Two surrounds share one loaded catalogue. Switching off the first, which had no Init, must leave
// no file; the second gets its identity from Init, and switching it off writes the one entry.
// saveOnDisable and itemsDataType stay at their defaults, so the test depends on those too.
TEST_F(CatalogueWriterTest, DisablingTheSurroundWritesTheEntryOnlyOnceItKnowsThePicture) {
    auto items = std::make_shared<PreprocessingItemsData>();
    items->pathToItemsFile = dir_ + "/out/catalogue";
    ASSERT_EQ(items->Load(), PrepResult::Ok);
    auto make = [&] {
        auto* surround = engine::Node::Create("surround")->AddComponent<PreprocessingSurroundManager>();
        surround->itemsData = items;
        engine::Node* plate = engine::Node::Create("plate", surround->node());
        plate->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Material>());
        surround->backBlack = plate;
        surround->BackColor = engine::Color32(35, 35, 35, 255);
        surround->SetSize({4, 2});
        return surround;
    };
    make()->node()->SetActive(false);
    EXPECT_FALSE(Files::Exists(Xml())) << "nothing is written for a picture it was never told";

    auto* surround = make();
    surround->Init("3 Animals", "owl", nullptr);
    EXPECT_EQ(surround->backBlack->localScale(), (engine::Vec3{4, 2, 1}));
    surround->node()->SetActive(false);
    game::model::Data data;
    // With value_or a missing file ends in a failed assertion instead of a read from an empty
    // optional.
    ASSERT_TRUE(engine::Xml::Read(Files::ReadText(Xml()).value_or(""), data));
    ASSERT_EQ(data.pictures.size(), 1u);
    EXPECT_EQ(data.pictures[0].itemName, "owl");
    // BackColor was 35, 35, 35, yet once the surround is off the plate's material is expected to
    // hold opaque black.
    auto* r = surround->backBlack->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(r->material()->GetColor(PreprocessingSurroundManager::ColorProperty, {}),
              (engine::Color{0, 0, 0, 1}));
}

// Unlike an xml entry, a picture saved again keeps its place: saving owl, jay, owl leaves owl
// first and jay second. The text "5 birds" gives id 5 and a name with a capital, Birds.
TEST_F(CatalogueWriterTest, CollectionsKeepOnePlacePerPicture) {
    ASSERT_EQ(Save(ItemsDataType::Collections, "5 birds", "owl"), PrepResult::Ok);
    ASSERT_EQ(Save(ItemsDataType::Collections, "5 birds", "jay"), PrepResult::Ok);
    ASSERT_EQ(Save(ItemsDataType::Collections, "5 birds", "owl"), PrepResult::Ok);
    ASSERT_EQ(Save(ItemsDataType::Collections, "6 fish", "carp"), PrepResult::Ok);

    game::model::Collections read;
    ASSERT_TRUE(read.LoadFromFile(Json()));
    ASSERT_EQ(read.collections.size(), 2u);
    const auto* birds = read.GetCollectionById(5);
    // The pointer is followed below, so a missing collection has to end the test here.
    ASSERT_NE(birds, nullptr);
    EXPECT_EQ(birds->collectionName, "Birds");
    ASSERT_EQ(birds->items.size(), 2u);
    EXPECT_EQ(birds->items[0].itemName, "owl") << "replaced in place";
    EXPECT_EQ(birds->items[1].itemName, "jay");
    EXPECT_TRUE(birds->items[0].isOffline);
    EXPECT_TRUE(read.HasItem(6, "carp"));
    EXPECT_EQ(read.GetCollectionName(6), "Fish");
}

}  // namespace
