#pragma once
// A dialog with nothing of its own; its buttons are bound by its scene.
#include "game/dialogs/DialogManager.h"

namespace game::dialogs {

class SimpleDialog : public DialogManager {};

}  // namespace game::dialogs
