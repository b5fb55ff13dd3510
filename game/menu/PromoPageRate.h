#pragma once
// The carousel's rate page: a tap shows the rate-us dialog. On tablets the text widens and the
// side pictures move out.
#include "engine/core/Ref.h"
#include "game/menu/PromoPageBase.h"

namespace engine::ui {
class RectTransform;
}

namespace game::menu {

class PromoPageRate : public PromoPageBase {
public:
    VELMO_CLONEABLE(PromoPageRate)

    engine::Ref<engine::ui::RectTransform> rateText;
    engine::Ref<engine::ui::RectTransform> leftElements;
    engine::Ref<engine::ui::RectTransform> rightElements;

    PromoPageRate() { type = model::PromoPageType::Rate; }
    void Start() override;
    void OnRateClick();
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace game::menu
