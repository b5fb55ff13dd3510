/*
 * Maps palette kinds to names and brush size steps to numbers, with a fallback result for values
 * outside the enums.
 */
#include "game/coloring/PaletteType.h"

namespace game::coloring {

const char* PaletteTypeName(PaletteType t) {
    switch (t) {
        case PaletteType::None: return "None";
        case PaletteType::Base: return "Base";
        case PaletteType::Gradient: return "Gradient";
        case PaletteType::Art: return "Art";
        case PaletteType::Texture: return "Texture";
        case PaletteType::MyColors: return "MyColors";
    }
    // Reached only by an integer cast to the enum without being one of its values, such as 9; a
    // newly added kind also ends here until it gets its own case.
    return "None";
}

float BrushSizeOf(BrushSizeType t) {
    switch (t) {
        case BrushSizeType::XS: return 0.01f;
        case BrushSizeType::S: return 0.02f;
        case BrushSizeType::M: return 0.04f;
        case BrushSizeType::L: return 0.07f;
        case BrushSizeType::XL: return 0.11f;
        case BrushSizeType::XXL: return 0.15f;
    }
    return 0.1f;
}

}  // namespace game::coloring
