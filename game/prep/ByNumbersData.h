#pragma once
// The by-numbers model of a picture: its layers grouped by fill colour, the colours in the order the
// palette file gives, per layer whether it is coloured, and per colour the layers still to colour.
#include <optional>
#include <vector>

#include "engine/render/Color32.h"
#include "engine/vector/VectorLayer.h"
#include "game/prep/ByNumbersPreservationData.h"
#include "game/prep/ColoringProgress.h"
#include "game/prep/NumbersData.h"

namespace game::prep {

class ByNumbersData {
public:
    ByNumbersData(const std::vector<engine::VectorLayer>& layers, const ByNumbersPaletteColors& info, int apiVersion,
                  const std::optional<ByNumbersPreservationData>& loaded);

    int activeLayersCount() const { return activeLayersCount_; }
    const std::vector<engine::Color32>& svgColors() const { return svgColors_; }
    const ByNumbersPreservationData& preservation() const { return preservation_; }
    // The distinct fill colours, in palette order.
    const std::vector<engine::Color32>& GetUniqueColors() const { return uniqueColors_; }
    // Per layer its colour index (-1 for a layer that matched none).
    const std::vector<int>& layersMap() const { return layersMap_; }
    // All layers of colour c, coloured or not, in layer order.
    std::vector<int> GetLayersOfColor(int color) const;

    // Palette index k becomes the current colour.
    void SetColorById(int k) { currentColor_ = k; }
    int currentColor() const { return currentColor_; }
    // The pending layers of the current colour (the same list object while the colour stays).
    const std::vector<int>& GetCurrentLayers() const { return GetCurrentLayersById(currentColor_); }
    // The pending layers of colour k (empty for a colour out of range).
    const std::vector<int>& GetCurrentLayersById(int k) const;

    bool IsColorComplete(int color) const { return GetCurrentLayersById(color).empty(); }
    float GetColorProgress(int color) const { return progress_.GetColorProgress(color); }
    float GetImageProgress() const { return progress_.GetImageProgress(); }
    // 0 when nothing is coloured, 100 when every colour is complete, else within 1 to 99.
    int GetPicturePercent() const;
    float GetLayerWeight(int layer) const;
    ColoringProgress& progress() { return progress_; }

private:
    int activeLayersCount_ = 0;
    std::vector<engine::Color32> svgColors_;
    ByNumbersPreservationData preservation_;
    std::vector<engine::Color32> uniqueColors_;
    std::vector<std::vector<int>> pending_;
    std::vector<int> layersMap_;
    std::vector<float> weights_;
    int currentColor_ = 0;
    ColoringProgress progress_;
};

}  // namespace game::prep
