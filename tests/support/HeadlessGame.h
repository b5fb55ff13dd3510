#pragma once
// A headless game for tests: the engine's process state reset when it starts and ends, its own
// temporary data folder and preferences, captured log, a fake wall clock that moves with the frames,
// and an App with the engine modules installed.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Clock.h"

namespace testsupport {

class HeadlessGame {
public:
    explicit HeadlessGame(bool render = false);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;

    engine::App& app() { return *app_; }
    engine::FakeClock& clock() { return *clock_; }
    const std::string& dataDir() const { return dataDir_; }

    // Runs n frames of 1/60 s.
    void RunFrames(int n);
    // Runs frames until pred holds; false when maxSeconds of game time passed first.
    bool RunUntil(const std::function<bool()>& pred, double maxSeconds);
    // True when text was logged since this game started.
    bool Logged(const std::string& text) const;
    size_t LoggedCount(const std::string& text) const;

    static constexpr double kFrame = 1.0 / 60.0;

private:
    std::string dataDir_;
    std::shared_ptr<engine::FakeClock> clock_;
    std::unique_ptr<engine::App> app_;
    uint64_t logStart_ = 0;
    double clockCarry_ = 0;
};

}  // namespace testsupport
