/*
 * Picks a clip, puts it on one audio source and polls that source every frame to learn when the
 * next clip is due. Clips start in SetNextClipAndPlay alone, whether the launch, a scene change,
 * the music switch or Update asks for them. The pause flags, the switch and clipMissing_ hold the
 * polling back. SetPauseMusic fades and pauses the engine's global audio, while ToggleMusic
 * silences just this source, so the two are undone in different places.
 */
#include "game/core/Audio/MusicManager.h"

#include <algorithm>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/configs/AudioConfig.h"

namespace game::core {

MusicManager* MusicManager::Create(engine::Node* parent, configs::AudioConfig* config) {
    auto* n = engine::Node::Create("MusicManager", parent);
    auto* source = n->AddComponent<engine::AudioSource>();
    auto* m = n->AddComponent<MusicManager>();
    m->audioSource = source;
    m->config = config;
    return m;
}

MusicManager::MusicManager()
    : findClip([](const std::string& name) { return engine::AudioClip::Find(name); }) {}

// Falls back to a source on the same node when none has been assigned.
void MusicManager::Awake() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

bool MusicManager::MusicOn() const {
    return config && config->musicOn;
}

void MusicManager::LaunchPlayMusic(float delay) {
    isMenu = true;
    if (!MusicOn()) return;
    if (delay <= 0)
        SetNextClipAndPlay();
    else
        StartRoutine(PlayAfter(delay));
}

engine::Routine MusicManager::PlayAfter(double delay) {
    co_await engine::Wait::Seconds(delay);
    SetNextClipAndPlay();
}

void MusicManager::ChangeMusicForScene(bool isMenuScene) {
    // With music off the new scene is not recorded; ToggleMusic is told the scene again when the
    // switch goes back on.
    if (isMenuScene == isMenu || !MusicOn()) return;
    isMenu = isMenuScene;
    SetNextClipAndPlay();
}

bool MusicManager::ToggleMusic(bool isMenuScene) {
    if (!config) return false;
    bool on = config->ToggleMusic();
    isMenu = isMenuScene;
    if (on) {
        SetNextClipAndPlay();
    } else {
        isMusicOnPause = true;
        if (auto* s = audioSource.get()) {
            // This is the source's own volume, not the global one; SetNextClipAndPlay puts it back
            // to 1.
            s->SetVolume(0);
            s->Stop();
        }
    }
    return on;
}

void MusicManager::SetPauseMusic(bool isPause, float delay) {
    // A clip started while the audio is held (a scene's music behind the overlay) clears the flag
    // but not the hold; the resume must still lift it.
    bool held = fadingOut_ || engine::Audio::Paused();
    // Example: a pause sets the flag, a new clip clears it, then a resume arrives. The flags match
    // (false and false), but held is true, so the resume goes on. A repeated pause stops here.
    if (isPause == isMusicOnPause && (isPause || !held)) return;
    isMusicOnPause = isPause;
    engine::Log::Info(std::string(TAG) + "Set pause music - " + (isPause ? "True" : "False"));
    // A fade still running belongs to the opposite request; left alive it would undo this one.
    engine::Tweens::Kill(this);
    // Cleared by hand, not left to the completion callback of the fade just killed.
    fadingOut_ = false;
    auto get = [] { return engine::Audio::Volume(); };
    auto set = [](float v) { engine::Audio::SetVolume(v); };
    if (isPause) {
        fadingOut_ = true;
        engine::Ref<MusicManager> self(this);
        // The audio is paused when the fade ends, not when the request comes: with a delay of 0.5
        // that is 0.5 + 1.5 = 2 seconds later.
        engine::Tweens::To(get, set, 0.0f, kPauseFadeSeconds)
            .SetDelay(delay)
            .SetTarget(this)
            .OnComplete([self] {
                // The pause is global, so it takes effect even if this manager has gone; only the
                // flag needs the object.
                engine::Audio::SetPaused(true);
                if (auto* m = self.get()) m->fadingOut_ = false;
            });
    } else {
        // The hold is lifted before the fade in, or the rising volume would not be heard.
        engine::Audio::SetPaused(false);
        engine::Tweens::To(get, set, 1.0f, kResumeFadeSeconds).SetDelay(delay).SetTarget(this);
    }
}

void MusicManager::Update() {
    if (isAppOnPause || isMusicOnPause || !MusicOn() || clipMissing_) return;
    auto* s = audioSource.get();
    if (s && !s->isPlaying()) SetNextClipAndPlay();
}

void MusicManager::OnApplicationPause(bool paused) {
    isAppOnPause = paused;
}

void MusicManager::SetNextClipAndPlay() {
    isMusicOnPause = false;
    clipMissing_ = false;
    if (!config) return;
    std::string name;
    if (isMenu) {
        name = config->menuMusicClip;
    } else {
        const auto& clips = config->coloringMusicClips;
        if (clips.size() > 1) {
            std::vector<const std::string*> others;
            // Example: with clips A, B, C and B played last, others holds A and C, and the index
            // is 0 or 1. It stays empty only if every entry has the previous name; then the first
            // clip repeats.
            for (const auto& c : clips)
                if (c != prevColoringClipName) others.push_back(&c);
            name = others.empty() ? clips.front()
                                  : *others[engine::Random::Range(0, static_cast<int>(others.size()))];
        } else if (!clips.empty()) {
            name = clips.front();
        }
        // Stored before the lookup, so a clip that fails to load also counts as the previous one
        // at the next choice.
        prevColoringClipName = name;
    }
    currentClip = name.empty() || !findClip ? nullptr : findClip(name);
    auto* s = audioSource.get();
    if (!currentClip || !s) {
        clipMissing_ = true;
        engine::Log::Warning(std::string(TAG) + "No music clip \"" + name + "\" to play.");
        return;
    }
    s->SetClip(currentClip);
    s->SetVolume(1);
    engine::Log::Info(std::string(TAG) + "Play new music clip.");
    s->Play();
}

}  // namespace game::core
