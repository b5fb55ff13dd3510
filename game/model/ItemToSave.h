#pragma once
#include <string>

namespace game::model {

// Key of a picture in the saved progress.
struct ItemToSave {
    int collectionId = 0;
    std::string itemName;

    ItemToSave() = default;
    ItemToSave(int collectionId, std::string itemName)
        : collectionId(collectionId), itemName(std::move(itemName)) {}
    virtual ~ItemToSave() = default;
    ItemToSave(const ItemToSave&) = default;
    ItemToSave& operator=(const ItemToSave&) = default;
    ItemToSave(ItemToSave&&) = default;
    ItemToSave& operator=(ItemToSave&&) = default;

    static inline auto Fields();  // in game/model/ModelFields.h

    // Equal by key only, so a ColoredItem matches its plain key.
    bool operator==(const ItemToSave& other) const {
        return collectionId == other.collectionId && itemName == other.itemName;
    }
    bool Is(int id, const std::string& name) const { return collectionId == id && itemName == name; }

    // The community picture id, "{collectionId}_{itemName}".
    std::string PictureId() const { return std::to_string(collectionId) + "_" + itemName; }
};

}  // namespace game::model
