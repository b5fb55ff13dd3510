#pragma once
// The full-screen overlay over every scene change and full-screen ad: fades in, blocks input,
// optionally shows the ad-loading indicator and pauses the music, then runs the caller's action.
// It lives on the persistent canvas, so the scene loaded behind it fades it out when ready.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
}
namespace engine::ui {
class CanvasGroup;
}

namespace game::common {

class SceneTransitionManager : public engine::Component {
public:
    static constexpr double kFadeInSeconds = 0.5;
    static constexpr double kAdLeadSeconds = 1.5;
    static constexpr double kHideDelaySeconds = 0.5;
    static constexpr double kFadeOutSeconds = 0.5;
    static constexpr const char* TAG = "[Scene Transition] ";

    engine::Ref<engine::Node> loadAd;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    bool isActive = false;

    // SetPauseMusic(true, 0) of the music manager; the owner wires it.
    std::function<void()> pauseMusic;

    void Awake() override;
    void Start() override;

    void ShowImageAndDoAction(bool withAd, std::function<void()> action);
    void HideImage(std::function<void()> onHidden);
    void HideImageImmediate();
    void ShowImageImmediate();
    void SetDelayAndDoAction(float delay, std::function<void()> action);

private:
    engine::Routine DelayAndDo(double delay, std::function<void()> action);
    void KillFades();
    void SetAlpha(float a);
    void SetBlocking(bool on);
    void SetIndicator(bool on);
};

}  // namespace game::common
