/*
 * Keeps the configuration as named JSON sections in one shared state, filled from a folder of
 * .json files and then changed by merges on top. Load replaces all sections before it applies the
 * override file, while Merge, Set and the lookups go through Loaded, which reads the assets'
 * folder on first use. A file that fails is logged and skipped, and the rest stay usable.
 */
#include "engine/platform/Config.h"

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/Resources.h"

namespace engine {

namespace {

struct ConfigState {
    bool loaded = false;
    // std::less<> lets find take a string_view without building a string for the lookup.
    std::map<std::string, OrderedJson, std::less<>> sections;
};

ConfigState& State() {
    static ConfigState s;
    return s;
}

bool LoadFolder(ConfigState& s, const std::string& dir, std::string& error) {
    // Set even if files fail below, so later lookups do not read the folder again each time.
    s.loaded = true;
    s.sections.clear();
    if (!Files::IsFolder(dir)) Log::Warning("[Config] No configuration folder " + dir + "; using defaults");
    bool ok = true;
    for (const std::string& path : Files::List(dir)) {
        std::string name = Files::FileName(path);
        // The length test also skips a file named just ".json", which would give a section with no
        // name. "GameConfig.json" becomes "GameConfig".
        if (name.size() <= 5 || name.compare(name.size() - 5, 5, ".json") != 0) continue;
        name.resize(name.size() - 5);
        auto text = Files::ReadText(path);
        OrderedJson j;
        // From here an empty text means failure and why holds the reason, so unreadable,
        // unparsable and non-object files share the one report below.
        std::string why = text ? "" : "cannot read the file";
        if (text && !Json::Parse(*text, j, &why)) text.reset();
        if (text && !j.is_object()) {
            why = "not a JSON object";
            text.reset();
        }
        if (!text) {
            std::string line = "Cannot read the configuration " + path + ": " + why;
            Log::Error("[Config] " + line);
            if (!error.empty()) error += "; ";
            error += line;
            ok = false;
            continue;
        }
        s.sections[name] = std::move(j);
    }
    return ok;
}

ConfigState& Loaded() {
    auto& s = State();
    if (!s.loaded) {
        std::string error;
        // The error text can be dropped here because LoadFolder has already logged each failure.
        LoadFolder(s, Resources::Path("config"), error);
    }
    return s;
}

}  // namespace

bool Config::Load(const std::string& configDir, const std::string& overrideFile, std::string* error) {
    std::string why;
    // Uses State() because Loaded() could first read the default folder for nothing. LoadFolder
    // marks the state loaded, so the merge below adds to these sections.
    bool ok = LoadFolder(State(), configDir.empty() ? Resources::Path("config") : configDir, why);
    if (!overrideFile.empty()) {
        std::string mergeWhy;
        if (!MergeFile(overrideFile, &mergeWhy)) {
            ok = false;
            if (!why.empty()) why += "; ";
            why += mergeWhy;
        }
    }
    if (!ok && error) *error = why;
    return ok;
}

bool Config::MergeFile(const std::string& overrideFile, std::string* error) {
    auto fail = [&](const std::string& why) {
        std::string line = "Cannot use the configuration override " + overrideFile + ": " + why;
        Log::Error("[Config] " + line);
        if (error) *error = line;
        return false;
    };
    auto text = Files::ReadText(overrideFile);
    if (!text) return fail(Files::Exists(overrideFile) ? "cannot read the file" : "no such file");
    OrderedJson j;
    std::string why;
    if (!Json::Parse(*text, j, &why)) return fail(why);
    if (!Merge(j, &why)) return fail(why);
    Log::Info("[Config] Merged the overrides of " + overrideFile);
    return true;
}

bool Config::Merge(const OrderedJson& overrides, std::string* error) {
    if (!overrides.is_object()) {
        if (error) *error = "expected an object of configuration sections";
        return false;
    }
    // All sections are checked before any is merged, so a bad one leaves the configuration
    // unchanged.
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        if (!it.value().is_object()) {
            if (error) *error = "the section \"" + it.key() + "\" is not an object";
            return false;
        }
    }
    auto& s = Loaded();
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        // Must come before operator[] below, which adds a missing name and would hide that it was
        // unknown.
        if (!s.sections.count(it.key()))
            Log::Warning("[Config] Unknown configuration \"" + it.key() + "\" in the overrides");
        auto& section = s.sections[it.key()];
        if (!section.is_object()) section = OrderedJson::object();
        MergeInto(section, it.value());
    }
    return true;
}

// Merging {"b": {"d": 3}} into {"a": 1, "b": {"c": 2}} gives {"a": 1, "b": {"c": 2, "d": 3}}. A
// null override replaces the value with null and does not remove the key.
void Config::MergeInto(OrderedJson& target, const OrderedJson& overrides) {
    if (!target.is_object() || !overrides.is_object()) {
        target = overrides;
        return;
    }
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        auto found = target.find(it.key());
        if (found == target.end())
            target[it.key()] = it.value();
        else
            MergeInto(*found, it.value());
    }
}

bool Config::Has(std::string_view name) {
    auto& s = Loaded();
    return s.sections.find(name) != s.sections.end();
}

// The reference points at the stored section itself: Merge and Set change what it shows, and Load
// and Reset end its life.
const OrderedJson& Config::Section(std::string_view name) {
    static const OrderedJson kEmpty = OrderedJson::object();
    auto& s = Loaded();
    auto it = s.sections.find(name);
    return it == s.sections.end() ? kEmpty : it->second;
}

std::vector<std::string> Config::Names() {
    std::vector<std::string> out;
    for (const auto& [name, _] : Loaded().sections) out.push_back(name);
    return out;
}

void Config::Set(const std::string& name, OrderedJson value) {
    // Loading first matters: a first load after the change would clear the sections and lose the
    // new value.
    Loaded().sections[name] = std::move(value);
}

void Config::Reset() {
    auto& s = State();
    s.loaded = false;
    s.sections.clear();
}

}  // namespace engine
