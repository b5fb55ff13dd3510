#pragma once
// "ProgressRing": the long-tap ring on a unit quad (UV 0..1, v up). "_SliderValue" (0..1) fills the
// band clockwise from the top; the rest of the band shows as a faint track once filling begins.
// "_Color" colours it, "_Thickness" is the band's share of the radius, "_TrackAlpha" the track's
// opacity. Edges are soft over a small part of the radius, so the ring reads smoothly when small.
#include "engine/render/Shader.h"

namespace game::coloring {

class ProgressRingShader {
public:
    static constexpr const char* SliderValue = "_SliderValue";
    static constexpr const char* Thickness = "_Thickness";
    static constexpr const char* TrackAlpha = "_TrackAlpha";

    static const engine::Shader* Get();
};

}  // namespace game::coloring
