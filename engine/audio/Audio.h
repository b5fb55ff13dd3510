#pragma once
// The audio system: the current mixer (the null mixer until a device is opened), the global
// volume and the global pause, which hold every source's sounds, effects included.
#include <memory>

#include "engine/audio/Mixer.h"

namespace engine {

class Audio {
public:
    static Mixer& mixer();
    // Takes the sound device through SDL2_mixer; without one, logs why and keeps the null mixer.
    static bool OpenDevice();
    static void UseMixer(std::unique_ptr<Mixer> mixer);

    static float Volume() { return volume_; }
    static void SetVolume(float volume);
    static bool Paused() { return paused_; }
    static void SetPaused(bool paused);

    // Back to the null mixer, volume 1, not paused (tests).
    static void Reset();

private:
    static inline float volume_ = 1;
    static inline bool paused_ = false;
};

}  // namespace engine
