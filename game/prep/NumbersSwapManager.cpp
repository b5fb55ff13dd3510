/*
 * Reorders the palette list in memory only; reading and writing the palette file is left to the
 * caller.
 */
#include "game/prep/NumbersSwapManager.h"

#include <string>

#include "engine/core/Log.h"

namespace game::prep {

bool NumbersSwapManager::SwapLayers(ByNumbersPaletteColors& info, int from, int to, int distinctColors) {
    const int count = static_cast<int>(info.colors.size());
    if (count != distinctColors) {
        engine::Log::Warning("[Palette Edits] The palette has " + std::to_string(count) + " entries but the picture " +
                             std::to_string(distinctColors) + " colours; nothing moved");
        return false;
    }
    if (from < 1 || from > count || to < 1 || to > count) return false;
    auto& c = info.colors;
    // Taken as a copy, since erase would invalidate a reference to the entry.
    const ColorInfoByNumber moved = c[static_cast<size_t>(from - 1)];
    c.erase(c.begin() + (from - 1));
    // The entry is already out, so to - 1 is its final index: moving 1 to 3 in [a, b, c, d] gives
    // [b, c, a, d].
    c.insert(c.begin() + (to - 1), moved);
    engine::Log::Info("[Palette Edits] from " + std::to_string(from - 1) + " to " + std::to_string(to - 1));
    return true;
}

}  // namespace game::prep
