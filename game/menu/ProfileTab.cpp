/*
 * Recolours a tab's title and underline when its state changes, either by tween or at once. Both
 * ways record the state in isActive_, which the tweened way uses to skip repeated calls.
 */
#include "game/menu/ProfileTab.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace game::menu {

namespace {
void TweenColour(engine::ui::Graphic* g, engine::Color to, double seconds) {
    if (!g) return;
    // A quick change back would otherwise leave two tweens pulling at one colour.
    engine::Tweens::Kill(g);
    engine::Tweens::ColorTo(g, to, seconds);
}
}  // namespace

void ProfileTab::UpdateStateTab(bool state) {
    if (state == isActive_) return;
    isActive_ = state;
    const engine::Color c = state ? activeColor : inactiveColor;
    TweenColour(title.get(), c, kSeconds);
    // The underline takes the title's colour but fades out through alpha: 1 when active, 0 when
    // not.
    if (auto* u = underline.get())
        TweenColour(u, engine::Color{c.r, c.g, c.b, state ? 1.0f : 0.0f}, kSeconds);
}

// Applies the colours even if the state is unchanged, so it can set the first look of a tab, which
// starts out inactive.
void ProfileTab::SetStateImmediate(bool state) {
    isActive_ = state;
    const engine::Color c = state ? activeColor : inactiveColor;
    if (auto* t = title.get()) {
        engine::Tweens::Kill(t);
        t->SetColor(c);
    }
    if (auto* u = underline.get()) {
        engine::Tweens::Kill(u);
        u->SetColor({c.r, c.g, c.b, state ? 1.0f : 0.0f});
    }
}

}  // namespace game::menu
