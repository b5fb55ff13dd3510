#pragma once
// The carousel's social page: buttons that open the edition's Instagram and TikTok pages.
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "game/menu/PromoPageBase.h"

namespace game::menu {

class PromoPageSocial : public PromoPageBase {
public:
    VELMO_CLONEABLE(PromoPageSocial)
    static constexpr double kOpenDelay = 0.1;

    std::string instagramUrl;
    std::string tikTokUrl;
    std::function<void(const std::string&)> openUrl;

    PromoPageSocial() { type = model::PromoPageType::Social; }
    void OnInstagramClick();
    void OnTikTokClick();

private:
    engine::Routine OpenAfterDelay(std::string url);
};

}  // namespace game::menu
