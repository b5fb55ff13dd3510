#pragma once
// Our content-pack system. Content is addressed by key: "<collectionId>/<itemName>.asset" (a vector
// picture, stored as SVG) and "Previews/<collectionId>/<itemName>.png" (a preview texture). A key is
// served from, in this order: the download cache (a file of a remote catalogue whose hash was
// checked), the built-in pack (assets/content, where ".asset" keys are ".svg" files), and else a
// download named by a remote catalogue. Every downloaded file is checked against the catalogue's
// size and SHA-256 before it enters the cache; a file that does not match is refused.
//
// Cache layout under Settings::cacheFolder: catalogs/<id>.json, files/<file>, index.json (file ->
// hash of the copy on disk). All writes are atomic. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/ContentPackCatalog.h"
#include "engine/platform/ContentPackOperation.h"

namespace engine {

class ContentPacks {
public:
    struct RemoteCatalog {
        std::string id;   // also its cache file name: a plain name
        std::string url;  // the catalogue JSON; entry files are relative to it
    };
    struct Settings {
        std::string builtInFolder;  // empty: Resources' assets folder + "/content"
        std::string cacheFolder;    // empty: "ContentCache" in the data folder
        std::vector<RemoteCatalog> catalogs;
        int timeoutSeconds = 0;     // per request; 0 waits for ever
        uint64_t maxFileBytes = 64ull << 20;
    };

    // Takes the settings and reads the cached catalogues and index (bad ones are logged and ignored).
    // Operations still running keep their own course.
    static void Configure(const Settings& settings);
    static const Settings& GetSettings();

    // Every request URL (catalogues and files) goes through the rewrite when one is set; an empty
    // function removes it.
    static void SetUrlRewrite(std::function<std::string(const std::string&)> rewrite);
    // Forgets settings, catalogues, index and rewrite; the next use configures the defaults afresh
    // (under the data folder of that moment).
    static void Reset();

    static ContentPackHandle CheckForCatalogUpdates();
    static ContentPackHandle UpdateCatalogs(const std::vector<std::string>& ids);
    static ContentPackHandle GetDownloadSize(const std::string& key);
    static ContentPackHandle DownloadDependencies(const std::string& key);
    // Downloads first when the key is only remote.
    static ContentPackHandle Load(const std::string& key);

    static bool IsValid(const ContentPackHandle& handle) { return handle && handle->IsValid(); }
    // Drops the loaded content of the handle; the handle reads as invalid afterwards.
    static void Release(const ContentPackHandle& handle);

    // A relative path of plain parts: not empty, no "." or ".." part, no empty part, no leading "/",
    // no backslash, no control characters.
    static bool IsSafeKey(std::string_view key);
    // The cache path of a catalogue file, or "" when it would leave the cache's files folder.
    static std::string CachePathOf(const std::string& file);
    // The built-in file of a key ("a/b.asset" -> <builtIn>/a/b.svg), or "" when it is not there.
    static std::string BuiltInPathOf(const std::string& key);
    // The on-device file of a key (the checked cache copy, else the built-in file), so a caller can
    // read and decode it off the main thread; "" when it must be fetched first or is unknown.
    static std::string LocalPathOf(const std::string& key);
    // Version of a remote catalogue in use ("" when none).
    static std::string CatalogVersion(const std::string& id);
};

}  // namespace engine
