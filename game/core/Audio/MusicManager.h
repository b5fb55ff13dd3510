#pragma once
// Background music: the menu clip, or a rotation of colouring clips in which no clip follows
// itself, each played to its end; and the global fade out and pause (and back) around full-screen
// ads. Lives on the persistent app object (GameManager's musicManager).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class Node;
}  // namespace engine
namespace game::configs {
class AudioConfig;
}

namespace game::core {

class MusicManager : public engine::Component {
public:
    static constexpr const char* TAG = "[Music] ";
    static constexpr double kPauseFadeSeconds = 1.5;
    static constexpr double kResumeFadeSeconds = 2.0;

    configs::AudioConfig* config = nullptr;
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<engine::AudioClip> currentClip;
    bool isMusicOnPause = true;
    bool isAppOnPause = false;
    bool isMenu = true;
    std::string prevColoringClipName;

    // Clip by name; assets/audio unless a test puts its own.
    std::function<std::shared_ptr<engine::AudioClip>(const std::string&)> findClip;

    // A child node "MusicManager" of parent with its own audio source.
    static MusicManager* Create(engine::Node* parent, configs::AudioConfig* config);

    MusicManager();
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void LaunchPlayMusic(float delay);
    void ChangeMusicForScene(bool isMenuScene);
    bool ToggleMusic(bool isMenuScene);
    void SetPauseMusic(bool isPause, float delay);
    void SetNextClipAndPlay();

private:
    engine::Routine PlayAfter(double delay);
    bool MusicOn() const;

    // The chosen clip could not be loaded: no retry every frame until music is started again.
    bool clipMissing_ = false;
    // The fade to silence of a pause is pending or running.
    bool fadingOut_ = false;
};

}  // namespace game::core
