#pragma once
// The mixer without a sound device: plays nothing but keeps each voice's timing on the game's
// unscaled clock, so a voice is playing until its clip's length has passed and a pause holds it.
#include <map>

#include "engine/audio/Mixer.h"

namespace engine {

class NullMixer : public Mixer {
public:
    Voice Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
    void Stop(Voice voice) override { voices_.erase(voice); }
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;
    void SetMasterVolume(float volume) override { master_ = volume; }
    void SetPaused(bool paused) override;
    const char* name() const override { return "null"; }

    float masterVolume() const { return master_; }
    float VolumeOf(Voice voice) const;
    size_t voiceCount() const;

private:
    struct V {
        double length;
        bool loop;
        float volume;
        double start;       // unscaled time
        double pausedBase;  // pausedTotal_ at start
    };
    double Played(const V& v) const;

    std::map<Voice, V> voices_;
    Voice next_ = 1;
    float master_ = 1;
    bool paused_ = false;
    double pausedAt_ = 0, pausedTotal_ = 0;
};

}  // namespace engine
