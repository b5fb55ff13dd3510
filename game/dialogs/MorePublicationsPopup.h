#pragma once
// "Watch a video for one more publication" of the community gallery. A granted publication is
// added to the allowance and announced through GlobalEvents::OnPublicationsAdded.
#include "engine/core/Ref.h"
#include "game/dialogs/DialogManager.h"

namespace game::common {
class CommonUiManager;
}
namespace game::core {
class AdsManager;
}

namespace game::dialogs {

class RewardedVideoNotLoaded;

class MorePublicationsPopup : public DialogManager {
public:
    engine::Ref<core::AdsManager> ads;
    engine::Ref<common::CommonUiManager> ui;
    // The app-wide not-loaded dialog.
    engine::Ref<RewardedVideoNotLoaded> rewardedNotLoadedDialog;
    void OnWatchRevardClick();

private:
    void OnRewarded();
    void ShowNotLoaded();
};

}  // namespace game::dialogs
