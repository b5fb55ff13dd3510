/*
 * Checks NextItems::Pick, which chooses pictures from a catalogue, given the saved progress and
 * the picture now open. The table test feeds it a constant random value, so catalogue order
 * decides the result and can be written down. The second test runs fifty seeds for both device
 * kinds and checks only what must hold in whatever order the picks come.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/model/NextItems.h"
#include "game/model/SavedData.h"
#include "game/model/XmlItem.h"

using game::model::ItemToSave;
using game::model::ItemType;
using game::model::NextItems;
using game::model::SavedData;
using game::model::XmlItem;

namespace {

struct Pic {
    int categoryId;
    std::string name;
    ItemType type;
};

std::vector<std::shared_ptr<XmlItem>> Catalogue(const std::vector<Pic>& pics) {
    std::vector<std::shared_ptr<XmlItem>> items;
    for (const Pic& p : pics) {
        auto item = std::make_shared<XmlItem>(p.name);
        item->categoryId = p.categoryId;
        item->type = p.type;
        items.push_back(item);
    }
    return items;
}

// Flattens picks to "category/name" strings in pick order, so one comparison covers content and
// order and a mismatch prints readably.
std::vector<std::string> Keys(const std::vector<ItemToSave>& picks) {
    std::vector<std::string> keys;
    for (const auto& pick : picks) keys.push_back(std::to_string(pick.collectionId) + "/" + pick.itemName);
    return keys;
}

constexpr auto F = ItemType::Free;
constexpr auto A = ItemType::Ads;

// With equal keys every pick takes the first eligible picture in catalogue order, which makes the
// rules visible in a table.
TEST(NextItemsTest, PickRules) {
    // The started pairs get a progress record before the pick, and expected lists the picks in
    // order.
    struct Case {
        const char* name;
        std::vector<Pic> catalogue;
        std::vector<std::pair<int, std::string>> started;
        bool isTablet;
        std::vector<std::string> expected;
    };
    // Only p1 and p3 are free. They fill picks 0 and 1, then the rest come from the front: p0, p2,
    // p4 and p5 complete six, and a tablet goes on through p8 to reach nine.
    const std::vector<Pic> ten = {{1, "p0", A}, {1, "p1", F}, {1, "p2", A}, {1, "p3", F}, {1, "p4", A},
                                  {1, "p5", A}, {1, "p6", A}, {1, "p7", A}, {1, "p8", A}, {1, "p9", A}};
    // In the last row 1/a is picked first. That also rules out 2/a, although it is free and has no
    // record, so the next pick falls to the ad picture 1/b.
    const Case cases[] = {
        {"everything started", {{1, "cur", F}, {1, "a", F}}, {{1, "a"}}, false, {}},
        {"only the current picture", {{1, "cur", F}}, {}, false, {}},
        {"one candidate", {{1, "cur", F}, {2, "a", A}}, {}, false, {"2/a"}},
        {"two ad pictures", {{1, "cur", F}, {2, "a", A}, {2, "b", A}}, {}, false, {"2/a", "2/b"}},
        {"free ones first for picks 0 and 1",
         ten,
         {},
         false,
         {"1/p1", "1/p3", "1/p0", "1/p2", "1/p4", "1/p5"}},
        {"tablet takes nine",
         ten,
         {},
         true,
         {"1/p1", "1/p3", "1/p0", "1/p2", "1/p4", "1/p5", "1/p6", "1/p7", "1/p8"}},
        {"a 0 percent record still counts as started",
         {{1, "a", F}, {1, "b", F}},
         {{1, "a"}},
         false,
         {"1/b"}},
        {"the current picture is matched by category and name",
         {{1, "cur", F}, {2, "cur", F}, {1, "x", A}},
         {},
         false,
         {"2/cur", "1/x"}},
        {"same name in another category is excluded once picked",
         {{1, "a", F}, {2, "a", F}, {1, "b", A}},
         {},
         false,
         {"1/a", "1/b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SavedData saved;
        // Progress 0 is stored on purpose: the existence of a record excludes a picture, not its
        // percentage.
        for (const auto& [id, name] : c.started) saved.SetFreeModeProgressItem(id, name, 0);
        auto picks =
            NextItems::Pick(Catalogue(c.catalogue), saved, 1, "cur", c.isTablet, [] { return 0.5f; });
        EXPECT_EQ(Keys(picks), c.expected);
    }
}

TEST(NextItemsTest, RandomPicksAreDistinctCandidates) {
    std::vector<Pic> pics;
    // Free pictures are i = 0, 4 and 8, that is 1/n0, 2/n4 and 3/n0. The current picture 1/n0
    // drops out, but n0 remains a candidate through category 3.
    for (int i = 0; i < 12; ++i) pics.push_back({1 + i % 3, "n" + std::to_string(i % 8), i % 4 ? A : F});
    auto catalogue = Catalogue(pics);
    SavedData saved;
    saved.SetFreeModeProgressItem(2, "n1", 50);
    // Distinct names among the candidates: n0..n7 (n1 stays through its other categories).
    for (bool isTablet : {false, true}) {
        for (uint32_t seed = 0; seed < 50; ++seed) {
            // Seeding from the loop counter gives the same sequences on each run, so a failure can
            // be repeated.
            std::mt19937 rng(seed);
            std::uniform_real_distribution<float> dist(0.0f, 1.0f);
            auto picks = NextItems::Pick(catalogue, saved, 1, "n0", isTablet, [&] { return dist(rng); });
            std::set<std::string> names;
            for (const auto& pick : picks) {
                names.insert(pick.itemName);
                EXPECT_FALSE(pick.collectionId == 1 && pick.itemName == "n0");
                EXPECT_FALSE(saved.HasColoredItem(pick.collectionId, pick.itemName));
            }
            EXPECT_EQ(names.size(), picks.size());
            // A name can be picked once and eight names are left, so a tablet stops at eight
            // although it would take nine. A phone still gets its full six.
            EXPECT_EQ(picks.size(), isTablet ? 8u : 6u);
            // Free candidates exist, so the first pick is free.
            ASSERT_FALSE(picks.empty());
            // A pick carries the key but is not compared by type here, so the type is looked up in
            // the catalogue by category and name.
            for (const auto& item : catalogue) {
                if (item->categoryId == picks[0].collectionId && item->itemName == picks[0].itemName) {
                    EXPECT_EQ(item->type, F);
                }
            }
        }
    }
}

}  // namespace
