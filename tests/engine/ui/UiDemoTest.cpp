/*
 * Drives the demo screen without a window: simulated touches go in, whole frames run, and the
 * grid, the tap counter and the language button are checked. The input hook opens the input frame
 * before the event system runs, so a finger event sent between frames is handled by the next
 * RunFrame. Screen, Input, EventSystem and Localization are set up first because they are static
 * and would carry over from earlier tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "Shots.h"
#include "engine/core/App.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Localization.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDemo.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/VirtualGrid.h"

using namespace engine;
using namespace engine::ui;

TEST(UiDemoTest, BuildsAndRendersALegibleScreenHeadless) {
    Screen::SetSize(720, 1280);
    Screen::ClearSafeArea();
    Input::Reset();
    EventSystem::Reset();
    Localization::Reset();
    App app;
    app.AddHook(FrameSlot::Input, [] {
        Input::BeginFrame();
        EventSystem::Process();
    });
    UiDemo::Screen s = UiDemo::Build();
    ASSERT_NE(s.canvas, nullptr);
    app.RunFrame(1.0 / 60);

    // Only the cells in view exist, though the grid holds 1,000 items.
    EXPECT_EQ(s.grid->itemCount(), 1000);
    int visible = int(s.grid->visibleCells().size());
    EXPECT_GT(visible, 8);
    EXPECT_LT(visible, 40);
    EXPECT_EQ(s.grid->createdCount(), visible);

    // The play button counts taps into its localised text.
    Vec2 play = s.canvas->CanvasToScreen(s.play->GetComponent<RectTransform>()->UiRect().center() /
                                         s.canvas->scaleFactor());
    // Press and release each get a frame of their own, so the event system sees the finger down
    // before it sees it lift.
    Input::FingerDown(0, play);
    app.RunFrame(1.0 / 60);
    Input::FingerUp(0, play);
    app.RunFrame(1.0 / 60);
    EXPECT_EQ(s.clicks->text(), "Clicks: 1");

    engine::Image screen(720, 1280, Color32(0, 0, 0, 255));
    UiRenderer::Composite(screen);
    EXPECT_GT(UiRenderer::lastDrawCount(), 30);
    EXPECT_TRUE(testsupport::SaveShot(screen, "ui_demo_en.png"));

    // Switching language re-renders the bound texts.
    s.language->Click();
    EXPECT_NE(Localization::CurrentLanguage(), "en");
    s.grid->ScrollTo(400);
    app.RunFrame(1.0 / 60);
    EXPECT_NE(s.grid->CellAt(400), nullptr);
    // Jumping to item 400 must reuse cells: at most four beyond the first view may be created.
    EXPECT_LE(s.grid->createdCount(), visible + 4);
    Localization::SetLanguage("ru");
    UiRenderer::Composite(screen);
    EXPECT_TRUE(testsupport::SaveShot(screen, "ui_demo_ru.png"));
    Localization::Reset();
}
