/*
 * Animates a palette tab between its selected and deselected looks. Select and Deselect cross-fade
 * the two icons, recolour the label and, where Widens() holds, change the tab's minimum width
 * through MinSizeTo. Running animations of a target are killed before a new one starts, so quick
 * switching does not leave two of them pulling at the same value.
 */
#include "game/coloring/TypePaletteButton.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "game/coloring/ColoringUtils.h"

namespace game::coloring {

void TypePaletteButton::Start() {
    isTablet = ColoringUtils::IsTablet();
    if (!isTablet || type != PaletteType::MyColors) return;
    if (auto* t = text.get()) {
        engine::Tweens::Kill(t);
        t->SetColor(engine::Color(t->color()).WithAlpha(1));
    }
    // The tablet's tab gets its width at once, without animation: a label 100 wide with a factor
    // of 1.2 would give 120.
    MinSizeTo({LabelWidth() * tabletWidthFactor, 0}, 0);
}

void TypePaletteButton::OnDestroy() {
    if (auto* b = button.get()) b->onClick.RemoveAll();
}

float TypePaletteButton::LabelWidth() const {
    auto* t = text.get();
    return t ? t->PreferredWidth() : 0.0f;
}

void TypePaletteButton::MinSizeTo(engine::Vec2 size, float duration) {
    auto* le = layoutElement.get();
    if (!le) return;
    // Comes before the immediate case too, or a running animation would overwrite the size set
    // there.
    engine::Tweens::Kill(le);
    auto set = [le](engine::Vec2 v) {
        le->minWidth = v.x;
        le->minHeight = v.y;
    };
    if (duration <= 0) {
        set(size);
        return;
    }
    // A negative minimum is read as 0, so the animation starts from an empty size and not below
    // it.
    engine::Tweens::To([le] { return engine::Vec2{std::max(0.0f, le->minWidth), std::max(0.0f, le->minHeight)}; },
                       set, size, duration)
        .SetTarget(le);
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
    if (Widens()) MinSizeTo({LabelWidth() * phoneSelectedWidthFactor, 0}, timeToSwitch);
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
    // The phone's My Colors label fades out while its tab shrinks back to the icon.
    if (Widens()) MinSizeTo({0, 0}, timeToSwitch);
    if (auto* t = text.get()) {
        engine::Tweens::Kill(t);
        // A tab that does not widen keeps its label in view, so it takes this colour with its own
        // alpha.
        const engine::Color to = deselectedTextColor.ToColor();
        engine::Tweens::ColorTo(t, Widens() ? to.WithAlpha(0) : to, timeToSwitch);
    }
}

}  // namespace game::coloring
