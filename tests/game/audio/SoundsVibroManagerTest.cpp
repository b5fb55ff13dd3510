/*
 * Checks sound effects through the requests that reach the recording mixer: their clips and
 * volumes, when they are muted, and what stopping or switching them off does. Each test gets a
 * fresh manager on the fixture's root node, changes the shared config in place and then triggers
 * effects.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "game/core/Audio/MusicManager.h"
#include "game/core/Audio/SoundsVibroManager.h"
#include "game/utils/CommonStrings.h"

using game::core::SoundsVibroManager;

namespace {

class SoundsTest : public AudioFixture {
protected:
    SoundsTest() {
        sounds = SoundsVibroManager::Create(root, &config);
        sounds->findClip = [this](const std::string& n) { return Clip(n); };
        game.RunFrames(1);
    }
    SoundsVibroManager* sounds = nullptr;
};

}  // namespace

TEST_F(SoundsTest, EachEffectAtItsVolume) {
    // Music is on in the fixture, so the mute rule is switched off to keep it from silencing these
    // effects.
    config.muteSoundsOnColoringSceneWhenMusicEnabled = false;
    sounds->PlayClick();
    sounds->PlayWin();
    sounds->PlayMagic();
    ASSERT_EQ(played->size(), 3u);
    EXPECT_EQ((*played)[0].clip, "click");
    EXPECT_FLOAT_EQ((*played)[0].volume, 0.2f);
    EXPECT_FLOAT_EQ((*played)[1].volume, 0.3f);
    EXPECT_FLOAT_EQ((*played)[2].volume, 0.5f);
    // Colour complete alternates between its clips.
    for (int i = 0; i < 6; ++i) sounds->PlayColorComplete();
    // Entries 0 to 2 are the effects above and 3 to 8 the six calls, so comparing starts at 4
    // against 3. With two clips, no immediate repeat means strict alternation.
    for (size_t i = 4; i < played->size(); ++i) EXPECT_NE((*played)[i].clip, (*played)[i - 1].clip);
}

TEST_F(SoundsTest, MuteRule) {
    struct Case {
        bool soundOn;
        int sceneId;
        bool musicOn;
        bool muteRule;
        bool plays;
    };
    // The second case mutes because scene 1, music on and the rule on all meet; the first, third
    // and fourth each change one of these and play. The last is silent because sound itself is
    // off.
    const Case cases[] = {
        {true, 0, true, true, true},  {true, 1, true, true, false},    {true, 1, false, true, true},
        {true, 1, true, false, true}, {false, 0, false, false, false},
    };
    for (const auto& c : cases) {
        // The mixer writes to this same vector, so clearing it starts each case from zero.
        played->clear();
        config.soundOn = c.soundOn;
        config.musicOn = c.musicOn;
        config.muteSoundsOnColoringSceneWhenMusicEnabled = c.muteRule;
        gameConfig.currentSceneId = c.sceneId;
        sounds->PlayClick();
        sounds->PlayColorComplete();
        EXPECT_EQ(played->size(), c.plays ? 2u : 0u)
            << c.soundOn << " scene " << c.sceneId << " music " << c.musicOn << " rule " << c.muteRule;
    }
}

// Both managers sit on one node, so this shows that stopping effects does not reach the music's
// source. No frame runs after the launch, so neither the 0.1 s win clip nor the 2 s menu clip can
// end by itself.
TEST_F(SoundsTest, StopSoundLeavesTheMusicAlone) {
    auto* music = game::core::MusicManager::Create(root, &config);
    music->findClip = [this](const std::string& n) { return Clip(n); };
    game.RunFrames(1);
    music->LaunchPlayMusic(0);
    sounds->PlayWin();
    ASSERT_TRUE(sounds->audioSource->anyOneShotPlaying());
    sounds->StopSound();
    EXPECT_FALSE(sounds->audioSource->anyOneShotPlaying());
    EXPECT_TRUE(music->audioSource->isPlaying());
}

TEST_F(SoundsTest, TogglesAreStored) {
    config.InitSoundConfig();
    EXPECT_FALSE(sounds->ToggleSound());
    EXPECT_FALSE(sounds->ToggleVibro());
    // The fallback of 1 makes a missing key fail the check; only a stored 0 passes.
    EXPECT_EQ(engine::Preferences::GetInt(game::utils::CommonStrings::SoundKey, 1), 0);
    EXPECT_EQ(engine::Preferences::GetInt(game::utils::CommonStrings::VibroKey, 1), 0);
    sounds->PlayClick();
    EXPECT_TRUE(played->empty());
    EXPECT_TRUE(sounds->ToggleSound());
}
