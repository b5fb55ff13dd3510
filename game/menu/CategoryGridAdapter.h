#pragma once
// The picture grid of one pager page: a virtualised grid of ImageCellVH cells bound to cell
// records, and what a tap on a cell does: free pictures open (after an interstitial when one is
// due), ad-locked ones after a completed rewarded video, community ones through the community
// dialog. Taps count only while no dialog or transition is over the grid, and only the first tap
// of an opening does anything.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/menu/ImageCellModel.h"

namespace engine {
class Node;
}
namespace engine::ui {
class VirtualGrid;
}

namespace game::menu {

class ImageCellVH;

class CategoryGridAdapter : public engine::Component {
public:
    VELMO_CLONEABLE(CategoryGridAdapter)
    static constexpr const char* TAG = "[Menu Grid] ";

    engine::Ref<engine::ui::VirtualGrid> grid;
    engine::Ref<engine::Node> noPicturesIcon;   // community page's empty marker
    engine::Ref<engine::Node> noPicturesMyArt;  // my-gallery page's empty marker
    // Stores the pager position (the pager's SaveMainScrollPosition).
    std::function<void()> saveMainScrollPosition;
    // Opens the community dialog with the record and its open action; unset logs the error.
    static inline std::function<void(const ImageCellModel&, std::function<void()>)> openCommunityDialog;

    void Wire();
    void SetItemsAndUpdate(const std::vector<ImageCellModel>& items);
    void NotifyAdapter();
    const std::vector<ImageCellModel>& items() const { return _data; }
    void SetActiveNoPicturesIconCommunity(bool on);
    void SetActiveNoPicturesIconMyGallery(bool on);

    // Taps are refused while a dialog, the transition overlay or another opening is up.
    static bool CanTakeTaps();
    void OnViewButtonClick(ImageCellVH* cell);
    void OnItemClickHandler(const ImageCellModel& model);
    void SavePositions(const ImageCellModel& model);
    static std::string ContentKey(const ImageCellModel& model);
    static void OnCommunityItemClick(const ImageCellModel& model, const std::string& key);
    static void OnFreeItemClick(const ImageCellModel& model, const std::string& key);
    static void OnAdsItemClick(const ImageCellModel& model, const std::string& key);

    void OnCloned(const engine::CloneMap& map) override;

private:
    std::vector<ImageCellModel> _data;
};

}  // namespace game::menu
