/*
 * Builds two paged scroll views on one canvas, one that wraps round and one that stops at its
 * ends. Build reads the settings over their defaults and hands them to BuildTree, which puts
 * together frames, pages, dots and arrows and then attaches a scroller to each view. The scrollers
 * wake only when BuildTree's construction scope ends, so everything they read must be set inside
 * it, and auto-paging is started after it. The returned Screen holds plain pointers into the node
 * tree and owns nothing.
 */
#include "game/scenes/ScrollSnapDemo.h"

#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/ConfigRead.h"
#include "engine/platform/Fields.h"
#include "engine/platform/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/common/SnapScroller/ClampedHorizontalScrollSnap.h"
#include "game/common/SnapScroller/HorizontalScrollSnap.h"
#include "game/utils/CommonUtils.h"

namespace game::scenes {

using namespace engine;
using namespace engine::ui;

namespace {

// The member values are the defaults used when the section is absent. A new setting must also be
// added to the VELMO_FIELDS list to be read. The two tops depend on each other: the wrapping pager
// starts at 700, its frame ends at 700 - 220 = 480 and its dots at 480 - 16 - 18 = 446, while the
// clamped pager's caption reaches up to 380 + 8 + 40 = 428. That leaves 18 units between them, so
// a taller pagerSize or a higher clampedTop needs the other values moved too.
struct SnapDemoConfig {
    Vec2 referenceResolution{720, 1280};
    float matchWidthOrHeight = 0.5f;
    Vec2 pagerSize{560, 220};
    float wrappingTop = 700;  // distance of the wrapping pager's top from the screen's bottom
    float clampedTop = 380;
    int wrappingPages = 5;
    int clampedPages = 4;
    float autoPageSeconds = 3;
    int numberFontSize = 96;
    int labelFontSize = 26;
    float dotSize = 18;
    float dotSpacing = 12;
    float buttonSize = 72;
    // Used in turn by page index, so the list may be shorter or longer than the number of pages.
    std::vector<std::string> pageColours{"#E76F51", "#F4A261", "#E9C46A", "#2A9D8F", "#264653", "#8E7DBE"};
    std::string frameColour = "#1D1E2CCC";
    std::string dotColour = "#FFFFFF55";
    std::string dotOnColour = "#FFFFFF";
    std::string buttonColour = "#3D5A80";
    VELMO_FIELDS(SnapDemoConfig, referenceResolution, matchWidthOrHeight, pagerSize, wrappingTop, clampedTop,
                 wrappingPages, clampedPages, autoPageSeconds, numberFontSize, labelFontSize, dotSize,
                 dotSpacing, buttonSize, pageColours, frameColour, dotColour, dotOnColour, buttonColour)
};

Color ToColor(const std::string& html) {
    Color32 c = game::utils::CommonUtils::ParseHtmlToColor32(html);
    // Dividing by a float keeps the fraction; an integer division would turn every channel below
    // 255 into 0. An alpha of CC, as in frameColour, is 204 and becomes 204 / 255 = 0.8.
    return Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
}

// Stretches over its parent, so the parent's size alone decides where the text sits. It takes no
// touches, which leaves drags to the pager and clicks to the arrow button below it.
Text* Label(Node* parent, const std::string& text, int size, TextAnchor align) {
    auto* rt = RectTransform::Create("Label", parent);
    rt->Stretch();
    auto* t = rt->node()->AddComponent<Text>();
    t->SetFontSize(size);
    t->SetColor(Color::White());
    t->alignment = align;
    t->SetFont(Font::Bold());
    t->SetRaycastTarget(false);
    t->SetText(text);
    return t;
}

// A framed scroll view centred horizontally with its top at top; returns the view.
RectTransform* Pager(const char* name, Node* parent, const SnapDemoConfig& cfg, float top,
                     const char* caption) {
    auto* view = RectTransform::Create(name, parent);
    view->SetAnchors({0.5f, 0}, {0.5f, 0});
    // With the pivot on the top edge and the anchor on the screen's bottom, the frame hangs down
    // from top: a top of 700 and a height of 220 cover 480 to 700.
    view->SetPivot({0.5f, 1});
    view->SetSizeDelta(cfg.pagerSize);
    view->SetAnchoredPosition({0, top});
    view->node()->AddComponent<ui::Image>()->SetColor(ToColor(cfg.frameColour));
    auto* scroll = view->node()->AddComponent<ScrollRect>();
    scroll->vertical = false;
    auto* content = RectTransform::Create("Content", view->node());
    content->Stretch();
    // The pivot on the left edge makes the content's x position refer to where its first page
    // would begin, not to its middle.
    content->SetPivot({0, 0.5f});
    scroll->content = content;

    // The caption is a child of the canvas root and not of the view, so it stays put while the
    // pages scroll. Its pivot is at the bottom, which makes it grow upwards from 8 units above the
    // frame.
    auto* cap = RectTransform::Create("Caption", parent);
    cap->SetAnchors({0.5f, 0}, {0.5f, 0});
    cap->SetPivot({0.5f, 0});
    cap->SetSizeDelta({cfg.pagerSize.x, 40});
    cap->SetAnchoredPosition({0, top + 8});
    Label(cap->node(), caption, cfg.labelFontSize, TextAnchor::MiddleCenter);
    return view;
}

// Fills the content of a view made by Pager, found again through the view's ScrollRect, so the
// view must already have its scroll content set. The pages get no size or position here. Names and
// numbers start at 1 while the colours are picked from index 0.
void Pages(RectTransform* view, const SnapDemoConfig& cfg, int count) {
    Node* content = view->node()->GetComponent<ScrollRect>()->content->node();
    for (int i = 0; i < count; ++i) {
        auto* page = RectTransform::Create("Page " + std::to_string(i + 1), content);
        const auto& colours = cfg.pageColours;
        // The remainder wraps the colours round: with six of them, page 7 has index 6 and takes
        // colour 6 % 6 = 0, the first again. The empty check comes first because a remainder by
        // zero is undefined.
        Color c = colours.empty() ? Color::White() : ToColor(colours[size_t(i) % colours.size()]);
        page->node()->AddComponent<ui::Image>()->SetColor(c);
        Label(page->node(), std::to_string(i + 1), cfg.numberFontSize, TextAnchor::MiddleCenter);
    }
}

// One dot per page below the pager; the lit one is the page shown.
Node* Dots(Node* parent, const SnapDemoConfig& cfg, float top, int count) {
    auto* row = RectTransform::Create("Pagination", parent);
    row->SetAnchors({0.5f, 0}, {0.5f, 0});
    row->SetPivot({0.5f, 1});
    // There is one gap fewer than there are dots: five dots of 18 with gaps of 12 need 5 * 18 + 4
    // * 12 = 138. The exact width matters because the row is centred as a whole.
    float width = count * cfg.dotSize + (count - 1) * cfg.dotSpacing;
    row->SetSizeDelta({width, cfg.dotSize});
    row->SetAnchoredPosition({0, top - cfg.pagerSize.y - 16});
    for (int i = 0; i < count; ++i) {
        auto* dot = RectTransform::Create("Dot", row->node());
        dot->SetAnchors({0, 0.5f}, {0, 0.5f});
        dot->SetPivot({0, 0.5f});
        dot->SetSizeDelta({cfg.dotSize, cfg.dotSize});
        // Measured from the row's left edge, in steps of dot plus gap: 0, 30, 60, 90 and 120 for
        // five dots. The last one ends at 120 + 18 = 138, exactly the row's width.
        dot->SetAnchoredPosition({i * (cfg.dotSize + cfg.dotSpacing), 0});
        dot->node()->AddComponent<ui::Image>()->SetColor(ToColor(cfg.dotColour));
        auto* lit = RectTransform::Create("On", dot->node());
        lit->Stretch();
        auto* litImage = lit->node()->AddComponent<ui::Image>();
        litImage->SetColor(ToColor(cfg.dotOnColour));
        litImage->SetRaycastTarget(false);
        auto* toggle = dot->node()->AddComponent<Toggle>();
        // The toggle shows its state through the "On" image, which covers the plain dot below it,
        // so the dim colour is seen only while the toggle is off.
        toggle->graphic = litImage;
        // The dots are only an indicator: a tap must not switch one, or it would no longer match
        // the page shown.
        toggle->SetInteractable(false);
    }
    return row->node();
}

// side is -1 for the left arrow and 1 for the right one. Its sign picks the node's name and its
// value multiplies the offset, so other numbers would move the button away from the pager's edge.
Button* Arrow(Node* parent, const SnapDemoConfig& cfg, float top, float side, const char* glyph) {
    auto* rt = RectTransform::Create(side < 0 ? "Previous" : "Next", parent);
    rt->SetAnchors({0.5f, 0}, {0.5f, 0});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({cfg.buttonSize, cfg.buttonSize});
    // Half the pager's width less half the button's lines up the outer edges: 560 / 2 - 72 / 2 =
    // 244, and the button then reaches 244 + 36 = 280, where the frame ends.
    rt->SetAnchoredPosition({side * (cfg.pagerSize.x / 2 - cfg.buttonSize / 2), top - cfg.pagerSize.y - 16});
    rt->node()->AddComponent<ui::Image>()->SetColor(ToColor(cfg.buttonColour));
    Label(rt->node(), glyph, cfg.labelFontSize + 10, TextAnchor::MiddleCenter);
    // No click action is set here; BuildTree hands the button to the clamped scroller.
    return rt->node()->AddComponent<Button>();
}

// This is a function of its own so that the construction scope closes when it returns. Were its
// body moved into Build, the scope would still be open when auto-paging starts, and the wrapping
// scroller would not yet have woken.
ScrollSnapDemo::Screen BuildTree(Node* parent, const SnapDemoConfig& cfg) {
    using Screen = ScrollSnapDemo::Screen;
    Screen s;
    ConstructionScope scope;  // the scrollers read their settings when they wake
    auto* root = RectTransform::Create("ScrollSnapDemo", parent);
    s.canvas = root->node()->AddComponent<Canvas>();
    s.canvas->SetSortingOrder(10);
    auto* scaler = root->node()->AddComponent<CanvasScaler>();
    scaler->referenceResolution = cfg.referenceResolution;
    scaler->matchWidthOrHeight = cfg.matchWidthOrHeight;
    s.canvas->Refresh();

    RectTransform* wrapView =
        Pager("Wrapping", root->node(), cfg, cfg.wrappingTop, "Wrapping, pages by itself");
    Pages(wrapView, cfg, cfg.wrappingPages);
    // Takes the same count as Pages above, so there is one dot for each page; the two calls must
    // stay in step.
    Node* dots = Dots(root->node(), cfg, cfg.wrappingTop, cfg.wrappingPages);
    s.wrapping = wrapView->node()->AddComponent<game::common::HorizontalScrollSnap>();
    s.wrapping->Pagination = dots;
    s.wrapping->UseFastSwipe = true;
    s.wrapping->SetTimeBetweenPagesSwiping(cfg.autoPageSeconds);

    RectTransform* clampView = Pager("Clamped", root->node(), cfg, cfg.clampedTop, "Clamped at both ends");
    Pages(clampView, cfg, cfg.clampedPages);
    s.clamped = clampView->node()->AddComponent<game::common::ClampedHorizontalScrollSnap>();
    s.clamped->PrevButton = Arrow(root->node(), cfg, cfg.clampedTop, -1, "<");
    s.clamped->NextButton = Arrow(root->node(), cfg, cfg.clampedTop, 1, ">");
    s.clamped->UseFastSwipe = true;
    return s;
}

}  // namespace

ScrollSnapDemo::Screen ScrollSnapDemo::Build(Node* parent) {
    SnapDemoConfig cfg;
    // Without the section the defaults in SnapDemoConfig stand, so the demo also runs with no
    // configuration.
    if (Config::Has("ScrollSnapDemoConfig")) Config::Read("ScrollSnapDemoConfig", cfg);

    Screen s = BuildTree(parent, cfg);
    // Started once the scroller has woken with its settings.
    s.wrapping->StartAutoScrollingPages();
    return s;
}

// Only registers the builder; nothing is created until the scene manager runs it. The background
// has its own canvas without a scaler, as a stretched fill needs no reference resolution. The demo
// goes in as a second root beside it, since Build is called without a parent, and the returned
// Screen is not needed here.
void ScrollSnapDemo::RegisterScene(SceneManager& scenes) {
    scenes.RegisterBuilder(kScrollSnapDemoSceneName, [](Scene&) {
        auto* back = RectTransform::Create("Background", static_cast<Node*>(nullptr));
        back->node()->AddComponent<Canvas>();
        auto* fill = RectTransform::Create("Fill", back->node());
        fill->Stretch();
        fill->node()->AddComponent<ui::Image>()->SetColor({0.16f, 0.17f, 0.24f, 1});
        Build();
    });
}

}  // namespace game::scenes
