#pragma once
#include <string>
#include <vector>

#include "game/model/CollectionInfo.h"
#include "game/model/Item.h"

namespace game::model {

// A numbered group of pictures in the preparation tool's collections file.
struct Collection {
    int collectionId = 0;
    std::string collectionName;
    CollectionInfo info;
    std::vector<Item> items;

    static inline auto Fields();  // in game/model/ModelFields.h
};

}  // namespace game::model
