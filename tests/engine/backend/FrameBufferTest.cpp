/*
 * Runs a headless game with the desktop test ads, first a banner and then an interstitial, and
 * reads single pixels of the frame to see that each was drawn over the app.
 */
#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "Shots.h"
#include "engine/backend/FrameBuffer.h"
#include "engine/core/Screen.h"
#include "engine/services/DesktopAdNetwork.h"
#include "engine/services/Services.h"

using namespace engine;

namespace {

// A headless frame carries what the device services lay over the app, as a window frame does.
TEST(FrameBuffer, HeadlessFrameShowsTheTestBannerAndTestAd) {
    testsupport::HeadlessGame game(true);
    Services::UseDesktop(true);
    auto* net = Services::DesktopAds();
    ASSERT_NE(net, nullptr);
    auto banner = net->CreateBanner("unit");
    banner->Load({});
    ASSERT_TRUE(game.RunUntil([&] { return banner->visible(); }, 5));
    game.RunFrames(1);
    // Held by reference: the same object is read again after later frames, when the interstitial
    // covers the screen.
    const Image& frame = FrameBuffer::Screen();
    const Rect bar = net->BannerRect();
    ASSERT_GT(bar.height, 0.0f);
    // Two pixels in from the left and bottom edges, where the bar lies.
    EXPECT_EQ(frame.Get(2, Screen::Height() - 2), Color32(40, 110, 200, 255)) << "banner bar";

    std::shared_ptr<FullScreenAd> ad;
    // The ad arrives through the callback, so frames must run before it can be shown.
    net->LoadInterstitial("unit", {}, [&](std::shared_ptr<FullScreenAd> a, std::optional<AdError>) { ad = a; });
    ASSERT_TRUE(game.RunUntil([&] { return ad != nullptr; }, 5));
    ad->Show();
    ASSERT_TRUE(game.RunUntil([&] { return net->panel().visible; }, 1));
    game.RunFrames(1);
    EXPECT_EQ(frame.Get(2, 2), Color32(30, 30, 60, 255)) << "interstitial panel";
    testsupport::SaveShot(frame, "headless_test_ad.png");
    Services::Reset();
}

}  // namespace
