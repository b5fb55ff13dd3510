#pragma once
// A colourable part of a picture: its shapes, and the id the drawing gave it (may be empty).
#include <string>
#include <vector>

#include "engine/vector/VectorShape.h"

namespace engine {

struct VectorLayer {
    std::string name;
    std::vector<VectorShape> shapes;
};

}  // namespace engine
