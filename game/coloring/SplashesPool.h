#pragma once
// The paint splashes a fill throws from the tap: a pool of copies of one particle-system template,
// taken on a fill and handed back two seconds later. Copies still playing are never reused; when
// none is free a new copy joins the pool.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Color32.h"

namespace engine {
class ParticleSystem;
}

namespace game::coloring {

class SplashesPool : public engine::Component {
public:
    static constexpr float kLifeSeconds = 2.0f;

    // An inactive node holding the particle system that is copied.
    engine::Ref<engine::ParticleSystem> splashTemplate;
    int initPoolCapacity = 12;
    float _initScale = 0.2f;

    void Start() override;
    // Adds amount inactive copies to the pool.
    void Preload(int amount);
    // A splash at position (x, y; depth 0) in the colour; scaleFactor is the camera's zoom (1 zoomed out).
    engine::ParticleSystem* Spawn(engine::Vec3 position, float scaleFactor, engine::Color32 color);
    void Despawn(engine::ParticleSystem* system);

    int poolSize() const { return static_cast<int>(_inactive.size()); }
    int createdCount() const { return _nextId - 1; }

private:
    engine::ParticleSystem* CreateCopy();
    engine::Routine DespawnLater(engine::Ref<engine::ParticleSystem> system);

    int _nextId = 1;
    std::vector<engine::Ref<engine::ParticleSystem>> _inactive;
};

}  // namespace game::coloring
