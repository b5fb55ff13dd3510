/*
 * Drives the horizontal scrollers in a headless scene, by simulated finger, by direct calls and
 * through buttons, and checks page, content position and events. Tests build a scroller with Make,
 * whose callback sets fields before the first frame, run a frame so that it lays out, act, and
 * call Settle before reading where it came to rest. The fixture's scroll and content point at the
 * scroller made last, so a test with two of them has to keep its own pointers. Page n rests with
 * the content at -n * kWidth, except in endless mode, where laps add up.
 */
#include <cmath>
#include <string>
#include <vector>

#include "SnapFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "game/common/SnapScroller/ClampedHorizontalScrollSnap.h"
#include "game/common/SnapScroller/HorizontalScrollSnap.h"
#include "game/common/SnapScroller/InfiniteScroll.h"
#include "game/common/SnapScroller/NestedChildScrollRect.h"
#include "game/common/SnapScroller/ScrollSnapScrollbarHelper.h"

using namespace snaptest;
using game::common::ClampedHorizontalScrollSnap;
using game::common::HorizontalScrollSnap;
using game::common::InfiniteScroll;
using game::common::ScrollSnapBase;

namespace {

// What a scroller raised, in order: "start", "page N", "end N".
struct Recorder {
    std::vector<std::string> events;
    // The callbacks keep a pointer to this recorder and are not removed, so it has to stay in
    // place as long as the scroller can raise events.
    void Watch(ScrollSnapBase& s) {
        s.OnSelectionChangeStartEvent.Add([this] { events.push_back("start"); });
        s.OnSelectionPageChangedEvent.Add([this](int p) { events.push_back("page " + std::to_string(p)); });
        s.OnSelectionChangeEndEvent.Add([this](int p) { events.push_back("end " + std::to_string(p)); });
    }
    // Matches whole strings, so "end 1" does not count "end 10".
    size_t Count(const std::string& e) const { return size_t(std::count(events.begin(), events.end(), e)); }
};

class ScrollSnapTest : public SnapFixture {};

}  // namespace

TEST_F(ScrollSnapTest, LaysPagesOutSideBySideAndStartsOnTheStartingScreen) {
    auto* snap = Make<HorizontalScrollSnap>(4, [](auto& s, auto&) { s.StartingScreen = 2; });
    Frames(1);
    EXPECT_EQ(snap->Screens(), 4);
    EXPECT_FLOAT_EQ(snap->ChildSize(), kWidth);
    for (int i = 0; i < 4; ++i) {
        auto* page = RectTransform::Of(content->node()->child(size_t(i)));
        // Pages run to the right inside the content while the content itself moves left, hence the
        // opposite sign for X() below.
        EXPECT_FLOAT_EQ(page->anchoredPosition().x, i * kWidth);
        EXPECT_EQ(page->size(), Vec2(kWidth, kHeight));
    }
    EXPECT_EQ(snap->CurrentPage(), 2);
    EXPECT_FLOAT_EQ(X(), -2 * kWidth);
    EXPECT_EQ(snap->CurrentPageObject(), content->node()->child(2));
}

TEST_F(ScrollSnapTest, ASinglePageLaysOutWithoutDividingByZero) {
    // With one page or none, a position worked out from the page count less one has no valid
    // divisor, so X() must be finite as well as 0.
    for (int pages : {1, 0}) {
        auto* snap = Make<ClampedHorizontalScrollSnap>(pages);
        Frames(2);
        EXPECT_TRUE(std::isfinite(X())) << pages;
        EXPECT_FLOAT_EQ(X(), 0) << pages;
        EXPECT_EQ(snap->CurrentPage(), 0);
        // Both directions have nowhere to go here and must leave the content in place.
        snap->NextScreen();
        snap->PreviousScreen();
        Settle(snap);
        EXPECT_FLOAT_EQ(X(), 0) << pages;
        Node::Destroy(snap->node());
        Frames(1);
    }
}

TEST_F(ScrollSnapTest, NavigationWrapsOnlyInTheWrappingScroller) {
    // Three pages, so -1 and 3 are out of range and leave both scrollers where they were. The two
    // differ in one row: next from page 2 goes to 0 when wrapping and stays at 2 when clamped.
    // Previous from page 0 stays in both.
    struct Step {
        const char* what;
        int from;
        int expectWrapping, expectClamped;
    } steps[] = {
        {"next", 0, 1, 1},  {"next", 2, 0, 2}, {"previous", 0, 0, 0}, {"previous", 2, 1, 1},
        {"go -1", 1, 1, 1}, {"go 3", 1, 1, 1}, {"go 2", 0, 2, 2},
    };
    auto* wrapping = Make<HorizontalScrollSnap>(3);
    Frames(1);
    ScrollSnapBase* wrappingBase = wrapping;
    auto* clampedView = Make<ClampedHorizontalScrollSnap>(3, [](auto&, RectTransform& v) {
        v.SetAnchoredPosition({0, 400});  // out of the first one's way
    });
    // Make has just pointed these at the clamped scroller, so they are kept before the loop
    // changes scroll.
    ScrollRect* clampedScroll = scroll;
    RectTransform* clampedContent = content;
    Frames(1);
    for (ScrollSnapBase* snap : {wrappingBase, static_cast<ScrollSnapBase*>(clampedView)}) {
        bool isWrapping = snap == wrappingBase;
        RectTransform* c =
            isWrapping ? RectTransform::Of(wrapping->ScreensContainer()->node()) : clampedContent;
        scroll = isWrapping ? wrapping->ScrollRect() : clampedScroll;
        for (const auto& s : steps) {
            // Each step starts from a settled page, so the result of one row does not leak into
            // the next.
            snap->GoToScreen(s.from);
            Settle(snap);
            std::string what = s.what;
            if (what == "next") snap->NextScreen();
            if (what == "previous") snap->PreviousScreen();
            if (what == "go -1") snap->GoToScreen(-1);
            if (what == "go 3") snap->GoToScreen(3);
            if (what == "go 2") snap->GoToScreen(2);
            Settle(snap);
            int expected = isWrapping ? s.expectWrapping : s.expectClamped;
            EXPECT_EQ(snap->CurrentPage(), expected)
                << what << " from " << s.from << (isWrapping ? " wrapping" : " clamped");
            EXPECT_NEAR(c->anchoredPosition().x, -expected * kWidth, 0.01f) << what << " from " << s.from;
        }
    }
}

TEST_F(ScrollSnapTest, EndlessPagingWrapsBothWaysAndRecyclesThePages) {
    auto* snap = Make<HorizontalScrollSnap>(4, [](HorizontalScrollSnap& s, RectTransform& v) {
        s.infiniteScroll = v.node()->AddComponent<InfiniteScroll>();
        // Leaves the set-up to the explicit InitInfiniteScroll call below, which the test makes
        // before the first frame.
        s.infiniteScroll->InitByUser = true;
    });
    snap->InitInfiniteScroll();
    Frames(1);
    ASSERT_TRUE(snap->IsEndless());
    // The content has to travel past its own ends, which a restricted scroll view would pull back.
    EXPECT_EQ(scroll->movementType, ScrollRect::MovementType::Unrestricted);
    snap->GoToScreen(3);
    Settle(snap);
    snap->NextScreen();
    Settle(snap);
    EXPECT_EQ(snap->CurrentPage(), 0);
    // Going on from page 3 lands on page 0 one lap later: four pages of width, not position 0.
    EXPECT_NEAR(X(), -4 * kWidth, 0.01f);  // moved on, not back
    // The first page now stands where the view looks.
    Rect view = RectTransform::Of(snap->node())->UiRect();
    Rect first = RectTransform::Of(content->node()->Find("Page 0"))->UiRect();
    EXPECT_NEAR(first.xMin(), view.xMin(), 0.5f);
    snap->PreviousScreen();
    Settle(snap);
    EXPECT_EQ(snap->CurrentPage(), 3);
    snap->GoToScreen(0);
    Settle(snap);
    // Now backwards over the seam: page 3 has to be moved to the near side of page 0 to fill the
    // view.
    snap->PreviousScreen();
    Settle(snap);
    EXPECT_EQ(snap->CurrentPage(), 3);
    Rect last = RectTransform::Of(content->node()->Find("Page 3"))->UiRect();
    EXPECT_NEAR(last.xMin(), view.xMin(), 0.5f);
}

TEST_F(ScrollSnapTest, EndlessRowsOutlastTheContentsLayoutGroup) {
    auto* view = RectTransform::Create("Row", root->node());
    view->SetSizeDelta({200, 100});
    auto* row = view->node()->AddComponent<ScrollRect>();
    row->vertical = false;
    auto* c = RectTransform::Create("Content", view->node());
    c->SetAnchors({0, 0}, {0, 1});
    c->SetPivot({0, 0.5f});
    auto* group = c->node()->AddComponent<HorizontalLayoutGroup>();
    auto* fitter = c->node()->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    row->content = c;
    for (int i = 0; i < 4; ++i) RectTransform::Of(AddPageNode(c->node(), i))->SetSizeDelta({100, 100});
    view->node()->AddComponent<InfiniteScroll>();
    Frames(2);
    // The layout group has done its work: page 1 starts at 100, and its centre is at 150.
    ASSERT_FLOAT_EQ(RectTransform::Of(c->node()->Find("Page 1"))->anchoredPosition().x, 150);
    // Puts page 0 at -250 to -150, wholly outside the left edge. Going round adds the four pages,
    // so its centre moves from 50 to 50 + 400 = 450.
    c->SetAnchoredPosition({-250, 0});
    Frames(3);
    // Page 0 went round to the far end, and the layout group does not pull it back.
    EXPECT_FALSE(group->enabled());
    EXPECT_FALSE(fitter->enabled());
    EXPECT_FLOAT_EQ(RectTransform::Of(c->node()->Find("Page 0"))->anchoredPosition().x, 450);
    // The sibling order changes along with the position, so the recycled page is now the last
    // child.
    EXPECT_EQ(c->node()->child(3), c->node()->Find("Page 0"));
}

// Starting on page 1 leaves room both ways. Forward over -140 in four frames makes steps of 35, so
// the content moves 105, enough for one page. The short swipe of -60 in three frames moves it by
// 40 and falls back.
TEST_F(ScrollSnapTest, FastSwipesAboveTheThresholdMoveOnePage) {
    struct Case {
        const char* name;
        bool hard;
        float dx;
        int frames;
        int expected;
    } cases[] = {
        // The first step only starts the drag, so the content moves dx less one step.
        {"fast swipe forward", false, -140, 4, 2},        {"fast swipe back", false, 160, 4, 0},
        {"hard swipe forward", true, -160, 4, 2},         {"hard swipe back", true, 160, 4, 0},
        {"short hard swipe snaps back", true, -60, 3, 1},
    };
    for (const auto& c : cases) {
        auto* snap =
            Make<ClampedHorizontalScrollSnap>(3, [&](ClampedHorizontalScrollSnap& s, RectTransform&) {
                // Exactly one of the two swipe modes is on in each case, so the outcome belongs to
                // that mode.
                s.UseFastSwipe = !c.hard;
                s.UseHardSwipe = c.hard;
                s.StartingScreen = 1;
            });
        Frames(1);
        Drag(c.dx, c.frames);
        EXPECT_EQ(scroll->velocity(), Vec2{}) << c.name;  // the swipe decides, not the inertia
        Settle(snap);
        EXPECT_EQ(snap->CurrentPage(), c.expected) << c.name;
        EXPECT_NEAR(X(), -c.expected * kWidth, 0.01f) << c.name;
        Node::Destroy(snap->node());
        Frames(1);
    }
}

TEST_F(ScrollSnapTest, ASlowDragSnapsToTheNearestPage) {
    // The drag starts on page 1 and the nearest page wins: -700 ends about 2.7 pages along and
    // goes to 3, while 250 back ends at about 0.4 and goes to 0.
    struct Case {
        float dx;
        int expected;
    } cases[] = {{-150, 1}, {-250, 2}, {150, 1}, {250, 0}, {-700, 3}, {-600, 2}};  // 2.5 goes to 2
    for (const auto& c : cases) {
        auto* snap = Make<HorizontalScrollSnap>(4, [](auto& s, auto&) { s.StartingScreen = 1; });
        Frames(1);
        // Slow steps, then held still so the release is below the velocity threshold.
        Drag(c.dx, 120, 20);
        // Guards the set-up: with a faster release the case would no longer be about slow drags.
        EXPECT_LT(std::fabs(scroll->velocity().x), float(snap->SwipeVelocityThreshold));
        Settle(snap);
        EXPECT_EQ(snap->CurrentPage(), c.expected) << c.dx;
        EXPECT_NEAR(X(), -c.expected * kWidth, 0.01f) << c.dx;
        Node::Destroy(snap->node());
        Frames(1);
    }
}

TEST_F(ScrollSnapTest, AReleaseOnAnExactHalfSnapsToTheEvenPage) {
    struct Case {
        float x;
        int expected;
    } cases[] = {{-200, 0}, {-600, 2}, {-1000, 2}, {-601, 2}, {-599, 1}};
    for (const auto& c : cases) {
        auto* snap = Make<ClampedHorizontalScrollSnap>(4);
        Frames(1);
        PointerEventData e;
        // The drag handlers are called directly and the content is placed between them, because a
        // finger drag loses its first step and would miss the exact half.
        snap->OnBeginDrag(e);
        content->SetAnchoredX(c.x);
        snap->OnEndDrag(e);
        Settle(snap);
        EXPECT_EQ(snap->CurrentPage(), c.expected) << c.x;
        EXPECT_NEAR(X(), -c.expected * kWidth, 0.01f) << c.x;
        Node::Destroy(snap->node());
        Frames(1);
    }
}

TEST_F(ScrollSnapTest, DragAndReleaseRaiseStartOncePagesAsTheyChangeAndEndOnce) {
    int touched = 0, released = 0;
    auto* snap = Make<HorizontalScrollSnap>(4, [&](HorizontalScrollSnap& s, RectTransform&) {
        s.OnTuchScroll = [&] { ++touched; };
        s.OnReleaseScroll = [&] { ++released; };
    });
    Frames(1);
    Recorder rec;
    rec.Watch(*snap);
    Input::FingerDown(0, kCentre);
    Frames(1);
    // The press alone raises OnTuchScroll, before the finger has moved; the release callback waits
    // for the finger to lift.
    EXPECT_EQ(touched, 1);
    EXPECT_EQ(released, 0);
    for (int i = 1; i <= 60; ++i) {
        // Sixty steps of 10 move the content by 590 after the lost first step. That is almost 1.5
        // pages, so it passes the half before page 1 but not the one before page 2.
        Input::FingerMove(0, {kCentre.x - 10.0f * i, kCentre.y});
        Frames(1);
    }
    Frames(20);
    Input::FingerUp(0, {kCentre.x - 600, kCentre.y});
    Frames(1);
    Settle(snap);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(rec.Count("start"), 1u);
    EXPECT_EQ(rec.Count("end 1"), 1u);
    ASSERT_FALSE(rec.events.empty());
    EXPECT_EQ(rec.events.front(), "start");
    EXPECT_EQ(rec.events.back(), "end 1");
    EXPECT_EQ(rec.Count("page 1"), 1u);  // crossed the half of page 0 once
    EXPECT_EQ(snap->CurrentPage(), 1);

    // A change made by code: start, the page, end.
    rec.events.clear();
    snap->GoToScreen(3);
    Settle(snap);
    // The whole list is compared, so going from page 1 to 3 must not announce page 2 on the way.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"start", "page 3", "end 3"}));
}

TEST_F(ScrollSnapTest, AutoPagingKeepsItsRhythmAndSkipsATurnWhileHeld) {
    auto* snap = Make<HorizontalScrollSnap>(3);
    Frames(1);
    std::vector<std::pair<int, int>> changes;  // frame, page
    int frame = 0;
    snap->OnSelectionPageChangedEvent.Add([&](int p) { changes.push_back({frame, p}); });
    snap->SetTimeBetweenPagesSwiping(1);
    snap->StartAutoScrollingPages();
    auto run = [&](int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the frame runs, so a change raised during that frame is recorded
            // under its number.
            ++frame;
            Frames(1);
        }
    };
    // 58 frames stay just below the one-second turn, and four more take the run past it.
    run(58);
    EXPECT_TRUE(changes.empty());
    run(4);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].second, 1);
    // Held through the second turn: skipped, and the third comes on the beat.
    PointerEventData e;
    // Held from frame 62 to 122, which covers the turn due at about 120. The next one, at about
    // 180, falls into the 70 frames after the release.
    snap->OnBeginDrag(e);
    run(60);
    EXPECT_EQ(changes.size(), 1u);
    snap->OnEndDrag(e);
    run(70);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].second, 2);
    // A wait resumes on the frame after it ends, so each turn may come a frame late.
    EXPECT_NEAR(changes[1].first - changes[0].first, 120, 3);
    run(60);
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[2].second, 0);  // wraps round
    EXPECT_NEAR(changes[2].first - changes[1].first, 60, 2);
    // Disabled, it stops for good.
    snap->node()->SetActive(false);
    // Three turns' worth of frames while inactive, and the same again once active: enabling the
    // node does not restart the paging.
    run(180);
    snap->node()->SetActive(true);
    run(180);
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(ScrollSnapTest, AddingAndRemovingPagesRelaysThemAndKeepsTheCurrentPageInRange) {
    auto* snap = Make<HorizontalScrollSnap>(2);
    Frames(1);
    // AddChild lays the pages out within the call; no frame runs before the new page's position is
    // read.
    snap->AddChild(AddPageNode(root->node(), 2));
    EXPECT_EQ(snap->Screens(), 3);
    EXPECT_FLOAT_EQ(RectTransform::Of(content->node()->child(2))->anchoredPosition().x, 2 * kWidth);
    snap->GoToScreen(2);
    Settle(snap);
    // Valid indices end at 2 with three pages. An index outside the range returns null and removes
    // nothing.
    EXPECT_EQ(snap->RemoveChild(3), nullptr);
    EXPECT_EQ(snap->RemoveChild(-1), nullptr);
    EXPECT_EQ(snap->Screens(), 3);
    // The current page is the one removed, so the scroller steps back to page 1 and moves the
    // content there at once. The node comes back detached from its parent.
    Node* removed = snap->RemoveChild(2);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->name(), "Page 2");
    EXPECT_EQ(removed->parent(), nullptr);
    EXPECT_EQ(snap->Screens(), 2);
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(X(), -kWidth);
    std::vector<Node*> all = snap->RemoveAllChildren();
    ASSERT_EQ(all.size(), 2u);
    // Pages are taken from the end, so the list comes back in reverse order.
    EXPECT_EQ(all[0]->name(), "Page 1");
    EXPECT_EQ(all[1]->name(), "Page 0");
    EXPECT_EQ(snap->Screens(), 0);
    EXPECT_EQ(snap->CurrentPage(), 0);
    // An empty scroller must also survive its regular frame updates without an invalid position.
    Frames(2);
    EXPECT_TRUE(std::isfinite(X()));
}

TEST_F(ScrollSnapTest, APromoPageRemovedBehindTheScrollerIsForgotten) {
    auto* snap = Make<HorizontalScrollSnap>(3, [](auto& s, auto&) { s.StartingScreen = 2; });
    Frames(1);
    // Detached without telling the scroller, which still counts three pages until
    // UpdateAfterPromoPageRemoved makes it count again. The current page 2 no longer exists by
    // then and becomes 1.
    content->node()->child(2)->SetParent(nullptr);
    snap->UpdateAfterPromoPageRemoved();
    EXPECT_EQ(snap->Screens(), 2);
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(X(), -kWidth);
}

TEST_F(ScrollSnapTest, AMaskAreaKeepsOnlyPagesNearTheCurrentOneActive) {
    RectTransform* mask = nullptr;
    auto* snap = Make<ClampedHorizontalScrollSnap>(6, [&](ClampedHorizontalScrollSnap& s, RectTransform& v) {
        mask = RectTransform::Create("Mask", v.node());
        mask->SetSizeDelta({3 * kWidth, kHeight});  // three pages wide: one either side
        s.MaskArea = mask;
        s.StartingScreen = 2;
    });
    Frames(1);
    auto active = [&] {
        std::string s;
        // Reads each page's own active switch, one digit a page in child order.
        for (Node* p : content->node()->Children()) s += p->activeSelf() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(active(), "011100");
    snap->NextScreen();
    // The window follows within the call, without a frame: page 3 is current, so 4 comes on and 1
    // goes off.
    EXPECT_EQ(active(), "001110");
    snap->GoToScreen(0);
    // For page 0, pages 0 and 1 are switched on and page 2, just outside the window, is switched
    // off. Pages 3 and 4 keep the state they had on page 3.
    EXPECT_EQ(active(), "110110");  // pages farther out are left as they were
}

TEST_F(ScrollSnapTest, ButtonsAndPaginationFollowThePage) {
    std::vector<Toggle*> dots;
    Button *prev = nullptr, *next = nullptr;
    auto* snap = Make<ClampedHorizontalScrollSnap>(3, [&](ClampedHorizontalScrollSnap& s, RectTransform&) {
        auto* pagination = RectTransform::Create("Pagination", root->node());
        // The toggles stand for the pages by their order under the pagination node.
        for (int i = 0; i < 3; ++i)
            dots.push_back(RectTransform::Create("Dot", pagination->node())->node()->AddComponent<Toggle>());
        s.Pagination = pagination->node();
        prev = RectTransform::Create("Prev", root->node())->node()->AddComponent<Button>();
        next = RectTransform::Create("Next", root->node())->node()->AddComponent<Button>();
        s.PrevButton = prev;
        s.NextButton = next;
    });
    Frames(1);
    EXPECT_TRUE(dots[0]->isOn());
    EXPECT_FALSE(prev->interactable());
    EXPECT_TRUE(next->interactable());
    // Two clicks without a frame in between must add up to two pages, so the second counts from
    // the target page and not from where the content still is.
    next->onClick.Invoke();
    next->onClick.Invoke();
    Settle(snap);
    EXPECT_EQ(snap->CurrentPage(), 2);
    EXPECT_FALSE(dots[0]->isOn());
    EXPECT_TRUE(dots[2]->isOn());
    EXPECT_TRUE(prev->interactable());
    // On the last page of a clamped scroller Next is switched off, just as Prev was on page 0.
    EXPECT_FALSE(next->interactable());
    prev->onClick.Invoke();
    Settle(snap);
    EXPECT_EQ(snap->CurrentPage(), 1);
}

TEST_F(ScrollSnapTest, ManagedChildObjectsAreInstantiatedUnlessTheContentHasPages) {
    auto* tmpl = RectTransform::Create("Template", root->node());
    tmpl->node()->AddComponent<engine::ui::Image>();
    tmpl->node()->SetActive(false);
    auto* snap = Make<ClampedHorizontalScrollSnap>(0, [&](ClampedHorizontalScrollSnap& s, RectTransform&) {
        // The same template listed twice gives two pages, so each entry is copied rather than
        // moved into the content.
        s.ChildObjects = {Ref<Node>(tmpl->node()), Ref<Node>(tmpl->node())};
    });
    Frames(1);
    EXPECT_EQ(snap->Screens(), 2);
    EXPECT_EQ(content->node()->child(1)->name(), "Template");

    // This content already holds one page. The scroller reports the conflict and adds no copy, so
    // the child count stays at 1.
    Make<ClampedHorizontalScrollSnap>(1, [&](ClampedHorizontalScrollSnap& s, RectTransform&) {
        s.ChildObjects = {Ref<Node>(tmpl->node())};
    });
    Frames(1);
    EXPECT_TRUE(game.Logged(
        "ScrollRect Content has children, this is not supported when using managed Child Objects"));
    EXPECT_EQ(content->node()->childCount(), 1u);
}

TEST_F(ScrollSnapTest, ADirectionlessScrollViewIsReported) {
    // Turning horizontal off leaves no direction, and in the second view turning vertical on makes
    // two. Both must be reported during Make, as no frame runs before the log is read.
    Make<ClampedHorizontalScrollSnap>(
        2, [](auto&, RectTransform& v) { v.node()->GetComponent<ScrollRect>()->horizontal = false; });
    Make<ClampedHorizontalScrollSnap>(
        2, [](auto&, RectTransform& v) { v.node()->GetComponent<ScrollRect>()->vertical = true; });
    EXPECT_TRUE(
        game.Logged("ScrollRect has to have a direction, please select either Horizontal OR Vertical"));
    EXPECT_TRUE(game.Logged("ScrollRect has to be unidirectional, only use either Horizontal or Vertical"));
}

TEST_F(ScrollSnapTest, AScrollbarDrivesTheScroller) {
    auto* snap = Make<ClampedHorizontalScrollSnap>(3);
    Frames(1);
    game::common::ScrollSnapScrollbarHelper helper;
    helper.ss = &snap->AsScrollSnap();
    PointerEventData e;
    helper.OnPointerDown(e);
    // At 1.3 pages the nearest is page 1, which OnDrag has to report while the content is still
    // between pages. OnPointerUp then starts the move to the page itself.
    content->SetAnchoredX(-1.3f * kWidth);  // the scrollbar moved the content
    helper.OnDrag(e);
    EXPECT_EQ(snap->CurrentPage(), 1);
    helper.OnPointerUp(e);
    Settle(snap);
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_NEAR(X(), -kWidth, 0.01f);
}

TEST_F(ScrollSnapTest, ACrossDragInANestedListPagesTheParent) {
    ScrollRect* list = nullptr;
    auto* snap = Make<ClampedHorizontalScrollSnap>(3, [&](ClampedHorizontalScrollSnap&, RectTransform&) {
        Node* page = content->node()->child(0);
        list = page->AddComponent<game::common::NestedChildScrollRect>();
        // The inner list scrolls vertically only, so a sideways drag that starts on it is not its
        // own and has to reach the pager.
        list->horizontal = false;
        auto* lines = RectTransform::Create("Lines", page);
        lines->SetSizeDelta({kWidth, 1000});
        list->content = lines;
    });
    Frames(1);
    // Steps of 5 move the pager by 295 after the lost first one, about 0.7 of a page, so it
    // settles on page 1. The list's own content must not move.
    Drag(-300, 60, 20);
    Settle(snap);
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_FLOAT_EQ(list->content->anchoredPosition().y, 0);
}
