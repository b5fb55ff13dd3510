/*
 * Saves a sample set of collections, loads it again and compares the file with its exact JSON,
 * then checks how the set answers queries. Loading tells three situations apart: no file, a file
 * with only white space, and one that cannot be read, which is kept under another name. The last
 * case follows completion from marking single pictures as finished to counting whole collections.
 * All cases start from one sample, built anew on each call so that a change in one cannot reach
 * another.
 */
#include <gtest/gtest.h>

#include <string>

#include "DataFixture.h"
#include "engine/platform/Files.h"
#include "game/model/Collections.h"

using engine::Color32;
using engine::Files;
using game::model::Collection;
using game::model::Collections;
using game::model::CollectionType;
using game::model::Item;
using game::model::ItemType;

namespace {

class CollectionsTest : public model_tests::DataFixture {
protected:
    // One filled collection and one empty one. Some fields are set to odd values on purpose, and
    // the rest are left unset to show their defaults in the JSON.
    static Collections Sample() {
        Collections c;
        c.apiVersion = 3;
        Collection animals;
        animals.collectionId = 4;
        animals.collectionName = "Animals";
        animals.info.type = CollectionType::Temporary;
        animals.info.leftColorStr = "#ff8000";
        // Kept as text and written back unchanged; it only turns into a fallback colour when it is
        // asked for as a colour.
        animals.info.rightColorStr = "not a colour";
        animals.info.tempInfo.initiateDate = "2026-01-01";
        animals.info.tempInfo.rightTextStr = "#00000080";
        animals.info.localizedNames.ruName = "Животные";
        Item cat("1_color");
        cat.categoryId = 4;
        cat.isOffline = true;
        Item dog("2_color");
        dog.categoryId = 4;
        dog.type = ItemType::Ads;
        animals.items = {cat, dog};
        Collection empty;
        empty.collectionId = 9;
        empty.collectionName = "Empty";
        c.collections = {animals, empty};
        return c;
    }
};

TEST_F(CollectionsTest, FileRoundTripInItsExactJson) {
    const std::string path = Data("tool/collections.json");
    ASSERT_TRUE(Sample().SaveToFile(path));
    // Enums are written as numbers (Temporary as 2, Ads as 1), unset strings as "" and an empty
    // list as [], so no key is left out. Renaming or reordering a field changes this text.
    const std::string expected =
        R"({"apiVersion":3,"collections":[{"collectionId":4,"collectionName":"Animals","info":{"type":2,)"
        R"("tempInfo":{"initiateDate":"2026-01-01","expirationDate":"","leftSubstrateStr":"","rightSubstrateStr":"",)"
        R"("leftFrameStr":"","rightFrameStr":"","leftTextStr":"","rightTextStr":"#00000080"},)"
        R"("leftColorStr":"#ff8000","rightColorStr":"not a colour","localizedNames":{"ruName":"Животные",)"
        R"("enName":"","esName":"","ptName":""}},"items":[{"itemName":"1_color","categoryId":4,"type":0,)"
        R"("isOffline":true},{"itemName":"2_color","categoryId":4,"type":1,"isOffline":false}]},)"
        R"({"collectionId":9,"collectionName":"Empty","info":{"type":0,"tempInfo":{"initiateDate":"",)"
        R"("expirationDate":"","leftSubstrateStr":"","rightSubstrateStr":"","leftFrameStr":"","rightFrameStr":"",)"
        R"("leftTextStr":"","rightTextStr":""},"leftColorStr":"","rightColorStr":"","localizedNames":{"ruName":"",)"
        R"("enName":"","esName":"","ptName":""}},"items":[]}]})";
    EXPECT_EQ(Files::ReadText(path), expected);

    Collections loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path));
    EXPECT_EQ(loaded.ToJson(), expected);
    EXPECT_EQ(loaded.apiVersion, 3);
    EXPECT_EQ(loaded.FindItem(4, "2_color")->type, ItemType::Ads);
    // Hex ff, 80, 00 gives 255, 128, 0, and alpha is 255 when the text has only six digits. Text
    // that is not a colour gives opaque white, and the eight-digit "#00000080" takes its last
    // pair, 128, as alpha.
    EXPECT_EQ(loaded.collections[0].info.FromColor(), (Color32{255, 128, 0, 255}));
    EXPECT_EQ(loaded.collections[0].info.ToColor(), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(loaded.collections[0].info.tempInfo.RightTextColor(), (Color32{0, 0, 0, 128}));
}

TEST_F(CollectionsTest, MissingEmptyAndBadFiles) {
    Collections c = Sample();
    // A missing file counts as success with no collections. The sample held two before the call,
    // so the load must clear old content and not just leave it.
    EXPECT_TRUE(c.LoadFromFile(Data("none.json")));
    EXPECT_TRUE(c.collections.empty());

    ASSERT_TRUE(Files::WriteText(Data("empty.json"), "  \n"));
    EXPECT_TRUE(c.LoadFromFile(Data("empty.json")));

    // Valid JSON with a string where the id needs a number, so it is the conversion that fails and
    // not the parsing.
    ASSERT_TRUE(Files::WriteText(Data("bad.json"), R"({"collections":[{"collectionId":"x"}]})"));
    // Filled again, so that the empty list below is the work of the failed load and not left over
    // from the previous one.
    c = Sample();
    EXPECT_FALSE(c.LoadFromFile(Data("bad.json")));
    EXPECT_TRUE(c.collections.empty());
    EXPECT_TRUE(Logged("[Collections] Failed to read"));
    // The unreadable file is kept under a new name, so its content can still be looked at.
    EXPECT_TRUE(Files::Exists(Data("bad.json.corrupt")));
}

TEST_F(CollectionsTest, QueriesAndCompletion) {
    Collections c = Sample();
    EXPECT_EQ(c.GetCollectionName(4), "Animals");
    EXPECT_EQ(c.GetCollectionName(5), "");
    // The sibling id is the position in the list: collection 9 is second, so 1, and an unknown id
    // gives -1.
    EXPECT_EQ(c.GetCollectionSiblingId(9), 1);
    EXPECT_EQ(c.GetCollectionSiblingId(5), -1);
    EXPECT_TRUE(c.HasItem(4, "1_color"));
    EXPECT_FALSE(c.HasItem(9, "1_color"));
    auto missing = c.FindItem(4, "7_color");
    EXPECT_EQ(missing->itemName, "7_color");
    EXPECT_EQ(missing->categoryId, 0);

    // The empty collection is complete from the start; the first one once both pictures are finished.
    EXPECT_EQ(c.GetCompletedCollectionsCount(), 1);
    EXPECT_EQ(c.GetFirstUncompletedCollection()->collectionId, 4);
    c.SetItemWasFinished(4, "1_color");
    c.SetItemWasFinished(4, "2_color");
    EXPECT_EQ(c.GetCompletedCollectionsCount(), 2);
    // With everything complete the call still returns a collection, here the last in the list, so
    // a result does not prove that work is left. Null is what a set without collections gives.
    EXPECT_EQ(c.GetFirstUncompletedCollection()->collectionId, 9);
    EXPECT_EQ(Collections{}.GetFirstUncompletedCollection(), nullptr);
}

}  // namespace
