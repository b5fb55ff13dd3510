#pragma once
// What AudioConfig plays its clips on; the app adapts its audio sources to this.
#include <string>

namespace game::configs {

class SoundSource {
public:
    virtual ~SoundSource() = default;
    // Plays the clip (a name under assets/audio) once, over whatever the source is playing.
    virtual void PlayOneShot(const std::string& clip, float volume) = 0;
    virtual void Stop() = 0;
};

}  // namespace game::configs
