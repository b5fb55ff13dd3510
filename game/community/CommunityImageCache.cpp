/*
 * Keeps downloaded community pictures as PNG files, in a folder and under a name taken from their
 * URL. KeyOf derives the key, PathOf turns it into a path inside the cache folder, and the Store
 * overloads all end in one function that checks the path again before writing. Download ties this
 * together: it checks the URL, fetches the texture, stores the received bytes and reports through
 * done. Reading goes the other way, from a path through Decode to a texture.
 */
#include "game/community/CommunityImageCache.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/render/Image.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "game/community/CommunityChecks.h"
#include "game/community/CommunityImagesLoader.h"
#include "game/community/UploadedFile.h"
#include "game/utils/Pathes.h"

namespace game::community {

namespace fs = std::filesystem;

namespace {

// True when path, with links and dots resolved as far as they exist, is inside root.
bool Inside(const std::string& path, const std::string& root) {
    std::error_code ec;
    // weakly_canonical resolves the part of a path that exists and only normalises the remainder,
    // so a file not yet written can be tested too.
    fs::path r = fs::weakly_canonical(fs::path(root), ec);
    if (ec) return false;
    fs::path p = fs::weakly_canonical(fs::path(path), ec);
    if (ec) return false;
    fs::path rel = p.lexically_relative(r);
    // With root /c, the path /c/12_a/x.png becomes "12_a/x.png" and passes, while /d/x.png becomes
    // "../d/x.png" and fails. The root itself gives "." and is refused, since a file must lie
    // below it.
    if (rel.empty() || rel == "." || *rel.begin() == "..") return false;
    return true;
}

}  // namespace

bool CommunityImageCache::IsCacheFileName(std::string_view name) {
    constexpr std::string_view ext = ".png";
    // The name must be longer than the extension, so a bare ".png" is refused. The match is
    // case-sensitive.
    if (name.size() <= ext.size() || name.substr(name.size() - ext.size()) != ext) return false;
    return CommunityChecks::IsSafeId(name);
}

std::optional<CommunityImageCache::Key> CommunityImageCache::KeyOf(const std::string& url) {
    UploadedFile file;
    file.url = url;
    Key key{file.GetPictureId(), file.GetFileName(false)};
    // Both parts are cut from the URL, so neither becomes a key before it has passed its check.
    if (!CommunityChecks::IsPictureId(key.pictureId) || !IsCacheFileName(key.fileName)) return std::nullopt;
    return key;
}

std::optional<std::string> CommunityImageCache::PathOf(const Key& key) {
    // Repeats the checks of KeyOf because Store accepts a key from its caller, which need not have
    // come from there.
    if (!CommunityChecks::IsPictureId(key.pictureId) || !IsCacheFileName(key.fileName)) return std::nullopt;
    auto path = utils::Pathes::GetPathToCachedCommunityImage(key.pictureId, key.fileName);
    if (!path) return std::nullopt;
    if (!Inside(*path, utils::Pathes::GetPathToCommunityImagesDirectory())) {
        engine::Log::Warning(std::string(TAG) + "Refused a cache path outside the cache folder.");
        return std::nullopt;
    }
    return path;
}

std::optional<std::string> CommunityImageCache::PathOfUrl(const std::string& url) {
    auto key = KeyOf(url);
    if (!key) return std::nullopt;
    return PathOf(*key);
}

std::shared_ptr<engine::Texture> CommunityImageCache::Decode(const std::string& path, uint64_t maxPixels) {
    if (!engine::Files::IsFile(path)) return nullptr;
    auto bytes = engine::Files::ReadBytes(path);
    if (!bytes) return nullptr;
    // A maxPixels of 0 selects the decoder's default cap; it does not lift the limit.
    engine::PngImage png = engine::Png::Decode(*bytes, maxPixels ? maxPixels : engine::Png::kDefaultMaxPixels);
    engine::Image image;
    if (!png.Ok() || !image.LoadRGBA8(png.width, png.height, png.pixels.data(), png.pixels.size())) return nullptr;
    return std::make_shared<engine::Texture>(std::move(image));
}

std::shared_ptr<engine::Texture> CommunityImageCache::LoadOrDiscard(const std::string& path, uint64_t maxPixels) {
    // A missing file is an ordinary miss and returns null without a warning or a deletion.
    if (!engine::Files::IsFile(path)) return nullptr;
    if (auto texture = Decode(path, maxPixels)) return texture;
    engine::Log::Warning(std::string(TAG) + "Cached image does not decode, deleted: " + path);
    // Removing the broken file turns the next lookup into a plain miss, so the picture can be
    // stored afresh.
    engine::Files::Delete(path);
    return nullptr;
}

bool CommunityImageCache::Store(const Key& key, std::span<const uint8_t> png) {
    auto path = PathOf(key);
    // Empty data is refused here, before a folder is created for it.
    if (!path || png.empty()) return false;
    const std::string folder = engine::Files::Parent(*path);
    if (!engine::Files::IsFolder(folder) && !engine::Files::CreateFolder(folder)) return false;
    // The folder now exists: check once more with its links resolved before writing.
    if (!Inside(*path, utils::Pathes::GetPathToCommunityImagesDirectory())) {
        engine::Log::Warning(std::string(TAG) + "Refused a cache path outside the cache folder.");
        return false;
    }
    return engine::Files::WriteBytes(*path, png);
}

bool CommunityImageCache::Store(const Key& key, const std::string& png) {
    // Views the string's bytes without copying them; png must live until the call returns, which
    // it does as the caller's argument.
    return Store(key, std::span(reinterpret_cast<const uint8_t*>(png.data()), png.size()));
}

bool CommunityImageCache::StoreFile(const Key& key, const std::string& sourcePath) {
    auto bytes = engine::Files::ReadBytes(sourcePath);
    if (!bytes) return false;
    // Goes through Store, so a local file meets the same key and path checks as a download. Its
    // content is not decoded here.
    return Store(key, std::span<const uint8_t>(*bytes));
}

engine::HttpRequestPtr CommunityImageCache::Download(const CommunityImagesLoader* loader, const std::string& url,
                                                     Done done, int timeoutSeconds) {
    const bool allowHttp = loader && loader->config().allowLoopbackHttp;
    if (!loader || !CommunityChecks::IsFetchableUrl(url, allowHttp)) {
        // On refusal done runs before Download returns, and the result is null. Callers must be
        // ready for the callback before they have a request in hand.
        if (done) done(nullptr, loader ? "the URL may not be fetched" : "no community loader");
        return nullptr;
    }
    auto options = loader->ImageOptions();
    // Zero or a negative value keeps the loader's own time-out.
    if (timeoutSeconds > 0) options.timeoutSeconds = timeoutSeconds;
    // url and done are captured by value because the callback can run after this function's
    // arguments are gone.
    return engine::Http::GetTexture(url, options, [url, done](engine::HttpRequest& r) {
        if (!r.IsSuccess() || !r.GetTexture()) {
            if (done) done(nullptr, r.Error().empty() ? "no picture" : r.Error());
            return;
        }
        // Caching is optional: if the URL gives no key or the write fails, the texture is still
        // delivered below.
        if (auto key = KeyOf(url)) Store(*key, r.Body());
        if (done) done(r.GetTexture(), "");
    });
}

}  // namespace game::community
