/*
 * Holds the one mixer that sources play through, silent at first. Volume and pause are stored here
 * as well as passed on, so UseMixer can give both to a replacement. OpenDevice swaps mixers only
 * after the device has opened, so a failure leaves the current one in place.
 */
#include "engine/audio/Audio.h"

#include <algorithm>

#include "engine/audio/NullMixer.h"
#include "engine/audio/SdlMixer.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::unique_ptr<Mixer>& Current() {
    static std::unique_ptr<Mixer> m = std::make_unique<NullMixer>();
    return m;
}
}  // namespace

Mixer& Audio::mixer() { return *Current(); }

void Audio::UseMixer(std::unique_ptr<Mixer> mixer) {
    // Null selects a new NullMixer, so mixer() has an object to return.
    Current() = mixer ? std::move(mixer) : std::make_unique<NullMixer>();
    Current()->SetMasterVolume(volume_);
    Current()->SetPaused(paused_);
}

bool Audio::OpenDevice() {
    auto sdl = std::make_unique<SdlMixer>();
    std::string error;
    if (!sdl->Open(error)) {
        Log::Warning("[Audio] No sound device (" + error + "); playing silently");
        return false;
    }
    UseMixer(std::move(sdl));
    Log::Info("[Audio] Sound device open");
    return true;
}

void Audio::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Current()->SetMasterVolume(volume_);
}

void Audio::SetPaused(bool paused) {
    paused_ = paused;
    Current()->SetPaused(paused);
}

void Audio::Reset() {
    volume_ = 1;
    paused_ = false;
    Current() = std::make_unique<NullMixer>();
}

}  // namespace engine
