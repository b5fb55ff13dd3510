/*
 * Puts the static menu state back to the values its fields are first initialised with.
 */
#include "game/menu/MenuSessionData.h"

#include "game/model/XmlItem.h"

namespace game::menu {

void MenuSessionData::Reset() {
    mainScrollPosition = 0;
    nestedScrollPosition.clear();
    previousCollection = -10;
    firstLaunch = true;
    previousItem.reset();
    wasFirstDataRecycled = false;
}

}  // namespace game::menu
