#pragma once
// Where sources' sounds are played: voices with a volume, one master volume and one pause that
// holds every voice (new ones included) until resumed.
#include <cstdint>
#include <memory>

namespace engine {

class AudioClip;

class Mixer {
public:
    using Voice = uint64_t;  // 0 = none
    virtual ~Mixer() = default;
    virtual Voice Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    // True until a non-looping voice's clip has played to its end or the voice was stopped.
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void SetMasterVolume(float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual const char* name() const = 0;
};

}  // namespace engine
