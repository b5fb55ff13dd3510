/*
 * Extends the picture key with one progress value per coloring mode; the field defaults describe
 * an untouched picture, which is what SavedData::Take starts a new record from.
 */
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

    static inline auto Fields();  // in game/model/ModelFields.h
};

}  // namespace game::model
