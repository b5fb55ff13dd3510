/*
 * Brings up an engine App over a data folder of its own, steps it by fixed frames and tears it
 * down again. The constructor resets process-wide state first, then sets the folder, preferences,
 * configuration and clock, and only then creates the App. RunUntil advances through RunFrames, so
 * game time and the fake clock move together.
 */
#include "HeadlessGame.h"

#include <cstdlib>
#include <filesystem>

#include "engine/backend/Modules.h"
#include "engine/backend/ProcessState.h"
#include "engine/core/Log.h"
#include "engine/platform/Config.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"

namespace testsupport {

namespace fs = std::filesystem;

HeadlessGame::HeadlessGame(bool render) {
    // mkdtemp writes the generated name over the X's in tmpl itself, so after success tmpl is the
    // folder's path.
    std::string tmpl = (fs::temp_directory_path() / "velmo-test-XXXXXX").string();
    dataDir_ = mkdtemp(tmpl.data()) ? tmpl : (fs::temp_directory_path() / "velmo-test").string();
    engine::ProcessState::Reset();
    engine::Files::SetDataFolder(dataDir_);
    engine::Preferences::Load(engine::Files::InData("preferences.json"));
    engine::Config::Load();
    clock_ = std::make_shared<engine::FakeClock>();
    engine::Clock::Set(clock_);
    engine::Log::SetStdout(std::getenv("VELMO_TEST_LOG") != nullptr);
    logStart_ = engine::Log::Memory().NextSeq();
    app_ = std::make_unique<engine::App>();
    engine::ModuleOptions modules;
    modules.render = render;
    engine::InstallModules(*app_, modules);
}

HeadlessGame::~HeadlessGame() {
    // Requests still running end before the objects that wait for them.
    engine::Http::AbortAll();
    app_.reset();
    engine::ProcessState::Reset();
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
}

void HeadlessGame::RunFrames(int n) {
    for (int i = 0; i < n; ++i) {
        app_->RunFrame(kFrame);
        clockCarry_ += kFrame;
        // The clock advances in whole seconds, so the fraction is carried over, also between
        // calls: about 60 frames add up to one Advance(1).
        auto whole = static_cast<int64_t>(clockCarry_);
        if (whole > 0) {
            clock_->Advance(whole);
            clockCarry_ -= static_cast<double>(whole);
        }
    }
}

bool HeadlessGame::RunUntil(const std::function<bool()>& pred, double maxSeconds) {
    // pred is asked before each frame, so a condition that already holds runs no frame.
    for (double t = 0; t <= maxSeconds; t += kFrame) {
        if (pred()) return true;
        RunFrames(1);
    }
    return pred();
}

bool HeadlessGame::Logged(const std::string& text) const { return engine::Log::Memory().Contains(text, logStart_); }

size_t HeadlessGame::LoggedCount(const std::string& text) const {
    size_t n = 0;
    for (auto& l : engine::Log::Memory().Lines())
        if (l.seq >= logStart_ && l.text.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace testsupport
