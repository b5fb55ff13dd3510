/*
 * A click checks for a rewarded video and either runs it through the shared flow or opens the
 * not-loaded dialog. A completed video and a successful retry both end in OnRewarded, the one
 * place where a publication is added and the popup hides itself.
 */
#include "game/dialogs/MorePublicationsPopup.h"

#include "game/common/CommonUiManager.h"
#include "game/core/Ads/AdsManager.h"
#include "game/common/GlobalEvents.h"
#include "game/core/GameManagerData.h"
#include "game/dialogs/RewardedFlow.h"
#include "game/dialogs/RewardedVideoNotLoaded.h"

namespace game::dialogs {

using core::RewardedAdType;

void MorePublicationsPopup::OnWatchRevardClick() {
    PlayClick();
    auto* a = ads.get();
    // Asking first avoids starting the flow's screen transition for a video that cannot be shown.
    if (!a || !a->CanShowRewardedAd(RewardedAdType::GetPublication)) {
        ShowNotLoaded();
        return;
    }
    // The callbacks can run after this popup is gone, so each checks the reference first.
    engine::Ref<MorePublicationsPopup> self(this);
    RewardedFlow::Run(
        ads, ui, RewardedAdType::GetPublication,
        [self] {
            if (auto* p = self.get()) p->OnRewarded();
        },
        nullptr,
        [self] {
            if (auto* p = self.get()) p->ShowNotLoaded();
        });
}

void MorePublicationsPopup::OnRewarded() {
    // Added before the event, so listeners already see the larger allowance.
    core::GameManagerData::AddPublication();
    common::GlobalEvents::OnPublicationsAdded.Invoke();
    HideDialog();
}

// The not-loaded dialog's retry must earn a publication, not repeat whatever flow used it before.
void MorePublicationsPopup::ShowNotLoaded() {
    // The popup is not hidden here; it stays open behind the not-loaded dialog.
    auto* d = rewardedNotLoadedDialog.get();
    if (!d) return;
    engine::Ref<MorePublicationsPopup> self(this);
    d->ShowFor(
        RewardedAdType::GetPublication,
        [self] {
            if (auto* p = self.get()) p->OnRewarded();
        },
        nullptr);
}

}  // namespace game::dialogs
