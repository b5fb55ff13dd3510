#pragma once
// A rewarded video behind the transition overlay, as the retry dialogs and the publications popup
// run it: overlay in (with the ad indicator and the music paused), the video, then the overlay off
// at once on every outcome but a completed picture unlock (its scene loads behind the overlay).
#include <functional>

#include "engine/core/Ref.h"
#include "game/core/Ads/RewardedAdType.h"

namespace game::common {
class CommonUiManager;
}
namespace game::core {
class AdsManager;
}

namespace game::dialogs {

class RewardedFlow {
public:
    using Action = std::function<void()>;

    // Runs onComplete, onClosed or onNotLoaded after the video; without a facade, onNotLoaded at once.
    static void Run(const engine::Ref<core::AdsManager>& ads, const engine::Ref<common::CommonUiManager>& ui,
                    core::RewardedAdType type, Action onComplete, Action onClosed, Action onNotLoaded);
};

}  // namespace game::dialogs
