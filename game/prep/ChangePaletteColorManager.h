#pragma once
// Flips whether a palette entry is drawn black.
#include "game/prep/NumbersData.h"

namespace game::prep {

class ChangePaletteColorManager {
public:
    // number is 1-based; false (and nothing changed) outside 1 to the entry count.
    static bool ChangeColor(ByNumbersPaletteColors& info, int number);
};

}  // namespace game::prep
