// A screen of 200 widgets (panels, buttons with labels, images, texts) under one scaled canvas at
// 1080x1920: the canvas pass (scaling and layout), hit testing at scattered points, and drawing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The constructor builds the whole scene, so a benchmark only needs a reference to it. The widgets
// field counts what the card loop creates, not the canvas root or the grid.
struct Screen200 {
    std::unique_ptr<App> app;
    Canvas* canvas = nullptr;
    int widgets = 0;

    Screen200() {
        // The size is set before the canvas is created and refreshed, so the first pass already
        // works at 1080x1920.
        Screen::SetSize(1080, 1920);
        app = std::make_unique<App>();
        auto* root = RectTransform::Create("Canvas", static_cast<Node*>(nullptr));
        canvas = root->node()->AddComponent<Canvas>();
        // The reference has the screen's 9:16 shape: 1080/720 and 1920/1280 are both 1.5, so width
        // and height ask for the same scale.
        root->node()->AddComponent<CanvasScaler>()->referenceResolution = {720, 1280};
        canvas->Refresh();
        auto* grid = RectTransform::Create("Grid", root);
        grid->Stretch(20, 20, 20, 20);
        auto* g = grid->node()->AddComponent<GridLayoutGroup>();
        // Four columns take 4*160 + 3*12 = 676 units, and 40 cards make ten rows of 10*110 + 9*12
        // = 1208. That fits the 720x1280 reference with 20 taken off each side (680x1240).
        g->cellSize = {160, 110};
        g->spacing = {12, 12};
        g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        g->constraintCount = 4;
        // 40 cards of five widgets: panel, button, label, icon, caption.
        for (int i = 0; i < 40; ++i) {
            auto* card = RectTransform::Create("Card", grid);
            // The name is qualified because both using directives are in force and engine::Image,
            // the pixel image drawn into below, would make a plain Image ambiguous.
            card->node()->AddComponent<engine::ui::Image>()->SetColor({0.9f, 0.9f, 0.95f, 1});
            auto* b = RectTransform::Create("Button", card);
            b->SetSizeDelta({140, 40});
            b->SetAnchoredPosition({0, -25});
            b->node()->AddComponent<engine::ui::Image>()->SetColor({0.3f, 0.5f, 0.9f, 1});
            b->node()->AddComponent<Button>();
            auto* label = RectTransform::Create("Label", b);
            label->Stretch();
            auto* lt = label->node()->AddComponent<Text>();
            lt->SetText("Open " + std::to_string(i));
            lt->SetFontSize(20);
            lt->alignment = TextAnchor::MiddleCenter;
            auto* icon = RectTransform::Create("Icon", card);
            icon->SetSizeDelta({36, 36});
            icon->SetAnchoredPosition({-50, 25});
            auto* ii = icon->node()->AddComponent<engine::ui::Image>();
            ii->SetColor({0.9f, 0.5f, 0.3f, 1});
            ii->type = engine::ui::Image::Type::Filled;
            ii->fillMethod = engine::ui::Image::FillMethod::Radial360;
            ii->SetFillAmount(0.7f);
            auto* cap = RectTransform::Create("Caption", card);
            cap->SetSizeDelta({90, 36});
            cap->SetAnchoredPosition({20, 25});
            auto* ct = cap->node()->AddComponent<Text>();
            ct->SetText("Picture");
            ct->SetFontSize(18);
            ct->SetColor(Color::Black());
            widgets += 5;
        }
        // Lays the scene out once here, so hit testing and drawing have placed widgets even when
        // the layout benchmark is not run first.
        Canvas::UpdateAll();
    }
};

// Built on the first call and kept, so the benchmarks share one scene. Each calls this before its
// loop, which keeps construction out of the timing.
Screen200& Shared() {
    static Screen200 s;
    return s;
}

void BM_UiLayout200(benchmark::State& state) {
    auto& s = Shared();
    for (auto _ : state) Canvas::UpdateAll();
    state.counters["widgets"] = s.widgets;
}
BENCHMARK(BM_UiLayout200)->Unit(benchmark::kMicrosecond);

void BM_UiHitTest200(benchmark::State& state) {
    auto& s = Shared();
    int i = 0;
    for (auto _ : state) {
        // The steps 97 and 193 share no factor with 1080 and 1920, so points scatter and repeat
        // late: i = 1 gives (97, 193), i = 12 gives (84, 396).
        Vec2 p{float((i * 97) % 1080), float((i * 193) % 1920)};
        benchmark::DoNotOptimize(EventSystem::Raycast(p));
        ++i;
    }
    state.counters["widgets"] = s.widgets;
}
BENCHMARK(BM_UiHitTest200)->Unit(benchmark::kMicrosecond);

void BM_UiDraw200(benchmark::State& state) {
    auto& s = Shared();
    engine::Image screen(1080, 1920, Color32(30, 30, 30, 255));
    for (auto _ : state) {
        // Clearing is part of the timed work, and it gives each pass the same background to draw
        // over.
        screen.Fill(Color32(30, 30, 30, 255));
        UiRenderer::Composite(screen);
    }
    state.counters["drawn"] = UiRenderer::lastDrawCount();
    state.counters["widgets"] = s.widgets;
}
BENCHMARK(BM_UiDraw200)->Unit(benchmark::kMillisecond);

}  // namespace
