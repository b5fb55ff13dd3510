#pragma once
// One next picture on the finish screen: its thumbnail (the local preview file, else the content
// pack's preview), the ad mark of a locked picture, and on a tap the app's open-picture road
// (download, interstitial or rewarded video), then the stroke clean-up of the finished picture and
// the start action the finish screen gave it. A thumbnail that cannot be read shows the not-loaded
// mark; the item stays tappable.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/platform/ContentPackOperation.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Image;
class RawImage;
}  // namespace engine::ui

namespace game::model {
struct Item;
}  // namespace game::model

namespace game::coloring {

class FinishScreenItemManager : public engine::Component {
public:
    static constexpr const char* TAG = "[Finish Item] ";

    static constexpr double kOverlayFadeSeconds = 0.5;

    engine::Ref<engine::ui::RawImage> preview;
    // Covers the thumbnail while it loads and fades away once it is there.
    engine::Ref<engine::ui::Image> overlayImage;
    engine::Ref<engine::Node> loadingCircle;
    engine::Ref<engine::Node> notLoadedIcon;
    // Marks a picture that needs a rewarded video.
    engine::Ref<engine::Node> adIcon;
    // The catalogue record (a name-only record for a picture the catalogue does not know).
    std::shared_ptr<model::Item> Item;
    int CollectionId = 0;

    void SetItem(int collectionId, const std::string& itemName, std::function<void()> onStart);
    void SetAdIcon();
    void OnItemClick();
    bool isLoaded() const { return loaded_; }
    // Ads pictures that are neither unlocked nor coloured.
    bool isAdLocked() const;

    void OnDestroy() override;

private:
    void ShowNotLoaded();
    void ShowLoaded();
    void HideLoadingCircle();
    void LoadPreview(const std::string& itemName);
    // Waits for the finished picture's stroke clean-up, then runs the start action.
    engine::Routine StartNewPic();
    engine::ContentPackHandle handle_;
    std::function<void()> onStart_;
    bool loaded_ = false;
};

}  // namespace game::coloring
