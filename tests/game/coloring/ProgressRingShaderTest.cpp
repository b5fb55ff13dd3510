// The long-tap ring drawn: the band fills clockwise from the top with the progress, the rest of
// the band is a faint track, and nothing shows at zero.
#include <gtest/gtest.h>

#include <memory>

#include "HeadlessGame.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/coloring/LongTapManager.h"
#include "game/coloring/TouchCameraConfig.h"

namespace {

using namespace engine;
using namespace game::coloring;

TEST(ProgressRingShader, FillsClockwiseFromTheTop) {
    testsupport::HeadlessGame game(true);
    Node* camNode = Node::Create("RingCamera");
    camNode->SetLocalPosition({0, 0, -30});
    auto* cam = camNode->AddComponent<Camera>();
    cam->SetOrthographicSize(0.5f);
    cam->SetBackgroundColor({0, 0, 0, 1});
    auto target = std::make_shared<RenderTexture>(100, 100);
    cam->SetTargetTexture(target);
    TouchCameraConfig cfg;
    cfg.longTapRingSize = 1;  // the ring fills the 100-pixel view
    auto* ring = LongTapManager::Create(nullptr, cam, cfg);
    game.RunFrames(1);

    // Pixels on the band (43 px from the centre), by clock position.
    struct Px {
        int x, y;
    };
    const Px oneOClock{72, 13}, halfPastFour{80, 80}, halfPastSeven{20, 80}, centre{50, 50};
    auto blue = [&](Px p) {
        cam->Render();
        return int(target->image().At(p.x, p.y).b);
    };
    ring->SetProgress(0);
    EXPECT_EQ(blue(oneOClock), 0);
    ring->SetProgress(0.25f);
    EXPECT_GT(blue(oneOClock), 200);
    const int track = blue(halfPastSeven);
    EXPECT_GT(track, 30);
    EXPECT_LT(track, 120);
    EXPECT_EQ(blue(centre), 0);
    ring->SetProgress(0.5f);
    EXPECT_GT(blue(halfPastFour), 200);
    EXPECT_EQ(blue(halfPastSeven), track);
    ring->SetProgress(1);
    EXPECT_GT(blue(halfPastSeven), 200);
}

}  // namespace
