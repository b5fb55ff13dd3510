// The game's entry point: options, data folder, configuration, then the main loop.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/Modules.h"
#include "engine/backend/Options.h"
#include "engine/backend/FrameBuffer.h"
#include "engine/backend/Runner.h"
#include "engine/backend/SdlBackend.h"
#include "engine/backend/Script.h"
#include "engine/backend/Signals.h"
#include "engine/audio/Audio.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/platform/Config.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/services/Services.h"
#include "game/core/GameSessionData.h"
#include "game/scenes/DemoScene.h"
#include "game/scenes/GameScenes.h"

using namespace engine;

int main(int argc, char** argv) {
    Signals::Install();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    // Parse gives back nothing on a bad option and leaves the reason in error; the same string is
    // reused by the script, the configuration and the backend. Each failure of the set-up exits
    // with 2, while help exits with 0.
    auto parsed = Options::Parse(args, error);
    if (!parsed) {
        std::fprintf(stderr, "velmodorsel: %s (see --help)\n", error.c_str());
        return 2;
    }
    // A copy that may change: a window that fails to open turns headless on below and may set a
    // time limit.
    Options opts = *parsed;
    if (opts.help) {
        std::printf("%s\n", Options::Usage());
        return 0;
    }
    // Loaded before the log file and data folder are touched, so a bad script ends the run without
    // creating either.
    std::optional<Script> script;
    if (!opts.scriptFile.empty()) {
        script = Script::Load(opts.scriptFile, error);
        if (!script) {
            std::fprintf(stderr, "velmodorsel: %s\n", error.c_str());
            return 2;
        }
    }
    if (!opts.logFile.empty()) {
        // A bare file name has an empty parent and skips the folder test.
        const std::string folder = Files::Parent(opts.logFile);
        if (!folder.empty() && !Files::IsFolder(folder)) {
            std::fprintf(stderr, "velmodorsel: no folder '%s' for the log file\n", folder.c_str());
            return 2;
        }
        auto sink = std::make_shared<FileLogSink>(opts.logFile);
        if (!sink->IsOpen()) {
            std::fprintf(stderr, "velmodorsel: cannot open log file '%s'\n", opts.logFile.c_str());
            return 2;
        }
        Log::AddSink(sink);
    }
    // The folder has to be chosen before it is created, swept for leftovers and named in the log.
    if (!opts.dataDir.empty()) Files::SetDataFolder(opts.dataDir);
    if (!Files::CreateFolder(Files::DataFolder())) {
        std::fprintf(stderr, "velmodorsel: cannot create data folder '%s'\n", Files::DataFolder().c_str());
        return 2;
    }
    Files::RemoveLeftovers(Files::DataFolder());
    if (!Config::Load("", opts.configFile, &error)) {
        std::fprintf(stderr, "velmodorsel: %s\n", error.c_str());
        return 2;
    }

    std::unique_ptr<Backend> backend;
    if (!opts.headless) {
        auto window = std::make_unique<SdlBackend>();
        // An opened window moves into backend. A failed one is destroyed with this block, backend
        // stays null and the headless one below takes its place.
        if (window->Open(opts, error)) {
            backend = std::move(window);
        } else {
            std::printf("velmodorsel: %s; running headless\n", error.c_str());
            opts.headless = true;
            // Without a window and without limits, stop after a short run instead of idling for ever.
            if (opts.seconds < 0 && opts.frames < 0 && !script) {
                opts.seconds = 10;
                std::printf("velmodorsel: headless run limited to 10 seconds (use --seconds or --script)\n");
            }
        }
    }
    if (!backend) backend = std::make_unique<HeadlessBackend>();
    if (!backend->Open(opts, error)) {
        std::fprintf(stderr, "velmodorsel: %s\n", error.c_str());
        return 2;
    }
    Screen::SetSize(opts.width, opts.height);

    int status = 0;
    {
        // The inner scope ends the app before main returns. The runner is declared after the app
        // and so goes first, and the backend outlives both.
        App app;
        InstallModules(app);
        // Reads headless after the fallback above, so a failed window also leaves the audio device
        // closed.
        Services::UseDesktop(opts.headless);
        if (!opts.headless) Audio::OpenDevice();
        Log::Info("[App] velmodorsel started, data folder " + Files::DataFolder());
        game::scenes::RegisterDemoScene(app.scenes());
        game::scenes::GameScenes::Register(app.scenes());
        game::core::GameSessionData::directScene = opts.scene;
        // VELMO_DEMO=1 opens the engine demo instead of the game.
        const char* demo = std::getenv("VELMO_DEMO");
        // The null test comes first because a std::string cannot be built from a null pointer.
        // Only the exact text 1 counts.
        if (demo && std::string(demo) == "1")
            app.scenes().LoadScene(game::scenes::kDemoSceneName);
        else
            app.scenes().LoadScene(game::scenes::GameScenes::StartSceneName());
        std::unique_ptr<ScriptRunner> runner;
        if (script) {
            // The script is moved out here and must not be used afterwards. Without one, runner
            // stays null and Run gets a null pointer.
            runner = std::make_unique<ScriptRunner>(std::move(*script));
            runner->SetScreenshotHandler(
                [](const std::string& path, std::string& err) { return FrameBuffer::SavePng(path, err); });
        }
        status = Runner::Run(app, *backend, opts, runner.get());
        // Runs whatever status the loop returned, and while the app still exists.
        Preferences::Save();
        Log::Info("[App] velmodorsel stopped");
    }
    return status;
}
