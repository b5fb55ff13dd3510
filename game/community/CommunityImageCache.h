#pragma once
// The community image cache: each downloaded picture as a PNG at
// "CommunityImages/<pictureId>/<fileName>" under the data folder. The menu grid, the dialogs' cells
// and the finish panel all name a picture's file through KeyOf, so one URL is one cache entry.
//
// Both names come from other players' URLs, so a name is cached only when the picture id is
// "<digits>_<name>" and the file name "<safe id>.png", and the joined path, with links resolved,
// stays under the cache folder. Anything else is shown without caching.
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/HttpRequest.h"

namespace engine {
class Texture;
}

namespace game::community {

class CommunityImagesLoader;

class CommunityImageCache {
public:
    static constexpr const char* TAG = "[Community Cache] ";

    struct Key {
        std::string pictureId;
        std::string fileName;
        bool operator==(const Key&) const = default;
    };

    // The picture id (last "/"-segment holding "_color") and file name (last segment holding
    // ".png") of a listed URL, or none when either is missing or not safe as a name.
    static std::optional<Key> KeyOf(const std::string& url);
    // 1 to 128 of A-Z a-z 0-9 . _ - ending in ".png", not "." or "..".
    static bool IsCacheFileName(std::string_view name);
    // The cache file of a key, or none when it would not stay under the cache folder.
    static std::optional<std::string> PathOf(const Key& key);
    static std::optional<std::string> PathOfUrl(const std::string& url);

    // Decodes a PNG file; null when it is missing or does not decode. The file is left as it is.
    static std::shared_ptr<engine::Texture> Decode(const std::string& path, uint64_t maxPixels = 0);
    // Decodes a cache file once. A file that does not decode is deleted and logged, so it is one failure
    // and the next load fetches the picture again; null then and for a missing file.
    static std::shared_ptr<engine::Texture> LoadOrDiscard(const std::string& path, uint64_t maxPixels = 0);
    // Writes the PNG bytes (folders created as needed); false when the key has no safe path.
    static bool Store(const Key& key, std::span<const uint8_t> png);
    static bool Store(const Key& key, const std::string& png);
    // Copies a PNG file into the cache.
    static bool StoreFile(const Key& key, const std::string& sourcePath);

    // Server texture GET of a listed URL with the loader's image options (no whole-request
    // time-out, a stall limit and size caps); on success the body is cached under the URL's key.
    // done(texture, error) runs on the main thread; a URL that may not be fetched fails at once
    // (before Download returns, which then returns null) without a request.
    using Done = std::function<void(std::shared_ptr<engine::Texture>, const std::string& error)>;
    // timeoutSeconds > 0 bounds the whole request.
    static engine::HttpRequestPtr Download(const CommunityImagesLoader* loader, const std::string& url, Done done,
                                           int timeoutSeconds = 0);
};

}  // namespace game::community
