#pragma once
// Moves a palette entry to another number: the entry is taken out and inserted there, so the
// entries between shift by one (a move, not an exchange).
#include "game/prep/NumbersData.h"

namespace game::prep {

class NumbersSwapManager {
public:
    // from and to are palette numbers (1-based). Both must lie within the distinct colour count and
    // within the list; a list whose length differs from that count is refused with a warning, since
    // its numbers do not name the picture's colours. False (and nothing changed) when refused.
    static bool SwapLayers(ByNumbersPaletteColors& info, int from, int to, int distinctColors);
};

}  // namespace game::prep
