/*
 * Keeps a colour table indexed by layer and applies it to the picture's shapes. The setters change
 * svgColors and, apart from SetColor32, ask the renderer on the same node to rebuild; ModifyLayers
 * then writes the colours as fills. InitColors sizes the table to the picture, and no other method
 * here changes its length in effect.
 */
#include "game/geometry/SVGLayersColorsModifier.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/vector/VectorRenderer.h"
#include "game/geometry/ColoringConsts.h"

namespace game::geometry {

void SVGLayersColorsModifier::ModifyLayers(std::vector<engine::VectorLayer>* layers) {
    if (!layers) return;
    for (size_t i = 0; i < layers->size(); ++i) {
        const engine::Color fill =
            (i < svgColors.size() ? svgColors[i] : ColoringConsts::WhiteColor32).ToColor();
        for (auto& shape : (*layers)[i].shapes) shape.fill = fill;
    }
}

engine::VectorRenderer* SVGLayersColorsModifier::Renderer() const {
    return GetComponent<engine::VectorRenderer>();
}

void SVGLayersColorsModifier::Rebuild() {
    if (auto* r = Renderer()) r->Rebuild();
}

void SVGLayersColorsModifier::InitColors() {
    auto* r = Renderer();
    // Without a renderer or a picture the table becomes empty, and later SetColor32 calls are
    // ignored.
    const size_t n = r && r->picture() ? r->picture()->layers.size() : 0;
    svgColors.assign(n, ColoringConsts::WhiteColor32);
    Rebuild();
}

// Changes the table only; the new colour is not seen before the next rebuild.
void SVGLayersColorsModifier::SetColor32(int layerId, engine::Color32 color) {
    if (InRange(layerId)) svgColors[layerId] = color;
}

void SVGLayersColorsModifier::SetColor32AndUpdate(int layerId, engine::Color32 color) {
    SetColor32(layerId, color);
    Rebuild();
}

void SVGLayersColorsModifier::SetColor32AndUpdate(const std::vector<int>& layerIds,
                                                  const std::vector<engine::Color32>& colors) {
    const size_t n = std::min(layerIds.size(), colors.size());
    // Ids outside the table are skipped, and for a repeated id the last colour wins.
    for (size_t i = 0; i < n; ++i) SetColor32(layerIds[i], colors[i]);
    Rebuild();
}

void SVGLayersColorsModifier::SetColors32AndUpdate(const std::vector<engine::Color32>& colors) {
    // A list of another length is refused whole, so the table keeps one entry per layer.
    if (!colors.empty() && colors.size() == svgColors.size()) svgColors = colors;
    Rebuild();
}

void SVGLayersColorsModifier::SetCustomColors(const std::vector<engine::Color32>& colors) {
    // With 5 entries and 3 given colours, entries 3 and 4 keep their old ones.
    const size_t n = std::min(colors.size(), svgColors.size());
    std::copy_n(colors.begin(), n, svgColors.begin());
    Rebuild();
}

bool SVGLayersColorsModifier::IsLayerColored(int layerId) const {
    // A layer outside the table reads as white here and so counts as not coloured.
    const engine::Color32 c = GetColor(layerId);
    return c.r != 255 && c.g != 255 && c.b != 255;
}

engine::Color32 SVGLayersColorsModifier::GetColor(int layerId) const {
    return InRange(layerId) ? svgColors[layerId] : ColoringConsts::WhiteColor32;
}

}  // namespace game::geometry
