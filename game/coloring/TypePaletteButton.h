#pragma once
// One kind tab: its label turns to the selected colour and its icons swap when it is selected.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color32.h"
#include "game/coloring/PaletteType.h"

namespace engine::ui {
class Button;
class Graphic;
class Text;
}  // namespace engine::ui

namespace game::coloring {

class TypePaletteButton : public engine::Component {
public:
    PaletteType type = PaletteType::None;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Graphic> icon;   // shown while deselected
    engine::Ref<engine::ui::Graphic> icon2;  // shown while selected
    engine::Color32 selectedTextColor{145, 71, 147, 255};
    engine::Color32 deselectedTextColor{159, 159, 159, 255};
    float timeToSwitch = 0.25f;

    void OnDestroy() override;
    void Select();
    void Deselect();
    bool selected() const { return selected_; }

private:
    bool selected_ = false;
};

}  // namespace game::coloring
