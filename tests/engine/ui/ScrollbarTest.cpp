// The scrollbar: the handle covers its share of the bar at the value, a drag holds the handle
// where it was grabbed, a press beside it jumps there.
#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace {

using namespace engine;
using namespace engine::ui;

TEST(ScrollbarTest, HandleFollowsTheValueAndTheFinger) {
    testsupport::HeadlessGame game;
    auto* root = RectTransform::Create("Canvas", static_cast<Node*>(nullptr));
    root->node()->AddComponent<Canvas>();
    auto* track = RectTransform::Create("Track", root->node());
    track->SetAnchors({0, 0}, {0, 0});
    track->SetPivot({0, 0});
    track->SetSizeDelta({400, 20});
    auto* handle = RectTransform::Create("Handle", track->node());
    auto* bar = track->node()->AddComponent<Scrollbar>();
    bar->handleRect = handle;
    bar->SetSize(0.25f);
    std::vector<float> reported;
    bar->onValueChanged.Add([&](float v) { reported.push_back(v); });

    bar->SetValueWithoutNotify(1.0f / 3);
    EXPECT_TRUE(reported.empty());
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.25f);  // (1 - 0.25) / 3
    EXPECT_FLOAT_EQ(handle->anchorMax().x, 0.5f);
    bar->SetValue(2);  // clamped
    EXPECT_FLOAT_EQ(bar->value(), 1);
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.75f);

    PointerEventData e;
    auto at = [&](float x) {
        e.position = track->LocalToUi().Apply({x, 10});
        return e;
    };
    // Grab the handle 20 units into it and drag 60 left: it moves 60 (of 300 of travel).
    auto down = at(320);
    bar->OnPointerDown(down);
    EXPECT_FLOAT_EQ(bar->value(), 1) << "a press on the handle does not move it";
    auto drag = at(260);
    bar->OnDrag(drag);
    EXPECT_NEAR(bar->value(), 0.8f, 1e-4);
    // A press beside the handle centres it there.
    auto beside = at(50);
    bar->OnPointerDown(beside);
    EXPECT_NEAR(bar->value(), 0, 1e-4);
    ASSERT_EQ(reported.size(), 3u);
    // Not interactable: fingers change nothing.
    bar->interactable = false;
    auto far = at(390);
    bar->OnPointerDown(far);
    EXPECT_NEAR(bar->value(), 0, 1e-4);
}

}  // namespace
