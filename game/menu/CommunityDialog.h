#pragma once
// The menu's community dialog: opens on a tap of a community picture. It shows the picture large
// with its likes and a like button, a gallery of other players' versions of the same picture (from
// the folder the picture came from), a pull to refresh the gallery, and a button that opens the
// picture for colouring or, for a sibling edition's picture, that edition's store page.
//
// Likes are posted through ImageLiker; the rating is recorded by the community loader, which
// outlives the scene, once the service accepted it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/community/Hub.h"
#include "game/dialogs/DialogManager.h"
#include "game/menu/ImageCellModel.h"

namespace engine {
class Node;
class Texture;
}  // namespace engine
namespace engine::ui {
class Button;
class CanvasGroup;
class RawImage;
class ScrollRect;
class Text;
}  // namespace engine::ui
namespace game::community {
class CommunityImageNotification;
class CommunityImagesLoader;
class UploadedItem;
struct UploadedData;
}  // namespace game::community

namespace game::menu {

class CommunityDialog : public dialogs::DialogManager {
public:
    static constexpr const char* TAG = "[Community Dialog] ";
    static constexpr const char* kPlace = "menu_popup";
    static constexpr double kMainImageFadeSeconds = 0.25;
    static constexpr double kRefreshIconFadeSeconds = 0.25;
    static constexpr float kDimmedAlpha = 0.35f;

    // Makes one gallery cell under parent.
    std::function<community::UploadedItem*(engine::Node* parent)> cellTemplate;
    engine::Ref<community::CommunityImageNotification> communityNotification;
    engine::Ref<engine::ui::RawImage> mainImage;
    engine::Ref<engine::Node> itemsParent;
    engine::Ref<engine::ui::Image> overlayImage;
    engine::Ref<engine::ui::Text> likesText;
    engine::Ref<engine::ui::ScrollRect> contentScroll;
    engine::Ref<engine::ui::Button> coloringButton;
    engine::Ref<engine::ui::Button> likeButton;
    engine::Ref<engine::ui::CanvasGroup> likeButtonGroup;
    engine::Ref<engine::ui::CanvasGroup> refreshIcon;
    engine::Ref<engine::Node> adIcon;
    engine::Ref<engine::Node> velmoDorselBadge, velmoNimraBadge, velmoQuabelBadge, velmoTavrinBadge,
        velmoWendritBadge, velmoTorvikBadge, ostrel3dBadge, velmoQuabel3DBadge;
    // Gallery layout: cells left to right from the content's left edge.
    float cellSize = 300;
    float cellSpacing = 24;
    // The loader to list and like with; the GameManager's when unset.
    engine::Ref<community::CommunityImagesLoader> loader;
    // Opens a sibling edition's store page.
    std::function<void(community::Hub)> openStorePage;

    std::shared_ptr<engine::Texture> _mainTexture;
    engine::Ref<community::UploadedItem> currentItem;
    ImageCellModel primaryItemModel;
    std::function<void()> _onColoringClick;
    float valueToRefreshCommunityItems = 0;
    bool needRefreshCommunity = false;

    void OpenDialog(const ImageCellModel& model, std::function<void()> onColoringButtonClick);
    void CloseDialog() override;
    void InitDialog() override;

    void OnColoringClick();
    void RateImage(bool isLike);
    void OnScrollValueChanged();
    void OnItemClick(community::UploadedItem* item);

    // The gallery's cells, the primary one first.
    std::vector<community::UploadedItem*> Items() const;
    // The edition the model's picture came from (its first flag in the other-versions order).
    static community::Hub HubOf(const ImageCellModel& model);

    void OnDestroy() override;

private:
    void CreatePrimaryItem();
    community::UploadedItem* AddCell(const std::string& url, int likes, int dislikes, bool yourArt);
    void RemoveAllCells();
    void ShowMainImage();
    void ShowLikes();
    void SetLikeButtonAlpha();
    void LoadOtherVersions();
    void OnOtherVersions(std::shared_ptr<community::UploadedData> listing);
    void LayoutCells();
    community::CommunityImagesLoader* Loader();
    bool IsOwnCell(const community::UploadedItem* item) const;

    std::vector<engine::Ref<community::UploadedItem>> cells_;
    engine::EventHandlerId scrollHandler_ = 0;
    engine::EventHandlerId coloringHandler_ = 0, likeHandler_ = 0;
    // Each open or refresh; late listings of an earlier one are dropped.
    int generation_ = 0;
};

}  // namespace game::menu
