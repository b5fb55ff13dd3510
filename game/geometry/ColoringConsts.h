/*
 * Holds fixed colours, sizes and times as compile-time constants, with no state.
 */
#pragma once
// Values shared by the colouring scene, its palettes and the preparation tool.
#include "engine/core/Math.h"
#include "engine/render/Color32.h"

namespace game::geometry {

struct ColoringConsts {
    // Also the fallback colour: SVGLayersColorsModifier gives it for layers outside its table,
    // SvgUtils::GetColors32 for layers without shapes.
    static constexpr engine::Color32 WhiteColor32{255, 255, 255, 255};
    static constexpr engine::Color32 LayerHighlightColor32{200, 200, 200, 255};
    static constexpr engine::Color32 NumberDefaultColor32{140, 140, 140, 255};
    static constexpr engine::Color32 NumberHighlightColor32{60, 60, 60, 255};

    // When selected, the progress is larger than the colour (191 against 163); unselected, it is
    // smaller (134 against 145).
    static constexpr engine::Vec2 SelectedPaletteProgressSize{191, 191};
    static constexpr engine::Vec2 UnselectedPaletteProgressSize{134, 134};
    static constexpr engine::Vec2 PaletteColorSize{206, 206};
    static constexpr engine::Vec2 SelectedPaletteColorSize{163, 163};
    static constexpr engine::Vec2 UnselectedPaletteColorSize{145, 145};

    // Seconds.
    static constexpr float DisablingPaletteButtonTime = 0.5f;
    static constexpr float ShowingFinalScreenTime = 1.0f;
};

}  // namespace game::geometry
