#pragma once

namespace game::model {

// Any value other than Ads opens like a free picture.
enum class ItemType { Free = 0, Ads = 1 };

}  // namespace game::model
