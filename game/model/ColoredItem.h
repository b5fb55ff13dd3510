#pragma once
#include "game/model/ColoringMode.h"
#include "game/model/ItemToSave.h"

namespace game::model {

// Saved progress of one picture.
struct ColoredItem : ItemToSave {
    int byNumbersProgress = 0;
    int freeModeProgress = 0;
    ColoringMode lastColoringMode = ColoringMode::None;
    bool wasFinished = false;
    bool hasFreeMode = false;

    ColoredItem() = default;
    ColoredItem(int collectionId, std::string itemName) : ItemToSave(collectionId, std::move(itemName)) {}

    static auto Fields() {
        return std::tuple_cat(ItemToSave::Fields(),
                              std::tuple{engine::Field("byNumbersProgress", &ColoredItem::byNumbersProgress),
                                         engine::Field("freeModeProgress", &ColoredItem::freeModeProgress),
                                         engine::Field("lastColoringMode", &ColoredItem::lastColoringMode),
                                         engine::Field("wasFinished", &ColoredItem::wasFinished),
                                         engine::Field("hasFreeMode", &ColoredItem::hasFreeMode)});
    }
};

}  // namespace game::model
