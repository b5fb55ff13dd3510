#pragma once
// Reads SVG path data ("M 10 10 h 5 a 2 2 0 0 1 4 0 z") into a flattener: every command in
// absolute and relative form, implicit repeats, S/T reflection and compact arc flags.
#include <string>
#include <string_view>

#include "engine/vector/PathFlattener.h"

namespace engine {

class SvgPathParser {
public:
    // Returns false at the first error, with the offset in *errorAt; what came before it has
    // already been drawn, as SVG renders a path up to its first fault.
    static bool Parse(std::string_view data, PathFlattener& out, size_t* errorAt = nullptr);
};

}  // namespace engine
