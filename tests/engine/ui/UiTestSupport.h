#pragma once
// A small UI world for tests: an App whose input slot feeds the event system, a screen of a known
// size and a root canvas at scale 1 (UI units are screen pixels, y up).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/ProcessState.h"
#include "engine/core/App.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ProcessState::Reset();
        Screen::SetSize(400, 400);
        app.AddHook(FrameSlot::Input, [] {
            Input::BeginFrame();
            EventSystem::Process();
        });
        root = RectTransform::Create("Canvas", static_cast<Node*>(nullptr));
        canvas = root->node()->AddComponent<Canvas>();
        canvas->Refresh();
    }
    void TearDown() override { ProcessState::Reset(); }
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) app.RunFrame(1.0 / 60);
    }
    // Screen pixels, top-left origin, as the backends report them.
    void Tap(Vec2 p) {
        Input::FingerDown(0, p);
        Frame();
        Input::FingerUp(0, p);
        Frame();
    }
    void Drag(Vec2 from, Vec2 to, int steps = 5) {
        Input::FingerDown(0, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Input::FingerMove(0, Vec2::Lerp(from, to, float(i) / steps));
            Frame();
        }
        Input::FingerUp(0, to);
        Frame();
    }
    // A rectangle placed by its bottom-left corner in parent units.
    RectTransform* Box(const char* name, Node* parent, Rect r, bool image = true) {
        auto* rt = RectTransform::Create(name, parent);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta(r.size());
        rt->SetAnchoredPosition(r.min());
        if (image) rt->node()->AddComponent<engine::ui::Image>();
        return rt;
    }

    App app;
    RectTransform* root = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace uitest
