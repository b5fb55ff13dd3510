/*
 * Chooses pictures by drawing random keys. Pick filters the catalogue down to candidates, then
 * fills each place through RandomOf with a test that says who is eligible. Candidate pointers are
 * borrowed from allItems, while the picks are built as separate keys.
 */
#include "game/model/NextItems.h"

#include "game/model/SavedData.h"
#include "game/model/XmlItem.h"

#include <algorithm>

namespace game::model {

namespace {

// One pass that draws a key for eligible candidates only and remembers the smallest: keys 0.7,
// 0.2, 0.2 select the second one, since the strict comparison keeps the earlier. Null when none is
// eligible.
const XmlItem* RandomOf(const std::vector<const XmlItem*>& candidates, const std::function<float()>& random,
                        const std::function<bool(const XmlItem&)>& eligible) {
    const XmlItem* best = nullptr;
    float bestKey = 0;
    for (const XmlItem* item : candidates) {
        if (!eligible(*item)) continue;
        float key = random();
        if (!best || key < bestKey) {
            best = item;
            bestKey = key;
        }
    }
    return best;
}

}  // namespace

std::vector<ItemToSave> NextItems::Pick(const std::vector<std::shared_ptr<XmlItem>>& allItems,
                                        const SavedData& savedData, int currentCollectionId,
                                        const std::string& currentItemName, bool isTablet,
                                        const std::function<float()>& random) {
    std::vector<const XmlItem*> candidates;
    for (const auto& item : allItems) {
        if (item->categoryId == currentCollectionId && item->itemName == currentItemName) continue;
        if (savedData.HasColoredItem(item->categoryId, item->itemName)) continue;
        candidates.push_back(item.get());
    }
    std::vector<ItemToSave> picks;
    if (candidates.empty()) return picks;

    std::vector<std::string> pickedNames;
    auto add = [&](const XmlItem* item) {
        // RandomOf gives null once no unpicked name is left, so the result can be short: four
        // candidates with different names give four picks, not six.
        if (!item) return;
        picks.emplace_back(item->categoryId, item->itemName);
        pickedNames.push_back(item->itemName);
    };
    // Compares names alone, so two pictures with the same name in different categories are not
    // offered together.
    auto notPicked = [&](const XmlItem& item) {
        return std::find(pickedNames.begin(), pickedNames.end(), item.itemName) == pickedNames.end();
    };
    auto isFree = [](const XmlItem& item) { return item.type == ItemType::Free; };
    auto any = [](const XmlItem&) { return true; };

    const XmlItem* first = RandomOf(candidates, random, isFree);
    add(first ? first : RandomOf(candidates, random, any));
    if (candidates.size() == 1) return picks;

    const XmlItem* second =
        RandomOf(candidates, random, [&](const XmlItem& item) { return isFree(item) && notPicked(item); });
    add(second ? second : RandomOf(candidates, random, notPicked));

    const int count = isTablet ? TabletCount : PhoneCount;
    // The first two places were handled above, so a phone makes four more draws and a tablet
    // seven, without preferring free pictures.
    for (int i = 2; i < count; ++i) add(RandomOf(candidates, random, notPicked));
    return picks;
}

}  // namespace game::model
