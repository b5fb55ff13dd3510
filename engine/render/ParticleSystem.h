#pragma once
// A burst of soft round particles: each leaves the node's origin in a random direction, falls
// under gravity, and fades and shrinks over its life. Particles live in the node's local space, so
// the node's scale sizes the whole burst. The pool of particles is allocated once; Play reuses it.
// Nothing is drawn, and the content key stays still, once the last particle has died.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Revision.h"

namespace engine {

class ParticleSystem : public Drawable {
public:
    struct Settings {
        int burstCount = 16;
        float lifeMin = 1.0f, lifeMax = 2.0f;    // seconds
        float speedMin = 2.0f, speedMax = 6.0f;  // local units a second
        float gravity = 6.0f;                    // local units a second squared, downwards
        float drag = 1.5f;                       // share of the speed lost a second
        float sizeMin = 0.6f, sizeMax = 1.4f;    // diameter at birth, local units
        float endSize = 0.3f;                    // diameter at death as a share of the birth one
        float fadePower = 1.5f;                  // alpha = (1 - age/life) ^ fadePower
        float softness = 0.35f;                  // share of the radius over which the edge fades
    };

    ParticleSystem();
    ParticleSystem(const ParticleSystem& o);
    VELMO_CLONEABLE(ParticleSystem)

    Settings settings;
    Color startColor = Color::White();

    // Emits a burst of settings.burstCount particles in startColor (replacing live ones).
    void Play();
    // Kills every particle at once.
    void Stop();
    bool isPlaying() const { return live_ > 0; }
    int liveCount() const { return live_; }
    // Seeds this system's own random sequence (bursts are otherwise seeded from engine::Random).
    void Seed(uint32_t seed) { rng_.seed(seed); }

    // Moves the particles by dt seconds (Update does it with the frame's delta).
    void Simulate(float dt);

    void Update() override;
    uint64_t ContentKey() const override;
    void PrepareDraw() override;
    void Draw(DrawContext& ctx) const override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, life = 0, size = 0;
        bool alive = false;
    };
    struct Sprite {
        Vec2 position;
        float radius;
        Color color;
    };
    float Range(float a, float b);

    std::vector<Particle> particles_;
    std::vector<Sprite> sprites_;  // what Draw reads, filled on the main thread
    Material material_;
    std::mt19937 rng_;
    Revision revision_;
    int live_ = 0;
};

}  // namespace engine
