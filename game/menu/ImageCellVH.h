#pragma once
// A picture cell of a menu grid: the preview with its overlay and button, and the badges.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/menu/ImageCellModel.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace game::menu {

class RemoteImageBehaviour;

class ImageCellVH : public engine::Component {
public:
    VELMO_CLONEABLE(ImageCellVH)
    static constexpr const char* TAG = "[Image Cell] ";

    engine::Ref<RemoteImageBehaviour> preview;  // "Mask/Preview"
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> overlayImage;  // "Mask/OverlayImage"
    engine::Ref<engine::Node> adIcon;             // "AdIcon"
    engine::Ref<engine::Node> newIcon;            // "NewIcon"
    engine::Ref<engine::Node> yourArtIcon;        // "YourArtIcon"
    engine::Ref<engine::Node> likes;              // "Likes"
    engine::Ref<engine::ui::Text> likesCount;     // "Likes/Count Text"
    engine::Ref<engine::Node> published;          // "Published"
    engine::Ref<engine::Node> newLikesPointer;    // "NewLikesPointer"
    engine::Ref<engine::Node> progressBadge;      // "Progress"
    engine::Ref<engine::ui::Text> progressText;   // "Progress/Text"
    float overlayFadeSeconds = 1.5f;

    ImageCellModel myModel;
    int index = -1;

    // Finds the parts by their paths under the cell root.
    void FindParts();
    // Shows the record: badges at once, the preview through the load queue.
    void Bind(const ImageCellModel& model, int cellIndex);
    void SetIcons(const ImageCellModel& model);
    void ShowNewLikes(bool show);

    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace game::menu
