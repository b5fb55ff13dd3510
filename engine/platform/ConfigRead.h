#pragma once
// The reading of config records behind Config::Read and Config::ReadSection. A .cpp that reads a
// record includes this and instantiates the reading once for that record:
//
//   VELMO_CONFIG_READ(game::configs::AudioConfig)
//
// Everything else calls Config::Read through Config.h, which needs no JSON library; a record
// read with no instantiation anywhere fails to link.
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Config.h"
#include "engine/platform/Json.h"

namespace engine {

template <class T>
bool Config::Read(std::string_view name, T& rec) {
    if (!Has(name)) {
        Log::Warning("[Config] No configuration " + std::string(name) + "; using defaults");
        return false;
    }
    return ReadSection(name, Section(name), rec);
}

template <class T>
bool Config::ReadSection(std::string_view name, const OrderedJson& section, T& rec) {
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

template <class T, class F>
void Config::ReadField(std::string_view name, const OrderedJson& section, T& rec, const F& f, bool& ok) {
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

}  // namespace engine

// The reading of one record, for the Config::Read calls of every other file.
#define VELMO_CONFIG_READ(Type)                                                       \
    template bool engine::Config::Read<Type>(std::string_view, Type&);                \
    template bool engine::Config::ReadSection<Type>(std::string_view, const engine::OrderedJson&, Type&);
