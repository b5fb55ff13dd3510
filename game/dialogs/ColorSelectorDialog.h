#pragma once
// Free mode's colour selector; its buttons are bound by its scene.
#include "game/dialogs/DialogManager.h"

namespace game::dialogs {

class ColorSelectorDialog : public DialogManager {};

}  // namespace game::dialogs
