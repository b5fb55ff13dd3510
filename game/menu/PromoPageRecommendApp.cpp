/*
 * Opens the recommended app's store address a short while after a tap. OnPageClick joins the
 * market scheme from the app configuration to googlePlayAppId and hands the finished address to a
 * delayed routine.
 */
#include "game/menu/PromoPageRecommendApp.h"

#include "engine/services/Services.h"
#include "engine/services/UrlOpener.h"
#include "game/configs/AppDataConfig.h"
#include "game/configs/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/menu/MenuClick.h"

namespace game::menu {

void PromoPageRecommendApp::OnPageClick() {
    PlayMenuClick();
    if (googlePlayAppId.empty()) return;
    auto* gm = core::GameManager::Instance.get();
    const std::string scheme = gm ? gm->config.appData.MarketScheme() : std::string();
    StartRoutine(OpenAfterDelay(scheme + googlePlayAppId));
}

// The address is taken by value, so the suspended routine holds its own text.
engine::Routine PromoPageRecommendApp::OpenAfterDelay(std::string url) {
    co_await engine::Wait::Seconds(kOpenDelay);
    if (openUrl)
        openUrl(url);
    else
        engine::Services::Urls().OpenUrl(url);
}

}  // namespace game::menu
