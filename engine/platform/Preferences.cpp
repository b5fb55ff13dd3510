/*
 * Keeps typed settings in one in-memory map behind a single mutex and mirrors them to a JSON file.
 * The first access through a getter, setter or Save loads the file. Real changes mark the store
 * dirty and raise a counter, and a successful save clears the mark. After a failed save,
 * SaveIfDirty uses that counter and a clock to decide when to try again.
 */
#include "engine/platform/Preferences.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"

namespace engine {

namespace {

using Value = std::variant<int, float, std::string>;

struct PrefsState {
    std::mutex mutex;
    bool loaded = false;
    bool dirty = false;
    // Set changes (counted) and the last failed save, so a store that cannot be written is
    // logged once and retried at the next change or after a back-off, not every frame.
    uint64_t changes = 0;
    bool failing = false;
    uint64_t changesAtFailure = 0;
    double failedAt = 0;
    std::string path;
    std::map<std::string, Value, std::less<>> values;
};

constexpr double kRetrySeconds = 30;

PrefsState& State() {
    static PrefsState s;
    return s;
}

// The caller must hold the mutex. The store counts as loaded before the file is read, so a missing
// or broken file leaves a usable empty store and is not read again at every access.
void LoadLocked(PrefsState& s, const std::string& path) {
    s.path = path;
    s.loaded = true;
    s.dirty = false;
    s.failing = false;
    s.values.clear();
    auto text = Files::ReadText(path);
    // No text and no file means nothing has been saved yet, which is not an error: the store stays
    // empty and nothing is logged.
    if (!text && !Files::Exists(path)) return;
    OrderedJson j;
    std::string error;
    // A file that is there but cannot be read goes aside like a broken one, so the next save never
    // replaces the only copy of the settings.
    if (!text) error = "cannot be read";
    if (!text || !Json::Parse(*text, j, &error) || !j.is_object()) {
        if (error.empty()) error = "not a JSON object";
        auto aside = Files::MoveAside(path);
        Log::Error("[Preferences] Cannot read " + path + " (" + error + "); " +
                   (aside ? "moved it to " + *aside + " and " : "") + "starting empty");
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const auto& v = it.value();
        // An integer that Read refuses does not reach the continue, so it drops to the warning
        // below, as booleans, nulls, arrays and objects do. One bad entry never stops the others
        // from loading.
        if (v.is_number_integer()) {
            int i = 0;
            JsonError e;
            if (JsonValue<int>::Read(v, i, e)) {
                s.values[it.key()] = i;
                continue;
            }
        } else if (v.is_number_float()) {
            s.values[it.key()] = static_cast<float>(v.get<double>());
            continue;
        } else if (v.is_string()) {
            s.values[it.key()] = v.get<std::string>();
            continue;
        }
        Log::Warning("[Preferences] Ignoring the stored value of \"" + it.key() + "\": " + Json::Dump(v));
    }
}

// Call with the mutex held, since this may fill the map.
PrefsState& Loaded() {
    auto& s = State();
    if (!s.loaded) LoadLocked(s, Files::InData("preferences.json"));
    return s;
}

// Null means either no such key or a value of another type, so GetInt on a key holding a string
// returns its fallback. The pointer leads into the map and is good only while the mutex is held,
// which is why the getters return copies.
template <class T>
const T* Find(PrefsState& s, std::string_view key) {
    auto it = s.values.find(key);
    if (it == s.values.end()) return nullptr;
    return std::get_if<T>(&it->second);
}

void Store(std::string_view key, Value v) {
    std::lock_guard lock(State().mutex);
    auto& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        s.values.emplace(std::string(key), std::move(v));
    } else if (it->second == v) {
        return;
    } else {
        it->second = std::move(v);
    }
    s.dirty = true;
    ++s.changes;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    std::lock_guard lock(State().mutex);
    const int* v = Find<int>(Loaded(), key);
    return v ? *v : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    std::lock_guard lock(State().mutex);
    auto& s = Loaded();
    if (const float* v = Find<float>(s, key)) return *v;
    // A whole float may have been stored by an older writer as an integer.
    if (const int* v = Find<int>(s, key)) return static_cast<float>(*v);
    return fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    std::lock_guard lock(State().mutex);
    const std::string* v = Find<std::string>(Loaded(), key);
    return v ? *v : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Store(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Store(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

// True for a value of any type, so a typed getter may still return its fallback for the same key.
bool Preferences::HasKey(std::string_view key) {
    std::lock_guard lock(State().mutex);
    auto& s = Loaded();
    return s.values.find(key) != s.values.end();
}

void Preferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(State().mutex);
    auto& s = Loaded();
    auto it = s.values.find(key);
    // Removing an absent key leaves the store clean, so it triggers no save.
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.dirty = true;
    ++s.changes;
}

void Preferences::DeleteAll() {
    std::lock_guard lock(State().mutex);
    auto& s = Loaded();
    if (s.values.empty()) return;
    s.values.clear();
    s.dirty = true;
    ++s.changes;
}

// Writes even when nothing is dirty. The mutex is held through the file write, so other threads'
// reads and changes wait, and none can slip in between the snapshot and the clearing of the dirty
// mark.
bool Preferences::Save() {
    std::lock_guard lock(State().mutex);
    auto& s = Loaded();
    OrderedJson j = OrderedJson::object();
    for (const auto& [key, v] : s.values) {
        if (const int* i = std::get_if<int>(&v))
            j[key] = *i;
        else if (const float* f = std::get_if<float>(&v))
            JsonValue<float>::Write(*f, j[key]);
        else
            j[key] = std::get<std::string>(v);
    }
    bool ok;
    if (s.failing) {
        Files::QuietErrors quiet;
        ok = Files::WriteText(s.path, Json::Dump(j));
    } else {
        ok = Files::WriteText(s.path, Json::Dump(j));
    }
    if (!ok) {
        if (!s.failing)
            Log::Error("[Preferences] Cannot save " + s.path + "; retrying at the next change or in " +
                       std::to_string(int(kRetrySeconds)) + " s");
        // The dirty mark stays set on failure, so the unsaved changes remain due. The counter and
        // time recorded here start the back-off that SaveIfDirty checks.
        s.failing = true;
        s.changesAtFailure = s.changes;
        s.failedAt = Time::UnscaledNow();
        return false;
    }
    if (s.failing) Log::Info("[Preferences] Saved " + s.path + " again");
    s.failing = false;
    s.dirty = false;
    return true;
}

bool Preferences::SaveIfDirty() {
    {
        // This block ends before Save is called because Save locks the same non-recursive mutex.
        // It looks at State() rather than Loaded(), so a store nobody has used is not read from
        // disk just to find it clean.
        std::lock_guard lock(State().mutex);
        const auto& s = State();
        if (!s.loaded || !s.dirty) return true;
        // If a save failed at time 100 with 5 changes counted, calls before 130 return false while
        // the count is still 5; a sixth change lets the next call try at once.
        if (s.failing && s.changes == s.changesAtFailure && Time::UnscaledNow() - s.failedAt < kRetrySeconds)
            return false;
    }
    return Save();
}

bool Preferences::IsDirty() {
    std::lock_guard lock(State().mutex);
    return State().loaded && State().dirty;
}

// Replaces whatever is in memory, so changes not yet saved to the previous file are dropped.
void Preferences::Load(const std::string& path) {
    std::lock_guard lock(State().mutex);
    LoadLocked(State(), path);
}

const std::string& Preferences::Path() {
    std::lock_guard lock(State().mutex);
    return Loaded().path;
}

// The path is cleared too, so the next use goes back to the default file, not the one last given
// to Load. The change counter may keep its value because it is compared only while failing is set.
void Preferences::Reset() {
    std::lock_guard lock(State().mutex);
    auto& s = State();
    s.loaded = false;
    s.dirty = false;
    s.failing = false;
    s.path.clear();
    s.values.clear();
}

}  // namespace engine
