// Cell records of the catalogue and my-gallery pages from the saved progress.
#include <gtest/gtest.h>

#include "game/menu/CategoryCells.h"

#include "game/model/XmlItem.h"

using game::menu::CategoryCells;
using game::model::ItemType;

namespace {

// The collection number becomes categoryId, which together with the name is the key the saved
// records are looked up by.
std::shared_ptr<game::model::XmlItem> Pic(const std::string& name, int collection, ItemType type, bool isNew) {
    auto p = std::make_shared<game::model::XmlItem>(name);
    p->categoryId = collection;
    p->type = type;
    p->isNew = isNew;
    return p;
}

}  // namespace

TEST(CategoryCells, CatalogueCellsTakeAccessNewsAndProgressFromTheSavedData) {
    game::model::Category page;
    page.categoryTitle = "flowers";
    page.tabId = 5;
    // "locked" and "unlocked" are both Ads items, so only the saved unlock below can make their
    // cells differ.
    page.items = {Pic("free", 12, ItemType::Free, false), Pic("locked", 12, ItemType::Ads, true),
                  Pic("unlocked", 12, ItemType::Ads, false), Pic("coloured", 3, ItemType::Free, true)};
    game::model::SavedData saved;
    // Saved records are keyed by the picture's own category, 12 or 3 here, and not by the page's
    // tabId of 5.
    saved.SetUnlockedItem(12, "unlocked");
    // "coloured" has progress in both modes, 40 by numbers and 65 free, to show which one wins.
    saved.SetByNumbersModeProgressItem(3, "coloured", 40);
    saved.SetFreeModeProgressItem(3, "coloured", 65);
    saved.SetItemFreeModeUnlocked(3, "coloured");
    saved.SetFreeModeProgressItem(12, "free", 20);

    const auto cells = CategoryCells::FromCatalogue(page, saved);
    // Fatal on a mismatch, because the loop below uses the cell index to read the four expected
    // rows.
    ASSERT_EQ(cells.size(), 4u);
    struct Row {
        const char* name;
        // An Ads picture with a saved unlock is expected as Free with isUnlocked set; one that was
        // Free from the start keeps isUnlocked false.
        ItemType type;
        bool unlocked, isNew;
        // progress is the by-numbers value alone, while shown falls back to free mode when that is
        // 0: "free" gives 0 and 20, "coloured" gives 40 and 40.
        int progress, shown;
        bool freeMode;
    } rows[] = {
        {"free", ItemType::Free, false, false, 0, 20, false},
        {"locked", ItemType::Ads, false, true, 0, 0, false},
        {"unlocked", ItemType::Free, true, false, 0, 0, false},
        {"coloured", ItemType::Free, false, false, 40, 40, true},  // coloured: no "new" badge
    };
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        const auto& c = cells[i];
        EXPECT_EQ(c.picName, rows[i].name);
        EXPECT_EQ(c.picOrderId, int(i));
        EXPECT_EQ(c.picType, rows[i].type);
        EXPECT_EQ(c.isUnlocked, rows[i].unlocked);
        EXPECT_EQ(c.isNew, rows[i].isNew);
        EXPECT_EQ(c.progress, rows[i].progress);
        EXPECT_EQ(c.shownProgress(), rows[i].shown);
        EXPECT_EQ(c.hasFreeMode, rows[i].freeMode);
        EXPECT_EQ(c.tabId, 5);
        EXPECT_EQ(c.tabName, "flowers");
        // The preview folder follows the cell's categoryId, not its tabId, since one page can mix
        // collections.
        EXPECT_EQ(c.picUrl, "Previews/" + std::to_string(c.categoryId) + "/" + rows[i].name + ".png");
    }
}

// The page gets no items, so both cells can only come from the saved progress.
TEST(CategoryCells, MyGalleryShowsTheLastSavedFirst) {
    game::model::Category page;
    page.categoryTitle = "my";
    page.tabId = 1;
    game::model::SavedData saved;
    saved.SetFreeModeProgressItem(1, "a", 10);
    saved.SetFreeModeProgressItem(2, "b", 30);
    // Saving the same category and name again replaces the 10 with 50 and moves the record to the
    // front, so two cells are expected and not three.
    saved.SetFreeModeProgressItem(1, "a", 50);  // a is now the latest
    const auto cells = CategoryCells::FromMyGallery(page, saved);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].picName, "a");
    EXPECT_EQ(cells[0].shownProgress(), 50);
    EXPECT_EQ(cells[1].picName, "b");
    for (const auto& c : cells) {
        EXPECT_TRUE(c.galleryPic && c.isOffline);
        EXPECT_EQ(c.picType, ItemType::Free);
        EXPECT_FALSE(c.isNew);
        EXPECT_EQ(c.tabName, "my");
    }
}
