/*
 * Forwards playback to whichever mixer Audio holds at the time of the call and keeps only voice
 * numbers: one for the clip, with 0 for none, and a list for one-shots.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_) Audio::mixer().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    // Without this the old voice would play on with its number lost.
    if (voice_) Audio::mixer().Stop(voice_);
    voice_ = clip_ ? Audio::mixer().Play(clip_, volume_, loop_) : 0;
}

void AudioSource::Stop() {
    Mixer& m = Audio::mixer();
    if (voice_) m.Stop(voice_);
    voice_ = 0;
    for (auto v : oneShots_) m.Stop(v);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const { return voice_ && Audio::mixer().IsPlaying(voice_); }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) return;
    Mixer& m = Audio::mixer();
    // Finished one-shots are dropped here, so the list does not grow with every sound played.
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), [&](Mixer::Voice v) { return !m.IsPlaying(v); }),
                    oneShots_.end());
    if (auto v = m.Play(clip, std::clamp(volume_ * volumeScale, 0.0f, 1.0f), false)) oneShots_.push_back(v);
}

bool AudioSource::anyOneShotPlaying() const {
    Mixer& m = Audio::mixer();
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](Mixer::Voice v) { return m.IsPlaying(v); });
}

}  // namespace engine
