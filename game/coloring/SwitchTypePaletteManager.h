#pragma once
// The kind tab bar: My Colors, Base, Gradient and Art (the Texture kind has no tab and hides the bar).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/coloring/PaletteType.h"

namespace engine::ui {
class CanvasGroup;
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
    float timeToSwitch = 0.25f;

    void SwitchTypeButton(PaletteType type);
    void ShowOrHidePanel(bool show, float duration);
    // The tab of a kind; none for Texture and None.
    TypePaletteButton* TabOf(PaletteType type) const;

private:
    void DeselectAllTypeButtons();
    engine::Routine SwitchTypeButtonCo(PaletteType type);
};

}  // namespace game::coloring
