/*
 * Checks how DialogManager opens and closes a dialog over time: the backdrop fade, the delayed
 * hide, the click sound and the pausing of colouring. The hooks in DialogHooks append words to
 * events, so a test counts calls instead of needing sound or a colouring scene.
 * GameSessionData::activeDialog is shared by all dialogs and records the one opened last. Opening
 * acts at once, while an ordinary hide finishes 50 ms later, so tests step frames before looking
 * at its results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/dialogs/DialogManager.h"

using game::core::GameSessionData;
using game::dialogs::DialogHooks;
using game::dialogs::DialogManager;

namespace {

class DialogTest : public FrameFixture {
protected:
    DialogTest() {
        DialogHooks::playClick = [this] { events.push_back("click"); };
        DialogHooks::stopColoring = [this] { events.push_back("stop"); };
        DialogHooks::continueColoring = [this] { events.push_back("continue"); };
    }

    // A hidden dialog; with a backdrop of the given authored colour.
    DialogManager* MakeDialog(const char* name, bool withBackdrop = true) {
        engine::ConstructionScope scope;
        auto* n = engine::Node::Create(name);
        auto* d = n->AddComponent<DialogManager>();
        if (withBackdrop) {
            auto* img = engine::Node::Create("Back", n)->AddComponent<engine::ui::Image>();
            img->SetColor(kAuthored);
            d->backImage = img;
        }
        n->SetActive(false);
        return d;
    }
    engine::ui::Image* Back(DialogManager* d) { return d->backImage.get(); }
    int Count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }

    // The alpha of 0.8 lies outside the 0 to 0.5 range of the fade, so a restored backdrop cannot
    // be mistaken for a fade stopped at some point.
    static constexpr engine::Color kAuthored{0.1f, 0.2f, 0.3f, 0.8f};
    std::vector<std::string> events;
};

}  // namespace

TEST_F(DialogTest, ShowActivatesRecordsAndFadesTheBackdropToHalfInAQuarterSecond) {
    auto* d = MakeDialog("A");
    d->ShowDialog();
    EXPECT_EQ(d->_initColor, kAuthored);
    EXPECT_TRUE(d->isActive);
    EXPECT_TRUE(d->node()->activeSelf());
    EXPECT_EQ(GameSessionData::activeDialog.get(), d->node());
    EXPECT_EQ(Count("stop"), 1);
    EXPECT_FLOAT_EQ(Back(d)->color().a, 0);
    // A quarter second is exactly 16 frames of 1/64 s, so the fade has to be complete, and its
    // tween gone, on the last of them.
    Seconds(0.25);
    EXPECT_FLOAT_EQ(Back(d)->color().a, 0.5f);
    EXPECT_FALSE(engine::Tweens::IsTweening(Back(d)));
    EXPECT_EQ(Count("click"), 0);
}

// Step tables: each row acts on dialog A or B, then checks the record and the counts.
TEST_F(DialogTest, ShowCloseHideStateTable) {
    auto* a = MakeDialog("A");
    auto* b = MakeDialog("B");
    // The counts are running totals since the start of the test, not changes per row. A wait of 0
    // checks the state right after the call; 0.1 s rounds up to 7 frames, about 0.109 s, enough
    // for a hide to finish.
    struct Row {
        const char* what;
        std::function<void()> act;
        double wait;
        engine::Node* record;
        bool aOpen, bOpen;
        int clicks, stops, continues;
    };
    // Rows build on each other, so their order matters. Stops rise only when a closed dialog
    // opens: 1 for A, 2 for B, unchanged by repeated shows. Hiding A raises continues to 1
    // although B is still open, and closing the already closed A adds nothing. The record is
    // cleared only by the dialog that holds it, so it stays with B until B closes.
    std::vector<Row> rows = {
        {"show A", [&] { a->ShowDialog(); }, 0.1, a->node(), true, false, 0, 1, 0},
        {"show A again: no fade, no click, record kept", [&] { a->ShowDialog(); }, 0, a->node(), true, false,
         0, 1, 0},
        {"show B", [&] { b->ShowDialog(); }, 0.1, b->node(), true, true, 0, 2, 0},
        {"show A again while B holds the record", [&] { a->ShowDialog(); }, 0, b->node(), true, true, 0, 2,
         0},
        {"hide A leaves B's record", [&] { a->HideDialog(); }, 0.1, b->node(), false, true, 0, 2, 1},
        {"close A (closed): no sound", [&] { a->CloseDialog(); }, 0.1, b->node(), false, true, 0, 2, 1},
        {"close B: click, record cleared", [&] { b->CloseDialog(); }, 0.1, nullptr, false, false, 1, 2, 2},
    };
    for (auto& r : rows) {
        SCOPED_TRACE(r.what);
        r.act();
        Seconds(r.wait);
        EXPECT_EQ(GameSessionData::activeDialog.get(), r.record);
        EXPECT_EQ(a->node()->activeSelf(), r.aOpen);
        EXPECT_EQ(b->node()->activeSelf(), r.bOpen);
        EXPECT_EQ(Count("click"), r.clicks);
        EXPECT_EQ(Count("stop"), r.stops);
        EXPECT_EQ(Count("continue"), r.continues);
    }
    EXPECT_FALSE(a->isActive);
    EXPECT_FALSE(b->isActive);
}

TEST_F(DialogTest, HideWaitsFiftyMillisecondsThenRestoresTheAuthoredBackdrop) {
    auto* d = MakeDialog("A");
    d->ShowDialog();
    Seconds(0.1);  // mid-fade: the hide must stop it and restore the authored colour
    // HideDialog leaves isActive set until the node is switched off, whereas CloseDialog clears it
    // in the call itself. Code that reads isActive sees the two differently during the 50 ms.
    d->HideDialog();
    EXPECT_TRUE(d->isActive) << "a direct hide keeps isActive until the node goes";
    Frames(3);  // 0.047 s
    EXPECT_TRUE(d->node()->activeSelf());
    Frames(1);  // 0.0625 s
    EXPECT_FALSE(d->node()->activeSelf());
    EXPECT_FALSE(d->isActive);
    EXPECT_EQ(Back(d)->color(), kAuthored);
    EXPECT_FALSE(engine::Tweens::IsTweening(Back(d)));
    EXPECT_EQ(Count("continue"), 1);
}

TEST_F(DialogTest, ShownAgainDuringItsHideStaysOpen) {
    auto* d = MakeDialog("A");
    d->ShowDialog();
    Seconds(0.5);
    d->CloseDialog();
    EXPECT_FALSE(d->isActive);
    // CloseDialog has already cleared isActive, so this show counts as a fresh opening and must
    // cancel the pending hide. Otherwise the node would go 50 ms later and the half second below
    // would end with the dialog closed and one continue recorded.
    d->ShowDialog();
    Seconds(0.5);
    EXPECT_TRUE(d->node()->activeSelf());
    EXPECT_TRUE(d->isActive);
    EXPECT_EQ(GameSessionData::activeDialog.get(), d->node());
    EXPECT_EQ(Count("continue"), 0);
    // And it still hides normally afterwards.
    d->CloseDialog();
    Seconds(0.1);
    EXPECT_FALSE(d->node()->activeSelf());
    EXPECT_EQ(Count("continue"), 1);
}

TEST_F(DialogTest, WithoutBackdropNothingIsTweened) {
    auto* d = MakeDialog("Plain", false);
    d->ShowDialog();
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0u);
    d->CloseDialog();
    Seconds(0.1);
    EXPECT_FALSE(d->node()->activeSelf());
}

TEST_F(DialogTest, CloseInstantlyCancelsAPendingHideAndActsAtOnce) {
    auto* d = MakeDialog("A");
    d->ShowDialog();
    d->HideDialog();
    d->CloseDialogInstantly();
    EXPECT_FALSE(d->node()->activeSelf());
    EXPECT_EQ(GameSessionData::activeDialog.get(), nullptr);
    EXPECT_EQ(Back(d)->color(), kAuthored);
    // Waits well past the 50 ms of the earlier hide. A hide left pending would record a second
    // continue, so a count of 1 shows it was cancelled.
    Seconds(0.2);
    EXPECT_EQ(Count("continue"), 1);
    EXPECT_EQ(Count("click"), 0);
}

TEST_F(DialogTest, RightButtonVariants) {
    struct Case {
        const char* name;
        void (DialogManager::*op)();
        int clicks;
        bool staysOpen;
    };
    // In the first variant the press and the hide that follows share one click, so the count is 1
    // and not 2. The listener runs once in all four.
    const Case cases[] = {
        {"OnRightButtonCLick", &DialogManager::OnRightButtonCLick, 1, false},
        {"OnRightButtonClickDontHide", &DialogManager::OnRightButtonClickDontHide, 1, true},
        {"OnRightButtonClickWithoutSound", &DialogManager::OnRightButtonClickWithoutSound, 0, false},
        {"OnRightButtonClickDontHideWithoutSound", &DialogManager::OnRightButtonClickDontHideWithoutSound, 0,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Variants that do not hide leave their dialog open for the next case, so a new dialog and
        // an empty event list keep the counts apart.
        events.clear();
        auto* d = MakeDialog(c.name);
        int pressed = 0;
        d->onRightButtonClick.Add([&] { ++pressed; });
        d->ShowDialog();
        (d->*c.op)();
        Seconds(0.1);
        EXPECT_EQ(pressed, 1);
        EXPECT_EQ(Count("click"), c.clicks);
        EXPECT_EQ(d->node()->activeSelf(), c.staysOpen);
    }
}

TEST_F(DialogTest, OutsideTheColouringSceneNothingIsPaused) {
    // With both hooks empty, showing and hiding must still run to the end. playClick stays set,
    // which is why the close still gives one click.
    DialogHooks::stopColoring = nullptr;
    DialogHooks::continueColoring = nullptr;
    auto* d = MakeDialog("A");
    d->ShowDialog();
    d->CloseDialog();
    Seconds(0.1);
    EXPECT_FALSE(d->node()->activeSelf());
    EXPECT_EQ(Count("click"), 1);
}
