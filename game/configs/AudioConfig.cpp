/*
 * Decides whether a sound effect may be heard and passes it to the caller's SoundSource. The
 * player's switches are read from the preferences by InitSoundConfig and written back as soon as
 * they change. Effects go through NotNeedPlaySound before they reach the source, so the sound
 * switch and the mute rule hold for them all.
 */
#include "game/configs/AudioConfig.h"

#include "engine/core/Random.h"
#include "engine/platform/ConfigRead.h"
#include "engine/platform/Fields.h"
#include "engine/platform/Preferences.h"
#include "game/configs/GameConfig.h"
#include "game/utils/CommonStrings.h"

namespace game::configs {

// The field list, defined beside its only reader so that the record header does without it.
VELMO_FIELDS_OF(AudioConfig, muteSoundsOnColoringSceneWhenMusicEnabled, click, win, startColoring, backToMenu,
                colorComplete, magic, menuMusicClip, coloringMusicClips, soundVolume, clickVolume)

bool AudioConfig::LoadAssets() {
    return engine::Config::Read("AudioConfig", *this);
}

using engine::Preferences;
using utils::CommonStrings;

namespace {
// Changes the field and the stored value together, so the choice lasts past this run, and returns
// the new state.
bool Flip(bool& field, const char* key) {
    field = !field;
    Preferences::SetInt(key, field ? 1 : 0);
    return field;
}
}  // namespace

// With nothing stored the default 1 turns a switch on; a stored value other than 1 reads as off.
void AudioConfig::InitSoundConfig() {
    musicOn = Preferences::GetInt(CommonStrings::MusicKey, 1) == 1;
    soundOn = Preferences::GetInt(CommonStrings::SoundKey, 1) == 1;
    vibroOn = Preferences::GetInt(CommonStrings::VibroKey, 1) == 1;
}

void AudioConfig::TurnOffMusic() {
    Preferences::SetInt(CommonStrings::MusicKey, 0);
    musicOn = false;
}

bool AudioConfig::ToggleMusic() {
    return Flip(musicOn, CommonStrings::MusicKey);
}
bool AudioConfig::ToggleSound() {
    return Flip(soundOn, CommonStrings::SoundKey);
}
bool AudioConfig::ToggleVibro() {
    return Flip(vibroOn, CommonStrings::VibroKey);
}
bool AudioConfig::ToggleNotification() {
    return Flip(notificationsOn, CommonStrings::NotificationsKey);
}

// Two cases silence effects: the sound switch is off, or the mute rule is set while music is on in
// scene 1. Without a game config the scene counts as not colouring, so only the first case can
// apply.
bool AudioConfig::NotNeedPlaySound() const {
    if (!soundOn) return true;
    bool onColoringScene = gameConfig_ && gameConfig_->currentSceneId == 1;
    return muteSoundsOnColoringSceneWhenMusicEnabled && onColoringScene && musicOn;
}

void AudioConfig::Play(SoundSource& source, const std::string& clip, float volume) {
    if (NotNeedPlaySound()) return;
    source.PlayOneShot(clip, volume);
}

void AudioConfig::PlayClick(SoundSource& source) {
    Play(source, click, clickVolume);
}
void AudioConfig::PlayWin(SoundSource& source) {
    Play(source, win, soundVolume);
}
void AudioConfig::PlayBackToMenu(SoundSource& source) {
    Play(source, backToMenu, soundVolume);
}
void AudioConfig::PlayStartColoring(SoundSource& source) {
    Play(source, startColoring, soundVolume);
}
void AudioConfig::PlayMagic(SoundSource& source) {
    Play(source, magic, 0.5f);
}
// Skips the mute check, so a sound already playing can be stopped after sounds are switched off.
void AudioConfig::StopSound(SoundSource& source) {
    source.Stop();
}

void AudioConfig::PlayColorComplete(SoundSource& source) {
    if (NotNeedPlaySound() || colorComplete.empty()) return;
    // Never the same clip twice in a row while another one exists.
    std::vector<const std::string*> candidates;
    // With clips a, b, c and b played last, only a and c are candidates. The pointers refer into
    // colorComplete, which must not change before the pick is played.
    for (const auto& c : colorComplete)
        if (c != prevClipName) candidates.push_back(&c);
    // Reached when every entry equals the last clip, as in a list of one. It plays anyway, and the
    // cleared name makes that clip a normal candidate next time.
    if (candidates.empty()) {
        prevClipName.clear();
        source.PlayOneShot(colorComplete.front(), soundVolume);
        return;
    }
    const std::string& pick = *candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
    prevClipName = pick;
    source.PlayOneShot(pick, soundVolume);
}

}  // namespace game::configs

VELMO_CONFIG_READ(game::configs::AudioConfig)
