/*
 * Fills a fresh palette; a zero or negative n leaves it empty.
 */
#include "game/prep/NumbersData.h"

namespace game::prep {

ByNumbersPaletteColors::ByNumbersPaletteColors(int n) {
    for (int i = 0; i < n; ++i) colors.push_back({i, false});
}

}  // namespace game::prep
