#pragma once
// Shaders for regions that are filled by a tap and painted over.
//
// "Fill" (UV: the region's box normalised by its larger side, so the region spans the unit square):
//   "_TapPosition"   vector (x, y): UV the fill spreads from and the gradient is centred on.
//   "_DissolveAmount" float 0..1: reveal radius as a share of the distance from the tap to the
//                    farthest corner of the unit square; 0 shows nothing and 1 the whole region,
//                    whatever the tap. The edge is soft over "_DissolveEdge" UV (0.015 unset).
//   "_GradientColor1", "_GradientColor2": the colour at the tap and at the farthest corner.
//   "_IsTexture" int: 1 draws "_Texture" instead of the gradient, tinted by "_GradientColor1",
//                    tiled with repeat wrap at uv x "_TextureScale" x "_TextureTiling" (6 unset),
//                    so a pattern keeps one density across regions of any size.
//   "_Highlight" float 0..1: mixes the colour half-way toward "_HighlightColor" (light grey unset).
//   "_Color" multiplies the result.
// "FillFlat": the same looks for the one state in which they do not vary across the region (a plain
//   colour, whole, no pattern), drawn as a flat colour. IsFlat tells whether a material is in it.
// "Overlay": "_MainTex" at the UV x "_Color", transparent where no texture is set (a paint layer
//   with nothing painted yet shows nothing). "_MainTexRect" (x, y, width, height in UV; the whole
//   square unset) is the part of the UV square the texture covers, so a paint texture can hold
//   just the box of its region.
#include "engine/render/Shader.h"

namespace engine {

class Material;

class FillShaders {
public:
    static const Shader* Fill();
    static const Shader* FillFlat();
    static const Shader* Overlay();
    static bool IsFlat(const Material& fill);
    static void Register();
};

}  // namespace engine
