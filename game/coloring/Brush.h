#pragma once
// The one brush of the painter: colour, size (a share of the paint texture's side, never below
// minSize), hardness and the spacing of its dabs.
#include "engine/render/Color.h"

namespace game::coloring {

class Brush {
public:
    engine::Color color = engine::Color::White();
    float minSize = 0.005f;
    float hardness = 0.6f;
    float spacing = 0.12f;

    float Size() const { return size_; }
    void Size(float value) { size_ = value > minSize ? value : minSize; }

private:
    float size_ = 0.07f;
};

}  // namespace game::coloring
