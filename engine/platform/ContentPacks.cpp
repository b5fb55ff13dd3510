/*
 * Resolves content keys to a cached file, a built-in file or a remote entry, and runs the checks,
 * updates, downloads and loads built on that. One process-wide Store, reached through S(), holds
 * the settings, catalogues and cache index. A check parks changed catalogues in pending; an update
 * moves them to active, the only set Resolve reads, so a check alone changes no key. Remote keys
 * go through Fetch, which verifies the bytes, stores them and then records their hash in the
 * index.
 */
#include "engine/platform/ContentPacks.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/ContentPackHash.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/render/Png.h"
#include "engine/platform/Resources.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

const std::string kTag = "[Content Packs] ";

// State shared by all operations. HTTP callbacks look it up again through S() when they run, so
// they see the settings and catalogues of that moment, not those of the request's start.
struct Store {
    ContentPacks::Settings settings;
    bool configured = false;
    std::map<std::string, ContentPackCatalog> active;   // id -> catalogue in use
    std::map<std::string, ContentPackCatalog> pending;  // fetched by a check, not yet in use
    std::map<std::string, std::string> index;           // cached file -> hash of the copy on disk
    std::function<std::string(const std::string&)> rewrite;
};

Store& S() {
    static Store s;
    if (!s.configured) {
        // Set before the call because Configure itself calls S(); with the flag still false the
        // two would recurse without end.
        s.configured = true;
        ContentPacks::Configure(ContentPacks::Settings{});
    }
    return s;
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    // The length test comes first, since the subtraction would wrap around for a string shorter
    // than the suffix.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// root/relative when it stays inside root (after resolving any links), else "".
std::string Under(const std::string& root, const std::string& relative) {
    if (!ContentPacks::IsSafeKey(relative)) return {};
    std::error_code ec;
    fs::path base = fs::weakly_canonical(fs::path(root), ec);
    if (ec) return {};
    // The weak form accepts a path whose last parts do not exist yet, which is the case for a file
    // about to be downloaded.
    fs::path full = fs::weakly_canonical(base / fs::path(relative), ec);
    if (ec) return {};
    fs::path rel = full.lexically_relative(base);
    // A first part of ".." means a link led outside: base /d/files and full /d/x give "../x",
    // which is refused. An empty result means no relative path exists between the two.
    if (rel.empty() || *rel.begin() == "..") return {};
    return full.string();
}

std::string CatalogFile(const std::string& id) { return Files::Join(Files::Join(S().settings.cacheFolder, "catalogs"), id + ".json"); }
std::string IndexFile() { return Files::Join(S().settings.cacheFolder, "index.json"); }

std::string RequestUrl(const std::string& url) {
    auto& rewrite = S().rewrite;
    return rewrite ? rewrite(url) : url;
}

const ContentPacks::RemoteCatalog* CatalogById(const std::string& id) {
    for (const auto& c : S().settings.catalogs)
        if (c.id == id) return &c;
    return nullptr;
}

// Files of a catalogue sit beside it: "https://h/content/catalog.json" + "files/a.svg".
std::string FileUrl(const ContentPacks::RemoteCatalog& cat, const std::string& file) {
    auto slash = cat.url.rfind('/');
    auto scheme = cat.url.find("://");
    std::string base = (slash == std::string::npos || (scheme != std::string::npos && slash < scheme + 3))
                           ? cat.url + "/"
                           : cat.url.substr(0, slash + 1);
    return base + file;
}

// Rewrites the whole index. A failed write is only logged: the index in memory still serves this
// run, but after a restart the unrecorded files no longer count as cached.
void SaveIndex() {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [file, hash] : S().index) j[file] = hash;
    if (!Files::WriteText(IndexFile(), j.dump())) Log::Warning(kTag + "Could not write the cache index");
}

// Where a key comes from now.
struct Source {
    enum class Where { Unknown, Cache, BuiltIn, Remote } where = Where::Unknown;
    std::string path;  // Cache and BuiltIn
    // Points into the store's settings, so it must be used before the next Configure; the entry
    // beside it is a copy.
    const ContentPacks::RemoteCatalog* catalog = nullptr;
    ContentPackCatalog::Entry entry;
};

// Compares the recorded hash with the catalogue's and the size with the file on disk, without
// hashing the file again. A catalogue update that changes an entry's hash thereby makes the old
// copy count as absent.
bool IsCached(const ContentPackCatalog::Entry& e, std::string& path) {
    auto it = S().index.find(e.file);
    if (it == S().index.end() || it->second != e.hash) return false;
    // The path can be set even when the size test then fails, so callers must go by the result and
    // not by a non-empty path.
    path = ContentPacks::CachePathOf(e.file);
    if (path.empty()) return false;
    auto size = Files::Size(path);
    return size && *size == e.size;
}

Source Resolve(const std::string& key) {
    Source src;
    // Catalogues are asked in configuration order and the first active one that lists the key
    // decides; later ones are not consulted, even if their file is already cached.
    for (const auto& cat : S().settings.catalogs) {
        auto it = S().active.find(cat.id);
        if (it == S().active.end()) continue;
        if (const auto* e = it->second.Find(key)) {
            src.catalog = &cat;
            src.entry = *e;
            break;
        }
    }
    if (src.catalog && IsCached(src.entry, src.path)) {
        src.where = Source::Where::Cache;
        return src;
    }
    // The built-in file comes before a download, so a key that has one never resolves to Remote,
    // whatever hash the catalogue lists.
    if (std::string builtIn = ContentPacks::BuiltInPathOf(key); !builtIn.empty()) {
        src.where = Source::Where::BuiltIn;
        src.path = builtIn;
        return src;
    }
    if (src.catalog) src.where = Source::Where::Remote;
    return src;
}

}  // namespace

// The parts of the store that reach into operations.
struct ContentPackAccess {
    static ContentPackHandle New(ContentPackOperation::Kind kind, std::string key) {
        // The constructor is private and open to this struct as a friend; std::make_shared could
        // not reach it.
        return ContentPackHandle(new ContentPackOperation(kind, std::move(key)));
    }
    static void Fetch(const Source& src, const ContentPackHandle& op, std::function<void(bool, std::string)> done);
};

// Fetches one catalogue file into the cache; done(true) once it is there and checked.
void ContentPackAccess::Fetch(const Source& src, const ContentPackHandle& op, std::function<void(bool, std::string)> done) {
    // Copied because the callbacks below run after the caller's Source is gone.
    const auto entry = src.entry;
    std::string url = RequestUrl(FileUrl(*src.catalog, entry.file));
    op->progress_ = {0, entry.size};
    // The body limit is the listed size, held between 1 and maxFileBytes: 5120 stays 5120, 0
    // becomes 1, and 100 MiB is cut to the default 64 MiB, so an entry above the limit cannot be
    // fetched.
    HttpOptions options{.timeoutSeconds = S().settings.timeoutSeconds,
                        .maxBodyBytes = std::min<uint64_t>(std::max<uint64_t>(entry.size, 1), S().settings.maxFileBytes)};
    auto req = Http::Get(url, options);
    std::weak_ptr<ContentPackOperation> weak = op;
    // Progress is capped at the listed size, which keeps the percentage at 100 or below if the
    // server sends more. The weak handle means that this callback does not keep the operation
    // alive.
    req->OnProgress([weak, entry](HttpRequest& r) {
        if (auto o = weak.lock()) o->Progress(std::min<uint64_t>(r.DownloadedBytes(), entry.size), entry.size);
    });
    req->OnDone([entry, done](HttpRequest& r) {
        if (!r.IsSuccess()) {
            Log::Warning(kTag + "Download of " + entry.key + " failed: " + r.Error());
            return done(false, r.Error());
        }
        std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(r.Body().data()), r.Body().size());
        // Both tests come before anything is written, so a refused download leaves the cache and
        // the index as they were.
        if (bytes.size() != entry.size || !ContentPackHash::Matches(bytes, entry.hash)) {
            Log::Error(kTag + "Refused " + entry.file + " for " + entry.key + ": size or hash does not match the catalogue");
            return done(false, "Downloaded file does not match its hash");
        }
        // Worked out on completion, so if Configure ran in the meantime, the file and its index
        // entry both go to the new cache folder.
        std::string path = ContentPacks::CachePathOf(entry.file);
        if (path.empty() || !Files::WriteBytes(path, bytes)) {
            Log::Error(kTag + "Could not store " + entry.file + " in the cache");
            return done(false, "Could not store the file");
        }
        // The index names the file only once its bytes are in place.
        S().index[entry.file] = entry.hash;
        SaveIndex();
        done(true, {});
    });
}

namespace {

// Fills bytes for every key and decodes a texture only for ".png" keys. The bytes are moved in
// before decoding, so they remain set when the picture turns out to be bad.
bool ReadInto(ContentPackOperation& op, const std::string& key, const std::string& path, std::vector<uint8_t>& bytes,
              std::shared_ptr<Texture>& texture, std::string& error) {
    auto data = Files::ReadBytes(path);
    if (!data) {
        error = "Could not read " + path;
        return false;
    }
    bytes = std::move(*data);
    if (EndsWith(key, ".png")) {
        PngImage png = Png::Decode(bytes);
        Image image;
        if (!png.Ok() || !image.LoadRGBA8(png.width, png.height, png.pixels.data(), png.pixels.size())) {
            error = "Not a PNG picture: " + key;
            return false;
        }
        texture = std::make_shared<Texture>(std::move(image));
    }
    (void)op;
    return true;
}

}  // namespace

// ---- settings ----

void ContentPacks::Reset() { S() = Store{}; }

void ContentPacks::Configure(const Settings& settings) {
    Store& s = S();
    s.settings = settings;
    if (s.settings.builtInFolder.empty()) s.settings.builtInFolder = Files::Join(Resources::AssetsDir(), "content");
    if (s.settings.cacheFolder.empty()) s.settings.cacheFolder = Files::InData("ContentCache");
    // Cleared before reading, so nothing from the previous cache folder survives. The URL rewrite
    // is not a setting and stays in place.
    s.active.clear();
    s.pending.clear();
    s.index.clear();

    for (const auto& cat : s.settings.catalogs) {
        // IsSafeKey allows "/" between parts, but an id becomes a single file name under catalogs,
        // so slashes are ruled out separately.
        if (!IsSafeKey(cat.id) || cat.id.find('/') != std::string::npos) {
            Log::Error(kTag + "Catalogue id is not a plain name: " + cat.id);
            continue;
        }
        auto text = Files::ReadText(CatalogFile(cat.id));
        // No cached copy is normal before the first update, so it is not logged.
        if (!text) continue;
        std::string error;
        if (auto parsed = ContentPackCatalog::Parse(*text, &error))
            s.active[cat.id] = std::move(*parsed);
        else
            Log::Warning(kTag + "Cached catalogue " + cat.id + " ignored: " + error);
    }
    if (auto text = Files::ReadText(IndexFile())) {
        auto j = nlohmann::json::parse(*text, nullptr, false);
        if (j.is_object()) {
            // Index entries with an unsafe name or a value that is not a string are dropped; their
            // files then count as not cached.
            for (auto it = j.begin(); it != j.end(); ++it)
                if (it.value().is_string() && IsSafeKey(it.key())) s.index[it.key()] = it.value().get<std::string>();
        } else {
            Log::Warning(kTag + "Cache index ignored: not a JSON object");
        }
    }
}

// Refers to the live settings, so the contents change with the next Configure or Reset.
const ContentPacks::Settings& ContentPacks::GetSettings() { return S().settings; }

void ContentPacks::SetUrlRewrite(std::function<std::string(const std::string&)> rewrite) { S().rewrite = std::move(rewrite); }

bool ContentPacks::IsSafeKey(std::string_view key) {
    if (key.empty() || key.front() == '/') return false;
    size_t start = 0;
    // The "<=" lets a trailing slash be seen: for "a/" the second round starts at 2, finds an
    // empty part and refuses the key. For "a" the next start is 2, past the size of 1, and the
    // loop ends.
    while (start <= key.size()) {
        size_t end = key.find('/', start);
        if (end == std::string_view::npos) end = key.size();
        std::string_view part = key.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        // Read as unsigned, so UTF-8 bytes from 0x80 up are not taken for negative values below
        // 0x20.
        for (unsigned char c : part)
            if (c < 0x20 || c == 0x7f || c == '\\') return false;
        start = end + 1;
    }
    return true;
}

std::string ContentPacks::CachePathOf(const std::string& file) {
    return Under(Files::Join(S().settings.cacheFolder, "files"), file);
}

std::string ContentPacks::BuiltInPathOf(const std::string& key) {
    // ".asset" is six characters long: "12/1_color.asset" becomes "12/1_color.svg". Other keys
    // name their file directly.
    std::string file = EndsWith(key, ".asset") ? key.substr(0, key.size() - 6) + ".svg" : key;
    std::string path = Under(S().settings.builtInFolder, file);
    return !path.empty() && Files::IsFile(path) ? path : std::string();
}

std::string ContentPacks::CatalogVersion(const std::string& id) {
    auto it = S().active.find(id);
    return it == S().active.end() ? std::string() : it->second.version;
}

// ---- operations ----

namespace {
ContentPackHandle NewOp(ContentPackOperation::Kind kind, std::string key) {
    return ContentPackAccess::New(kind, std::move(key));
}
void Fetch(const Source& src, const ContentPackHandle& op, std::function<void(bool, std::string)> done) {
    ContentPackAccess::Fetch(src, op, std::move(done));
}
}  // namespace

// Asks for every configured catalogue at once and finishes with the last answer. Changed ones only
// go to pending; UpdateCatalogs puts them to use.
ContentPackHandle ContentPacks::CheckForCatalogUpdates() {
    auto op = NewOp(ContentPackOperation::Kind::CheckCatalogs, {});
    // A copy, because the answers arrive later and Configure may have replaced the settings by
    // then.
    const auto catalogs = S().settings.catalogs;
    if (catalogs.empty()) {
        op->Finish(true);
        return op;
    }
    // Set to the full count before the first request, so an early answer cannot bring it to zero
    // while others are still to be started.
    op->pending_ = static_cast<int>(catalogs.size());
    for (const auto& cat : catalogs) {
        HttpOptions options{.timeoutSeconds = S().settings.timeoutSeconds, .maxBodyBytes = S().settings.maxFileBytes};
        Http::Get(RequestUrl(cat.url), options, [op, cat, catalogs](HttpRequest& r) {
            std::string error;
            if (!r.IsSuccess()) {
                error = r.Error();
            } else if (auto parsed = ContentPackCatalog::Parse(r.Body(), &error)) {
                auto current = S().active.find(cat.id);
                // Any difference counts, not just a higher number: going from "3" to "2" is
                // reported too, as is a catalogue with no active copy.
                if (current == S().active.end() || current->second.version != parsed->version) {
                    S().pending[cat.id] = std::move(*parsed);
                    op->catalogIds_.push_back(cat.id);
                }
            } else {
                error = "catalogue does not parse: " + error;
            }
            // One failure fails the whole operation, but the other catalogues are still handled
            // and their ids reported. The last error to arrive is the one kept.
            if (!error.empty()) {
                Log::Warning(kTag + "Catalogue check of " + cat.id + " failed: " + error);
                op->anyFailed_ = true;
                op->error_ = error;
            }
            if (--op->pending_ > 0) return;
            // Report ids in configuration order, whatever order the answers came in.
            std::vector<std::string> ordered;
            for (const auto& c : catalogs)
                if (std::find(op->catalogIds_.begin(), op->catalogIds_.end(), c.id) != op->catalogIds_.end())
                    ordered.push_back(c.id);
            op->catalogIds_ = std::move(ordered);
            op->Finish(!op->anyFailed_, op->error_);
        });
    }
    return op;
}

// Takes each catalogue from pending when a check has already fetched it and downloads it
// otherwise. Failures do not undo the others: committed catalogues stay active and listed even
// when the operation ends as failed.
ContentPackHandle ContentPacks::UpdateCatalogs(const std::vector<std::string>& ids) {
    auto op = NewOp(ContentPackOperation::Kind::UpdateCatalogs, {});
    // The catalogue is taken by value, since the caller may pass the very pending element that is
    // erased below. If the write fails, this run still uses the catalogue, but the next start will
    // not find it on disk.
    auto commit = [op](const std::string& id, ContentPackCatalog cat) {
        // Parsed already; written before it is used so a restart sees what this run used.
        if (!Files::WriteText(CatalogFile(id), cat.ToJson()))
            Log::Warning(kTag + "Could not cache catalogue " + id);
        S().active[id] = std::move(cat);
        S().pending.erase(id);
        op->catalogIds_.push_back(id);
    };
    auto fail = [op](const std::string& error) {
        op->anyFailed_ = true;
        op->error_ = error;
        Log::Warning(kTag + error);
    };

    op->pending_ = 1;  // held until every request is started
    for (const auto& id : ids) {
        const RemoteCatalog* cat = CatalogById(id);
        if (!cat) {
            fail("Unknown catalogue: " + id);
            continue;
        }
        if (auto it = S().pending.find(id); it != S().pending.end()) {
            commit(id, it->second);
            continue;
        }
        ++op->pending_;
        HttpOptions options{.timeoutSeconds = S().settings.timeoutSeconds, .maxBodyBytes = S().settings.maxFileBytes};
        Http::Get(RequestUrl(cat->url), options, [op, id, commit, fail](HttpRequest& r) {
            std::string error;
            if (!r.IsSuccess())
                fail("Catalogue update of " + id + " failed: " + r.Error());
            else if (auto parsed = ContentPackCatalog::Parse(r.Body(), &error))
                commit(id, std::move(*parsed));
            else
                fail("Catalogue update of " + id + " failed: does not parse: " + error);
            if (--op->pending_ == 0) op->Finish(!op->anyFailed_, op->error_);
        });
    }
    // Drops the hold from above. If everything came from pending, 1 falls to 0 and the operation
    // is done on return; with two requests still out, 3 falls to 2 and the last answer finishes
    // it.
    if (--op->pending_ == 0) op->Finish(!op->anyFailed_, op->error_);
    return op;
}

// Sends no request: the size comes from the active catalogue's entry, so the operation is already
// done on return.
ContentPackHandle ContentPacks::GetDownloadSize(const std::string& key) {
    auto op = NewOp(ContentPackOperation::Kind::DownloadSize, key);
    if (!IsSafeKey(key)) {
        Log::Error(kTag + "Unsafe content key refused: " + key);
        op->Finish(false, "Unsafe content key");
        return op;
    }
    Source src = Resolve(key);
    switch (src.where) {
        case Source::Where::Cache:
        case Source::Where::BuiltIn:
            op->size_ = 0;
            op->Finish(true);
            break;
        case Source::Where::Remote:
            op->size_ = static_cast<int64_t>(src.entry.size);
            op->Finish(true);
            break;
        case Source::Where::Unknown:
            op->Finish(false, "Unknown content key: " + key);
            break;
    }
    return op;
}

std::string ContentPacks::LocalPathOf(const std::string& key) {
    if (!IsSafeKey(key)) return {};
    Source src = Resolve(key);
    // Decided by where and not by the path, because a cached copy of the wrong size can leave a
    // path in a Remote result.
    return src.where == Source::Where::Cache || src.where == Source::Where::BuiltIn ? src.path : std::string();
}

// Only a Remote key causes a request; one that is cached or built in succeeds at once with a
// progress of 0 of 0.
ContentPackHandle ContentPacks::DownloadDependencies(const std::string& key) {
    auto op = NewOp(ContentPackOperation::Kind::Download, key);
    if (!IsSafeKey(key)) {
        Log::Error(kTag + "Unsafe content key refused: " + key);
        op->Finish(false, "Unsafe content key");
        return op;
    }
    Source src = Resolve(key);
    if (src.where == Source::Where::Unknown) {
        op->Finish(false, "Unknown content key: " + key);
    } else if (src.where != Source::Where::Remote) {
        op->Finish(true);
    } else {
        Fetch(src, op, [op](bool ok, std::string error) {
            // This last report must come before Finish, which clears the progress callback.
            if (ok) op->Progress(op->progress_.totalBytes, op->progress_.totalBytes);
            op->Finish(ok, std::move(error));
        });
    }
    return op;
}

ContentPackHandle ContentPacks::Load(const std::string& key) {
    auto op = NewOp(ContentPackOperation::Kind::Load, key);
    if (!IsSafeKey(key)) {
        Log::Error(kTag + "Unsafe content key refused: " + key);
        op->Finish(false, "Unsafe content key");
        return op;
    }
    // Shared by the local and the downloaded case. Reading and PNG decoding happen right here, so
    // a local key is finished before Load returns and a large one holds up the calling thread.
    auto read = [op, key](const std::string& path) {
        std::string error;
        bool ok = ReadInto(*op, key, path, op->bytes_, op->texture_, error);
        if (!ok) Log::Error(kTag + "Load of " + key + " failed: " + error);
        op->Finish(ok, std::move(error));
    };
    Source src = Resolve(key);
    switch (src.where) {
        case Source::Where::Unknown:
            op->Finish(false, "Unknown content key: " + key);
            break;
        case Source::Where::Cache:
        case Source::Where::BuiltIn:
            read(src.path);
            break;
        case Source::Where::Remote:
            // The file name is captured by value because src is gone when the answer arrives. By
            // then Fetch has checked and stored the file, so it is read back from the cache like
            // any other.
            Fetch(src, op, [op, read, file = src.entry.file](bool ok, std::string error) {
                if (!ok) return op->Finish(false, std::move(error));
                op->Progress(op->progress_.totalBytes, op->progress_.totalBytes);
                if (op->released_) return;
                read(CachePathOf(file));
            });
            break;
    }
    return op;
}

// A null handle or a second call does nothing. Status and error stay readable, and a running
// request is not cancelled, so its file can still reach the cache.
void ContentPacks::Release(const ContentPackHandle& handle) {
    if (!handle || handle->released_) return;
    handle->released_ = true;
    handle->bytes_.clear();
    // clear alone keeps the capacity; this asks for the memory back as well.
    handle->bytes_.shrink_to_fit();
    // Gives up only this handle's share; a texture pointer copied by the caller stays valid.
    handle->texture_.reset();
    handle->onDone_.clear();
    handle->onProgress_ = nullptr;
}

}  // namespace engine
