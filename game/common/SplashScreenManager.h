#pragma once
// The start-up cover: shows the logo, a loading text when start-up takes long, waits for the
// content catalogue, consent and catalogue flags, fades out, runs what was queued for "after the
// splash" once, and destroys itself.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Node;
}
namespace engine::ui {
class CanvasGroup;
}

namespace game::common {

class SplashScreenManager : public engine::Component {
public:
    // The scene whose presence at start means the splash is not wanted (fixed name).
    static constexpr const char* kColoringSceneName = "ColoringScene";
    static constexpr double kLoadingTextExtraSeconds = 2;

    bool skipInEditor = false;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::Node> logo;
    engine::Ref<engine::Node> loadingText;
    float logoAnimationSec = 0;
    float imageHidingTime = 0.5f;
    float imageHidingDelay = 1;
    engine::Event<> onHidden;
    bool isHidden = false;

    void Start() override;

    void PlayDemoAndHideSplashScreen();
    void OnHidden();

    // Tests and tools: there is no editor build, so skipInEditor only acts when this is set.
    static inline bool inEditor = false;

private:
    engine::Routine ShowLoadingText();
    engine::Routine HideWhenReady();
    bool finished_ = false;
};

}  // namespace game::common
