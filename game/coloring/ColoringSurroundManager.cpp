/*
 * Resets what surrounded the last picture and stretches one plate behind the new one. Init clears
 * first and then calls the virtual SetBack, so a subclass can change the layout but not skip the
 * clearing. The layout here uses only the size and BackColor, not the item.
 */
#include "game/coloring/ColoringSurroundManager.h"

#include "engine/core/Node.h"
#include "engine/platform/ContentPacks.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/vector/VectorRenderer.h"

namespace game::coloring {

namespace {

// An empty handle is skipped, so ClearSurrounds can run before anything was loaded.
void Release(engine::ContentPackHandle& handle) {
    if (handle) engine::ContentPacks::Release(handle);
    handle.reset();
}

}  // namespace

void ColoringSurroundManager::Init(float width, float height, const std::shared_ptr<const model::Item>& item) {
    ClearSurrounds();
    SetBack(width, height, item);
}

void ColoringSurroundManager::SetBack(float width, float height, const std::shared_ptr<const model::Item>&) {
    engine::Node* plate = backBlack.get();
    if (!plate) return;
    plate->SetLocalScale({width, height, 1});
    if (auto* r = plate->GetComponent<engine::MeshRenderer>())
        r->material()->SetColor(ColorProperty, BackColor.ToColor());
    plate->SetActive(true);
}

void ColoringSurroundManager::ClearSurrounds() {
    HasBackImage = false;
    // The plate is hidden by a zero scale; SetBack gives it a size again.
    if (auto* plate = backBlack.get()) plate->SetLocalScale({0, 0, 0});
    if (auto* svg = backImageSvgRenderer.get()) {
        svg->SetPicture(nullptr);
        if (svg->node()) svg->node()->SetActive(false);
    }
    Release(backHandle);
    // The sprite is taken off its renderer before the handle that keeps it loaded is released.
    if (auto* s = rasterBackTexture.get()) s->SetSprite({});
    Release(rasterBackHandle);
    if (auto* s = rasterFrontTexture.get()) s->SetSprite({});
    Release(rasterFrontHandle);
}

void ColoringSurroundManager::SetActiveRasterBackTexture(bool state) {
    if (auto* s = rasterBackTexture.get(); s && s->node()) s->node()->SetActive(state);
}

}  // namespace game::coloring
