#pragma once
// One kind tab: its label turns to the selected colour and its icons swap when it is selected. On a
// phone the My Colors tab is only its icon until it is chosen: then it widens to show its label; on
// a tablet it always shows its label.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Color32.h"
#include "game/coloring/PaletteType.h"

namespace engine::ui {
class Button;
class Graphic;
class LayoutElement;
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
    // The tab's size in the bar's row; the My Colors tab's minimum width follows its label.
    engine::Ref<engine::ui::LayoutElement> layoutElement;
    engine::Color32 selectedTextColor{145, 71, 147, 255};
    engine::Color32 deselectedTextColor{159, 159, 159, 255};
    float timeToSwitch = 0.25f;
    // Copied from the configuration when the tab starts.
    bool isTablet = false;
    // The My Colors tab's width as a multiple of its label's: selected on a phone, always on a tablet.
    float phoneSelectedWidthFactor = 1.5f;
    float tabletWidthFactor = 1.35f;

    void Start() override;
    void OnDestroy() override;
    void Select();
    void Deselect();
    bool selected() const { return selected_; }

private:
    bool Widens() const { return type == PaletteType::MyColors && !isTablet; }
    float LabelWidth() const;
    void MinSizeTo(engine::Vec2 size, float duration);
    bool selected_ = false;
};

}  // namespace game::coloring
