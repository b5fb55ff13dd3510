/*
 * Lets audio tests run without a sound device and check what would have been heard. The
 * constructor hands a recording mixer to the global audio, fills the config, builds silent clips
 * and creates the node that managers are attached to. Derived fixtures give Clip to their managers
 * as the clip lookup, move time on with Seconds, and then read the shared played list, directly or
 * through PlayedNames.
 */
#pragma once
// A headless game whose mixer records every voice it is asked to play, clips of known lengths by
// name, and an AudioConfig set in code (music, sound and the mute rule switched per test).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullMixer.h"
#include "engine/core/Node.h"
#include "game/configs/AudioConfig.h"
#include "game/configs/GameConfig.h"

class RecordingMixer : public engine::NullMixer {
public:
    struct Played {
        std::string clip;
        float volume;
    };
    Voice Play(const std::shared_ptr<engine::AudioClip>& clip, float volume, bool loop) override {
        // A null clip adds no entry but is still passed to the base mixer, so the list counts only
        // requests that had a real clip.
        if (clip) played->push_back({clip->name(), volume});
        return NullMixer::Play(clip, volume, loop);
    }
    // Shared, so that the fixture can still read and clear the list once the mixer itself belongs
    // to Audio.
    std::shared_ptr<std::vector<Played>> played = std::make_shared<std::vector<Played>>();
};

class AudioFixture : public ::testing::Test {
protected:
    AudioFixture() {
        auto mixer = std::make_unique<RecordingMixer>();
        // Must come before the move below, which leaves mixer null.
        played = mixer->played;
        engine::Audio::UseMixer(std::move(mixer));
        config.musicOn = config.soundOn = true;
        config.menuMusicClip = "menu";
        config.coloringMusicClips = {"c1", "c2", "c3"};
        config.click = "click";
        config.win = "win";
        config.magic = "magic";
        config.colorComplete = {"cc1", "cc2"};
        config.clickVolume = 0.2f;
        config.soundVolume = 0.3f;
        // The config is given the address of the fixture's gameConfig, so a test can change
        // currentSceneId later; gameConfig is declared before config and therefore outlives it.
        config.SetGameConfig(&gameConfig);
        for (auto& [name, seconds] : std::map<std::string, double>{{"menu", 2.0},
                                                                   {"c1", 0.5},
                                                                   {"c2", 0.5},
                                                                   {"c3", 0.5},
                                                                   {"click", 0.1},
                                                                   {"win", 0.1},
                                                                   {"magic", 0.1},
                                                                   {"cc1", 0.1},
                                                                   {"cc2", 0.1}})
            clips[name] = engine::AudioClip::Silent(name, seconds);
        root = engine::Node::Create("GameManager");
    }

    std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
        auto it = clips.find(name);
        return it == clips.end() ? nullptr : it->second;
    }
    std::vector<std::string> PlayedNames() const {
        std::vector<std::string> out;
        for (auto& p : *played) out.push_back(p.clip);
        return out;
    }
    // Counts 60 frames to a second and adds a half to round to the nearest frame: 0.75 s is 45
    // frames, and 5.1 s is 306 even if the product falls just below.
    void Seconds(double s) { game.RunFrames(static_cast<int>(s * 60 + 0.5)); }

    testsupport::HeadlessGame game;
    game::configs::GameConfig gameConfig;
    game::configs::AudioConfig config;
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
    std::shared_ptr<std::vector<RecordingMixer::Played>> played;
    engine::Node* root = nullptr;
};
