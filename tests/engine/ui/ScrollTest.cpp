/*
 * Drives ScrollRect and the virtual grid and list built on it, either by stepping the scroll
 * directly or by feeding finger input through whole frames. The content's anchored y is the scroll
 * distance: 0 shows the top, and 1,000 - 200 = 800 shows the bottom. The vertical normalised
 * position runs the other way, 1 at the top and 0 at the bottom. The grid tests add a recording
 * onBind to the same view, so they can tell which cells were bound again and which were left
 * alone.
 */
#include <cmath>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VirtualGrid.h"
#include "engine/ui/VirtualList.h"

using namespace uitest;

namespace {

// A 200 x 200 vertical view over content 1,000 tall, its top at the view's top.
class ScrollTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        view = Box("View", root->node(), {100, 100, 200, 200});
        scroll = view->node()->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        content = RectTransform::Create("Content", view->node());
        // Stretched over the view's width and hung from its top edge, so scrolling down makes the
        // anchored y positive.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        scroll->content = content;
        canvas->Refresh();
    }
    RectTransform *view, *content;
    ScrollRect* scroll;
};

}  // namespace

TEST_F(ScrollTest, InertiaDeceleratesToExactlyZeroAndStops) {
    scroll->SetVelocity({0, 900});
    float last = content->anchoredPosition().y;
    int frames = 0;
    // The frame limit turns a velocity that never reaches exactly zero into a failure instead of
    // an endless loop.
    while (scroll->velocity() != Vec2{} && frames < 2000) {
        scroll->Step(1.0f / 60);
        float y = content->anchoredPosition().y;
        EXPECT_GE(y, last);  // keeps going the same way while slowing down
        last = y;
        ++frames;
    }
    EXPECT_LT(frames, 2000);
    EXPECT_EQ(scroll->velocity().y, 0.0f);
    EXPECT_GT(last, 100.0f);
    scroll->Step(1.0f / 60);
    EXPECT_EQ(content->anchoredPosition().y, last);  // at rest
    EXPECT_GT(scroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollTest, ElasticOverscrollIsReportedAndSpringsBack) {
    std::vector<Vec2> changes;
    scroll->onValueChanged.Add([&](Vec2 v) { changes.push_back(v); });
    scroll->Step(1.0f / 60);
    // Drag the top of the content down by 120 px: past its end.
    Input::FingerDown(0, {200, 150});
    Frame();
    for (int i = 1; i <= 6; ++i) {
        Input::FingerMove(0, {200, 150.0f + 20 * i});
        Frame();
    }
    Vec2 over = scroll->overscroll();
    EXPECT_LT(over.y, -10.0f);   // pulled past the top
    EXPECT_GT(over.y, -120.0f);  // less than the finger moved: rubber
    EXPECT_GT(scroll->verticalNormalizedPosition(), 1.0f);
    EXPECT_FALSE(changes.empty());
    Input::FingerUp(0, {200, 270});
    Frame();
    // Two seconds at 60 frames a second for the spring to settle; the overscroll must then be
    // exactly zero, not just small.
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_EQ(scroll->overscroll(), Vec2{});
    EXPECT_EQ(scroll->velocity(), Vec2{});
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(ScrollTest, ClampedStopsAtTheEndsAndNormalisedPositionRoundTrips) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
    EXPECT_NEAR(content->anchoredPosition().y, 600.0f, 1e-3f);  // 0.75 of the 800 hidden
    // Positive velocity heads for the bottom. Only 200 px remain from 600, so the content runs
    // into the end and must stop there without overscroll.
    scroll->SetVelocity({0, 5000});
    for (int i = 0; i < 300; ++i) scroll->Step(1.0f / 60);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
    EXPECT_EQ(scroll->overscroll(), Vec2{});
}

class GridTest : public ScrollTest {
protected:
    void SetUp() override {
        ScrollTest::SetUp();
        auto* cell = Box("Cell", view->node(), {0, 0, 50, 50});
        // The template is only a pattern for the cells, so it is hidden.
        cell->node()->SetActive(false);
        grid = view->node()->AddComponent<VirtualGrid>();
        grid->cellTemplate = cell->node();
        grid->cellsPerLine = 4;
        grid->cellSize = {50, 50};
        grid->spacing = {0, 10};
        // Every bind is recorded; tests clear the list just before the step they want to measure.
        grid->onBind = [this](Node* n, int i) { binds.push_back({n, i}); };
    }
    struct Bind {
        Node* node;
        int index;
    };
    std::vector<Bind> binds;
    VirtualGrid* grid;
};

TEST_F(GridTest, CreatesOnlyVisibleCellsAndReusesThem) {
    grid->SetItemCount(1000);
    // 200 px of view over lines 60 px apart: lines 0-3 show (the fourth partly) -> 16 cells.
    EXPECT_EQ(grid->createdCount(), 16);
    EXPECT_EQ(grid->visibleCells().size(), 16u);
    EXPECT_EQ(grid->FirstVisibleIndex(), 0);
    EXPECT_EQ(grid->LastVisibleIndex(), 15);
    // 1,000 items at 4 a line make 250 lines; the last has no spacing after it, hence the - 10.
    EXPECT_EQ(content->rect().height, 250 * 60.0f - 10);

    // Scroll down by 130 px: lines 2-5 show; lines 0-1 left, their cells serve lines 4-5.
    std::vector<Node*> before;
    for (auto& [i, n] : grid->visibleCells()) before.push_back(n.get());
    binds.clear();
    content->SetAnchoredY(130);
    grid->UpdateVisible();
    EXPECT_EQ(grid->FirstVisibleIndex(), 8);
    EXPECT_EQ(grid->LastVisibleIndex(), 23);
    EXPECT_EQ(grid->createdCount(), 16);
    ASSERT_EQ(binds.size(), 8u);
    for (auto& b : binds) {
        EXPECT_GE(b.index, 16);
        EXPECT_NE(std::find(before.begin(), before.end(), b.node), before.end()) << "cell reused";
        auto* rt = RectTransform::Of(b.node);
        EXPECT_EQ(rt->anchoredPosition(), (Vec2{float(b.index % 4) * 50, -float(b.index / 4) * 60}));
    }
}

TEST_F(GridTest, ScrollToIndexWithOffsetAndInsert) {
    grid->SetItemCount(1000);
    grid->ScrollTo(401, 10);  // line 100 starts 10 px below the view's top
    EXPECT_NEAR(content->anchoredPosition().y, 100 * 60.0f - 10, 1e-3f);
    EXPECT_NE(grid->CellAt(401), nullptr);
    EXPECT_EQ(grid->CellAt(0), nullptr);
    grid->ScrollTo(999, 0, 1);  // clamped to the end
    EXPECT_NEAR(content->anchoredPosition().y, content->rect().height - 200, 1e-3f);

    grid->ScrollTo(0);
    binds.clear();
    // Items 0 and 1 keep their cells. The other 14 of the 16 visible ones now show different
    // items, yet no new cell is needed.
    grid->InsertItems(2, 3);
    EXPECT_EQ(grid->itemCount(), 1003);
    EXPECT_EQ(binds.size(), 14u);  // everything from index 2 on was bound again
    EXPECT_EQ(grid->createdCount(), 16);
}

TEST_F(ScrollTest, HorizontalVirtualListPager) {
    scroll->horizontal = true;
    scroll->vertical = false;
    auto* page = Box("Page", view->node(), {0, 0, 10, 10});
    page->node()->SetActive(false);
    auto* list = view->node()->AddComponent<VirtualList>();
    list->axis = VirtualGrid::Axis::Horizontal;
    list->cellTemplate = page->node();
    // A page is as long as the view, so one page fills it and a single item leaves nothing to
    // scroll.
    list->SetItemLength(200);
    list->SetItemCount(1);
    // A single page: no division by zero in the normalised position.
    EXPECT_EQ(list->normalizedPosition(), 0.0f);
    list->SetItemCount(5);
    EXPECT_EQ(list->visibleCells().size(), 1u);
    Node* p0 = list->CellAt(0);
    ASSERT_NE(p0, nullptr);
    EXPECT_EQ(RectTransform::Of(p0)->rect().size(), (Vec2{200, 200}));
    list->ScrollTo(3);
    EXPECT_EQ(list->FirstVisibleIndex(), 3);
    // Page 3 starts at 600 of the 5 * 200 - 200 = 800 that can be scrolled. The one cell made for
    // page 0 is reused for it.
    EXPECT_NEAR(list->normalizedPosition(), 0.75f, 1e-4f);
    EXPECT_EQ(list->createdCount(), 1);
}
