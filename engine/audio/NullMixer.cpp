/*
 * Simulates playback by arithmetic on the unscaled clock: a voice stores its start and the pause
 * total at that moment, and Played works out the rest on demand.
 */
#include "engine/audio/NullMixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {

// While paused the clock stands at the pause, so a voice started then begins at the resume.
double NullMixer::Played(const V& v) const {
    const double now = paused_ ? pausedAt_ : Time::UnscaledNow();
    // Start at 10, pause from 12 to 15, ask at 16: 16 - 10 - 3 = 3 s played. Subtracting
    // pausedBase leaves out pauses that ended before the voice began.
    return now - v.start - (pausedTotal_ - v.pausedBase);
}

Mixer::Voice NullMixer::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    if (!clip) return 0;
    for (auto it = voices_.begin(); it != voices_.end();)  // forget the finished ones
        it = IsPlaying(it->first) ? std::next(it) : voices_.erase(it);
    const Voice id = next_++;
    voices_[id] = V{clip->length(), loop, volume, paused_ ? pausedAt_ : Time::UnscaledNow(), pausedTotal_};
    return id;
}

void NullMixer::SetVolume(Voice voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

float NullMixer::VolumeOf(Voice voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

bool NullMixer::IsPlaying(Voice voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    return it->second.loop || Played(it->second) < it->second.length - 1e-9;
}

size_t NullMixer::voiceCount() const {
    size_t n = 0;
    // Finished voices stay in the map until the next Play, so they are tested, not just counted.
    for (auto& [id, v] : voices_) n += IsPlaying(id);
    return n;
}

void NullMixer::SetPaused(bool paused) {
    // A repeated pause would move pausedAt_ and lose the time already held.
    if (paused == paused_) return;
    const double now = Time::UnscaledNow();
    if (paused)
        pausedAt_ = now;
    else
        pausedTotal_ += now - pausedAt_;
    paused_ = paused;
}

}  // namespace engine
