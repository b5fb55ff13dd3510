#pragma once
// The palette kinds and the brush sizes, stored as 32-bit integers (saved palette choice).
#include <cstdint>

namespace game::coloring {

enum class PaletteType : int32_t { None = 0, Base = 1, Gradient = 2, Art = 3, Texture = 4, MyColors = 5 };
enum class BrushSizeType : int32_t { XS = 0, S = 1, M = 2, L = 3, XL = 4, XXL = 5 };

const char* PaletteTypeName(PaletteType t);
// The brush size of a size button (a fraction of the picture); any other value gives 0.1.
float BrushSizeOf(BrushSizeType t);

}  // namespace game::coloring
