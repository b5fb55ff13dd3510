/*
 * Prepares the finish screen's next-pictures area through grid padding, removal of old items and
 * the panel's canvas group. The public methods do not depend on one another, and each does nothing
 * when its target is unset.
 */
#include "game/coloring/FinishScreenBottomPanel.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"

namespace game::coloring {

engine::ui::GridLayoutGroup* FinishScreenBottomPanel::Grid() const {
    auto* p = nextPicturesParent.get();
    return p ? p->GetComponent<engine::ui::GridLayoutGroup>() : nullptr;
}

void FinishScreenBottomPanel::SetBottomButtonsSizes(float canvasHeight, float offset) {
    auto* g = Grid();
    if (!g) return;
    // Captured once, before the padding is changed, so repeated calls do not add the banner on top
    // of itself.
    if (!_sizesInited) {
        _initNextPicsBotPadding = static_cast<int>(std::lround(g->padding.bottom));
        _initNextPicsTopPadding = static_cast<int>(std::lround(g->padding.top));
        _sizesInited = true;
    }
    // The banner covers the screen's bottom edge: the last row stays above it.
    const float screenHeight = float(engine::Screen::Height());
    // Turns pixels into canvas units: a 150 pixel banner on a 2400 pixel screen with canvas height
    // 1920 gives 120, so a bottom padding of 40 becomes 160. The height test also avoids a
    // division by zero.
    const float banner = screenHeight > 0 && offset > 0 ? offset * canvasHeight / screenHeight : 0;
    g->padding.bottom = float(_initNextPicsBotPadding) + banner;
    g->padding.top = float(_initNextPicsTopPadding);
}

void FinishScreenBottomPanel::RemovePrevPics() {
    auto* parent = nextPicturesParent.get();
    if (!parent) return;
    // Going backwards keeps the indices still to be visited valid if a child leaves the list.
    for (size_t i = parent->childCount(); i-- > 0;)
        if (auto* c = parent->child(i); c && c->name() != kKeptChild) {
            // Out of the layout at once; the node goes at the end of the frame.
            c->SetActive(false);
            engine::Node::Destroy(c);
        }
}

void FinishScreenBottomPanel::DisableNextPics() {
    auto* g = nextPicturePanel.get();
    if (!g) return;
    engine::Tweens::Kill(g);
    // At alpha 0 the panel would otherwise still catch taps.
    g->blocksRaycasts = false;
    g->SetAlpha(0);
}

void FinishScreenBottomPanel::EnableNextPics() {
    auto* g = nextPicturePanel.get();
    if (!g) return;
    engine::Tweens::Kill(g);
    g->blocksRaycasts = true;
    g->SetAlpha(1);
}

}  // namespace game::coloring
