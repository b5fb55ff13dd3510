#pragma once
// The kind tab bar: My Colors, Base, Gradient and Art (the Texture kind has no tab and hides the bar).
// On a phone the bar's row widens while My Colors is chosen, to make room for that tab's label; on a
// tablet the row keeps its width and is padded at the sides.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/coloring/PaletteType.h"

namespace engine::ui {
class CanvasGroup;
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace engine::ui

namespace game::coloring {

class TypePaletteButton;

class SwitchTypePaletteManager : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<TypePaletteButton> myColorsTypeButton;
    engine::Ref<TypePaletteButton> baseTypeButton;
    engine::Ref<TypePaletteButton> gradientTypeButton;
    engine::Ref<TypePaletteButton> artTypeButton;
    engine::Ref<engine::ui::RectTransform> content;
    // The row's layout; content's own when unset.
    engine::Ref<engine::ui::HorizontalLayoutGroup> horizontalLayout;
    float timeToSwitch = 0.25f;
    // How much wider than its place the row grows on a phone while My Colors is chosen.
    float myColorsContentWidth = 240;
    // The row's side padding on a wide and on a slim tablet.
    float wideTabletPadding = 150;
    float slimTabletPadding = 50;

    void Start() override;

    void SwitchTypeButton(PaletteType type);
    void ShowOrHidePanel(bool show, float duration);
    // The tab of a kind; none for Texture and None.
    TypePaletteButton* TabOf(PaletteType type) const;

private:
    void DeselectAllTypeButtons();
    void ResizeContent(float width);
    engine::Routine SwitchTypeButtonCo(PaletteType type);
};

}  // namespace game::coloring
