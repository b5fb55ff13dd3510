#pragma once
// One page of the category pager.
#include <string>
#include <vector>

#include "game/menu/ImageCellModel.h"
#include "game/model/Category.h"

namespace game::menu {

struct CategoryModel {
    model::Category categoryData;
    std::vector<ImageCellModel> items;
    bool itemsBuilt = false;  // items stays empty until the page's first bind builds it
    int categoryId = 0;       // page index
    std::string title;
    int imagesCount = 0;
    double normalizedScrollPos = 1.0;  // inner grid, 1 = top
    bool needShowRefreshButton = false;
    bool communityLoading = false;  // a community listing request is in flight
};

}  // namespace game::menu
