// The particle burst on the fake clock: count and lifetime, the pool's reuse and growth, and
// nothing drawn (nor redrawn) once the last particle has died.
#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Node;
using engine::ParticleSystem;

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(64, 64);
        Node* camNode = Node::Create("Camera");
        camNode->SetLocalPosition({0, 0, -10});
        auto* cam = camNode->AddComponent<engine::Camera>();
        cam->SetOrthographicSize(4);
        cam->SetBackgroundColor(Color(0, 0, 0, 1));
        Node* n = Node::Create("Splash");
        ps = n->AddComponent<ParticleSystem>();
        ps->settings.burstCount = 12;
        ps->settings.lifeMin = 1.0f;
        ps->settings.lifeMax = 2.0f;
        ps->settings.speedMin = ps->settings.speedMax = 0.5f;
        ps->settings.gravity = 0;
        ps->settings.sizeMin = ps->settings.sizeMax = 2.0f;
        ps->startColor = Color(1, 0, 0, 1);
    }
    Color32 Centre() const {
        const engine::Image* s = engine::Renderer::screen();
        return s ? s->At(32, 32) : Color32();
    }

    testsupport::HeadlessGame game{true};
    ParticleSystem* ps = nullptr;
};

TEST_F(ParticleSystemTest, ABurstLivesOneToTwoSecondsAndThenDrawsNothing) {
    game.RunFrames(1);
    EXPECT_EQ(Centre(), Color32(0, 0, 0, 255));
    const uint64_t idleKey = ps->ContentKey();
    game.RunFrames(3);
    EXPECT_EQ(ps->ContentKey(), idleKey) << "an idle system must not ask for redraws";

    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->liveCount(), 12);
    game.RunFrames(6);
    EXPECT_GT(Centre().r, 100) << "the burst shows in its colour";
    EXPECT_EQ(Centre().g, 0);

    // No particle dies before a second; all are gone by two.
    game.RunFrames(50);
    EXPECT_EQ(ps->liveCount(), 12);
    game.RunFrames(66);
    EXPECT_FALSE(ps->isPlaying());
    game.RunFrames(2);
    EXPECT_EQ(Centre(), Color32(0, 0, 0, 255)) << "the last frame is redrawn empty";
    const uint64_t deadKey = ps->ContentKey();
    game.RunFrames(3);
    EXPECT_EQ(ps->ContentKey(), deadKey);
}

TEST_F(ParticleSystemTest, PlayReusesThePoolAndStopKillsAtOnce) {
    ps->Play();
    game.RunFrames(30);
    ps->settings.burstCount = 5;
    ps->Play();
    EXPECT_EQ(ps->liveCount(), 5) << "a new burst replaces the old one";
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    ps->settings.burstCount = 0;
    ps->Play();
    EXPECT_FALSE(ps->isPlaying());
}

}  // namespace
