/*
 * Turns catalogue JSON into a list of checked entries and back again. Parse gives up on the whole
 * text when its outer shape is wrong but drops bad entries one by one, so a parsed catalogue holds
 * only entries that passed the checks.
 */
#include "engine/platform/ContentPackCatalog.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/ContentPacks.h"

namespace engine {

std::optional<ContentPackCatalog> ContentPackCatalog::Parse(const std::string& text, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<ContentPackCatalog> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // With exceptions turned off, malformed text yields a discarded value instead of a throw.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
    auto entries = j.find("entries");
    if (entries == j.end() || !entries->is_array()) return fail("no \"entries\" array");

    ContentPackCatalog cat;
    // Numbers are kept as text, so 3 and "3" compare as the same version; a missing version or one
    // of another type stays empty.
    if (auto v = j.find("version"); v != j.end()) {
        if (v->is_string())
            cat.version = v->get<std::string>();
        else if (v->is_number())
            cat.version = v->dump();
    }
    for (const auto& e : *entries) {
        if (!e.is_object()) continue;
        auto str = [&](const char* name) {
            auto it = e.find(name);
            return it != e.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        Entry entry{str("key"), str("file"), 0, str("hash")};
        // A missing, negative or fractional size leaves 0 and does not drop the entry.
        if (auto s = e.find("size"); s != e.end() && s->is_number_unsigned()) entry.size = s->get<uint64_t>();
        if (!ContentPacks::IsSafeKey(entry.key) || !ContentPacks::IsSafeKey(entry.file) || entry.hash.size() != 64) {
            Log::Warning("[Content Packs] Catalogue entry skipped: unsafe or incomplete \"" + entry.key + "\"");
            continue;
        }
        cat.entries.push_back(std::move(entry));
    }
    return cat;
}

std::string ContentPackCatalog::ToJson() const {
    nlohmann::ordered_json j;
    j["version"] = version;
    j["entries"] = nlohmann::ordered_json::array();
    for (const auto& e : entries)
        j["entries"].push_back({{"key", e.key}, {"file", e.file}, {"size", e.size}, {"hash", e.hash}});
    return j.dump();
}

// The first of several equal keys wins. The pointer leads into entries and holds only until that
// vector changes.
const ContentPackCatalog::Entry* ContentPackCatalog::Find(const std::string& key) const {
    for (const auto& e : entries)
        if (e.key == key) return &e;
    return nullptr;
}

}  // namespace engine
