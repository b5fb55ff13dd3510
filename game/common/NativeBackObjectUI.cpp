#include "game/common/NativeBackObjectUI.h"

#include "game/common/NativeBackController.h"

namespace game::common {

// The controller may be gone at shutdown; then there is no stack to keep.
void NativeBackObjectUI::OnEnable() {
    if (auto* c = NativeBackController::Instance()) c->AddObject(objectType);
}

void NativeBackObjectUI::OnDisable() {
    if (auto* c = NativeBackController::Instance()) c->RemoveObject(objectType);
}

}  // namespace game::common
