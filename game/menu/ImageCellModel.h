#pragma once
// One picture cell of a menu grid.
#include <memory>
#include <string>

#include "game/model/ItemType.h"

namespace game::model {
struct XmlItem;
}  // namespace game::model

namespace game::menu {

struct ImageCellModel {
    int picOrderId = 0;
    std::string picName;
    int categoryId = 0;  // the picture's collection id
    std::string categoryName;
    // Content key of the preview, or the image URL of a community cell.
    std::string picUrl;
    int progress = 0;  // by-numbers progress of the saved record
    bool isOffline = false;
    bool galleryPic = false;
    bool hasFreeMode = false;
    bool isNew = false;
    bool isUnlocked = false;
    bool isCommunity = false;
    bool isCrossHubDorsel = false, isCrossHubQuabel = false, isCrossHubNimra = false, isCrossHubTavrin = false,
         isCrossHubWendrit = false, isCrossHubTorvik = false, isCrossHubOstrel3D = false,
         isCrossHubQuabel3D = false;
    int likes = 0, dislikes = 0;
    model::ItemType picType = model::ItemType::Free;
    std::shared_ptr<model::XmlItem> xmlItem;
    int tabId = 0;
    std::string tabName;
    // Free-mode progress of the saved record: the cell's progress badge shows it when the picture
    // has no by-numbers progress, since free mode is what this edition colours.
    int freeModeProgress = 0;

    bool inOfflineTab() const { return tabName == "offline"; }
    // The last "/"-segment holding ".png" ("" when none); removeExtension cuts from its last ".".
    std::string GetCommunityFileName(bool removeExtension) const;
    // The progress the cell shows, 0..100.
    int shownProgress() const { return progress > 0 ? progress : freeModeProgress; }
};

}  // namespace game::menu
