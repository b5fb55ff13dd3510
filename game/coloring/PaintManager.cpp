#include "game/coloring/PaintManager.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

namespace game::coloring {

void PaintManager::SetLoadedTexture(std::shared_ptr<engine::Texture> texture) {
    curTexture = std::move(texture);
    Show();
}

void PaintManager::DoDispose() {
    TakeTextureTicket();
    curTexture.reset();
    Show();
}

void PaintManager::OnCloned(const engine::CloneMap& map) {
    meshRenderer = map.Remap(meshRenderer);
}

void PaintManager::Show() {
    auto* r = meshRenderer.get();
    if (!r) return;
    const bool shown = curTexture && curTexture->width() > 0;
    if (const auto& m = r->sharedMaterial()) m->SetMainTexture(shown ? curTexture : nullptr);
    r->SetEnabled(shown);
}

}  // namespace game::coloring
