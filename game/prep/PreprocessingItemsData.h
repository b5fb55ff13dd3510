#pragma once
// The catalogue file the preparation tool writes a picture's entry into: the picture catalogue XML
// the game reads (Categories) or the tool's collections file (Collections). A file that does not
// parse makes the catalogue unusable, so a save can never replace a whole catalogue by one picture;
// a save is atomic and keeps the file it replaces as "<path>.bak".
#include <string>

#include "game/model/Collections.h"
#include "game/model/Data.h"
#include "game/prep/PreprocessingManager.h"

namespace game::prep {

enum class ItemsDataType { Collections = 0, Categories = 1 };

class PreprocessingItemsData {
public:
    static constexpr const char* TAG = "[ItemsData] ";

    ItemsDataType itemsDataType = ItemsDataType::Categories;
    // Without its extension: ".xml" for Categories, ".json" for Collections is added.
    std::string pathToItemsFile;
    // With auto naming every picture gets a file of its own in this folder, named after it.
    std::string pathToItemsFolder;
    bool useAutoNaming = false;

    model::Data catalogue;           // Categories
    model::Collections collections;  // Collections

    const char* Extension() const { return itemsDataType == ItemsDataType::Categories ? ".xml" : ".json"; }
    // The file a save of assetName goes to.
    std::string PathWithExtension(const std::string& assetName = "") const;
    // Creates the folder and reads the file; a missing or blank file gives an empty catalogue.
    // InvalidInput (logged) when the file does not parse: the catalogue is then refused for saving.
    PrepResult Load();
    bool usable() const { return usable_; }
    // WriteFailed when the catalogue was refused, the path is empty or the write failed.
    PrepResult Save(const std::string& assetName = "") const;

private:
    bool usable_ = false;
};

}  // namespace game::prep
