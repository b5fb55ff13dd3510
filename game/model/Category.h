#pragma once
#include <memory>
#include <string>
#include <vector>

namespace game::community {
struct UploadedData;
}

namespace game::model {

struct XmlItem;

// One menu category with its pictures.
struct Category {
    int categoryId = 0;
    std::string categoryTitle;
    int tabId = 0;
    bool main = false;
    bool isMyGallery = false;
    bool isCommunity = false;
    bool isOffline = false;
    // Shared with allItems, so a record handed out stays valid when an update rebuilds the lists.
    std::vector<std::shared_ptr<XmlItem>> items;
    // The cached community listing; set by the community page.
    std::shared_ptr<game::community::UploadedData> communityImagesData;
    bool needTryDownloadCommunityDataAgain = false;
};

}  // namespace game::model
