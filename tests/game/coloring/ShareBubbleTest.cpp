/*
 * Steps the headless game through ShareBubble's pop-out and shrink, reading node scales and active
 * flags between steps. BubbleRig builds the tree the component expects: a button and a pivot under
 * the root, the bubble under the pivot and four choices under the bubble. Checks made right after
 * Show or Hide, with no frame run, pin down what happens at once; those after Seconds pin down the
 * animation.
 */
#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/coloring/ShareBubble.h"

using engine::ui::RectTransform;
using game::coloring::ShareBubble;

namespace {

struct BubbleRig {
    testsupport::HeadlessGame game;
    ShareBubble* share = nullptr;
    std::vector<RectTransform*> choices;

    BubbleRig() {
        engine::ConstructionScope scope;
        auto* root = RectTransform::Create("Finish", static_cast<engine::Node*>(nullptr));
        // The component sits on the root, not on the bubble, so switching the bubble off leaves
        // its own node active.
        share = root->node()->AddComponent<ShareBubble>();
        auto* button = RectTransform::Create("ShareButton", root->node());
        // Show has to move the pivot here; the tests look for these same coordinates.
        button->node()->SetLocalPosition({120, -300, 0});
        auto* pivot = RectTransform::Create("Pivot", root->node());
        auto* bubble = RectTransform::Create("Bubble", pivot->node());
        for (int i = 0; i < 4; ++i) choices.push_back(RectTransform::Create("Choice", bubble->node()));
        share->pivot = pivot;
        share->bubble = bubble;
        share->shareButton = button;
        for (auto* c : choices) share->buttons.push_back(c);
        bubble->node()->SetActive(false);
    }
    engine::Node* bubble() { return share->bubble->node(); }
    // Turns seconds into frames at 60 a second. Adding a half rounds to the nearest frame: 0.18 s
    // is 10.8 frames and runs 11, where plain truncation would run 10.
    void Seconds(double s) { game.RunFrames(static_cast<int>(s * 60 + 0.5)); }
};

}  // namespace

TEST(ShareBubble, PopsOutAtTheShareButtonWithTheChoicesInTurn) {
    BubbleRig rig;
    rig.share->Show();
    EXPECT_TRUE(rig.bubble()->activeSelf());
    EXPECT_EQ(rig.share->pivot->node()->position().x, 120);
    EXPECT_EQ(rig.share->pivot->node()->position().y, -300);
    EXPECT_EQ(rig.bubble()->localScale().x, 0);
    rig.Seconds(0.1);
    rig.share->Show();  // shown already: no second animation
    EXPECT_GT(rig.bubble()->localScale().x, 0);
    EXPECT_EQ(engine::Tweens::Count(rig.bubble()), 1);
    // The last of four choices starts 0.3 s after the bubble and is done 0.1 s later.
    rig.Seconds(0.18);
    // 6 + 11 frames have run, about 0.28 s, so the fourth choice has not started. Nine more make
    // about 0.43 s, past its end at 0.4 s.
    EXPECT_GT(rig.choices[0]->node()->localScale().x, 0);
    EXPECT_EQ(rig.choices[3]->node()->localScale().x, 0);
    rig.Seconds(0.15);
    EXPECT_FLOAT_EQ(rig.bubble()->localScale().x, 1);
    for (auto* c : rig.choices) EXPECT_FLOAT_EQ(c->node()->localScale().x, 1);
}

TEST(ShareBubble, HidesByShrinkingOrAtOnce) {
    BubbleRig rig;
    rig.share->Hide(false);  // hidden: nothing
    EXPECT_FALSE(rig.bubble()->activeSelf());
    rig.share->Show();
    rig.Seconds(0.5);
    // A background click takes the animated way out: isShown drops at once, but the node stays
    // active until the shrink has finished.
    rig.share->OnBackgroundClick();
    EXPECT_FALSE(rig.share->isShown);
    EXPECT_TRUE(rig.bubble()->activeSelf());
    rig.Seconds(0.2);
    EXPECT_FALSE(rig.bubble()->activeSelf());
    EXPECT_FLOAT_EQ(rig.bubble()->localScale().x, 0);

    rig.share->Show();
    rig.Seconds(0.05);
    // Interrupts the pop-out after three frames. The immediate hide must switch the node off
    // without another frame.
    rig.share->Hide(true);
    EXPECT_FALSE(rig.bubble()->activeSelf());
    rig.share->Show();  // shows again from the start
    EXPECT_TRUE(rig.bubble()->activeSelf());
    // The scale is back at zero, not left at the size reached when the hide cut in.
    EXPECT_EQ(rig.bubble()->localScale().x, 0);
}
