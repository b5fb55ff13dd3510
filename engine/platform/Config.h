#pragma once
// Configuration assets: every assets/config/<Name>.json is the section <Name>, read into the game's
// config records through the JSON mapping. An override file (--config FILE) holds an object of
// sections, {"GameConfig": {...}, "HostsConfig": {...}}, merged deeply over them: objects merge key
// by key, any other value (arrays included) replaces. Used from the main thread.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"

namespace engine {

class Config {
public:
    // Loads the sections of configDir (default: the assets' config folder), then merges
    // overrideFile when given. False with a message for a file that cannot be read or parsed; the
    // sections that could be read are kept.
    static bool Load(const std::string& configDir = "", const std::string& overrideFile = "",
                     std::string* error = nullptr);
    static bool MergeFile(const std::string& overrideFile, std::string* error = nullptr);
    static bool Merge(const OrderedJson& overrides, std::string* error = nullptr);

    static bool Has(std::string_view name);
    // The section, or an empty object when there is none.
    static const OrderedJson& Section(std::string_view name);
    static std::vector<std::string> Names();
    // Fills rec from the section; a missing section or a bad value is logged and leaves defaults.
    template <class T>
    static bool Read(std::string_view name, T& rec) {
        if (!Has(name)) {
            Log::Warning("[Config] No configuration " + std::string(name) + "; using defaults");
            return false;
        }
        std::string error;
        if (Json::FromJson(Section(name), rec, &error)) return true;
        Log::Error("[Config] " + std::string(name) + ": " + error);
        return false;
    }

    // Replaces one section (tests).
    static void Set(const std::string& name, OrderedJson value);
    // Forgets everything; the next use loads the assets' sections again.
    static void Reset();

    // Deep merge of overrides into target (objects key by key, other values replace).
    static void MergeInto(OrderedJson& target, const OrderedJson& overrides);
};

}  // namespace engine
