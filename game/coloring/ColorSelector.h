#pragma once
// The recent colours as the colour selector adds to them: the same swatches and rules.
#include "game/coloring/PipetteTool.h"

namespace game::coloring {

class ColorSelector : public PipetteTool {};

}  // namespace game::coloring
