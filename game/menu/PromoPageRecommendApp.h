#pragma once
// A page recommending a sibling app: a tap opens its store page.
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "game/menu/PromoPageBase.h"

namespace game::menu {

class PromoPageRecommendApp : public PromoPageBase {
public:
    VELMO_CLONEABLE(PromoPageRecommendApp)
    static constexpr double kOpenDelay = 0.25;

    std::string googlePlayAppId;
    std::string appStoreAppId;
    // Opens a store address; the device's URL opener when empty.
    std::function<void(const std::string&)> openUrl;

    PromoPageRecommendApp() { type = model::PromoPageType::Recommend; }
    const std::string& _appId() const { return googlePlayAppId; }

    void OnPageClick();

private:
    engine::Routine OpenAfterDelay(std::string url);
};

}  // namespace game::menu
