/*
 * Works out a ring's colour pixel by pixel from the UV position. Bind clamps the material's values
 * into the float slots, and Fragment reads them back through the same Slot indexes, so the two
 * must change together. Get joins both in one shader, built on the first call.
 */
#include "game/coloring/ProgressRingShader.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"

namespace game::coloring {

namespace {

enum Slot { kProgress, kThickness, kTrackAlpha };
constexpr float kSoft = 0.025f;  // edge softness, in UV units

float Smooth(float edge0, float edge1, float x) {
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

void Bind(const engine::Material& m, engine::ShaderParams& p) {
    static const int progress = engine::Shader::PropertyToId(ProgressRingShader::SliderValue);
    static const int thickness = engine::Shader::PropertyToId(ProgressRingShader::Thickness);
    static const int track = engine::Shader::PropertyToId(ProgressRingShader::TrackAlpha);
    p.color = m.color();
    p.floats[kProgress] = std::clamp(m.GetFloat(progress, 0), 0.0f, 1.0f);
    p.floats[kThickness] = std::clamp(m.GetFloat(thickness, 0.25f), 0.01f, 1.0f);
    p.floats[kTrackAlpha] = std::clamp(m.GetFloat(track, 0.3f), 0.0f, 1.0f);
}

engine::Color Fragment(const engine::FragmentIn& in, const engine::ShaderParams& p) {
    const float progress = p.floats[kProgress];
    engine::Color c = p.color;
    // Zero hides the whole ring, the track included.
    if (progress <= 0) return {c.r, c.g, c.b, 0};
    const float dx = in.uv.x - 0.5f, dy = in.uv.y - 0.5f;
    const float r = std::sqrt(dx * dx + dy * dy);  // 0.5 at the outer edge
    // With thickness 0.25 the band is solid from radius 0.375 to 0.475 and fades out to nothing at
    // 0.35 and 0.5.
    const float outer = 0.5f - kSoft, inner = 0.5f * (1 - p.floats[kThickness]);
    const float band = Smooth(inner - kSoft, inner, r) * (1 - Smooth(outer, outer + kSoft, r));
    if (band <= 0) return {c.r, c.g, c.b, 0};
    float fill = 1;
    // A full ring skips the soft end; otherwise pixels just left of the top, where turn nears 1,
    // would show a half-faded seam.
    if (progress < 1) {
        // Clockwise from the top: the angle of (x, y) measured from +y towards +x.
        float turn = std::atan2(dx, dy) / (2 * engine::kPi);
        // atan2 is negative on the left half: nine o'clock comes out as -0.25 and becomes 0.75.
        if (turn < 0) turn += 1;
        const float arc = (progress - turn) * 2 * engine::kPi * r;  // signed distance along the band
        fill = Smooth(-kSoft * 0.5f, kSoft * 0.5f, arc);
    }
    // The track fades in over the first eighth: at progress 0.05 it has 0.4 of its opacity.
    const float track = p.floats[kTrackAlpha] * std::min(1.0f, progress * 8);
    const float a = band * (fill + (1 - fill) * track);
    return {c.r, c.g, c.b, c.a * a};
}

}  // namespace

const engine::Shader* ProgressRingShader::Get() {
    static const engine::Shader s("ProgressRing", Bind, Fragment, engine::Shader::kUsesUv);
    return &s;
}

}  // namespace game::coloring
