#pragma once
// The painter of one layer's paintable mesh. At rest it shows the layer's current brush paint
// (curTexture) and is disabled; a press on its mesh starts a stroke one frame later, each frame
// joins the finger's hit to the last one and stamps the brush along it, and the release bakes the
// result into curTexture, writes it as the layer's stroke file and records the stroke. A touch
// shorter than 3 frames leaves nothing. Where the finger leaves the layer the line breaks.
//
// Memory: a layer's textures cover only its region's box in the paint texture (plus a margin for
// filtering), not the whole square, and the stroke's buffers exist only while it runs. Stroke
// files hold the whole square, so they stay independent of this.
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Ref.h"
#include "engine/render/BrushStamp.h"
#include "engine/render/Image.h"
#include "engine/ui/MeshPointer.h"
#include "game/coloring/PaintTextureTarget.h"

namespace engine {
class MeshRenderer;
class Texture;
}  // namespace engine

namespace game::coloring {

class PaintManager : public PaintTextureTarget, public engine::ui::MeshPointerHandler {
public:
    PaintManager() = default;
    // A clone paints on its own: it takes the settings, not the paint or a stroke under way.
    PaintManager(const PaintManager& o)
        : PaintTextureTarget(o), meshRenderer(o.meshRenderer), textureSize(o.textureSize), layerId_(o.layerId_) {}
    PaintManager& operator=(const PaintManager&) = delete;
    VELMO_CLONEABLE(PaintManager)
    static constexpr const char* TAG = "[Paint] ";
    // Strokes shorter than this many frames are dropped.
    static constexpr int kMinStrokeFrames = 3;

    // The paintable mesh's renderer; drawn only while there is paint to show.
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::shared_ptr<engine::Texture> curTexture;
    // Side of the layer's whole paint texture in pixels.
    int textureSize = 1024;
    int64_t frameOnMouseDown = 0;

    int layerId() const override { return layerId_; }
    void SetLayerId(int id) { layerId_ = id; }
    void SetLoadedTexture(std::shared_ptr<engine::Texture> texture) override;
    // No paint on the layer any more; loads still under way and a stroke under way are dropped.
    void DoDispose();
    void OnCloned(const engine::CloneMap& map) override;

    void OnMouseDown();
    void OnMouseUp();
    void OnMeshPointerDown() override { OnMouseDown(); }
    void OnMeshPointerUp() override { OnMouseUp(); }

    // The layer's box in the paint texture (pixels, rows from the top) and the same in UV.
    engine::PixelRect Region() const;
    engine::Vec4 RegionUv() const;
    bool painting() const { return static_cast<bool>(stroke_); }
    // The texture the mesh shows now (the live result while painting).
    const engine::Texture* ShownTexture() const;
    // The layer's whole paint texture as a stroke file holds it.
    std::shared_ptr<engine::Texture> FullTexture() const;
    // Bytes the layer's textures and buffers hold now.
    size_t MemoryBytes() const;

    // One frame of the stroke: the finger's hit in UV, or none (the line breaks).
    void PaintAt(const engine::Vec2* uv);

    void Start() override;
    void Update() override;

private:
    struct Stroke {
        std::shared_ptr<engine::Texture> base;
        engine::Image paint;
        std::shared_ptr<engine::Texture> result;
        bool hasLast = false;
        engine::Vec2 last;
        float carry = -1;
    };
    engine::Routine MouseDown();
    engine::Routine MouseUp(int64_t frames);
    void BeginStroke();
    void EndStroke(bool keep);
    void SaveCurrentTexture();
    void Show();
    std::shared_ptr<engine::Texture> CropToRegion(const engine::Texture& source) const;

    int layerId_ = 0;
    std::unique_ptr<Stroke> stroke_;
    bool releasing_ = false;
    mutable bool regionKnown_ = false;
    mutable engine::PixelRect region_;
};

}  // namespace game::coloring
