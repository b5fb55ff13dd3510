#include "engine/backend/Modules.h"

#include "engine/render/FrameBuffer.h"
#include "engine/core/App.h"
#include "engine/input/Input.h"
#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/platform/Localization.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

void InstallModules(App& app, const ModuleOptions& options) {
    Tweens::Install(app);
    Localization::Init();
    app.AddHook(FrameSlot::Input, [] {
        Input::BeginFrame();
        ui::EventSystem::Process();
        Http::Poll();
    });
    if (options.render) {
        app.AddHook(FrameSlot::Render, [] {
            FrameBuffer::Prepare();
            Renderer::RenderFrame(FrameBuffer::Screen());
            ui::UiRenderer::Composite(FrameBuffer::Screen());
        });
    }
    app.AddHook(FrameSlot::Final, [] { Preferences::SaveIfDirty(); });
    app.onPause.Add([](bool paused) {
        if (paused) Preferences::Save();
    });
}

}  // namespace engine
