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
        return ReadSection(name, Section(name), rec);
    }
    // The same from a section the caller prepared (name is for the log). Each value is read on
    // its own: a bad one is warned about and keeps its default without taking the others with
    // it, and keys the record does not have are warned about. A record with CheckRanges() then
    // puts values out of range back to their defaults.
    template <class T>
    static bool ReadSection(std::string_view name, const OrderedJson& section, T& rec) {
        bool ok = true;
        if constexpr (HasFields<T>) {
            if (!section.is_object()) {
                Log::Error("[Config] " + std::string(name) + ": expected an object; using defaults");
                return false;
            }
            std::apply([&](const auto&... f) { (ReadField(name, section, rec, f, ok), ...); }, T::Fields());
            for (auto it = section.begin(); it != section.end(); ++it) {
                bool known = false;
                std::apply([&](const auto&... f) { ((known = known || it.key() == f.name), ...); }, T::Fields());
                if (!known) Log::Warning("[Config] " + std::string(name) + ": unknown key \"" + it.key() + "\"");
            }
        } else {
            std::string error;
            ok = Json::FromJson(section, rec, &error);
            if (!ok) Log::Error("[Config] " + std::string(name) + ": " + error);
        }
        if constexpr (requires { rec.CheckRanges(); }) rec.CheckRanges();
        return ok;
    }

    // Replaces one section (tests).
    static void Set(const std::string& name, OrderedJson value);
    // Forgets everything; the next use loads the assets' sections again.
    static void Reset();

    // Deep merge of overrides into target (objects key by key, other values replace).
    static void MergeInto(OrderedJson& target, const OrderedJson& overrides);

private:
    template <class T, class F>
    static void ReadField(std::string_view name, const OrderedJson& section, T& rec, const F& f, bool& ok) {
        auto it = section.find(f.name);
        if (it == section.end()) return;
        using M = std::remove_cvref_t<decltype(rec.*(f.member))>;
        M value = rec.*(f.member);
        JsonError e;
        if (JsonValue<M>::Read(*it, value, e)) {
            rec.*(f.member) = std::move(value);
            return;
        }
        e.path = std::string(".") + f.name + e.path;
        Log::Warning("[Config] " + std::string(name) + ": " + e.Text() + "; using the default");
        ok = false;
    }
};

}  // namespace engine
