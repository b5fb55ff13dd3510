#include <gtest/gtest.h>

#include <set>

#include "AudioFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "game/core/Audio/MusicManager.h"

using engine::Audio;
using game::core::MusicManager;

namespace {

class MusicManagerTest : public AudioFixture {
protected:
    MusicManagerTest() {
        music = MusicManager::Create(root, &config);
        music->findClip = [this](const std::string& n) { return Clip(n); };
        game.RunFrames(1);
    }
    size_t PauseLogs(bool pause) const {
        return game.LoggedCount(std::string("[Music] Set pause music - ") + (pause ? "True" : "False"));
    }
    MusicManager* music = nullptr;
};

}  // namespace

TEST_F(MusicManagerTest, ColouringRotationNeverRepeatsAClip) {
    music->LaunchPlayMusic(0);
    EXPECT_EQ(PlayedNames(), std::vector<std::string>{"menu"});
    music->ChangeMusicForScene(false);
    Seconds(100);  // 200 clip ends of half a second
    auto names = PlayedNames();
    ASSERT_GE(names.size(), 190u);
    std::set<std::string> seen;
    for (size_t i = 2; i < names.size(); ++i) {
        EXPECT_NE(names[i], names[i - 1]) << "at " << i;
        seen.insert(names[i]);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"c1", "c2", "c3"}));
    EXPECT_EQ(game.LoggedCount("[Music] Play new music clip."), names.size());

    // Back in the menu the menu clip plays; the same kind again changes nothing.
    size_t before = played->size();
    music->ChangeMusicForScene(true);
    music->ChangeMusicForScene(true);
    ASSERT_EQ(played->size(), before + 1);
    EXPECT_EQ(played->back().clip, "menu");
}

TEST_F(MusicManagerTest, OneColouringClipPlaysOnAndOn) {
    config.coloringMusicClips = {"c2"};
    music->LaunchPlayMusic(0);
    music->ChangeMusicForScene(false);
    Seconds(5.1);
    auto names = PlayedNames();
    ASSERT_EQ(names.size(), 12u);  // the menu clip, then eleven starts of the one clip
    for (size_t i = 1; i < names.size(); ++i) EXPECT_EQ(names[i], "c2");
}

TEST_F(MusicManagerTest, LaunchWaitsForItsDelay) {
    music->LaunchPlayMusic(1.0f);
    Seconds(0.9);
    EXPECT_TRUE(played->empty());
    Seconds(0.2);
    EXPECT_EQ(PlayedNames(), std::vector<std::string>{"menu"});
}

TEST_F(MusicManagerTest, MusicOffStartsNothing) {
    config.musicOn = false;
    music->LaunchPlayMusic(0);
    music->ChangeMusicForScene(false);
    Seconds(3);
    EXPECT_TRUE(played->empty());
    EXPECT_TRUE(music->isMenu);  // the kind follows only while music is on

    EXPECT_TRUE(music->ToggleMusic(false));
    EXPECT_EQ(played->size(), 1u);
    EXPECT_NE(played->back().clip, "menu");
    EXPECT_TRUE(music->audioSource->isPlaying());

    EXPECT_FALSE(music->ToggleMusic(true));
    EXPECT_FALSE(music->audioSource->isPlaying());
    EXPECT_EQ(music->audioSource->volume(), 0.0f);
    EXPECT_TRUE(music->isMusicOnPause);
    Seconds(3);
    EXPECT_EQ(played->size(), 1u);
    EXPECT_TRUE(music->ToggleMusic(true));
    EXPECT_EQ(played->back().clip, "menu");
    EXPECT_EQ(music->audioSource->volume(), 1.0f);
}

TEST_F(MusicManagerTest, PauseFadesOutOnceThenHoldsAllAudio) {
    music->LaunchPlayMusic(0);
    music->SetPauseMusic(true, 0);
    music->SetPauseMusic(true, 0);
    EXPECT_EQ(PauseLogs(true), 1u);
    Seconds(0.75);
    EXPECT_GT(Audio::Volume(), 0.0f);
    EXPECT_LT(Audio::Volume(), 1.0f);
    EXPECT_FALSE(Audio::Paused());
    Seconds(0.8);
    EXPECT_EQ(Audio::Volume(), 0.0f);
    EXPECT_TRUE(Audio::Paused());
    // Held, the clip does not end, and the frame check starts nothing new.
    Seconds(3);
    EXPECT_EQ(played->size(), 1u);
    EXPECT_TRUE(music->audioSource->isPlaying());

    music->SetPauseMusic(false, 0.25f);
    EXPECT_FALSE(Audio::Paused());  // un-paused at once, still silent
    Seconds(0.2);
    EXPECT_EQ(Audio::Volume(), 0.0f);
    Seconds(1.05);
    EXPECT_GT(Audio::Volume(), 0.0f);
    EXPECT_LT(Audio::Volume(), 1.0f);
    Seconds(1.05);
    EXPECT_EQ(Audio::Volume(), 1.0f);
    EXPECT_EQ(PauseLogs(false), 1u);
}

TEST_F(MusicManagerTest, ResumeDuringThePauseFadeIsNotLeftPaused) {
    music->LaunchPlayMusic(0);
    struct Case {
        const char* name;
        double resumeAfter;  // seconds into the pause request (its fade starts at once)
    };
    for (const Case c : {Case{"mid fade", 0.7}, Case{"right away", 0.0}, Case{"new clip mid fade", 0.7},
                         Case{"new clip while held", 2.0}}) {
        SCOPED_TRACE(c.name);
        music->SetPauseMusic(true, 0);
        Seconds(c.resumeAfter);
        if (std::string(c.name).rfind("new clip", 0) == 0) {
            music->ChangeMusicForScene(!music->isMenu);  // a scene's entry behind the overlay
            Seconds(2);
        }
        music->SetPauseMusic(false, 0);
        Seconds(4);
        EXPECT_FALSE(Audio::Paused());
        EXPECT_EQ(Audio::Volume(), 1.0f);
        EXPECT_FALSE(music->isMusicOnPause);
    }
    // And the other way round: a pause during the resume fade ends paused.
    music->SetPauseMusic(true, 0);
    Seconds(2);
    music->SetPauseMusic(false, 0);
    Seconds(1);
    music->SetPauseMusic(true, 0);
    Seconds(3);
    EXPECT_TRUE(Audio::Paused());
    EXPECT_EQ(Audio::Volume(), 0.0f);
}

TEST_F(MusicManagerTest, FrameCheckWaitsWhileTheAppIsInTheBackground) {
    music->LaunchPlayMusic(0);
    game.app().SetPaused(true);
    Seconds(3);  // the menu clip (2 s) ended meanwhile
    EXPECT_EQ(played->size(), 1u);
    game.app().SetPaused(false);
    game.RunFrames(1);
    EXPECT_EQ(played->size(), 2u);
}

TEST_F(MusicManagerTest, MissingClipIsLoggedOnceNotRetriedEveryFrame) {
    config.menuMusicClip = "absent";
    music->LaunchPlayMusic(0);
    Seconds(1);
    EXPECT_EQ(game.LoggedCount("[Music] No music clip \"absent\" to play."), 1u);
    EXPECT_FALSE(game.Logged("[Music] Play new music clip."));
}

// The road of a player opening a picture: the overlay pauses the music, the colouring scene
// switches to its rotation behind it, the ad's end fades everything back in.
TEST_F(MusicManagerTest, MusicFadesBetweenScenes) {
    engine::Node::DontDestroyOnLoad(root);
    auto& scenes = game.app().scenes();
    scenes.RegisterBuilder("MenuScene", [this](engine::Scene&) { music->ChangeMusicForScene(true); });
    scenes.RegisterBuilder("ColoringScene", [this](engine::Scene&) { music->ChangeMusicForScene(false); });
    scenes.LoadScene("MenuScene");
    music->LaunchPlayMusic(0);
    game.RunFrames(1);
    ASSERT_EQ(PlayedNames(), std::vector<std::string>{"menu"});

    music->SetPauseMusic(true, 0);  // the overlay with the ad indicator
    Seconds(1.6);
    EXPECT_TRUE(Audio::Paused());
    scenes.LoadScene("ColoringScene");
    game.RunFrames(1);
    ASSERT_EQ(played->size(), 2u);
    EXPECT_EQ(played->back().clip.front(), 'c');
    EXPECT_TRUE(music->audioSource->isPlaying());
    EXPECT_TRUE(Audio::Paused());  // held until the ad is over

    music->SetPauseMusic(false, 0.25f);  // the ad closed
    Seconds(2.3);
    EXPECT_FALSE(Audio::Paused());
    EXPECT_EQ(Audio::Volume(), 1.0f);
    EXPECT_GT(played->size(), 2u);  // the rotation goes on
    EXPECT_NE((*played)[2].clip, (*played)[1].clip);

    scenes.LoadScene("MenuScene");
    game.RunFrames(1);
    EXPECT_EQ(played->back().clip, "menu");
}
