/*
 * Shows fills, undos and a replayed history by tweening the dissolve amount of a layer's front
 * material, and puts a saved record back without animation. The caller supplies a back mesh for
 * each dissolve; AnimateDissolve takes it over and destroys it when the tween ends. A replay
 * starts one routine per recorded action; these take turns on a layer through reproducingLayersIDs
 * and report through completedSteps_. Once all have reported, the record itself is applied, so the
 * final picture does not rest on the animation.
 */
#include "game/coloring/FreeModeFrontMeshesManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/vector/VectorPicture.h"
#include "game/coloring/GeneralColoringManager.h"
#include "game/coloring/PaintManager.h"
#include "game/coloring/PaintTexturesManager.h"

namespace game::coloring {

using engine::Log;
using engine::Vec2;

namespace {

GeneralColoringManager* Scene() {
    return GeneralColoringManager::Instance.get();
}

void MarkTexturesRestored() {
    if (auto* g = Scene()) g->wasPreserveTexturesLoaded = true;
}

}  // namespace

// The larger of the horizontal and vertical offsets from the centre counts, doubled so that an
// edge is 1. For time 1 a tap at uv (0.5, 0.5) gives 0.6, (0.75, 0.5) gives 0.8 and (0, 0.5) gives
// 1.0; the cap holds a uv outside the layer at 1.0.
float FreeModeFrontMeshesManager::DissolveDuration(Vec2 uv, float time) {
    float edge = std::max(std::fabs(uv.x - 0.5f), std::fabs(uv.y - 0.5f));
    return (0.6f + 0.4f * std::min(2 * edge, 1.0f)) * time;
}

// Steps start 0.2 s apart up to 30 actions; beyond that the gap shrinks so that the starts fit
// into 6 s, for example 0.05 s for 120 actions.
double FreeModeFrontMeshesManager::ReplayStepDelay(size_t count) {
    return count == 0 ? 0.0 : std::min(0.2, 6.0 / static_cast<double>(count));
}

void FreeModeFrontMeshesManager::Init(const engine::VectorPicture& asset, const FreeModePreservationData& record) {
    whiteGradient = GradientColor(engine::Color32(255, 255, 255, 255));
    InstantiateMeshes(asset);
    SetTapPositionAndGradientColor(record, nullptr);
    LoadSavedPaintTextures(record);
}

void FreeModeFrontMeshesManager::AnimateDissolve(FrontMeshStruct back, int layerId, Vec2 tapPosition,
                                                 const GradientColor& color, bool isReverse, float duration) {
    FrontMeshStruct* front = Front(layerId);
    if (!front || !front->SceneObject) {
        // Otherwise the tween's kill step destroys the back mesh; with no front there is no tween,
        // so it goes here.
        if (auto* n = back.SceneObject.get()) engine::Node::Destroy(n);
        return;
    }
    std::shared_ptr<engine::Material> material = front->Material;
    // The running dissolve ends first; its end step still runs.
    engine::Tweens::Kill(material.get());
    const Vec2 uv = TapUv(*front, tapPosition);
    if (duration < 0) duration = DissolveDuration(uv, dissolveTweenTime);
    material->SetFloat(DissolveAmountId(), isReverse ? 1.0f : 0.0f);
    const engine::Vec4 tap{uv.x, uv.y, 0, 0};
    // An undo runs the amount from 1 to 0, so the front goes away and bares the back mesh. The
    // front keeps the tap it was filled from; the given tap belongs to the fill underneath.
    if (isReverse) {
        if (back.Material) back.Material->SetVector(TapPositionId(), tap);
    } else {
        material->SetVector(TapPositionId(), tap);
    }
    engine::Node* frontNode = front->SceneObject.get();
    frontNode->SetActive(true);
    engine::Ref<FreeModeFrontMeshesManager> self(this);
    engine::Ref<engine::Node> backNode = back.SceneObject;
    const int id = DissolveAmountId();
    engine::Tweens::To([material, id] { return material->GetFloat(id, 1.0f); },
                       [material, id](float v) { material->SetFloat(id, v); }, isReverse ? 0.0f : 1.0f, duration)
        .SetEase(engine::Ease::Linear)
        .SetTarget(material.get())
        .SetLink(frontNode)
        .OnComplete([self, layerId, color, isReverse, material, tap] {
            auto* m = self.get();
            if (!m) return;
            // After an undo the front has gone; it takes the restored colour, tap and full amount,
            // so it matches the back mesh that is about to be removed.
            m->SetGradientToFrontMesh(layerId, color);
            if (isReverse) {
                material->SetFloat(DissolveAmountId(), 1.0f);
                material->SetVector(TapPositionId(), tap);
            } else {
                // A fill covers the layer's brush strokes.
                m->ReleasePainting(layerId);
            }
        })
        .OnKill([self, layerId, backNode] {
            // Cleanup hangs on the kill and not on completion, so a dissolve cut short by the next
            // one on this layer also loses its back mesh.
            if (auto* n = backNode.get()) engine::Node::Destroy(n);
            auto* m = self.get();
            if (!m) return;
            if (FrontMeshStruct* f = m->Front(layerId)) {
                if (auto* n = f->SceneObject.get()) n->SetLocalPosition({0, 0, kFrontDepth});
                if (m->OnAnimationDissolveFinish) m->OnAnimationDissolveFinish(*f);
            }
        });
}

void FreeModeFrontMeshesManager::SetTapPositionAndGradientColor(const FreeModePreservationData& record,
                                                                const std::function<void()>& onComplete) {
    const size_t n = std::min(record.colors.size(), FrontMeshes.size());
    for (size_t i = 0; i < n; ++i) {
        FrontMeshStruct* f = Front(static_cast<int>(i));
        if (!f) continue;
        FreeModeTap fill = record.GetLastFillTapInLayer(static_cast<int>(i));
        SetGradientToFrontMesh(static_cast<int>(i), fill.color);
        Vec2 uv = TapUv(*f, fill.tapPos);
        f->Material->SetVector(TapPositionId(), {uv.x, uv.y, 0, 0});
        f->Material->SetFloat(DissolveAmountId(), 1.0f);
    }
    if (onComplete) onComplete();
}

void FreeModeFrontMeshesManager::LoadSavedPaintTextures(const FreeModePreservationData& record) {
    try {
        auto* textures = PaintTexturesManager::Instance();
        std::vector<engine::Ref<PaintTextureTarget>> painters;
        for (const auto& m : FrontPaintableMeshes)
            if (m.PaintManager) painters.emplace_back(m.PaintManager.get());
        if (record.textures.size() != painters.size()) {
            Log::Error("LoadSavedPaintTextures Error: paintManagers.Count != preservationData.textures.Length");
            // Nothing will be restored: the scene must not wait for it.
            MarkTexturesRestored();
            return;
        }
        if (!textures) {
            MarkTexturesRestored();
            return;
        }
        // The restored flag is not set on this path; the three other ways out set it because they
        // load nothing.
        textures->LoadPreservationTexturesOnInitColoring(std::move(painters));
    } catch (const std::exception& e) {
        Log::Error(std::string(TAG) + "Restoring brush textures failed: " + e.what());
        MarkTexturesRestored();
    }
}

void FreeModeFrontMeshesManager::LoadPaintTexture(int layer, const std::string& textureName) {
    if (auto* t = PaintTexturesManager::Instance())
        t->LoadPaintTextureInLayer(layer, textureName);
}

void FreeModeFrontMeshesManager::ReconcilePainting(const FreeModePreservationData& record) {
    const size_t n = std::min(record.textures.size(), FrontPaintableMeshes.size());
    for (size_t i = 0; i < n; ++i) {
        if (record.textures[i].empty())
            ReleasePainting(static_cast<int>(i));
        else
            LoadPaintTexture(static_cast<int>(i), record.textures[i]);
    }
}

void FreeModeFrontMeshesManager::Refresh() {
    for (size_t i = 0; i < FrontMeshes.size(); ++i) {
        FrontMeshStruct* f = Front(static_cast<int>(i));
        if (!f) continue;
        // A dissolve left running would go on writing the amount and set its own colour at the
        // end, undoing the white.
        engine::Tweens::Kill(f->Material.get());
        SetGradientToFrontMesh(static_cast<int>(i), whiteGradient);
        f->Material->SetVector(TapPositionId(), {0, 0, 0, 0});
        f->Material->SetFloat(DissolveAmountId(), 1.0f);
    }
    for (size_t i = 0; i < FrontPaintableMeshes.size(); ++i) ReleasePainting(static_cast<int>(i));
}

// reproducingLayersIDs is the replay's lock per layer: a step lists its layer while it works, and
// other steps for that layer wait.
bool FreeModeFrontMeshesManager::Busy(int layer) const {
    return std::find(reproducingLayersIDs.begin(), reproducingLayersIDs.end(), layer) != reproducingLayersIDs.end();
}

void FreeModeFrontMeshesManager::Free(int layer) {
    auto it = std::find(reproducingLayersIDs.begin(), reproducingLayersIDs.end(), layer);
    if (it != reproducingLayersIDs.end()) reproducingLayersIDs.erase(it);
}

void FreeModeFrontMeshesManager::ReproduceColoring(const FreeModePreservationData& record,
                                                   std::function<void()> onComplete) {
    // Steps of an earlier replay would go on raising completedSteps_ and holding layers, so they
    // stop before the list is emptied.
    StopAllRoutines();
    reproducingLayersIDs.clear();
    // A copy: the steps must see the history as it was when the replay began.
    StartRoutine(Reproduce(record, std::move(onComplete)));
}

engine::Routine FreeModeFrontMeshesManager::Reproduce(FreeModePreservationData record,
                                                      std::function<void()> onComplete) {
    reproducing_ = true;
    completedSteps_ = 0;
    const size_t count = record.userActions.size();
    const double delay = ReplayStepDelay(count);
    for (size_t i = 0; i < FrontMeshes.size(); ++i)
        if (FrontMeshStruct* f = Front(static_cast<int>(i))) {
            // With the amount at 0, the first fill of a layer finds it unfilled and dissolves over
            // white.
            engine::Tweens::Kill(f->Material.get());
            f->Material->SetFloat(DissolveAmountId(), 0.0f);
        }
    for (size_t i = 0; i < FrontPaintableMeshes.size(); ++i) ReleasePainting(static_cast<int>(i));
    co_await engine::Wait::EndOfFrame();
    for (size_t i = 0; i < count; ++i) {
        const UserAction& a = record.userActions[i];
        if (a.tap.isPaint)
            StartRoutine(PaintStep(a, delay * static_cast<double>(i)));
        else
            StartRoutine(FillStep(a, delay * static_cast<double>(i)));
    }
    while (completedSteps_ < count) co_await engine::Wait::Frame();
    reproducing_ = false;
    SetTapPositionAndGradientColor(record, nullptr);
    // The steps leave each layer with the stroke loaded last; the record names the current one.
    ReconcilePainting(record);
    if (onComplete) onComplete();
}

engine::Routine FreeModeFrontMeshesManager::FillStep(UserAction a, double delay) {
    // The delay sets the earliest start. Two fills of one layer 0.2 s apart overlap when a
    // dissolve takes 0.3 s, so the second waits about 0.1 s more until the first frees the layer.
    if (delay > 0) co_await engine::Wait::Seconds(delay);
    const int layer = a.tap.layerId;
    while (Busy(layer)) co_await engine::Wait::Frame();
    // No wait lies between the last Busy test and this line, so two steps cannot both take the
    // layer.
    reproducingLayersIDs.push_back(layer);
    if (Front(layer)) {
        FrontMeshStruct back = CreateBackMesh(layer);
        // For an undo the back mesh wears the colour to be uncovered; for a fill it wears the
        // layer's present look and the front takes the new colour.
        if (a.isReverse) {
            SetGradientToBackMesh(back, a.tap.color);
            SetTextureScaleToBackMesh(back, GetTextureScaleFrontMesh(layer));
        } else {
            // An amount below 0.5 marks a layer whose front is not on show, so white is used. The
            // back mesh must copy the front before SetGradientToFrontMesh overwrites it below.
            SetGradientToBackMesh(back, GetDessolveFrontMesh(layer) < 0.5f ? whiteGradient : GetGradientFrontMesh(layer));
            SetTapPositionToBackMesh(back, GetTapPositionFrontMesh(layer));
            SetTextureScaleToBackMesh(back, GetTextureScaleFrontMesh(layer));
            SetGradientToFrontMesh(layer, a.tap.color);
        }
        AnimateDissolve(back, layer, a.tap.tapPos, a.tap.color, a.isReverse, reproduceLayerDuration);
    }
    co_await engine::Wait::Seconds(reproduceLayerDuration);
    Free(layer);
    // Counted even when the layer has no front mesh; Reproduce waits for the count to reach the
    // number of actions and would otherwise never end.
    ++completedSteps_;
}

engine::Routine FreeModeFrontMeshesManager::PaintStep(UserAction a, double delay) {
    if (delay > 0) co_await engine::Wait::Seconds(delay);
    const int layer = a.tap.layerId;
    while (Busy(layer)) co_await engine::Wait::Frame();
    reproducingLayersIDs.push_back(layer);
    LoadPaintTexture(layer, a.tap.textureName);
    co_await engine::Wait::Frame();
    Free(layer);
    ++completedSteps_;
}

void FreeModeFrontMeshesManager::CancelReproducing(const FreeModePreservationData& record,
                                                   std::function<void()> onComplete) {
    // Stopping the routines first keeps a step from starting a new dissolve after the kills below.
    // Reproduce stops too, so the callback given to ReproduceColoring is not called; the one given
    // here is.
    StopAllRoutines();
    reproducingLayersIDs.clear();
    reproducing_ = false;
    for (size_t i = 0; i < FrontMeshes.size(); ++i)
        if (FrontMeshStruct* f = Front(static_cast<int>(i))) {
            engine::Tweens::Kill(f->Material.get());
            f->Material->SetFloat(DissolveAmountId(), 0.0f);
        }
    ReconcilePainting(record);
    SetTapPositionAndGradientColor(record, onComplete);
}

void FreeModeFrontMeshesManager::RemoveAllMeshes() {
    // Waiting steps are stopped before the base class removes the meshes they would work on.
    StopAllRoutines();
    reproducingLayersIDs.clear();
    reproducing_ = false;
    FrontMeshesManager::RemoveAllMeshes();
}

}  // namespace game::coloring
