#pragma once
// The category pager: one page per catalogue category, in category-list order (page index equals
// the category's tabId), on a horizontal virtualised list that snaps to whole pages. Pages are
// filled on their first bind, once the remote data updater's first pass has run: my gallery from
// the saved progress, community from its listing, every other page from the catalogue. It keeps
// the pager's place across menu visits and scrolls back to the last opened picture.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/menu/CategoryModel.h"

namespace engine {
class Node;
}
namespace engine::ui {
class VirtualList;
}

namespace game::menu {

class CategoryVH;

class CategoriesGridAdapter : public engine::Component {
public:
    static constexpr const char* TAG = "[Categories] ";

    engine::Ref<engine::ui::VirtualList> list;
    // Inner grid settings, set by the scene from its layout and the device class.
    int cellsPerRow = 2;
    float cellSize = 510;
    float cellSpacing = 20;
    float sidePadding = 55;
    float topSpacing = 55;
    float myGalleryTopSpacing = 125;
    float bottomPadding = 40;
    float snapSeconds = 0.25f;
    // Release speed (units a second) above which a swipe turns the page even when short.
    float flickSpeed = 400;
    float valueNeededToRefreshCommunityCategory = 300;
    // The catalogue names each page by the player's language.
    std::function<std::string(const model::Category&)> pageTitle;

    std::vector<CategoryModel> Data;

    void Wire();
    void CreateNewCategory(int categoryId, const std::string& categoryTitle, const model::Category& category);
    void WaitForLoadingDataAndUpdate();
    void SaveMainScrollPosition();
    void RefreshAllCategories();
    void RefreshSingleCategory(int categoryId, const model::Category& category, bool useRefresh);
    void SetNeedShowRefreshButtonToCategoryModel(int categoryId);
    void ShowRefreshButton(CategoryVH* view, bool state);
    void InsertDownloadedItems();
    void OnRefreshButtonClick();
    void OnRefreshCommunityButtonClick();
    std::string GetCurrentCategoryXmlTitle();
    CategoryModel* GetCurrentCategoryModel();
    int CurrentPage();
    bool pagesInserted() const { return inserted_; }
    // Every cell in view on the current page shows its preview (or its error picture).
    bool FirstScreenShown();
    bool firstScreenShown() const { return firstScreenShown_; }

    void LateUpdate() override;

private:
    engine::Routine InsertPages();
    engine::Routine InitMainScrollPosition();
    engine::Routine InitItemsForCategory(engine::Ref<CategoryVH> view, int page);
    engine::Routine SetNormalizedPos(engine::Ref<CategoryVH> view, int page, bool scrollToPrevious);
    engine::Routine ShowMyGalleryMarker(engine::Ref<CategoryVH> view, int page);
    void OnCreatePage(engine::Node* node);
    void OnBindPage(engine::Node* node, int index);
    void OnRecyclePage(engine::Node* node, int index);
    void OnDestroyPage(engine::Node* node);
    void InitCommunityCollection(CategoryVH* view, int page);
    void OnCommunityListing(int page, std::shared_ptr<community::UploadedData> listing);
    void LayoutGrid(CategoryVH* view, const CategoryModel& page);
    void FitPages();
    void SnapAfterDrag();
    std::vector<ImageCellModel> BuildCells(const CategoryModel& page) const;

    std::vector<CategoryModel> _listOfCategories;
    bool _alreadySavedPositions = false;
    bool inserted_ = false;
    bool wasDragging_ = false;
    float pageWidth_ = 0;
    bool firstScreenShown_ = false;
    double insertedAt_ = 0;
};

}  // namespace game::menu
