/*
 * Plays the menu click, then hides the panel by deactivating its node.
 */
#include "game/menu/GalleryManager.h"

#include "engine/core/Node.h"
#include "game/menu/MenuClick.h"

namespace game::menu {

void GalleryManager::CloseGallery() {
    PlayMenuClick();
    node()->SetActive(false);
}

}  // namespace game::menu
