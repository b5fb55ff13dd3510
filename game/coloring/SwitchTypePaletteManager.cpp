/*
 * Runs the row of kind tabs: a switch deselects every tab, waits, then selects the new one, and
 * the row's width changes with it. TabOf maps a kind to its tab, and a null result is skipped.
 * Tablets take side padding at start and are left out of the resizing.
 */
#include "game/coloring/SwitchTypePaletteManager.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/coloring/TypePaletteButton.h"
#include "game/utils/DeviceUtils.h"

namespace game::coloring {

// IsTablet also fills in phone, which then picks the wide or slim padding. On a phone the layout
// stays as it is.
void SwitchTypePaletteManager::Start() {
    utils::PhoneType phone = utils::PhoneType::Phone;
    if (!utils::DeviceUtils::IsTablet(phone)) return;
    auto* layout = horizontalLayout.get();
    if (!layout)
        if (auto* c = content.get()) layout = c->node()->GetComponent<engine::ui::HorizontalLayoutGroup>();
    if (!layout) return;
    const float side = phone == utils::PhoneType::TabletWide ? wideTabletPadding : slimTabletPadding;
    layout->padding.left = side;
    layout->padding.right = side;
}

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

// Animates the row's size delta, killing an earlier resize first so that the latest width wins.
void SwitchTypePaletteManager::ResizeContent(float width) {
    if (utils::DeviceUtils::IsTablet()) return;
    auto* c = content.get();
    if (!c) return;
    engine::Tweens::Kill(c);
    engine::Tweens::SizeDelta(c, {width, 0}, timeToSwitch);
}

void SwitchTypePaletteManager::DeselectAllTypeButtons() {
    if (auto* b = TabOf(PaletteType::MyColors)) b->Deselect();
    ResizeContent(0);
    for (PaletteType t : {PaletteType::Base, PaletteType::Gradient, PaletteType::Art})
        if (auto* b = TabOf(t)) b->Deselect();
}

// The row shrinks to 0 extra width along with the deselection, and grows again after the wait only
// for My Colors. A kind without a tab leaves all tabs deselected.
engine::Routine SwitchTypePaletteManager::SwitchTypeButtonCo(PaletteType type) {
    DeselectAllTypeButtons();
    co_await engine::Wait::Seconds(timeToSwitch);
    if (auto* b = TabOf(type)) b->Select();
    if (type == PaletteType::MyColors) ResizeContent(myColorsContentWidth);
}

void SwitchTypePaletteManager::ShowOrHidePanel(bool show, float duration) {
    auto* g = canvasGroup.get();
    if (!g) return;
    // Touches stop before the fade out and return only when a fade in completes.
    if (!show) g->blocksRaycasts = false;
    engine::Tweens::Kill(g);
    engine::Ref<engine::ui::CanvasGroup> ref(g);
    engine::Tweens::Fade(g, show ? 1.0f : 0.0f, duration).OnComplete([ref, show] {
        if (auto* gg = ref.get(); gg && show) gg->blocksRaycasts = true;
    });
}

}  // namespace game::coloring
