#pragma once
// One cell's preview. It picks the source: the player's free-mode preview file, the community
// image cache (else the community server, whose picture is then cached), or the catalogue's preview
// from the content packs; every local load goes through the shared LocalImageDownloader queue. Cells are recycled while the player scrolls, so only the
// latest Load of a cell may show its result: an earlier one ends in onCanceled.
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
class Image;
class RawImage;
}  // namespace engine::ui

namespace game::community {
class CommunityImagesLoader;
}

namespace game::menu {

struct ImageCellModel;

class RemoteImageBehaviour : public engine::Component {
public:
    VELMO_CLONEABLE(RemoteImageBehaviour)
    static constexpr const char* TAG = "[Cell Preview] ";
    using LoadCompleteDelegate = std::function<void(bool fromCache, bool success)>;

    engine::Ref<engine::ui::RawImage> rawImage;
    engine::Ref<engine::Node> loadingCircle;
    std::shared_ptr<engine::Texture> errorTexture;
    engine::Ref<engine::ui::Image> overlayImage;
    float overlayFadeSeconds = 0.5f;
    // The loader whose image options community downloads use; the GameManager's when unset.
    engine::Ref<community::CommunityImagesLoader> loader;

    void Load(const ImageCellModel& model, LoadCompleteDelegate onCompleted, std::function<void()> onCanceled = {});

    const std::shared_ptr<engine::Texture>& texture() const { return _texture; }
    bool showsError() const { return showsError_; }
    const std::string& requestedUrl() const { return _currentLocalRequestedURL; }

    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    void Enqueue(const std::string& url, const std::string& picName, LoadCompleteDelegate onCompleted,
                 std::function<void()> onCanceled);
    void OnResult(const std::string& url, std::shared_ptr<engine::Texture> texture,
                  const LoadCompleteDelegate& onCompleted, const std::function<void()>& onCanceled);
    void FadeOverlay(bool stopCatchingClicks);
    void LoadFromServer(const std::string& url, LoadCompleteDelegate onCompleted, std::function<void()> onCanceled);

    std::shared_ptr<engine::Texture> _texture;
    bool _destroyPending = false;
    bool showsError_ = false;
    std::string _currentLocalRequestedURL;
    // The cache file the pending local load reads, when it is a community picture.
    std::string cacheFile_;
    engine::HttpRequestPtr request_;
};

}  // namespace game::menu
