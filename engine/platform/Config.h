#pragma once
// Configuration assets: every assets/config/<Name>.json is the section <Name>, read into the game's
// config records through the JSON mapping. An override file (--config FILE) holds an object of
// sections, {"GameConfig": {...}, "HostsConfig": {...}}, merged deeply over them: objects merge key
// by key, any other value (arrays included) replaces. Used from the main thread.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/JsonFwd.h"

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
    // The reading is defined in ConfigRead.h: a record's reading is instantiated in one .cpp file
    // (VELMO_CONFIG_READ there), so the readers of this header need no JSON library.
    template <class T>
    static bool Read(std::string_view name, T& rec);
    // The same from a section the caller prepared (name is for the log). Each value is read on
    // its own: a bad one is warned about and keeps its default without taking the others with
    // it, and keys the record does not have are warned about. A record with CheckRanges() then
    // puts values out of range back to their defaults.
    template <class T>
    static bool ReadSection(std::string_view name, const OrderedJson& section, T& rec);

    // Replaces one section (tests).
    static void Set(const std::string& name, OrderedJson value);
    // Forgets everything; the next use loads the assets' sections again.
    static void Reset();

    // Deep merge of overrides into target (objects key by key, other values replace).
    static void MergeInto(OrderedJson& target, const OrderedJson& overrides);

private:
    template <class T, class F>
    static void ReadField(std::string_view name, const OrderedJson& section, T& rec, const F& f, bool& ok);
};

}  // namespace engine
