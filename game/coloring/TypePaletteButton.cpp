#include "game/coloring/TypePaletteButton.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace game::coloring {

void TypePaletteButton::OnDestroy() {
    if (auto* b = button.get()) b->onClick.RemoveAll();
}

void TypePaletteButton::Select() {
    selected_ = true;
    if (auto* i = icon.get()) {
        engine::Tweens::Kill(i);
        engine::Tweens::Fade(i, 0.0f, timeToSwitch);
    }
    if (auto* i = icon2.get()) {
        engine::Tweens::Kill(i);
        engine::Tweens::Fade(i, 1.0f, timeToSwitch);
    }
    if (auto* t = text.get()) {
        engine::Tweens::Kill(t);
        engine::Tweens::ColorTo(t, selectedTextColor.ToColor(), timeToSwitch);
    }
}

void TypePaletteButton::Deselect() {
    selected_ = false;
    if (auto* i = icon.get()) {
        engine::Tweens::Kill(i, true);
        engine::Tweens::Fade(i, 1.0f, timeToSwitch);
    }
    if (auto* i = icon2.get()) {
        engine::Tweens::Kill(i);
        engine::Tweens::Fade(i, 0.0f, timeToSwitch);
    }
    if (auto* t = text.get()) {
        engine::Tweens::Kill(t);
        engine::Tweens::ColorTo(t, deselectedTextColor.ToColor(), timeToSwitch);
    }
}

}  // namespace game::coloring
