#pragma once
// One swatch page: the two rows its swatches are placed in.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class RectTransform;
}

namespace game::coloring {

class FreeModePaletteRaw : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> topRowPalette;
    engine::Ref<engine::ui::RectTransform> botRowPalette;
};

}  // namespace game::coloring
