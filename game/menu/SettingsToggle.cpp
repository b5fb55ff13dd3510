/*
 * Draws one on/off switch: two labels, a coloured face and a knob that slides. SetState animates
 * to the new look, while SetStateImmediate jumps to it. Both kill running tweens first and end in
 * the same colours and position. The stored setting is not touched here; callers pass in the value
 * to show.
 */
#include "game/menu/SettingsToggle.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::menu {

using engine::Tweens;

void SettingsToggle::SetTexts(bool on) {
    const engine::Color active = _activeTextColor.ToColor(), inactive = _inactiveTextColor.ToColor();
    // The labels swap colours: when on, the first is active and the second inactive.
    if (auto* t = _onText.get()) t->SetColor(on ? active : inactive);
    if (auto* t = _offText.get()) t->SetColor(on ? inactive : active);
}

void SettingsToggle::SetState(bool on) {
    // The state changes at once, not when the animation ends.
    state_ = on;
    auto* f = face.get();
    auto* knob = circle.get();
    auto* knobImage = _sircleImage.get();
    // On a quick second tap the old tween would fight the new one over the same value.
    if (f) Tweens::Kill(f);
    if (knob) Tweens::Kill(knob);
    if (knobImage) Tweens::Kill(knobImage);
    SetTexts(on);
    const engine::Color colour = on ? _activeColor : _inactiveColor;
    // Face and knob image take the same colour, each with a tween of its own.
    for (engine::ui::Image* img : {f, knobImage}) {
        if (!img) continue;
        // The tween may outlive the image, so its closures check a Ref.
        engine::Ref<engine::ui::Image> ref(img);
        Tweens::To([ref] { return ref ? ref->color() : engine::Color{}; },
                   [ref](engine::Color c) {
                       if (ref) ref->SetColor(c);
                   },
                   colour, kSeconds)
            .SetTarget(img);
    }
    if (knob) {
        engine::Ref<engine::ui::RectTransform> ref(knob);
        // Reading the current x lets a knob turned back halfway start from where it is.
        Tweens::To([ref] { return ref ? ref->anchoredPosition().x : 0.0f; },
                   [ref](float x) {
                       if (ref) ref->SetAnchoredX(x);
                   },
                   on ? _activeCirclePosition : _inactiveCirclePosition, kSeconds)
            .SetTarget(knob);
    }
}

void SettingsToggle::SetStateImmediate(bool on) {
    state_ = on;
    if (auto* f = face.get()) {
        // A tween left running would overwrite the value set here on its next step.
        Tweens::Kill(f);
        f->SetColor(on ? _activeColor : _inactiveColor);
    }
    if (auto* k = _sircleImage.get()) {
        Tweens::Kill(k);
        k->SetColor(on ? _activeColor : _inactiveColor);
    }
    if (auto* knob = circle.get()) {
        Tweens::Kill(knob);
        knob->SetAnchoredX(on ? _activeCirclePosition : _inactiveCirclePosition);
    }
    SetTexts(on);
}

}  // namespace game::menu
