#pragma once
// The recent colours: the 14 My Colors swatches of the palette panel, newest first. AddColor takes
// the colours of fills and strokes and skips one already there (alpha aside), which then only
// becomes the current swatch; AddColorAndSwitchToMyColorsPalette takes a picked or composed colour
// as the newest even when it is there already, shows My Colors and makes it current.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/coloring/GradientColor.h"

namespace game::coloring {

class FreeModePalette;

class PipetteTool : public engine::Component {
public:
    using ColorAction = std::function<void(const GradientColor&)>;

    engine::Ref<FreeModePalette> freeModePalette;

    void AddColor(const GradientColor& color);
    void AddColorAndSwitchToMyColorsPalette(const GradientColor& color, ColorAction onClick);
    void UnselectColors();

    // Same red, green and blue in both colours; alpha does not count.
    static bool SameColor(const GradientColor& a, const GradientColor& b);

private:
    // Every colour one swatch on (the last one dropped) and color into swatch 0.
    void PushFront(const GradientColor& color);
};

}  // namespace game::coloring
