#pragma once
// The small bubble that pops out of the finish screen's share button with the share choices: the
// bubble grows with an overshoot, then the choices pop in one after another.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class RectTransform;
}

namespace game::coloring {

class ShareBubble : public engine::Component {
public:
    static constexpr double kShowSeconds = 0.25;
    static constexpr double kButtonSeconds = 0.1;
    static constexpr double kFirstButtonDelay = 0.15;
    static constexpr double kButtonStep = 0.05;
    static constexpr double kHideSeconds = 0.15;

    engine::Ref<engine::ui::RectTransform> pivot;
    engine::Ref<engine::ui::RectTransform> bubble;
    engine::Ref<engine::ui::RectTransform> shareButton;
    std::vector<engine::Ref<engine::ui::RectTransform>> buttons;
    bool isShown = false;

    void Show();
    void Hide(bool force);
    void OnBackgroundClick() { Hide(false); }
};

}  // namespace game::coloring
