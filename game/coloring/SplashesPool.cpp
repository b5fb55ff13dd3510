/*
 * Keeps idle particle systems in a list used as a stack. Spawn takes one from the back or clones
 * the template, places, colours and plays it, then starts a routine that hands it back through
 * Despawn after its lifetime.
 */
#include "game/coloring/SplashesPool.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/ParticleSystem.h"

namespace game::coloring {

void SplashesPool::Start() {
    Preload(initPoolCapacity);
}

engine::ParticleSystem* SplashesPool::CreateCopy() {
    auto* tmpl = splashTemplate.get();
    // Without a template there are no copies: Preload adds nothing and Spawn returns null once the
    // list is empty.
    if (!tmpl || !tmpl->node()) return nullptr;
    engine::Node* copy = engine::Node::Clone(tmpl->node(), node());
    copy->SetName(tmpl->node()->name() + " (" + std::to_string(_nextId++) + ")");
    copy->SetActive(false);
    return copy->GetComponent<engine::ParticleSystem>();
}

void SplashesPool::Preload(int amount) {
    for (int i = 0; i < amount; ++i)
        if (auto* s = CreateCopy()) _inactive.emplace_back(s);
}

engine::ParticleSystem* SplashesPool::Spawn(engine::Vec3 position, float scaleFactor, engine::Color32 color) {
    engine::ParticleSystem* system = nullptr;
    while (!system && !_inactive.empty()) {
        engine::Ref<engine::ParticleSystem> top = _inactive.back();
        _inactive.pop_back();
        // An entry that is gone, being destroyed or still playing is dropped from the list and the
        // next one is tried.
        if (top && !top->pendingDestroy() && !top->isPlaying()) system = top.get();
    }
    if (!system) system = CreateCopy();
    if (!system) return nullptr;
    system->startColor = color.ToColor();
    engine::Node* n = system->node();
    n->SetLocalPosition({position.x, position.y, 0});
    // With _initScale 0.2, a factor of 1 gives 0.2 and 0.5 gives 0.125; even 0 keeps a quarter of
    // the size.
    const float s = (scaleFactor * 0.75f + 0.25f) * _initScale;
    n->SetLocalScale({s, s, s});
    n->SetActive(true);
    system->Play();
    // The routine holds a reference, so a system destroyed before its time is up is simply
    // skipped.
    StartRoutine(DespawnLater(system));
    return system;
}

engine::Routine SplashesPool::DespawnLater(engine::Ref<engine::ParticleSystem> system) {
    co_await engine::Wait::Seconds(kLifeSeconds);
    if (auto* s = system.get()) Despawn(s);
}

void SplashesPool::Despawn(engine::ParticleSystem* system) {
    if (!system || !system->node()) return;
    // An inactive system is not simulated: one put away mid-burst would stay "playing" for ever.
    system->Stop();
    system->node()->SetActive(false);
    _inactive.emplace_back(system);
}

}  // namespace game::coloring
