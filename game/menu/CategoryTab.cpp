/*
 * Colours a tab's title, and the icon on a community tab, by whether the tab is active.
 * SetCommunity belongs before Init, which picks the starting colour by kind.
 */
#include "game/menu/CategoryTab.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace game::menu {

namespace {
void TweenTo(engine::ui::Graphic* g, engine::Color to, double seconds) {
    if (!g) return;
    // Ending the running tween first keeps two tweens from writing the same colour during quick
    // tab changes.
    engine::Tweens::Kill(g);
    engine::Tweens::ColorTo(g, to, seconds);
}
}  // namespace

engine::Color CategoryTab::ColourOf(bool active) const {
    if (isCommunity) return active ? communityActiveColor : communityInactiveColor;
    return active ? defaultActiveColor : defaultInactiveColor;
}

void CategoryTab::Init() {
    if (auto* t = title.get()) t->SetColor(ColourOf(false));
}

void CategoryTab::SetTabActiveState(bool state) {
    // Setting the same state again starts no tween.
    if (state == isActive) return;
    isActive = state;
    TweenTo(title.get(), ColourOf(state), timeTween);
    if (isCommunity) TweenTo(communityIcon.get(), ColourOf(state), timeTween);
}

void CategoryTab::SetCommunity() {
    isCommunity = true;
    if (auto* icon = communityIcon.get()) icon->node()->SetActive(true);
}

}  // namespace game::menu
