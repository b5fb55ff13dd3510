#pragma once
// The fronts of a by-numbers picture: every layer carries a pattern mesh that hides it until it is
// coloured, and the layers of the chosen colour are highlighted ("_Highlight" tweened to 1).
#include <optional>
#include <vector>

#include "game/coloring/FrontMeshesManager.h"
#include "game/prep/ByNumbersPreservationData.h"

namespace game::prep {

class ByNumbersFrontMeshesManager : public coloring::FrontMeshesManager {
public:
    static constexpr float kHighlightTime = 0.6f;
    static constexpr uint8_t kGray = 200;

    float patterScale = 1.0f;

    // Builds the fronts; the pattern scales with each front's larger side; a coloured layer of the
    // loaded state starts hidden.
    void Init(const engine::VectorPicture& asset, const std::optional<ByNumbersPreservationData>& loaded);
    // The same list object again does nothing; else the old highlight goes and these layers glow.
    void HighlightLayers(const std::vector<int>& layers);
    void RemoveCurrentHighlight();
    // As HighlightLayers, every time, with the fronts in random opaque colours or in grey.
    void HighlightLayersRandom(const std::vector<int>& layers);
    void HighlightLayersAsGray(const std::vector<int>& layers);
    // Every front's "_PatternAlpha" becomes the source material's.
    void RefreshAlpha();
    void DisableFrontMesh(int layer);
    void RemoveAllMeshes() override;

    const std::vector<int>& currentHighlightIds() const { return _currentHighlightIds; }

    static int PatternScaleId();
    static int PatternAlphaId();

private:
    void Highlight(const std::vector<int>& layers, bool warn);

    std::vector<int> _currentHighlightIds;
    const std::vector<int>* currentList_ = nullptr;
};

}  // namespace game::prep
