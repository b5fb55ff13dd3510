/*
 * Opens the Instagram or TikTok address shortly after its button is tapped; both handlers feed one
 * delayed routine.
 */
#include "game/menu/PromoPageSocial.h"

#include "engine/services/Services.h"
#include "engine/services/UrlOpener.h"
#include "game/menu/MenuClick.h"

namespace game::menu {

void PromoPageSocial::OnInstagramClick() {
    PlayMenuClick();
    StartRoutine(OpenAfterDelay(instagramUrl));
}

void PromoPageSocial::OnTikTokClick() {
    PlayMenuClick();
    StartRoutine(OpenAfterDelay(tikTokUrl));
}

// By value: the routine keeps the address it started with, even if the member changes during the
// wait.
engine::Routine PromoPageSocial::OpenAfterDelay(std::string url) {
    co_await engine::Wait::Seconds(kOpenDelay);
    if (openUrl)
        openUrl(url);
    else
        engine::Services::Urls().OpenUrl(url);
}

}  // namespace game::menu
