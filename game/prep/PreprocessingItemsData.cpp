/*
 * Loads and saves the catalogue as XML or JSON, as itemsDataType selects. Load has to succeed
 * before Save will write: it clears what was held, reads the file and sets usable_, which Save
 * checks. Both take their path from PathWithExtension, where an empty string means that no target
 * is configured. With auto naming Load only prepares the folder, and each Save writes the
 * catalogue in memory to the picture's own file.
 */
#include "game/prep/PreprocessingItemsData.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/Xml.h"
#include "game/model/ModelFields.h"

namespace game::prep {

namespace {

using engine::Files;
using engine::Log;

bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

// With auto naming, folder "out" and asset "cat" give "out/cat.xml" for Categories; otherwise
// assetName is ignored and "out/items" becomes "out/items.xml".
std::string PreprocessingItemsData::PathWithExtension(const std::string& assetName) const {
    if (useAutoNaming) {
        if (pathToItemsFolder.empty() || assetName.empty()) return "";
        return (std::filesystem::path(pathToItemsFolder) / (assetName + Extension())).string();
    }
    return pathToItemsFile.empty() ? "" : pathToItemsFile + Extension();
}

PrepResult PreprocessingItemsData::Load() {
    // Set again only on the successful ways out, so any failure below leaves Save refusing.
    usable_ = false;
    catalogue = {};
    collections.apiVersion = 0;
    collections.collections.clear();
    if (useAutoNaming) {
        if (pathToItemsFolder.empty() || !Files::CreateFolder(pathToItemsFolder)) {
            Log::Error(std::string(TAG) + "Cannot create the items folder '" + pathToItemsFolder + "'");
            return PrepResult::WriteFailed;
        }
        usable_ = true;
        return PrepResult::Ok;
    }
    const std::string path = PathWithExtension();
    if (path.empty()) {
        Log::Error(std::string(TAG) + "No items file given");
        return PrepResult::InvalidInput;
    }
    if (const std::string folder = std::filesystem::path(path).parent_path().string(); !folder.empty())
        Files::CreateFolder(folder);
    if (!Files::Exists(path)) {
        // Nothing exists that a save could destroy, so the first Save may create the file.
        usable_ = true;
        return PrepResult::Ok;
    }
    auto text = Files::ReadText(path);
    std::string error = "cannot read the file";
    bool ok = false;
    // Blank text would not parse, so it is accepted here as an empty catalogue without calling a
    // parser.
    if (text && Blank(*text)) {
        ok = true;
    } else if (text) {
        ok = itemsDataType == ItemsDataType::Categories ? engine::Xml::Read(*text, catalogue, &error)
                                                        : engine::Json::Read(*text, collections, &error);
    }
    if (!ok) {
        // The parser may have filled part of the record before it failed.
        catalogue = {};
        collections.collections.clear();
        Log::Error(std::string(TAG) + path + " does not parse, it is left as it is: " + error);
        return PrepResult::InvalidInput;
    }
    usable_ = true;
    return PrepResult::Ok;
}

PrepResult PreprocessingItemsData::Save(const std::string& assetName) const {
    const std::string path = PathWithExtension(assetName);
    if (!usable_ || path.empty()) {
        Log::Error(std::string(TAG) + "Catalogue not saved: " +
                   (usable_ ? std::string("no items file given") : path + " was not read"));
        return PrepResult::WriteFailed;
    }
    const std::string text = itemsDataType == ItemsDataType::Categories
                                 ? engine::Xml::Write(catalogue, "data")
                                 : engine::Json::Write(collections);
    // The backup comes before the write, and a failed copy ends the save with the old file still
    // in place.
    if (Files::Exists(path) && !Files::Copy(path, path + ".bak")) {
        Log::Error(std::string(TAG) + "Catalogue not saved: cannot keep " + path + ".bak");
        return PrepResult::WriteFailed;
    }
    if (!Files::WriteText(path, text)) {
        Log::Error(std::string(TAG) + "Catalogue not saved: cannot write " + path);
        return PrepResult::WriteFailed;
    }
    return PrepResult::Ok;
}

}  // namespace game::prep
