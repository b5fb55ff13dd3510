#pragma once
// The first-zoom tutorial: an overlay that asks for a pinch, shown on the first zoom-in while the
// tutorial is not done. It completes when the pinch centre has moved far enough, on its close
// button or on the back key; completion is stored, so it shows once.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include "engine/core/Component.h"

namespace engine::ui {
class CanvasGroup;
}

namespace game::coloring {

class CustomTouchCamera;

class Tutorial : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kDistanceShare = 0.2f;  // of the screen width

    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<CustomTouchCamera> customTouchCamera;
    bool isActive = false;
    engine::Vec2 startPos;
    float distanceThreshold = 0;

    void Show();
    void OnCloseButtonClick();
    void TutorialComplete();
    // The back key closes the active tutorial.
    static void RegisterBackKey();

    void OnDestroy() override;

private:
    void Listen();
    void StopListening();

    engine::EventHandlerId pinchStart_ = 0, pinchUpdate_ = 0;
    bool listening_ = false;
};

}  // namespace game::coloring
