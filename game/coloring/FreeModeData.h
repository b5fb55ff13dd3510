#pragma once
// The in-memory free-mode model of the open picture, owned by the free-mode controller:
// the colour the next fill or stroke uses, every layer's current fill, and the saved record.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/vector/VectorLayer.h"
#include "game/coloring/FreeModePreservationData.h"
#include "game/coloring/FreeModeTap.h"
#include "game/coloring/GradientColor.h"

namespace game::coloring {

class FreeModeData {
public:
    // Written by palettes, pickers and the colour selector.
    GradientColor CurrentGradient;
    int activeLayersCount = 0;
    // Each layer's current fill, read by the picker tools.
    std::vector<GradientColor> svgColors;
    // Never null after construction.
    std::shared_ptr<FreeModePreservationData> PreservationData;

    // loaded is the record read from the progress file, if any. A record whose layer count does
    // not match the picture keeps the colours and texture names of the layers both have and
    // starts an empty history.
    FreeModeData(const std::vector<engine::VectorLayer>& layers,
                 std::optional<FreeModePreservationData> loaded);

    // False when layerId is not a layer; else the layer takes CurrentGradient and the fill is recorded.
    bool DoFloodFillLayerId(int layerId, engine::Vec2 tapPosition);
    // Only while PreservationData->UndoReady().
    void DoUndo(FreeModeTap& lastTap, FreeModeTap& previousTap);
    FreeModeTap GetLastFillTapInLayer(int layerId) const;

    // Percent of the layers touched by a tap: 0 without taps, 100 with all, else 1..99.
    int GetProgress() const;
    // Writes the progress file of the session's picture and records its percent in the saved
    // progress (finished from 90 on). False when the file could not be written.
    bool SaveCurrentData();

    void InitPreservationData(std::optional<FreeModePreservationData> loaded);
    void InitSvgColors(int layersCount);
};

}  // namespace game::coloring
