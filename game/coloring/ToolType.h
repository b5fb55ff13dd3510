#pragma once
// The palette's tools, stored as 32-bit integers. Fill and Texture act on taps, Brush and Erase
// paint strokes, Pipette picks a colour from the screen.
#include <cstdint>

namespace game::coloring {

enum class ToolType : int32_t { None = 0, Brush = 1, Texture = 2, Fill = 3, Erase = 4, Pipette = 5 };

inline bool IsPaintingTool(ToolType t) {
    return t == ToolType::Brush || t == ToolType::Erase;
}
inline bool IsTapTool(ToolType t) {
    return t == ToolType::Fill || t == ToolType::Texture;
}

}  // namespace game::coloring
