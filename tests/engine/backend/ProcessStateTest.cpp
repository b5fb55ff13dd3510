// One reset returns the engine's process-wide state to what a fresh process starts with: each row
// changes one piece of state, checks it took, and checks the reset undid it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/backend/ProcessState.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Config.h"
#include "engine/platform/Json.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Preferences.h"
#include "engine/services/ServiceQueue.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSettings.h"

using namespace engine;

// The rows' changes pile up before a single reset, so that one call must undo all of them
// together, whatever order they were made in.
TEST(ProcessState, ResetUndoesEveryModulesChanges) {
    struct Row {
        // In each row, fresh must be true before change and false after it. A check that ignored
        // the changed state would fail in the first loop, before the reset is judged.
        const char* name;
        std::function<void()> change;
        std::function<bool()> fresh;
    };
    const std::vector<Row> rows = {
        {"time",
         [] {
             Time::Advance(0.5);
             Time::SetScale(0.25);
         },
         [] { return Time::Now() == 0 && Time::FrameCount() == 0 && Time::Scale() == 1; }},
        {"screen",
         [] {
             Screen::SetSize(100, 200);
             Screen::SetSafeArea({0, 10, 100, 180});
             Screen::SetKeepAwake(true);
         },
         [] {
             // All four parts must be back at once; a reset that restored the size but left the
             // safe area's y at 10 would fail.
             return Screen::Width() == 720 && Screen::Height() == 1280 && Screen::SafeArea().y == 0 &&
                    !Screen::keepAwake();
         }},
        {"screen listeners", [] { Screen::resized.Add([](int, int) {}); },
         [] { return Screen::resized.Empty(); }},
        {"input",
         [] {
             Input::KeyDown(Key::Back);
             Input::BeginFrame();
         },
         [] { return !Input::GetKey(Key::Back); }},
        {"event system",
         [] {
             ui::EventSystem::SetEnabled(false);
             // 99 only has to differ from the default, so the check need not know what the default
             // is.
             ui::EventSystem::SetDragThreshold(99);
         },
         [] { return ui::EventSystem::enabled() && ui::EventSystem::dragThreshold() != 99; }},
        {"keyboard listeners", [] { ui::InputField::onKeyboardShown.Add([](float) {}); },
         [] { return ui::InputField::onKeyboardShown.Empty(); }},
        {"configuration and ui settings",
         [] {
             // Merge must come before Reload, which carries the 7 from the configuration into the
             // ui settings. Both places are checked afterwards, since clearing the configuration
             // alone could leave the old step in the settings.
             Config::Merge({{"UiConfig", {{"scrollWheelStep", 7}}}});
             ui::UiSettings::Reload();
         },
         [] {
             // A missing key reads as 0 and so counts as fresh.
             return Config::Section("UiConfig").value("scrollWheelStep", 0) != 7 &&
                    ui::UiSettings::Get().scrollWheelStep != 7;
         }},
        {"preferences", [] { Preferences::SetString("ProcessStateTest", "kept"); },
         [] { return !Preferences::HasKey("ProcessStateTest"); }},
        {"localisation",
         [] {
             Localization::SetTable("xx", {{"Term", "Text"}});
         },
         [] { return Localization::CurrentLanguage().empty() && !Localization::HasTerm("Term"); }},
        {"service queue", [] { ServiceQueue::Post([] {}, 10); }, [] { return ServiceQueue::Pending() == 0; }},
        {"audio",
         [] {
             Audio::SetVolume(0.1f);
             Audio::SetPaused(true);
         },
         [] { return Audio::Volume() == 1 && !Audio::Paused(); }},
    };
    // Tests that ran earlier in this process may have left state behind, so the rows start from a
    // reset.
    ProcessState::Reset();
    for (const auto& row : rows) {
        // Stops the test at once, because a change made on top of a state that was not fresh would
        // prove nothing.
        ASSERT_TRUE(row.fresh()) << row.name << ": not fresh before the change";
        row.change();
        EXPECT_FALSE(row.fresh()) << row.name << ": the change did not take";
    }
    ProcessState::Reset();
    // EXPECT rather than ASSERT, so one run names every row the reset missed.
    for (const auto& row : rows) EXPECT_TRUE(row.fresh()) << row.name;
}
