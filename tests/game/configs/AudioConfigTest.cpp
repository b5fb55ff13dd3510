/*
 * Checks the audio settings: how the switches are read from and written to the preferences, when
 * sounds are held back, and which clip is played at what volume. A recording source takes the
 * place of real playback, so tests compare the list of clips and volumes it collected. The game
 * config is shared with the audio config by pointer, so a scene change made in a test is seen by
 * the next play call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/platform/Preferences.h"
#include "game/configs/AudioConfig.h"
#include "game/configs/GameConfig.h"
#include "game/utils/CommonStrings.h"
#include "tests/game/configs/TempDataFolder.h"

using engine::Preferences;
using game::configs::AudioConfig;
using game::configs::GameConfig;
using game::configs::SoundSource;
using game::utils::CommonStrings;

namespace {

// Stores each shot in call order and counts stops, so tests can check the sequence as well as the
// content.
struct RecordingSource : SoundSource {
    struct Shot {
        std::string clip;
        float volume;
    };
    std::vector<Shot> shots;
    int stops = 0;
    void PlayOneShot(const std::string& clip, float volume) override { shots.push_back({clip, volume}); }
    void Stop() override { ++stops; }
};

class AudioConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        audio.click = "click";
        audio.win = "win";
        audio.backToMenu = "back";
        audio.startColoring = "start";
        audio.magic = "magic";
        audio.SetGameConfig(&game);
    }
    // Declared first, so it is built before the other members and destroyed after them.
    TempDataFolder data_;
    GameConfig game;
    AudioConfig audio;
    RecordingSource source;
};

TEST_F(AudioConfigTest, SwitchesReadAsEqualsOneAndTogglesStoreThem) {
    // Nothing has been stored yet, so this checks the defaults: all three switches are on.
    audio.InitSoundConfig();
    EXPECT_TRUE(audio.musicOn && audio.soundOn && audio.vibroOn);

    Preferences::SetInt(CommonStrings::MusicKey, 0);
    // A stored 2 must read as off, because a switch is on only when its value equals one, not
    // whenever it is non-zero.
    Preferences::SetInt(CommonStrings::SoundKey, 2);
    Preferences::SetInt(CommonStrings::VibroKey, 1);
    audio.InitSoundConfig();
    EXPECT_FALSE(audio.musicOn);
    EXPECT_FALSE(audio.soundOn);
    EXPECT_TRUE(audio.vibroOn);

    // Each toggle returns the new state and stores it as 1 or 0. Music goes from 0 to on, while
    // notifications, with nothing stored before, go from on to off.
    EXPECT_TRUE(audio.ToggleMusic());
    EXPECT_TRUE(audio.ToggleSound());
    EXPECT_FALSE(audio.ToggleVibro());
    EXPECT_FALSE(audio.ToggleNotification());
    EXPECT_EQ(Preferences::GetInt(CommonStrings::MusicKey), 1);
    EXPECT_EQ(Preferences::GetInt(CommonStrings::SoundKey), 1);
    EXPECT_EQ(Preferences::GetInt(CommonStrings::VibroKey), 0);
    EXPECT_EQ(Preferences::GetInt(CommonStrings::NotificationsKey), 0);

    audio.TurnOffMusic();
    EXPECT_FALSE(audio.musicOn);
    EXPECT_EQ(Preferences::GetInt(CommonStrings::MusicKey), 0);
}

TEST_F(AudioConfigTest, NotNeedPlaySoundTruthTable) {
    struct Case {
        bool soundOn, muteRule, musicOn;
        int sceneId;
        bool silent;
    };
    // Silence has two causes: sound is off, or the mute rule, music and scene 1 all come together.
    // The third row has all three; the next two rows drop music or the scene and become audible
    // again.
    const Case cases[] = {
        {false, false, false, 0, true}, {true, false, true, 1, false}, {true, true, true, 1, true},
        {true, true, false, 1, false},  {true, true, true, 0, false},  {false, true, false, 0, true},
    };
    for (const auto& c : cases) {
        audio.soundOn = c.soundOn;
        audio.muteSoundsOnColoringSceneWhenMusicEnabled = c.muteRule;
        audio.musicOn = c.musicOn;
        game.currentSceneId = c.sceneId;
        EXPECT_EQ(audio.NotNeedPlaySound(), c.silent)
            << c.soundOn << c.muteRule << c.musicOn << " scene " << c.sceneId;
        source.shots.clear();
        audio.PlayClick(source);
        audio.PlayMagic(source);
        // Two play calls give two shots or none, which ties the playing methods to the same rule
        // as the predicate.
        EXPECT_EQ(source.shots.size(), c.silent ? 0u : 2u);
    }
}

TEST_F(AudioConfigTest, PlaysEachClipAtItsVolume) {
    audio.clickVolume = 0.3f;
    audio.soundVolume = 0.2f;
    audio.PlayClick(source);
    audio.PlayWin(source);
    audio.PlayBackToMenu(source);
    audio.PlayStartColoring(source);
    audio.PlayMagic(source);
    audio.StopSound(source);
    std::vector<std::pair<std::string, float>> got;
    for (const auto& s : source.shots) got.emplace_back(s.clip, s.volume);
    // Click has its own volume, while win, back and start share the sound volume. Magic is
    // expected at 0.5, a value given to neither field here. Floats are compared exactly, so the
    // volumes must be handed on unchanged.
    EXPECT_EQ(got, (std::vector<std::pair<std::string, float>>{
                       {"click", 0.3f}, {"win", 0.2f}, {"back", 0.2f}, {"start", 0.2f}, {"magic", 0.5f}}));
    EXPECT_EQ(source.stops, 1);
}

TEST_F(AudioConfigTest, ColorCompleteNeverRepeatsWhileAnotherClipExists) {
    // The fixed seed makes the run repeatable. With 3 clips, a choice that ignored the previous
    // one would get through 40 plays without a repeat with a chance of (2/3)^39, roughly one in
    // ten million.
    engine::Random::Seed(3);
    audio.colorComplete = {"c1", "c2", "c3"};
    for (int i = 0; i < 40; ++i) audio.PlayColorComplete(source);
    ASSERT_EQ(source.shots.size(), 40u);
    for (size_t i = 1; i < source.shots.size(); ++i)
        EXPECT_NE(source.shots[i].clip, source.shots[i - 1].clip) << i;
    // The last clip played is remembered by name, and the next choice is checked against it.
    EXPECT_EQ(audio.prevClipName, source.shots.back().clip);
}

// With a single clip the rule against repeats cannot be met, so the clip must play again instead
// of being skipped or searched for without end.
TEST_F(AudioConfigTest, ColorCompleteWithOneClipRepeatsIt) {
    audio.colorComplete = {"only"};
    audio.PlayColorComplete(source);
    audio.PlayColorComplete(source);
    audio.PlayColorComplete(source);
    ASSERT_EQ(source.shots.size(), 3u);
    for (const auto& s : source.shots) EXPECT_EQ(s.clip, "only");

    // An empty list plays nothing: the count stays at 3, and no clip is picked from an empty
    // vector.
    audio.colorComplete.clear();
    audio.PlayColorComplete(source);
    EXPECT_EQ(source.shots.size(), 3u);
}

}  // namespace
