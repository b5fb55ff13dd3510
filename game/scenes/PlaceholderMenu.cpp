/*
 * Enters the menu, shows how many categories and pictures the catalogue has, and turns a tap or
 * Enter into opening the first picture. The counts are written from Start if the data is already
 * there and again when onDataDeserialized fires, so loading may finish before or after the scene
 * starts. Opening goes through the UI manager's transition if there is one, otherwise directly.
 */
#include "game/scenes/PlaceholderMenu.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"
#include "game/common/CommonUiManager.h"
#include "game/core/GameManager.h"
#include "game/core/Ads/AdsManager.h"
#include "game/core/Audio/MusicManager.h"
#include "game/core/GameSessionData.h"
#include "game/utils/CommonUtils.h"

namespace game::scenes {

using core::GameManager;

void PlaceholderMenu::Start() {
    engine::Log::Info(std::string(TAG) + "Menu scene started.");
    auto* gm = GameManager::Instance.get();
    if (!gm) return;
    gm->config.currentSceneId = 0;
    if (auto* music = gm->musicManager.get()) music->ChangeMusicForScene(true);
    // Back from a picture: the overlay is still up.
    if (auto* ui = gm->uiManager.get(); ui && ui->isSceneTransitionActive()) ui->HideTransitionImage({});
    engine::Ref<PlaceholderMenu> self(this);
    dataHandler_ = gm->onDataDeserialized.Add([self] {
        if (auto* m = self.get()) m->ShowCounts();
    });
    // Start can return before subscribing, so OnDestroy needs this flag to know whether
    // dataHandler_ holds a real id.
    subscribed_ = true;
    if (gm->itemsData) ShowCounts();
}

void PlaceholderMenu::OnDestroy() {
    if (auto* gm = GameManager::Instance.get(); gm && subscribed_)
        gm->onDataDeserialized.Remove(dataHandler_);
}

void PlaceholderMenu::ShowCounts() {
    auto* gm = GameManager::Instance.get();
    if (!gm || !gm->itemsData) return;
    auto& items = *gm->itemsData;
    // The argument order fixes the placeholders: "{0} categories, {1} pictures" with 12 and 340
    // gives "12 categories, 340 pictures".
    std::string text = engine::Localization::Format(
        countsPattern, {std::to_string(items.categories.size()), std::to_string(items.allItems.size())});
    if (auto* t = countsText.get()) t->SetText(text);
    engine::Log::Info(std::string(TAG) + text);
}

void PlaceholderMenu::Update() {
    if (!core::GameSessionData::wasMenuLoaded) return;  // under the splash
    bool tapped = false;
    // A touch counts when it is lifted; several lifted in one frame still open one picture.
    for (const auto& t : engine::Input::Touches())
        if (!t.synthetic && t.phase == engine::TouchPhase::Ended) tapped = true;
    if (tapped || engine::Input::GetKeyDown(engine::Key::Enter)) OpenFirstPicture();
}

void PlaceholderMenu::OpenFirstPicture() {
    auto* gm = GameManager::Instance.get();
    // An attempt before the data arrives leaves opening_ unset, so it can be repeated; after a
    // successful one further taps are ignored.
    if (opening_ || !gm || !gm->itemsData || gm->itemsData->allItems.empty()) return;
    opening_ = true;
    auto item = gm->itemsData->allItems.front();
    int collectionId = item->categoryId;
    std::string name = item->itemName;
    engine::Log::Info(std::string(TAG) + "Open picture " + std::to_string(collectionId) + "/" + name);
    // Captures copies, so the action needs neither the item nor this component when it runs.
    auto open = [collectionId, name] { utils::CommonUtils::LoadColoringScene(collectionId, name); };
    auto* ui = gm->uiManager.get();
    if (!ui) {
        open();
        return;
    }
    // A free picture may come after an interstitial, shown behind the overlay.
    auto* ads = gm->adsManager();
    if (ads && ads->CanShowInterstitialAd()) {
        // The ads manager may be gone when the transition runs the action; the picture then opens
        // without an ad.
        engine::Ref<core::AdsManager> facade(ads);
        ui->AnimateTransitionAndDoAction(true, [facade, open] {
            if (facade)
                facade->ShowInterstitial(open);
            else
                open();
        });
    } else {
        ui->AnimateTransitionAndDoAction(false, open);
    }
}

}  // namespace game::scenes
