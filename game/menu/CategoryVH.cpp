/*
 * Finds the parts of a pager page by their node paths and fades its refresh and download buttons.
 * FindParts has to run before the buttons can be switched, since the fades act on the groups it
 * finds.
 */
#include "game/menu/CategoryVH.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/menu/CategoryGridAdapter.h"

namespace game::menu {

namespace {

// A missing node or component gives an empty reference, not a failure, so users of the parts check
// for null.
template <class T>
engine::Ref<T> Find(engine::Node* root, const char* path) {
    engine::Node* n = root->Find(path);
    return engine::Ref<T>(n ? n->GetComponent<T>() : nullptr);
}

void SetActiveFaded(engine::ui::CanvasGroup* group, bool state) {
    if (!group) return;
    // A fade still running would go on changing the alpha after the switch. Showing fades in from
    // 0, while hiding takes effect at once.
    engine::Tweens::Kill(group);
    group->node()->SetActive(state);
    if (state) {
        group->SetAlpha(0);
        engine::Tweens::Fade(group, 1.0f, CategoryVH::kButtonFadeSeconds);
    } else {
        group->SetAlpha(0);
    }
}

}  // namespace

void CategoryVH::FindParts() {
    engine::Node* root = node();
    grid = Find<CategoryGridAdapter>(root, "CategoryGrid");
    refreshButton = Find<engine::ui::Button>(root, "CategoryGrid/RefreshButton");
    refreshGroup = Find<engine::ui::CanvasGroup>(root, "CategoryGrid/RefreshButton");
    downloadButton = Find<engine::ui::Button>(root, "CategoryGrid/DownloadButton");
    downloadGroup = Find<engine::ui::CanvasGroup>(root, "CategoryGrid/DownloadButton");
    refreshingIcon = Find<engine::ui::CanvasGroup>(root, "CategoryGrid/RefreshingCommunityIcon");
    title = Find<engine::ui::Text>(root, "Title");
}

void CategoryVH::OnCloned(const engine::CloneMap&) {
    FindParts();
    // A copy shows no page yet, so it must not keep the source's page number.
    index = -1;
}

void CategoryVH::SetActiveRefreshButton(bool state) {
    SetActiveFaded(refreshGroup.get(), state);
}

void CategoryVH::SetActiveDownloadButton(bool state) {
    SetActiveFaded(downloadGroup.get(), state);
}

}  // namespace game::menu
