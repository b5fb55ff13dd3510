/*
 * Builds the by-numbers tables in the constructor and answers queries from them. Layer state comes
 * from the loaded data or starts blank, the distinct fill colours are put in palette order, and
 * each layer is then matched to a colour, weighed and, if uncoloured, queued. uniqueColors_,
 * pending_ and progress_ share the palette index, while layersMap_, weights_ and the saved state
 * go by layer. The queues and the saved state stay as built, so a change in what is coloured needs
 * a new object.
 */
#include "game/prep/ByNumbersData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/geometry/SvgUtils.h"
#include "game/utils/CommonUtils.h"

namespace game::prep {

namespace {

const std::vector<int> kNoLayers;

// Keeps the order of first appearance, which is what the palette ids index into.
std::vector<engine::Color32> DistinctColors(const std::vector<engine::Color32>& colors) {
    std::vector<engine::Color32> out;
    for (const auto& c : colors)
        if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    return out;
}

// The palette's ids must name every distinct colour once.
bool IsPermutation(const ByNumbersPaletteColors& info, size_t n) {
    if (info.colors.size() != n) return false;
    std::vector<bool> seen(n, false);
    for (const auto& c : info.colors) {
        // With exactly n entries, no id out of range and none repeated, every index must occur.
        // For n = 3 the ids 2, 0, 1 pass, while 0, 0, 2 fail at the second 0.
        if (c.id < 0 || static_cast<size_t>(c.id) >= n || seen[static_cast<size_t>(c.id)]) return false;
        seen[static_cast<size_t>(c.id)] = true;
    }
    return true;
}

}  // namespace

ByNumbersData::ByNumbersData(const std::vector<engine::VectorLayer>& layers, const ByNumbersPaletteColors& info,
                             int apiVersion, const std::optional<ByNumbersPreservationData>& loaded)
    : activeLayersCount_(geometry::SvgUtils::GetActiveLayersCount(layers)),
      svgColors_(geometry::SvgUtils::GetColors32(layers)),
      progress_(0) {
    const int n = activeLayersCount_;
    if (!loaded) {
        preservation_ = ByNumbersPreservationData(n, apiVersion);
    } else if (static_cast<int>(loaded->layersState.size()) == n) {
        preservation_ = *loaded;
        // Only layersState was checked for length, so the tap lists are brought to n entries too.
        preservation_.tapId.resize(static_cast<size_t>(n), -1);
        preservation_.tapPosition.resize(static_cast<size_t>(n));
    } else {
        engine::Log::Warning("[By Numbers] Loaded data has incorrect layers count");
        preservation_ = ByNumbersPreservationData(n, apiVersion);
        const size_t both = std::min(loaded->layersState.size(), static_cast<size_t>(n));
        // On a count mismatch only the coloured flags of the shared leading layers survive; the
        // taps stay blank.
        for (size_t i = 0; i < both; ++i) preservation_.layersState[i] = loaded->layersState[i];
    }

    const std::vector<engine::Color32> distinct = DistinctColors(svgColors_);
    if (IsPermutation(info, distinct.size())) {
        // The entry's position becomes the palette index: ids 2, 0, 1 put distinct[2] first.
        for (const auto& c : info.colors) uniqueColors_.push_back(distinct[static_cast<size_t>(c.id)]);
    } else {
        engine::Log::Warning("[By Numbers] Error on colors initialization");
        uniqueColors_ = distinct;
    }

    pending_.assign(uniqueColors_.size(), {});
    layersMap_.assign(static_cast<size_t>(n), -1);
    weights_.assign(static_cast<size_t>(n), 0.0f);
    progress_ = ColoringProgress(static_cast<int>(uniqueColors_.size()));
    for (int i = 0; i < n; ++i) {
        const auto li = static_cast<size_t>(i);
        weights_[li] = geometry::SvgUtils::GetLayerWeight(layers[li]);
        // The first matching colour takes the layer.
        for (size_t k = 0; k < uniqueColors_.size(); ++k)
            if (utils::CommonUtils::EqualsWoAlpha(uniqueColors_[k], svgColors_[li])) {
                layersMap_[li] = static_cast<int>(k);
                break;
            }
        const int color = layersMap_[li];
        // An unmatched layer enters neither the queues nor the progress, so it cannot hold the
        // picture below 100.
        if (color < 0) continue;
        const bool colored = preservation_.layersState[li];
        if (!colored) pending_[static_cast<size_t>(color)].push_back(i);
        progress_.AddLayer(color, weights_[li], colored);
    }
}

std::vector<int> ByNumbersData::GetLayersOfColor(int color) const {
    std::vector<int> out;
    for (size_t i = 0; i < layersMap_.size(); ++i)
        if (layersMap_[i] == color) out.push_back(static_cast<int>(i));
    return out;
}

const std::vector<int>& ByNumbersData::GetCurrentLayersById(int k) const {
    if (k < 0 || k >= static_cast<int>(pending_.size())) return kNoLayers;
    return pending_[static_cast<size_t>(k)];
}

float ByNumbersData::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < static_cast<int>(weights_.size()) ? weights_[static_cast<size_t>(layer)] : 0.0f;
}

int ByNumbersData::GetPicturePercent() const {
    const bool anyColored = std::find(preservation_.layersState.begin(), preservation_.layersState.end(), true) !=
                            preservation_.layersState.end();
    if (!anyColored) return 0;
    bool allComplete = true;
    for (size_t k = 0; k < pending_.size(); ++k) allComplete = allComplete && pending_[k].empty();
    if (allComplete) return 100;
    // Truncation and clamp reserve 0 and 100 for the checks above: a progress of 0.004 gives 1,
    // and 0.999 gives 99.
    const int percent = static_cast<int>(std::trunc(GetImageProgress() * 100.0f));
    return std::clamp(percent, 1, 99);
}

}  // namespace game::prep
