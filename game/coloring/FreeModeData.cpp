/*
 * Keeps the layer colours of one picture in memory together with the history that is saved to
 * disk. The constructor counts the layers, fits any loaded data to that count, and copies its
 * colours into svgColors. Fills and undos then change svgColors and PreservationData together, so
 * what is shown and what is saved agree. SaveCurrentData writes the history first and passes the
 * progress on to the catalogue only when the file is written.
 */
#include "game/coloring/FreeModeData.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "game/core/GameManager.h"
#include "game/core/GameSessionData.h"
#include "game/geometry/SvgUtils.h"
#include "game/model/Categories.h"
#include "game/model/Item.h"
#include "game/utils/Pathes.h"

namespace game::coloring {

namespace {

constexpr const char* kTag = "[Free Mode] ";

// The sign is tested before the cast, which would turn -1 into a huge number. An empty list
// accepts no index.
bool InRange(int i, size_t n) {
    return i >= 0 && static_cast<size_t>(i) < n;
}

}  // namespace

// The order matters: both steps need the layer count, and InitSvgColors reads the PreservationData
// that the step before it creates.
FreeModeData::FreeModeData(const std::vector<engine::VectorLayer>& layers,
                           std::optional<FreeModePreservationData> loaded)
    : activeLayersCount(geometry::SvgUtils::GetActiveLayersCount(layers)) {
    InitPreservationData(std::move(loaded));
    InitSvgColors(activeLayersCount);
}

// No loaded data gives an empty history. A matching colour count keeps the colours, textures and
// steps; any other count keeps only colours and textures, by index.
void FreeModeData::InitPreservationData(std::optional<FreeModePreservationData> loaded) {
    const int n = activeLayersCount;
    const size_t count = static_cast<size_t>(std::max(n, 0));
    if (!loaded) {
        PreservationData = std::make_shared<FreeModePreservationData>(n);
        return;
    }
    if (loaded->colors.size() == count) {
        auto& r = *loaded;
        // A file without texture names gets empty ones; one of another length is cut or padded,
        // so every layer has exactly one entry.
        if (!r.textures.empty() && r.textures.size() != count)
            engine::Log::Warning(std::string(kTag) + "Loaded data has " + std::to_string(r.textures.size()) +
                                 " texture names for " + std::to_string(n) + " layers");
        r.textures.resize(count);
        // Steps on layers the picture does not have cannot be shown or undone.
        auto outside = [&](const FreeModeTap& t) { return !InRange(t.layerId, count); };
        const size_t before = r.taps.size() + r.userActions.size();
        std::erase_if(r.taps, outside);
        std::erase_if(r.userActions, [&](const UserAction& a) { return outside(a.tap); });
        if (const size_t dropped = before - r.taps.size() - r.userActions.size())
            engine::Log::Warning(std::string(kTag) + "Dropped " + std::to_string(dropped) +
                                 " saved steps on layers the picture does not have");
        PreservationData = std::make_shared<FreeModePreservationData>(std::move(r));
        PreservationData->RemovePreviousPaintTaps();
        return;
    }
    engine::Log::Warning(std::string(kTag) + "Loaded data has incorrect layers count");
    // With 5 saved colours for 8 layers, layers 0 to 4 keep theirs and 5 to 7 get the default.
    // Saved steps are not carried over, so the history starts empty.
    auto fresh = std::make_shared<FreeModePreservationData>(n);
    for (size_t i = 0; i < count; ++i) {
        fresh->colors[i] = i < loaded->colors.size() ? loaded->colors[i] : GradientColor();
        if (i < loaded->textures.size()) fresh->textures[i] = loaded->textures[i];
    }
    PreservationData = std::move(fresh);
}

// This is a separate copy, so later code has to change it along with the history.
void FreeModeData::InitSvgColors(int layersCount) {
    const size_t n = static_cast<size_t>(std::max(layersCount, 0));
    svgColors.assign(n, GradientColor());
    const auto& colors = PreservationData->colors;
    std::copy_n(colors.begin(), std::min(n, colors.size()), svgColors.begin());
}

// A layer out of range is refused before either the colours or the history change.
bool FreeModeData::DoFloodFillLayerId(int layerId, engine::Vec2 tapPosition) {
    if (!InRange(layerId, svgColors.size())) return false;
    svgColors[layerId] = CurrentGradient;
    PreservationData->PreserveTapOnFloodFill(CurrentGradient, layerId, tapPosition);
    return true;
}

// Both taps go through the history's undo first and are read afterwards: the layer of lastTap
// takes the colour of previousTap.
void FreeModeData::DoUndo(FreeModeTap& lastTap, FreeModeTap& previousTap) {
    PreservationData->DoUndo(lastTap, previousTap);
    if (InRange(lastTap.layerId, svgColors.size())) svgColors[lastTap.layerId] = previousTap.color;
}

FreeModeTap FreeModeData::GetLastFillTapInLayer(int layerId) const {
    return PreservationData->GetLastFillTapInLayer(layerId);
}

// Counts the different layers in the history, not the taps: three taps on one layer count once.
int FreeModeData::GetProgress() const {
    if (!PreservationData || PreservationData->currentTapId < 0 || PreservationData->taps.empty()) return 0;
    std::unordered_set<int> layers;
    for (const auto& t : PreservationData->taps) layers.insert(t.layerId);
    const int d = static_cast<int>(layers.size());
    // Also catches a picture with no layers, which would otherwise divide by zero below.
    if (d >= activeLayersCount) return 100;
    // Rounds down, so 3 of 7 layers give 42. One of 250 gives 0, which the clamp lifts to 1 so
    // that started work shows; 100 is left to a full picture.
    const int percent = static_cast<int>(std::trunc(d * 100.0 / activeLayersCount));
    return std::clamp(percent, 1, 99);
}

// False means no data, no path or a failed write. A missing game manager or item skips only the
// catalogue update, and the save still counts as done.
bool FreeModeData::SaveCurrentData() {
    if (!PreservationData) return false;
    auto path = utils::Pathes::GetPathToDataFreeMode();
    if (!path) {
        engine::Log::Error(std::string(kTag) + "No picture to save the progress of");
        return false;
    }
    engine::Files::CreateFolder(utils::Pathes::GetPathToCurrentDirectory());
    const int progress = GetProgress();
    // The saved progress follows the file: a percent without a file would promise work that is lost.
    if (!PreservationData->Save(*path)) return false;
    auto* gm = core::GameManager::Instance.get();
    if (gm && gm->itemsData && core::GameSessionData::Item) {
        const int collectionId = core::GameSessionData::CollectionId;
        const std::string& name = core::GameSessionData::Item->itemName;
        gm->itemsData->SetFreeModeProgressItem(collectionId, name, progress);
        // A picture counts as finished from 90 percent: 9 of 10 layers are enough, 8 of 9 give 88
        // and are not.
        if (progress >= 90) gm->itemsData->SetItemWasFinished(collectionId, name);
    }
    return true;
}

}  // namespace game::coloring
