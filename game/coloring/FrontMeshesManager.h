#pragma once
// Builds and addresses the meshes over every layer of the picture, from each layer's first shape:
// the front mesh "<i>_front" that shows the layer's fill (gradient or pattern) and animates it, and
// the paintable mesh "<i>_front_paintable" that shows the layer's brush paint.
//
// Front UVs span the shape's box by its larger side s, centred on the other: uv = LL + (p - p0) / s.
// Paintable UVs share one scale for every layer, the picture's larger side, so a brush texture
// covers the whole picture and tall layers of portrait pictures stay inside it.
//
// Depths: fronts -3, a front under animation -3.7 with its back copy 1 behind it, paintable
// meshes -3.5 with their vertices at +0.1.
//
// A front that would draw nothing (dissolve 0) or exactly the white picture under it (plain white,
// whole, no highlight) is not drawn, so an uncoloured region costs one draw, not two; one in a plain
// colour, whole, is drawn by the flat variant of the fill shader.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/coloring/FrontMeshStruct.h"
#include "game/coloring/GradientColor.h"

namespace engine {
class Material;
class Node;
class Texture;
struct VectorPicture;
}  // namespace engine

namespace game::coloring {

class ColoringPalette;

class FrontMeshesManager : public engine::Component {
public:
    static constexpr const char* TAG = "[FrontMeshes] ";
    static constexpr float kFrontDepth = -3.0f;
    static constexpr float kAnimatingDepth = -3.7f;
    static constexpr float kBackDepth = 1.0f;
    static constexpr float kPaintableDepth = -3.5f;
    static constexpr float kPaintableVertexDepth = 0.1f;

    // Inactive template nodes with a MeshFilter and a MeshRenderer; the meshes are their clones.
    engine::Ref<engine::Node> meshTemplate;
    engine::Ref<engine::Node> paintableMeshTemplate;
    // Source materials; every mesh gets its own copy.
    std::shared_ptr<engine::Material> meshMaterial;
    std::shared_ptr<engine::Material> paintableMeshMaterial;
    float dissolveTweenTime = 0.3f;
    std::function<void(const FrontMeshStruct&)> OnAnimationDissolveFinish;
    // Where pattern textures are looked up by name (none: a pattern keeps the previous texture).
    engine::Ref<ColoringPalette> palette;

    std::vector<FrontMeshStruct> FrontMeshes;
    std::vector<FrontMeshStruct> FrontPaintableMeshes;

    void InstantiateMeshes(const engine::VectorPicture& asset);
    void InstantiateFloodfillMeshes(const engine::VectorPicture& asset);
    void InstantiatePaintableMeshes(const engine::VectorPicture& asset);

    void SetGradientToFrontMesh(int layer, const GradientColor& color);
    GradientColor GetGradientFrontMesh(int layer) const;
    void SetTextureScaleToFrontMesh(int layer, float scale);
    float GetTextureScaleFrontMesh(int layer) const;
    engine::Vec2 GetTapPositionFrontMesh(int layer) const;
    float GetDessolveFrontMesh(int layer) const;
    void SetAsDissolved(int layer);
    void SetColorToMesh(int layer, engine::Color color);

    void SetGradientToBackMesh(const FrontMeshStruct& back, const GradientColor& color);
    void SetTextureScaleToBackMesh(const FrontMeshStruct& back, float scale);
    void SetTapPositionToBackMesh(const FrontMeshStruct& back, engine::Vec2 tapUv);

    // A copy of the front behind it, with a fresh material, for fill transitions.
    FrontMeshStruct CreateBackMesh(int layer);
    bool TryGetPaintableMesh(int layer, FrontMeshStruct& out) const;

    // The layer's painter, or null.
    PaintManager* Painter(int layer) const;
    // The layer's brush paint goes (a fill covers it).
    void ReleasePainting(int layer);

    void DoActionAfterDelay(std::function<void()> action, float seconds);
    virtual void RemoveAllMeshes();

    // The UV of a world point in a front's box (the fill's tap position).
    static engine::Vec2 TapUv(const FrontMeshStruct& mesh, engine::Vec2 world);
    // The UV formulas, for the meshes and the paint tools.
    static engine::Vec2 FrontLowerLeft(const engine::Rect& bounds);
    static engine::Vec2 PaintableLowerLeft(const engine::Rect& bounds, float pictureSide);

    static int TapPositionId();
    static int DissolveAmountId();
    static int HighlightId();
    static int ReverseStepId();
    static int GradientColor1Id();
    static int GradientColor2Id();
    static int IsTextureId();
    static int TextureId();
    static int TextureScaleId();

    void LateUpdate() override;
    void OnDestroy() override;

protected:
    const FrontMeshStruct* Front(int layer) const;
    FrontMeshStruct* Front(int layer);
    void ApplyGradient(engine::Material& m, const GradientColor& color) const;

    engine::Vec2 pictureSize_;
};

}  // namespace game::coloring
