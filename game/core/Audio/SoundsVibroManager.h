#pragma once
// The short interface sounds (click, win, start colouring, back to menu, colour complete, magic)
// on the app object's own audio source, muted by the sound switch and the colouring-scene rule;
// and the vibration calls, which do nothing on this build.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/configs/SoundSource.h"

namespace engine {
class AudioClip;
class AudioSource;
class Node;
}  // namespace engine
namespace game::configs {
class AudioConfig;
}

namespace game::core {

class SoundsVibroManager : public engine::Component {
public:
    configs::AudioConfig* config = nullptr;
    engine::Ref<engine::AudioSource> audioSource;

    // Clip by name; assets/audio unless a test puts its own.
    std::function<std::shared_ptr<engine::AudioClip>(const std::string&)> findClip;

    // A child node "SoundsVibroManager" of parent with its own audio source.
    static SoundsVibroManager* Create(engine::Node* parent, configs::AudioConfig* config);

    SoundsVibroManager();
    void Awake() override;

    void PlayClick();
    void PlayWin();
    void PlayStartColoring();
    void PlayBackToMenu();
    void PlayColorComplete();
    void PlayMagic();
    void StopSound();
    bool ToggleSound();
    bool ToggleVibro();
    void PlayVibroMedium() {}
    void PlayVibro50() {}
    void PlayVibroHeavy() {}

private:
    // AudioConfig plays by clip name; this turns names into clips on the audio source.
    class Source : public configs::SoundSource {
    public:
        explicit Source(SoundsVibroManager& owner) : owner_(owner) {}
        void PlayOneShot(const std::string& clip, float volume) override;
        void Stop() override;

    private:
        SoundsVibroManager& owner_;
    };

    Source source_{*this};
};

}  // namespace game::core
