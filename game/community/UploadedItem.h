#pragma once
// The gallery cell of both community dialogs: one published picture (or the player's own finished
// picture before it is published) under a cover that fades away once the picture is shown.
//
// A community picture comes from the image cache when it is there, else from the server, and a
// downloaded one is cached (CommunityImageCache). A cached file that does not decode is deleted and
// the picture fetched again; a picture that cannot be fetched leaves the cell covered.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/HttpRequest.h"

namespace engine {
class Node;
class Texture;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class RawImage;
}  // namespace engine::ui

namespace game::community {

class CommunityImagesLoader;

class UploadedItem : public engine::Component {
public:
    static constexpr const char* TAG = "[Community Cell] ";
    static constexpr double kFadeSeconds = 1.5;

    engine::Ref<engine::ui::RawImage> image;
    engine::Ref<engine::ui::Image> overlayImage;
    engine::Ref<engine::Node> loadingCircle;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::Node> yourArtBadge;
    // The host: "menu_popup" or "finish_coloring".
    std::string place;
    std::string url;
    int likes = 0;
    int dislikes = 0;
    bool isCommunityItem = false;
    bool isPlayerItem = false;
    bool isPrimaryItem = false;
    // The loader whose image options are used; the GameManager's when unset.
    engine::Ref<CommunityImagesLoader> loader;

    // Keeps the values (the click callback only when given) and starts DownloadImage.
    void Init(const std::string& url, int likes, int dislikes, const std::string& place,
              std::function<void(UploadedItem*)> onItemClick = {});
    void SetYourArtBadge(bool on);
    // As UploadedFile's.
    std::string GetPictureId() const;
    std::string GetFileName(bool removeExtension) const;
    // The id up to its first "_" (0 when not a number) and the name after it.
    int GetCategoryId() const;
    std::string GetPictureName() const;
    // The cache file of this cell's picture, or none for a URL that cannot be cached.
    std::optional<std::string> CachePath() const;

    void DownloadImage();
    void OnClick();

    const std::shared_ptr<engine::Texture>& texture() const { return texture_; }
    bool loaded() const { return texture_ != nullptr; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Wire();
    void Show(std::shared_ptr<engine::Texture> texture);
    void LoadFromServer();

    std::function<void(UploadedItem*)> _onItemClick;
    std::shared_ptr<engine::Texture> texture_;
    engine::HttpRequestPtr request_;
    bool wired_ = false;
};

}  // namespace game::community
