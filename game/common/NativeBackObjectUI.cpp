#include "game/common/NativeBackObjectUI.h"

#include "game/common/NativeBackController.h"

namespace game::common {

// The controller may be gone at shutdown; then there is no stack to keep.
void NativeBackObjectUI::OnEnable() {
    enabledOrder_ = nextOrder_++;
    if (auto* c = NativeBackController::Instance()) c->AddObject(objectType);
}

// Not a plain removal: the back press already took this window's entry (and an old scene's windows
// go after the new scene's stack was made), so an entry of the same kind may belong to another
// window that is still open.
void NativeBackObjectUI::OnDisable() {
    if (auto* c = NativeBackController::Instance()) c->SyncObjects(this);
}

}  // namespace game::common
