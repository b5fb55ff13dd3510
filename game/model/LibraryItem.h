#pragma once
#include "game/model/Item.h"

namespace game::model {

// A picture as the preparation tool knows it.
struct LibraryItem : Item {
    int collectionId = 0;
    std::string collectionName;
};

}  // namespace game::model
