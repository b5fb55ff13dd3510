#pragma once
// A dialog whose backdrop and body fade in while the body drops back from above into its resting
// place with an overshoot (the feedback and short-video prompts). The resting place is taken from
// the body the first time it is shown.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/dialogs/DialogManager.h"

namespace engine::ui {
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

namespace game::dialogs {

class SlideInDialog : public DialogManager {
public:
    static constexpr float kStartY = 750;
    static constexpr double kMoveSeconds = 1;
    static constexpr float kOvershoot = 1.5f;
    static constexpr engine::Vec2 kNotRecorded{1, 1};

    engine::Ref<engine::ui::CanvasGroup> back;
    engine::Ref<engine::ui::CanvasGroup> body;
    engine::Ref<engine::ui::RectTransform> _bodyRect;
    engine::Vec2 _bodyAnchPos = kNotRecorded;
    float _timeToShow = 1;

protected:
    // Backdrop and body hidden, body above its place; the caller then shows the dialog.
    void PrepareSlideIn();
    // The fades and the drop; onArrived runs when the body is in place (and takes touches).
    void SlideIn(std::function<void()> onArrived = {});
};

}  // namespace game::dialogs
