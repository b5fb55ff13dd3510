#pragma once
// The saved state of a by-numbers picture: per layer the tap that coloured it (-1 when not
// tapped), where it was, and whether the layer is coloured.
#include <vector>

#include "engine/core/Math.h"

namespace game::prep {

struct ByNumbersPreservationData {
    int apiVersion = -1;
    std::vector<int> tapId;
    std::vector<engine::Vec2> tapPosition;
    std::vector<bool> layersState;

    ByNumbersPreservationData() = default;
    // n layers, none coloured or tapped.
    explicit ByNumbersPreservationData(int n, int version = -1)
        : apiVersion(version), tapId(static_cast<size_t>(n), -1), tapPosition(static_cast<size_t>(n)),
          layersState(static_cast<size_t>(n), false) {}
};

}  // namespace game::prep
