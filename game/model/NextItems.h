#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game::model {

struct ItemToSave;
struct SavedData;
struct XmlItem;

// The pictures offered after one is finished: not yet started ones, free ones first.
class NextItems {
public:
    // random gives keys in [0, 1); among the eligible candidates of a pick the smallest key wins
    // (the first in catalogue order on a tie).
    static std::vector<ItemToSave> Pick(const std::vector<std::shared_ptr<XmlItem>>& allItems,
                                        const SavedData& savedData, int currentCollectionId,
                                        const std::string& currentItemName, bool isTablet,
                                        const std::function<float()>& random);

    static constexpr int PhoneCount = 6;
    static constexpr int TabletCount = 9;
};

}  // namespace game::model
