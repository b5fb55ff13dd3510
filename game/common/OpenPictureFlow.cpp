/*
 * Takes a tapped picture through download, ad and unlock to the colouring scene. Both entry points
 * first pass through WhenDownloaded(); a free picture then goes to GoToColoring(), an ad-locked
 * one to ShowRewarded(). A completed video unlocks and starts the picture, while a closed or
 * missing one leads to a dialog that offers another try. The callbacks carry their own copy of the
 * picture, since they can run long after the tap.
 */
#include "game/common/OpenPictureFlow.h"

#include <memory>

#include "engine/core/Ref.h"
#include "game/common/CommonUiManager.h"
#include "game/core/Ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/dialogs/DialogManager.h"
#include "game/dialogs/RewardedFlow.h"
#include "game/dialogs/RewardedVideoClosedDialog.h"
#include "game/dialogs/RewardedVideoNotLoaded.h"
#include "game/model/Categories.h"
#include "game/model/SavedData.h"
#include "game/remote/ContentPackUtils.h"
#include "game/utils/CommonUtils.h"

namespace game::common {

using core::GameManager;
using core::RewardedAdType;
using Picture = OpenPictureFlow::Picture;

namespace {

CommonUiManager* Ui() {
    auto* gm = GameManager::Instance.get();
    return gm ? gm->uiManager.get() : nullptr;
}

core::AdsManager* Ads() {
    auto* gm = GameManager::Instance.get();
    return gm ? gm->adsManager() : nullptr;
}

void Unlock(const Picture& p) {
    OpenPictureFlow::Unlock(p.collectionId, p.name);
}

void Start(const Picture& p) {
    if (p.start)
        p.start();
    else
        utils::CommonUtils::LoadColoringScene(p.collectionId, p.name);
}

void GoToColoring(const Picture& p) {
    Unlock(p);
    auto* ads = Ads();
    auto start = [p] { Start(p); };
    auto* ui = Ui();
    if (!ui) return start();
    // Decided once and captured, so the transition and the action it runs agree on whether an ad
    // is shown.
    const bool withAd = ads && ads->CanShowInterstitialAd();
    // The ads manager may go away during the transition; the Ref then tests false and the picture
    // starts without an ad.
    engine::Ref<core::AdsManager> facade(ads);
    ui->AnimateTransitionAndDoAction(withAd, [withAd, facade, start] {
        if (withAd && facade)
            facade->ShowInterstitial(start);
        else
            start();
    });
}

// No interstitial after a rewarded video: its transition already runs.
void GoToColoringAfterRewardedAd(const Picture& p) {
    Unlock(p);
    Start(p);
}

// Declared ahead because the two dialogs lead to each other: a retry that is closed shows this
// one, a retry with no video shows the not-loaded one.
void ShowRewardedClosed(const Picture& p);

void ShowNotLoaded(const Picture& p) {
    // The opening stops here until the player chooses, so the flag is released even if no dialog
    // can be shown.
    OpenPictureFlow::isOpening = false;
    auto* ui = Ui();
    auto* d =
        ui ? dynamic_cast<dialogs::RewardedVideoNotLoaded*>(ui->rewardedNotLoadedDialog.get()) : nullptr;
    if (!d) return;
    auto complete = [p] { GoToColoringAfterRewardedAd(p); };
    auto closed = [p] { ShowRewardedClosed(p); };
    // The offline form takes no arguments, so the ad type and both callbacks are set on the dialog
    // before it is shown.
    if (p.inOfflineTab) {
        if (auto* a = d->ads.get()) a->rewardedAdTypeNowShowed = RewardedAdType::GetAdPicture;
        d->onVideoComplete = complete;
        d->onVideoClosed = closed;
        d->ShowDialogInOfflineTab();
    } else {
        d->ShowFor(RewardedAdType::GetAdPicture, complete, closed);
    }
}

void ShowRewardedClosed(const Picture& p) {
    OpenPictureFlow::isOpening = false;
    auto* ui = Ui();
    auto* d =
        ui ? dynamic_cast<dialogs::RewardedVideoClosedDialog*>(ui->rewardedClosedDialog.get()) : nullptr;
    if (!d) return;
    d->ShowFor(
        RewardedAdType::GetAdPicture, [p] { GoToColoringAfterRewardedAd(p); }, [p] { ShowNotLoaded(p); });
}

void ShowRewarded(const Picture& p) {
    auto* ads = Ads();
    // With no video ready the flow goes straight to the not-loaded dialog.
    if (!ads || !ads->CanShowRewardedAd(RewardedAdType::GetAdPicture)) return ShowNotLoaded(p);
    dialogs::RewardedFlow::Run(
        engine::Ref<core::AdsManager>(ads), engine::Ref<CommonUiManager>(Ui()), RewardedAdType::GetAdPicture,
        [p] { GoToColoringAfterRewardedAd(p); }, [p] { ShowRewardedClosed(p); }, [p] { ShowNotLoaded(p); });
}

// Runs then(picture) once the picture's content is on the device. A download runs under its
// dialog, which holds the taps; its failure must not leave the opening flag set.
void WhenDownloaded(const Picture& p, void (*then)(const Picture&)) {
    OpenPictureFlow::isOpening = true;
    // Shared with the callback, which may run after this function has returned. If the content is
    // already there, the callback runs inside the call and the flag is left as the next step set
    // it; if a download has started, the flag is cleared here and the picture still opens when the
    // download ends.
    auto ranAtOnce = std::make_shared<bool>(false);
    remote::ContentPackUtils::DownloadAssetOrDoActionIfAlreadyLoaded(
        OpenPictureFlow::ContentKey(p.collectionId, p.name), [p, then, ranAtOnce] {
            *ranAtOnce = true;
            then(p);
        });
    if (!*ranAtOnce) OpenPictureFlow::isOpening = false;
}

}  // namespace

void OpenPictureFlow::Unlock(int collectionId, const std::string& name) {
    auto* gm = GameManager::Instance.get();
    if (!gm || !gm->itemsData) return;
    // Recorded once: every record rewrites the progress file.
    if (!gm->itemsData->GetSavedData().HasUnlockedItem(collectionId, name))
        gm->itemsData->SetUnlockedItem(collectionId, name);
}

// Collection 3 and the name "cat" give "3/cat.asset".
std::string OpenPictureFlow::ContentKey(int collectionId, const std::string& name) {
    return std::to_string(collectionId) + "/" + name + ".asset";
}

void OpenPictureFlow::OpenFree(const Picture& picture) {
    WhenDownloaded(picture, &GoToColoring);
}

void OpenPictureFlow::OpenAdLocked(const Picture& picture) {
    // The step is passed as a plain function pointer, so this lambda can capture nothing and gets
    // the picture as its argument.
    WhenDownloaded(picture, [](const Picture& p) {
        // The download dialog is closed without delay, so it is not left open when the video or a
        // retry dialog comes up.
        if (auto* ui = Ui(); ui && ui->downloadDialog) ui->downloadDialog->CloseDialogInstantly();
        ShowRewarded(p);
    });
}

}  // namespace game::common
