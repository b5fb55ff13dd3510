#pragma once
// Renders the picture off screen with a camera of its own. It writes the free-mode preview file
// "<data>/<collectionId>/<itemName>_free.png" (the picture's thumbnail in the menu), the share image
// "<data>/share_image.png" the share sheet sends, and saves the share-quality image to the gallery.
// Both files are RGB: what nothing covers shows the camera's background. Writes are atomic; a
// failed write is logged and the caller carries on.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class RenderTexture;
}  // namespace engine

namespace game::dialogs {
class SystemSettingsDialog;
}

namespace game::coloring {

class PreviewManager : public engine::Component {
public:
    static constexpr const char* TAG = "[Preview] ";
    static constexpr double kSaveDelaySeconds = 0.1;
    // Layers 0 and 8: the mask the camera returns to after a share rendering.
    static constexpr uint32_t kDefaultMask = 257;

    // Renders into previewRT or Rt_2048 only, never to the screen.
    engine::Ref<engine::Camera> previewCamera;
    std::shared_ptr<engine::RenderTexture> previewRT;
    std::shared_ptr<engine::RenderTexture> Rt_2048;
    engine::Ref<dialogs::SystemSettingsDialog> systemSettingsDialog;
    // Layers the preview shows: 0, 8 and 12; the share image adds 11.
    uint32_t layerMaskPreview = 4353;
    uint32_t layerMaskShare = 6401;
    engine::Event<> OnImageSavedSuccess;
    engine::Event<> OnImageSavedFailed;

    bool IsVertical() const { return isVertical_; }

    // Frames a picture of that size: half its smaller side, the rig moved by offset along its long axis.
    void InitCamera(float width, float height, float offset);
    void SetOffset(float offset);
    float GetOffset() const;
    // Renders the preview; false when there is no camera or target.
    bool MakePreview();
    // Writes the current picture's preview file; false when it could not be written.
    bool SavePreviewFreeMode();
    // Renders and writes the share image; its path, or "" when it could not be made.
    std::string MakeSharedImage();
    // Saves the share-quality image to the gallery; the result arrives as OnImageSavedSuccess/Failed.
    engine::Routine SaveImageToDevice();

    // "h-m-s.png" of the local time, without leading zeros.
    static std::string ImageFileName();

    void OnDisable() override;

private:
    // Renders the share picture into Rt_2048 and reads it back as RGB rows; false without a target.
    bool RenderShare(std::vector<uint8_t>& rgb);
    bool isVertical_ = false;
};

}  // namespace game::coloring
