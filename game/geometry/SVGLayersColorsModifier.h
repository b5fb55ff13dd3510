#pragma once
// Gives every layer of the picture beside it its current colour before the renderer meshes it:
// each shape of layer i takes svgColors[i]; layers beyond the table are opaque white.
#include <vector>

#include "engine/render/Color32.h"
#include "engine/vector/VectorModifier.h"

namespace engine {
class VectorRenderer;
}

namespace game::geometry {

class SVGLayersColorsModifier : public engine::VectorModifier {
public:
    std::vector<engine::Color32> svgColors;

    VELMO_CLONEABLE(SVGLayersColorsModifier)

    void ModifyLayers(std::vector<engine::VectorLayer>* layers) override;

    // One opaque white colour per layer of the renderer's picture, then a rebuild.
    void InitColors();
    void SetColor32(int layerId, engine::Color32 color);
    void SetColor32AndUpdate(int layerId, engine::Color32 color);
    // Sets the pairs in order (up to the shorter list) and rebuilds once.
    void SetColor32AndUpdate(const std::vector<int>& layerIds, const std::vector<engine::Color32>& colors);
    // Takes the table only when it has the current, non-zero length; rebuilds either way.
    void SetColors32AndUpdate(const std::vector<engine::Color32>& colors);
    // Copies entry by entry (as far as both tables reach) and rebuilds.
    void SetCustomColors(const std::vector<engine::Color32>& colors);

    // True when red, green and blue all differ from 255.
    bool IsLayerColored(int layerId) const;
    // Opaque white for a layer outside the table.
    engine::Color32 GetColor(int layerId) const;

private:
    bool InRange(int layerId) const { return layerId >= 0 && layerId < static_cast<int>(svgColors.size()); }
    void Rebuild();
    engine::VectorRenderer* Renderer() const;
};

}  // namespace game::geometry
