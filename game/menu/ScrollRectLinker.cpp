/*
 * Copies one scroll rectangle's horizontal position to another whenever the source reports a
 * change. The hook lives from OnEnable to OnDisable, and hooked_ remembers which source holds it.
 */
#include "game/menu/ScrollRectLinker.h"

#include "engine/core/Node.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VirtualList.h"
#include "game/menu/CategoriesGridAdapter.h"

namespace game::menu {

void ScrollRectLinker::Awake() {
    _scrollRect = GetComponent<engine::ui::ScrollRect>();
}

void ScrollRectLinker::OnEnable() {
    auto* pager = categoriesGridAdapter.get();
    auto* list = pager ? pager->list.get() : nullptr;
    // The list's own scrollRect comes first, and the component on the list's node is the fallback.
    engine::ui::ScrollRect* source =
        list ? (list->scrollRect ? list->scrollRect.get()
                                 : list->node()->GetComponent<engine::ui::ScrollRect>())
             : nullptr;
    // hooked_ stays empty without a source, so OnDisable has nothing to remove.
    if (!source) return;
    hooked_ = source;
    engine::Ref<engine::ui::ScrollRect> from(source);
    handler_ = source->onValueChanged.Add([this, from](engine::Vec2) {
        if (auto* s = from.get(); s && _scrollRect)
            _scrollRect->SetHorizontalNormalizedPosition(s->horizontalNormalizedPosition());
    });
}

void ScrollRectLinker::OnDisable() {
    if (auto* s = hooked_.get()) s->onValueChanged.Remove(handler_);
    // Emptied so that a later disable cannot use the old handler id again.
    hooked_ = {};
}

}  // namespace game::menu
