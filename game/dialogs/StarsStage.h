#pragma once
// The rate-us dialog's row of stars: each star is a graphic whose first child is the filled star.
// Tapping star n fills stars 0..n one after another, then runs the dialog's next step.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine::ui {
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

namespace game::dialogs {

class StarsStage : public engine::Component {
public:
    static constexpr double kFillSeconds = 0.1;
    static constexpr double kStepSeconds = 0.05;
    static constexpr double kAfterSeconds = 0.2;
    static constexpr double kHideSeconds = 0.2;

    engine::Ref<engine::ui::RectTransform> starsPanel;

    virtual void ShowStars();
    virtual engine::Routine FillStarsAndDoAction(int n, std::function<void()> action);
    void HideStars();

    engine::ui::CanvasGroup* canvasGroup();

private:
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
};

}  // namespace game::dialogs
