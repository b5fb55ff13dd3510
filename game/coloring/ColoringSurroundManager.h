#pragma once
// What lies behind and around the picture: the back plate (the dark plate the regions sit on, whose
// gaps between them are the picture's line art), scaled to the picture; an optional vector back
// image; raster back and front sprites. Each loaded asset keeps its content-pack handle until the
// surround is cleared. The preparation tool derives from it and lays the back out its own way.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/ContentPackOperation.h"
#include "engine/render/Color32.h"

namespace engine {
class Node;
class SpriteRenderer;
class VectorRenderer;
}  // namespace engine
namespace game::model {
struct Item;
}

namespace game::coloring {

class ColoringSurroundManager : public engine::Component {
public:
    static constexpr const char* ColorProperty = "_Color";

    engine::Ref<engine::Node> backBlack;
    engine::Ref<engine::VectorRenderer> backImageSvgRenderer;
    engine::ContentPackHandle backHandle;
    engine::Ref<engine::SpriteRenderer> rasterBackTexture;
    engine::ContentPackHandle rasterBackHandle;
    engine::Ref<engine::SpriteRenderer> rasterFrontTexture;
    engine::ContentPackHandle rasterFrontHandle;
    bool HasBackImage = false;
    engine::Color32 BackColor{0, 0, 0, 255};

    // Clears what the last picture had, then lays out the back for this one (world units).
    void Init(float width, float height, const std::shared_ptr<const model::Item>& item);
    virtual void SetBack(float width, float height, const std::shared_ptr<const model::Item>& item);
    // Everything hidden and released; references that are not there are skipped.
    void ClearSurrounds();
    void SetActiveRasterBackTexture(bool state);
    // Pictures carry no raster surround in this edition.
    void SetRasterBack() {}
    void SetRasterFront() {}
};

}  // namespace game::coloring
