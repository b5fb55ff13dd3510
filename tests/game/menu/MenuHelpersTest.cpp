// The menu's small components on the headless game: the tab bands of the pager position, the
// layout helpers by device class, the safe-area signal and the notch shift.
#include <gtest/gtest.h>

#include <vector>

#include "HeadlessGame.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "game/core/GameManager.h"
#include "game/menu/CategoriesGridAdapter.h"
#include "game/menu/MenuCanvasScaler.h"
#include "game/menu/ProfileTab.h"
#include "game/menu/SafeAreaDetection.h"
#include "game/menu/SideMover.h"
#include "game/menu/SimpleNotchMover.h"
#include "game/menu/TabsManager.h"

namespace {

using namespace engine;
using game::menu::TabsManager;

class MenuHelpersTest : public ::testing::Test {
protected:
    void TearDown() override {
        Screen::SetSize(720, 1280);
        Screen::ClearSafeArea();
    }
    testsupport::HeadlessGame game;
};

// A tab bar over a pager of the given number of pages (no list: the bands read the position only).
struct Bar {
    explicit Bar(int pages) {
        Node* n = Node::Create("Pager");
        pager = n->AddComponent<game::menu::CategoriesGridAdapter>();
        pager->Data.resize(size_t(pages));
        tabs = Node::Create("Tabs")->AddComponent<TabsManager>();
        tabs->categoriesGridAdapter = pager;
        game::menu::ProfileTab** slots[] = {&all, &my, &community, &offline};
        for (auto** slot : slots) *slot = Node::Create("Tab")->AddComponent<game::menu::ProfileTab>();
        tabs->allTab = all;
        tabs->myGalleryTab = my;
        tabs->communityTab = community;
        tabs->offlineTab = offline;
        all->SetStateImmediate(true);
        auto* track = ui::RectTransform::Create("Track", static_cast<Node*>(nullptr));
        bar = track->node()->AddComponent<ui::Scrollbar>();
        tabs->tabsScrollbar = bar;
    }
    // 0 All, 1 My gallery, 2 Community, 3 Offline, -1 none.
    int Marked() const {
        const game::menu::ProfileTab* order[] = {all, my, community, offline};
        for (int i = 0; i < 4; ++i)
            if (order[i]->isActive()) return i;
        return -1;
    }
    game::menu::CategoriesGridAdapter* pager = nullptr;
    TabsManager* tabs = nullptr;
    game::menu::ProfileTab *all = nullptr, *my = nullptr, *community = nullptr, *offline = nullptr;
    ui::Scrollbar* bar = nullptr;
};

}  // namespace

TEST_F(MenuHelpersTest, TabBandsOfThePagerPosition) {
    struct Case {
        int pages;
        float position;
        int marked;  // after the previous row
    };
    const Case cases[] = {
        // Four pages: the bands as laid out, the edges keep the marks.
        {4, 0.1f, 0},
        {4, 0.3f, 1},
        {4, 0.25f, 1},
        {4, 0.5f, 1},
        {4, 0.6f, 2},
        {4, 0.75f, 2},
        {4, 0.8f, 3},
        {4, 0.0f, 0},
        {4, 1.0f / 3, 1},
        {4, 2.0f / 3, 2},
        {4, 1.0f, 3},
        // Nine pages: each of the first four pages in its own tab's band; past the offline page, none.
        {9, 0.0f, 0},
        {9, 1.0f / 8, 1},
        {9, 2.0f / 8, 2},
        {9, 3.0f / 8, 3},
        {9, 4.0f / 8, -1},
        {9, 1.0f, -1},
        {9, 2.0f / 8, 2},
        {9, 3.4f / 8, 3},
        {9, 3.6f / 8, -1},
    };
    std::unique_ptr<Bar> bar;
    int pages = 0;
    for (const auto& c : cases) {
        if (c.pages != pages) {
            bar = std::make_unique<Bar>(c.pages);
            pages = c.pages;
            game.RunFrames(1);
        }
        bar->tabs->OnScroll(c.position);
        EXPECT_EQ(bar->Marked(), c.marked) << c.pages << " pages at " << c.position;
        EXPECT_FLOAT_EQ(bar->bar->value(), c.position);
    }
}

TEST_F(MenuHelpersTest, DuringATabScrollOnlyTheScrollbarFollows) {
    Bar bar(4);
    game.RunFrames(1);
    bar.tabs->isTabClicked = true;  // a tab-driven scroll without a finger on the pager
    bar.tabs->OnScroll(0.9f);
    EXPECT_EQ(bar.Marked(), 0);
    EXPECT_FLOAT_EQ(bar.bar->value(), 0.9f);
    // With no scroll running any more, the next frame hands the bar back to the pager.
    game.RunFrames(1);
    EXPECT_FALSE(bar.tabs->isTabClicked);
    bar.tabs->OnScroll(0.9f);
    EXPECT_EQ(bar.Marked(), 3);
}

TEST_F(MenuHelpersTest, TabletsTakeTheMatchAndTheSideShiftsPhonesKeepTheirLayout) {
    // The scaler waits for the app manager.
    Node* gmNode = Node::Create("GameManager");
    auto* gm = gmNode->AddComponent<game::core::GameManager>();
    (void)gm;
    struct Case {
        int w, h;
        float match;
        float left, right;
        const char* what;
    };
    const Case cases[] = {
        {580, 1000, 0, 0, 0, "phone, ratio 0.58"},
        {600, 1000, 1, -40, 40, "slim tablet, ratio 0.6"},
        {650, 1000, 1, -40, 40, "wide tablet, ratio 0.65"},
    };
    for (const auto& c : cases) {
        Screen::SetSize(c.w, c.h);
        auto* canvasRt = ui::RectTransform::Create("Canvas", static_cast<Node*>(nullptr));
        canvasRt->node()->AddComponent<ui::Canvas>();
        auto* scaler = canvasRt->node()->AddComponent<ui::CanvasScaler>();
        scaler->matchWidthOrHeight = 0.5f;
        canvasRt->node()->AddComponent<game::menu::MenuCanvasScaler>();
        auto mover = [&](bool left) {
            auto* rt = ui::RectTransform::Create("Moved", canvasRt->node());
            auto* m = rt->node()->AddComponent<game::menu::SideMover>();
            m->xOffset = 40;
            m->needMoveLeftOnTabletWide = left;
            m->needMoveRightOnTabletWide = !left;
            return rt;
        };
        auto* l = mover(true);
        auto* r = mover(false);
        game.RunFrames(1);
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.match) << c.what;
        EXPECT_FLOAT_EQ(l->anchoredPosition().x, c.left) << c.what;
        EXPECT_FLOAT_EQ(r->anchoredPosition().x, c.right) << c.what;
        Node::Destroy(canvasRt->node());
        game.RunFrames(1);
    }
}

TEST_F(MenuHelpersTest, TheSafeAreaSignalFiresOnceAndTheNotchMoverMovesOnce) {
    int signals = 0;
    auto id = game::menu::SafeAreaDetection::OnSafeAreaChanged.Add([&] { ++signals; });
    Screen::SetSize(720, 1280);
    Node::Create("Detection")->AddComponent<game::menu::SafeAreaDetection>();
    // No notch at first: the mover counts itself as moved and ignores the later change.
    auto* flat = ui::RectTransform::Create("Flat", static_cast<Node*>(nullptr));
    auto* flatMover = flat->node()->AddComponent<game::menu::SimpleNotchMover>();
    game.RunFrames(2);
    EXPECT_EQ(signals, 0);
    EXPECT_TRUE(flatMover->alreadyMoved());
    Screen::SetSafeArea(Rect(0, 0, 720, 1200));  // an 80-pixel notch appears
    game.RunFrames(2);
    EXPECT_EQ(signals, 1);
    EXPECT_FLOAT_EQ(flat->anchoredPosition().y, 0);
    Screen::SetSafeArea(Rect(0, 0, 720, 1100));
    game.RunFrames(2);
    EXPECT_EQ(signals, 1) << "once per scene";
    // A mover that starts on a notched screen moves down by the inset in canvas units, once.
    auto* notched = ui::RectTransform::Create("Notched", static_cast<Node*>(nullptr));
    notched->node()->AddComponent<game::menu::SimpleNotchMover>();
    game.RunFrames(1);
    EXPECT_FLOAT_EQ(notched->anchoredPosition().y, -180);
    notched->node()->GetComponent<game::menu::SimpleNotchMover>()->MoveIfNeeded();
    EXPECT_FLOAT_EQ(notched->anchoredPosition().y, -180);
    game::menu::SafeAreaDetection::OnSafeAreaChanged.Remove(id);
}
