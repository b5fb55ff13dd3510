/*
 * Shows one preview file, keeps its path once it is shown, and passes taps on through a static
 * event.
 */
#include "game/menu/ProfileAvatarCell.h"

#include "engine/core/Node.h"
#include "engine/ui/RawImage.h"
#include "game/menu/ProfileAvatarSelector.h"
#include "game/menu/SimpleItemCell.h"

namespace game::menu {

bool ProfileAvatarCell::LoadAvatar(const std::string& path) {
    if (SimpleItemCell::ShowFile(raw.get(), path)) {
        pathToFile = path;
        return true;
    }
    // The whole node goes, so a caller must drop the cell after false.
    engine::Node::Destroy(node());
    return false;
}

void ProfileAvatarCell::OnClick() {
    ProfileAvatarSelector::OnAvatarSelected.Invoke(this);
}

void ProfileAvatarCell::OnCloned(const engine::CloneMap& map) {
    // Points the copied reference at the clone's own image instead of the template's.
    raw = map.Remap(raw);
}

}  // namespace game::menu
