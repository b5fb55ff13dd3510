#include "game/coloring/SwitchTypePaletteManager.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/coloring/TypePaletteButton.h"

namespace game::coloring {

TypePaletteButton* SwitchTypePaletteManager::TabOf(PaletteType type) const {
    switch (type) {
        case PaletteType::MyColors: return myColorsTypeButton.get();
        case PaletteType::Base: return baseTypeButton.get();
        case PaletteType::Gradient: return gradientTypeButton.get();
        case PaletteType::Art: return artTypeButton.get();
        default: return nullptr;
    }
}

void SwitchTypePaletteManager::SwitchTypeButton(PaletteType type) {
    StartRoutine(SwitchTypeButtonCo(type));
}

void SwitchTypePaletteManager::DeselectAllTypeButtons() {
    for (PaletteType t : {PaletteType::MyColors, PaletteType::Base, PaletteType::Gradient, PaletteType::Art})
        if (auto* b = TabOf(t)) b->Deselect();
}

engine::Routine SwitchTypePaletteManager::SwitchTypeButtonCo(PaletteType type) {
    DeselectAllTypeButtons();
    co_await engine::Wait::Seconds(timeToSwitch);
    if (auto* b = TabOf(type)) b->Select();
}

void SwitchTypePaletteManager::ShowOrHidePanel(bool show, float duration) {
    auto* g = canvasGroup.get();
    if (!g) return;
    if (!show) g->blocksRaycasts = false;
    engine::Tweens::Kill(g);
    engine::Ref<engine::ui::CanvasGroup> ref(g);
    engine::Tweens::Fade(g, show ? 1.0f : 0.0f, duration).OnComplete([ref, show] {
        if (auto* gg = ref.get(); gg && show) gg->blocksRaycasts = true;
    });
}

}  // namespace game::coloring
