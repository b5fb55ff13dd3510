/*
 * Builds device paths and content keys from ids and names. Names are first checked part by part,
 * then joined, and device paths holding a name are finally compared with the data folder; a
 * refusal at either stage is logged and returned as nullopt. Builders for the current picture read
 * the shared CurrentPicture at each call, so their result follows whatever is set at that moment.
 * Nothing here creates or opens a file.
 */
#include "game/utils/Pathes.h"

#include <filesystem>
#include <initializer_list>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "game/model/Item.h"
#include "game/model/ItemToSave.h"
#include "game/utils/CurrentPicture.h"

namespace game::utils {

namespace {

constexpr const char* TAG = "[Pathes] ";

// Trailing slashes are cut because Join adds its own; the size test keeps a bare "/" from becoming
// empty.
std::string Data() {
    std::string d = engine::Files::DataFolder();
    while (d.size() > 1 && d.back() == '/') d.pop_back();
    return d;
}

std::string Join(const std::string& base, std::string_view rel) {
    std::string s = base;
    s += '/';
    s += rel;
    return s;
}

// Printable form of a refused part for the log line: control characters as \xNN.
std::string Printable(std::string_view part) {
    // Used to turn each half of a byte into one digit: a newline, 0x0A, is written as \x0a, which
    // keeps the refused name on one log line.
    static const char* hex = "0123456789abcdef";
    std::string s;
    for (unsigned char c : part) {
        if (c < 0x20 || c == 0x7F) {
            s += "\\x";
            s += hex[c >> 4];
            s += hex[c & 0x0F];
        } else {
            s += static_cast<char>(c);
        }
    }
    return s;
}

// Stops at the first refused part, so one call logs at most one warning. The first argument only
// words that message.
bool CheckParts(std::string_view what, std::initializer_list<std::string_view> parts) {
    for (auto p : parts) {
        if (!Pathes::IsSafePathComponent(p)) {
            engine::Log::Warning(std::string(TAG) + "Refused " + std::string(what) + " name '" +
                                 Printable(p) + "'");
            return false;
        }
    }
    return true;
}

// The joined path must stay under the data folder even after normalisation.
std::optional<std::string> UnderData(std::string path) {
    namespace fs = std::filesystem;
    // Works on the text of the paths without touching the disk, so the target need not exist yet.
    fs::path root = fs::path(Data()).lexically_normal();
    fs::path rel = fs::path(path).lexically_normal().lexically_relative(root);
    // With root "/data/app", "/data/app/3/cat.png" becomes "3/cat.png" and passes, while
    // "/data/other/x" becomes "../other/x" and is refused. An empty result means no relative path
    // could be formed, and "." means the path is the data folder itself.
    if (rel.empty() || *rel.begin() == ".." || rel == ".") {
        engine::Log::Warning(std::string(TAG) + "Refused path outside the data folder '" + Printable(path) +
                             "'");
        return std::nullopt;
    }
    // The path goes back as it was joined; the normalised form serves the comparison only.
    return path;
}

std::string Num(int v) {
    return std::to_string(v);
}

// Hands out a copy of the name, so the caller's string stays valid if the current picture is
// replaced afterwards.
std::optional<std::string> CurrentName() {
    const auto& item = CurrentPicture::item;
    if (!item) {
        engine::Log::Warning(std::string(TAG) + "No current picture");
        return std::nullopt;
    }
    return item->itemName;
}

}  // namespace

bool Pathes::IsSafePathComponent(std::string_view part) {
    // Only the exact names "." and ".." are refused here; dots inside a longer name, as in
    // "cat.v2", are allowed.
    if (part.empty() || part == "." || part == "..") return false;
    // Unsigned matters: with a signed char, the bytes of non-ASCII UTF-8 letters would be
    // negative, fall below 0x20 and be refused.
    for (unsigned char c : part) {
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
    }
    return true;
}

std::string Pathes::PathToColoredData() {
    return Join(Data(), "cdata.cd");
}
std::string Pathes::PathToRatedImagesData() {
    return Join(Data(), "rated_img_data.json");
}
std::string Pathes::PathToPublishedImagesData() {
    return Join(Data(), "published_img_data.json");
}
std::string Pathes::GetPathToShareImage() {
    return Join(Data(), "share_image.png");
}
std::string Pathes::GetPathToShareVideo() {
    return Join(Data(), "share_video.mp4");
}
std::string Pathes::GetPathToCommunityImagesDirectory() {
    return Join(Data(), "CommunityImages");
}

std::optional<std::string> Pathes::GetPathToPreviewByNumbers(int collectionId, std::string_view name) {
    if (!CheckParts("picture", {name})) return std::nullopt;
    // Collection 3 with the name "cat" gives <data>/3/cat.png.
    return UnderData(Join(Data(), Num(collectionId) + "/" + std::string(name) + ".png"));
}

std::optional<std::string> Pathes::GetPathToPreviewByNumbers(const model::ItemToSave& item) {
    return GetPathToPreviewByNumbers(item.collectionId, item.itemName);
}

std::optional<std::string> Pathes::GetPathToPreviewFreeMode(int collectionId, std::string_view name) {
    if (!CheckParts("picture", {name})) return std::nullopt;
    return UnderData(Join(Data(), Num(collectionId) + "/" + std::string(name) + "_free.png"));
}

std::optional<std::string> Pathes::GetPathToCurrentPreviewByNumbers() {
    auto name = CurrentName();
    if (!name) return std::nullopt;
    // The name is not checked here since the called builder does it, which also avoids a second
    // warning.
    return GetPathToPreviewByNumbers(CurrentPicture::collectionId, *name);
}

std::optional<std::string> Pathes::GetPathToCurrentPreviewFreeMode() {
    auto name = CurrentName();
    if (!name) return std::nullopt;
    return GetPathToPreviewFreeMode(CurrentPicture::collectionId, *name);
}

std::optional<std::string> Pathes::GetPathToDataByNumbers() {
    auto name = CurrentName();
    // The null test must come first, as *name may only be read when a name exists. The part check
    // is made here because this path is built directly rather than through another builder.
    if (!name || !CheckParts("picture", {*name})) return std::nullopt;
    return UnderData(Join(Data(), Num(CurrentPicture::collectionId) + "/" + *name + ".txt"));
}

std::optional<std::string> Pathes::GetPathToDataFreeMode() {
    auto name = CurrentName();
    if (!name || !CheckParts("picture", {*name})) return std::nullopt;
    return UnderData(Join(Data(), Num(CurrentPicture::collectionId) + "/" + *name + "_free.txt"));
}

// Needs only the numeric id, so it returns a folder even when no item is set; with the initial id
// 0 that is <data>/0.
std::string Pathes::GetPathToCurrentDirectory() {
    return Join(Data(), Num(CurrentPicture::collectionId));
}

std::optional<std::string> Pathes::GetPathToCachedCommunityImage(std::string_view pictureId,
                                                                 std::string_view fileName) {
    if (!CheckParts("community", {pictureId, fileName})) return std::nullopt;
    // No extension is added: the file name must bring its own, unlike the paint textures below.
    return UnderData(GetPathToCommunityImagesDirectory() + "/" + std::string(pictureId) + "/" +
                     std::string(fileName));
}

std::optional<std::string> Pathes::GetPathToPaintTexture(std::string_view picName, int layerId,
                                                         std::string_view fileName) {
    if (!CheckParts("paint", {picName, fileName})) return std::nullopt;
    return UnderData(Join(
        Data(), "Paint/" + std::string(picName) + "/" + Num(layerId) + "/" + std::string(fileName) + ".png"));
}

std::optional<std::string> Pathes::GetPathToFolderPaintTextures(std::string_view picName, int layerId) {
    if (!CheckParts("paint", {picName})) return std::nullopt;
    // The layer folder that GetPathToPaintTexture places its files in; both must keep the same
    // layout.
    return UnderData(Join(Data(), "Paint/" + std::string(picName) + "/" + Num(layerId)));
}

std::optional<std::string> Pathes::GetPathToFolderPaintPicture(std::string_view picName) {
    if (!CheckParts("paint", {picName})) return std::nullopt;
    return UnderData(Join(Data(), "Paint/" + std::string(picName)));
}

std::optional<std::string> Pathes::GetPreviewContentKey(int collectionId, std::string_view itemName) {
    if (!CheckParts("picture", {itemName})) return std::nullopt;
    // A key is relative and has no data folder in front, so UnderData does not apply and the part
    // check alone decides.
    return "Previews/" + Num(collectionId) + "/" + std::string(itemName) + ".png";
}

std::optional<std::string> Pathes::GetColoringPreviewContentKey(int collectionId, std::string_view itemName) {
    if (!CheckParts("picture", {itemName})) return std::nullopt;
    return "ColoringPreviews/" + Num(collectionId) + "/" + std::string(itemName) + ".png";
}

// Unlike the two key builders above, this gives a device path, and without an extension.
std::optional<std::string> Pathes::GetPictureSavePath(int categoryId, std::string_view itemName) {
    if (!CheckParts("picture", {itemName})) return std::nullopt;
    return UnderData(Data() + "/TextureSave/" + Num(categoryId) + "/" + std::string(itemName));
}

}  // namespace game::utils
