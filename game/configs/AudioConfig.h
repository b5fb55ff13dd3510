#pragma once
// Sound settings: editor values from "AudioConfig" (clips, volumes, the mute rule) plus the
// player's music, sound and vibration switches from the preferences store.
#include <string>
#include <vector>

#include "game/configs/SoundSource.h"

namespace game::configs {

class GameConfig;

class AudioConfig {
public:
    bool musicOn = true;
    bool soundOn = true;
    bool vibroOn = true;
    bool notificationsOn = true;
    bool muteSoundsOnColoringSceneWhenMusicEnabled = true;

    std::string click;
    std::string win;
    std::string startColoring;
    std::string backToMenu;
    std::vector<std::string> colorComplete;
    std::string magic;
    std::string menuMusicClip;
    std::vector<std::string> coloringMusicClips;

    float soundVolume = 0.1f;
    float clickVolume = 0.1f;
    std::string prevClipName;

    static inline auto Fields();  // in game/configs/AudioConfig.cpp

    // Editor values from the "AudioConfig" asset; missing ones keep their defaults.
    bool LoadAssets();

    // The config whose currentSceneId the mute rule reads.
    void SetGameConfig(const GameConfig* config) { gameConfig_ = config; }

    void InitSoundConfig();
    void TurnOffMusic();
    bool ToggleMusic();
    bool ToggleSound();
    bool ToggleVibro();
    bool ToggleNotification();

    void PlayClick(SoundSource& source);
    void PlayWin(SoundSource& source);
    void PlayBackToMenu(SoundSource& source);
    void PlayStartColoring(SoundSource& source);
    void PlayColorComplete(SoundSource& source);
    void PlayMagic(SoundSource& source);
    void StopSound(SoundSource& source);

    bool NotNeedPlaySound() const;

private:
    void Play(SoundSource& source, const std::string& clip, float volume);

    const GameConfig* gameConfig_ = nullptr;
};

}  // namespace game::configs
