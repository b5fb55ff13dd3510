#pragma once
// Sizes the promo panel for tablets, and on phones moves it below the notch once.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Canvas;
class RectTransform;
}  // namespace engine::ui

namespace game::menu {

class PromoResizeManager : public engine::Component {
public:
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::ui::RectTransform> promoPanel;
    engine::Vec2 promoPanelSizeDelta{0, 682.5f};

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void MoveIfNeeded();

private:
    bool moved_ = false;
    engine::EventHandlerId handler_ = 0;
};

}  // namespace game::menu
