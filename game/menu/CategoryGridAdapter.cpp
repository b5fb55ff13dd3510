#include "game/menu/CategoryGridAdapter.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/VirtualGrid.h"
#include "game/common/CommonUiManager.h"
#include "game/core/Ads/AdsManager.h"
#include "game/core/Audio/SoundsVibroManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameSessionData.h"
#include "game/dialogs/RewardedFlow.h"
#include "game/dialogs/RewardedVideoClosedDialog.h"
#include "game/dialogs/RewardedVideoNotLoaded.h"
#include "game/menu/ImageCellVH.h"
#include "game/menu/MenuSessionData.h"
#include "game/remote/ContentPackUtils.h"
#include "game/utils/CommonUtils.h"

namespace game::menu {

using core::GameManager;
using core::RewardedAdType;

namespace {

common::CommonUiManager* Ui() {
    auto* gm = GameManager::Instance.get();
    return gm ? gm->uiManager.get() : nullptr;
}

void Unlock(int collectionId, const std::string& name) {
    auto* gm = GameManager::Instance.get();
    if (!gm || !gm->itemsData) return;
    // Recorded once: every record rewrites the progress file.
    if (!gm->itemsData->GetSavedData().HasUnlockedItem(collectionId, name))
        gm->itemsData->SetUnlockedItem(collectionId, name);
}

void Open(int collectionId, const std::string& name) {
    utils::CommonUtils::LoadColoringScene(collectionId, name);
}

void GoToColoring(int collectionId, const std::string& name) {
    auto* gm = GameManager::Instance.get();
    auto* ads = gm ? gm->adsManager() : nullptr;
    auto open = [collectionId, name] { Open(collectionId, name); };
    auto* ui = Ui();
    if (!ui) return open();
    const bool withAd = ads && ads->CanShowInterstitialAd();
    engine::Ref<core::AdsManager> facade(ads);
    ui->AnimateTransitionAndDoAction(withAd, [withAd, facade, open] {
        if (withAd && facade)
            facade->ShowInterstitial(open);
        else
            open();
    });
}

void GoToColoringAfterRewardedAd(int collectionId, const std::string& name) {
    Unlock(collectionId, name);
    Open(collectionId, name);
}

void ShowRewarded(const ImageCellModel& model);

void ShowRewardedClosed(const ImageCellModel& model);

void ShowNotLoaded(const ImageCellModel& model) {
    CategoryGridAdapter::isOpeningPicture = false;
    auto* ui = Ui();
    auto* d = ui ? dynamic_cast<dialogs::RewardedVideoNotLoaded*>(ui->rewardedNotLoadedDialog.get()) : nullptr;
    if (!d) return;
    const int id = model.categoryId;
    const std::string name = model.picName;
    auto closed = [model] { ShowRewardedClosed(model); };
    if (model.inOfflineTab()) {
        if (auto* a = d->ads.get()) a->rewardedAdTypeNowShowed = RewardedAdType::GetAdPicture;
        d->onVideoComplete = [id, name] { GoToColoringAfterRewardedAd(id, name); };
        d->onVideoClosed = closed;
        d->ShowDialogInOfflineTab();
    } else {
        d->ShowFor(RewardedAdType::GetAdPicture, [id, name] { GoToColoringAfterRewardedAd(id, name); }, closed);
    }
}

void ShowRewardedClosed(const ImageCellModel& model) {
    CategoryGridAdapter::isOpeningPicture = false;
    auto* ui = Ui();
    auto* d = ui ? dynamic_cast<dialogs::RewardedVideoClosedDialog*>(ui->rewardedClosedDialog.get()) : nullptr;
    if (!d) return;
    const int id = model.categoryId;
    const std::string name = model.picName;
    d->ShowFor(RewardedAdType::GetAdPicture, [id, name] { GoToColoringAfterRewardedAd(id, name); },
               [model] { ShowNotLoaded(model); });
}

void ShowRewarded(const ImageCellModel& model) {
    auto* gm = GameManager::Instance.get();
    auto* ads = gm ? gm->adsManager() : nullptr;
    if (!ads || !ads->CanShowRewardedAd(RewardedAdType::GetAdPicture)) return ShowNotLoaded(model);
    const int id = model.categoryId;
    const std::string name = model.picName;
    dialogs::RewardedFlow::Run(
        engine::Ref<core::AdsManager>(ads), engine::Ref<common::CommonUiManager>(Ui()), RewardedAdType::GetAdPicture,
        [id, name] { GoToColoringAfterRewardedAd(id, name); }, [model] { ShowRewardedClosed(model); },
        [model] { ShowNotLoaded(model); });
}

}  // namespace

void CategoryGridAdapter::Wire() {
    auto* g = grid.get();
    if (!g) return;
    engine::Ref<CategoryGridAdapter> self(this);
    g->onCreate = [self](engine::Node* cell) {
        auto* vh = cell->GetComponent<ImageCellVH>();
        if (!vh) return;
        vh->FindParts();
        engine::Ref<ImageCellVH> cellRef(vh);
        if (auto* b = vh->button.get())
            b->onClick.Add([self, cellRef] {
                if (auto* a = self.get()) a->OnViewButtonClick(cellRef.get());
            });
    };
    g->onBind = [self](engine::Node* cell, int index) {
        auto* a = self.get();
        auto* vh = cell->GetComponent<ImageCellVH>();
        if (!a || !vh || index < 0 || index >= static_cast<int>(a->_data.size())) return;
        vh->Bind(a->_data[static_cast<size_t>(index)], index);
    };
}

void CategoryGridAdapter::OnCloned(const engine::CloneMap& map) {
    grid = map.Remap(grid);
    noPicturesIcon = map.Remap(noPicturesIcon);
    noPicturesMyArt = map.Remap(noPicturesMyArt);
    _data.clear();
    Wire();
}

void CategoryGridAdapter::SetItemsAndUpdate(const std::vector<ImageCellModel>& items) {
    _data = items;
    NotifyAdapter();
}

void CategoryGridAdapter::NotifyAdapter() {
    if (auto* g = grid.get()) g->SetItemCount(static_cast<int>(_data.size()));
}

void CategoryGridAdapter::SetActiveNoPicturesIconCommunity(bool on) {
    if (auto* n = noPicturesIcon.get()) n->SetActive(on);
}

void CategoryGridAdapter::SetActiveNoPicturesIconMyGallery(bool on) {
    if (auto* n = noPicturesMyArt.get()) n->SetActive(on);
}

bool CategoryGridAdapter::CanTakeTaps() {
    if (isOpeningPicture || core::GameSessionData::activeDialog) return false;
    auto* ui = Ui();
    return !(ui && ui->isSceneTransitionActive());
}

void CategoryGridAdapter::OnViewButtonClick(ImageCellVH* cell) {
    if (!cell || !CanTakeTaps()) return;
    if (cell->index < 0 || cell->index >= static_cast<int>(_data.size())) return;
    if (auto* gm = GameManager::Instance.get(); gm && gm->soundVibroManager) gm->soundVibroManager->PlayClick();
    OnItemClickHandler(_data[static_cast<size_t>(cell->index)]);
}

void CategoryGridAdapter::OnItemClickHandler(const ImageCellModel& model) {
    engine::Log::Info("OnPreviewClick: " + model.categoryName + " - " + model.picName +
                      " | Tab name = " + model.tabName);
    SavePositions(model);
    const std::string key = ContentKey(model);
    if (model.isCommunity)
        OnCommunityItemClick(model, key);
    else if (model.picType == model::ItemType::Ads)
        OnAdsItemClick(model, key);
    else
        OnFreeItemClick(model, key);
}

void CategoryGridAdapter::SavePositions(const ImageCellModel& model) {
    if (saveMainScrollPosition) saveMainScrollPosition();
    MenuSessionData::previousCollection = model.tabId;
    MenuSessionData::previousItem = model.xmlItem;
}

std::string CategoryGridAdapter::ContentKey(const ImageCellModel& model) {
    return std::to_string(model.categoryId) + "/" + model.picName + ".asset";
}

void CategoryGridAdapter::OnCommunityItemClick(const ImageCellModel& model, const std::string& key) {
    if (!openCommunityDialog) {
        engine::Log::Error("MenuDialogsManager instance is NULL");
        return;
    }
    openCommunityDialog(model, [model, key] {
        if (model.picType == model::ItemType::Ads)
            OnAdsItemClick(model, key);
        else
            OnFreeItemClick(model, key);
    });
}

void CategoryGridAdapter::OnFreeItemClick(const ImageCellModel& model, const std::string& key) {
    isOpeningPicture = true;
    Unlock(model.categoryId, model.picName);
    const int id = model.categoryId;
    const std::string name = model.picName;
    auto ranAtOnce = std::make_shared<bool>(false);
    remote::ContentPackUtils::DownloadAssetOrDoActionIfAlreadyLoaded(key, [id, name, ranAtOnce] {
        *ranAtOnce = true;
        GoToColoring(id, name);
    });
    // A download runs under its dialog, which holds the taps; its failure must not lock the grid.
    if (!*ranAtOnce) isOpeningPicture = false;
}

void CategoryGridAdapter::OnAdsItemClick(const ImageCellModel& model, const std::string& key) {
    isOpeningPicture = true;
    auto ranAtOnce = std::make_shared<bool>(false);
    remote::ContentPackUtils::DownloadAssetOrDoActionIfAlreadyLoaded(key, [model, ranAtOnce] {
        *ranAtOnce = true;
        if (auto* ui = Ui(); ui && ui->downloadDialog) ui->downloadDialog->CloseDialogInstantly();
        ShowRewarded(model);
    });
    if (!*ranAtOnce) isOpeningPicture = false;
}

}  // namespace game::menu
