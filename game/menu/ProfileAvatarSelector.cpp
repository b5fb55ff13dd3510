/*
 * Builds the avatar choice from the profile manager's started items and hands the chosen path back
 * to it. Open clones the template once per item and keeps the cells whose preview loads; a tapped
 * cell raises the static event, which OnSelected turns into a save followed by Close. The event is
 * listened to only while the component is enabled.
 */
#include "game/menu/ProfileAvatarSelector.h"

#include "engine/core/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/menu/MenuClick.h"
#include "game/menu/ProfileAvatarCell.h"
#include "game/menu/ProfileManager.h"
#include "game/utils/Pathes.h"

namespace game::menu {

void ProfileAvatarSelector::OnEnable() {
    handler_ = OnAvatarSelected.Add([this](ProfileAvatarCell* c) { OnSelected(c); });
    hooked_ = true;
}

void ProfileAvatarSelector::OnDisable() {
    if (hooked_) OnAvatarSelected.Remove(handler_);
    hooked_ = false;
}

void ProfileAvatarSelector::Fade(float to, double seconds) {
    auto* g = canvasGroup.get();
    if (!g) return;
    // An opening and a closing fade share this target, so the running one is stopped before the
    // next starts.
    engine::Tweens::Kill(g);
    engine::Ref<engine::ui::CanvasGroup> ref(g);
    engine::Tweens::To([ref] { return ref ? ref->GetAlpha() : 0.0f; },
                       [ref](float a) {
                           if (ref) ref->SetAlpha(a);
                       },
                       to, seconds)
        .SetTarget(g);
    // Switched at once, not when the fade ends: a closing chooser stops taking touches while it is
    // still visible.
    g->blocksRaycasts = to > 0;
}

void ProfileAvatarSelector::Open() {
    PlayMenuClick();
    node()->SetActive(true);
    Fade(1, kOpenSeconds);
    curSelectedCell = {};
    auto* manager = profileManager.get();
    auto* tmpl = avatarCellTemplate.get();
    auto* parent = content.get();
    if (!manager || !tmpl || !parent) return;
    // The list is filled by ProfileManager::InitMyGalleryItems, so the profile has to be opened
    // first.
    for (const auto& item : manager->GetStartedItems()) {
        auto path = utils::Pathes::GetPathToPreviewFreeMode(item.collectionId, item.itemName);
        engine::Node* n = engine::Node::Clone(tmpl, parent);
        n->SetActive(true);
        auto* cell = n->GetComponent<ProfileAvatarCell>();
        if (!cell) continue;
        if (path && cell->LoadAvatar(*path)) {
            avatars.emplace_back(cell);
            // A clone keeps no listeners: the tap is bound to this cell.
            if (auto* button = n->GetComponent<engine::ui::Button>()) {
                engine::Ref<ProfileAvatarCell> ref(cell);
                button->onClick.Add([ref] {
                    if (ref) ref->OnClick();
                });
            }
        } else if (!path) {
            // Only a missing path is handled here, because LoadAvatar destroys the node itself
            // when the preview fails.
            engine::Node::Destroy(n);
        }
    }
    // Judged by the cells kept, not the items: three started pictures without a usable preview
    // still show the icon.
    if (auto* icon = noPicturesIcon.get()) icon->SetActive(avatars.empty());
}

void ProfileAvatarSelector::OnSelected(ProfileAvatarCell* cell) {
    if (!cell) return;
    curSelectedCell = cell;
    // The path is read before Close, which destroys the cells.
    if (auto* manager = profileManager.get()) manager->SetAndSaveAvatar(cell->pathToFile);
    Close();
}

void ProfileAvatarSelector::Close() {
    PlayMenuClick();
    Fade(0, kCloseSeconds);
    avatars.clear();
    if (auto* parent = content.get())
        for (engine::Node* child : parent->Children()) engine::Node::Destroy(child);
}

}  // namespace game::menu
