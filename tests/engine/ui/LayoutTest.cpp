/*
 * Checks rectangle geometry, canvas scaling, the safe area and the layout groups against numbers
 * worked out by hand. Most tests build a small node tree under the fixture's 400 x 400 canvas; the
 * scale table needs only a bare CanvasScaler. Plain RectTransform setters show in UiRect at once,
 * so the geometry tests read it straight away. Groups, fitters, scalers and safe areas are
 * configured first, then applied by LayoutRebuilder::Rebuild or canvas->Refresh, and only then
 * measured. UI y grows upwards, so the first row of a group lies at the parent's yMax.
 */
#include "UiTestSupport.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace uitest;

namespace {
class LayoutTest : public UiFixture {
protected:
    // Gives the child a size but no position, which is left to the parent's layout group.
    RectTransform* Child(Node* parent, Vec2 size) {
        auto* rt = RectTransform::Create("c", parent);
        rt->SetSizeDelta(size);
        return rt;
    }
};
}  // namespace

TEST_F(LayoutTest, RectTransformGeometryTable) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect uiRect;
    };
    // The parent is the 400 x 400 canvas.
    const Case cases[] = {
        {"centred point anchor",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {150, 175, 100, 50}},
        {"pivot moves the box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {10, 0}, {100, 50}, {210, 150, 100, 50}},
        {"top stretch band", {0, 1}, {1, 1}, {0.5f, 1}, {0, -20}, {-40, 60}, {20, 320, 360, 60}},
        {"full stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -40}, {15, 20, 380, 360}},
    };
    for (const auto& c : cases) {
        auto* rt = RectTransform::Create("r", root->node());
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetSizeDelta(c.sizeDelta);
        rt->SetAnchoredPosition(c.anchored);
        EXPECT_EQ(rt->UiRect(), c.uiRect) << c.what;
        EXPECT_TRUE(rt->ContainsUiPoint(c.uiRect.center())) << c.what;
    }
    // Offsets are the corners against the anchors, and setting them keeps the other corner.
    auto* rt = RectTransform::Create("o", root->node());
    // The insets run left, bottom, right, top: width 400 - 10 - 30 = 360, height 400 - 20 - 40 =
    // 340.
    rt->Stretch(10, 20, 30, 40);
    EXPECT_EQ(rt->UiRect(), (Rect{10, 20, 360, 340}));
    rt->SetOffsetMax({-10, -10});
    EXPECT_EQ(rt->offsetMin(), (Vec2{10, 20}));
    EXPECT_EQ(rt->UiRect(), (Rect{10, 20, 380, 370}));
    // Moving the node itself (as a tween would) moves the anchored position.
    Vec3 p = rt->node()->localPosition();
    rt->node()->SetLocalPosition({p.x + 7, p.y, p.z});
    EXPECT_EQ(rt->anchoredPosition(), (Vec2{7, 5}));
}

TEST_F(LayoutTest, ChildrenFollowAResizedParent) {
    auto* parent = RectTransform::Create("p", root->node());
    parent->SetSizeDelta({200, 200});
    auto* c = RectTransform::Create("c", parent->node());
    c->SetAnchors({1, 1}, {1, 1});
    c->SetPivot({1, 1});
    c->SetSizeDelta({20, 20});
    // The parent stays centred on (200, 200) and now spans x 50..350, y 150..250. The child is
    // pinned to the top right corner, so its box starts at 350 - 20 and 250 - 20 without being
    // touched itself.
    parent->SetSizeDelta({300, 100});
    EXPECT_EQ(c->UiRect(), (Rect{330, 230, 20, 20}));
}

TEST(CanvasScalerTest, ScaleTable) {
    struct Case {
        float w, h, match, expected;
    };
    // Match 0 takes the width ratio and match 1 the height ratio: 1080 x 1280 gives 1080 / 720 =
    // 1.5 or 1280 / 1280 = 1.
    const Case cases[] = {
        {720, 1280, 0, 1},  {1440, 2560, 0.5f, 2},           {1080, 1280, 0, 1.5f},
        {1080, 1280, 1, 1}, {1440, 1280, 0.5f, 1.41421356f},  // geometric mean of 2 and 1
    };
    CanvasScaler s;
    s.referenceResolution = {720, 1280};
    for (const auto& c : cases) {
        s.matchWidthOrHeight = c.match;
        EXPECT_NEAR(s.ScaleFactorFor(c.w, c.h), c.expected, 1e-4f)
            << c.w << "x" << c.h << " match " << c.match;
    }
}

TEST_F(LayoutTest, CanvasSpansTheScaledScreenAndSafeArea) {
    auto* scaler = root->node()->AddComponent<CanvasScaler>();
    // 400 screen pixels over 200 reference units give a scale of 2, so the root rect is 200 x 200
    // in its own units.
    scaler->referenceResolution = {200, 200};
    canvas->Refresh();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    EXPECT_EQ(root->rect().size(), (Vec2{200, 200}));
    Screen::SetSafeArea({0, 40, 400, 320});  // 40 px notch at the top and bottom
    auto* safe = RectTransform::Create("safe", root->node());
    safe->node()->AddComponent<SafeArea>();
    canvas->Refresh();
    // The canvas reports the area in its own units, half the pixel values: y 40 / 2 = 20, height
    // 320 / 2 = 160.
    EXPECT_EQ(canvas->SafeArea(), (Rect{0, 20, 200, 160}));
    Rect sr = safe->UiRect();  // UI space is screen pixels
    EXPECT_NEAR(sr.y, 40, 1e-3f);
    EXPECT_NEAR(sr.height, 320, 1e-3f);
    EXPECT_NEAR(sr.width, 400, 1e-3f);
    // The safe area is set on Screen, not on this canvas, so the test takes it back itself.
    Screen::ClearSafeArea();
}

TEST_F(LayoutTest, HorizontalGroupExpandsAndCanBeSwitchedOff) {
    auto* row = RectTransform::Create("row", root->node());
    row->SetSizeDelta({300, 50});
    auto* h = row->node()->AddComponent<HorizontalLayoutGroup>();
    h->padding = {10, 10, 5, 5};
    h->spacing = 10;
    h->childControlWidth = h->childControlHeight = true;
    h->childForceExpandWidth = h->childForceExpandHeight = true;
    auto* a = Child(row->node(), {1, 1});
    // With the group controlling widths, the children's own 1 x 1 size does not count: a has no
    // LayoutElement and enters the sharing with a preferred width of 0.
    auto* b = Child(row->node(), {1, 1});
    b->node()->AddComponent<LayoutElement>()->preferredWidth = 80;
    LayoutRebuilder::Rebuild(row);
    // 280 inside the padding less 10 spacing; b's preferred 80 first, the 190 left shared evenly.
    EXPECT_NEAR(a->rect().width, 95, 1e-3f);
    EXPECT_NEAR(b->rect().width, 175, 1e-3f);
    EXPECT_EQ(a->rect().height, 40);
    EXPECT_EQ(a->UiRect().x, row->UiRect().x + 10);
    EXPECT_NEAR(b->UiRect().x, a->UiRect().xMax() + 10, 1e-3f);

    // A disabled group must leave the children alone, so the size set by hand survives the
    // rebuild.
    h->SetEnabled(false);
    b->SetSizeDelta({5, 5});
    LayoutRebuilder::Rebuild(row);
    EXPECT_EQ(b->rect().size(), (Vec2{5, 5}));
}

TEST_F(LayoutTest, VerticalGroupWithFitterSizesItsContent) {
    auto* content = RectTransform::Create("content", root->node());
    // Pinned to the canvas top with a top pivot, so the fitter's height change grows the content
    // downwards and its top edge stays at 400.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* v = content->node()->AddComponent<VerticalLayoutGroup>();
    v->padding = {0, 0, 10, 10};
    v->spacing = 5;
    auto* fit = content->node()->AddComponent<ContentSizeFitter>();
    fit->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    for (int i = 0; i < 3; ++i) Child(content->node(), {50, 40});
    canvas->Refresh();
    EXPECT_EQ(content->rect().height, 10 + 3 * 40 + 2 * 5 + 10);
    auto* third = RectTransform::Of(content->node()->child(2));
    // Two children of 40 plus 5 spacing lie above the third, so its top is 400 - 10 - 90 = 300.
    EXPECT_EQ(third->UiRect().yMax(), 400 - 10 - 2 * 45);
}

TEST_F(LayoutTest, GridPlacesCellsByColumns) {
    auto* grid = RectTransform::Create("grid", root->node());
    grid->SetSizeDelta({300, 300});
    auto* g = grid->node()->AddComponent<GridLayoutGroup>();
    g->cellSize = {80, 50};
    g->spacing = {10, 20};
    g->padding.left = 5;
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    for (int i = 0; i < 7; ++i) Child(grid->node(), {1, 1});
    // The 1 x 1 children take the group's cellSize. Column pitch is 80 + 10 = 90 and row pitch 50
    // + 20 = 70, so cell 2 starts 180 right of cell 0, and cell 6 opens the third row, 140 down.
    LayoutRebuilder::Rebuild(grid);
    Rect gr = grid->UiRect();
    auto cell = [&](int i) { return RectTransform::Of(grid->node()->child(i))->UiRect(); };
    EXPECT_EQ(cell(0), (Rect{gr.x + 5, gr.yMax() - 50, 80, 50}));
    EXPECT_EQ(cell(2).x, gr.x + 5 + 180);
    EXPECT_EQ(cell(6), (Rect{gr.x + 5, gr.yMax() - 2 * 70 - 50, 80, 50}));
    // Axis 1 is vertical: seven cells in three columns need three rows, the last holding one cell.
    EXPECT_EQ(g->total(1).preferred, 3 * 50 + 2 * 20);
}
