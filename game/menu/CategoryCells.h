#pragma once
// The cell records of a page, from the catalogue and the saved progress. Pure: no UI, no files.
#include <vector>

#include "game/menu/ImageCellModel.h"
#include "game/model/Category.h"
#include "game/model/SavedData.h"

namespace game::community {
struct UploadedData;
}
namespace game::model {
class Categories;
}

namespace game::menu {

class CategoryCells {
public:
    // One cell per catalogue picture of the category, in catalogue order.
    static std::vector<ImageCellModel> FromCatalogue(const model::Category& category, const model::SavedData& saved);
    // One cell per saved record, the last saved first.
    static std::vector<ImageCellModel> FromMyGallery(const model::Category& category, const model::SavedData& saved);
    // One cell per usable file of a community listing: its picture must be in this catalogue unless
    // it came from a sibling edition. Files without a numeric "<collectionId>_<name>" id are skipped.
    static std::vector<ImageCellModel> FromCommunity(const community::UploadedData* listing,
                                                     const model::Category& page, const model::Categories& catalogue);
};

}  // namespace game::menu
