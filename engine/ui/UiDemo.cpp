/*
 * Builds a demo screen in code, with a title, buttons, a scrolling list and a virtual grid, and
 * returns pointers to the parts a caller may want. Settings are read and localisation is started
 * before any label binds a term. The canvas is refreshed once its scaler is configured and again
 * when the tree is complete, just before the grid receives its item count.
 */
#include "engine/ui/UiDemo.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/platform/ConfigRead.h"
#include "engine/platform/Fields.h"
#include "engine/platform/Json.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/VirtualGrid.h"

namespace engine::ui {

namespace {

// These defaults apply when the configuration has no entry for the demo.
struct DemoConfig {
    Vec2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0.5f;
    int gridCells = 1000;
    int gridColumns = 4;
    Vec2 cellSize{160, 160};
    Vec2 cellSpacing{12, 12};
    int scrollLines = 20;
    VELMO_FIELDS(DemoConfig, referenceResolution, matchWidthOrHeight, gridCells, gridColumns, cellSize,
                 cellSpacing, scrollLines)
};

RectTransform* Panel(const char* name, Node* parent, Color color) {
    auto* rt = RectTransform::Create(name, parent);
    rt->node()->AddComponent<Image>()->SetColor(color);
    return rt;
}

// Placement is left to the caller, which uses a band, a stretch or a layout group.
Text* Label(const char* name, Node* parent, int size, Color color, TextAnchor align, bool bold = false) {
    auto* rt = RectTransform::Create(name, parent);
    auto* t = rt->node()->AddComponent<Text>();
    t->SetFontSize(size);
    t->SetColor(color);
    t->alignment = align;
    if (bold) t->SetFont(Font::Bold());
    return t;
}

// Anchored to the top of the parent, full width less a margin, at distance top from it.
void TopBand(RectTransform* rt, float top, float height, float margin = 24) {
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    // The size is relative to the anchored width, so a margin of 24 in a parent 720 wide gives a
    // band of 672. With the pivot on the top edge, the offset below is the plain distance from the
    // parent's top.
    rt->SetSizeDelta({-2 * margin, height});
    rt->SetAnchoredPosition({0, -top});
}

// Walks round the colour circle as h goes from 0 to 1, with clamped linear ramps squeezed into
// 0.45..0.85 to keep the colours soft. For h = 0 the ramps are 2, 0 and -2, which gives 0.85,
// 0.45, 0.45, a soft red.
Color Hue(float h) {
    float r = std::fabs(h * 6 - 3) - 1, g = 2 - std::fabs(h * 6 - 2), b = 2 - std::fabs(h * 6 - 4);
    auto soft = [](float v) { return 0.45f + 0.4f * math::Clamp01(v); };
    return {soft(r), soft(g), soft(b), 1};
}

Button* MakeButton(const char* name, Node* parent, const char* term, Color color) {
    auto* rt = Panel(name, parent, color);
    auto* b = rt->node()->AddComponent<Button>();
    Text* label = Label("Label", rt->node(), 28, Color::White(), TextAnchor::MiddleCenter, true);
    label->rectTransform()->Stretch();
    label->SetTerm(term);
    // The label covers the whole button, so it is taken out of raycasts to let the panel beneath
    // receive the press.
    label->SetRaycastTarget(false);
    return b;
}

}  // namespace

UiDemo::Screen UiDemo::Build(Node* parent) {
    DemoConfig cfg;
    if (Config::Has("UiDemoConfig")) Config::Read("UiDemoConfig", cfg);
    if (Localization::CurrentLanguage().empty()) Localization::Init();

    Screen s;
    auto* root = RectTransform::Create("UiDemo", parent);
    s.canvas = root->node()->AddComponent<Canvas>();
    auto* scaler = root->node()->AddComponent<CanvasScaler>();
    scaler->referenceResolution = cfg.referenceResolution;
    scaler->matchWidthOrHeight = cfg.matchWidthOrHeight;
    s.canvas->Refresh();

    Panel("Background", root->node(), {0.95f, 0.94f, 0.91f, 1})->Stretch();
    auto* safe = RectTransform::Create("SafeArea", root->node());
    safe->node()->AddComponent<SafeArea>();
    safe->Stretch();
    Node* area = safe->node();

    // The bands are stacked by hand: title 24 to 88, subtitle 96 to 160, buttons 170 to 254, click
    // count 266 to 306, list 318 to 518, grid title 534 to 578. Changing one height means shifting
    // everything below it.
    s.title = Label("Title", area, 44, {0.16f, 0.16f, 0.22f, 1}, TextAnchor::MiddleCenter, true);
    s.title->SetTerm("Demo/Title");
    TopBand(s.title->rectTransform(), 24, 64);
    Text* subtitle = Label("Subtitle", area, 24, {0.3f, 0.3f, 0.36f, 1}, TextAnchor::UpperCenter);
    subtitle->SetTerm("Demo/Subtitle", {std::to_string(cfg.gridCells)});
    TopBand(subtitle->rectTransform(), 96, 64);

    // A row of buttons laid out by a horizontal group.
    auto* row = RectTransform::Create("Buttons", area);
    TopBand(row, 170, 84);
    auto* h = row->node()->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 16;
    // The group sets both sizes of its children, which is why the buttons are given none of their
    // own.
    h->childControlWidth = h->childControlHeight = true;
    h->childForceExpandWidth = h->childForceExpandHeight = true;
    s.play = MakeButton("Play", row->node(), "Demo/Play", {0.24f, 0.56f, 0.86f, 1});
    MakeButton("Settings", row->node(), "Demo/Settings", {0.55f, 0.42f, 0.78f, 1});
    s.language = MakeButton("Language", row->node(), "Demo/Language", {0.93f, 0.55f, 0.25f, 1});

    s.clicks = Label("Clicks", area, 26, {0.2f, 0.2f, 0.26f, 1}, TextAnchor::MiddleLeft);
    s.clicks->SetTerm("Demo/Clicks", {"0"});
    TopBand(s.clicks->rectTransform(), 266, 40);
    // The counter is shared with the callback because it has to outlive this function. The label
    // is captured as a raw pointer, so it must exist for as long as the play button can be
    // clicked.
    auto count = std::make_shared<int>(0);
    Text* clicks = s.clicks;
    s.play->onClick.Add([count, clicks] { clicks->SetFormatArgs({std::to_string(++*count)}); });
    s.language->onClick.Add([] {
        auto langs = Localization::AvailableLanguages();
        if (langs.empty()) return;
        auto it = std::find(langs.begin(), langs.end(), Localization::CurrentLanguage());
        // Steps to the next language and wraps: with three languages, index 2 leads to (2 + 1) % 3
        // = 0. A current language that is not in the list starts again at 0.
        size_t next = it == langs.end() ? 0 : (size_t(it - langs.begin()) + 1) % langs.size();
        Localization::SetLanguage(langs[next]);
    });

    // A scroll view of lines stacked by a vertical group that sizes the content.
    auto* view = Panel("Lines", area, {1, 1, 1, 1});
    TopBand(view, 318, 200);
    s.lines = view->node()->AddComponent<ScrollRect>();
    s.lines->horizontal = false;
    auto* content = RectTransform::Create("Content", view->node());
    // Anchors and pivot on the top edge make the content grow downwards. Its height starts at 0
    // and is left to the size fitter.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* v = content->node()->AddComponent<VerticalLayoutGroup>();
    v->padding = {16, 16, 10, 10};
    v->spacing = 6;
    v->childControlWidth = v->childControlHeight = true;
    v->childForceExpandWidth = true;
    content->node()->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    s.lines->content = content;
    // Counting from 1 gives the first line the number 1. A count of zero or less adds no lines.
    for (int i = 1; i <= cfg.scrollLines; ++i) {
        Text* t = Label("Line", content->node(), 24, {0.25f, 0.25f, 0.3f, 1}, TextAnchor::MiddleLeft);
        t->SetTerm("Demo/Line", {std::to_string(i)});
    }

    Text* gridTitle = Label("GridTitle", area, 30, {0.16f, 0.16f, 0.22f, 1}, TextAnchor::MiddleLeft, true);
    gridTitle->SetTerm("Demo/Grid");
    TopBand(gridTitle->rectTransform(), 534, 44);

    // The virtual grid fills the rest of the screen.
    auto* gridView = Panel("Grid", area, {0.88f, 0.87f, 0.84f, 1});
    gridView->SetAnchors({0, 0}, {1, 1});
    gridView->SetOffsetMin({24, 24});
    // The grid title ends at 534 + 44 = 578, so an inset of 588 leaves a gap of 10 beneath it.
    gridView->SetOffsetMax({-24, -588});
    auto* gridScroll = gridView->node()->AddComponent<ScrollRect>();
    gridScroll->horizontal = false;
    auto* gridContent = RectTransform::Create("Content", gridView->node());
    gridScroll->content = gridContent;
    s.grid = gridView->node()->AddComponent<VirtualGrid>();
    // At least one column is kept even if the configuration says zero or less.
    s.grid->cellsPerLine = std::max(1, cfg.gridColumns);
    s.grid->cellSize = cfg.cellSize;
    s.grid->spacing = cfg.cellSpacing;
    // The 48 is the grid's inset of 24 on both sides.
    float width = cfg.referenceResolution.x - 48;
    // Centres the columns. Each is counted with a gap, and the one after the last column is added
    // back: three columns of 160 with gaps of 12 in a width of 672 leave 672 - 516 + 12 = 168, so
    // 84 on each side. Columns that need more than the width get no padding.
    s.grid->paddingSide = std::max(
        0.0f,
        (width - s.grid->cellsPerLine * (cfg.cellSize.x + cfg.cellSpacing.x) + cfg.cellSpacing.x) * 0.5f);
    s.grid->paddingStart = s.grid->paddingEnd = 12;

    auto* cell = Panel("Cell", gridView->node(), Color::White());
    cell->node()->AddComponent<Button>();
    Text* number = Label("Number", cell->node(), 36, Color::White(), TextAnchor::MiddleCenter, true);
    number->rectTransform()->Stretch();
    number->SetRaycastTarget(false);
    // The template serves only as a pattern for the grid's cells, so it is kept inactive and does
    // not appear itself.
    cell->node()->SetActive(false);
    s.grid->cellTemplate = cell->node();
    int cells = std::max(0, cfg.gridCells);
    s.grid->onBind = [](Node* n, int index) {
        // The colours repeat every 24 cells; index 12 gives a hue of 0.5. Colour and number both
        // follow from the index alone, so binding a node to another index replaces both.
        n->GetComponent<Image>()->SetColor(Hue(float(index % 24) / 24.0f));
        if (auto* t = n->GetComponentInChildren<Text>(true)) t->SetText(std::to_string(index + 1));
    };
    s.canvas->Refresh();
    // The count comes last, when the template, the sizes and the bind callback are all in place.
    s.grid->SetItemCount(cells);
    return s;
}

}  // namespace engine::ui
