#pragma once
// Renders the picture off screen with a camera of its own and writes the free-mode preview file
// "<data>/<collectionId>/<itemName>_free.png" (RGB: what nothing covers shows the camera's
// background), the thumbnail of the picture in the menu.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace game::coloring {

class PreviewManager : public engine::Component {
public:
    static constexpr const char* TAG = "[Preview] ";

    // Renders into previewRT only, never to the screen.
    engine::Ref<engine::Camera> previewCamera;
    std::shared_ptr<engine::RenderTexture> previewRT;
    // Layers the preview shows: 0, 8 and 12.
    uint32_t layerMaskPreview = 4353;

    bool IsVertical() const { return isVertical_; }

    // Frames a picture of that size: half its smaller side, the rig moved by offset along its long axis.
    void InitCamera(float width, float height, float offset);
    void SetOffset(float offset);
    float GetOffset() const;
    // Renders the preview; false when there is no camera or target.
    bool MakePreview();
    // Writes the current picture's preview file; false when it could not be written.
    bool SavePreviewFreeMode();

    void OnDisable() override;

private:
    bool isVertical_ = false;
};

}  // namespace game::coloring
