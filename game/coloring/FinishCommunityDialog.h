#pragma once
// The finish screen's community panel: the player's finished picture, the versions other players
// published of the same picture with their likes, and the publish button behind its gates (enough
// progress, a publication left in the allowance "PublishesCountKey", the one-time rules consent).
//
// Uploads and likes are recorded by the community loader, which outlives the colouring scene, once
// the service accepted them; leaving the scene mid-request loses no record.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/dialogs/DialogManager.h"

namespace engine {
class Node;
class Texture;
}  // namespace engine
namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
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

namespace game::coloring {

class FinishCommunityDialog : public dialogs::DialogManager {
public:
    static constexpr const char* TAG = "[Finish Community] ";
    static constexpr const char* kPlace = "finish_coloring";
    static constexpr double kImageFadeSeconds = 0.25;
    static constexpr float kDimmedAlpha = 0.35f;

    // The finish screen's image of the picture.
    engine::Ref<engine::ui::RawImage> finishMainImage;
    engine::Ref<community::CommunityImageNotification> communityNotification;
    // Makes one gallery cell under parent.
    std::function<community::UploadedItem*(engine::Node* parent)> cellTemplate;
    // The free-mode progress percent of the open picture.
    std::function<int()> freeModeProgress;
    engine::Ref<engine::Node> itemsContainer;
    // Where the player's item sits while it is not in the list.
    engine::Ref<engine::Node> playerItemParent;
    engine::Ref<engine::ui::RawImage> mainImage;
    engine::Ref<engine::ui::ScrollRect> contentScroll;
    engine::Ref<engine::Node> noPicturesIcon;
    engine::Ref<engine::ui::Text> noPicturesText1;
    engine::Ref<engine::ui::Text> noPicturesText2;
    engine::Ref<engine::ui::Image> overlayImage;
    engine::Ref<engine::ui::Text> likesText;
    engine::Ref<engine::ui::Text> publishButtonText;
    engine::Ref<engine::ui::Button> likeButton;
    engine::Ref<engine::ui::CanvasGroup> likeButtonGroup;
    engine::Ref<engine::ui::Button> publishButton;
    engine::Ref<engine::ui::Button> backToArtButton;
    engine::Ref<engine::ui::CanvasGroup> refreshIcon;
    engine::Ref<engine::ui::Text> countPublicationsText;
    engine::Ref<dialogs::DialogManager> publicationsPopup;
    engine::Ref<engine::Node> rulesScreen;
    engine::Ref<engine::ui::Button> rulesAgreeButton;
    engine::Ref<engine::ui::Button> rulesDontAgreeButton;
    // Gallery layout: cells left to right from the content's left edge.
    float cellSize = 300;
    float cellSpacing = 24;
    // The loader to list, upload and like with; the GameManager's when unset.
    engine::Ref<community::CommunityImagesLoader> loader;

    std::shared_ptr<engine::Texture> _texture;
    std::vector<engine::Ref<community::UploadedItem>> items;
    engine::Ref<community::UploadedItem> currentItem;
    engine::Ref<community::UploadedItem> playerItem;
    bool hasPlayerItemInItems = false;
    int progress = 0;
    int necessaryProgressToPublish = 50;

    void OpenDialog();
    void CloseDialog() override;
    void InitDialog() override;
    void OnAgreeClick();
    void OnDontAgreeClick();
    void OnPublishButtonClick();
    void BackToPlayerArt();
    void RateCurrentItem();
    void OnItemClick(community::UploadedItem* item);
    void PublishImage();
    void UpdateViewButtons();

    // The stored allowance and the rules consent.
    static int PublicationsLeft();
    static bool WasPublicationRulesAgree();
    static void SetPublicationRulesAgree();
    // Uploads the open picture's free-mode preview as "myimage"; done(true) once the service stored
    // it. A missing preview fails at once.
    static void UploadCurrentPicture(community::CommunityImagesLoader* loader, std::function<void(bool)> done);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnListing(std::shared_ptr<community::UploadedData> listing);
    void LoadMainImage();
    void ShowLikes();
    void ShowCount();
    void RemoveAll();
    void LayoutCells();
    void OnPublished();
    community::UploadedItem* MakeCell(engine::Node* parent);
    community::CommunityImagesLoader* Loader();

    std::vector<std::pair<engine::Ref<engine::ui::Button>, engine::EventHandlerId>> handlers_;
    engine::EventHandlerId publicationsHandler_ = 0;
    bool listening_ = false;
    int generation_ = 0;
};

}  // namespace game::coloring
