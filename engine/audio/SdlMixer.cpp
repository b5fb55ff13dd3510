/*
 * Plays voices on a fixed set of SDL_mixer channels. Channels are reused, so each sound gets a new
 * voice number, and channels_ records which number a channel last carried; the other calls look
 * their channel up there. Open must succeed before Play does anything.
 */
#include "engine/audio/SdlMixer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kChannels = 32;
int MixVolume(float v) { return int(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlMixer::~SdlMixer() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixer::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // The message is copied before the subsystem shuts down.
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    channels_.assign(kChannels, 0);
    open_ = true;
    return true;
}

int SdlMixer::ChannelOf(Voice voice) const {
    // Zero marks a free channel in the table, so searching for it would find an idle one.
    if (voice == 0) return -1;
    auto it = std::find(channels_.begin(), channels_.end(), voice);
    return it == channels_.end() ? -1 : int(it - channels_.begin());
}

Mixer::Voice SdlMixer::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    if (!open_ || !clip || clip->bytes().empty()) return 0;
    if (!clip->mixerData) {
        // SDL reads the clip's bytes in place; the 1 below makes the loader close the stream.
        SDL_RWops* rw = SDL_RWFromConstMem(clip->bytes().data(), int(clip->bytes().size()));
        Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!chunk) {
            Log::Error("[Audio] Cannot decode " + clip->name() + ": " + Mix_GetError());
            return 0;
        }
        // The deleter frees the chunk when its last owner lets go, so later plays skip decoding.
        clip->mixerData = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    }
    const int ch = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(clip->mixerData.get()), loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return 0;  // every channel busy
    Mix_Volume(ch, MixVolume(volume));
    if (paused_) Mix_Pause(ch);  // the global pause holds new sounds too
    const Voice id = next_++;
    // Overwrites the number of the finished sound, whose voice then no longer finds a channel.
    channels_[ch] = id;
    return id;
}

void SdlMixer::Stop(Voice voice) {
    const int ch = ChannelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channels_[ch] = 0;
}

void SdlMixer::SetVolume(Voice voice, float volume) {
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

bool SdlMixer::IsPlaying(Voice voice) const {
    const int ch = ChannelOf(voice);
    // A paused channel still counts as playing in SDL_mixer.
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void SdlMixer::SetMasterVolume(float volume) {
    if (open_) Mix_MasterVolume(MixVolume(volume));
}

void SdlMixer::SetPaused(bool paused) {
    paused_ = paused;
    if (!open_) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace engine
