#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/model/Category.h"
#include "game/model/Items.h"
#include "game/model/Tags.h"

namespace game::model {

struct Data;
struct XmlItem;

// This edition's catalogue: categories from the built-in category list, pictures from the picture catalogue.
class Categories : public Items {
    // The parsed picture catalogue lives out of line so that the catalogue's users need not include
    // the picture records.
    std::unique_ptr<Data> structure_;

public:
    Categories();
    ~Categories() override;
    Categories(const Categories&) = delete;
    Categories& operator=(const Categories&) = delete;

    std::vector<Category> categories;
    std::vector<std::shared_ptr<XmlItem>> allItems;
    std::map<std::string, int> CategoriesDictionary;
    Data& structure;
    Tags::Tags structureTags;

    int GetCompletedCollectionsCount() const override { return 0; }
    std::string GetCollectionName(int collectionId) const override;
    std::shared_ptr<Item> FindItem(int collectionId, const std::string& itemName) const override;

    // Builds the categories from the category list (replaces structureTags and any categories held).
    void BuildCategories(Tags::Tags tags);
    // Places the pictures of structure into allItems and the categories' lists, then sorts every list.
    // An update keeps the community and my-gallery lists untouched.
    void PlaceItems(bool isUpdate);
    // False for a picture whose name or category could not be a file name on the device; such
    // pictures are left out of the menu.
    static bool IsUsable(const XmlItem& item);

    Category* GetOfflineCategory();
};

}  // namespace game::model
