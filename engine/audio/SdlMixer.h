#pragma once
// SDL2_mixer on the sound device: each voice is a mixer channel; clips are decoded on first play.
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"

namespace engine {

class SdlMixer : public Mixer {
public:
    ~SdlMixer() override;
    // Opens the device; false with the reason when there is none.
    bool Open(std::string& error);

    Voice Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;
    void SetMasterVolume(float volume) override;
    void SetPaused(bool paused) override;
    const char* name() const override { return "sdl"; }

private:
    int ChannelOf(Voice voice) const;
    bool open_ = false;
    bool paused_ = false;
    std::vector<Voice> channels_;  // voice on each channel
    Voice next_ = 1;
};

}  // namespace engine
