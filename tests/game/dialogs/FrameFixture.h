#pragma once
// A bare App stepped in frames of 1/64 s, which add up exactly, so timing checks need no slack.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "game/core/GameSessionData.h"
#include "game/dialogs/DialogHooks.h"
#include "game/scenes/GameProcessState.h"

class FrameFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 64.0;

    FrameFixture() {
        game::scenes::GameProcessState::Reset();
        logStart_ = engine::Log::Memory().NextSeq();
    }
    ~FrameFixture() override { game::scenes::GameProcessState::Reset(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.RunFrame(kFrame);
    }
    // Runs whole frames until at least seconds have passed since now.
    void Seconds(double s) { Frames(static_cast<int>(std::ceil(s / kFrame - 1e-9))); }
    bool Logged(const std::string& text) const { return engine::Log::Memory().Contains(text, logStart_); }

    engine::App app;
    uint64_t logStart_ = 0;
};
