// The game in a real SDL window on a virtual display, against the headless run of the same script:
// both must show the player the same screens.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "GameProcess.h"
#include "engine/platform/Files.h"
#include "engine/render/Png.h"

using namespace apps_tests;

namespace {

// Splash, menu, a picture, the exit dialog, the menu again (now with the banner). Waits are long
// enough for every fade to end, so both runs shoot the same still screens.
const char* kScript = R"(wait 0.4
screenshot DIR/splash.png
until-log "Try show banner ad." 30
until-log "First screen of previews shown" 30
wait 1
screenshot DIR/menu.png
tap 96 390
until-log "Coloring scene ready" 30
wait 2
screenshot DIR/picture.png
key back
wait 1
screenshot DIR/exit.png
tap 243 393
until-log "[Menu] Menu scene started." 30
wait 3
screenshot DIR/menu-banner.png
)";

const char* kShots[] = {"splash.png", "menu.png", "picture.png", "exit.png", "menu-banner.png"};

std::string WriteScript(const TempDir& tmp, const std::string& shots) {
    std::string text = kScript;
    for (size_t at; (at = text.find("DIR")) != std::string::npos;) text.replace(at, 3, shots);
    std::string path = tmp / ("script-" + engine::Files::FileName(shots) + ".txt");
    std::ofstream(path) << text;
    return path;
}

// Share of pixels whose channels differ by more than a rounding step.
double Difference(const engine::PngImage& a, const engine::PngImage& b) {
    if (a.width != b.width || a.height != b.height) return 1;
    size_t differ = 0;
    for (size_t i = 0; i + 3 < a.pixels.size(); i += 4)
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c])) > 2) {
                ++differ;
                break;
            }
    return double(differ) / double(a.width * a.height);
}

engine::PngImage Load(const std::string& path) {
    auto bytes = engine::Files::ReadBytes(path);
    if (!bytes) return {0, 0, {}, "missing " + path};
    return engine::Png::Decode(*bytes);
}

TEST(WindowRun, WindowAndHeadlessShowTheSameScreens) {
    if (RunCommand("command -v xvfb-run").status != 0)
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it); the window run is skipped";
    if (RunCommand("xvfb-run -a -s '-screen 0 640x480x24' true").status != 0)
        GTEST_SKIP() << "no virtual display could be started; the window run is skipped";

    TempDir tmp;
    ASSERT_FALSE(tmp.path().empty());
    const std::string headlessShots = tmp / "headless", windowShots = tmp / "window";
    ASSERT_TRUE(engine::Files::CreateFolder(headlessShots));
    ASSERT_TRUE(engine::Files::CreateFolder(windowShots));
    const std::vector<std::string> common = {"--screen", "360x640"};

    auto args = common;
    args.insert(args.end(), {"--headless", "--data-dir", tmp / "data-headless", "--script",
                             WriteScript(tmp, headlessShots)});
    Outcome headless = RunCommand(Game(args));
    ASSERT_EQ(headless.status, 0) << headless.output;

    args = common;
    args.insert(args.end(), {"--data-dir", tmp / "data-window", "--script", WriteScript(tmp, windowShots)});
    // SDL_AUDIODRIVER: no sound device on CI; the window runs silent either way. Under the address
    // sanitizer, opening a window leaks in the system's libdbus, SDL and GL driver (an empty SDL program
    // does too), so the windowed child runs without the leak check; memory errors still fail it.
    Outcome window = RunCommand(
        "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" "
        "xvfb-run -a -s '-screen 0 1024x768x24' " + Game(args));
    ASSERT_EQ(window.status, 0) << window.output;
    EXPECT_EQ(window.output.find("running headless"), std::string::npos) << "a window opened: " << window.output;

    for (const char* shot : kShots) {
        SCOPED_TRACE(shot);
        auto h = Load(headlessShots + "/" + shot), w = Load(windowShots + "/" + shot);
        ASSERT_TRUE(h.Ok()) << h.error;
        ASSERT_TRUE(w.Ok()) << w.error;
        EXPECT_LT(Difference(h, w), 0.002) << "window and headless frames differ; see " << windowShots;
    }
    // Keep the screens for a person to look at when asked to.
    if (const char* keep = std::getenv("VELMO_UI_SHOTS"); keep && *keep)
        for (const char* shot : kShots) {
            engine::Files::Copy(headlessShots + "/" + shot, std::string(keep) + "/headless-" + shot);
            engine::Files::Copy(windowShots + "/" + shot, std::string(keep) + "/window-" + shot);
        }
}

}  // namespace
