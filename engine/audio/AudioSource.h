#pragma once
// A component that plays sounds: its clip (with volume and loop) through Play and Stop, and any
// number of one-shot sounds over it. Stop ends the one-shots too; disabling the node stops all.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    // Applies to the clip that is playing; one-shots keep theirs.
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Restarts the clip from its beginning.
    void Play();
    void Stop();
    // The clip (not the one-shots) is playing.
    bool isPlaying() const;
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
    bool anyOneShotPlaying() const;

    void OnDisable() override { Stop(); }

private:
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    Mixer::Voice voice_ = 0;
    std::vector<Mixer::Voice> oneShots_;
};

}  // namespace engine
