/*
 * Exercises the colouring progress from the setters of Categories down to the JSON file and back
 * through SavedDataFile and GameManagerData. The setters change the lists in memory and write the
 * file at once, so the tests can read it straight after a call without a separate save. Because
 * the fixture starts with an empty data folder, whether the file exists is itself a result that
 * several tests check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataFixture.h"
#include "engine/platform/Files.h"
#include "game/core/GameManagerData.h"
#include "game/model/Categories.h"
#include "game/model/SavedDataFile.h"
#include "game/utils/Pathes.h"

using engine::Files;
using game::model::Categories;
using game::model::ColoringMode;
using game::model::SavedData;
using game::model::SavedDataFile;
using game::utils::Pathes;

namespace {

class SavedDataTest : public model_tests::DataFixture {
protected:
    // The marker keeps a file that is absent distinct from one that is empty when a comparison
    // fails.
    std::string Stored() const { return Files::ReadText(Pathes::PathToColoredData()).value_or("<missing>"); }

    // Gives names without their collection, so two pictures that share a name show up as a
    // repeated entry.
    std::vector<std::string> Order(const Categories& items) const {
        std::vector<std::string> names;
        for (const auto& item : items.GetSavedData().coloredItems) names.push_back(item.itemName);
        return names;
    }
};

// Pins the literal text. A renamed or reordered field would still pass the round trip below, since
// writer and reader would change together, but it fails here.
TEST_F(SavedDataTest, FileHoldsExactJsonInFieldOrder) {
    Categories items;
    items.SetFreeModeProgressItem(1, "1_color", 42);
    items.SetUnlockedItem(3, "7_color");
    EXPECT_EQ(Stored(),
              R"({"coloredItems":[{"collectionId":1,"itemName":"1_color","byNumbersProgress":0,)"
              R"("freeModeProgress":42,"lastColoringMode":2,"wasFinished":false,"hasFreeMode":false}],)"
              R"("unlockedItems":[{"collectionId":3,"itemName":"7_color"}],"lastReceivedDate":""})");
}

TEST_F(SavedDataTest, RoundTripThroughTheFile) {
    Categories items;
    items.SetByNumbersModeProgressItem(2, "5_color", 30);
    items.SetFreeModeProgressItem(1, "1_color", 95);
    items.SetItemWasFinished(1, "1_color");
    items.SetItemFreeModeUnlocked(2, "5_color");
    items.SetUnlockedItem(4, "9_color");
    items.SetReceivedData("2026-01-05");
    // Taken after the last setter, so it must hold the effect of all six calls.
    const std::string written = Stored();

    SavedData loaded = SavedDataFile::Load();
    // Comparing the serialised form covers all written fields and the list order at once; the
    // checks that follow name single values.
    EXPECT_EQ(SavedDataFile::ToJson(loaded), written);
    const auto* first = loaded.GetColoredItem(2, "5_color");
    ASSERT_NE(first, nullptr);
    // Unlocking free mode later touched the same record, yet its progress of 30 and its by-numbers
    // mode have to survive.
    EXPECT_EQ(first->byNumbersProgress, 30);
    EXPECT_EQ(first->lastColoringMode, ColoringMode::ByNumbers);
    EXPECT_TRUE(first->hasFreeMode);
    EXPECT_TRUE(loaded.GetColoredItem(1, "1_color")->wasFinished);
    EXPECT_EQ(loaded.lastReceivedDate, "2026-01-05");
    EXPECT_TRUE(loaded.HasUnlockedItem(4, "9_color"));
}

TEST_F(SavedDataTest, EveryChangeMovesItsRecordToTheEnd) {
    Categories items;
    items.SetFreeModeProgressItem(1, "a", 10);
    items.SetFreeModeProgressItem(1, "b", 10);
    items.SetFreeModeProgressItem(1, "c", 10);
    // A changed record is taken out of its place and appended: a, b, c becomes a, c, b, with no
    // second b.
    items.SetFreeModeProgressItem(1, "b", 20);
    EXPECT_EQ(Order(items), (std::vector<std::string>{"a", "c", "b"}));
    // Finishing a picture counts as a change too, even though its progress stays the same.
    items.SetItemWasFinished(1, "a");
    EXPECT_EQ(Order(items), (std::vector<std::string>{"c", "b", "a"}));
    // The same name in another collection is another picture.
    items.SetFreeModeProgressItem(2, "c", 5);
    EXPECT_EQ(Order(items), (std::vector<std::string>{"c", "b", "a", "c"}));
    // The file follows the list order.
    SavedData loaded = SavedDataFile::Load();
    ASSERT_EQ(loaded.coloredItems.size(), 4u);
    EXPECT_EQ(loaded.coloredItems[1].itemName, "b");
    EXPECT_EQ(loaded.coloredItems[1].freeModeProgress, 20);
}

TEST_F(SavedDataTest, RefreshKeepsTheFinishedFlagAndAlwaysWrites) {
    Categories items;
    items.SetFreeModeProgressItem(1, "a", 100);
    items.SetItemWasFinished(1, "a");
    items.SetFreeModeProgressItem(1, "b", 50);
    // Refreshing takes the progress from 100 back to 0 and moves the record to the end, but the
    // picture still counts as finished.
    items.RefreshColoredItem(1, "a");
    EXPECT_EQ(Order(items), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(items.GetFreeModeItemProgress(1, "a"), 0);
    EXPECT_TRUE(items.HasFinishedItem(1, "a"));

    // With the file deleted first, its return proves that a write took place. The unknown key adds
    // no record, so the count stays at 2.
    ASSERT_TRUE(Files::Delete(Pathes::PathToColoredData()));
    items.RefreshColoredItem(1, "missing");
    EXPECT_TRUE(Files::Exists(Pathes::PathToColoredData()));
    EXPECT_EQ(items.GetStartedItemsCount(), 2);
}

TEST_F(SavedDataTest, UnlockingTwiceStoresTheKeyTwice) {
    Categories items;
    items.SetUnlockedItem(3, "7_color");
    items.SetUnlockedItem(3, "7_color");
    // Unlock records are appended without a check for duplicates, so the size of this list is not
    // the number of different pictures.
    EXPECT_EQ(items.GetSavedData().unlockedItems.size(), 2u);
    EXPECT_TRUE(items.GetSavedData().HasUnlockedItem(3, "7_color"));
    EXPECT_FALSE(items.GetSavedData().HasUnlockedItem(7, "3_color"));
}

TEST_F(SavedDataTest, Queries) {
    // Leaves four records: a with free progress 69, b with by-numbers progress 5 and finished, c
    // only finished, d only unlocked for free mode. The last two calls create a record where none
    // existed, which is why four count as started although c and d have no progress.
    Categories items;
    items.SetFreeModeProgressItem(1, "a", 69);
    items.SetByNumbersModeProgressItem(1, "b", 5);
    items.SetItemWasFinished(1, "b");
    items.SetItemWasFinished(2, "c");
    items.SetItemFreeModeUnlocked(2, "d");

    EXPECT_EQ(items.GetFreeModeItemProgress(1, "a"), 69);
    EXPECT_EQ(items.GetFreeModeItemProgress(1, "none"), 0);
    // The threshold is inclusive: a best progress of 69 fails at 70 and passes at 69.
    EXPECT_FALSE(items.HasColoredItemWithProgress(70));
    EXPECT_TRUE(items.HasColoredItemWithProgress(69));
    EXPECT_TRUE(items.IsByNumbersModeItemWasStarted(1, "b"));
    // Each mode is judged by its own progress, so work on b by numbers does not mark its free mode
    // as started.
    EXPECT_FALSE(items.IsFreeModeItemWasStarted(1, "b"));
    EXPECT_TRUE(items.IsFreeModeItemWasStarted(1, "a"));
    EXPECT_FALSE(items.HasFinishedItem(1, "none"));
    EXPECT_TRUE(items.HasFreeMode(2, "d"));
    EXPECT_FALSE(items.HasFreeMode(1, "a"));
    EXPECT_EQ(items.GetStartedItemsCount(), 4);
    EXPECT_EQ(items.GetFinishedItemsCount(), 2);
    ASSERT_EQ(items.GetFinishedItems().size(), 2u);
    EXPECT_EQ(items.GetFinishedItems()[0].itemName, "b");
    // Completed pictures are counted per collection: b belongs to 1 and c to 2, so one of the two
    // finished records counts here.
    EXPECT_EQ(items.GetCompletedItemsCount(1), 1);
    EXPECT_EQ(items.GetCompletedItemsCount(3), 0);
    EXPECT_EQ(items.GetStartedItems().size(), 4u);

    // Removing a record does not write the file by itself.
    const std::string before = Stored();
    SavedData data = items.GetSavedData();
    data.RemoveColoredItem(1, "a");
    EXPECT_FALSE(data.HasColoredItem(1, "a"));
    EXPECT_EQ(Stored(), before);
}

TEST_F(SavedDataTest, AssigningProgressWritesOnlyWhenSomeWasHeld) {
    Categories items;
    SavedData data;
    data.SetFreeModeProgressItem(1, "a", 10);
    // Nothing was held before this call, so the data is taken over without a write. The second
    // call replaces held progress and does write, even though the data is the same.
    items.SetSavedData(data);
    EXPECT_FALSE(Files::Exists(Pathes::PathToColoredData()));
    items.SetSavedData(data);
    EXPECT_TRUE(Files::Exists(Pathes::PathToColoredData()));
}

TEST_F(SavedDataTest, LoadingDoesNotRewriteAndMissingFileGivesEmptyProgress) {
    game::core::GameManagerData manager;
    // The loaded progress goes into itemsData, so the object is put in place before the load.
    manager.itemsData = std::make_shared<Categories>();
    manager.LoadSavedData();
    EXPECT_EQ(manager.itemsData->GetStartedItemsCount(), 0);
    EXPECT_FALSE(Files::Exists(Pathes::PathToColoredData()));

    const std::string text =
        R"({"coloredItems":[{"collectionId":1,"itemName":"a","freeModeProgress":7,"extra":1}]})";
    ASSERT_TRUE(Files::WriteText(Pathes::PathToColoredData(), text));
    manager.itemsData = std::make_shared<Categories>();
    manager.LoadSavedData();
    // Missing fields keep their defaults, unknown ones are ignored, and the file stays as it was.
    EXPECT_EQ(manager.itemsData->GetFreeModeItemProgress(1, "a"), 7);
    // The stored text has an unknown field and lacks several known ones, so a rewrite would change
    // it. Equality therefore shows that loading did not save.
    EXPECT_EQ(Stored(), text);
}

TEST_F(SavedDataTest, CorruptFileIsMovedAsideAndProgressStartsEmpty) {
    const std::string path = Pathes::PathToColoredData();
    const std::string broken = R"({"coloredItems":[{"collectionId":1,"itemName":"a","freeMo)";
    // Two kinds of damage: the first text breaks off and is not JSON at all, the second parses but
    // has a number where the list belongs. Both must end the same way.
    for (const std::string& text : {broken, std::string(R"({"coloredItems":5})")}) {
        SCOPED_TRACE(text);
        // Without this the second round could pass on the message logged by the first.
        engine::Log::Memory().Clear();
        ASSERT_TRUE(Files::WriteText(path, text));
        game::core::GameManagerData manager;
        manager.itemsData = std::make_shared<Categories>();
        manager.LoadSavedData();

        EXPECT_EQ(manager.itemsData->GetStartedItemsCount(), 0);
        EXPECT_TRUE(Logged("Error parse saved data json. "));
        EXPECT_FALSE(Files::Exists(path));
        // The next save writes a new file and leaves the old copy alone.
        manager.itemsData->SetFreeModeProgressItem(2, "b", 1);
        EXPECT_TRUE(Files::Exists(path));
    }
    // The first damaged text keeps the plain suffix and the second takes the numbered one,
    // although a valid file was saved at the same path in between.
    EXPECT_EQ(Files::ReadText(path + ".corrupt"), broken);
    EXPECT_EQ(Files::ReadText(path + ".corrupt.1"), std::string(R"({"coloredItems":5})"));
}

}  // namespace
