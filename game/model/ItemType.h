#pragma once
#include "engine/platform/EnumNames.h"

namespace game::model {

// Any value other than Ads opens like a free picture.
enum class ItemType { Free = 0, Ads = 1 };
VELMO_ENUM_NAMES(ItemType, {ItemType::Free, "Free"}, {ItemType::Ads, "Ads"})

}  // namespace game::model
