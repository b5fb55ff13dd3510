#pragma once
// The facade of the other store's build: no ad network, the base behaviour throughout.
#include "game/core/Ads/AdsManager.h"

namespace game::core {

class AppGalleryAdsManager : public AdsManager {};

}  // namespace game::core
