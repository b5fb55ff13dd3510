#pragma once
// The cell of the profile's publications list: one of the player's published pictures, fetched
// from the server (and written to the image cache, which this cell never reads), with its likes as
// the like service counts them.
#include <functional>
#include <memory>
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
namespace game::model {
struct PublishedImage;
}

namespace game::community {

class CommunityImagesLoader;

class PublishedItem : public engine::Component {
public:
    static constexpr const char* TAG = "[Published Cell] ";
    static constexpr double kFadeSeconds = 1;

    engine::Ref<engine::ui::RawImage> image;
    engine::Ref<engine::ui::Image> overlayImage;
    engine::Ref<engine::Node> loadingCircle;
    engine::Ref<engine::Node> loadErrorIcon;
    engine::Ref<engine::ui::Button> button;
    std::string pictureId;
    std::string urlToFile;
    int likes = 0;
    int dislikes = 0;
    // Whole seconds for the picture's download.
    int imageTimeout = 5;
    // The loader whose image options and like service are used; the GameManager's when unset.
    engine::Ref<CommunityImagesLoader> loader;

    void Init(const model::PublishedImage& publishedImage, std::function<void(PublishedItem*)> onItemClick = {});
    void OnClick();
    // A likes reply "<likes>|<dislikes>": each part that is a number replaces its count.
    void ApplyRateInfo(const std::string& reply);

    bool loaded() const { return texture_ != nullptr; }
    bool likesAnswered() const { return likesAnswered_; }

    void OnDestroy() override;

private:
    void LoadImage();
    void LoadLikes();

    std::function<void(PublishedItem*)> _onItemClick;
    std::shared_ptr<engine::Texture> texture_;
    engine::HttpRequestPtr request_;
    bool wired_ = false;
    bool likesAnswered_ = false;
};

}  // namespace game::community
