#include "engine/backend/Modules.h"

#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"

namespace engine {

void InstallModules(App& app, const ModuleOptions& options) {
    app.AddHook(FrameSlot::Input, [] {
        Input::BeginFrame();
        Http::Poll();
    });
    app.AddHook(FrameSlot::Final, [] { Preferences::SaveIfDirty(); });
    app.onPause.Add([](bool paused) {
        if (paused) Preferences::Save();
    });
}

}  // namespace engine
