/*
 * Builds the pattern fronts, hides those of coloured layers and moves the highlight from one set
 * of layers to another. A layer's index is also its index in FrontMeshes. The public highlight
 * calls go through Highlight, which first undoes the previous one. Two fields carry the state
 * between calls: the copied ids tell which materials to reset, and the address of the caller's
 * list tells whether the same list was asked for again.
 */
#include "game/prep/ByNumbersFrontMeshesManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/tween/Tweens.h"
#include "engine/vector/VectorPicture.h"

namespace game::prep {

int ByNumbersFrontMeshesManager::PatternScaleId() {
    // The name is looked up on the first call only, and the id is kept for later ones.
    static const int id = engine::Shader::PropertyToId("_PatternScale");
    return id;
}

int ByNumbersFrontMeshesManager::PatternAlphaId() {
    static const int id = engine::Shader::PropertyToId("_PatternAlpha");
    return id;
}

void ByNumbersFrontMeshesManager::Init(const engine::VectorPicture& asset,
                                       const std::optional<ByNumbersPreservationData>& loaded) {
    InstantiateMeshes(asset);
    // patterScale is read only here, so it must be set before Init. A front of 40 by 100 with
    // patterScale 1 gets a pattern scale of 100.
    for (auto& front : FrontMeshes)
        if (front.Material)
            front.Material->SetFloat(PatternScaleId(), std::max(front.Bounds.width, front.Bounds.height) * patterScale);
    OnAnimationDissolveFinish = [](const coloring::FrontMeshStruct& front) {
        if (auto* n = front.SceneObject.get()) n->SetActive(false);
    };
    // This has to follow InstantiateMeshes, since DisableFrontMesh looks the layer up in
    // FrontMeshes. Saved layers beyond the fronts are ignored by its range check.
    if (loaded)
        for (size_t i = 0; i < loaded->layersState.size(); ++i)
            if (loaded->layersState[i]) DisableFrontMesh(static_cast<int>(i));
}

void ByNumbersFrontMeshesManager::DisableFrontMesh(int layer) {
    if (layer < 0 || layer >= static_cast<int>(FrontMeshes.size())) return;
    if (auto* n = FrontMeshes[static_cast<size_t>(layer)].SceneObject.get()) n->SetActive(false);
}

void ByNumbersFrontMeshesManager::RemoveCurrentHighlight() {
    // Works from the copied ids, so the caller's list may have changed or gone since.
    for (int layer : _currentHighlightIds) {
        const coloring::FrontMeshStruct* front = Front(layer);
        if (!front || !front->Material) continue;
        // The tween is killed before the reset, or it would go on raising the value after it.
        engine::Tweens::Kill(front->Material.get());
        front->Material->SetFloat(HighlightId(), 0.0f);
    }
    _currentHighlightIds.clear();
    currentList_ = nullptr;
}

void ByNumbersFrontMeshesManager::Highlight(const std::vector<int>& layers, bool warn) {
    // This clears both highlight fields, so they are filled only afterwards. The argument must not
    // be the list from currentHighlightIds(), which is emptied here.
    RemoveCurrentHighlight();
    _currentHighlightIds = layers;
    // Kept for comparison only; the pointer is never followed.
    currentList_ = &layers;
    const int id = HighlightId();
    for (int layer : layers) {
        const coloring::FrontMeshStruct* front = Front(layer);
        if (!front || !front->SceneObject || !front->Material) {
            if (warn) engine::Log::Warning(std::string(TAG) + "Something went wrong on HighlightFrontMeshes at " +
                                           std::to_string(layer));
            continue;
        }
        auto material = front->Material;
        engine::Tweens::Kill(material.get());
        engine::Tweens::To([material, id] { return material->GetFloat(id, 0.0f); },
                           [material, id](float v) { material->SetFloat(id, v); }, 1.0f, kHighlightTime)
            .SetEase(engine::Ease::OutQuad)
            .SetTarget(material.get())
            .SetLink(front->SceneObject.get());
    }
}

void ByNumbersFrontMeshesManager::HighlightLayers(const std::vector<int>& layers) {
    // Compares addresses, not contents: a list changed in place counts as the same one until
    // RemoveCurrentHighlight resets the pointer.
    if (currentList_ == &layers) return;
    Highlight(layers, true);
}

void ByNumbersFrontMeshesManager::HighlightLayersRandom(const std::vector<int>& layers) {
    // Skips the same-list check above and passes over missing fronts without a warning.
    Highlight(layers, false);
    for (int layer : layers)
        if (const auto* front = Front(layer); front && front->Material)
            front->Material->SetColor(engine::Color{engine::Random::Value(), engine::Random::Value(),
                                                    engine::Random::Value(), 1.0f});
}

void ByNumbersFrontMeshesManager::HighlightLayersAsGray(const std::vector<int>& layers) {
    Highlight(layers, false);
    const float g = kGray / 255.0f;
    for (int layer : layers)
        if (const auto* front = Front(layer); front && front->Material) front->Material->SetColor(engine::Color{g, g, g, 1.0f});
}

void ByNumbersFrontMeshesManager::RefreshAlpha() {
    const float alpha = meshMaterial ? meshMaterial->GetFloat(PatternAlphaId(), 1.0f) : 1.0f;
    for (auto& front : FrontMeshes)
        if (front.Material) front.Material->SetFloat(PatternAlphaId(), alpha);
}

void ByNumbersFrontMeshesManager::RemoveAllMeshes() {
    // Ids and list address refer to the fronts about to go, so they are dropped first.
    _currentHighlightIds.clear();
    currentList_ = nullptr;
    FrontMeshesManager::RemoveAllMeshes();
}

}  // namespace game::prep
