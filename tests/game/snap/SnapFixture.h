#pragma once
// A headless game with a root canvas at scale 1 on a 720 x 1280 screen, the event system fed each
// frame, and builders for snap scrollers of coloured pages 400 x 300 at the screen's centre.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "engine/core/App.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/common/SnapScroller/ScrollSnapBase.h"

namespace snaptest {

using namespace engine;
using namespace engine::ui;

class SnapFixture : public ::testing::Test {
protected:
    static constexpr float kWidth = 400, kHeight = 300;
    // The scroller's centre in screen pixels (top-left origin).
    static constexpr Vec2 kCentre{360, 640};

    void SetUp() override {
        Screen::SetSize(720, 1280);
        // Feed the event system unless the engine's modules already do.
        Input::FingerDown(0, {1, 1});
        game.RunFrames(1);
        bool fed = EventSystem::Pointer(0) != nullptr;
        Input::FingerUp(0, {1, 1});
        game.RunFrames(1);
        if (!fed) game.app().AddHook(FrameSlot::Input, [] { EventSystem::Process(); });
        root = RectTransform::Create("Canvas", static_cast<Node*>(nullptr));
        canvas = root->node()->AddComponent<Canvas>();
        canvas->Refresh();
    }

    // A scroller of T with the given number of pages; configure runs before the scroller wakes.
    template <class T>
    T* Make(int pages, const std::function<void(T&, RectTransform& view)>& configure = {}) {
        ConstructionScope scope;
        auto* view = RectTransform::Create("Scroller", root->node());
        view->SetSizeDelta({kWidth, kHeight});
        view->node()->AddComponent<engine::ui::Image>()->SetColor({0.1f, 0.1f, 0.1f, 1});
        scroll = view->node()->AddComponent<ScrollRect>();
        scroll->vertical = false;
        content = RectTransform::Create("Content", view->node());
        content->Stretch();
        content->SetPivot({0, 0.5f});
        scroll->content = content;
        for (int i = 0; i < pages; ++i) AddPageNode(content->node(), i);
        T* snap = view->node()->AddComponent<T>();
        if (configure) configure(*snap, *view);
        return snap;
    }
    static Node* AddPageNode(Node* parent, int i) {
        auto* page = RectTransform::Create("Page " + std::to_string(i), parent);
        page->node()->AddComponent<engine::ui::Image>()->SetColor({0.2f + 0.1f * i, 0.5f, 0.7f, 1});
        return page->node();
    }

    void Frames(int n) { game.RunFrames(n); }
    // Runs until no snap is running and the scroll view is still.
    void Settle(const game::common::ScrollSnapBase* snap, double seconds = 5) {
        Frames(2);  // a snap may begin on the next frame
        game.RunUntil(
            [&] {
                auto* s = snap->ScrollRect();
                return !snap->IsSnapping() && (!s || s->velocity() == Vec2{});
            },
            seconds);
        Frames(1);
    }
    float X() const { return content->anchoredPosition().x; }

    // A finger drag by dx pixels over the given frames, from the centre; holdFrames keeps it still
    // before lifting.
    void Drag(float dx, int frames, int holdFrames = 0) {
        Input::FingerDown(0, kCentre);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            Input::FingerMove(0, {kCentre.x + dx * float(i) / float(frames), kCentre.y});
            Frames(1);
        }
        for (int i = 0; i < holdFrames; ++i) Frames(1);
        Input::FingerUp(0, {kCentre.x + dx, kCentre.y});
        Frames(1);
    }

    testsupport::HeadlessGame game;
    RectTransform* root = nullptr;
    Canvas* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

}  // namespace snaptest
