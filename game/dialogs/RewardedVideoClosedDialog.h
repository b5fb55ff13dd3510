#pragma once
// "The video was closed before the end": offers to watch it again.
#include <functional>

#include "engine/core/Ref.h"
#include "game/core/Ads/RewardedAdType.h"
#include "game/dialogs/DialogManager.h"

namespace game::common {
class CommonUiManager;
}
namespace game::core {
class AdsManager;
}

namespace game::dialogs {

class RewardedVideoClosedDialog : public DialogManager {
public:
    using Action = std::function<void()>;

    Action onVideoComplete;
    Action onVideoNotLoaded;
    engine::Ref<core::AdsManager> ads;
    engine::Ref<common::CommonUiManager> ui;

    // How callers open it: the rewarded type and both actions are set every time, so nothing of an
    // earlier flow can run.
    void ShowFor(core::RewardedAdType type, Action onComplete, Action onNotLoaded);

    void ShowDialog() override;
    void WatchAgain();
};

}  // namespace game::dialogs
