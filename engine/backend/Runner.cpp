/*
 * Drives the App frame by frame: signal check, backend events, script input, the frame itself,
 * then presentation. The script and the App are given the same frame length, which also feeds the
 * time limit.
 */
#include "engine/backend/Runner.h"

#include <cstdio>
#include <string>

#include "engine/backend/Signals.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"

namespace engine {

int Runner::Run(App& app, Backend& backend, const Options& o, ScriptRunner* script) {
    int64_t frames = 0;
    double seconds = 0;
    while (!app.quitRequested()) {
        if (int sig = Signals::Received()) {
            Log::Info("[App] Signal " + std::to_string(sig) + " received, stopping");
            app.Quit();
            break;
        }
        backend.PumpEvents(app);
        // Events may have asked to quit; leaving here avoids one more frame.
        if (app.quitRequested()) break;
        double dt = backend.NextFrameSeconds(app);
        if (script) {
            auto status = script->Tick(app, dt);
            if (status == ScriptRunner::Status::Failed) {
                Log::Error("[Script] " + script->error());
                std::fprintf(stderr, "velmodorsel: %s\n", script->error().c_str());
                app.Quit();
                return 1;
            }
            if (status == ScriptRunner::Status::Done) {
                app.Quit();
                break;
            }
        }
        app.RunFrame(dt);
        backend.Present();
        ++frames;
        seconds += dt;
        // Limits are tested after the frame, so a limit of 0 still runs one. The small tolerance
        // keeps rounding in the summed lengths from costing an extra frame.
        if ((o.frames >= 0 && frames >= o.frames) || (o.seconds >= 0 && seconds + 1e-9 >= o.seconds)) app.Quit();
    }
    return 0;
}

}  // namespace engine
