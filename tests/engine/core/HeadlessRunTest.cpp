/*
 * Tests what lets the game run without a window: command line options, the input script, the
 * runner that plays a script frame by frame, and the main loop with its frame limit. The parsers
 * report failure through an empty result and a message in err. The script runner is ticked once
 * before each frame, so that the input it makes can be seen in that frame.
 */
#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "engine/backend/Backend.h"
#include "engine/backend/Options.h"
#include "engine/backend/Runner.h"
#include "engine/backend/Script.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

using namespace engine;

TEST(Options, ParsesAndRejects) {
    std::string err;
    auto o = Options::Parse(
        {"--headless", "--screen", "1080x1920", "--frames", "10", "--data-dir", "/tmp/x", "--scene", "ColoringScene"},
        err);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->width, 1080);
    EXPECT_EQ(o->frames, 10);
    EXPECT_EQ(o->scene, "ColoringScene");
    // The message is only a fragment that has to occur in the error, so the wording around it may
    // change.
    struct Bad {
        std::vector<std::string> args;
        const char* message;
    };
    for (const Bad& b : {Bad{{"--bogus"}, "unknown option"}, Bad{{"--screen", "10x"}, "--screen"},
                         Bad{{"--seconds"}, "needs a value"}, Bad{{"--seconds", "1", "--frames", "2"}, "together"},
                         Bad{{"--frames", "-3"}, "--frames"}, Bad{{"--scene", ""}, "--scene"}}) {
        EXPECT_FALSE(Options::Parse(b.args, err)) << b.message;
        EXPECT_NE(err.find(b.message), std::string::npos) << err;
        EXPECT_EQ(err.find('\n'), std::string::npos);
    }
}

TEST(Script, ParsesEveryStepAndReportsTheBadLine) {
    std::string err;
    auto s = Script::Parse(
        "# comment\nwait 0.5\nframes 3\ntap 10 20\ndrag 0 0 100 0 0.25\npinch 50 50 2 0.5\nkey back\npause\n"
        "resume\nuntil-log [Menu] ready 5\nuntil-log \"a 3\"\nscreenshot out.png\nwheel 5 6 -3\npress 1 2\nrelease\nquit\n"
        "key s\nkey minus 0.5\ntype 12 b\n",
        err);
    ASSERT_TRUE(s) << err;
    // The comment line makes no step, so index 0 is the wait and index 17 the type step.
    ASSERT_EQ(s->steps().size(), 18u);
    EXPECT_EQ(s->steps()[15].key, static_cast<int>(Key::S));
    EXPECT_EQ(s->steps()[16].key, static_cast<int>(Key::Minus));
    EXPECT_EQ(s->steps()[16].seconds, 0.5);
    EXPECT_EQ(s->steps()[17].text, "12 b");
    EXPECT_EQ(s->steps()[11].factor, -3);
    // A trailing number on an unquoted until-log is its time limit. In quotes the 3 of "a 3"
    // belongs to the text, and the limit falls back to 10.
    EXPECT_EQ(s->steps()[8].text, "[Menu] ready");
    EXPECT_EQ(s->steps()[8].seconds, 5);
    EXPECT_EQ(s->steps()[9].text, "a 3");
    EXPECT_EQ(s->steps()[9].seconds, 10);
    EXPECT_FALSE(Script::Parse("wait 1\ntap 10\n", err));
    EXPECT_NE(err.find("line 2"), std::string::npos);
    EXPECT_FALSE(Script::Parse("jump 1\n", err));
    EXPECT_FALSE(Script::Parse("frames 1e30\n", err));
    // A step that never ends would hang the run.
    for (const char* line : {"wait nan\n", "wait inf\n", "frames inf\n", "drag 0 0 1 1 nan\n", "until-log \"x\" nan\n",
                             "wheel 0 0 inf\n", "wheel 0 0 0\n", "key\n", "key shift\n", "key a nan\n", "type\n"})
        EXPECT_FALSE(Script::Parse(line, err)) << line;
    EXPECT_FALSE(Options::Parse({"--seconds", "nan"}, err));
}

TEST(Script, DrivesInputAndFailsAnUnmetUntilLog) {
    testsupport::HeadlessGame game;
    std::string err;
    auto s = Script::Parse("tap 10 20\nframes 1\ndrag 0 0 60 0 0.1\nuntil-log never-there 0.2\n", err);
    ASSERT_TRUE(s);
    ScriptRunner runner(std::move(*s));
    std::vector<TouchPhase> phases;
    ScriptRunner::Status st = ScriptRunner::Status::Running;
    // The count bounds the loop in case the runner never leaves Running.
    for (int i = 0; i < 100 && st == ScriptRunner::Status::Running; ++i) {
        st = runner.Tick(game.app(), testsupport::HeadlessGame::kFrame);
        game.RunFrames(1);
        // Frames without a touch are skipped, so the list holds the tap's phases followed directly
        // by the drag's.
        if (Input::TouchCount() > 0) phases.push_back(Input::GetTouch(0).phase);
    }
    EXPECT_EQ(st, ScriptRunner::Status::Failed);
    EXPECT_NE(runner.error().find("never-there"), std::string::npos);
    ASSERT_GE(phases.size(), 4u);
    // The tap has to spread over two frames: a press and release within one frame would leave no
    // Began to see.
    EXPECT_EQ(phases[0], TouchPhase::Began);
    EXPECT_EQ(phases[1], TouchPhase::Ended);
    EXPECT_NE(std::find(phases.begin(), phases.end(), TouchPhase::Moved), phases.end());
}

TEST(Runner, StopsAtTheFrameLimitAndQuitsThroughPause) {
    testsupport::HeadlessGame game;
    HeadlessBackend backend;
    Options o;
    // The frame limit is the only thing that ends this run, as no script is passed.
    o.frames = 30;
    bool paused = false;
    // Keeps the last value reported, so it is true at the end only if the run finished in the
    // paused state.
    game.app().onPause.Add([&](bool p) { paused = p; });
    EXPECT_EQ(Runner::Run(game.app(), backend, o, nullptr), 0);
    EXPECT_TRUE(game.app().quitRequested());
    EXPECT_TRUE(paused);
}
