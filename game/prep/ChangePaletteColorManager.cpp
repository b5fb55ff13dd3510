/*
 * Toggles the flag of entry number - 1, so a second call with the same number undoes the first.
 */
#include "game/prep/ChangePaletteColorManager.h"

namespace game::prep {

bool ChangePaletteColorManager::ChangeColor(ByNumbersPaletteColors& info, int number) {
    if (number < 1 || number > static_cast<int>(info.colors.size())) return false;
    bool& black = info.colors[static_cast<size_t>(number - 1)].isBlack;
    black = !black;
    return true;
}

}  // namespace game::prep
