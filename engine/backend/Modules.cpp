/*
 * Connects the engine's subsystems to an App through frame hooks. Tweens, input settings and
 * localisation are set up at once, while input handling, HTTP polling, drawing and saving run
 * later from the Input, Render and Final slots.
 */
#include "engine/backend/Modules.h"

#include "engine/backend/FrameBuffer.h"
#include "engine/platform/Fields.h"
#include "engine/services/Services.h"
#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/platform/ConfigRead.h"
#include "engine/platform/Http.h"
#include "engine/platform/Json.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/platform/Localization.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
// "InputConfig": how the mouse makes touches.
struct InputConfig {
    // Starting from MouseTouchSettings' own values means that without an "InputConfig" entry the
    // defaults are applied.
    float wheelPinchStep = MouseTouchSettings{}.wheelStep;
    float wheelPinchGap = MouseTouchSettings{}.wheelGap;
    float wheelPinchIdleSeconds = MouseTouchSettings{}.wheelIdleSeconds;
    float secondFingerGap = MouseTouchSettings{}.secondFingerGap;
    VELMO_FIELDS(InputConfig, wheelPinchStep, wheelPinchGap, wheelPinchIdleSeconds, secondFingerGap)
};

void ApplyInputConfig() {
    InputConfig c;
    if (Config::Has("InputConfig")) Config::Read("InputConfig", c);
    // Values go by position, so their order must match MouseTouchSettings.
    Input::SetMouseTouchSettings({c.wheelPinchStep, c.wheelPinchGap, c.wheelPinchIdleSeconds, c.secondFingerGap});
}
}  // namespace

void InstallModules(App& app, const ModuleOptions& options) {
    Tweens::Install(app);
    ApplyInputConfig();
    Localization::Init();
    app.AddHook(FrameSlot::Input, [] {
        Input::BeginFrame();
        ui::EventSystem::Process();
        Http::Poll();
    });
    // With render off nothing is composed, and Services gets no screen frame from here.
    if (options.render) {
        app.AddHook(FrameSlot::Render, [] { FrameBuffer::Compose(); });
        Services::SetScreenFrame([]() -> const Image* { return &FrameBuffer::Screen(); });
    }
    app.AddHook(FrameSlot::Final, [] { Preferences::SaveIfDirty(); });
    // Pausing saves without asking whether anything changed, unlike the Final hook.
    app.onPause.Add([](bool paused) {
        if (paused) Preferences::Save();
    });
}

}  // namespace engine
