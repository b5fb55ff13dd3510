/*
 * A rewarded ad is shown behind the transition overlay when there is a UI, or directly when there
 * is none. Each outcome runs the caller's action first and then removes the overlay, except for a
 * completed picture ad.
 */
#include "game/dialogs/RewardedFlow.h"

#include "game/common/CommonUiManager.h"
#include "game/core/Ads/AdsManager.h"

namespace game::dialogs {

void RewardedFlow::Run(const engine::Ref<core::AdsManager>& ads,
                       const engine::Ref<common::CommonUiManager>& ui, core::RewardedAdType type,
                       Action onComplete, Action onClosed, Action onNotLoaded) {
    // No overlay has been raised yet, so only the caller is told.
    if (!ads) {
        if (onNotLoaded) onNotLoaded();
        return;
    }
    auto hideOverlay = [ui] {
        if (auto* u = ui.get()) u->HideTransitionImageImmediate();
    };
    auto show = [ads, type, hideOverlay, onComplete = std::move(onComplete), onClosed = std::move(onClosed),
                 onNotLoaded = std::move(onNotLoaded)] {
        // Checked again because the ads manager may have gone while the transition played.
        auto* a = ads.get();
        if (!a) {
            if (onNotLoaded) onNotLoaded();
            hideOverlay();
            return;
        }
        // The outcome callbacks copy what they need, since they may run after this function has
        // returned.
        a->ShowRewarded(
            type,
            [=] {
                if (onComplete) onComplete();
                // A completed GetAdPicture leaves the overlay up; a closed report would still
                // remove it.
                if (type != core::RewardedAdType::GetAdPicture) hideOverlay();
            },
            [=] {
                if (onClosed) onClosed();
                hideOverlay();
            },
            [=] {
                if (onNotLoaded) onNotLoaded();
                hideOverlay();
            });
    };
    if (auto* u = ui.get())
        u->AnimateTransitionAndDoAction(true, std::move(show));
    else
        show();
}

}  // namespace game::dialogs
