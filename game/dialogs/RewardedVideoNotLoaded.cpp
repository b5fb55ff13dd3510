/*
 * Offers another try when no rewarded video could be shown. ShowFor stores the ad type on the ads
 * manager and the two actions here, and Layout prepares the popup before each showing. Retry
 * closes the dialog and runs the video through RewardedFlow; if nothing loads, the dialog opens
 * again with the same actions kept.
 */
#include "game/dialogs/RewardedVideoNotLoaded.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/common/CommonUiManager.h"
#include "game/core/Ads/AdsManager.h"
#include "game/dialogs/RewardedFlow.h"

namespace game::dialogs {

void RewardedVideoNotLoaded::ShowFor(core::RewardedAdType type, Action onComplete, Action onClosed) {
    if (auto* a = ads.get()) a->rewardedAdTypeNowShowed = type;
    onVideoComplete = std::move(onComplete);
    onVideoClosed = std::move(onClosed);
    ShowDialog();
}

void RewardedVideoNotLoaded::Layout(bool offline) {
    // Only the height changes, to offlinePopupHeight (1100 unless set otherwise) or 1350; the
    // width stays.
    if (auto* r = popupRect.get())
        r->SetSizeDelta({r->sizeDelta().x, offline ? offlinePopupHeight : kPopupHeight});
    if (auto* t = text1.get()) t->SetActive(offline);
    if (auto* t = text2.get()) t->SetActive(!offline);
    // Layout runs before every showing, so old handlers go first; otherwise one tap would start
    // several retries.
    onRightButtonClick.RemoveAll();
    engine::Ref<RewardedVideoNotLoaded> self(this);
    onRightButtonClick.Add([self] {
        if (auto* d = self.get()) d->Retry();
    });
}

void RewardedVideoNotLoaded::ShowDialog() {
    Layout(false);
    DialogManager::ShowDialog();
}

void RewardedVideoNotLoaded::ShowDialogInOfflineTab() {
    Layout(true);
    DialogManager::ShowDialog();
}

void RewardedVideoNotLoaded::Retry() {
    CloseDialog();
    auto* a = ads.get();
    if (!a || !a->CanShowRewardedAd(a->rewardedAdTypeNowShowed)) {
        // Still nothing: the dialog stays (its pending hide is called off).
        ShowDialog();
        return;
    }
    engine::Ref<RewardedVideoNotLoaded> self(this);
    RewardedFlow::Run(
        ads, ui, a->rewardedAdTypeNowShowed,
        [self] {
            if (auto* d = self.get())
                if (d->onVideoComplete) d->onVideoComplete();
        },
        [self] {
            if (auto* d = self.get())
                if (d->onVideoClosed) d->onVideoClosed();
        },
        [self] {
            if (auto* d = self.get()) d->ShowDialog();
        });
}

}  // namespace game::dialogs
