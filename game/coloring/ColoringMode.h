#pragma once
// The colouring modes; the saved progress stores them by number, so the one enumeration lives with
// the saved-progress records and the colouring code uses it under its own namespace.
#include "game/model/ColoringMode.h"

namespace game::coloring {

using model::ColoringMode;

}  // namespace game::coloring
