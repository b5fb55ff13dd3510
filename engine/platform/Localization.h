#pragma once
// Localised texts: one term table per language in assets/localization/<code>.json, a flat object
// {"Dialogs/Exit/ExitColoringText": "..."}. A missing term reads as the term itself and is logged
// once per language. Settings (default language, right-to-left languages) come from the
// "LocalizationConfig" section. Used from the main thread.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Localization {
public:
    struct Settings {
        std::string defaultLanguage = "en";
        std::vector<std::string> rightToLeftLanguages;
        std::string folder = "localization";  // under the assets folder
    };

    // Reads the settings and switches to the default language (or keeps the current one).
    static void Init();
    static const Settings& settings() { return settings_; }
    static void SetSettings(Settings s) { settings_ = std::move(s); }

    // Switches language; false (and unchanged) when there is no table for it. Raises
    // onLanguageChanged when the language really changes.
    static bool SetLanguage(const std::string& code);
    static const std::string& CurrentLanguage() { return language_; }
    static bool IsRightToLeft() { return rightToLeft_; }
    // Codes that have a table, sorted.
    static std::vector<std::string> AvailableLanguages();
    // The language of the environment (LANG / LC_ALL / LANGUAGE) when it has a table, else the default.
    static std::string DetectLanguage();

    static bool HasTerm(std::string_view term);
    static std::string Get(std::string_view term);
    // The term's text with "{0}", "{1}"... replaced by args.
    static std::string Get(std::string_view term, const std::vector<std::string>& args);
    static std::string Format(std::string_view pattern, const std::vector<std::string>& args);

    // Replaces the current table (tests and tools); a change event follows.
    static void SetTable(const std::string& code, std::map<std::string, std::string, std::less<>> terms);
    // Forgets tables, language and logged misses.
    static void Reset();

    static inline Event<> onLanguageChanged;

private:
    static bool LoadTable(const std::string& code, std::map<std::string, std::string, std::less<>>& out);
    static void Apply(const std::string& code, std::map<std::string, std::string, std::less<>> terms);

    static Settings settings_;
    static inline std::string language_;
    static inline bool rightToLeft_ = false;
    static inline std::map<std::string, std::string, std::less<>> terms_;
    static inline std::set<std::string, std::less<>> loggedMisses_;
};

}  // namespace engine
