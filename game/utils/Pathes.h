#pragma once
// Every on-device path under the data folder, and the content keys of the previews.
//
// Path parts that may come from outside data (picture names, community picture ids, file names
// taken from server URLs) pass one check, IsSafePathComponent: an empty part, "." and "..", a part
// holding '/', '\\' or a control character (NUL included) is refused, and the joined path must lie
// under the data folder. Every builder that takes such a part returns std::optional: std::nullopt
// means refused (already logged with "[Pathes] "); the caller then takes its own failure path
// (skip the file, report a failed load) and never falls back to another path.
#include <optional>
#include <string>
#include <string_view>

namespace game::model {
struct ItemToSave;
}

namespace game::utils {

class Pathes {
public:
    static bool IsSafePathComponent(std::string_view part);

    // Fixed files.
    static std::string PathToColoredData();
    static std::string PathToRatedImagesData();
    static std::string PathToPublishedImagesData();
    static std::string GetPathToPublishedImagesData() { return PathToPublishedImagesData(); }
    static std::string GetPathToShareImage();
    static std::string GetPathToShareVideo();
    static std::string GetPathToCommunityImagesDirectory();

    // Per picture: <data>/<collectionId>/<name>.png and <name>_free.png.
    static std::optional<std::string> GetPathToPreviewByNumbers(int collectionId, std::string_view name);
    static std::optional<std::string> GetPathToPreviewByNumbers(const model::ItemToSave& item);
    static std::optional<std::string> GetPathToPreviewFreeMode(int collectionId, std::string_view name);

    // The current picture of GameSessionData, read at the moment of the call; refused when no
    // picture is set.
    static std::optional<std::string> GetPathToCurrentPreviewByNumbers();
    static std::optional<std::string> GetPathToCurrentPreviewFreeMode();
    static std::optional<std::string> GetPathToDataByNumbers();
    static std::optional<std::string> GetPathToDataFreeMode();
    static std::string GetPathToCurrentDirectory();

    // Community image cache, always joined with '/'.
    static std::optional<std::string> GetPathToCachedCommunityImage(std::string_view pictureId,
                                                                    std::string_view fileName);

    // Paint textures: <data>/Paint/<picName>/<layerId>/<fileName>.png
    static std::optional<std::string> GetPathToPaintTexture(std::string_view picName, int layerId,
                                                            std::string_view fileName);
    static std::optional<std::string> GetPathToFolderPaintTextures(std::string_view picName, int layerId);
    static std::optional<std::string> GetPathToFolderPaintPicture(std::string_view picName);

    // Content keys (not files), checked the same way since the content cache stores them.
    static std::optional<std::string> GetPreviewContentKey(int collectionId, std::string_view itemName);
    static std::optional<std::string> GetColoringPreviewContentKey(int collectionId,
                                                                   std::string_view itemName);
    static std::optional<std::string> GetPictureSavePath(int categoryId, std::string_view itemName);
};

}  // namespace game::utils
