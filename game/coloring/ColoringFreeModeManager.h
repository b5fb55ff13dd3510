#pragma once
// The free colouring mode: loads the picture's saved state, builds the model and the meshes,
// fills regions on taps, records brush strokes, undoes, restarts, saves, finishes and replays.
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/coloring/ColoringManager.h"
#include "game/coloring/FreeModeData.h"
#include "game/coloring/GradientColor.h"

namespace game::coloring {

class ColorSelectorManager;
class ColoringPalette;
class FreeModeFrontMeshesManager;
class PipetteManager;

class ColoringFreeModeManager : public ColoringManager {
public:
    static constexpr const char* TAG = "[FreeMode] ";

    engine::Ref<ColoringPalette> uiManager;
    engine::Ref<FreeModeFrontMeshesManager> meshesManager;
    engine::Ref<PipetteManager> pipetteManager;
    engine::Ref<ColorSelectorManager> selectorManager;
    std::unique_ptr<FreeModeData> Data;

    engine::Event<> onBackToWorkClickEvent;
    engine::Event<> onStartColoringEvent;
    std::function<void()> onTapClick;
    std::function<void()> onRedoClick;
    engine::Event<> onUndoClick;
    engine::Event<> onRefreshClick;
    std::function<void()> onFreeModeInitialized;
    // PipetteTool.AddColor: the colour of every fill and stroke joins the recent colours.
    std::function<void(const GradientColor&)> addRecentColor;

    void Init();
    void OnTap(engine::Vec2 worldPos, float offset) override;
    void Refresh() override;
    void ClearPreviousColoring() override;
    void SaveCurrentProgress() override;
    int GetCurrentProgress() const override;
    void ReproduceColoring(std::function<void()> onComplete) override;
    void StopReproduceColoring() override;
    void SetModeState(bool state) override;
    void FinishLevel() override;

    virtual std::optional<FreeModePreservationData> LoadPrevData();
    virtual void DoFloodFill(engine::Vec2 worldPos, float offset);

    void DoUndo();
    void DoRedo() {}
    // A finished brush stroke whose texture was written as textureName.
    void AddPaintToPreservationData(int layerId, const std::string& textureName);
    void OnWorkDoneButtonClick();
    void OnBackToWorkButtonClick();
    bool CanShowReproduction() const;
    GradientColor FindGradientColorById(int layerId) const;
    void ClearMeshes();
    void ClearPalettes();

private:
    void OnPaletteClick(const GradientColor& color, bool locked);
    void UpdateUndoRedo();
    // The picker's context; again after a restart, which makes a new model.
    void InitPipette();
    bool IsPipetteActive() const;
    std::function<void()> onReproduceColoringComplete_;
};

}  // namespace game::coloring
