#pragma once
// The colouring scene's screen geometry: the main camera's viewport above the bottom panel, the
// screen kept free at the bottom (the panel) and at the top (the safe area), and the picture offset
// for a panel of that height. It also shows and hides the free-mode tool panel and owns the
// zoom-out button. Sizes are read live, so a window that changes size keeps them right.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/coloring/ICameraUiBounds.h"

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

namespace game::coloring {

class DeviceCanvasScaler;
class FreeModeUiManager;

class GeneralUiManager : public engine::Component {
public:
    engine::Ref<DeviceCanvasScaler> canvasScaler;
    engine::Ref<engine::ui::RectTransform> bottomPanel;
    engine::Ref<engine::ui::Button> zoomOutButton;
    engine::Ref<FreeModeUiManager> freeModeUi;

    void ShowUi();
    void HideUi();
    engine::Rect GetViewportRect() const;
    float GetImageOffset(float imageLocalPosY) const;
    float GetBottomBoundaryPx() const;
    float GetBottomBoundaryRelative() const;
    float GetTopBoundaryPx() const;
    void SetZoomButtonActive(bool activeState);
    void SubscribeZoomOutButton(std::function<void()> action);

    // The camera's view of these bounds; it reads this manager while it lives.
    std::shared_ptr<const ICameraUiBounds> Bounds();

private:
    float BottomHeight() const;
    float CanvasHeight() const;
    std::shared_ptr<const ICameraUiBounds> bounds_;
};

}  // namespace game::coloring
