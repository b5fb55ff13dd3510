#pragma once
// The painter of one layer's paintable mesh: it shows the layer's current brush paint (curTexture)
// over the paintable UVs, takes textures read from disk and drops them when a fill covers the
// layer. The stroke engine builds on it.
#include <memory>

#include "engine/core/Ref.h"
#include "game/coloring/PaintTextureTarget.h"

namespace engine {
class MeshRenderer;
class Texture;
}  // namespace engine

namespace game::coloring {

class PaintManager : public PaintTextureTarget {
public:
    VELMO_CLONEABLE(PaintManager)

    // The paintable mesh's renderer; drawn only while there is paint to show.
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::shared_ptr<engine::Texture> curTexture;

    int layerId() const override { return layerId_; }
    void SetLayerId(int id) { layerId_ = id; }
    void SetLoadedTexture(std::shared_ptr<engine::Texture> texture) override;
    // No paint on the layer any more; loads still under way for it are dropped.
    void DoDispose();
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Show();
    int layerId_ = 0;
};

}  // namespace game::coloring
