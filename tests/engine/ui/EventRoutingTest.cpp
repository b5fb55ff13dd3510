/*
 * Sends simulated finger input through a small widget tree and checks which node is hit, which
 * handlers hear of it and whether a click results. Rects and hit tests count y from the bottom,
 * whereas finger positions count from the top of the 400-pixel screen, hence the "400 - y" in many
 * calls. Recorder components append to a global list, so tests can compare the full order of
 * events. One fixture covers hits, groups and masks, the other a scroll view where drags compete
 * with clicks.
 */
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace uitest;

namespace {

// Shared by the recorders of both fixtures, and therefore cleared at the end of each SetUp.
std::vector<std::string> g_events;

// Logs the three press events under its tag, which tells several recorders apart, even on one
// node.
struct Recorder : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    std::string tag;
    explicit Recorder(std::string t) : tag(std::move(t)) {}
    void OnPointerDown(PointerEventData&) override { g_events.push_back(tag + ".down"); }
    void OnPointerUp(PointerEventData&) override { g_events.push_back(tag + ".up"); }
    void OnPointerClick(PointerEventData&) override { g_events.push_back(tag + ".click"); }
};

struct DragRecorder : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    void OnBeginDrag(PointerEventData&) override { g_events.push_back("drag.begin"); }
    // Counted instead of logged, so that the expected event lists don't depend on how many moves a
    // drag is split into.
    void OnDrag(PointerEventData&) override { ++drags; }
    void OnEndDrag(PointerEventData&) override { g_events.push_back("drag.end"); }
    int drags = 0;
};

// Back fills the screen; a panel (with a canvas group) holds a button with a label; a decoration
// that takes no touches lies over the top-left corner; a masked viewport holds a child that sticks
// out of it.
class RoutingTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        back = Box("Back", root->node(), {0, 0, 400, 400});
        panel = Box("Panel", root->node(), {100, 100, 200, 200});
        group = panel->node()->AddComponent<CanvasGroup>();
        // Positions are relative to the parent, so on screen the button spans 150 to 250 on both
        // axes and its label 160 to 240 by 160 to 190. The test points are chosen from these
        // numbers.
        button = Box("Button", panel->node(), {50, 50, 100, 100});
        clicked = 0;
        button->node()->AddComponent<Button>()->onClick.Add([this] { ++clicked; });
        label = Box("Label", button->node(), {10, 10, 80, 30}, false);
        label->node()->AddComponent<Text>()->SetText("OK");
        auto* deco = Box("Deco", root->node(), {0, 300, 100, 100});
        deco->node()->GetComponent<engine::ui::Image>()->SetRaycastTarget(false);
        mask = Box("Mask", root->node(), {320, 0, 60, 60});
        mask->node()->AddComponent<RectMask>();
        // Reaches up to 200, while the mask around it ends at 60.
        Box("Sticking", mask->node(), {0, 0, 60, 200});
        canvas->Refresh();
        g_events.clear();
    }
    std::string HitAt(Vec2 ui) {
        Node* n = EventSystem::Raycast(ui);
        // A dash stands for no hit, so a failed comparison prints something readable and no null
        // node is used.
        return n ? n->name() : "-";
    }
    RectTransform *back, *panel, *button, *label, *mask;
    CanvasGroup* group;
    int clicked = 0;
};

}  // namespace

TEST_F(RoutingTest, HitTestTable) {
    struct Case {
        const char* what;
        Vec2 ui;
        bool panelBlocks;
        float panelAlpha;
        const char* expected;
    };
    const Case cases[] = {
        {"empty corner hits the back", {5, 5}, true, 1, "Back"},
        {"panel body", {110, 110}, true, 1, "Panel"},
        {"button outside its label", {155, 155}, true, 1, "Button"},
        {"label over the button is topmost", {165, 165}, true, 1, "Label"},
        {"decoration without raycast lets the back through", {10, 390}, true, 1, "Back"},
        {"a non-blocking group hides its whole subtree", {165, 165}, false, 1, "Back"},
        {"a transparent group still takes touches", {165, 165}, true, 0, "Label"},
        {"inside the mask", {330, 30}, true, 1, "Sticking"},
        {"outside the mask the child is clipped", {330, 150}, true, 1, "Back"},
        {"right and top edges are exclusive", {300, 300}, true, 1, "Back"},
    };
    for (const auto& c : cases) {
        // Both settings are written for each row, so no row depends on the one before. The raycast
        // has to read them directly, as nothing refreshes the canvas in between.
        group->blocksRaycasts = c.panelBlocks;
        group->alpha = c.panelAlpha;
        EXPECT_EQ(HitAt(c.ui), c.expected) << c.what;
    }
}

TEST_F(RoutingTest, ClickOnLabelBubblesToTheButton) {
    // The label is what gets hit, but it has no click handler, so the click goes up to its parent,
    // the button.
    Tap({165, 400 - 165});
    EXPECT_EQ(clicked, 1);
    // Tapping the panel next to the button is not a click on it.
    Tap({110, 400 - 110});
    EXPECT_EQ(clicked, 1);
}

// Handlers on the same node all hear an event, in the order they were added, and one phase is
// finished on all of them before the next starts. The search upwards stops at the first node that
// has a handler.
TEST_F(RoutingTest, EveryHandlerOnTheTargetGetsTheEvent) {
    button->node()->AddComponent<Recorder>("a");
    button->node()->AddComponent<Recorder>("b");
    panel->node()->AddComponent<Recorder>("parent");
    Tap({155, 400 - 155});
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.down", "b.down", "a.up", "b.up", "a.click", "b.click"}));
    EXPECT_EQ(clicked, 1);
    // The nearest handler wins: the panel only hears what lands on it directly.
    g_events.clear();
    Tap({110, 400 - 110});
    EXPECT_EQ(g_events, (std::vector<std::string>{"parent.down", "parent.up", "parent.click"}));
}

TEST_F(RoutingTest, ReleaseAwayFromThePressedObjectIsNoClick) {
    Input::FingerDown(0, {155, 400 - 155});
    Frame();
    // Far from the button, so press and release are on different objects.
    Input::FingerUp(0, {20, 20});
    Frame();
    EXPECT_EQ(clicked, 0);
}

TEST_F(RoutingTest, BlockingGroupsStopTouchesAndWorldInput) {
    // Added last among the root's children, so it lies on top. Its image is fully transparent and
    // still takes touches, as drawing and hit testing are separate.
    auto* overlay = Box("Overlay", root->node(), {0, 0, 400, 400});
    overlay->node()->GetComponent<engine::ui::Image>()->SetColor(Color::Clear());
    auto* og = overlay->node()->AddComponent<CanvasGroup>();
    Tap({155, 400 - 155});
    EXPECT_EQ(clicked, 0);
    // In UI coordinates this is (380, 380), where just the overlay and the back lie. The question
    // about the pointer is asked while the finger is down.
    Input::FingerDown(0, {380, 20});
    Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
    Input::FingerUp(0, {380, 20});
    Frame();

    // The overlay now lets touches through, and the same tap reaches the button.
    og->blocksRaycasts = false;
    Tap({155, 400 - 155});
    EXPECT_EQ(clicked, 1);
    // With nothing that takes touches under it, the pointer belongs to the world.
    back->node()->SetActive(false);
    Input::FingerDown(0, {380, 20});
    Frame();
    EXPECT_FALSE(EventSystem::IsPointerOverUI(0));
    Input::FingerUp(0, {380, 20});
    Frame();
}

TEST_F(RoutingTest, NonInteractableGroupDisablesButtons) {
    group->interactable = false;
    Tap({155, 400 - 155});
    EXPECT_EQ(clicked, 0);
    group->interactable = true;
    Tap({155, 400 - 155});
    EXPECT_EQ(clicked, 1);
}

TEST_F(RoutingTest, PressedTintWhileDown) {
    auto* img = button->node()->GetComponent<engine::ui::Image>();
    Input::FingerDown(0, {155, 400 - 155});
    Frame();
    // The pressed look is a tint, which must appear within a frame of the press and be gone within
    // a frame of the release.
    EXPECT_LT(img->tint().r, 1.0f);
    Input::FingerUp(0, {155, 400 - 155});
    Frame();
    EXPECT_EQ(img->tint(), Color::White());
}

// The view has the drag handlers and the item inside it the click handlers, so one touch concerns
// two nodes. The tests decide between them by how far the finger moves.
class DragClickTest : public UiFixture {
protected:
    // A vertical scroll view whose content holds a button.
    void SetUp() override {
        UiFixture::SetUp();
        auto* view = Box("View", root->node(), {0, 0, 400, 400});
        scroll = view->node()->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        recorder = view->node()->AddComponent<DragRecorder>();
        // The content is 1000 tall and starts at -600, so its top edge lines up with the view's at
        // 400. The item's 800 to 900 becomes 200 to 300 in the view, which is 100 to 200 from the
        // top of the screen: a press at y = 150 hits its middle.
        auto* content = Box("Content", view->node(), {0, -600, 400, 1000}, false);
        scroll->content = content;
        auto* b = Box("Item", content->node(), {100, 800, 200, 100});
        b->node()->AddComponent<Button>()->onClick.Add([this] { ++clicks; });
        b->node()->AddComponent<Recorder>("item");
        canvas->Refresh();
        g_events.clear();
    }
    ScrollRect* scroll;
    DragRecorder* recorder;
    int clicks = 0;
};

TEST_F(DragClickTest, DragCancelsTheClickAndMovesTheContent) {
    float before = scroll->content->anchoredPosition().y;
    Drag({200, 150}, {200, 110});  // up by 40 pixels: beyond the threshold
    EXPECT_EQ(clicks, 0);
    // The item still gets its release, since it got the press, but no click follows once the drag
    // has begun. The view's drag ends after that release.
    EXPECT_EQ(g_events, (std::vector<std::string>{"item.down", "drag.begin", "item.up", "drag.end"}));
    EXPECT_GT(recorder->drags, 0);
    EXPECT_GT(scroll->content->anchoredPosition().y, before);
}

TEST_F(DragClickTest, MovementBelowTheThresholdStillClicks) {
    // The finger moves by (3, -4), a distance of 5 pixels, which counts as a tap: no drag event
    // may appear.
    Drag({200, 150}, {203, 146});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"item.down", "item.up", "item.click"}));
}

// The release and the second press arrive between two frames. Neither may overwrite the other, or
// one of the two clicks would be lost.
TEST_F(RoutingTest, LiftAndPressInOneFrameAreTwoTouches) {
    button->node()->AddComponent<Recorder>("b");
    const Vec2 p{155, 400 - 155};
    Input::FingerDown(0, p);
    Frame();
    // A slow frame: the finger lifts and presses again before the next one.
    Input::FingerUp(0, p);
    Input::FingerDown(0, p);
    Frame();
    Input::FingerUp(0, p);
    // The extra frames leave room for input that is spread over several frames to arrive, after
    // which no touch may remain.
    Frame(3);
    EXPECT_EQ(g_events, (std::vector<std::string>{"b.down", "b.up", "b.click", "b.down", "b.up", "b.click"}));
    EXPECT_EQ(clicked, 2);
    EXPECT_EQ(Input::TouchCount(), 0);
}
