/*
 * Locates the assets folder once, caches it, and reads files below it by relative name. Names are
 * checked before they are joined to the folder, and a refused name yields an empty result and,
 * except in Exists, an error in the log. The mutex guards just the cached folder and is released
 * before any file is read.
 */
#include "engine/platform/Resources.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

struct ResourcesState {
    std::mutex mutex;
    std::string dir;
};

ResourcesState& State() {
    static ResourcesState s;
    return s;
}

std::string FindAssetsDir() {
    // The variable's value is taken as it is, without checking that the folder exists; an empty
    // value counts as unset.
    if (const char* env = std::getenv("VELMO_ASSETS"); env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (fs::path p = exe.parent_path(); !p.empty(); p = p.parent_path()) {
            fs::path candidate = p / "assets";
            // A folder named "assets" counts only if it holds "config" or "data", so an unrelated
            // one on the way up is passed over.
            if (fs::is_directory(candidate / "config", ec) || fs::is_directory(candidate / "data", ec))
                return candidate.string();
            // The parent of "/" is "/" itself, so without this break the walk would never end.
            if (p == p.root_path()) break;
        }
    }
    return std::string(VELMO_SOURCE_DIR) + "/assets";
}

// Names come from catalogues and callers; none may climb out of the assets folder.
bool IsSafeRelative(std::string_view rel) {
    if (rel.empty() || rel.front() == '/') return false;
    size_t start = 0;
    // Checks one segment per round: "a/../b" is refused at its second segment, while "a..b" passes
    // because only a whole ".." counts. The last segment sets start to size + 1, which ends the
    // loop.
    while (start <= rel.size()) {
        size_t end = rel.find('/', start);
        if (end == std::string_view::npos) end = rel.size();
        std::string_view part = rel.substr(start, end - start);
        if (part == "..") return false;
        for (char c : part)
            if (static_cast<unsigned char>(c) < 0x20) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

const std::string& Resources::AssetsDir() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // An empty dir means not searched yet, so SetAssetsDir("") makes the next call search again.
    if (s.dir.empty()) s.dir = FindAssetsDir();
    return s.dir;
}

void Resources::SetAssetsDir(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.dir = path;
}

std::string Resources::Path(std::string_view relative) {
    if (!IsSafeRelative(relative)) {
        Log::Error("[Resources] Refusing the resource path \"" + std::string(relative) + "\"");
        return {};
    }
    return Files::Join(AssetsDir(), relative);
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    if (!IsSafeRelative(name)) {
        Log::Error("[Resources] Refusing the resource name \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    static constexpr const char* kFolders[] = {"data", ""};
    static constexpr const char* kExtensions[] = {".xml", ".json", ".txt", ""};
    for (const char* folder : kFolders) {
        for (const char* ext : kExtensions) {
            std::string path = Files::Join(Files::Join(AssetsDir(), folder), std::string(name) + ext);
            // The first existing file decides: data/x.xml wins over data/x.json, and both win over
            // x.xml in the assets root. If that file cannot be read, the later candidates are not
            // tried.
            if (Files::IsFile(path)) return Files::ReadText(path);
        }
    }
    Log::Warning("[Resources] No text resource named \"" + std::string(name) + "\" in " + AssetsDir());
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(std::string_view relative) {
    std::string path = Path(relative);
    // Path has already logged the refusal, so nothing is added here.
    if (path.empty()) return std::nullopt;
    if (!Files::IsFile(path)) {
        Log::Warning("[Resources] No resource " + path);
        return std::nullopt;
    }
    return Files::ReadBytes(path);
}

bool Resources::Exists(std::string_view relative) {
    return IsSafeRelative(relative) && Files::Exists(Files::Join(AssetsDir(), relative));
}

}  // namespace engine
