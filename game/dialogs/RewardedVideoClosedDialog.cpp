/*
 * Runs the retry loop for a rewarded video that was closed early. ShowFor stores the ad type on
 * the ads manager and both actions here; a tap on the right button closes the dialog and starts
 * RewardedFlow with them. Closing the video early again reopens the dialog.
 */
#include "game/dialogs/RewardedVideoClosedDialog.h"

#include "game/common/CommonUiManager.h"
#include "game/core/Ads/AdsManager.h"
#include "game/dialogs/RewardedFlow.h"

namespace game::dialogs {

void RewardedVideoClosedDialog::ShowFor(core::RewardedAdType type, Action onComplete, Action onNotLoaded) {
    if (auto* a = ads.get()) a->rewardedAdTypeNowShowed = type;
    onVideoComplete = std::move(onComplete);
    onVideoNotLoaded = std::move(onNotLoaded);
    ShowDialog();
}

void RewardedVideoClosedDialog::ShowDialog() {
    // Every showing binds the button anew; without the clearing, a reopened dialog would run
    // WatchAgain once per earlier showing.
    onRightButtonClick.RemoveAll();
    engine::Ref<RewardedVideoClosedDialog> self(this);
    onRightButtonClick.Add([self] {
        if (auto* d = self.get()) d->WatchAgain();
    });
    DialogManager::ShowDialog();
}

void RewardedVideoClosedDialog::WatchAgain() {
    CloseDialog();
    auto* a = ads.get();
    // Availability is checked again at the tap, since the ad may be gone by then.
    if (!a || !a->CanShowRewardedAd(a->rewardedAdTypeNowShowed)) {
        if (onVideoNotLoaded) onVideoNotLoaded();
        return;
    }
    engine::Ref<RewardedVideoClosedDialog> self(this);
    RewardedFlow::Run(
        ads, ui, a->rewardedAdTypeNowShowed,
        [self] {
            if (auto* d = self.get())
                if (d->onVideoComplete) d->onVideoComplete();
        },
        [self] {
            if (auto* d = self.get()) d->ShowDialog();
        },
        [self] {
            if (auto* d = self.get())
                if (d->onVideoNotLoaded) d->onVideoNotLoaded();
        });
}

}  // namespace game::dialogs
