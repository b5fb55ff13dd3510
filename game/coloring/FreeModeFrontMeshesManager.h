#pragma once
// The free mode's fills: every fill and undo appears as a dissolve spreading from the tap over the
// layer; a picture's saved fills and brush textures come back when it opens; the time-lapse replay
// plays the whole history again, one step per action, one step at a time per layer.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/coloring/FreeModePreservationData.h"
#include "game/coloring/FrontMeshesManager.h"
#include "game/coloring/GradientColor.h"
#include "game/coloring/UserAction.h"

namespace game::coloring {

class FreeModeFrontMeshesManager : public FrontMeshesManager {
public:
    std::vector<int> reproducingLayersIDs;
    float reproduceLayerDuration = 0.3f;
    GradientColor whiteGradient;

    void Init(const engine::VectorPicture& asset, const FreeModePreservationData& record);
    // duration below 0: from 0.6 x dissolveTweenTime for a tap at the centre to the whole time at an edge.
    virtual void AnimateDissolve(FrontMeshStruct backMesh, int layerId, engine::Vec2 tapPosition,
                                 const GradientColor& color, bool isReverse, float duration);
    // Shows the record's final fills at once.
    void SetTapPositionAndGradientColor(const FreeModePreservationData& record, const std::function<void()>& onComplete);
    void LoadSavedPaintTextures(const FreeModePreservationData& record);
    // A saved stroke texture shown on a layer.
    void LoadPaintTexture(int layer, const std::string& textureName);
    // Every layer's brush paint back to what the record names.
    void ReconcilePainting(const FreeModePreservationData& record);
    // Every front white, every layer's painting released.
    void Refresh();
    void ReproduceColoring(const FreeModePreservationData& record, std::function<void()> onComplete);
    void CancelReproducing(const FreeModePreservationData& record, std::function<void()> onComplete);
    bool isReproducing() const { return reproducing_; }
    void RemoveAllMeshes() override;

    static float DissolveDuration(engine::Vec2 tapUv, float dissolveTweenTime);
    // Start delay between replay steps, for a replay of count actions.
    static double ReplayStepDelay(size_t count);

private:
    engine::Routine Reproduce(FreeModePreservationData record, std::function<void()> onComplete);
    engine::Routine FillStep(UserAction action, double delay);
    engine::Routine PaintStep(UserAction action, double delay);
    bool Busy(int layer) const;
    void Free(int layer);

    size_t completedSteps_ = 0;
    bool reproducing_ = false;
};

}  // namespace game::coloring
