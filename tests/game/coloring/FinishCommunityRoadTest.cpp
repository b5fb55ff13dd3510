// The finish screen's community panel on the colouring scene, against the fake host: the
// community button opens it over the finished picture with the other players' versions; the
// player publishes, and the back key closes the rules screen before the panel.
#include <gtest/gtest.h>

#include "ColoringSceneFixture.h"
#include "Shots.h"
#include "engine/backend/FrameBuffer.h"
#include "engine/platform/Http.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/coloring/FinishCommunityDialog.h"
#include "game/coloring/FinishImageNotification.h"
#include "game/coloring/FinishScreenManager.h"
#include "game/coloring/ShareToBubble.h"
#include "game/common/NativeBackController.h"
#include "game/community/CommunityImagesLoader.h"
#include "game/community/UploadedItem.h"
#include "game/core/GameManagerData.h"
#include "game/model/PublishedImagesData.h"
#include "game/utils/CommonStrings.h"
#include "tests/support/FakeCommunityService.h"
#include "tests/support/FakeDataHost.h"

namespace coloring_tests {
namespace {

// Both the service's picture key and the path segment in the request counts below, so the two have
// to stay the same string.
const std::string kOwn = "classic-coloring-velmo-dorsel-data";
// Saved as the player's id in SetUp. The picture seeded in the first test carries a different id,
// so it belongs to another player.
const std::string kUser = "3f2504e0-4f89-11d3-9a0c-0305e82c3301";

// Joins a real loader to a fake service on a local host. Each test hands the loader to the panel
// or bubble itself, before the click that needs it.
class FinishCommunityRoadTest : public ColoringSceneTest {
protected:
    void SetUp() override {
        ColoringSceneTest::SetUp();
        engine::Preferences::SetString("UserID", kUser);
        // The address goes in as a callback because the host starts only after the service is
        // mounted on it.
        service = std::make_unique<support::FakeCommunityService>(":memory:", "Get123Key9", "Post45Key8",
                                                                   [this] { return host.Url(); });
        ASSERT_TRUE(service->Ok());
        service->MountOn(host);
        ASSERT_TRUE(host.Start());
        loader = engine::Node::Create("Loader")->AddComponent<game::community::CommunityImagesLoader>();
        game::configs::HostsConfig hosts;
        hosts.scheme = "http://";
        hosts.defaultHost = host.HostName();
        game::community::CommunityConfig cfg;
        // These two keys must match the ones the service was built with above.
        cfg.getKey = "Get123Key9";
        cfg.postKey = "Post45Key8";
        cfg.allowLoopbackHttp = true;
        loader->ApplyConfig(hosts, cfg);
        // A raw pointer to a fixture member: the loader's node outlives scene loads, but must not
        // use the records after the fixture is gone.
        loader->records = &records;
        engine::Node::DontDestroyOnLoad(loader->node());
        // The app's back-key stack, as the persistent app object holds it.
        if (!game::common::NativeBackController::Instance()) {
            // Made only when no instance exists, so a later test in the same process does not add
            // a second one.
            auto* n = engine::Node::Create("NativeBack");
            n->AddComponent<game::common::NativeBackController>();
            engine::Node::DontDestroyOnLoad(n);
        }
    }
    void TearDown() override {
        // Requests in flight are dropped first, before the service and then the host they talk to
        // go away.
        engine::Http::AbortAll();
        service->Release();
        ColoringSceneTest::TearDown();
        host.Stop();
    }
    // Run moves only the game's clock, so each turn also polls the network. Five seconds give at
    // most 300 turns, and the predicate is asked once more at the end because the last turn may
    // have fulfilled it.
    bool Pump(const std::function<bool()>& pred, double seconds = 5) {
        for (int i = 0; i < seconds * 60 && !pred(); ++i) {
            Run(1.0 / 60);
            engine::Http::Poll(2);
        }
        return pred();
    }
    std::string Png() {
        std::vector<uint8_t> px(64 * 64 * 4);
        for (size_t i = 0; i < px.size(); i += 4) {
            // The index steps by 4, so i % 200 runs from 0 to 196 and red from 40 to 236, which
            // fits a byte; the ramp repeats every 50 pixels.
            px[i] = static_cast<uint8_t>(40 + i % 200);
            px[i + 1] = 160;
            px[i + 2] = 200;
            px[i + 3] = 255;
        }
        auto bytes = engine::Png::Encode(64, 64, 4, px);
        return std::string(bytes.begin(), bytes.end());
    }

    support::FakeDataHost host;
    std::unique_ptr<support::FakeCommunityService> service;
    game::community::CommunityImagesLoader* loader = nullptr;
    game::core::GameManagerData records;
};

}  // namespace

TEST_F(FinishCommunityRoadTest, TheCommunityButtonOpensThePanelAndThePlayerPublishesFromIt) {
    service->AddPicture(kOwn, "1_1_color", "9a0c0305-e82c-3301-3f25-04e04f8911d3", Png(), 7, 0);
    // An allowance of two: one publish below must leave the panel showing 1.
    engine::Preferences::SetInt(game::utils::CommonStrings::PublishesCountKey, 2);
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    const auto squares = FourSquares();
    // Four squares take colours 0, 1, 2 and 0.
    for (size_t i = 0; i < squares.size(); ++i) Fill(Centre(squares[i]), static_cast<int>(i % 3));
    Run(1);
    scene().finishScreenManager->coloringControls->GetComponent<engine::ui::Button>()->Click();
    ASSERT_TRUE(headless().RunUntil([&] { return scene().finishScreenManager->isShown(); }, 10));
    // The screen already counts as shown while the replay is running, so more time passes before
    // its buttons are used.
    Run(12);

    // Passing true includes inactive objects, needed because the panel has not been opened yet.
    auto* panel = engine::FindObjectOfType<game::coloring::FinishCommunityDialog>(true);
    ASSERT_NE(panel, nullptr);
    panel->loader = loader;
    engine::ui::Button* button = nullptr;
    for (auto* b : engine::FindObjectsOfType<engine::ui::Button>(true))
        if (b->node()->name() == "CommunityButton") button = b;
    ASSERT_NE(button, nullptr);
    button->Click();
    // The size is tested first, so items[0] is never read from an empty list; loaded() then waits
    // for the picture itself, not just its entry.
    ASSERT_TRUE(Pump([&] { return panel->items.size() == 1 && panel->items[0]->loaded(); }));
    Run(2);
    testsupport::SaveShot(engine::FrameBuffer::Screen(), "finish_community_panel.png");
    EXPECT_EQ(panel->likesText->text(), "0");

    // Publishing asks for the rules first; the back key closes them, then the panel.
    panel->publishButton->Click();
    ASSERT_TRUE(panel->rulesScreen->activeSelf());
    Run(0.5);
    testsupport::SaveShot(engine::FrameBuffer::Screen(), "finish_community_rules.png");
    auto* back = game::common::NativeBackController::Instance();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->TryCloseObject());
    EXPECT_FALSE(panel->rulesScreen->activeSelf());
    EXPECT_TRUE(panel->node()->activeSelf());
    // Still one after the first Publish click, so backing out of the rules sent nothing.
    EXPECT_EQ(host.RequestCount("/" + kOwn + "/uploader/"), 1u);  // the listing only
    panel->publishButton->Click();
    panel->rulesAgreeButton->Click();
    // The second item is the player's own version joining the seeded one.
    ASSERT_TRUE(Pump([&] { return panel->items.size() == 2; }));
    Run(2.5);
    testsupport::SaveShot(engine::FrameBuffer::Screen(), "finish_community_published.png");
    EXPECT_TRUE(service->Counts(kOwn, "1_1_color", kUser));
    EXPECT_EQ(panel->countPublicationsText->text(), "1");
    Run(3);
    EXPECT_TRUE(back->TryCloseObject());
    // The rules screen is inactive as soon as back returns, while the panel is given half a second
    // before it is checked.
    Run(0.5);
    EXPECT_FALSE(panel->node()->activeSelf());
    EXPECT_TRUE(scene().finishScreenManager->isShown());
}

}  // namespace coloring_tests

namespace coloring_tests {

TEST_F(FinishCommunityRoadTest, ThePublishBubblePublishesFromThirtyPercentWithoutRulesOrAllowance) {
    // Zero allowance must neither block the bubble's publish nor go below zero; the same key is
    // read again at the end.
    engine::Preferences::SetInt(game::utils::CommonStrings::PublishesCountKey, 0);
    ASSERT_TRUE(Open(SquaresSvg(FourSquares())));
    const auto squares = FourSquares();
    for (size_t i = 0; i < squares.size(); ++i) Fill(Centre(squares[i]), static_cast<int>(i % 3));
    Run(1);
    auto& screen = *scene().finishScreenManager.get();
    screen.coloringControls->GetComponent<engine::ui::Button>()->Click();
    ASSERT_TRUE(headless().RunUntil([&] { return screen.isShown(); }, 10));
    Run(12);
    testsupport::SaveShot(engine::FrameBuffer::Screen(), "finish_screen_community_buttons.png");

    auto* bubble = engine::FindObjectOfType<game::coloring::ShareToBubble>(true);
    ASSERT_NE(bubble, nullptr);
    bubble->loader = loader;
    engine::ui::Button *shareTo = nullptr, *publish = nullptr;
    for (auto* b : engine::FindObjectsOfType<engine::ui::Button>(true)) {
        if (b->node()->name() == "ShareToButton") shareTo = b;
        // The name alone could match another button, so the parent is checked too; it is read only
        // for buttons named Publish, which must therefore have a parent.
        if (b->node()->name() == "Publish" && b->node()->parent()->name() == "ShareToBubble") publish = b;
    }
    ASSERT_TRUE(shareTo && publish);
    shareTo->Click();
    Run(0.5);
    EXPECT_TRUE(bubble->isShown());
    testsupport::SaveShot(engine::FrameBuffer::Screen(), "finish_publish_bubble.png");

    // Below thirty percent the bubble only says so.
    auto progress = bubble->freeModeProgress;
    // 29 and 30 sit on either side of the limit; the scene's own progress source is put back at
    // the end.
    bubble->freeModeProgress = [] { return 29; };
    bubble->PublishImage();
    Run(0.5);
    EXPECT_EQ(host.RequestCount("/" + kOwn + "/uploader/"), 0u);
    // Clears the refusal toast, since a publish toast does not replace one that is still on
    // screen.
    screen.finishImageNotification->StopShow();
    bubble->freeModeProgress = [] { return 30; };
    publish->Click();
    // This flag is static, so it has to be false beforehand; otherwise Pump returns without
    // running a single turn.
    ASSERT_TRUE(Pump([&] { return game::core::GameSessionData::imgWasPublished; }));
    EXPECT_TRUE(service->Counts(kOwn, "1_1_color", kUser));
    EXPECT_EQ(engine::Preferences::GetInt(game::utils::CommonStrings::PublishesCountKey, -1), 0);
    // Publishing from the bubble must not mark the rules as agreed, as the panel still has to ask
    // for them.
    EXPECT_FALSE(game::coloring::FinishCommunityDialog::WasPublicationRulesAgree());
    EXPECT_EQ(records.publishedImagesData.files.size(), 1u);
    bubble->freeModeProgress = progress;
}

}  // namespace coloring_tests
