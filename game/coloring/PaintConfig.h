#pragma once
// Editor values of brush painting, read from "PaintConfig".

namespace game::coloring {

struct PaintConfig {
    // Side of a layer's paint texture in pixels; it spans the picture's larger side.
    int textureSize = 1024;
    // Brush sizes are shares of the paint texture's side (the palette's table); never below minSize.
    float minSize = 0.005f;
    float hardness = 0.6f;
    // Distance between dabs as a share of the brush diameter.
    float spacing = 0.12f;
    // Seconds of the two-colour swing per unit of its triangle wave.
    float speed = 0.5f;
    // How far from the camera a hit may lie and still paint (world units).
    float minimalDistanceToPaint = 1000;

    static inline auto Fields();  // in game/coloring/PaintConfig.cpp
    static PaintConfig Load();
};

}  // namespace game::coloring
