/*
 * Simulates a burst of particles and draws each as a soft-edged quad. Play fills the pool,
 * Simulate ages and moves it, and PrepareDraw turns the live particles into sprites, which are all
 * that Draw reads. PrepareDraw therefore has to follow a simulation step before its result shows.
 * Changes to the pool bump the revision that ContentKey mixes in.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Shader.h"

namespace engine {

namespace {

// A round sprite over the quad's UV square: full inside, fading to nothing at the edge over the
// softness band. floats[0] = softness.
void BindSoft(const Material& m, ShaderParams& p) {
    p.color = m.color();
    p.floats[0] = m.GetFloat("_Softness", 0.35f);
}

Color SoftFragment(const FragmentIn& in, const ShaderParams& p) {
    // Maps UV 0..1 to -1..1, so d is 0 at the centre and 1 where the circle touches the quad's
    // sides; the corners lie beyond 1 and end up with zero alpha.
    const float dx = in.uv.x * 2 - 1, dy = in.uv.y * 2 - 1;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float soft = std::max(p.floats[0], 1e-3f);
    const float t = math::Clamp01((1 - d) / soft);
    Color c = in.color * p.color;
    // Smoothstep: with softness 0.35, d = 0.825 gives t = 0.5 and half the alpha.
    c.a *= t * t * (3 - 2 * t);
    return c;
}

const Shader* SoftShader() {
    static const Shader s("SoftParticle", BindSoft, SoftFragment, Shader::kUsesUv | Shader::kUsesVertexColor);
    return &s;
}

}  // namespace

ParticleSystem::ParticleSystem() : material_(SoftShader()), rng_(Random::Engine()()) {}

// Live particles are not copied: a clone starts idle with its own random sequence.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Drawable(o), settings(o.settings), startColor(o.startColor), material_(o.material_), rng_(Random::Engine()()) {}

float ParticleSystem::Range(float a, float b) {
    // A collapsed or reversed range takes no number from rng_, so for a fixed seed it also shifts
    // the values drawn after it.
    if (b <= a) return a;
    return std::uniform_real_distribution<float>(a, b)(rng_);
}

void ParticleSystem::Play() {
    const int n = std::max(settings.burstCount, 0);
    if (static_cast<int>(particles_.size()) < n) particles_.resize(static_cast<size_t>(n));
    // The pool never shrinks, so after a larger burst the entries past n must be killed too.
    for (Particle& p : particles_) p.alive = false;
    for (int i = 0; i < n; ++i) {
        Particle& p = particles_[static_cast<size_t>(i)];
        const float angle = Range(0, 2 * kPi);
        const float speed = Range(settings.speedMin, settings.speedMax);
        p.position = {0, 0};
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.age = 0;
        // The floor keeps PrepareDraw's age / life from dividing by zero.
        p.life = std::max(Range(settings.lifeMin, settings.lifeMax), 1e-3f);
        p.size = Range(settings.sizeMin, settings.sizeMax);
        p.alive = true;
    }
    live_ = n;
    material_.SetFloat("_Softness", settings.softness);
    revision_.Bump();
}

void ParticleSystem::Stop() {
    if (live_ == 0) return;
    for (Particle& p : particles_) p.alive = false;
    live_ = 0;
    revision_.Bump();
}

void ParticleSystem::Simulate(float dt) {
    // Written as a negation so that a NaN dt is rejected as well.
    if (live_ == 0 || !(dt > 0)) return;
    // Drag 1.5 over 0.1 s keeps 0.85 of the velocity; over 1 s the result would be -0.5, and the
    // clamp stops the particle instead of reversing it.
    const float keep = std::max(0.0f, 1 - settings.drag * dt);
    int live = 0;
    for (Particle& p : particles_) {
        if (!p.alive) continue;
        p.age += dt;
        if (p.age >= p.life) {
            p.alive = false;
            continue;
        }
        p.velocity.y -= settings.gravity * dt;
        p.velocity = p.velocity * keep;
        p.position = p.position + p.velocity * dt;
        ++live;
    }
    live_ = live;
    // The frame after the last death changes the key once more, so that frame is redrawn empty.
    revision_.Bump();
}

void ParticleSystem::Update() {
    Simulate(static_cast<float>(Time::Delta()));
}

uint64_t ParticleSystem::ContentKey() const {
    Color c = startColor;
    uint64_t k = revision_.value();
    k = k * 0x9E3779B97F4A7C15ull ^ material_.ContentKey();
    // startColor can be changed without a revision bump, so its channels go into the key directly.
    k = k * 31 + static_cast<uint64_t>(c.r * 255) * 16777216ull + static_cast<uint64_t>(c.g * 255) * 65536ull +
        static_cast<uint64_t>(c.b * 255) * 256ull + static_cast<uint64_t>(c.a * 255);
    return k;
}

void ParticleSystem::PrepareDraw() {
    sprites_.clear();
    for (const Particle& p : particles_) {
        if (!p.alive) continue;
        const float t = math::Clamp01(p.age / p.life);
        // Size 1 with endSize 0.3 has radius 0.5 at birth, 0.325 at half life and 0.15 at death.
        const float radius = 0.5f * p.size * (1 + (settings.endSize - 1) * t);
        Color c = startColor;
        c.a *= std::pow(1 - t, std::max(settings.fadePower, 0.0f));
        if (radius <= 0 || c.a <= 0) continue;
        sprites_.push_back({p.position, radius, c});
    }
}

void ParticleSystem::Draw(DrawContext& ctx) const {
    if (sprites_.empty() || !node()) return;
    const Affine2 m = ctx.worldToPixels * node()->WorldMatrix();
    Rasterizer::Options o;
    o.clip = ctx.clip;
    static constexpr uint32_t kIndices[6] = {0, 1, 2, 0, 2, 3};
    static constexpr Vec2 kUvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // One call per sprite keeps its UVs on a single plane across the draw, and lets overlapping
    // sprites blend over one another in pool order.
    for (const Sprite& s : sprites_) {
        const Vec2 p = s.position;
        const float r = s.radius;
        const Vec2 positions[4] = {m.Apply({p.x - r, p.y - r}), m.Apply({p.x + r, p.y - r}),
                                   m.Apply({p.x + r, p.y + r}), m.Apply({p.x - r, p.y + r})};
        const Color colors[4] = {s.color, s.color, s.color, s.color};
        Rasterizer::Vertices v;
        v.positions = positions;
        v.uvs = kUvs;
        v.colors = colors;
        v.count = 4;
        v.indices = kIndices;
        v.indexCount = 6;
        ctx.rasterizer.Draw(ctx.target, v, material_, o);
    }
}

}  // namespace engine
