/*
 * Passes each sound request to AudioConfig along with source_, an adapter through which the config
 * plays clips by name on this component's audio source. The config thus decides what is played,
 * and the adapter finds the clip and plays it. While config is unset, the play calls do nothing
 * and both toggles answer false.
 */
#include "game/core/Audio/SoundsVibroManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "game/configs/AudioConfig.h"

namespace game::core {

SoundsVibroManager* SoundsVibroManager::Create(engine::Node* parent, configs::AudioConfig* config) {
    auto* n = engine::Node::Create("SoundsVibroManager", parent);
    // The audio source is added before the manager, so that the lookup in Awake can find it.
    auto* source = n->AddComponent<engine::AudioSource>();
    auto* m = n->AddComponent<SoundsVibroManager>();
    m->audioSource = source;
    m->config = config;
    return m;
}

SoundsVibroManager::SoundsVibroManager()
    : findClip([](const std::string& name) { return engine::AudioClip::Find(name); }) {}

void SoundsVibroManager::Awake() {
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void SoundsVibroManager::Source::PlayOneShot(const std::string& clip, float volume) {
    auto* s = owner_.audioSource.get();
    // An absent source or lookup, an empty name, or a name with no clip ends in silence, without a
    // log line.
    if (!s || !owner_.findClip || clip.empty()) return;
    if (auto c = owner_.findClip(clip)) s->PlayOneShot(c, volume);
}

void SoundsVibroManager::Source::Stop() {
    if (auto* s = owner_.audioSource.get()) s->Stop();
}

void SoundsVibroManager::PlayClick() {
    if (config) config->PlayClick(source_);
}
void SoundsVibroManager::PlayWin() {
    if (config) config->PlayWin(source_);
}
void SoundsVibroManager::PlayStartColoring() {
    if (config) config->PlayStartColoring(source_);
}
void SoundsVibroManager::PlayBackToMenu() {
    if (config) config->PlayBackToMenu(source_);
}
void SoundsVibroManager::PlayColorComplete() {
    if (config) config->PlayColorComplete(source_);
}
void SoundsVibroManager::PlayMagic() {
    if (config) config->PlayMagic(source_);
}
void SoundsVibroManager::StopSound() {
    // Goes straight to the adapter, so stopping works without a config.
    source_.Stop();
}

bool SoundsVibroManager::ToggleSound() {
    return config && config->ToggleSound();
}
bool SoundsVibroManager::ToggleVibro() {
    return config && config->ToggleVibro();
}

}  // namespace game::core
