#pragma once
// One number label over a picture region: its text, box size (world units) and colour. The node's
// position places it; a world-space text renderer draws it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color32.h"

namespace game::prep {

class NumberLabel : public engine::Component {
public:
    std::string text;
    engine::Vec2 boxSize{1, 1};
    engine::Color32 color{140, 140, 140, 255};
};

}  // namespace game::prep
